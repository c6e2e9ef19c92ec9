// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QTest>

#include <optional>
#include <string>

#include "model/code_catalogue.h"
#include "model/code_state.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"

using namespace CodeCatalogue;

namespace {

// Not a polynomial, so no table value can be mistaken for it.
const std::string kUntouched = "0";

// Text operands go through QString because QCOMPARE prints the text of both sides when two
// QStrings differ.
QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The whole record as one text, so that a comparison names every field that differs.
QString Describe(const CodeState &s)
{
    // Each single-argument arg() fills the lowest marker still open, so the calls must stay in
    // marker order; the last call fills %8, %9 and %10 together. A field left out here would go
    // unnoticed by the tests that compare through Describe.
    return QStringLiteral("m=%1 n=%2 t=%3 dmin=%4 g=%5 nk=%6 k=%7 m1=%8 m3=%9 m5=%10")
            .arg(s.m)
            .arg(s.n)
            .arg(s.t)
            .arg(s.dmin)
            .arg(Q(s.g))
            .arg(s.nk)
            .arg(s.k)
            .arg(Q(s.m1), Q(s.m3), Q(s.m5));
}

// The state as it stands once m and t are picked but nothing is derived: Chosen(4, 2) has n = 15
// and dmin = 5, while g, nk and k still await derive().
CodeState Chosen(int m, int t)
{
    CodeState s;
    CodeCatalogue::selectM(s, m);
    selectT(s, t);
    return s;
}

// Starting point for tests that need a filled-in plain code. The outcome of derive() is dropped
// here; deriveEveryCode checks it for the same m and t.
CodeState Derived(int m, int t)
{
    CodeState s = Chosen(m, t);
    derive(s);
    return s;
}

// Octal digits read as three bits each, leading zeros dropped.
std::string OctalToBits(const std::string &octal)
{
    // Expects digits 0 to 7 only. "13" becomes "001011", and the round trip through gf2::Poly at
    // the end trims it to "1011".
    std::string bits;
    for (char digit : octal) {
        const int value = digit - '0';
        // The high bit comes first, since the bit texts start with the highest power of x.
        for (int bit = 2; bit >= 0; --bit)
            bits += (value >> bit) & 1 ? '1' : '0';
    }
    return gf2::toBits(gf2::fromBits(bits));
}

// p(alpha^power) = 0, alpha a root of `field`: a second route to a minimal
// polynomial's root, by evaluation instead of building the product.
bool VanishesAt(const gf2::Poly &p, const gf2::Poly &field, int power)
{
    // Each set coefficient i contributes x^(power * i) mod field, and the sum is zero exactly when
    // the value is a root. For p = 1101, field = 1011, power = 3 the terms are 1, x^6 = x^2 + 1
    // and x^9 = x^2, which cancel. An empty Poly stands for zero.
    gf2::Poly sum;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i])
            sum = gf2::add(sum,
                           gf2::powerOfXMod(static_cast<long>(power) * static_cast<long>(i), field));
    return sum.empty();
}

} // namespace

// QtTest runs the private slots in declaration order and feeds each one from the slot of the same
// name with _data appended, so the two names must change together. Several slots share their name
// with the catalogue function they test; inside the class the plain name finds the slot, which is
// why those calls are written with CodeCatalogue::.
class TestModel : public QObject
{
    Q_OBJECT

private:
    // Kept out of the private slots, since QtTest would otherwise run it as a test of its own. The
    // _data slots of the four tests that walk the whole catalogue forward to it.
    static void addCodeRows();

private slots:
    // Declared first so that it runs first: the later tests lean on gf2, and a broken oracle shows
    // up here before it spoils their results.
    void oracleKnowsHandFacts();

    void selectM_data();
    void selectM();
    void selectT_data();
    void selectT();

    void deriveEveryCode_data() { addCodeRows(); }
    void deriveEveryCode();
    void deriveEdgeCases_data();
    void deriveEdgeCases();

    void toggleEveryCode_data() { addCodeRows(); }
    void toggleEveryCode();
    void toggleEdgeCases_data();
    void toggleEdgeCases();

    void forceSmallField_data();
    void forceSmallField();
    void dropExtraRoot_data();
    void dropExtraRoot();
    void generatorFactors_data();
    void generatorFactors();

    void minimalFunctionOctal_data();
    void minimalFunctionOctal();

    void minimalFunctionsAreMinimalPolynomials_data() { addCodeRows(); }
    void minimalFunctionsAreMinimalPolynomials();
    void generatorsDivideXnMinusOne_data() { addCodeRows(); }
    void generatorsDivideXnMinusOne();
};

// Every plain code with its extended partner; an empty gExtra: no extended code.
void TestModel::addCodeRows()
{
    // The values streamed into a row must match these columns in order and type, and QFETCH finds
    // them by these names.
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m3");
    QTest::addColumn<QString>("m5");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("nk");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("gExtra");
    QTest::addColumn<int>("nkExtra");
    QTest::addColumn<int>("kExtra");

    for (const CatalogueCode &code : kCatalogueCodes) {
        if (code.even)
            continue;
        // Stays null when no even entry has the same m and t; the row then carries an empty gExtra
        // and zero sizes, and the tests branch on the empty text.
        const CatalogueCode *extended = nullptr;
        for (const CatalogueCode &other : kCatalogueCodes)
            if (other.even && other.m == code.m && other.t == code.t)
                extended = &other;
        QTest::addRow("m=%d t=%d", code.m, code.t)
                << code.m << code.t << QString::fromLatin1(code.m1) << QString::fromLatin1(code.m3)
                << QString::fromLatin1(code.m5) << QString::fromLatin1(code.g) << code.nk()
                << code.k() << QString::fromLatin1(extended ? extended->g : "")
                << (extended ? extended->nk() : 0) << (extended ? extended->k() : 0);
    }
}

void TestModel::oracleKnowsHandFacts()
{
    using namespace gf2;
    // The root of x^3 + x + 1 has order 7 = 2^3 - 1, the full order for degree 3.
    QVERIFY(isPrimitive(fromBits("1011")));
    QVERIFY(!isPrimitive(fromBits("11111"))); // irreducible, but x has order 5
    QVERIFY(!isPrimitive(fromBits("10101"))); // (x^2 + x + 1)^2
    // The two cubics multiply to (x^7 - 1)/(x - 1), all seven coefficients set.
    QCOMPARE(Q(toBits(multiply(fromBits("1011"), fromBits("1101")))), QStringLiteral("1111111"));
    QCOMPARE(Q(toBits(multiply(fromBits("11"), fromBits("111")))), QStringLiteral("1001"));
    // x^3 = x + 1 modulo 1011, so x^4 = x^2 + x.
    QCOMPARE(Q(toBits(remainder(fromBits("10000"), fromBits("1011")))), QStringLiteral("110"));
    QVERIFY(divides(fromBits("1011"), xPowerMinusOne(7)));
    // The root of x^4 + x + 1 has order 15, which does not divide 7.
    QVERIFY(!divides(fromBits("10011"), xPowerMinusOne(7)));
    QCOMPARE(Q(toBits(minimalPolynomial(fromBits("1011"), 1))), QStringLiteral("1011"));
    QCOMPARE(Q(toBits(minimalPolynomial(fromBits("1011"), 3))), QStringLiteral("1101"));
    // With alpha of order 15, alpha^5 has order 3 and lies in the four-element subfield, so its
    // minimal polynomial has degree 2 and not 4.
    QCOMPARE(Q(toBits(minimalPolynomial(fromBits("10011"), 5))), QStringLiteral("111"));
    QVERIFY(VanishesAt(fromBits("1101"), fromBits("1011"), 3));
    QVERIFY(!VanishesAt(fromBits("1011"), fromBits("1011"), 3));
    QCOMPARE(Q(OctalToBits("07")), QStringLiteral("111"));
}

// A valid m gives n = 2^m - 1. The ignored rows expect 4 and 15, the values the test starts from.
void TestModel::selectM_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("expectedM");
    QTest::addColumn<int>("expectedN");
    QTest::newRow("2") << 2 << 2 << 3;
    QTest::newRow("3") << 3 << 3 << 7;
    QTest::newRow("4") << 4 << 4 << 15;
    QTest::newRow("5") << 5 << 5 << 31;
    QTest::newRow("6") << 6 << 6 << 63;
    QTest::newRow("0 ignored") << 0 << 4 << 15;
    QTest::newRow("1 ignored") << 1 << 4 << 15;
    QTest::newRow("7 ignored") << 7 << 4 << 15;
    QTest::newRow("-1 ignored") << -1 << 4 << 15;
}

void TestModel::selectM()
{
    QFETCH(int, m);
    QFETCH(int, expectedM);
    QFETCH(int, expectedN);
    // Starting from a derived code gives g, nk, k and m1 real contents, so the full comparison
    // also shows that selectM touches nothing but m and n.
    CodeState s = Derived(4, 2);
    CodeState expected = s;
    expected.m = expectedM;
    expected.n = expectedN;
    CodeCatalogue::selectM(s, m);
    QCOMPARE(Describe(s), Describe(expected));
}

// A valid t gives dmin = 2t + 1, so row "2" keeps t but still takes dmin from 6 back to 5. The
// ignored rows expect 2 and 6, the extended code that the test sets up first.
void TestModel::selectT_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("expectedT");
    QTest::addColumn<int>("expectedDmin");
    QTest::newRow("1") << 1 << 1 << 3;
    QTest::newRow("2") << 2 << 2 << 5;
    QTest::newRow("3") << 3 << 3 << 7;
    QTest::newRow("0 ignored") << 0 << 2 << 6;
    QTest::newRow("4 ignored") << 4 << 2 << 6;
    QTest::newRow("-1 ignored") << -1 << 2 << 6;
}

void TestModel::selectT()
{
    QFETCH(int, t);
    QFETCH(int, expectedT);
    QFETCH(int, expectedDmin);
    CodeState s = Derived(4, 2);
    // Raises dmin from 5 to 6, which lets the rows tell a dmin that was reset from one that was
    // left alone.
    QCOMPARE(toggleExtraRoot(s), ToggleOutcome::Added);
    CodeState expected = s;
    expected.t = expectedT;
    expected.dmin = expectedDmin;
    CodeCatalogue::selectT(s, t);
    QCOMPARE(Describe(s), Describe(expected));
}

void TestModel::deriveEveryCode()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(QString, m1);
    QFETCH(QString, m3);
    QFETCH(QString, m5);
    QFETCH(QString, g);
    QFETCH(int, nk);
    QFETCH(int, k);
    QFETCH(QString, gExtra);
    QFETCH(int, nkExtra);
    QFETCH(int, kExtra);

    CodeState plain = Chosen(m, t);
    // With the marker in place, a minimal function that derive() does not write still reads "0"
    // afterwards. For t = 1 that must hold for m3 and m5.
    plain.m1 = plain.m3 = plain.m5 = kUntouched;
    // Copied before derive() runs, so any field not set explicitly below is expected to stay as it
    // was.
    CodeState expected = plain;
    const DeriveOutcome outcome = derive(plain);
    QCOMPARE(outcome.applied, DeriveOutcome::Row::Plain);
    QCOMPARE(outcome.hasM3, !m3.isEmpty());
    QCOMPARE(outcome.hasM5, !m5.isEmpty());
    QVERIFY(outcome.sizesSet);
    expected.m1 = m1.toStdString();
    if (!m3.isEmpty())
        expected.m3 = m3.toStdString();
    if (!m5.isEmpty())
        expected.m5 = m5.toStdString();
    expected.g = g.toStdString();
    expected.nk = nk;
    expected.k = k;
    QCOMPARE(Describe(plain), Describe(expected));

    // The extended code: dmin = 2t + 2; only g, nk and k come from the row.
    CodeState extended = Chosen(m, t);
    // selectT yields only odd distances; one more selects the extended code, for example m = 4, t
    // = 2 goes from 5 to 6.
    ++extended.dmin;
    extended.m1 = extended.m3 = extended.m5 = kUntouched;
    expected = extended;
    const DeriveOutcome extOutcome = derive(extended);
    // Without an extended code derive() must leave the record alone, so expected keeps the values
    // copied before the call.
    if (gExtra.isEmpty()) {
        QCOMPARE(extOutcome.applied, DeriveOutcome::Row::None);
        QVERIFY(!extOutcome.sizesSet);
    } else {
        QCOMPARE(extOutcome.applied, DeriveOutcome::Row::ExtraRoot);
        QVERIFY(extOutcome.sizesSet);
        expected.g = gExtra.toStdString();
        expected.nk = nkExtra;
        expected.k = kExtra;
    }
    QCOMPARE(Describe(extended), Describe(expected));
}

// The g column is also what the test uses for sizesSet: an empty g means that no sizes may be
// computed.
void TestModel::deriveEdgeCases_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("dmin");
    QTest::addColumn<QString>("gBefore");
    QTest::addColumn<int>("nkBefore");
    QTest::addColumn<int>("kBefore");
    QTest::addColumn<DeriveOutcome::Row>("applied");
    QTest::addColumn<QString>("g");
    QTest::addColumn<int>("nk");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("tAfter");
    QTest::addColumn<int>("dminAfter");

    using Row = DeriveOutcome::Row;
    QTest::newRow("nothing chosen")
            << 0 << 0 << 0 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 0;
    QTest::newRow("t without m") << 0 << 1 << 3 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 1 << 3;
    QTest::newRow("m=4, t not chosen")
            << 4 << 0 << 0 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 0;
    QTest::newRow("m=4, t=0, dmin from the t picker")
            << 4 << 0 << 3 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 3;
    // The extended code of m = 3 is not taken by m alone while dmin is still 0.
    QTest::newRow("m=3, t=0, dmin=0")
            << 3 << 0 << 0 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 0;
    QTest::newRow("m=3, t=0, dmin=3")
            << 3 << 0 << 3 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 3;
    QTest::newRow("m=3, t=0, dmin=4")
            << 3 << 0 << 4 << "" << 0 << 0 << Row::None << "" << 0 << 0 << 0 << 4;
    // No row applies, yet the g already present is measured: 111 has degree 2, so nk = 2 and k = n
    // - nk = 3 - 2 = 1.
    QTest::newRow("m=2 has no extended code: sizes follow g")
            << 2 << 1 << 4 << "111" << 0 << 0 << Row::None << "111" << 2 << 1 << 1 << 4;
    // (x + 1)(x^3 + x + 1) = x^4 + x^3 + x^2 + 1, hence 11101 with nk = 4 and k = 7 - 4 = 3.
    QTest::newRow("m=3, t=1, extended")
            << 3 << 1 << 4 << "" << 0 << 0 << Row::ExtraRoot << "11101" << 4 << 3 << 1 << 4;
    // A small field has only its t = 1 code: t and d min go back to it.
    QTest::newRow("m=3, t=3 takes the t=1 code")
            << 3 << 3 << 7 << "" << 0 << 0 << Row::Plain << "1011" << 3 << 4 << 1 << 3;
    QTest::newRow("m=3, t=2, extended takes the plain t=1 code")
            << 3 << 2 << 6 << "" << 0 << 0 << Row::Plain << "1011" << 3 << 4 << 1 << 3;
    QTest::newRow("m=2, t=2 takes the t=1 code")
            << 2 << 2 << 5 << "" << 0 << 0 << Row::Plain << "111" << 2 << 1 << 1 << 3;
    QTest::newRow("m=2, t=3 takes the t=1 code")
            << 2 << 3 << 7 << "" << 0 << 0 << Row::Plain << "111" << 2 << 1 << 1 << 3;
}

void TestModel::deriveEdgeCases()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(int, dmin);
    QFETCH(QString, gBefore);
    QFETCH(int, nkBefore);
    QFETCH(int, kBefore);
    QFETCH(DeriveOutcome::Row, applied);
    QFETCH(QString, g);
    QFETCH(int, nk);
    QFETCH(int, k);
    QFETCH(int, tAfter);
    QFETCH(int, dminAfter);

    CodeState s;
    // selectM sets n along with m and ignores m = 0, which leaves the initial state. t and dmin
    // are written directly because selectT refuses t = 0 and cannot produce pairs such as t = 0
    // with dmin = 3.
    CodeCatalogue::selectM(s, m);
    s.t = t;
    s.dmin = dmin;
    s.g = gBefore.toStdString();
    s.nk = nkBefore;
    s.k = kBefore;
    const DeriveOutcome outcome = derive(s);
    QCOMPARE(outcome.applied, applied);
    QCOMPARE(outcome.sizesSet, !g.isEmpty());
    QCOMPARE(Q(s.g), g);
    QCOMPARE(s.nk, nk);
    QCOMPARE(s.k, k);
    QCOMPARE(s.t, tAfter);
    QCOMPARE(s.dmin, dminAfter);
    // The state derive settles on is one it leaves as it is.
    const CodeState settled = s;
    // After m = 3, t = 3 has fallen back to t = 1, dmin = 3, the same plain row must still be the
    // one that applies, and a second derive() must change nothing.
    QCOMPARE(derivation(s).applied, applied);
    derive(s);
    QVERIFY(s == settled);
}

void TestModel::toggleEveryCode()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(QString, gExtra);
    QFETCH(int, nkExtra);
    QFETCH(int, kExtra);
    // A code without an extended partner must refuse the toggle and keep every field.
    if (gExtra.isEmpty()) {
        CodeState s = Derived(m, t);
        const CodeState before = s;
        QCOMPARE(toggleExtraRoot(s), ToggleOutcome::Refused);
        QCOMPARE(Describe(s), Describe(before));
        return;
    }

    CodeState s = Derived(m, t);
    const CodeState plain = s;
    CodeState extended = plain;
    // For m = 3, t = 1 the toggle takes dmin from 3 to 4, g from 1011 to 11101, nk from 3 to 4 and
    // k from 4 to 3.
    extended.dmin = 2 * t + 2;
    extended.g = gExtra.toStdString();
    extended.nk = nkExtra;
    extended.k = kExtra;

    QCOMPARE(toggleExtraRoot(s), ToggleOutcome::Added);
    QCOMPARE(Describe(s), Describe(extended));
    // The toggle and derive() must agree: deriving again, in either position of the toggle, may
    // not alter what the toggle has set.
    derive(s);
    QCOMPARE(Describe(s), Describe(extended));

    QCOMPARE(toggleExtraRoot(s), ToggleOutcome::Removed);
    QCOMPARE(Describe(s), Describe(plain));
    derive(s);
    QCOMPARE(Describe(s), Describe(plain));
}

// In the rows with t = 0 derive() finds no code, so there is no generator to swap and a successful
// toggle moves dmin alone.
void TestModel::toggleEdgeCases_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("dmin");
    QTest::addColumn<ToggleOutcome>("outcome");
    QTest::addColumn<int>("dminAfter");

    QTest::newRow("m=2 refused") << 2 << 1 << 3 << ToggleOutcome::Refused << 3;
    QTest::newRow("m=0 refused") << 0 << 1 << 3 << ToggleOutcome::Refused << 3;
    QTest::newRow("dmin=0 refused") << 4 << 0 << 0 << ToggleOutcome::Refused << 0;
    // dmin set by closing the t picker without a pick: no generator yet.
    QTest::newRow("nk=0 added") << 3 << 0 << 3 << ToggleOutcome::Added << 4;
    QTest::newRow("nk=0 removed") << 3 << 0 << 4 << ToggleOutcome::Removed << 3;
}

void TestModel::toggleEdgeCases()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(int, dmin);
    QFETCH(ToggleOutcome, outcome);
    QFETCH(int, dminAfter);

    CodeState s;
    CodeCatalogue::selectM(s, m);
    s.t = t;
    s.dmin = dmin;
    derive(s);
    // Taken after derive(), so the toggle is measured on its own. Only dmin may differ, and in the
    // refused rows not even that.
    CodeState expected = s;
    expected.dmin = dminAfter;
    QCOMPARE(toggleExtraRoot(s), outcome);
    QCOMPARE(Describe(s), Describe(expected));
}

// With force clear, only a t above 1 is pulled back to t = 1, dmin = 3; an unset t and the
// extended code survive. With force set, m = 2 and m = 3 end at t = 1, dmin = 3 from any of the
// listed states. Larger fields and an unset m are left alone, and changed is true only where a
// value really moved.
void TestModel::forceSmallField_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("dmin");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("tAfter");
    QTest::addColumn<int>("dminAfter");
    QTest::addColumn<bool>("changed");

    QTest::newRow("m=3 t=3, clear") << 3 << 3 << 7 << false << 1 << 3 << true;
    QTest::newRow("m=3 t=2 extended, clear") << 3 << 2 << 6 << false << 1 << 3 << true;
    QTest::newRow("m=3 t=0, clear") << 3 << 0 << 0 << false << 0 << 0 << false;
    QTest::newRow("m=3 t=0 dmin=3, clear") << 3 << 0 << 3 << false << 0 << 3 << false;
    QTest::newRow("m=3 extended kept, clear") << 3 << 1 << 4 << false << 1 << 4 << false;
    QTest::newRow("m=3 extended dropped, set") << 3 << 1 << 4 << true << 1 << 3 << true;
    QTest::newRow("m=2 t=0, set") << 2 << 0 << 0 << true << 1 << 3 << true;
    QTest::newRow("m=2 t=1, set") << 2 << 1 << 3 << true << 1 << 3 << false;
    QTest::newRow("m=4 t=3, set") << 4 << 3 << 7 << true << 3 << 7 << false;
    QTest::newRow("m=0 t=0, set") << 0 << 0 << 0 << true << 0 << 0 << false;
}

void TestModel::forceSmallField()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(int, dmin);
    QFETCH(bool, force);
    QFETCH(int, tAfter);
    QFETCH(int, dminAfter);
    QFETCH(bool, changed);

    CodeState s;
    CodeCatalogue::selectM(s, m);
    s.t = t;
    s.dmin = dmin;
    // The copy makes the comparison cover the other fields too: forceSmallField may move t and
    // dmin but must not touch m, n or the generator.
    CodeState expected = s;
    expected.t = tAfter;
    expected.dmin = dminAfter;
    QCOMPARE(CodeCatalogue::forceSmallField(s, force), changed);
    QCOMPARE(Describe(s), Describe(expected));
}

// A nonzero even dmin marks the extended code and drops by one, 6 to 5; odd values and 0 stay.
void TestModel::dropExtraRoot_data()
{
    QTest::addColumn<int>("dmin");
    QTest::addColumn<int>("dminAfter");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("6") << 6 << 5;
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("8") << 8 << 7;
}

void TestModel::dropExtraRoot()
{
    QFETCH(int, dmin);
    QFETCH(int, dminAfter);
    // g, nk and k of the extended code stay until the next derivation.
    CodeState s = Derived(5, 3);
    // Loads g, nk and k of the extended code, so the comparison can show that they are kept. The
    // dmin it sets is then replaced by the one from the row.
    toggleExtraRoot(s);
    s.dmin = dmin;
    CodeState expected = s;
    expected.dmin = dminAfter;
    CodeCatalogue::dropExtraRoot(s);
    QCOMPARE(Describe(s), Describe(expected));
}

// With m chosen and t = 0 a count is still returned, and it is 0; without m there is no count at
// all. The two cases must stay distinct, hence the separate hasCaption column.
void TestModel::generatorFactors_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("hasCaption");
    QTest::addColumn<int>("factors");

    // A small field has the one code of t = 1, whatever t asks for.
    const int small[] = { 0, 1, 1, 1 };
    // Indexed by t: each step of t multiplies one more minimal function into g(x), so t = 3 has
    // the three factors m1, m3 and m5.
    const int large[] = { 0, 1, 2, 3 };
    for (int t = 0; t <= 3; ++t) {
        QTest::addRow("m=0 t=%d", t) << 0 << t << false << 0;
        for (int m = 2; m <= 6; ++m)
            QTest::addRow("m=%d t=%d", m, t) << m << t << true << (m <= 3 ? small[t] : large[t]);
    }
}

void TestModel::generatorFactors()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(bool, hasCaption);
    QFETCH(int, factors);
    const std::optional<int> named = CodeCatalogue::generatorFactors(m, t);
    // A mismatch here ends the test, so the value below is compared only when one is both present
    // and expected. The 0 in the m = 0 rows is never looked at.
    QCOMPARE(named.has_value(), hasCaption);
    if (named)
        QCOMPARE(*named, factors);
}

void TestModel::minimalFunctionOctal_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("octal"); // empty: no cell

    // Row m - 2, column t - 1. The small fields fill only the t = 1 column. The leading zero of
    // "07" is part of the expected text.
    const char *const cells[5][3] = {
        { "7", "", "" },      { "13", "", "" },        { "23", "37", "07" },
        { "45", "75", "67" }, { "103", "127", "147" },
    };
    for (int m = 2; m <= 6; ++m)
        for (int t = 1; t <= 3; ++t)
            QTest::addRow("m=%d t=%d", m, t) << m << t << QString(cells[m - 2][t - 1]);
    // Values just outside the table on each side, and an unset m, must give no cell instead of
    // reading past its edges.
    QTest::newRow("m=0") << 0 << 1 << QString();
    QTest::newRow("m=7") << 7 << 1 << QString();
    QTest::newRow("t=0") << 4 << 0 << QString();
    QTest::newRow("t=4") << 4 << 4 << QString();
}

void TestModel::minimalFunctionOctal()
{
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(QString, octal);

    const std::optional<std::string> cell = CodeCatalogue::minimalFunctionOctal(m, t);
    QCOMPARE(cell.has_value(), !octal.isEmpty());
    // Rows without a cell stop here, before Derived is asked for an m or t outside the table.
    if (!cell)
        return;
    QCOMPARE(Q(*cell), octal);

    // The cell of column t is the function that t adds to g(x): the minimal
    // polynomial of alpha^(2t - 1).
    const CodeState s = Derived(m, t);
    // Columns 1, 2 and 3 belong to the odd powers 1, 3 and 5. For m = 4, t = 3 the cell "07" reads
    // as 111, which must equal both m5 and the minimal polynomial of alpha^5.
    const std::string &function = t == 1 ? s.m1 : t == 2 ? s.m3 : s.m5;
    const std::string bits = OctalToBits(*cell);
    QCOMPARE(Q(bits), Q(function));
    QCOMPARE(Q(bits), Q(gf2::toBits(gf2::minimalPolynomial(gf2::fromBits(s.m1), 2 * t - 1))));
}

void TestModel::minimalFunctionsAreMinimalPolynomials()
{
    QFETCH(int, m);
    QFETCH(int, t);
    const CodeState s = Derived(m, t);
    const gf2::Poly m1 = gf2::fromBits(s.m1);
    // The field is built from m1, so its degree must be m, and it must be primitive for alpha to
    // run through all 2^m - 1 nonzero elements.
    QCOMPARE(gf2::degree(m1), m);
    QVERIFY(gf2::isPrimitive(m1));
    // m3 is written only from t = 2 on and m5 only at t = 3, so the checks follow t. Each function
    // is confirmed twice, by the oracle's product and by evaluation at the root.
    if (t >= 2) {
        QCOMPARE(Q(s.m3), Q(gf2::toBits(gf2::minimalPolynomial(m1, 3))));
        QVERIFY(VanishesAt(gf2::fromBits(s.m3), m1, 3));
    }
    if (t == 3) {
        QCOMPARE(Q(s.m5), Q(gf2::toBits(gf2::minimalPolynomial(m1, 5))));
        QVERIFY(VanishesAt(gf2::fromBits(s.m5), m1, 5));
    }
}

void TestModel::generatorsDivideXnMinusOne()
{
    QFETCH(int, m);
    QFETCH(int, t);
    const CodeState s = Derived(m, t);
    const gf2::Poly xn1 = gf2::xPowerMinusOne(s.n);
    const gf2::Poly m1 = gf2::fromBits(s.m1);
    // Plain multiplication is enough because the minimal functions are distinct irreducible
    // polynomials. For m = 4, t = 2: 10011 times 11111 is 111010001, of degree 8, so nk = 8 and k
    // = 7.
    gf2::Poly product = m1;
    if (t >= 2)
        product = gf2::multiply(product, gf2::fromBits(s.m3));
    if (t == 3)
        product = gf2::multiply(product, gf2::fromBits(s.m5));
    const gf2::Poly g = gf2::fromBits(s.g);
    QCOMPARE(Q(s.g), Q(gf2::toBits(product)));
    QVERIFY(gf2::divides(m1, g));
    // A cyclic code of length n needs a generator that divides x^n - 1.
    QVERIFY(gf2::divides(g, xn1));

    CodeState extended = Chosen(m, t);
    ++extended.dmin;
    // Only m = 2 may lack an extended code: there (x + 1)(x^2 + x + 1) is already the whole of x^3
    // - 1, which would leave k = 0.
    if (derive(extended).applied != DeriveOutcome::Row::ExtraRoot) {
        QCOMPARE(m, 2);
        return;
    }
    // The extra root is 1, that is the factor x + 1, which gives every code word even weight. It
    // divides x^n - 1 but is not yet in g, so the product must still divide.
    QCOMPARE(Q(extended.g), Q(gf2::toBits(gf2::multiply(gf2::fromBits("11"), g))));
    QVERIFY(gf2::divides(gf2::fromBits(extended.g), xn1));
}

// Runs the tests without creating an application object, so nothing in this class may rely on an
// event loop. The .moc include after it is needed because a class with Q_OBJECT is defined in a
// source file.
QTEST_APPLESS_MAIN(TestModel)

#include "tst_model.moc"
