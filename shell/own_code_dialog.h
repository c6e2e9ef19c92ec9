// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/generator_entry.h"
#include "model/own_code.h"
#include "widgets/form.h"

class Label;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Windows;

// "Свой код…": a code of the student's own instead of the catalogue's. The
// student types g(x) (binary, terms or hexadecimal) or picks a known
// generator, then the length n or the message length k; the window says at
// once what the code is or what is wrong with the entry, and taking it makes it
// the exercise's code. A code the circuits cannot draw goes to the properties.
class OwnCodeDialog : public Form
{
    Q_OBJECT
public:
    explicit OwnCodeDialog(Windows &windows);

    // The code the entries make, if they make one.
    const std::optional<OwnCode> &enteredCode() const { return m_code; }

protected:
    void onShown() override;

private:
    void pickKnown(int index);
    void lengthKindChanged();
    // Reads both entries and shows what they make.
    void showEntries();
    void showKnownEntry(const GeneratorEntry::Result &entry);
    void take();

    Windows &m_windows;
    QLineEdit *m_generator;
    QComboBox *m_known;
    QComboBox *m_lengthKind;
    QSpinBox *m_length;
    Label *m_degree;
    Label *m_shape;
    Label *m_distance;
    Label *m_circuits;
    Label *m_fault;
    QPushButton *m_takeButton;
    std::optional<OwnCode> m_code;
    // Where the student was sent to mend the entry: the entry at fault.
    QWidget *m_faultyEntry = nullptr;
};
