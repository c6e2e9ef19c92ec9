// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student types in practice: field elements, polynomials over the
// field, binary words and numbers, in the forms a student writes them, and
// malformed texts named by what is wrong and where, never read as a value.
// The values expected come from the tests' own GF(2^m).

#include <QTest>

#include <random>
#include <string>
#include <vector>

#include "model/practice_entry.h"
#include "oracle/gf2m.h"
#include "support/catalogue_codes.h"

// Feeds typed texts to the parsers of practice answers and checks either the value read or the
// kind and place of the error. Each _data slot lists texts with their outcome, and the test of the
// same name parses them; error rows end in verifyProblem, since they have no value to compare.
// Positions count characters from 0, and an error at the end of a text has the text's length as
// its position. The last test leaves the tables and throws random and deeply nested texts at all
// the parsers.
Q_DECLARE_METATYPE(EntryError)

namespace {

// Dereferences without a test, so m must be a degree that the program supports.
GaloisField programField(int m)
{
    return *GaloisField::forDegree(m);
}

// Takes the field's definition from the catalogue, so the catalogue needs an entry for every
// degree used here, including the whole range walked by everyPowerInEveryForm. Both fields must
// give an element the same binary form, since results are compared as ints.
gf2::SmallField oracleField(int m)
{
    return gf2::SmallField(catalogueCode(m, 1, false).m1);
}

// Marks a row that should parse. It has to differ from every EntryError cast to int; 0 would not
// do, because an enumeration normally starts there.
constexpr int kNoError = -1;

// A row whose text reads as `value` (a binary form).
void valueRow(const char *name, const char *text, int m, int value)
{
    // The values must be streamed in the order in which addColumns() declares the columns. The
    // literals are UTF-8 because some rows hold α, superscripts or Cyrillic letters.
    QTest::newRow(name) << QString::fromUtf8(text) << m << value << kNoError << 0;
}

void errorRow(const char *name, const char *text, int m, EntryError error, int position)
{
    QTest::newRow(name) << QString::fromUtf8(text) << m << 0 << static_cast<int>(error) << position;
}

// Has to run before the first row is added. The names are those fetched by fieldElements(); tables
// with other columns declare their own.
void addColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");
}

// Checks that parsing failed before it looks at the problem. A failing macro leaves this helper
// alone, so callers return straight after it and never reach the code that reads the missing
// value.
template<typename T>
void verifyProblem(const Entry<T> &entry, int error, int position)
{
    QVERIFY(!entry.ok());
    QCOMPARE(static_cast<int>(entry.problem.error), error);
    QCOMPARE(entry.problem.position, position);
}

} // namespace

// Each parser has a slot with rows and a partner that parses them. The slots without rows cover
// all powers of α, the splitting of lists, and random texts.
class TestPracticeEntry : public QObject
{
    Q_OBJECT

private slots:
    void fieldElements_data();
    void fieldElements();
    void everyPowerInEveryForm();
    void polynomials_data();
    void polynomials();
    void binaryWords_data();
    void binaryWords();
    void integers_data();
    void integers();
    void errorPositions_data();
    void errorPositions();
    void pieces();
    void noTextBreaksTheParsers();
};

// The same element, α^5, is spelled in many ways, and all spellings must give one value. In the
// error rows the position matters as much as the kind.
void TestPracticeEntry::fieldElements_data()
{
    addColumns();
    const gf2::SmallField f4 = oracleField(4);
    const gf2::SmallField f3 = oracleField(3);
    valueRow("zero", "0", 4, 0);
    valueRow("one", "1", 4, 1);
    valueRow("a", "a", 4, 2);
    valueRow("a^5", "a^5", 4, f4.alphaPower(5));
    valueRow("α^5", "α^5", 4, f4.alphaPower(5));
    valueRow("alpha^5", "alpha^5", 4, f4.alphaPower(5));
    valueRow("Alpha^5", "ALPHA ^ 5", 4, f4.alphaPower(5));
    // The letter is the Cyrillic а, a different character from the Latin a although it looks the
    // same on the screen.
    valueRow("Cyrillic а^5", "а^5", 4, f4.alphaPower(5));
    valueRow("superscript", "α⁵", 4, f4.alphaPower(5));
    // Neighbouring superscript digits form one number: this is the exponent 12, not 1 followed by
    // 2.
    valueRow("superscript two digits", "α¹²", 4, f4.alphaPower(12));
    valueRow("no caret", "a5", 4, f4.alphaPower(5));
    // Exponents of α are reduced modulo the order of the field: 20 - 15 = 5.
    valueRow("exponent past the order", "a^20", 4, f4.alphaPower(5));
    valueRow("a^0", "a^0", 4, 1);
    // The leftmost digit is the highest power, so "101" is α^2 + 1, which is 4 + 1 = 5.
    valueRow("binary form", "101", 3, 5);
    valueRow("binary form with spaces", " 1 0 1 ", 3, 5);
    // Four digits are accepted for m = 3 because the first is 0. What counts is the highest power
    // actually set, not the number of digits.
    valueRow("binary form, leading zeros", "0101", 3, 5);
    valueRow("binary form shorter than m", "11", 4, 3);
    valueRow("polynomial in x", "x^2+1", 3, 5);
    valueRow("polynomial in α", "α^2 + 1", 3, 5);
    // Addition in the field is XOR of the binary forms. It is also its own inverse, which is why
    // the next row may read minus as plus.
    valueRow("sum of powers", "a^3 + a^5", 3, f3.alphaPower(3) ^ f3.alphaPower(5));
    valueRow("minus is plus", "x^2 - 1", 3, 5);
    valueRow("product", "a^2 · a^3", 4, f4.alphaPower(5));
    // a + 1 is 3 and a is 2. Their product is a^2 + a, binary form 6, which stays below degree 4
    // and needs no reduction.
    valueRow("parentheses", "(a+1)*a", 4, f4.multiply(3, 2));
    errorRow("empty", "", 4, EntryError::Empty, 0);
    // Spaces are skipped before the text is found empty, so the position is the end, 3, and not 0.
    errorRow("spaces", "   ", 4, EntryError::Empty, 3);
    errorRow("caret without exponent", "a^", 4, EntryError::MissingExponent, 2);
    errorRow("caret before plus", "a^+1", 4, EntryError::MissingExponent, 2);
    // The digits are read as one number and the error points to its start, not to the 2 at index
    // 1. parseBinaryWord differs: it points to the digit itself.
    errorRow("digit two in a binary form", "121", 4, EntryError::NotBinaryDigit, 0);
    errorRow("binary form too long", "10000", 4, EntryError::DegreeTooHigh, 0);
    // A power of x belongs to the binary form and must stay below m, so x^4 is refused for m = 4,
    // although a^20 is accepted and reduced.
    errorRow("x-power too high", "x^4 + 1", 4, EntryError::DegreeTooHigh, 0);
    errorRow("letter", "b^3", 4, EntryError::UnexpectedCharacter, 0);
    // The α counts as one character, so q stands at 4; counted in UTF-8 bytes it would be at 5.
    errorRow("letter after α", "α^3 q", 4, EntryError::UnexpectedCharacter, 4);
    errorRow("leading plus", "+a", 4, EntryError::MissingTerm, 0);
    errorRow("trailing plus", "a +", 4, EntryError::MissingTerm, 3);
    errorRow("double plus", "a ++ 1", 4, EntryError::MissingTerm, 3);
    // The error points back to the parenthesis that was left open, not to the end where the
    // closing one was missed.
    errorRow("unclosed parenthesis", "(a + 1", 4, EntryError::UnclosedParenthesis, 0);
    errorRow("stray parenthesis", "a)", 4, EntryError::UnexpectedCharacter, 1);
    // An exponent that is too large is reported at its first digit instead of being reduced modulo
    // the order like a^20.
    errorRow("huge exponent", "a^123456789012345678901234567890", 4, EntryError::NumberTooLarge, 2);
}

void TestPracticeEntry::fieldElements()
{
    QFETCH(QString, text);
    QFETCH(int, m);
    QFETCH(int, value);
    QFETCH(int, error);
    QFETCH(int, position);

    const Entry<GfElement> entry = parseFieldElement(text.toStdString(), programField(m));
    // An error row carries 0 in its value column merely as a filler, so it must return before the
    // comparison below.
    if (error != kNoError)
        return verifyProblem(entry, error, position);
    QVERIFY(entry.ok());
    QCOMPARE(*entry.value, value);
}

// Tries every exponent from 0 to order() - 1 in each supported field, both as a power of α and as
// a binary form. Zero is not a power of α; the table above covers it.
void TestPracticeEntry::everyPowerInEveryForm()
{
    for (int m = GaloisField::kMinDegree; m <= GaloisField::kMaxDegree; ++m) {
        const GaloisField field = programField(m);
        const gf2::SmallField oracle = oracleField(m);
        for (int e = 0; e < oracle.order(); ++e) {
            const int expected = oracle.alphaPower(e);
            const std::string power = "α^" + std::to_string(e);
            QCOMPARE(*parseFieldElement(power, field).value, expected);
            QCOMPARE(*parseFieldElement(oracle.binaryText(expected), field).value, expected);
        }
    }
}

// Declares its own columns, because a polynomial needs a list where the other tables have a single
// value.
void TestPracticeEntry::polynomials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("m");
    // Each coefficient as a power of α, lowest power of x first; -1 for zero.
    QTest::addColumn<QList<int>>("powers");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");

    const auto row = [](const char *name, const char *text, int m, QList<int> powers) {
        QTest::newRow(name) << QString::fromUtf8(text) << m << powers << kNoError << 0;
    };
    const auto bad = [](const char *name, const char *text, int m, EntryError error, int position) {
        QTest::newRow(name) << QString::fromUtf8(text) << m << QList<int>{}
                            << static_cast<int>(error) << position;
    };
    row("textbook", "1 + a^3 x + a^5 x^2", 4, { 0, 3, 5 });
    row("no spaces, α", "1+α^3x+α^5x^2", 4, { 0, 3, 5 });
    row("superscripts", "1+α³x+α⁵x²", 4, { 0, 3, 5 });
    row("any order", "a^5 x^2 + 1 + a^3 x", 4, { 0, 3, 5 });
    // The missing powers x and x^2 must appear as zero coefficients, so the result has four
    // entries and not two.
    row("a gap", "1 + x^3", 5, { 0, -1, -1, 0 });
    row("the constant alone", "1", 5, { 0 });
    row("zero", "0", 5, {});
    // Terms that cancel leave the empty list, the same as a typed 0, and not a list of zeros.
    row("terms that cancel", "x + x", 5, {});
    // Both terms belong to x, so their coefficients add: α + α^2 is 2 XOR 4 = 6, which is α^5 in
    // this field.
    row("like terms add", "a x + a^2 x", 4, { -1, 5 });
    row("x before its coefficient", "x a^3", 4, { -1, 3 });
    row("with a star", "a^3*x", 4, { -1, 3 });
    // Inside the parentheses x means α, outside it is the variable of the polynomial. The
    // coefficient is therefore α^2 + 1, binary form 5, which is α^6 for m = 3.
    row("binary coefficient", "1 + (x^2+1) x", 3, { 0, 6 });
    row("Cyrillic х", "1 + а х", 4, { 0, 1 });
    bad("empty", "", 4, EntryError::Empty, 0);
    bad("dangling plus", "1 + a^3 x +", 4, EntryError::MissingTerm, 11);
    bad("caret without exponent", "1 + x^", 4, EntryError::MissingExponent, 6);
    bad("unknown letter", "1 + a^3 y", 4, EntryError::UnexpectedCharacter, 8);
    bad("star without factor", "a^3 *", 4, EntryError::MissingTerm, 5);
    // A polynomial holds one coefficient for each power up to its highest, so a typed power has a
    // limit; beyond it the number is refused at its first digit.
    bad("huge power of x", "x^99999", 4, EntryError::NumberTooLarge, 2);
}

void TestPracticeEntry::polynomials()
{
    QFETCH(QString, text);
    QFETCH(int, m);
    QFETCH(QList<int>, powers);
    QFETCH(int, error);
    QFETCH(int, position);

    const Entry<GfPolynomial> entry = parseFieldPolynomial(text.toStdString(), programField(m));
    if (error != kNoError)
        return verifyProblem(entry, error, position);
    QVERIFY(entry.ok());
    const gf2::SmallField oracle = oracleField(m);
    GfPolynomial expected;
    // Turns each listed power into its binary form and -1 into 0. The comparison covers the length
    // too, so a result with extra zero coefficients at the top would fail.
    for (int power : powers)
        expected.push_back(power < 0 ? 0 : oracle.alphaPower(power));
    QCOMPARE(*entry.value, expected);
}

void TestPracticeEntry::binaryWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");

    // A length of -1 accepts a word of any length; the other rows ask for exactly four symbols.
    QTest::newRow("bits") << "0110" << -1 << "0110" << kNoError << 0;
    QTest::newRow("spaced") << " 0 1 1 0 " << 4 << "0110" << kNoError << 0;
    QTest::newRow("tabs") << "01\t10" << 4 << "0110" << kNoError << 0;
    QTest::newRow("empty") << "" << 4 << "" << static_cast<int>(EntryError::Empty) << 0;
    // A digit other than 0 and 1 and a character that is no digit, as in the next row, are
    // different errors, though both are reported where they stand.
    QTest::newRow("a two") << "0120" << 4 << "" << static_cast<int>(EntryError::NotBinaryDigit) << 2;
    QTest::newRow("a letter") << "01a0" << 4 << ""
                              << static_cast<int>(EntryError::UnexpectedCharacter) << 2;
    QTest::newRow("too short") << "011" << 4 << "" << static_cast<int>(EntryError::WrongLength) << 3;
    // A wrong length is reported at the end of the text, 9, and not at the surplus symbol at 8.
    // Spaces do not count towards the length but do count towards the position.
    QTest::newRow("too long") << "0 1 1 0 1" << 4 << "" << static_cast<int>(EntryError::WrongLength)
                              << 9;
}

void TestPracticeEntry::binaryWords()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, word);
    QFETCH(int, error);
    QFETCH(int, position);

    const Entry<BitString> entry = parseBinaryWord(text.toStdString(), length);
    if (error != kNoError) {
        verifyProblem(entry, error, position);
        // For a wrong length the problem must also carry the number of symbols that was asked for.
        if (entry.problem.error == EntryError::WrongLength)
            QCOMPARE(entry.problem.expected, length);
        return;
    }
    QVERIFY(entry.ok());
    QCOMPARE(QString::fromStdString(*entry.value), word);
}

void TestPracticeEntry::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");

    QTest::newRow("plain") << "17" << 17 << kNoError << 0;
    // Spaces are skipped even between digits, so this reads as 17 and not as two numbers.
    QTest::newRow("spaces") << " 1 7 " << 17 << kNoError << 0;
    QTest::newRow("plus") << "+3" << 3 << kNoError << 0;
    QTest::newRow("lowest") << "1" << 1 << kNoError << 0;
    QTest::newRow("highest") << "999" << 999 << kNoError << 0;
    // The range is checked after the whole number has been read, so these errors point to the end
    // of the text: 1 for "0", 2 for "-5", 4 for "1000".
    QTest::newRow("zero") << "0" << 0 << static_cast<int>(EntryError::OutOfRange) << 1;
    QTest::newRow("negative") << "-5" << 0 << static_cast<int>(EntryError::OutOfRange) << 2;
    QTest::newRow("above") << "1000" << 0 << static_cast<int>(EntryError::OutOfRange) << 4;
    QTest::newRow("sign only") << "-" << 0 << static_cast<int>(EntryError::MissingTerm) << 1;
    QTest::newRow("letter") << "12b" << 0 << static_cast<int>(EntryError::UnexpectedCharacter) << 2;
    QTest::newRow("two signs") << "--1" << 0 << static_cast<int>(EntryError::UnexpectedCharacter) << 1;
    // Nine nines still fit into a 32-bit int and a tenth would not, so the error points to the
    // tenth digit, at index 9. The parsers of powers and places point to the start of the number
    // instead.
    QTest::newRow("huge") << "99999999999999999999" << 0
                          << static_cast<int>(EntryError::NumberTooLarge) << 9;
    QTest::newRow("empty") << "" << 0 << static_cast<int>(EntryError::Empty) << 0;
}

void TestPracticeEntry::integers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, error);
    QFETCH(int, position);

    // Both bounds are inclusive: the rows "lowest" and "highest" expect 1 and 999 to be accepted.
    const Entry<int> entry = parseInteger(text.toStdString(), 1, 999);
    if (error != kNoError)
        return verifyProblem(entry, error, position);
    QVERIFY(entry.ok());
    QCOMPARE(*entry.value, value);
}

// A word of 15 symbols: position p is the coefficient of x^(15 - p).
void TestPracticeEntry::errorPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("position");

    const int outOfRange = static_cast<int>(EntryError::OutOfRange);
    QTest::newRow("a position") << "5" << 5 << kNoError << 0;
    QTest::newRow("the first symbol") << " 1 " << 1 << kNoError << 0;
    QTest::newRow("the last symbol") << "15" << 15 << kNoError << 0;
    // A power e names the place 15 - e, so x^10 is place 5, the same as the first row.
    QTest::newRow("a power") << "x^10" << 5 << kNoError << 0;
    QTest::newRow("Cyrillic х, spaces") << "х ^ 14" << 1 << kNoError << 0;
    QTest::newRow("superscript power") << "x¹⁴" << 1 << kNoError << 0;
    // An x without exponent is x^1, hence place 14.
    QTest::newRow("x alone") << "x" << 14 << kNoError << 0;
    QTest::newRow("x^0 is the last") << "X^0" << 15 << kNoError << 0;
    QTest::newRow("position 0") << "0" << 0 << outOfRange << 1;
    QTest::newRow("past the word") << "16" << 0 << outOfRange << 2;
    // 15 - 15 gives place 0, which lies before the first symbol. The highest power in a word of 15
    // symbols is x^14.
    QTest::newRow("power past the word") << "x^15" << 0 << outOfRange << 4;
    QTest::newRow("no exponent") << "x^" << 0 << static_cast<int>(EntryError::MissingExponent) << 2;
    QTest::newRow("a root instead")
            << "a^3" << 0 << static_cast<int>(EntryError::UnexpectedCharacter) << 0;
    QTest::newRow("window form") << "5 (x^10)" << 0
                                 << static_cast<int>(EntryError::UnexpectedCharacter) << 2;
    // A sign is not accepted here at all, whereas parseInteger reads "-5" and then finds it out of
    // range.
    QTest::newRow("sign") << "-5" << 0 << static_cast<int>(EntryError::UnexpectedCharacter) << 0;
    QTest::newRow("huge") << "99999999999" << 0 << static_cast<int>(EntryError::NumberTooLarge) << 0;
    QTest::newRow("huge power") << "x^99999" << 0 << static_cast<int>(EntryError::NumberTooLarge) << 2;
    QTest::newRow("empty") << "  " << 0 << static_cast<int>(EntryError::Empty) << 2;
}

void TestPracticeEntry::errorPositions()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, error);
    QFETCH(int, position);

    const Entry<int> entry = parseErrorPosition(text.toStdString(), 15);
    if (error != kNoError)
        return verifyProblem(entry, error, position);
    QVERIFY(entry.ok());
    QCOMPARE(*entry.value, value);
}

// Commas and semicolons both separate. The empty pieces between the two semicolons and after the
// last comma are dropped, and the spaces around a piece are kept.
void TestPracticeEntry::pieces()
{
    const std::vector<EntryPiece> pieces = splitEntries("α^3, a^10 ;; 1,");
    QCOMPARE(pieces.size(), std::size_t(3));
    QCOMPARE(std::string(pieces[0].text), std::string("α^3"));
    QCOMPARE(pieces[0].offset, 0);
    QCOMPARE(std::string(pieces[1].text), std::string(" a^10 "));
    // Offsets count characters of the whole text: α, ^, 3 and the comma take 0 to 3, so the second
    // piece starts at 4. Counted in bytes it would be 5.
    QCOMPARE(pieces[1].offset, 4);
    QCOMPARE(std::string(pieces[2].text), std::string(" 1"));
    QCOMPARE(pieces[2].offset, 12);
    QVERIFY(splitEntries("  ").empty());
}

void TestPracticeEntry::noTextBreaksTheParsers()
{
    // Pieces of everything the parsers know and of what they do not: invalid
    // and truncated UTF-8 included, and nesting deep enough to exhaust a
    // stack that recursed without a limit.
    const std::vector<std::string> pieces{ "a",    "α",    "alpha",    "alp",         "x", "х", "^",
                                           "+",    "-",    "−",        "*",           "·", "(", ")",
                                           "0",    "1",    "7",        "⁵",           "²", " ", ",",
                                           "\xCE", "\xFF", "\xE2\x81", "99999999999", "\0" };
    const GaloisField field = programField(6);
    // The fixed seed makes every run try the same 20000 texts, so a failure can be repeated.
    std::mt19937 random(19);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Takes 0 to 11 pieces, so the empty text occurs as well.
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        // The problem is examined even when the text parsed, so its position must be in range then
        // too. The upper limit includes the size itself, where errors at the end are reported.
        for (const auto &entry :
             { parseFieldElement(text, field).problem, parseFieldPolynomial(text, field).problem,
               parseBinaryWord(text, 5).problem, parseInteger(text, 1, 999).problem,
               parseErrorPosition(text, 63).problem })
            QVERIFY(entry.position >= 0 && entry.position <= static_cast<int>(text.size()));
        // Whatever text is accepted, the place must lie inside the word of 63 symbols.
        const Entry<int> place = parseErrorPosition(text, 63);
        QVERIFY(!place.ok() || (*place.value >= 1 && *place.value <= 63));
    }
    // Apart from its depth this is a well-formed way to write 1, with every parenthesis closed, so
    // a refusal must come from a limit on nesting.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    QVERIFY(!parseFieldElement(deep, field).ok());
    QVERIFY(!parseFieldPolynomial(deep, field).ok());
}

// Defines main(), as the other test does, so each of the two has to be built as a program of its
// own.
QTEST_APPLESS_MAIN(TestPracticeEntry)
#include "tst_practice_entry.moc"
