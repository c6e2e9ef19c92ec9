// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "model/exercise.h"
#include "widgets/form.h"

class Label;
class QPushButton;
class Windows;
struct PickerVariant;

// TForm5 (the m picker) and TForm6 (the t picker): a borderless pop-up beside
// the code setup window, one window with other digits. A digit picks the
// parameter and shows what follows from it; closing the picker stores what it
// shows and the setup window shows the values. The labels keep the last pick
// between showings.
class ParameterPicker : public Form
{
    Q_OBJECT
public:
    enum class Parameter { M, T };

    ParameterPicker(Windows &windows, Parameter parameter);

protected:
    void onShown() override;
    void onClosed() override;

private:
    void pick(int digit);
    void leave();
    void showValues(PickerValues values);

    Windows &m_windows;
    const PickerVariant &m_variant;
    PickerValues m_shown;

    std::vector<QPushButton *> m_digits;
    Label *m_valueLabel = nullptr;
    Label *m_consequenceLabel = nullptr;
};
