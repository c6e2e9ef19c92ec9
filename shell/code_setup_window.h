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
    void openMPicker();
    void openTPicker();
    void openInfoEntry();
    void proceed();
    void openTable();
    void openHelp();
    void toggleExtraRoot();
    void dminHovered();
    void groundHovered();
    void buttonHovered(const QString &status);

    void showParameterPanels();
    void enableTableButton();
    void showGeneratorCaption();
    void offerProperties();
    void showOwnCode();
    void leftOwnCode();
    void openOwnCode();
    bool refuseCodeWithoutCircuits();

    Windows &m_windows;
    // The status line of each button that has one.
    QHash<QObject *, QString> m_statusTexts;

    Panel *m_statusLine;
    Panel *m_mValue;
    Panel *m_nValue;
    Panel *m_tValue;
    Panel *m_dminValue;
    Panel *m_generatorCaption;
    Panel *m_generatorValue;
    Panel *m_nkValue;
    Panel *m_kValue;
    Panel *m_m1Value;
    Panel *m_m3Value;
    Panel *m_m5Value;
    Panel *m_infoValue;
    QPushButton *m_tableButton;
    QAction *m_propertiesCommand = nullptr; // opens the code properties window
    bool m_showingOwnCode = false; // the panels show a code of one's own
};
