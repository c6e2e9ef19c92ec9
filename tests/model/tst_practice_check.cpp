// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of practice on a code of every field size: a prediction that is
// right, wrong in one part, wrong in every part, and malformed, for the
// register, the division, the syndromes, a Berlekamp–Massey row, the roots
// and the corrected word. Every expected value is worked out by the tests'
// own GF(2) and GF(2^m) arithmetic.

#include <QTest>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/practice_check.h"
#include "model/register_history.h"
#include "oracle/gf2.h"
#include "oracle/gf2m.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

namespace {

// Puts the practice checkers to work on answers whose faults are known beforehand. A data-driven
// test reads a code and a case from its row, works out the right answer with the gf2 arithmetic,
// then spoils a copy of it as the case demands and notes which parts should be reported. The
// spoilt answer goes to the checker, mostly as typed text, and verifyVerdict compares the result
// with those parts. Generators are seeded from the parameters of the code, so a failing row draws
// the same numbers again on the next run. Two tests without rows cover fixed entries that do not
// depend on the case.
enum class Case { Right, OneWrong, AllWrong, Malformed };

// One code of each field size, some with the extra root.
constexpr const char *kCodes[] = { "m2 t1", "m3 t1 +1", "m4 t3", "m5 t2 +1", "m6 t3" };

// Builds the cross product of codes and cases: five codes by four cases give 20 rows, named like
// "m4 t3, one wrong". The column names and types must match what fetched() reads, or the fetch
// fails at run time.
void addRows()
{
    QTest::addColumn<QString>("code");
    // The case travels as an int, which QTest can store without registering the enum as a
    // metatype; fetched() casts it back.
    QTest::addColumn<int>("kase");
    const std::pair<Case, const char *> cases[] = { { Case::Right, "right" },
                                                    { Case::OneWrong, "one wrong" },
                                                    { Case::AllWrong, "all wrong" },
                                                    { Case::Malformed, "malformed" } };
    for (const char *code : kCodes)
        for (const auto &[kase, name] : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(code), QLatin1String(name))))
                    << QString::fromLatin1(code) << static_cast<int>(kase);
}

// What a test unpacks from its row. The code is held by reference and not copied, so the object
// that catalogueCode returns must outlive the test function.
struct Fetched
{
    const CatalogueCode &code;
    Case kase;
};

// Reads the current row by column name, so it may be called only from a test whose _data slot has
// run addRows(). A code name missing from the catalogue has no handling here.
Fetched fetched()
{
    QFETCH(QString, code);
    QFETCH(int, kase);
    return { catalogueCode(code.toStdString()), static_cast<Case>(kase) };
}

// Works on its own copy, so the caller's string keeps its value unless the result is assigned
// back. The index is not checked: i must be below the length.
std::string flippedBit(std::string bits, std::size_t i)
{
    bits[i] = bits[i] == '1' ? '0' : '1';
    return bits;
}

// Turns every digit into the other one, so no place agrees with the original: "0110" becomes
// "1001". This is how a test gets an answer that is wrong in every part.
std::string complement(std::string bits)
{
    for (char &c : bits)
        c = c == '1' ? '0' : '1';
    return bits;
}

// The part numbers 0 to count - 1 in ascending order, as a checker lists them when everything is
// wrong; upTo(3) is {0, 1, 2}. The tests also shuffle it to draw distinct places.
std::vector<int> upTo(int count)
{
    std::vector<int> parts(count);
    std::iota(parts.begin(), parts.end(), 0);
    return parts;
}

// Holds the rules shared by all checkers: a right answer lists no wrong parts, a wrong one lists
// exactly the expected parts in order, and a malformed one names a problem and lists no parts. The
// wrongParts argument counts for the two wrong cases alone. A failing macro returns from this
// helper and not from the test, so the caller goes on to its next line.
void verifyVerdict(const CheckResult &result, Case kase, const std::vector<int> &wrongParts)
{
    switch (kase) {
    case Case::Right:
        QCOMPARE(result.verdict, CheckVerdict::Right);
        QVERIFY(result.wrongParts.empty());
        break;
    case Case::OneWrong:
    case Case::AllWrong:
        QCOMPARE(result.verdict, CheckVerdict::Wrong);
        QCOMPARE(result.wrongParts, wrongParts);
        break;
    case Case::Malformed:
        QCOMPARE(result.verdict, CheckVerdict::Malformed);
        QVERIFY(result.problem.has_value());
        QVERIFY(result.wrongParts.empty());
        break;
    }
}

// The oracle's field, built apart from the program's own. Elements pass between the two as plain
// ints, so both must give an element the same binary form, or right answers would be judged wrong.
gf2::SmallField fieldOracle(const CatalogueCode &code)
{
    return gf2::SmallField(code.m1);
}

// Dereferences the result of forDegree without a test, so the code's degree must be one that the
// program supports.
GaloisField programField(const CatalogueCode &code)
{
    return *GaloisField::forDegree(code.m);
}

// A received word: a random code word with `flips` random symbols flipped.
std::string receivedWord(std::mt19937 &random, const CatalogueCode &code, int flips)
{
    // The flipped places are the first ones of a shuffled list and therefore distinct. Drawing
    // each place independently could hit one twice and undo the flip, leaving fewer errors than
    // asked for. flips must not exceed code.n().
    std::string word = gf2::encode(randomBits(random, code.k()), code.g);
    std::vector<int> positions = upTo(code.n());
    std::shuffle(positions.begin(), positions.end(), random);
    for (int i = 0; i < flips; ++i)
        word = flippedBit(word, positions[i]);
    return word;
}

// σ(x) as a student types it: "1 + a^3 x + a^5 x^2".
std::string polynomialText(const gf2::SmallField &field, const std::vector<int> &polynomial)
{
    std::string text;
    // Coefficients stand lowest power first. A zero coefficient writes nothing, so {1, 0, 2} gives
    // a constant and an x^2 term with no x^1 between them.
    for (std::size_t power = 0; power < polynomial.size(); ++power) {
        if (polynomial[power] == 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += field.powerText(polynomial[power]);
        if (power > 0)
            text += " x^" + std::to_string(power);
    }
    // A polynomial without nonzero terms must still be typed as something, because an empty text
    // counts as malformed and not as zero.
    return text.empty() ? "0" : text;
}

} // namespace

// QTest runs a slot once per row of the slot with the same name plus _data. A new test that calls
// fetched() therefore needs such a partner; the two tests without one run once.
class TestPracticeCheck : public QObject
{
    Q_OBJECT

private slots:
    void registerClock_data() { addRows(); }
    void registerClock();
    void registerByClicks();
    void divisionStep_data() { addRows(); }
    void divisionStep();
    void syndromes_data() { addRows(); }
    void syndromes();
    void berlekampMasseyRow_data() { addRows(); }
    void berlekampMasseyRow();
    void lastRowAsksNoDiscrepancy();
    void roots_data() { addRows(); }
    void roots();
    void errorPositions_data() { addRows(); }
    void errorPositions();
    void correctedWord_data() { addRows(); }
    void correctedWord();
};

// Computes the register contents by polynomial arithmetic instead of simulating clocks, so a
// mistake in the stepping of a register cannot hide in the expected value. Stage j is compared
// with the coefficient of x^j.
void TestPracticeCheck::registerClock()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.n());
    // The encoder after clock c holds x^nk · i_1..i_c(x) mod g(x), and has sent i_c.
    const std::string info = randomBits(random, code.k());
    // Stops about halfway through the information symbols. The sum stays within 1 to k for every k
    // of at least 1: k = 1 gives clock 1, k = 5 gives clock 3.
    const int clock = code.k() / 2 + 1;
    const gf2::Poly remainder = gf2::remainder(
            gf2::multiply(gf2::fromBits(info.substr(0, clock)), gf2::monomial(code.nk())),
            gf2::fromBits(code.g));
    RegisterState expected;
    // The remainder may have fewer coefficients than the register has stages, so the missing high
    // ones are filled with 0. Without that the expected state would be too short.
    for (int j = 0; j < code.nk(); ++j)
        expected.stages.push_back(j < static_cast<int>(remainder.size()) ? remainder[j] : 0);
    expected.output = info[clock - 1] - '0';

    // Typed stage 0 first, as the drawing shows them.
    std::string stages;
    for (int stage : expected.stages)
        stages += static_cast<char>('0' + stage);
    std::string output(1, static_cast<char>('0' + expected.output));
    std::vector<int> wrong;
    switch (kase) {
    case Case::Right:
        break;
    case Case::OneWrong:
        stages = flippedBit(stages, code.nk() - 1);
        wrong = { code.nk() - 1 };
        break;
    case Case::AllWrong:
        stages = complement(stages);
        output = complement(output);
        // The output is one more part after the stages: stages are parts 0 to nk - 1 and the
        // output is part nk, hence nk + 1 parts in all.
        wrong = upTo(code.nk() + 1);
        break;
    case Case::Malformed:
        stages[0] = '2';
        break;
    }
    const CheckResult result = checkRegisterEntry(stages, output, expected);
    verifyVerdict(result, kase, wrong);
    if (kase == Case::AllWrong)
        QCOMPARE(result.wrongParts.back(), registerOutputPart(code.nk()));
    if (kase == Case::Malformed) {
        QCOMPARE(result.malformedPart, 0);
        QCOMPARE(result.problem->error, EntryError::NotBinaryDigit);
    }
}

// Checks states given as numbers rather than text, where no digit can be mistyped but the number
// of stages can differ. An expected output of kNoSymbol means that the output is not judged, so
// the 1 entered here does no harm.
void TestPracticeCheck::registerByClicks()
{
    const RegisterState expected{ { 1, 0, 1 }, kNoSymbol };
    QVERIFY(checkRegister({ { 1, 0, 1 }, 1 }, expected).right()); // no output asked for
    QCOMPARE(checkRegister({ { 0, 0, 1 }, kNoSymbol }, expected).wrongParts, std::vector<int>{ 0 });
    const CheckResult shorter = checkRegister({ { 1, 0 }, kNoSymbol }, expected);
    QCOMPARE(shorter.verdict, CheckVerdict::Malformed);
    QCOMPARE(shorter.problem->error, EntryError::WrongLength);
    QCOMPARE(shorter.problem->expected, 3);
    // Here an output is expected, so leaving its field empty is malformed, and the part named is
    // the output although the stages are right.
    const CheckResult noOutput = checkRegisterEntry("101", "", { { 1, 0, 1 }, 0 });
    QCOMPARE(noOutput.verdict, CheckVerdict::Malformed);
    QCOMPARE(noOutput.malformedPart, registerOutputPart(3));
}

// Compares one intermediate step of the division with a complete division of a shorter prefix,
// which must leave the same remainder.
void TestPracticeCheck::divisionStep()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.nk());
    const std::string received = randomBits(random, code.n());
    // Step i of the decoder's division leaves the remainder of the first
    // nk + 1 + i symbols, and finds the last quotient digit of that prefix.
    const int step = (code.n() - code.nk()) / 2;
    const gf2::Division division = gf2::divide(
            gf2::fromBits(received.substr(0, code.nk() + 1 + step)), gf2::fromBits(code.g));
    DivisionExpectation expected;
    expected.remainder = gf2::toBits(division.remainder, code.nk());
    // The quotient is stored lowest power first, so element 0 is the digit found last. An empty
    // quotient stands for zero and gives the digit 0.
    expected.quotientDigit = division.quotient.empty() ? 0 : division.quotient[0];

    std::string remainder = expected.remainder;
    std::string quotient(1, static_cast<char>('0' + expected.quotientDigit));
    std::vector<int> wrong;
    switch (kase) {
    case Case::Right:
        // Spaces between the digits are the student's own business.
        remainder.insert(1, " ");
        break;
    case Case::OneWrong:
        quotient = complement(quotient);
        wrong = { divisionQuotientPart(code.nk()) };
        break;
    case Case::AllWrong:
        remainder = complement(remainder);
        quotient = complement(quotient);
        wrong = upTo(code.nk() + 1);
        break;
    case Case::Malformed:
        // Dropping one digit leaves a nonempty remainder that is too short, so the error is a
        // wrong length, and the problem carries the length that was needed.
        remainder.pop_back();
        break;
    }
    const CheckResult result = checkDivisionStep(remainder, quotient, expected);
    verifyVerdict(result, kase, wrong);
    if (kase == Case::Malformed) {
        QCOMPARE(result.problem->error, EntryError::WrongLength);
        QCOMPARE(result.problem->expected, code.nk());
    }
}

// Each of the 2t syndromes is a part of its own. The entries alternate between two notations, so
// both are read in a single check.
void TestPracticeCheck::syndromes()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.n() + code.t);
    const gf2::SmallField oracle = fieldOracle(code);
    const std::string received = randomBits(random, code.n());
    std::vector<int> expected = gf2::syndromes(oracle, received, 2 * code.t);

    std::vector<int> entered = expected;
    std::vector<int> wrong;
    if (kase == Case::OneWrong) {
        // XOR with 1 flips the lowest bit of the binary form. The result differs from the original
        // and still lies in the field, so the entry is wrong but well formed.
        entered[0] ^= 1;
        wrong = { 0 };
    } else if (kase == Case::AllWrong) {
        for (int &s : entered)
            s ^= 1;
        wrong = upTo(2 * code.t);
    }
    // Every other one as a binary form, the rest as powers of α.
    std::vector<std::string> texts;
    for (std::size_t j = 0; j < entered.size(); ++j)
        texts.push_back(j % 2 ? oracle.binaryText(entered[j]) : oracle.powerText(entered[j]));
    if (kase == Case::Malformed)
        texts[1] = "a^";
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const CheckResult result = checkSyndromes(
            views, std::vector<GfElement>(expected.begin(), expected.end()), programField(code));
    verifyVerdict(result, kase, wrong);
    if (kase == Case::Malformed) {
        QCOMPARE(result.malformedPart, 1);
        QCOMPARE(result.problem->error, EntryError::MissingExponent);
    }
}

// Judges a row in three parts: the polynomial, the discrepancy and the length. Within the
// polynomial, wrongTerms also tells which powers of x are wrong, and it must stay empty when the
// polynomial is right or the entry is malformed.
void TestPracticeCheck::berlekampMasseyRow()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.k());
    const gf2::SmallField oracle = fieldOracle(code);
    const std::string received = receivedWord(random, code, code.t);
    const std::vector<gf2::BmRow> rows =
            gf2::berlekampMasseyRows(oracle, gf2::syndromes(oracle, received, 2 * code.t), code.t);
    // The row μ = 1: σ^(1)(x), d_1, l_1.
    const gf2::BmRow &row = rows[2];
    BerlekampMasseyRow expected{ 2, GfPolynomial(row.sigma.begin(), row.sigma.end()),
                                 row.discrepancy, row.length };
    if (!expected.discrepancy)
        expected.discrepancy = 0; // t = 1: the last row; the test asks for a d all the same

    std::vector<int> sigma = row.sigma;
    int discrepancy = *expected.discrepancy;
    int length = row.length;
    std::vector<int> wrong;
    std::vector<int> wrongTerms;
    switch (kase) {
    case Case::Right:
    case Case::Malformed:
        break;
    case Case::OneWrong:
        ++length;
        wrong = { kBmLength };
        break;
    case Case::AllWrong:
        // Adds a term one power above the present top and leaves the lower ones right. For a σ of
        // two coefficients the new term is x^2, so wrongTerms is {2} and not the whole polynomial.
        sigma.push_back(1);
        wrongTerms = { static_cast<int>(sigma.size()) - 1 };
        discrepancy ^= 1;
        ++length;
        wrong = { kBmSigma, kBmDiscrepancy, kBmLength };
        break;
    }
    std::string sigmaText = polynomialText(oracle, sigma);
    if (kase == Case::Malformed)
        sigmaText += " +";
    const CheckResult result =
            checkBerlekampMasseyRow(sigmaText, oracle.powerText(discrepancy),
                                    std::to_string(length), expected, programField(code));
    verifyVerdict(result, kase, wrong);
    QCOMPARE(result.wrongTerms, wrongTerms);
    if (kase == Case::Malformed) {
        QCOMPARE(result.malformedPart, kBmSigma);
        QCOMPARE(result.problem->error, EntryError::MissingTerm);
    }
}

// Without an expected discrepancy the field for it is ignored: empty or nonsense text there still
// leaves the row right. The length is still read, so "one" makes the row malformed.
void TestPracticeCheck::lastRowAsksNoDiscrepancy()
{
    const CatalogueCode &code = catalogueCode("m4 t2");
    // The coefficients 1 and 2 are binary forms, 2 being α itself, so this is the polynomial 1 +
    // αx typed below.
    const BerlekampMasseyRow last{ 4, { 1, 2 }, std::nullopt, 1 };
    const GaloisField field = programField(code);
    QVERIFY(checkBerlekampMasseyRow("1 + a x", "", "1", last, field).right());
    QVERIFY(checkBerlekampMasseyRow("1 + a x", "what", "1", last, field).right());
    const CheckResult badLength = checkBerlekampMasseyRow("1 + a x", "", "one", last, field);
    QCOMPARE(badLength.verdict, CheckVerdict::Malformed);
    QCOMPARE(badLength.malformedPart, kBmLength);
}

void TestPracticeCheck::roots()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.dmin());
    const gf2::SmallField oracle = fieldOracle(code);
    const std::string received = receivedWord(random, code, code.t);
    const std::vector<int> locator =
            gf2::berlekampMasseyRows(oracle, gf2::syndromes(oracle, received, 2 * code.t), code.t)
                    .back()
                    .sigma;
    const std::vector<int> expected = gf2::roots(oracle, locator);
    // A word with t errors gives a locator of t distinct roots. The count is checked first because
    // the part numbers and missing counts below are built on it.
    QCOMPARE(static_cast<int>(expected.size()), code.t);

    // Entered last root first.
    std::vector<int> entered(expected.rbegin(), expected.rend());
    std::vector<int> wrong;
    int missing = 0;
    if (kase == Case::OneWrong) {
        entered.push_back(0); // σ(0) = 1: never a root
        // The extra entry is the one wrong part, at index t. All true roots are present as well,
        // so missing stays 0.
        wrong = { static_cast<int>(entered.size()) - 1 };
    } else if (kase == Case::AllWrong) {
        entered.clear();
        // Walks up the powers of α and keeps the first t that are not roots. Every entry is then
        // wrong and every true root is missing, so both counts come to t.
        for (int e = 0; static_cast<int>(entered.size()) < code.t; ++e)
            if (std::find(expected.begin(), expected.end(), oracle.alphaPower(e)) == expected.end())
                entered.push_back(oracle.alphaPower(e));
        wrong = upTo(code.t);
        missing = code.t;
    }
    std::string text;
    for (int root : entered)
        text += (text.empty() ? "" : ", ") + oracle.powerText(root);
    if (kase == Case::Malformed)
        text += ", b";
    const CheckResult result = checkRoots(
            text, std::vector<GfElement>(expected.begin(), expected.end()), programField(code));
    verifyVerdict(result, kase, wrong);
    QCOMPARE(result.missing, missing);
    if (kase == Case::Malformed) {
        QCOMPARE(result.malformedPart, code.t);
        // Counted in the whole text: the b after the last comma.
        QCOMPARE(result.problem->position, static_cast<int>(QString::fromStdString(text).size()) - 1);
    }
}

// The places of t errors, in both numberings mixed, in an order of their
// own: every other one as the power of x its symbol stands for.
void TestPracticeCheck::errorPositions()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.n() + code.t);
    const int n = code.n();
    std::vector<int> all = upTo(n);
    std::shuffle(all.begin(), all.end(), random);
    std::vector<int> expected;
    // The shuffled list counts from 0 but places in the word count from 1, so the t chosen places
    // lie in 1 to n.
    for (int i = 0; i < code.t; ++i)
        expected.push_back(all[static_cast<std::size_t>(i)] + 1);

    std::vector<int> entered(expected.rbegin(), expected.rend());
    std::vector<int> wrong;
    int missing = 0;
    if (kase == Case::OneWrong) {
        // Repeating a right place is wrong for the repeat alone. For t = 1 or 3 the repeat gets an
        // odd index and is written as a power, so a place must be recognised as the same in either
        // numbering.
        entered.push_back(entered.front()); // the same place twice
        wrong = { static_cast<int>(entered.size()) - 1 };
    } else if (kase == Case::AllWrong) {
        entered.clear();
        // Continues in the shuffled list just after the expected places, so none of these can
        // coincide with them. It needs 2t places in the word.
        for (int i = code.t; static_cast<int>(entered.size()) < code.t; ++i)
            entered.push_back(all[static_cast<std::size_t>(i)] + 1);
        wrong = upTo(code.t);
        missing = code.t;
    }
    std::string text;
    for (std::size_t i = 0; i < entered.size(); ++i)
        text += (text.empty() ? "" : ", ")
                + (i % 2 == 1 ? "x^" + std::to_string(n - entered[i]) : std::to_string(entered[i]));
    if (kase == Case::Malformed)
        text += ", x^";
    const CheckResult result = checkErrorPositions(text, expected, n);
    verifyVerdict(result, kase, wrong);
    QCOMPARE(result.missing, missing);
    if (kase == Case::Malformed) {
        QCOMPARE(result.malformedPart, code.t);
        QCOMPARE(result.problem->error, EntryError::MissingExponent);
        QCOMPARE(result.problem->position, static_cast<int>(text.size()));
    }
}

// The parts are the symbols of the word, numbered from 0. The malformed case is one symbol too
// long, which must be refused rather than compared over the common length.
void TestPracticeCheck::correctedWord()
{
    const auto [code, kase] = fetched();
    std::mt19937 random(code.nk() + 1);
    const std::string sent = gf2::encode(randomBits(random, code.k()), code.g);
    std::string entered = sent;
    std::vector<int> wrong;
    switch (kase) {
    case Case::Right:
        break;
    case Case::OneWrong:
        entered = flippedBit(entered, 1);
        wrong = { 1 };
        break;
    case Case::AllWrong:
        entered = complement(entered);
        wrong = upTo(code.n());
        break;
    case Case::Malformed:
        entered += '1';
        break;
    }
    verifyVerdict(checkCorrectedWord(entered, sent), kase, wrong);
}

// Supplies main() without creating an application object. The moc include that follows is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestPracticeCheck)
#include "tst_practice_check.moc"
