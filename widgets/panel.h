// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/clickable_text.h"

// A one-line text area with up to two bevels, the outer one at the edge and
// the inner one just inside it, as the windows' panels are designed.
class Panel : public ClickableText
{
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent, const QString &text = QString());

    void setBevels(Bevel outer, Bevel inner);
    Bevel outerBevel() const { return m_outer; }
    Bevel innerBevel() const { return m_inner; }

    // The hand pointer that tells the student the panel reacts to a click.
    void setHandPointer(bool hand);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateMargins();

    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
};
