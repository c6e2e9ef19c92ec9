// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A comment may quote the view's words: "Ошибки не было".
/* So may a block comment, "линия";
   over lines: "Ключ". */
const char *verdict = "Ошибки не было"; // the text itself is the fault
int clocks = 3; /* "Такт" */ const char *heading = "Такт";
