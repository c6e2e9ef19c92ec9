// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of an exercise that the windows show: when the setup window may go
// on to the encoder, what the pickers offer and store, and the result of a
// decoding, checked against the GF(2) arithmetic of the tests.

#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "model/exercise.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Verdict)

namespace {

// The code of the catalogue as the setup window leaves it.
Exercise exerciseOf(const CatalogueCode &code)
{
    Exercise exercise;
    exercise.code = codeStateOf(code);
    return exercise;
}

// The stages of a register that has divided `word` by g: r(x) mod g(x), the
// coefficient of x^0 first.
std::string stagesAfter(const std::string &word, const std::string &g)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const std::string bits = gf2::toBits(gf2::remainder(gf2::fromBits(word), gf2::fromBits(g)), nk);
    return std::string(bits.rbegin(), bits.rend());
}

std::string flipped(std::string word, const std::vector<int> &positions)
{
    for (int i : positions)
        word[i] = word[i] == '1' ? '0' : '1';
    return word;
}

} // namespace

class TestExerciseRules : public QObject
{
    Q_OBJECT
private slots:
    void readyToEncode_data();
    void readyToEncode();
    void pickerOpening_data();
    void pickerOpening();
    void closingAPickerStores_data();
    void closingAPickerStores();
    void flippedPositions_data();
    void flippedPositions();
    void decodingResult_data();
    void decodingResult();
    void newExerciseKeepsOnlyWhatNothingShows();
};

void TestExerciseRules::readyToEncode_data()
{
    QTest::addColumn<QString>("code"); // empty: none derived yet
    QTest::addColumn<int>("k"); // as the code state holds it
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("toEnter");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("ready");

    const QString eleven = QStringLiteral("10110011100");
    QTest::newRow("no code yet") << "" << 0 << "" << 0 << true << false;
    QTest::newRow("code, nothing entered") << "m4 t1" << 11 << "" << 11 << false << false;
    QTest::newRow("k symbols") << "m4 t1" << 11 << eleven << 11 << true << true;
    QTest::newRow("one symbol short") << "m4 t1" << 11 << eleven.left(10) << 11 << false << false;
    QTest::newRow("left from a longer code") << "m4 t1" << 11 << eleven + "1" << 11 << false << false;
    QTest::newRow("the extra root") << "m4 t2 +1" << 6 << "101101" << 6 << true << true;
    // The extra root kept while m went down to 2: g of m = 3 with the root
    // and n = 3 give k = -1, which no word fits.
    QTest::newRow("k = -1, nothing entered") << "m3 t1 +1" << -1 << "" << 0 << false << false;
    QTest::newRow("k = -1, one symbol") << "m3 t1 +1" << -1 << "1" << 0 << false << false;
    QTest::newRow("k = 0") << "m3 t1 +1" << 0 << "" << 0 << true << false;
}

void TestExerciseRules::readyToEncode()
{
    QFETCH(QString, code);
    QFETCH(int, k);
    QFETCH(QString, info);
    Exercise exercise = code.isEmpty() ? Exercise{} : exerciseOf(catalogueCode(code.toStdString()));
    exercise.code.k = k;
    exercise.info = info.toStdString();
    QTEST(symbolsToEnter(exercise), "toEnter");
    QTEST(informationFitsCode(exercise), "fits");
    QTEST(::readyToEncode(exercise), "ready");
}

void TestExerciseRules::pickerOpening_data()
{
    QTest::addColumn<bool>("tPicker");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("shows"); // false: the last pick stays
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("consequence");

    QTest::newRow("m picker, no m") << false << 0 << 5 << true << 0 << 0;
    QTest::newRow("m picker, m set") << false << 5 << 5 << false << 0 << 0;
    QTest::newRow("t picker, no m") << true << 0 << 0 << true << 0 << 0;
    QTest::newRow("t picker, m = 2") << true << 2 << 1 << true << 1 << 3;
    QTest::newRow("t picker, m = 3") << true << 3 << 1 << true << 1 << 3;
    QTest::newRow("t picker, m = 4") << true << 4 << 3 << false << 0 << 0;
    QTest::newRow("t picker, m = 6") << true << 6 << 3 << false << 0 << 0;
}

// What a picker offers and shows on opening; opening changes nothing.
void TestExerciseRules::pickerOpening()
{
    QFETCH(bool, tPicker);
    QFETCH(int, m);
    QFETCH(bool, shows);
    CodeState code;
    code.m = m;
    code.t = 3;
    code.dmin = 8;
    const CodeState before = code;
    const std::optional<PickerValues> shown = tPicker ? tPickerOpening(code) : mPickerOpening(code);
    QTEST(tPicker ? tDigitsOffered(code) : mDigitsOffered(code), "offered");
    QCOMPARE(shown.has_value(), shows);
    if (shown) {
        QTEST(shown->value, "value");
        QTEST(shown->consequence, "consequence");
    }
    QCOMPARE(code.t, before.t);
    QCOMPARE(code.dmin, before.dmin);
}

void TestExerciseRules::closingAPickerStores_data()
{
    QTest::addColumn<bool>("tPicker");
    QTest::addColumn<int>("dmin"); // before closing
    QTest::addColumn<int>("shownDmin"); // what the t picker shows
    QTest::addColumn<int>("stored");

    QTest::newRow("m picker drops the extra root") << false << 8 << 0 << 7;
    QTest::newRow("m picker, plain code") << false << 5 << 0 << 5;
    QTest::newRow("m picker, no distance") << false << 0 << 0 << 0;
    QTest::newRow("t picker puts the shown 7 back") << true << 8 << 7 << 7;
    QTest::newRow("t picker, a small field's 3") << true << 6 << 3 << 3;
    QTest::newRow("t picker, a new pick") << true << 7 << 5 << 5;
    QTest::newRow("t picker showing nothing") << true << 6 << 0 << 6;
}

void TestExerciseRules::closingAPickerStores()
{
    QFETCH(bool, tPicker);
    QFETCH(int, dmin);
    QFETCH(int, shownDmin);
    CodeState code;
    code.m = 4;
    code.t = 3;
    code.dmin = dmin;
    if (tPicker)
        closeTPicker(code, { (shownDmin - 1) / 2, shownDmin });
    else
        closeMPicker(code, {});
    QTEST(code.dmin, "stored");
    QCOMPARE(code.t, 3);
}

void TestExerciseRules::flippedPositions_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("received");
    QTest::addColumn<std::vector<int>>("flips");

    QTest::newRow("as sent") << "1011000"
                             << "1011000" << std::vector<int>{};
    QTest::newRow("first and last") << "1011000"
                                    << "0011001" << std::vector<int>{ 0, 6 };
    QTest::newRow("every symbol") << "101"
                                  << "010" << std::vector<int>{ 0, 1, 2 };
    QTest::newRow("longer than sent") << "10"
                                      << "1001" << std::vector<int>{ 2, 3 };
    QTest::newRow("nothing received") << "1011"
                                      << "" << std::vector<int>{};
}

void TestExerciseRules::flippedPositions()
{
    QFETCH(QString, sent);
    QFETCH(QString, received);
    QFETCH(std::vector<int>, flips);
    QCOMPARE(::flippedPositions(sent.toStdString(), received.toStdString()), flips);
    // The error word marks the same flips, where both words have a symbol.
    if (sent.size() == received.size()) {
        std::string error(static_cast<std::size_t>(sent.size()), '0');
        for (int position : flips)
            error[static_cast<std::size_t>(position)] = '1';
        QCOMPARE(errorPattern(sent.toStdString(), received.toStdString()), error);
    }

    Exercise exercise;
    exercise.sent = sent.toStdString();
    receive(exercise, received.toStdString());
    QCOMPARE(exercise.received, received.toStdString());
    QCOMPARE(exercise.flips, flips);
}

void TestExerciseRules::decodingResult_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::vector<int>>("flips");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("no flip") << "m4 t2" << std::vector<int>{} << Verdict::NoError;
    QTest::newRow("one flip") << "m3 t1" << std::vector<int>{ 4 } << Verdict::AllDetected;
    QTest::newRow("t flips") << "m6 t3" << std::vector<int>{ 0, 30, 62 } << Verdict::AllDetected;
    QTest::newRow("more than t, detected")
            << "m4 t1" << std::vector<int>{ 0, 1, 2 } << Verdict::AllDetected;
    QTest::newRow("d min - 1 flips, extra root")
            << "m4 t1 +1" << std::vector<int>{ 2, 9, 14 } << Verdict::AllDetected;
    // The flips of g(x) itself turn the sent word into another code word: the
    // register ends at zero and more errors than t go unnoticed.
    QTest::newRow("g(x) flipped, m = 3")
            << "m3 t1" << std::vector<int>{ 3, 5, 6 } << Verdict::NotAllDetected;
    QTest::newRow("g(x) x^4 flipped, m = 5, t = 2")
            << "m5 t2" << std::vector<int>{ 16, 17, 18, 20, 21, 23, 26 } << Verdict::NotAllDetected;
}

// The three rows and the verdict of the result window for a word of the code,
// flipped, and the register after dividing the received word.
void TestExerciseRules::decodingResult()
{
    QFETCH(QString, code);
    QFETCH(std::vector<int>, flips);
    const CatalogueCode &c = catalogueCode(code.toStdString());
    Exercise exercise = exerciseOf(c);
    exercise.info = std::string(c.k(), '0');
    for (int i = 0; i < c.k(); i += 3)
        exercise.info[i] = '1';
    exercise.sent = gf2::encode(exercise.info, c.g);
    receive(exercise, flipped(exercise.sent, flips));
    finishDecoding(exercise, stagesAfter(exercise.received, c.g));

    const DecodingResult result = ::decodingResult(exercise);
    QCOMPARE(result.corrected, c.t);
    QCOMPARE(result.channelErrors, static_cast<int>(flips.size()));
    QCOMPARE(result.detectable, c.dmin() - 1);
    QTEST(result.verdict, "verdict");
}

// The reset of the main window: the code and every word go; the minimal
// functions stay until a new code sets them.
void TestExerciseRules::newExerciseKeepsOnlyWhatNothingShows()
{
    const CatalogueCode &code = catalogueCode("m3 t1");
    Exercise exercise = exerciseOf(code);
    exercise.code.m1 = code.g;
    exercise.info = std::string(code.k(), '1');
    exercise.sent = gf2::encode(exercise.info, code.g);
    receive(exercise, flipped(exercise.sent, { 0 }));
    finishDecoding(exercise, stagesAfter(exercise.received, code.g));
    startNewExercise(exercise);
    const CodeState &c = exercise.code;
    QCOMPARE(c.m + c.n + c.t + c.dmin + c.k + c.nk, 0);
    QVERIFY(c.g.empty() && exercise.info.empty() && exercise.sent.empty());
    QVERIFY(exercise.flips.empty() && exercise.received.empty() && exercise.remainder.empty());
    QCOMPARE(c.m1, BitString(code.g));
}

QTEST_APPLESS_MAIN(TestExerciseRules)
#include "tst_exercise_rules.moc"
