// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Label;
class QWidget;
class WordStrip;

// What the correcting windows' lines are made of: the correction window and
// the circuits that correct show the code, the words and what came of them
// alike.

// A line of text named `name`; empty, it keeps its place, so that the window
// stays still as it fills.
Label *makeTextLine(QWidget *parent, const char *name, const QString &text = QString());

// A strip for a word, named `name`, with room for the longest word a circuit
// takes, whatever the word shown.
WordStrip *makeWordStrip(QWidget *parent, const char *name, const QString &meaning);
