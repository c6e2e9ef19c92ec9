// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/number_text.h"

#include <cmath>

#include "widgets/translation.h"

// Turns counts, exponents and probabilities into text for display. The locale is asked for on each
// call, so text made after a change of language follows it.
QLocale numberLocale()
{
    return currentLanguage() == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                  : QLocale(QLocale::Russian, QLocale::Russia);
}

QString count(std::uint64_t value)
{
    return numberLocale().toString(static_cast<qulonglong>(value));
}

QString count(const BigCount &value)
{
    if (value.fitsIn64())
        return count(value.low64());
    const QString digits = QString::fromStdString(value.toString());
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Without i > 0 a number of 21 digits would begin with a separator, as 21 is a multiple of
        // 3.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += numberLocale().groupSeparator();
        grouped += digits[i];
    }
    return grouped;
}

QString superscript(int value)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text;
    for (QChar c : QString::number(value))
        text += c == QLatin1Char('-') ? QStringLiteral("⁻") : QString(digits[c.digitValue()]);
    return text;
}

QString probability(double value)
{
    // The logarithm of zero is minus infinity, which has no int value.
    if (value == 0)
        return QStringLiteral("0");
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, exponent);
    // Rounding to two decimals can reach ten: 0.00099996 gives 9.9996 and -4, and would read
    // 10.00·10⁻⁴. Here it becomes 1.00·10⁻³.
    if (std::round(mantissa * 100) >= 1000) {
        mantissa /= 10;
        ++exponent;
    }
    if (exponent >= -2 && exponent <= 0)
        return numberLocale().toString(value, 'g', 3);
    return numberLocale().toString(mantissa, 'f', 2) + QStringLiteral("·10") + superscript(exponent);
}
