// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include "widgets/glyph_button.h"
#include "widgets/static_text.h"

class Label;
class Panel;
class QFrame;
class QLabel;
class QPixmap;
class QPushButton;
class QTextEdit;
class QWidget;

// The one way the windows build their controls: each factory names the
// control (its name from the window's control table, so that a test finds it),
// places it on its parent in client pixels and gives it its caption and hint.
// What only some controls of a kind have (alignment, bevels, colours) is set
// on the result.

QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption, const QString &hint = QString());

// A bitmap button showing one of the glyphs.
GlyphButton *makeGlyphButton(QWidget *parent, const QString &name, QRect geometry,
                             GlyphButton::Glyph glyph, const QString &hint);

Panel *makePanel(QWidget *parent, const QString &name, QRect geometry,
                 const QString &caption = QString(), const QString &hint = QString());

// A label of fixed size.
Label *makeLabel(QWidget *parent, const QString &name, QRect geometry,
                 const QString &caption = QString());

// A label as wide as its text, wherever the text changes.
Label *makeAutoSizedLabel(QWidget *parent, const QString &name, QPoint at,
                          const QString &caption = QString());

StaticText *makeStaticText(QWidget *parent, const QString &name, QRect geometry,
                           StaticText::Border border, const QString &caption = QString(),
                           const QString &hint = QString());

// A rich text box.
QTextEdit *makeRichText(QWidget *parent, const QString &name, QRect geometry);

// A line shape: the rectangle filled in the text colour of the parent's
// palette, or in `colour` when one is given.
QFrame *makeLine(QWidget *parent, const QString &name, QRect geometry, const QColor &colour = QColor());

// An image place showing a fixed picture.
QLabel *makeImage(QWidget *parent, const QString &name, QRect geometry, const QPixmap &picture);

// Looks every kind of control shares.
void setBold(QWidget *widget);
void setFontColour(QWidget *widget, const QColor &colour);
QColor fontColour(const QWidget *widget);
// Fills the widget's whole area with the colour.
void setBackground(QWidget *widget, const QColor &colour);
