// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>

#include <QByteArray>
#include <QString>

#include "frame/windows.h"

// The answer key to a range of variants as a PDF: a small bordered table per
// variant with every value of its key, in the lab record's words, five to a
// page, so that a teacher reads a student's record beside it. Made in memory; empty when
// `cancel` was set before it was done. `progress` is called with the number
// of variants done.
QByteArray answerKeyPdf(int first, int last, const std::function<void(int)> &progress,
                        const std::atomic<bool> &cancel);

// Writes the key's PDF and CSV (AnswerKeyJob), each whole through QSaveFile;
// runs on any thread. Cancelled, it writes nothing.
QString writeAnswerKey(const AnswerKeyJob &job, const std::function<void(int)> &progress,
                       const std::atomic<bool> &cancel);
