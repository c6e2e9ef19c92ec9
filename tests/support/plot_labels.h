// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What QCustomPlot draws of an axis's tick labels: the label as its painter
// splits it, the base and the exponent it raises after it, with the exponent
// written in superscript signs ("10⁻⁶"); a label it does not split, as it is
// ("1E-06"). Read from the axis's own painter, so that the number format, the
// locale and QCustomPlot's splitting all count, as on the screen.

#include <QFont>
#include <QString>
#include <QStringList>

#include <qcustomplot.h>

class DrawnTickLabels : private QCPAxisPainterPrivate
{
public:
    static QStringList of(QCPAxis *axis)
    {
        const QCPAxisPainterPrivate *painter = axis->*(&AxisPainterOf::mAxisPainter);
        QStringList drawn;
        for (const QString &label : axis->tickVectorLabels()) {
            const TickLabelData parts =
                    (painter->*(&DrawnTickLabels::getTickLabelData))(axis->tickLabelFont(), label);
            drawn << parts.basePart + raised(parts.expPart) + parts.suffixPart;
        }
        return drawn;
    }

private:
    struct AxisPainterOf : QCPAxis
    {
        using QCPAxis::mAxisPainter;
    };

    static QString raised(const QString &exponent)
    {
        static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        QString superscript;
        for (const QChar sign : exponent) {
            if (sign.isDigit())
                superscript += digits.at(sign.digitValue());
            else if (sign == QLatin1Char('-'))
                superscript += QStringLiteral("⁻");
            else if (sign == QLatin1Char('+'))
                superscript += QStringLiteral("⁺");
            else
                superscript += sign;
        }
        return superscript;
    }
};
