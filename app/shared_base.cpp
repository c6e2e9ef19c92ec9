// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared library of the program and its plugin is made of the static
// libraries it holds whole; CMake wants a source of its own for it.
