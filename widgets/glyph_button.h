// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// The small square buttons that stand in for the title-bar buttons of the
// circuit windows, with a 20 x 20 glyph drawn at run time on grey.
class GlyphButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Glyph {
        Minimise, // a red bar
        Close, // a red diagonal cross
    };

    GlyphButton(QWidget *parent, Glyph glyph);
    Glyph glyph() const { return m_glyph; }

    // The glyph's picture at a device pixel ratio, as the button shows it.
    static QPixmap picture(Glyph glyph, qreal devicePixelRatio);

protected:
    bool event(QEvent *event) override;

private:
    void updateIcon();

    Glyph m_glyph;
};
