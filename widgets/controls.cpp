// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls.h"

#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

#include "widgets/label.h"
#include "widgets/panel.h"

namespace {

// Creates the toolkit's controls ready named and placed, and changes their fonts and colours. Each
// maker passes the parent to the new control, and Qt parents delete their children, so the
// returned pointer is for further setup, not for ownership. placed returns the type it was given,
// which lets a maker go on using the derived class. Colours live in the widget's palette:
// WindowText for the text, Window for the ground.
template<typename T>
T *placed(T *control, const QString &name, QRect geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

} // namespace

QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption, const QString &hint)
{
    auto *button = placed(new QPushButton(caption, parent), name, geometry);
    button->setToolTip(hint);
    return button;
}

GlyphButton *makeGlyphButton(QWidget *parent, const QString &name, QRect geometry,
                             GlyphButton::Glyph glyph, const QString &hint)
{
    auto *button = placed(new GlyphButton(parent, glyph), name, geometry);
    button->setToolTip(hint);
    return button;
}

Panel *makePanel(QWidget *parent, const QString &name, QRect geometry, const QString &caption,
                 const QString &hint)
{
    auto *panel = placed(new Panel(parent, caption), name, geometry);
    panel->setToolTip(hint);
    return panel;
}

Label *makeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    return placed(new Label(parent, caption), name, geometry);
}

Label *makeAutoSizedLabel(QWidget *parent, const QString &name, QPoint at, const QString &caption)
{
    // Only a corner is known, so placed, which needs a full rectangle, is not used; the size is
    // left to the label.
    auto *label = new Label(parent, caption);
    label->setObjectName(name);
    label->move(at);
    label->setAutoSize(true);
    return label;
}

StaticText *makeStaticText(QWidget *parent, const QString &name, QRect geometry,
                           StaticText::Border border, const QString &caption, const QString &hint)
{
    auto *staticText = placed(new StaticText(parent, caption, border), name, geometry);
    staticText->setToolTip(hint);
    return staticText;
}

QTextEdit *makeRichText(QWidget *parent, const QString &name, QRect geometry)
{
    return placed(new QTextEdit(parent), name, geometry);
}

QFrame *makeLine(QWidget *parent, const QString &name, QRect geometry, const QColor &colour)
{
    auto *line = placed(new QFrame(parent), name, geometry);
    // The line is a frame filled with its own text colour, which is why setFontColour can colour
    // it. An invalid colour keeps the palette's text colour.
    line->setBackgroundRole(QPalette::WindowText);
    line->setAutoFillBackground(true);
    if (colour.isValid())
        setFontColour(line, colour);
    return line;
}

QLabel *makeImage(QWidget *parent, const QString &name, QRect geometry, const QPixmap &picture)
{
    auto *image = placed(new QLabel(parent), name, geometry);
    // QLabel does not scale a pixmap by default, so a picture larger than the geometry is cut off.
    image->setPixmap(picture);
    return image;
}

void setBold(QWidget *widget)
{
    // Starting from the widget's current font keeps its family and size.
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

void setFontColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Without a colour group, setColor covers active, inactive and disabled alike, so the text
    // keeps this colour while the control is disabled.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QColor fontColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    // A child widget does not paint its Window colour unless this is on. It also makes an empty
    // text control count as seen in its accessible state, provided it lies within the window.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}
