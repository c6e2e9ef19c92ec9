// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "frame/windows.h"
#include "protocol/lab_report.h"

class Form;
class QWidget;
class Windows;

// What only a later window needs: the code properties window, which plots with
// QCustomPlot, and the lab record saved and printed and the answer key, which
// need Qt's print support. The installed program loads them from a module of their own the
// first time a student asks for them, so that its start maps neither library;
// the tests and a build without the module link them in.
struct LaterParts
{
    std::unique_ptr<Form> (*codePropertiesWindow)(Windows &windows);
    bool (*saveLabRecordAs)(QWidget *parent, LabRecordFormat format, const LabRecord &record,
                            const QList<CircuitPicture> &pictures);
    void (*printLabRecord)(QWidget *parent, const LabRecord &record,
                           const QList<CircuitPicture> &pictures);
    AnswerKeyWriter writeAnswerKey;
};

// The table of the parts, in whichever way the program has them.
LaterParts laterPartsTable();

// The parts, loaded now if this is their first use; null when the module
// cannot be loaded, with the reason in `why`.
const LaterParts *laterParts(QString *why);
