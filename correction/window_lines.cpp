// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/window_lines.h"

#include "correction/word_strip.h"
#include "model/generator_entry.h"
#include "widgets/controls.h"
#include "widgets/label.h"

// Builds the text lines and word strips, giving each an object name and a minimum size taken from
// its own font, so that an empty one still holds a full row.
Label *makeTextLine(QWidget *parent, const char *name, const QString &text)
{
    Label *label = makeLabel(parent, QString::fromLatin1(name), {}, text);
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

WordStrip *makeWordStrip(QWidget *parent, const char *name, const QString &meaning)
{
    auto *strip = new WordStrip(parent, meaning);
    strip->setObjectName(QString::fromLatin1(name));
    // Measured on a row of kMaxCircuitLength zeros plus 8 pixels, not on the word shown.
    strip->setMinimumWidth(
            strip->fontMetrics().horizontalAdvance(QString(GeneratorEntry::kMaxCircuitLength, u'0')) + 8);
    strip->setMinimumHeight(strip->fontMetrics().height());
    return strip;
}
