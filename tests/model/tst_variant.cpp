// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbered variants: the first ten pinned, so that a change to how a
// number becomes a variant is noticed before any handed-out variant changes;
// every one of the 999 a valid exercise, its undetectable errors checked by
// the tests' own GF(2) arithmetic.

#include <QTest>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "model/variant.h"
#include "oracle/gf2.h"
#include "support/bit_words.h"
#include "support/catalogue_codes.h"

// Pins how variantOf() turns a number into an exercise and how readVariantNumber() turns typed
// text into such a number. The first ten variants are compared in full with stored values; then
// the whole range is walked and each variant is held against its catalogue code and the rules of
// its error kind. The reader is tested with chosen rows and then with random bytes, where an
// accepted number must also be one that variantOf() accepts. The metatype lets std::string be a
// column of QTest data.
Q_DECLARE_METATYPE(std::string)

class TestVariant : public QObject
{
    Q_OBJECT

private slots:
    void drawsAreSplitmix64();
    void pinned_data();
    void pinned();
    void numbersOutsideTheRange();
    void everyVariantIsAnExercise();
    void numberEntry_data();
    void numberEntry();
    void anyTextIsReadSafely();
};

void TestVariant::drawsAreSplitmix64()
{
    // The published first outputs of splitmix64 seeded with 0.
    QCOMPARE(splitmix64Mix(0x9E3779B97F4A7C15ULL), 0xE220A8397B1DCDAFULL);
    // splitmix64 adds a fixed constant to its state before each output, so the second output from
    // seed 0 is the mix of twice that constant. The product wraps modulo 2^64, which is well
    // defined for unsigned values.
    QCOMPARE(splitmix64Mix(2 * 0x9E3779B97F4A7C15ULL), 0x6E789E6AA1B965F4ULL);
}

void TestVariant::pinned_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::string>("info");
    QTest::addColumn<std::string>("error");

    QTest::newRow("1") << 1 << "m4 t1" << std::string("10110110010") << std::string("010000000000000");
    // The error is all zeros, yet it has the full length n = 63: a variant without an error still
    // carries a complete error string.
    QTest::newRow("2") << 2 << "m6 t1"
                       << std::string("010110110111011000111100000101110110111001100100111101101")
                       << std::string(63, '0');
    QTest::newRow("3") << 3 << "m5 t3" << std::string("1110100000101000")
                       << std::string("0000000100000000000000000000000");
    QTest::newRow("4") << 4 << "m5 t1 +1" << std::string("0101100110100111000010101")
                       << std::string("0000000000000000010000100000000");
    QTest::newRow("5") << 5 << "m5 t2 +1" << std::string("01110110110111011101")
                       << std::string("0000000000000000100000000000000");
    // Three flips for t = 2, the largest number, t + 1, that everyVariantIsAnExercise() allows for
    // a detectable error.
    QTest::newRow("6") << 6 << "m5 t2 +1" << std::string("10010001011011010000")
                       << std::string("0000000000000001001000010000000");
    QTest::newRow("7") << 7 << "m5 t3" << std::string("0010100111000001")
                       << std::string("0000000000000010000000100000000");
    // The error is 1000011 followed by seven zeros. Its weight of 3 is above the t + 1 = 2 allowed
    // for plain flips, so this row pins an undetectable error.
    QTest::newRow("8")
            << 8 << "m6 t1" << std::string("110001010101000110101101001111110101010010000001010100110")
            << std::string("000000000000000000000000000000000000000000000000010000110000000");
    QTest::newRow("9") << 9 << "m4 t3 +1" << std::string("0001") << std::string("000000000010000");
    QTest::newRow("10") << 10 << "m3 t1" << std::string("0100") << std::string("0010010");
}

void TestVariant::pinned()
{
    QFETCH(int, number);
    QFETCH(QString, code);
    QFETCH(std::string, info);
    QFETCH(std::string, error);

    const std::optional<Variant> variant = variantOf(number);
    // On failure QVERIFY leaves the test, so the optional is not dereferenced below while empty.
    QVERIFY(variant);
    // The row names the code, and its parameters and generator come from the catalogue, so the
    // rows need not repeat them.
    const CatalogueCode &expected = catalogueCode(code.toStdString());
    QCOMPARE(variant->number, number);
    QCOMPARE(variant->m, expected.m);
    QCOMPARE(variant->t, expected.t);
    QCOMPARE(variant->extraRoot, expected.even);
    QCOMPARE(variant->g, std::string(expected.g));
    QCOMPARE(variant->info, info);
    QCOMPARE(variant->error, error);
}

void TestVariant::numbersOutsideTheRange()
{
    // 0 and 1000 are the direct neighbours of the valid range; the others lie further out on both
    // sides.
    for (int number : { -1, 0, 1000, 100000 })
        QVERIFY(!variantOf(number));
    QVERIFY(variantOf(Variant::kFirst));
    QVERIFY(variantOf(Variant::kLast));
}

void TestVariant::everyVariantIsAnExercise()
{
    std::map<Variant::ErrorKind, int> kinds;
    std::map<std::string, int> codes;
    // kLast is itself a valid number, hence the inclusive bound.
    for (int number = Variant::kFirst; number <= Variant::kLast; ++number) {
        const std::optional<Variant> variant = variantOf(number);
        QVERIFY(variant);
        const CatalogueCode &code = catalogueCode(variant->m, variant->t, variant->extraRoot);
        // All variants run in one test without data rows, so a failure needs the label to say
        // which number it was.
        const std::string label = "variant " + std::to_string(number);
        QVERIFY2(variant->g == code.g, label.c_str());
        QVERIFY2(static_cast<int>(variant->info.size()) == code.k(), label.c_str());
        QVERIFY2(static_cast<int>(variant->error.size()) == code.n(), label.c_str());
        QVERIFY2(std::all_of(variant->info.begin(), variant->info.end(),
                             [](char c) { return c == '0' || c == '1'; }),
                 label.c_str());
        // An all-zero information word would encode to the all-zero code word, which leaves
        // nothing to work out.
        QVERIFY2(variant->info.find('1') != std::string::npos, label.c_str());

        const gf2::Poly error = gf2::fromBits(variant->error);
        // The polynomial holds its coefficients as 0 and 1, so counting the ones gives the number
        // of flipped symbols.
        const int weight = static_cast<int>(std::count(error.begin(), error.end(), 1));
        // An empty polynomial is zero. The zero error also has a zero remainder, so the
        // undetectable case below has to ask for a positive weight as well.
        const bool zeroRemainder = gf2::remainder(error, gf2::fromBits(code.g)).empty();
        switch (variant->errorKind) {
        case Variant::ErrorKind::None:
            QVERIFY2(weight == 0, label.c_str());
            break;
        // For t = 3 this allows up to 4 flips, while the designed distance is at least 2t + 1 = 7.
        case Variant::ErrorKind::Flips:
            // Fewer flips than the distance: the decoder always sees them.
            QVERIFY2(weight >= 1 && weight <= code.t + 1, label.c_str());
            // A nonzero multiple of g(x) is a code word and has at least the weight of the
            // distance, so these lighter errors must leave a remainder.
            QVERIFY2(!zeroRemainder, label.c_str());
            break;
        case Variant::ErrorKind::Undetectable:
            QVERIFY2(weight > 0 && zeroRemainder, label.c_str());
            break;
        }
        // The maps create an entry at its first count, so a code that is never drawn has none and
        // codes.size() falls short of the catalogue.
        ++kinds[variant->errorKind];
        ++codes[code.name];
    }
    // Every code is handed out, and each kind of error about as often as the
    // draws say (a tenth none, a tenth undetectable).
    QCOMPARE(codes.size(), std::size(kCatalogueCodes));
    // A tenth of 999 is about 100, and the bounds leave half of that on either side.
    QVERIFY(kinds[Variant::ErrorKind::None] > 50 && kinds[Variant::ErrorKind::None] < 150);
    QVERIFY(kinds[Variant::ErrorKind::Undetectable] > 50
            && kinds[Variant::ErrorKind::Undetectable] < 150);
}

void TestVariant::numberEntry_data()
{
    // Bytes instead of QString, so that a NUL and bytes outside ASCII reach the reader unchanged.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number"); // 0: none
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("column");
    using F = VariantNumberEntry::Fault;
    // The fault travels as an int and needs no metatype. The column matters for NotADigit alone;
    // the test ignores it for other faults.
    const auto row = [](const char *name, QByteArray text, int number, F fault, int column = 0) {
        QTest::newRow(name) << text << number << static_cast<int>(fault) << column;
    };
    row("first", "1", 1, F::None);
    row("last", "999", 999, F::None);
    row("spaces around", "  17\t", 17, F::None);
    row("leading zeros", "0017", 17, F::None);
    row("empty", "", 0, F::Empty);
    row("only spaces", " \t ", 0, F::Empty);
    row("zero", "0", 0, F::OutOfRange);
    row("one too many", "1000", 0, F::OutOfRange);
    // Too many digits for an int must still be reported as out of range, so the value may not
    // overflow on the way.
    row("beyond any int", "99999999999999999999999999", 0, F::OutOfRange);
    // A sign counts as a wrong character at its own place, not as a number below the range.
    row("minus", "-5", 0, F::NotADigit, 0);
    row("plus", "+5", 0, F::NotADigit, 0);
    // Columns count from 0 at the start of the text, so the space after the 1 is at column 1.
    row("space inside", "1 7", 0, F::NotADigit, 1);
    row("letter", "12a", 0, F::NotADigit, 2);
    row("decimal", "1.5", 0, F::NotADigit, 1);
    // A digit in Unicode but two bytes in UTF-8; the fault points at the first of them.
    row("Arabic-Indic digit", "\xD9\xA3", 0, F::NotADigit, 0);
    // The explicit length 2 keeps the NUL, at which a plain C string would end.
    row("NUL", QByteArray("1\0", 2), 0, F::NotADigit, 1);
}

void TestVariant::numberEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QFETCH(int, fault);
    QFETCH(int, column);
    const VariantNumberEntry entry =
            readVariantNumber(std::string_view(text.constData(), text.size()));
    QCOMPARE(static_cast<int>(entry.fault), fault);
    // 0 is never a valid number, so it can stand for no number in the rows.
    QCOMPARE(entry.number.value_or(0), number);
    if (entry.fault == VariantNumberEntry::Fault::NotADigit)
        QCOMPARE(entry.column, column);
}

// Random bytes, digits and spaces: every reading is either a variant's
// number or a fault inside the text, never both.
void TestVariant::anyTextIsReadSafely()
{
    // A fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(19);
    // The NUL is appended as a single char, because inside the literal it would end the string
    // early.
    const std::string alphabet = std::string("0123456789 \t-+x") + '\0' + "\xFF";
    for (int i = 0; i < 100000; ++i) {
        // Lengths run from 0 to 23, so the empty text is among them.
        std::string text(random() % 24, ' ');
        // About a quarter of the characters are arbitrary bytes; the rest come from the alphabet,
        // so that near-valid texts are frequent as well.
        for (char &c : text)
            c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        const VariantNumberEntry entry = readVariantNumber(text);
        QVERIFY(entry.number.has_value() == (entry.fault == VariantNumberEntry::Fault::None));
        if (entry.number)
            QVERIFY(variantOf(*entry.number));
        // The upper bound includes the size itself: an empty text has size 0, and its column 0
        // must pass.
        QVERIFY(entry.column >= 0 && entry.column <= static_cast<int>(text.size()));
    }
}

QTEST_APPLESS_MAIN(TestVariant)
#include "tst_variant.moc"
