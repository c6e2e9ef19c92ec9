// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QString>

class QWidget;

// The two message boxes of the program, each one small function so that a test
// can answer them without a blocking dialog.

// A plain box: no icon, one "OK" button, the application title as its caption.
void showPlainMessage(QWidget *parent, const QString &text);

// A Yes/No question with the question icon; Yes is the default and Esc answers
// No. Returns true for Yes.
bool askYesNo(QWidget *parent, const QString &text);

// What a test sees of a box instead of the box itself.
struct MessageBoxCall
{
    enum class Kind { Plain, YesNo };
    Kind kind;
    QString caption;
    QString text;
};

// While a responder is installed no box is shown: the responder gets each call
// and answers a question (its return value is ignored for a plain box).
// Installing an empty function shows real boxes again.
void setMessageBoxResponder(std::function<bool(const MessageBoxCall &)> responder);
