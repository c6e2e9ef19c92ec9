// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <cstdlib>
#include <random>
#include <string>

#include "model/generator_entry.h"

using GeneratorEntry::Fault;
using GeneratorEntry::LengthFault;

// Tests how a typed generator polynomial is read and which code lengths are allowed for it. A
// table of accepted spellings pins the resulting bits, and a table of rejected ones pins the fault
// together with the place and character to point at. A random run then feeds the parser text that
// no table foresees and checks just the promises that hold for any answer. The two fault enums are
// declared as metatypes so that they can be columns of the tables and be fetched by the tests.
Q_DECLARE_METATYPE(GeneratorEntry::Fault)
Q_DECLARE_METATYPE(GeneratorEntry::LengthFault)

class TestGeneratorEntry : public QObject
{
    Q_OBJECT

private slots:
    void goodEntries_data();
    void goodEntries();
    void badEntries_data();
    void badEntries();
    void lengths_data();
    void lengths();
    void anyStringIsAnswered();
};

// Each row pairs a spelling with the bits of its polynomial, highest power first. Most of them
// spell the same x^8 + x^2 + x + 1, so the rows differ in notation and not in the result.
void TestGeneratorEntry::goodEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");
    const QString crc8 = QStringLiteral("100000111");
    QTest::newRow("binary") << "100000111" << crc8;
    // Without its spaces this is 0100000111, and the leading zero does not raise the degree.
    QTest::newRow("binary with spaces and leading zeros") << "  0 1000 00111 " << crc8;
    QTest::newRow("terms") << "x^8 + x^2 + x + 1" << crc8;
    QTest::newRow("terms without carets and spaces") << "x8+x2+x+1" << crc8;
    QTest::newRow("terms, lowest first, capital X") << "1 + X + X^2 + X^8" << crc8;
    QTest::newRow("spaces round the caret") << "x ^ 8 + x^ 2+x +1" << crc8;
    QTest::newRow("superscript digits") << "x⁸ + x² + x + 1" << crc8;
    QTest::newRow("superscripts of two digits") << "x¹⁶+x¹²+x⁵+1"
                                                << "10001000000100001";
    QTest::newRow("x^1 and x^0") << "x^1 + x^0 + x^3"
                                 << "1011";
    // A term 0 is allowed and adds nothing to the sum.
    QTest::newRow("a zero term") << "x^3 + 0 + x + 1"
                                 << "1011";
    // The digits 1, 0 and 7 stand for 1 0000 0111, the same nine bits as the binary form.
    QTest::newRow("hexadecimal") << "0x107" << crc8;
    QTest::newRow("hexadecimal, capitals and spaces") << "0X 1 0B "
                                                      << "100001011";
    // Nine hexadecimal digits starting with 1 make 33 bits, which is degree 32, the highest that
    // is accepted.
    QTest::newRow("hexadecimal CRC-32") << "0x104C11DB7"
                                        << "100000100110000010001110110110111";
    QTest::newRow("degree 32 in binary") << "100000100110000010001110110110111"
                                         << "100000100110000010001110110110111";
    QTest::newRow("degree 1") << "x+1"
                              << "11";
    QTest::newRow("tab and no-break space") << "x^4\t+\u00A0x + 1"
                                            << "10011";
}

void TestGeneratorEntry::goodEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, bits);
    const GeneratorEntry::Result result = GeneratorEntry::parse(text.toStdString());
    QCOMPARE(result.fault, Fault::None);
    QCOMPARE(QString::fromStdString(GeneratorEntry::toBits(result.polynomial)), bits);
    // One bit for each power down to x^0, so nine bits mean degree 8.
    QCOMPARE(result.degree(), bits.size() - 1);
}

// Positions count from 0. A text that stops too early is reported at its end with an empty
// character, and a fault of the polynomial as a whole has position -1.
void TestGeneratorEntry::badEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("character");
    QTest::newRow("empty") << "" << Fault::Empty << 0 << "";
    // The position is the end of the text, after the three spaces that were skipped.
    QTest::newRow("spaces only") << "   " << Fault::Empty << 3 << "";
    QTest::newRow("a letter in binary") << "1002" << Fault::NotATerm << 3 << "2";
    QTest::newRow("a letter among terms") << "x^8 + y + 1" << Fault::NotATerm << 6 << "y";
    QTest::newRow("two pluses") << "x^8 ++ 1" << Fault::NotATerm << 5 << "+";
    QTest::newRow("a trailing plus") << "x^8 + 1 +" << Fault::NotATerm << 9 << "";
    // The power is looked for past the space, so the fault lies on the plus at 3 and not on the
    // caret at 1.
    QTest::newRow("a caret without power") << "x^ + 1" << Fault::NotATerm << 3 << "+";
    // Spaces are accepted round a caret, but without one the digits of a power must follow the x
    // directly.
    QTest::newRow("digits apart from x") << "x 8 + 1" << Fault::NotATerm << 2 << "8";
    QTest::newRow("a minus") << "x^8 - 1" << Fault::NotATerm << 4 << "-";
    // This letter looks like the Latin x but is another character, so the entry fails at its first
    // symbol.
    QTest::newRow("a Cyrillic letter") << "х^8 + 1" << Fault::NotATerm << 0 << "х";
    QTest::newRow("after a Cyrillic letter") << "x^3 + x + 1 ж" << Fault::NotATerm << 12 << "ж";
    QTest::newRow("superscript after digits") << "x8² + 1" << Fault::NotATerm << 2 << "²";
    // An overlong form of "1" is no digit: one character that is no term.
    QTest::newRow("an overlong byte sequence")
            << "x^3 + x + \xE0\x80\xB1" << Fault::NotATerm << 10 << "\xE0";
    QTest::newRow("a hexadecimal letter too many") << "0x10G" << Fault::NotATerm << 4 << "G";
    QTest::newRow("hexadecimal without digits") << "0x" << Fault::NotATerm << 2 << "";
    // Over GF(2) two equal terms would cancel, but the entry is refused instead, and the position
    // is that of the second x^3.
    QTest::newRow("a repeated term") << "x^3 + x + x^3 + 1" << Fault::RepeatedTerm << 10 << "x";
    QTest::newRow("a repeated constant") << "x + 1 + 1" << Fault::RepeatedTerm << 8 << "1";
    // These digits are read without trouble and the result is what is refused, so there is no
    // character to point at.
    QTest::newRow("zero") << "000" << Fault::ZeroPolynomial << -1 << "";
    QTest::newRow("zero as a term") << "0" << Fault::ZeroPolynomial << -1 << "";
    QTest::newRow("degree 0") << "1" << Fault::DegreeZero << -1 << "";
    QTest::newRow("degree 0 in hexadecimal") << "0x1" << Fault::DegreeZero << -1 << "";
    QTest::newRow("zero constant term") << "x^8 + x^2 + x" << Fault::ZeroConstantTerm << -1 << "";
    QTest::newRow("zero constant term in binary") << "100000110" << Fault::ZeroConstantTerm << -1 << "";
    // For a term the position is where the term starts, at the x, and not where its power is.
    QTest::newRow("degree 33") << "x^33 + 1" << Fault::DegreeAboveLimit << 0 << "x";
    // The power does not fit a signed 64-bit integer, yet it must give the same fault as x^33.
    QTest::newRow("a power of many digits")
            << "1 + x^99999999999999999999" << Fault::DegreeAboveLimit << 4 << "x";
    // In plain digits the fault lies on the digit that goes beyond degree 32, here the 34th, at
    // position 33.
    QTest::newRow("34 binary digits")
            << "1000000000000000000000000000000001" << Fault::DegreeAboveLimit << 33 << "1";
    // The digit 2 takes two bits and the eight after it 32, so the degree is 33 once the last
    // digit, at position 10, is read.
    QTest::newRow("hexadecimal beyond degree 32")
            << "0x204C11DB7" << Fault::DegreeAboveLimit << 10 << "7";
    // Nine digits, up to position 10, reach degree 32. The zero at 11 would make it 36, and
    // reading stops there although more digits follow.
    QTest::newRow("long hexadecimal")
            << "0x1000000000000000000000000" << Fault::DegreeAboveLimit << 11 << "0";
}

void TestGeneratorEntry::badEntries()
{
    QFETCH(QString, text);
    QFETCH(Fault, fault);
    QFETCH(int, position);
    QFETCH(QString, character);
    const GeneratorEntry::Result result = GeneratorEntry::parse(text.toStdString());
    QCOMPARE(result.fault, fault);
    QCOMPARE(result.position, position);
    // Where a character is given, the check below looks it up in the text, so a row with a wrong
    // position fails as well.
    QCOMPARE(QString::fromStdString(result.character), character);
    // The position counts characters as a text box does.
    if (position >= 0 && !character.isEmpty())
        QCOMPARE(text.mid(position, character.size()), character);
}

// The same degree and length can pass or fail depending on the limit, which the caller chooses:
// circuits stop at 63 symbols, properties at 4128.
void TestGeneratorEntry::lengths_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("limit");
    QTest::addColumn<LengthFault>("fault");
    const int circuit = GeneratorEntry::kMaxCircuitLength;
    const int properties = GeneratorEntry::kMaxPropertyLength;
    // The length must be above the degree, as n minus the degree is the number of information
    // symbols, and here that is 0.
    QTest::newRow("n = deg") << 8 << 8 << circuit << LengthFault::NotAboveDegree;
    QTest::newRow("n below deg") << 8 << 3 << circuit << LengthFault::NotAboveDegree;
    QTest::newRow("n negative") << 8 << -5 << circuit << LengthFault::NotAboveDegree;
    QTest::newRow("one information symbol") << 8 << 9 << circuit << LengthFault::None;
    QTest::newRow("the longest circuit") << 8 << 63 << circuit << LengthFault::None;
    QTest::newRow("one beyond the circuits") << 8 << 64 << circuit << LengthFault::AboveLimit;
    QTest::newRow("that length for the properties") << 8 << 64 << properties << LengthFault::None;
    // The 4096 message bits and the 32 check bits make exactly 4128, so the limit itself is still
    // allowed.
    QTest::newRow("CRC-32 with 4,096 message bits") << 32 << 4128 << properties << LengthFault::None;
    QTest::newRow("one beyond the properties") << 32 << 4129 << properties << LengthFault::AboveLimit;
}

void TestGeneratorEntry::lengths()
{
    QFETCH(int, degree);
    QFETCH(int, n);
    QFETCH(int, limit);
    QFETCH(LengthFault, fault);
    QCOMPARE(GeneratorEntry::checkLength(degree, n, limit), fault);
}

// Random strings from an alphabet weighted towards what the parser reads, with
// raw bytes that make no UTF-8: each must be answered, and an accepted one must
// be a generator within the limits. Run under the sanitizers, this is the
// parser's fuzz run. TARVELIN_FUZZ_INPUTS sets the number of strings.
void TestGeneratorEntry::anyStringIsAnswered()
{
    const char *count = std::getenv("TARVELIN_FUZZ_INPUTS");
    // A value without a leading number gives 0 strings, and the last check then fails, since 0 > 0
    // is false.
    const long inputs = count ? std::atol(count) : 1'000'000;
    // Pieces are joined whole, so "0x" and long powers turn up often, while the lone bytes leave
    // characters cut off in the middle.
    static const std::string pieces[] = {
        "0",    "1",          "x",    "X",    "^", "+",  " ", "2",
        "9",    "3",          "0x",   "a",    "F", "²",  "⁸", "¹",
        "\xC3", "\xE2\x81",   "\xFF", "\x80", "-", "\t", "х", "\xF0\x9F\x98\x80",
        "33",   "99999999999"
    };
    // Half the strings are good entries with a few bytes changed.
    static const std::string good[] = { "x^8 + x^2 + x + 1", "x16+x12+x5+1", "100000111",
                                        "0x104C11DB7",       "1 + X + X^3",  "x⁸ + x² + x + 1" };
    // The fixed seed makes the same strings on each run, and a larger count only continues the
    // sequence.
    std::mt19937_64 random(20);
    // Both ends of this distribution are included, hence the - 1.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> goodOne(0, std::size(good) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    // No change at all is possible too, so about one string in eight is a good entry left as it
    // was.
    std::uniform_int_distribution<int> changes(0, 3);
    long accepted = 0;
    for (long i = 0; i < inputs; ++i) {
        std::string text;
        if (i % 2 == 0) {
            for (int j = length(random); j > 0; --j)
                text += pieces[piece(random)];
        } else {
            text = good[goodOne(random)];
            for (int j = changes(random); j > 0; --j) {
                // The index is a byte and may split a superscript. It can equal the size, which
                // `insert`, `erase` and `replace` accept, and the + 1 avoids a division by zero
                // once the text is empty.
                const std::size_t at = random() % (text.size() + 1);
                switch (random() % 3) {
                case 0:
                    text.insert(at, pieces[piece(random)]);
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    text.replace(at, 1, pieces[piece(random)]);
                    break;
                }
            }
        }
        const GeneratorEntry::Result result = GeneratorEntry::parse(text);
        if (result.ok()) {
            ++accepted;
            QVERIFY(result.degree() >= 1 && result.degree() <= GeneratorEntry::kMaxDegree);
            // The lowest bit is the constant term, which a generator must have.
            QVERIFY(result.polynomial & 1);
        } else {
            // There are never more characters than bytes, so the byte count bounds the position.
            // Equality is the end of the text, -1 a fault without a place.
            QVERIFY(result.position >= -1 && result.position <= static_cast<int>(text.size()));
        }
    }
    // The alphabet makes generators often enough for both ways to be walked.
    QVERIFY(accepted > inputs / 1000);
}

QTEST_APPLESS_MAIN(TestGeneratorEntry)
#include "tst_generator_entry.moc"
