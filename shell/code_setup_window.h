// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

#include "widgets/form.h"

class Panel;
class QAction;
class QPushButton;
class Windows;

// TForm3. The code setup window, where an exercise is prepared: the parameters
// of the code in a column of value panels, the pickers, the extra root, the
// entry of the information symbols and the way on to the encoder.
class CodeSetupWindow : public Form
{
    Q_OBJECT
public:
    explicit CodeSetupWindow(Windows &windows);

    // What the m picker writes back when it closes: m, n and dmin.
    void showMPickerValues();
    // What the t picker writes back when it closes: t and dmin.
    void showTPickerValues();
    // The information symbols just stored by the entry window, in black.
    void showStoredInformation();

protected:
    void onShown() override;
    void onActivated() override;
    void onClosed() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void openMPicker(); // Button1, Panel3
    void openTPicker(); // Button2, Panel7
    void openInfoEntry(); // Button3, Pane20
    void proceed(); // Button4
    void openTable(); // Button5
    void openHelp(); // Button6
    void toggleExtraRoot(); // Panel9
    void dminHovered();
    void groundHovered();
    void buttonHovered(const QString &status);

    void showParameterPanels();
    void enableTableButton();
    void showGeneratorCaption();
    void offerProperties();

    Windows &m_windows;
    // The status line of each button that has one.
    QHash<QObject *, QString> m_statusTexts;

    Panel *m_statusLine; // Panel1
    Panel *m_mValue; // Panel3
    Panel *m_nValue; // Panel5
    Panel *m_tValue; // Panel7
    Panel *m_dminValue; // Panel9
    Panel *m_generatorCaption; // Panel10
    Panel *m_generatorValue; // Panel11
    Panel *m_nkValue; // Panel13
    Panel *m_kValue; // Panel15
    Panel *m_m1Value; // Panel16
    Panel *m_m3Value; // Panel17
    Panel *m_m5Value; // Panel18
    Panel *m_infoValue; // Pane20
    QPushButton *m_tableButton; // Button5
    QAction *m_propertiesCommand = nullptr; // opens the code properties window
};
