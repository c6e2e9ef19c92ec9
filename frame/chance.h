// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRandomGenerator;

// What the program leaves to chance for the student: the symbols inside a
// burst of errors, and where an undetectable error lands. One generator
// for all of it, seeded afresh at each start, so that a test that seeds it
// again gets the same draws from the same use.
QRandomGenerator &chance();
