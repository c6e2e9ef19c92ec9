// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "circuits/trapping_engine.h"
#include "model/lab_record.h"
#include "model/long_division.h"
#include "model/register_history.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"
#include "support/csv_reader.h"
#include "support/lab_correction.h"
#include "support/lab_exercise.h"
#include "support/lab_meggitt.h"
#include "support/marked_wording.h"

namespace {

using Kind = HalfStepRecord::Kind;

// Lets the std::string digits of the model and the oracle be compared with the QString values that
// the data rows hold.
QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

// What the GF(2) arithmetic says a dividing register holds after taking in
// `prefix`: its remainder by g, premultiplied by x^nk for the encoder.
gf2::Division oracleDivision(const std::string &prefix, const std::string &g, bool premultiplied)
{
    // The degree of g, one less than its digits: 1011 has four digits and nk = 3. Multiplying by
    // x^nk puts the encoder's information symbols above the places of the check symbols.
    const int nk = static_cast<int>(g.size()) - 1;
    gf2::Poly dividend = gf2::fromBits(prefix);
    if (premultiplied)
        dividend = gf2::multiply(dividend, gf2::monomial(nk));
    return gf2::divide(dividend, gf2::fromBits(g));
}

// Padded to nk digits, one for each stage, so a remainder of x + 1 under g = 1011 reads 011 and
// can be compared with the register as text. An empty prefix stands for the register before its
// first clock.
std::string oracleRegister(const std::string &prefix, const std::string &g, bool premultiplied)
{
    return gf2::toBits(oracleDivision(prefix, g, premultiplied).remainder,
                       static_cast<int>(g.size()) - 1);
}

// The symbol on the feedback wire at the clock that takes in the last symbol
// of `prefix`: the quotient digit this clock adds, the coefficient of x^0.
int oracleFeedback(const std::string &prefix, const std::string &g, bool premultiplied)
{
    // Each symbol taken in moves the earlier quotient digits up one power, so the newest is at
    // x^0. With g = 1011 the encoder's prefix 1 gives x^3 / g, digit 1; prefix 10 gives x^4 / g,
    // whose quotient is x, digit 0. The oracle's zero is an empty list, which has no element to
    // read.
    const gf2::Poly quotient = oracleDivision(prefix, g, premultiplied).quotient;
    return quotient.empty() ? 0 : quotient[0];
}

// The long division is sound on paper: every multiple taken away, at the
// power its columns stand for, added up with the remainder, gives the
// dividend back.
bool layoutAddsUp(const LongDivision &division)
{
    // A row of nk + 1 digits starting at step.column ends at step.column + nk, and the power of
    // that last column is how far the row is shifted. For information 1001 with g = 1011 the rows
    // are 1011 at x^3 and at x^1; with the remainder 110 they add up to 1001000.
    const int nk = division.nk();
    gf2::Poly sum = gf2::fromBits(division.remainder);
    for (const DivisionStep &step : division.steps) {
        const int lowest = division.powerOfColumn(step.column + nk);
        sum = gf2::add(sum, gf2::multiply(gf2::fromBits(step.subtracted), gf2::monomial(lowest)));
    }
    return sum == gf2::fromBits(division.dividend);
}

// The window a step works on: the register before its clock moved up one
// place, with the dividend digit it takes in added at the head (power nk) or
// the tail (power 0).
std::string oracleWindow(const std::string &before, char incoming, const std::string &g, bool atHead)
{
    // Multiplying by x moves the register up one place and frees the tail. Register 011 with an
    // incoming 0 gives 0110. With an incoming 1 the encoder adds x^nk, so 111 becomes 1110 and
    // then 0110, while the decoder adds 1 at the tail, so 100 becomes 1001.
    const int nk = static_cast<int>(g.size()) - 1;
    gf2::Poly window = gf2::multiply(gf2::fromBits(before), gf2::monomial(1));
    if (incoming == '1')
        window = gf2::add(window, gf2::monomial(atHead ? nk : 0));
    return gf2::toBits(window, nk + 1);
}

// The division as written out after `clock` clocks ends with the partial
// remainder that the register holds, under the columns the step leaves it in.
// Returns what is wrong, or nothing.
QString writtenLinesFault(const LongDivision &division, int clock, const std::string &reg)
{
    // Clocks that just load the register write no step, and the clamp keeps the count at 0 while
    // they last. The decoder with g = 1011 loads for 3 clocks, so after clock 5 two steps are
    // written.
    const int done = std::clamp(clock - division.loadClocks, 0, int(division.steps.size()));
    const std::vector<DivisionLine> lines = divisionLines(division, clock);
    // Two lines stand from the start and a step adds three. Checking the number first is what
    // makes reading lines[1] and lines.back() below valid.
    if (int(lines.size()) != 2 + 3 * done)
        return QStringLiteral("%1 lines after %2 steps").arg(lines.size()).arg(done);
    if (lines[1].digits.size() != std::size_t(done))
        return QStringLiteral("%1 quotient digits after %2 steps").arg(lines[1].digits.size()).arg(done);
    if (done == 0)
        return {};
    const DivisionLine &last = lines.back();
    // Step i works from column i and leaves its remainder one column further right, so after
    // `done` steps the last line has to start in column `done`. Its digits are the full width of
    // the register, leading zeros included.
    if (last.role != DivisionLine::Role::Remainder || last.firstColumn != done || last.digits != reg)
        return QStringLiteral("last line %1 at column %2, register %3")
                .arg(Q(last.digits))
                .arg(last.firstColumn)
                .arg(Q(reg));
    return {};
}

// Words of digits may be spaced out for reading; with the spaces gone they compare with the plain
// words of the model.
std::string withoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot that shares its name, and slots without
// one a single time. Most tests here drive a model or an engine and hold the result against the
// GF(2) oracle or against values worked by hand.
class TestLabRecord : public QObject
{
    Q_OBJECT

private slots:
    void encoderRecordAgainstGf2_data();
    void encoderRecordAgainstGf2();
    void decoderRecordAgainstGf2_data();
    void decoderRecordAgainstGf2();
    void workedDivisions_data();
    void workedDivisions();
    void shortWords_data();
    void shortWords();
    void resetEmptiesTheHistory();
    void polynomialTerms_data();
    void polynomialTerms();
    void csvFields_data();
    void csvFields();
    void csvReadsBack_data();
    void csvReadsBack();
    void anOwnCodeIsNamed();
    void correctionReadsBack_data();
    void correctionReadsBack();
    void meggittRunReadsBack_data();
    void meggittRunReadsBack();
    void trappingRunReadsBack_data();
    void trappingRunReadsBack();
};

// Three information words a code, seeded: every history row, the clock table
// and the division's partial remainder after every press.
void TestLabRecord::encoderRecordAgainstGf2_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("info");

    // A fixed seed gives the same words on each run. One random source serves the whole loop, so a
    // code added in the middle changes the words of the codes after it.
    std::mt19937 rng(1201);
    for (const CatalogueCode &code : kCatalogueCodes) {
        QTest::addRow("%s, all ones", code.name) << QString(code.g) << QString(code.k(), '1');
        for (int word = 1; word <= 2; ++word)
            QTest::addRow("%s, word %d", code.name, word)
                    << QString(code.g) << Q(randomBits(rng, code.k()));
    }
}

void TestLabRecord::encoderRecordAgainstGf2()
{
    QFETCH(QString, g);
    QFETCH(QString, info);
    const std::string gen = g.toStdString();
    const std::string word = info.toStdString();
    const int k = info.size();
    const int nk = g.size() - 1;
    const std::string sent = gf2::encode(word, gen);
    // The code word is the information followed by nk check symbols: 1001 with g = 1011 becomes
    // 1001110, and check is 110.
    const std::string check = sent.substr(static_cast<std::size_t>(k));
    const LongDivision division = encoderDivision(word, gen);

    EncoderEngine e;
    QVERIFY(!e.reset(word, gen));
    QVERIFY(e.history().empty());
    // An information symbol takes two presses, one to show it and one to clock it; a check symbol
    // leaves in one. For k = 4 and nk = 3 that makes 11 presses.
    for (int press = 1; press <= 2 * k + nk; ++press) {
        if (press <= 2 * k)
            e.step();
        else
            e.pushRemainder();
        QCOMPARE(int(e.history().size()), press);
        const std::vector<ClockRow> table = clockTable(e.history());
        // Two presses share a row while information goes in, so press 5 gives three rows, the
        // third half done. After that each push is a clock of its own: with k = 4, press 9 gives
        // row 5.
        QCOMPARE(int(table.size()), press <= 2 * k ? (press + 1) / 2 : press - k);

        // The whole table is checked again after each press, so a later press that altered an
        // earlier row would be caught too.
        for (const ClockRow &row : table) {
            const int c = row.clock;
            const bool last = &row == &table.back();
            // Comparing addresses finds the last row; it is half done just after an odd press of
            // the first phase.
            QCOMPARE(row.pending, last && press <= 2 * k && press % 2 == 1);
            if (c <= k) {
                const std::string taken = word.substr(0, static_cast<std::size_t>(c));
                QCOMPARE(row.input, digit(word[c - 1]));
                QCOMPARE(row.switchPosition, SwitchPosition::Feedback);
                // The new symbol is on the input but has not been clocked in, so the stages still
                // hold the remainder of the prefix without it, and there is no feedback or output
                // to show yet.
                if (row.pending) {
                    QCOMPARE(registerPolynomial(row.stages),
                             oracleRegister(taken.substr(0, taken.size() - 1), gen, true));
                    QCOMPARE(row.feedback, kNoSymbol);
                    QCOMPARE(row.output, kNoSymbol);
                    continue;
                }
                QCOMPARE(registerPolynomial(row.stages), oracleRegister(taken, gen, true));
                QCOMPARE(row.feedback, oracleFeedback(taken, gen, true));
                // While the information is taken in, each symbol also goes straight out to the
                // line.
                QCOMPARE(row.output, digit(word[c - 1]));
            } else {
                // A push sends the top stage to the line, moves the others up and brings in a 0.
                // With check 110, one push puts out 1 and leaves 100.
                const std::size_t pushed = static_cast<std::size_t>(c - k);
                QCOMPARE(row.input, kNoSymbol);
                QCOMPARE(row.feedback, kNoSymbol);
                QCOMPARE(row.switchPosition, SwitchPosition::Line);
                QCOMPARE(registerPolynomial(row.stages),
                         check.substr(pushed) + std::string(pushed, '0'));
                QCOMPARE(row.output, digit(sent[c - 1]));
            }
        }

        // The partial remainder of the step this press reached is what the
        // register holds now; the pushes only empty the register.
        if (press > 2 * k)
            continue;
        // Integer division counts finished clocks: after press 5 it is 2, since the third symbol
        // is shown but not yet clocked.
        const int clock = press / 2;
        const std::string reg =
                registerPolynomial(std::vector<int>(e.cells().begin(), e.cells().begin() + nk));
        QCOMPARE(division.registerAfterClock(clock), reg);
        QCOMPARE(writtenLinesFault(division, clock, reg), QString());
        // At press 1 no clock is finished and clock is 0. stepAtClock then gives a null pointer,
        // which also keeps table[clock - 1] from being read before its start.
        if (const DivisionStep *step = division.stepAtClock(clock)) {
            QCOMPARE(step->quotientDigit, table[clock - 1].feedback);
            QCOMPARE(step->incomingColumn, clock - 1);
            // The window is built from the register as the clock before left it, so the steps are
            // checked as a chain and not one by one.
            QCOMPARE(step->window,
                     oracleWindow(division.registerAfterClock(clock - 1), word[clock - 1], gen, true));
        }
    }
    QCOMPARE(e.lineText(), sent);

    const gf2::Division whole = oracleDivision(word, gen, true);
    // The encoder's dividend is the information with nk zeros behind it. Each of the k clocks is a
    // division step, as a symbol enters at the head of the window and needs no loading first.
    QCOMPARE(division.dividend, word + std::string(nk, '0'));
    QCOMPARE(int(division.steps.size()), k);
    QCOMPARE(division.loadClocks, 0);
    // Padded to k digits, one for each step, because the first quotient digits may be 0 and the
    // layout writes them all the same.
    QCOMPARE(division.quotient, gf2::toBits(whole.quotient, k));
    QCOMPARE(division.remainder, check);
    QVERIFY(layoutAddsUp(division));
}

// Three exercises a code: no error, one flipped symbol, and dmin flipped
// symbols (which the code may fail to detect).
void TestLabRecord::decoderRecordAgainstGf2_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("received");

    std::mt19937 rng(1202);
    for (const CatalogueCode &code : kCatalogueCodes) {
        // At dmin flips the received word may be another code word with remainder 0; the test
        // compares registers and divisions, not whether the error is noticed, so such a word is as
        // good as any other.
        for (int flips : { 0, 1, code.dmin() }) {
            std::string word = gf2::encode(randomBits(rng, code.k()), code.g);
            // Shuffling the positions and taking the first few gives distinct ones; positions
            // drawn one by one could repeat, and a second flip would undo the first. The order
            // std::shuffle gives is up to the standard library, so the flipped symbols may differ
            // between platforms.
            std::vector<int> positions(word.size());
            std::iota(positions.begin(), positions.end(), 0);
            std::shuffle(positions.begin(), positions.end(), rng);
            for (int f = 0; f < flips; ++f)
                word[positions[f]] = word[positions[f]] == '1' ? '0' : '1';
            QTest::addRow("%s, %d flipped", code.name, flips) << QString(code.g) << Q(word);
        }
    }
}

void TestLabRecord::decoderRecordAgainstGf2()
{
    QFETCH(QString, g);
    QFETCH(QString, received);
    const std::string gen = g.toStdString();
    const std::string word = received.toStdString();
    const int n = received.size();
    const int nk = g.size() - 1;
    const LongDivision division = decoderDivision(word, gen);

    DecoderEngine d;
    QVERIFY(!d.reset(word, gen));
    QVERIFY(d.history().empty());
    // The decoder has no phase of pushes: n symbols, two presses each, an odd press showing the
    // symbol and an even one clocking it in.
    for (int press = 1; press <= 2 * n; ++press) {
        d.step();
        QCOMPARE(int(d.history().size()), press);
        QCOMPARE(d.history().back().kind, press % 2 == 1 ? Kind::Input : Kind::Clock);
        const std::vector<ClockRow> table = clockTable(d.history());
        QCOMPARE(int(table.size()), (press + 1) / 2);

        for (const ClockRow &row : table) {
            const int c = row.clock;
            const std::string taken = word.substr(0, static_cast<std::size_t>(c));
            QCOMPARE(row.input, digit(word[c - 1]));
            QCOMPARE(row.switchPosition, SwitchPosition::None);
            if (row.pending) {
                QVERIFY(&row == &table.back());
                QCOMPARE(registerPolynomial(row.stages),
                         oracleRegister(taken.substr(0, taken.size() - 1), gen, false));
                QCOMPARE(row.feedback, kNoSymbol);
                QCOMPARE(row.output, kNoSymbol);
                continue;
            }
            // The received word is divided as it stands, without the shift by x^nk that the
            // encoder has.
            QCOMPARE(registerPolynomial(row.stages), oracleRegister(taken, gen, false));
            QCOMPARE(row.feedback, oracleFeedback(taken, gen, false));
            // What leaves the decoder's register is the quotient digit on the feedback wire. It is
            // 0 for the first nk clocks, when the prefix is still of lower degree than g.
            QCOMPARE(row.output, row.feedback);
        }

        const int clock = press / 2;
        const std::string reg =
                registerPolynomial(std::vector<int>(d.cells().begin(), d.cells().begin() + nk));
        QCOMPARE(division.registerAfterClock(clock), reg);
        QCOMPARE(writtenLinesFault(division, clock, reg), QString());
        const DivisionStep *step = division.stepAtClock(clock);
        // The first nk clocks just fill the register. For g = 1011 the first step comes at clock
        // 4, when there are four digits to hold against g.
        QCOMPARE(step != nullptr, clock > nk);
        if (step) {
            QCOMPARE(step->quotientDigit, table[clock - 1].feedback);
            QCOMPARE(step->incomingColumn, clock - 1);
            QCOMPARE(step->window,
                     oracleWindow(division.registerAfterClock(clock - 1), word[clock - 1], gen, false));
        }
    }

    const gf2::Division whole = oracleDivision(word, gen, false);
    QCOMPARE(division.dividend, word);
    QCOMPARE(division.loadClocks, nk);
    QCOMPARE(int(division.steps.size()), n - nk);
    // A word of n digits leaves room for n - nk quotient digits, one for each step after loading,
    // leading zeros included.
    QCOMPARE(division.quotient, gf2::toBits(whole.quotient, n - nk));
    QCOMPARE(division.remainder, gf2::toBits(whole.remainder, nk));
    QVERIFY(layoutAddsUp(division));
}

void TestLabRecord::workedDivisions_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("word");
    // The clock of the first step: 1 for the encoder, 4 for the decoder, which loads three digits
    // first.
    QTest::addColumn<int>("firstClock");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("subtracted");
    QTest::addColumn<QStringList>("remainders");
    QTest::addColumn<QString>("quotient");

    // g = 1011. The encoder takes each information digit in at the head of
    // the window, the decoder brings each received digit down to its tail,
    // after its first three clocks have taken in 100.
    QTest::newRow("encoder, info 1001")
            << true << "1001" << 1 << QStringList{ "1000", "0110", "1100", "0110" }
            << QStringList{ "1011", "0000", "1011", "0000" }
            << QStringList{ "011", "110", "111", "110" } << "1010";
    // This is the code word of information 1001, so the remainder is 000 and the quotient 1010 is
    // the one the encoder found.
    QTest::newRow("decoder, 1001110")
            << false << "1001110" << 4 << QStringList{ "1001", "0101", "1011", "0000" }
            << QStringList{ "1011", "0000", "1011", "0000" }
            << QStringList{ "010", "101", "000", "000" } << "1010";
    // Loading takes in 110, and the next digit 1 makes the window 1101; less 1011 that leaves 110.
    // The last remainder, 111, is x^5 divided by g, the error's own remainder, since the 2nd of
    // seven symbols stands at x^5.
    QTest::newRow("decoder, 1001110 with its 2nd symbol flipped")
            << false << "1101110" << 4 << QStringList{ "1101", "1101", "1101", "1100" }
            << QStringList{ "1011", "1011", "1011", "1011" }
            << QStringList{ "110", "110", "110", "111" } << "1111";
}

void TestLabRecord::workedDivisions()
{
    QFETCH(bool, encoder);
    QFETCH(QString, word);
    QFETCH(int, firstClock);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, subtracted);
    QFETCH(QStringList, remainders);
    QFETCH(QString, quotient);

    const LongDivision division = encoder ? encoderDivision(word.toStdString(), "1011")
                                          : decoderDivision(word.toStdString(), "1011");
    // The number of steps is checked before the loop, which indexes division.steps by the length
    // of the expected list.
    QCOMPARE(int(division.steps.size()), windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        const DivisionStep &step = division.steps[i];
        QCOMPARE(step.clock, firstClock + i);
        QCOMPARE(step.column, i);
        QCOMPARE(Q(step.window), windows[i]);
        // A step with quotient digit 0 still has its row, written 0000, so the layout keeps the
        // same shape for each step.
        QCOMPARE(Q(step.subtracted), subtracted[i]);
        QCOMPARE(Q(step.remainder), remainders[i]);
    }
    QCOMPARE(Q(division.quotient), quotient);
    QCOMPARE(Q(division.remainder), remainders.last());
}

void TestLabRecord::shortWords_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("word");
    // The lists run one clock past the end of the word, where the register must stay as the last
    // symbol left it: 11 gives 000, 001, 011 and again 011.
    QTest::addColumn<QStringList>("registers"); // after clocks 0, 1, ...
    QTest::addColumn<QString>("remainder");

    QTest::newRow("encoder, no information symbol")
            << true << "" << QStringList{ "000", "000" } << "000";
    QTest::newRow("decoder, empty word") << false << "" << QStringList{ "000", "000" } << "000";
    QTest::newRow("decoder, word shorter than g")
            << false << "11" << QStringList{ "000", "001", "011", "011" } << "011";
    QTest::newRow("decoder, word as long as the register")
            << false << "101" << QStringList{ "000", "001", "010", "101", "101" } << "101";
}

// Words too short for a step: the register only takes the digits in, and
// they are the remainder.
void TestLabRecord::shortWords()
{
    QFETCH(bool, encoder);
    QFETCH(QString, word);
    QFETCH(QStringList, registers);
    QFETCH(QString, remainder);

    const LongDivision division = encoder ? encoderDivision(word.toStdString(), "1011")
                                          : decoderDivision(word.toStdString(), "1011");
    QVERIFY(division.steps.empty());
    QVERIFY(division.quotient.empty());
    QCOMPARE(Q(division.remainder), remainder);
    for (int clock = 0; clock < registers.size(); ++clock) {
        QCOMPARE(Q(division.registerAfterClock(clock)), registers[clock]);
        // No clock has a step, including clock 0 and the one past the end, and each must answer
        // with a null pointer.
        QVERIFY(!division.stepAtClock(clock));
    }
    // The decoder's engine has to agree with the layout. The phase is looked at before the first
    // step, since an empty word has no symbol to take in; 3 is the register's length for 1011.
    if (!encoder) {
        DecoderEngine d;
        QVERIFY(!d.reset(word.toStdString(), "1011"));
        while (d.phase() != DecoderEngine::Phase::Finished)
            d.step();
        QCOMPARE(Q(registerPolynomial(std::vector<int>(d.cells().begin(), d.cells().begin() + 3))),
                 remainder);
    }
}

// "Повторить" restarts the run, and with it the clock table.
void TestLabRecord::resetEmptiesTheHistory()
{
    EncoderEngine e;
    QVERIFY(!e.reset("1001", "1011"));
    // Five presses stop in the middle of the third clock, so reset has to drop a half-done row as
    // well as the finished ones.
    for (int press = 0; press < 5; ++press)
        e.step();
    QVERIFY(!e.reset("1001", "1011"));
    QVERIFY(e.history().empty());
    // Without information symbols the first check symbol can be pushed at once, and its row has to
    // be clock 1: numbering starts afresh and skips nothing.
    QVERIFY(!e.reset("", "1011"));
    e.pushRemainder();
    QCOMPARE(int(e.history().size()), 1);
    QCOMPARE(e.history().front().clock, 1);

    DecoderEngine d;
    QVERIFY(!d.reset("1001110", "1011"));
    for (int press = 0; press < 5; ++press)
        d.step();
    QVERIFY(!d.reset("1001110", "1011"));
    QVERIFY(d.history().empty());
}

void TestLabRecord::polynomialTerms_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("lowestPower");
    QTest::addColumn<QString>("terms");

    // Powers 0 and 1 have short forms, 1 and x, and terms with coefficient 0 are left out.
    QTest::newRow("g of m = 3") << "1011" << 0 << "x^3 + x + 1";
    QTest::newRow("leading zeros") << "0011" << 0 << "x + 1";
    QTest::newRow("all zero") << "000" << 0 << "0";
    QTest::newRow("empty") << "" << 0 << "0";
    // lowestPower is the power of the last digit, so the four digits of 1011 stand at x^6 to x^3
    // and the 0 at x^5 gives no term.
    QTest::newRow("a row of the division, shifted") << "1011" << 3 << "x^6 + x^4 + x^3";
    QTest::newRow("x alone, shifted by one") << "1" << 1 << "x";
}

void TestLabRecord::polynomialTerms()
{
    QFETCH(QString, bits);
    QFETCH(int, lowestPower);
    QFETCH(QString, terms);
    // The leading :: reaches the free function; without it the name would mean this test's own
    // slot.
    QCOMPARE(Q(::polynomialTerms(bits.toStdString(), lowestPower)), terms);
}

void TestLabRecord::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    // Text without a comma, quote or line break stays unquoted, letters outside ASCII included.
    QTest::newRow("plain") << "Ошибки не было"
                           << "Ошибки не было";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "3, 17"
                           << "\"3, 17\"";
    // A quote inside the field is doubled and the field is put in quotes, which is how a reader
    // tells it from the closing one.
    QTest::newRow("quote") << "g(x) \"m1\""
                           << "\"g(x) \"\"m1\"\"\"";
    // The line break stays as it is between the quotes, so one field may run over two lines of the
    // file.
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
}

void TestLabRecord::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(Q(csvField(text.toStdString())), field);
}

void TestLabRecord::csvReadsBack_data()
{
    QTest::addColumn<LabExercise>("exercise");

    const auto exercise = [](const char *name, std::string info, std::vector<int> flips,
                             int encoderPresses = -1, int decoderPresses = -1) {
        // The exercise holds the address of the catalogue's entry, not a copy of it.
        return LabExercise{ &catalogueCode(name), std::move(info), std::move(flips), encoderPresses,
                            decoderPresses };
    };
    QTest::newRow("m3 t1, leading zeros, no error") << exercise("m3 t1", "0110", {});
    // Two flipped positions are listed with a comma between them, so this row also puts a quoted
    // field in the file.
    QTest::newRow("m3 t1 +1, two flips") << exercise("m3 t1 +1", "011", { 1, 7 });
    QTest::newRow("m6 t3 +1, undetected error") << exercise(
            "m6 t3 +1", std::string(43, '0') + "11", { 1, 5, 6, 7, 8, 13, 16, 18, 20, 21, 40 });
    // Odd numbers of presses stop halfway through a clock: 5 is two clocks with a third symbol
    // shown, 9 is four with a fifth. Both clock tables then end in a pending row, which must be
    // written and read back too.
    QTest::newRow("stopped with symbols shown, not clocked")
            << exercise("m4 t2", "1101100", { 2 }, 5, 9);
}

// The CSV read back gives every table as it stands, words with their leading
// zeros, and a field with a comma in one piece.
void TestLabRecord::csvReadsBack()
{
    QFETCH(LabExercise, exercise);
    const LabRecord record = exercise.run();
    // kMarked supplies the same texts as marked(), so titles and names can be looked up below
    // without relying on the real wording.
    const std::string csv = labRecordCsv(record, kMarked);

    // The file opens with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. It is cut off before reading, or it would become part of the first title.
    QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
    QVERIFY(csv.ends_with("\r\n"));
    // The first line feed has to sit right behind the first carriage return, so the first line
    // does not end in a bare one.
    QCOMPARE(csv.find('\n'), csv.find("\r\n") + 1);
    const std::vector<std::vector<std::string>> lines = readCsv(csv.substr(3));

    // Three tables, each a title, a heading line and its rows, an empty line
    // between them.
    std::vector<std::vector<std::vector<std::string>>> tables(1);
    for (const std::vector<std::string> &line : lines) {
        // An empty line reads as one empty field. It opens the next table, and the lines after it
        // go there.
        if (line == std::vector<std::string>{ "" })
            tables.emplace_back();
        else
            tables.back().push_back(line);
    }
    QCOMPARE(int(tables.size()), 3);

    const std::vector<LabField> fields = labRecordFields(record, kMarked);
    QCOMPARE(tables[0][0], std::vector<std::string>{ marked(LabText::RecordTitle) });
    QCOMPARE(tables[0][1],
             (std::vector<std::string>{ marked(LabText::Parameter), marked(LabText::Value) }));
    // The title and the heading line come before the fields, hence the + 2 here and in the loop.
    // With the sizes equal, the loop cannot read past the table.
    QCOMPARE(tables[0].size(), fields.size() + 2);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QCOMPARE(tables[0][i + 2].size(), std::size_t(2));
        QCOMPARE(tables[0][i + 2][0], fields[i].name);
        const std::string value = tables[0][i + 2][1];
        // Fields marked as digits have spaces in the file that the field's own value lacks; other
        // values must match to the letter.
        QCOMPARE(fields[i].digits ? withoutSpaces(value) : value, fields[i].value);
    }
    // Looks a value up by its name, past the title and heading. An absent name gives "(missing)",
    // so the comparison fails with a readable text instead of reading a row that is not there.
    const auto valueOf = [&](const std::string &name) {
        for (std::size_t i = 2; i < tables[0].size(); ++i)
            if (tables[0][i][0] == name)
                return withoutSpaces(tables[0][i][1]);
        return std::string("(missing)");
    };
    // The loop above compares the file with labRecordFields, which helps to make it; these lines
    // hold it against the exercise and the record, so a mistake common to both would still show.
    QCOMPARE(valueOf(marked(LabText::Information)), exercise.info);
    QCOMPARE(valueOf(marked(LabText::Sent)), record.sent);
    QCOMPARE(valueOf(marked(LabText::Received)), record.received);
    QCOMPARE(valueOf(marked(LabText::Generator)), std::string(exercise.code->g));
    std::string flipped;
    // Joined without a space, as valueOf takes the spaces out: positions 1 and 7 give "1,7".
    for (int position : exercise.flips)
        flipped += (flipped.empty() ? "" : ",") + std::to_string(position);
    QCOMPARE(valueOf(marked(LabText::Flipped)),
             exercise.flips.empty() ? marked(LabText::None) : flipped);

    const int nk = exercise.code->nk();
    const std::pair<LabText, const std::vector<ClockRow> *> clockTables[] = {
        { LabText::EncoderTable, &record.encoderClocks }, { LabText::DecoderTable, &record.decoderClocks }
    };
    for (int t = 0; t < 2; ++t) {
        // tables[0] is the list of parameters, so the clock tables follow at t + 1, the encoder's
        // first.
        const auto &[title, rows] = clockTables[t];
        const bool encoder = t == 0;
        const std::vector<std::vector<std::string>> &table = tables[t + 1];
        QCOMPARE(table[0], std::vector<std::string>{ marked(title) });
        QCOMPARE(table[1], clockTableHeadings(encoder, nk, kMarked));
        // The encoder has four columns before the stages and one after, the decoder three and one.
        // For nk = 8 that makes 13 and 12; the same 4 and 3 give the first stage's column below.
        QCOMPARE(int(table[1].size()), nk + (encoder ? 5 : 4));
        QCOMPARE(table.size(), rows->size() + 2);
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const ClockRow &row = (*rows)[r];
            const std::vector<std::string> &line = table[r + 2];
            QCOMPARE(line.size(), table[1].size());
            QCOMPARE(line, clockTableCells(row, encoder, kMarked));
            // Clocks are numbered from 1 without gaps, a pending one included.
            QCOMPARE(line[0], std::to_string(r + 1));
            std::string stages;
            // Each stage has a cell of its own. Joined in column order they must give the row's
            // stages in the order the record keeps them.
            for (int j = 0; j < nk; ++j)
                stages += line[(encoder ? 4 : 3) + j];
            std::string expected;
            for (int stage : row.stages)
                expected += std::to_string(stage);
            QCOMPARE(stages, expected);
        }
    }
}

// A code of one's own is named, with the known generator it was picked as;
// it has no field, so no m, t or extra root, even at an even distance.
void TestLabRecord::anOwnCodeIsNamed()
{
    const OwnCode own{ .g = 0b100000111, .n = 24, .name = "CRC-8/ITU-T" };
    Exercise exercise;
    exercise.code = *ownCodeState(own);
    // g has four terms, an even number, so it is divisible by x + 1 and each code word has even
    // weight. The even distance makes the missing extra root below a real check, as it cannot be
    // put down to an odd distance.
    QCOMPARE(exercise.code.dmin % 2, 0);
    const std::vector<LabField> fields =
            labRecordFields(labRecordOf(exercise, nullptr, nullptr, &own), kMarked);
    // After whose record it is and when it was made.
    QCOMPARE(fields[0].name, marked(LabText::Student));
    QCOMPARE(fields[3].name, marked(LabText::Code));
    // The known generator's name follows the general wording after a comma; with no name, as at
    // the end of this test, the wording stands alone.
    QCOMPARE(fields[3].value, marked(LabText::OwnCode) + ", CRC-8/ITU-T");
    std::vector<std::string> names;
    for (const LabField &field : fields)
        names.push_back(field.name);
    for (LabText absent : { LabText::FieldDegree, LabText::Corrects, LabText::ExtraRoot })
        QVERIFY(std::find(names.begin(), names.end(), marked(absent)) == names.end());
    // For names that are among the fields, since the entry found is read at once.
    const auto line = [&fields](const std::string &name) {
        return std::find_if(fields.begin(), fields.end(),
                            [&name](const LabField &field) { return field.name == name; })
                ->value;
    };
    QCOMPARE(line(marked(LabText::Length)), std::string("24"));
    // The number of check symbols is the degree of g, 8, which leaves 16 of the 24 for
    // information.
    QCOMPARE(line(marked(LabText::CheckSymbols)), std::string("8"));
    QCOMPARE(line(marked(LabText::Generator)), std::string("100000111"));
    QCOMPARE(line("g(x)"), std::string("x^8 + x^2 + x + 1"));

    OwnCode typed = own;
    // The same code without a name, as when the polynomial was typed in and not picked from the
    // list.
    typed.name.clear();
    QCOMPARE(labRecordFields(labRecordOf(exercise, nullptr, nullptr, &typed), kMarked)[3].value,
             marked(LabText::OwnCode));
}

void TestLabRecord::correctionReadsBack_data()
{
    QTest::addColumn<CorrectionCase>("correction");

    using Stage = CorrectionWalk::Stage;
    // Builds the information from the pattern 101 repeated, so k = 7 gives 1011011: a fixed word
    // that is neither all zeros nor all ones.
    const auto walked = [](const char *name, std::vector<int> flips, bool practice, Stage stopAt,
                           int steps) {
        const CatalogueCode &code = catalogueCode(name);
        std::string info;
        for (int i = 0; i < code.k(); ++i)
            info += i % 3 == 1 ? '0' : '1';
        return CorrectionCase{ &code, info, std::move(flips), practice, stopAt, steps };
    };
    QTest::newRow("m4 t2, all steps") << walked("m4 t2", { 2, 11 }, false, Stage::Done, -1);
    // Stopping after one of the two steps shows that the file holds the rows reached and no
    // others.
    QTest::newRow("m4 t2, one step of two") << walked("m4 t2", { 2, 11 }, false, Stage::Done, 1);
    QTest::newRow("m5 t3 +1, three flips")
            << walked("m5 t3 +1", { 1, 17, 31 }, false, Stage::Done, -1);
    QTest::newRow("m6 t3, no error") << walked("m6 t3", {}, false, Stage::Done, -1);
    // From here the practice rows stop at one stage after another, from the syndromes to the end,
    // so each point at which the section may break off is tried once.
    QTest::newRow("practice, at the syndromes") << walked("m4 t2", { 5 }, true, Stage::Syndromes, 0);
    QTest::newRow("practice, in the table") << walked("m5 t2", { 5, 9 }, true, Stage::Table, 0);
    QTest::newRow("practice, at the roots") << walked("m5 t2", { 5, 9 }, true, Stage::Roots, 0);
    QTest::newRow("practice, at the positions")
            << walked("m6 t2 +1", { 40, 63 }, true, Stage::Positions, 0);
    QTest::newRow("practice, at the word") << walked("m6 t2 +1", { 63 }, true, Stage::Word, 0);
    QTest::newRow("practice, done") << walked("m6 t2 +1", { 1, 63 }, true, Stage::Done, 0);
}

// The correction's section of the CSV, line by line against the oracle: only
// what the student reached, the table's rows as far as they were shown.
void TestLabRecord::correctionReadsBack()
{
    QFETCH(CorrectionCase, correction);
    LabRecord record = LabExercise{ correction.code, correction.info, correction.flips }.run();
    record.correction = correction.record();
    const std::vector<std::vector<std::string>> lines =
            readCsv(labRecordCsv(record, kMarked).substr(3));
    std::vector<std::vector<std::vector<std::string>>> tables(1);
    for (const std::vector<std::string> &line : lines) {
        if (line == std::vector<std::string>{ "" })
            tables.emplace_back();
        else
            tables.back().push_back(line);
    }
    // Finds a table by its title, since which tables are present depends on the case. An absent
    // one comes back empty, so the test can also ask that a table is not there.
    const auto tableTitled = [&tables](LabText title) {
        const auto found = std::find_if(tables.begin(), tables.end(), [&](const auto &table) {
            return table[0] == std::vector<std::string>{ marked(title) };
        });
        return found == tables.end() ? std::vector<std::vector<std::string>>() : *found;
    };

    const std::vector<std::vector<std::string>> section = tableTitled(LabText::CorrectionTitle);
    QVERIFY(!section.empty());
    QCOMPARE(section[1],
             (std::vector<std::string>{ marked(LabText::Parameter), marked(LabText::Value) }));
    std::vector<std::pair<std::string, std::string>> read;
    for (std::size_t i = 2; i < section.size(); ++i) {
        QCOMPARE(section[i].size(), std::size_t(2));
        // The corrected word alone is compared without its spaces; in the other values the spaces
        // are part of the text and must match.
        const bool word = section[i][0] == marked(LabText::Corrected);
        read.emplace_back(section[i][0], word ? withoutSpaces(section[i][1]) : section[i][1]);
    }
    // One comparison of the whole list catches a wrong value, a wrong order, a line left out and a
    // line for a stage not reached.
    QCOMPARE(read, correction.expectedLines(kMarked));

    const std::vector<std::vector<std::string>> expectedRows = correction.expectedRows();
    const std::vector<std::vector<std::string>> table = tableTitled(LabText::BerlekampMasseyTable);
    // When no row was shown the table has to be missing altogether, title and heading too, not
    // just empty.
    if (expectedRows.empty()) {
        QVERIFY(table.empty());
        return;
    }
    // These headings are mathematical signs and stay the same even though the record is written
    // with the marked wording.
    QCOMPARE(table[1], (std::vector<std::string>{ "μ", "σ(x)", "d_μ", "l_μ", "2μ − l_μ" }));
    QCOMPARE(std::vector(table.begin() + 2, table.end()), expectedRows);
}

void TestLabRecord::meggittRunReadsBack_data()
{
    QTest::addColumn<MeggittCase>("run");
    const auto run = [](const char *name, std::vector<int> flips, int presses, int clocksRight = 0,
                        int detectorsRevealed = 0) {
        const CatalogueCode &code = catalogueCode(name);
        std::string info;
        for (int i = 0; i < code.k(); ++i)
            info += i % 3 == 1 ? '0' : '1';
        return MeggittCase{ &code, info, std::move(flips), presses, clocksRight, detectorsRevealed };
    };
    QTest::newRow("(7, 4), one error") << run("m3 t1", { 5 }, -1);
    // A word of 15 symbols takes 30 clocks, 15 to load it and 15 to shift it out, and here all 30
    // were answered right.
    QTest::newRow("(15, 7), two errors, practised") << run("m4 t2", { 2, 11 }, -1, 30, 2);
    QTest::newRow("(31, 16), no error") << run("m5 t3", {}, -1);
    // Three errors are more than t = 2 can mend; for this pattern the decoder notices that it
    // failed.
    QTest::newRow("(15, 7), three errors detected") << run("m4 t2", { 1, 2, 3 }, -1);
    // The (7, 4) code is perfect: two flipped symbols leave the word one symbol away from a
    // different code word, so the decoder ends at that one with no sign of failure.
    QTest::newRow("(7, 4), two errors: another code word") << run("m3 t1", { 1, 2 }, -1);
    // Nine presses are four clocks and half of the fifth, long before the 15 symbols are in.
    QTest::newRow("(15, 7), stopped while loading") << run("m4 t2", { 2, 11 }, 9);
    // Thirty presses load the word and four more shift out two symbols, so the error in symbol 2
    // has left while the one in symbol 11 is still inside. The odd press stops halfway through the
    // next clock.
    QTest::newRow("(15, 7), stopped after the first error left") << run("m4 t2", { 2, 11 }, 2 * 15 + 5);
}

// The Meggitt decoder's section of the CSV, line by line against the oracle,
// then the steps practised at it; the score's own table keeps every kind.
void TestLabRecord::meggittRunReadsBack()
{
    QFETCH(MeggittCase, run);
    LabRecord record = LabExercise{ run.code, run.info, run.flips }.run();
    record.meggitt = run.record();
    const std::vector<std::vector<std::string>> lines =
            readCsv(labRecordCsv(record, kMarked).substr(3));
    std::vector<std::vector<std::vector<std::string>>> tables(1);
    for (const std::vector<std::string> &line : lines) {
        if (line == std::vector<std::string>{ "" })
            tables.emplace_back();
        else
            tables.back().push_back(line);
    }
    const auto tableTitled = [&tables](LabText title) {
        const auto found = std::find_if(tables.begin(), tables.end(), [&](const auto &table) {
            return table[0] == std::vector<std::string>{ marked(title) };
        });
        return found == tables.end() ? std::vector<std::vector<std::string>>() : *found;
    };
    const std::vector<std::vector<std::string>> section = tableTitled(LabText::MeggittTitle);
    QVERIFY(!section.empty());
    QCOMPARE(section[1],
             (std::vector<std::string>{ marked(LabText::Parameter), marked(LabText::Value) }));
    std::vector<std::pair<std::string, std::string>> read;
    for (std::size_t i = 2; i < section.size(); ++i) {
        QCOMPARE(section[i].size(), std::size_t(2));
        // Three lines hold words of bits and lose their spaces here; the others are compared as
        // written.
        const bool word = section[i][0] == marked(LabText::Corrected)
                || section[i][0] == marked(LabText::Received)
                || section[i][0] == marked(LabText::DecoderOutput);
        read.emplace_back(section[i][0], word ? withoutSpaces(section[i][1]) : section[i][1]);
    }
    QCOMPARE(read, run.expectedLines(kMarked));

    const std::vector<std::vector<std::string>> practice =
            tableTitled(LabText::CorrectingPracticeTable);
    const std::vector<std::vector<std::string>> expected = run.expectedPractice(kMarked);
    // Without practice there must be no table at all, and returning here keeps the lines below
    // from indexing an empty one.
    if (expected.empty()) {
        QVERIFY(practice.empty());
        return;
    }
    QCOMPARE(practice[1], practiceScoreHeadings(kMarked));
    QCOMPARE(std::vector(practice.begin() + 2, practice.end()), expected);
}

void TestLabRecord::trappingRunReadsBack_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("b"); // 0: the register's weight is tested
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<int>>("flips"); // from 1
    QTest::addColumn<int>("presses"); // -1: to the end
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fired");
    QTest::addColumn<int>("verdict"); // a LabText, or -1 while unfinished
    QTest::addColumn<int>("differences");
    // The verdict is passed as a number so that one column can also hold -1 for a run that was
    // stopped.
    const int corrected = static_cast<int>(LabText::CorrectedExactly);
    const int detected = static_cast<int>(LabText::DetectedOnly);
    // The gate fires n clocks after a wrong symbol was loaded, as that symbol leaves: positions 10
    // and 11 with n = 21 give clocks 31 and 32.
    QTest::newRow("Fire (21, 15), a burst of two")
            << "1010011" << 21 << 2 << 0 << QList<int>{ 10, 11 } << -1 << "(21, 15), b = 2"
            << "31, 32" << corrected << 0;
    // Positions 4 to 11 cover eight symbols, just n - k = 8, so both errors fit in the register at
    // once. In the next row 3 to 11 cover nine, and they fit only when counted round the end of
    // the word.
    QTest::newRow("(15, 7), two errors within n - k")
            << "111010001" << 15 << 0 << 2 << QList<int>{ 4, 11 } << -1 << "(15, 7), t = 2"
            << "19, 26" << corrected << 0;
    // The first error leaves unmended; the second is trapped.
    QTest::newRow("(15, 7), two errors end-around")
            << "111010001" << 15 << 0 << 2 << QList<int>{ 3, 11 } << -1 << "(15, 7), t = 2"
            << "26" << detected << 1;
    // Nine presses make four whole clocks, so the gate has not fired and there is no verdict; the
    // number of differences is not looked at.
    QTest::newRow("Fire (21, 15), stopped while loading")
            << "1010011" << 21 << 2 << 0 << QList<int>{ 10, 11 } << 9 << "(21, 15), b = 2"
            << "" << -1 << 0;
}

// The error trap's section of the CSV after the Meggitt decoder's, with the
// trap's practice alone in its table.
void TestLabRecord::trappingRunReadsBack()
{
    QFETCH(QString, g);
    QFETCH(int, n);
    QFETCH(int, b);
    QFETCH(int, t);
    QFETCH(QList<int>, flips);
    QFETCH(int, presses);
    QFETCH(QString, code);
    QFETCH(QString, fired);
    QFETCH(int, verdict);
    QFETCH(int, differences);
    const std::string generator = g.toStdString();
    // n less the degree of g: 21 - 7 + 1 = 15.
    const int k = n - static_cast<int>(generator.size()) + 1;
    const std::string sent = gf2::encode(std::string(static_cast<std::size_t>(k), '1'), generator);
    std::string received = sent;
    // The digits '0' and '1' differ in their lowest bit alone, so ^= 1 turns one into the other.
    // Positions count from 1.
    for (int position : flips)
        received[static_cast<std::size_t>(position - 1)] ^= 1;
    // A positive b selects the circuit for bursts; otherwise t sets the weight the register is
    // tested for.
    const TrappingCircuit::Creation made = b > 0 ? TrappingCircuit::forBursts(generator, n, b)
                                                 : TrappingCircuit::forErrors(generator, n, t);
    QVERIFY(made.circuit);
    TrappingEngine run;
    QVERIFY(!run.reset(made.circuit, received));
    if (presses < 0)
        run.runToEnd();
    // With -1 the run is already at its end and this loop makes no press.
    for (int press = 0; press < presses; ++press)
        run.step();
    PracticeScore score;
    for (int i = 0; i < 3; ++i)
        score.record(StepKind::TrappingClock, CheckVerdict::Right);
    // The two kinds get different tallies, so rows that were swapped or merged would not match the
    // numbers expected at the end.
    score.record(StepKind::Gate, CheckVerdict::Wrong);
    score.reveal(StepKind::Gate);
    // The Meggitt decoder's steps stay out of the trap's table.
    score.record(StepKind::CorrectingClock, CheckVerdict::Right);

    const CatalogueCode &m3 = catalogueCode("m3 t1");
    // The record is of another code's run, the (7, 4) without errors, so the section passes only
    // if its code and words come from the trap's run and not from the exercise.
    LabRecord record = LabExercise{ &m3, "1011", {} }.run();
    record.trapping = labCorrectingRunOf(run, made.circuit->strength(), sent, &score);
    std::vector<std::vector<std::vector<std::string>>> tables(1);
    for (const std::vector<std::string> &line : readCsv(labRecordCsv(record, kMarked).substr(3))) {
        if (line == std::vector<std::string>{ "" })
            tables.emplace_back();
        else
            tables.back().push_back(line);
    }
    const auto title = std::find_if(tables.begin(), tables.end(), [](const auto &table) {
        return table[0] == std::vector<std::string>{ marked(LabText::TrappingTitle) };
    });
    QVERIFY(title != tables.end());
    std::vector<std::pair<std::string, std::string>> read;
    for (std::size_t i = 2; i < title->size(); ++i)
        read.emplace_back((*title)[i][0], withoutSpaces((*title)[i][1]));
    // Values without their spaces, words of bits as the text of the numbers.
    const int clocks = presses < 0 ? 2 * n : presses / 2;
    std::vector<std::pair<std::string, std::string>> expected{
        { marked(LabText::Code), code.toStdString() },
        { marked(LabText::Received), received },
        { marked(LabText::ClocksMade), std::to_string(clocks) + " / " + std::to_string(2 * n) },
        { marked(LabText::GateFired), fired.isEmpty() ? marked(LabText::None) : fired.toStdString() },
    };
    // An unfinished run states just that, with no corrected word and no count of differences.
    if (verdict < 0) {
        expected.emplace_back(marked(LabText::Correction), marked(LabText::DecodingUnfinished));
    } else {
        // The gate's 1 at clock c mends the symbol at c - n.
        std::string output = received;
        // Clock 31 with n = 21 is symbol 10, at index 31 - 21 - 1 = 9. In the end-around row clock
        // 26 with n = 15 mends symbol 11 alone; symbol 3 stays wrong and is the one difference
        // from the sent word.
        for (const QString &clock : fired.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            output[static_cast<std::size_t>(clock.toInt() - n - 1)] ^= 1;
        expected.emplace_back(marked(LabText::Corrected), output);
        expected.emplace_back(marked(LabText::Correction), marked(static_cast<LabText>(verdict)));
        expected.emplace_back(marked(LabText::DiffersFromSent), std::to_string(differences));
    }
    // The expected values lose their spaces like those read from the file, while the names keep
    // theirs.
    for (auto &[name, value] : expected)
        value = withoutSpaces(value);
    QCOMPARE(read, expected);

    // The practice table has to come directly after the trap's section, so it is taken by its
    // place and its title is checked afterwards.
    const auto practice = std::next(title);
    QVERIFY(practice != tables.end());
    QCOMPARE((*practice)[0], std::vector<std::string>{ marked(LabText::CorrectingPracticeTable) });
    // Two rows and no third: the step recorded for the Meggitt decoder must not appear.
    QCOMPARE(std::vector(practice->begin() + 2, practice->end()),
             (std::vector<std::vector<std::string>>{
                     { marked(LabText::TrappingClockSteps), "3", "3", "0", "0", "0" },
                     { marked(LabText::GateSteps), "1", "0", "0", "1", "1" } }));
}

QTEST_APPLESS_MAIN(TestLabRecord)
#include "tst_lab_record.moc"
