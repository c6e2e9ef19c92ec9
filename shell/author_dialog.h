// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/form.h"

class QLabel;
class Windows;

// TForm2. The author dialog, opened modally from the main window: who wrote
// the program and how to reach them.
class AuthorDialog : public Form
{
    Q_OBJECT
public:
    explicit AuthorDialog(Windows &windows);

protected:
    void onShown() override;

private:
    void closeDialog();

    Windows &m_windows;

    QLabel *m_icon = nullptr;
};
