// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a student types into practice's entries in the protocol and the
// correction window: the right answer of the step asked, a wrong one, or one
// that cannot be read. For the walks and benchmarks that drive the windows;
// the answers come from the model, as the walk checks no value by them.

#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include "app/program_windows.h"
#include "correction/correction_window.h"
#include "frame/qt_text.h"
#include "frame/practice_box.h"
#include "model/bch_correction.h"
#include "model/long_division.h"
#include "protocol/protocol_window.h"
#include "support/gui_support.h"

namespace practice {

enum class Answer { Right, Wrong, Malformed };

inline QString flippedFirst(const QString &bits)
{
    if (bits.isEmpty())
        return bits;
    return (bits.front() == QLatin1Char('0') ? QStringLiteral("1") : QStringLiteral("0")) + bits.mid(1);
}

// The texts of the fields of the division step the protocol asks; none when
// it asks none.
inline QStringList divisionEntry(ProgramWindows &windows, ProtocolWindow &protocol, Answer answer)
{
    const ExerciseSession &run = windows.session();
    const int clock = protocol.askedClock();
    if (clock < 0)
        return {};
    const LongDivision division = protocol.circuit() == ProtocolWindow::Circuit::Encoder
            ? encoderDivision(run.encoder().information(), run.encoder().generator())
            : decoderDivision(run.decoder().receivedWord(), run.decoder().generator());
    const DivisionStep *step = division.stepAtClock(clock);
    if (!step)
        return {};
    const QString remainder = qtText(step->remainder);
    const QString quotient = QString::number(step->quotientDigit);
    switch (answer) {
    case Answer::Right:
        return { remainder, quotient };
    case Answer::Wrong:
        return { flippedFirst(remainder), quotient };
    case Answer::Malformed:
        break;
    }
    return { QStringLiteral("2") + remainder.mid(1), quotient };
}

// The texts of the fields of the correction's entry asked now.
inline QStringList correctionEntry(ProgramWindows &windows, CorrectionWindow &window, Answer answer)
{
    using Stage = CorrectionWalk::Stage;
    const Exercise &exercise = windows.session().exercise();
    const std::optional<BchDecoder> decoder =
            BchDecoder::create(exercise.code.m, exercise.code.t, exercise.hasExtraRoot());
    const CorrectionWalk *walk = windows.session().correction();
    if (!decoder || !walk || walk->stage() == Stage::Done)
        return {};
    const std::optional<CorrectionRun> run = decoder->correct(exercise.received);
    if (!run)
        return {};
    if (answer == Answer::Malformed)
        return { QStringLiteral("2^"), QStringLiteral("2^"), QStringLiteral("2^") };
    const GaloisField &field = decoder->field();
    const auto element = [&field](GfElement e) { return qtText(formatElement(field, e)); };
    const bool wrong = answer == Answer::Wrong;
    switch (walk->stage()) {
    case Stage::Syndromes: {
        QStringList syndromes;
        for (GfElement s : run->syndromes)
            syndromes << element(s);
        if (wrong)
            syndromes[0] = run->syndromes[0] == 0 ? QStringLiteral("1") : QStringLiteral("0");
        return { syndromes.join(QStringLiteral(", ")) };
    }
    case Stage::Table: {
        const int row =
                window.findChild<QTableWidget *>(QStringLiteral("BerlekampMasseyTable"))->rowCount();
        const BerlekampMasseyRow &bm = run->table[static_cast<std::size_t>(row)];
        QStringList texts{ qtText(formatPolynomial(field, bm.sigma)) };
        if (bm.discrepancy)
            texts << element(*bm.discrepancy);
        texts << QString::number(bm.length + (wrong ? 1 : 0));
        return texts;
    }
    case Stage::Roots: {
        QStringList roots;
        for (int power : run->roots)
            roots << element(field.alphaPower(power));
        if (wrong)
            roots << (roots.isEmpty() ? QStringLiteral("1") : roots.front());
        return { roots.join(QStringLiteral(", ")) };
    }
    case Stage::Positions: {
        // Either numbering: the first as a power of x, the rest as positions;
        // wrong, the first again.
        QStringList places;
        for (const ErrorLocation &error : run->errors)
            places << (places.isEmpty() ? QStringLiteral("x^%1").arg(error.power)
                                        : QString::number(error.position));
        if (wrong)
            places << places.front();
        return { places.join(QStringLiteral(", ")) };
    }
    case Stage::Word:
        return { wrong ? flippedFirst(qtText(run->corrected)) : qtText(run->corrected) };
    case Stage::Done:
        break;
    }
    return {};
}

// Types the texts into the box's fields shown and presses Enter in the last.
inline void type(PracticeBox &box, const QStringList &texts)
{
    QLineEdit *last = nullptr;
    for (int i = 0; i < box.fieldCount() && i < texts.size(); ++i) {
        QLineEdit *field = box.lineEdit(i);
        if (!field->isVisible() || !field->isEnabled())
            break;
        field->setFocus();
        field->clear();
        // QTest types ASCII only; the entry takes a for α.
        QTest::keyClicks(field, QString(texts[i]).replace(QChar(0x03B1), QLatin1Char('a')));
        last = field;
    }
    if (last)
        QTest::keyClick(last, Qt::Key_Return);
    gui::settle();
}

} // namespace practice
