// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in the protocol: before each clock of the division the student
// types the next partial remainder and the quotient digit, by keys, and the
// protocol checks it. The answers come from the tests' own GF(2) division.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "frame/practice_box.h"
#include "oracle/gf2.h"
#include "protocol/protocol_window.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/gui_support.h"
#include "support/practice_presses.h"

namespace {

// A step of the division as the oracle works it: the remainder after the
// clock, nk digits highest first, and the step's quotient digit.
struct OracleStep
{
    std::string remainder;
    char quotient;
};

// The encoder's step after `taken` information digits: x^nk times the
// information so far, divided by g(x).
OracleStep encoderStep(const std::string &info, const std::string &g, int taken)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const gf2::Poly dividend = gf2::fromBits(info.substr(0, taken) + std::string(nk, '0'));
    const gf2::Division d = gf2::divide(dividend, gf2::fromBits(g));
    return { gf2::toBits(d.remainder, nk), !d.quotient.empty() && d.quotient[0] ? '1' : '0' };
}

// The decoder's step after `taken` received digits (taken > nk).
OracleStep decoderStep(const std::string &received, const std::string &g, int taken)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const gf2::Division d = gf2::divide(gf2::fromBits(received.substr(0, taken)), gf2::fromBits(g));
    return { gf2::toBits(d.remainder, nk), !d.quotient.empty() && d.quotient[0] ? '1' : '0' };
}

const std::string kInfo = "1101";

ProtocolWindow *openProtocol(ProgramWindows &windows, QWidget *circuit)
{
    QTest::keyClick(circuit, Qt::Key_F7);
    gui::settle();
    for (WindowRole role : { WindowRole::OddEncoder, WindowRole::OddDecoder })
        if (windows.builtWindow(role) == circuit)
            return static_cast<ProtocolWindow *>(windows.builtWindow(Windows::protocolRole(role)));
    return nullptr;
}

PracticeBox *boxOf(QWidget *protocol)
{
    return protocol->findChild<PracticeBox *>(QStringLiteral("DivisionPractice"));
}

// Types the two entries and presses Enter in the last, as a student would.
void enter(QWidget *protocol, const QString &remainder, const QString &quotient)
{
    auto *remainderField = protocol->findChild<QLineEdit *>(QStringLiteral("PracticeRemainder"));
    auto *quotientField = protocol->findChild<QLineEdit *>(QStringLiteral("PracticeQuotient"));
    remainderField->setFocus();
    QTest::keyClicks(remainderField, remainder);
    QTest::keyClick(remainderField, Qt::Key_Tab);
    QTest::keyClicks(quotientField, quotient);
    QTest::keyClick(quotientField, Qt::Key_Return);
    gui::settle();
}

// One clock of the encoder: the symbol to the input, then into the register.
void clockEncoder(EncoderWindow *encoder)
{
    practice::press(encoder);
    practice::press(encoder);
}

QString flippedAt(const std::string &word, int i)
{
    QString text = QString::fromStdString(word);
    text[i] = text[i] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

class TestDivisionPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }

    void checksTheNextStep_data();
    void checksTheNextStep();
    void followsTheClocks();
    void decoderAsksOnlyDivisionSteps();
    void nothingChangesWithPracticeOff();
    void showingItChangesNothing();
    void everyFieldTakesAClick_data();
    void everyFieldTakesAClick();
};

// m = 4, t = 1 (g = x^4 + x + 1): the step of the second clock, typed.
void TestDivisionPractice::checksTheNextStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("wrongDigit"); // of the remainder, -1 for none
    QTest::addColumn<bool>("wrongQuotient");
    QTest::newRow("right") << "right" << -1 << false;
    QTest::newRow("one digit wrong") << "wrong" << 2 << false;
    QTest::newRow("first digit wrong") << "wrong" << 0 << false;
    QTest::newRow("quotient wrong") << "wrong" << -1 << true;
    QTest::newRow("both wrong") << "wrong" << 3 << true;
    QTest::newRow("malformed digit") << "malformed" << -1 << false;
    QTest::newRow("too short") << "short" << -1 << false;
    QTest::newRow("revealed") << "reveal" << -1 << false;
}

void TestDivisionPractice::checksTheNextStep()
{
    QFETCH(QString, kind);
    QFETCH(int, wrongDigit);
    QFETCH(bool, wrongQuotient);
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m4 t1");
    windows.session().setPracticeMode(true);
    EncoderWindow *encoder = gui::openEncoder(windows, code, kInfo + std::string(code.k() - 4, '0'));
    ProtocolWindow *protocol = openProtocol(windows, encoder);
    QVERIFY(protocol);
    clockEncoder(encoder);
    QCOMPARE(protocol->askedClock(), 2);
    const OracleStep step = encoderStep(kInfo, code.g, 2);
    PracticeBox *box = boxOf(protocol);
    QVERIFY(box->isVisible());

    if (kind == "right") {
        enter(protocol, QString::fromStdString(step.remainder), QString(QLatin1Char(step.quotient)));
        QVERIFY2(box->spokenVerdict().startsWith(QStringLiteral("✓")),
                 qPrintable(box->spokenVerdict()));
        QVERIFY(!box->lineEdit(0)->isEnabled());
        QCOMPARE(windows.session().score().tally(StepKind::Division).firstTry, 1);
    } else if (kind == "wrong") {
        const QString remainder = wrongDigit >= 0 ? flippedAt(step.remainder, wrongDigit)
                                                  : QString::fromStdString(step.remainder);
        const QString quotient = QString(
                QLatin1Char(wrongQuotient ? (step.quotient == '1' ? '0' : '1') : step.quotient));
        // The verdict takes its room in the box: the tables stay where they are.
        auto *division = protocol->findChild<QTableWidget *>(QStringLiteral("DivisionTable"));
        const QRect place = division->geometry();
        enter(protocol, remainder, quotient);
        QCOMPARE(division->geometry(), place);
        std::vector<int> fields;
        if (wrongDigit >= 0)
            fields.push_back(0);
        if (wrongQuotient)
            fields.push_back(1);
        QCOMPARE(box->markedFields(), fields);
        const QString spoken = box->spokenVerdict();
        QVERIFY2(spoken.startsWith(QStringLiteral("✗")), qPrintable(spoken));
        // The wrong digit named by its power, x^(nk-1-i), and only that one.
        for (int i = 0; i < code.nk(); ++i) {
            const int power = code.nk() - 1 - i;
            const QString term = power == 0 ? QStringLiteral("1")
                    : power == 1            ? QStringLiteral("x")
                                            : QStringLiteral("x^%1").arg(power);
            const QRegularExpression named(
                    QStringLiteral("при [^;.]*\\b%1(?![\\^\\d])").arg(QRegularExpression::escape(term)));
            QCOMPARE(spoken.contains(named), i == wrongDigit);
        }
        QCOMPARE(spoken.contains(QStringLiteral("цифра частного")), wrongQuotient);
        QVERIFY(box->verdictText().contains(QStringLiteral("underline")));
        QVERIFY(box->lineEdit(0)->isEnabled());
        QCOMPARE(windows.session().score().tally(StepKind::Division).retries, 1);
        QCOMPARE(windows.session().score().tally(StepKind::Division).steps, 0);
        // A retry, right now.
        box->lineEdit(0)->clear();
        box->lineEdit(1)->clear();
        enter(protocol, QString::fromStdString(step.remainder), QString(QLatin1Char(step.quotient)));
        QCOMPARE(windows.session().score().tally(StepKind::Division).rightAfterRetries(), 1);
    } else if (kind == "malformed" || kind == "short") {
        enter(protocol, kind == "short" ? QStringLiteral("10") : QStringLiteral("1 2 0 1"),
              QStringLiteral("1"));
        QVERIFY2(box->spokenVerdict().startsWith(QStringLiteral("Не прочитано")),
                 qPrintable(box->spokenVerdict()));
        QVERIFY(box->spokenVerdict().contains(kind == "short"
                                                      ? QStringLiteral("нужно символов: 4")
                                                      : QStringLiteral("отличная от 0 и 1")));
        QVERIFY(box->markedFields().empty());
        QCOMPARE(windows.session().score().tally(StepKind::Division), StepTally{});
    } else {
        QTest::keyClick(box->lineEdit(0), Qt::Key_Tab);
        gui::click(box->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
        QVERIFY(box->spokenVerdict().contains(QString::fromStdString(step.remainder)));
        QCOMPARE(windows.session().score().tally(StepKind::Division).reveals, 1);
    }
}

// The step asked is always the next clock's; a step the circuit made
// untried is not counted, one tried wrongly counts as shown.
void TestDivisionPractice::followsTheClocks()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m3 t1");
    windows.session().setPracticeMode(true);
    const std::string info = "1011";
    EncoderWindow *encoder = gui::openEncoder(windows, code, info);
    ProtocolWindow *protocol = openProtocol(windows, encoder);
    QCOMPARE(protocol->askedClock(), 1);
    // Half a clock: the symbol waits at the input, the step is still the same.
    practice::press(encoder);
    QCOMPARE(protocol->askedClock(), 1);
    practice::press(encoder);
    QCOMPARE(protocol->askedClock(), 2);
    QCOMPARE(windows.session().score().tally(StepKind::Division), StepTally{});

    const OracleStep second = encoderStep(info, code.g, 2);
    enter(protocol, flippedAt(second.remainder, 0), QString(QLatin1Char(second.quotient)));
    clockEncoder(encoder);
    QCOMPARE(protocol->askedClock(), 3);
    const StepTally division = windows.session().score().tally(StepKind::Division);
    QCOMPARE(division.reveals, 1);
    QCOMPARE(division.retries, 1);

    const OracleStep third = encoderStep(info, code.g, 3);
    enter(protocol, QString::fromStdString(third.remainder), QString(QLatin1Char(third.quotient)));
    QCOMPARE(windows.session().score().tally(StepKind::Division).firstTry, 1);
    clockEncoder(encoder);
    clockEncoder(encoder);
    // Past the last information digit the division is over.
    QCOMPARE(protocol->askedClock(), -1);
    QVERIFY(!boxOf(protocol)->lineEdit(0)->isVisible());
}

// The decoder's first nk clocks only fill the stages: nothing is asked then.
void TestDivisionPractice::decoderAsksOnlyDivisionSteps()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m3 t1");
    windows.session().setPracticeMode(true);
    DecoderWindow *decoder = gui::openDecoder(windows, code, "1011");
    ProtocolWindow *protocol = openProtocol(windows, decoder);
    const std::string received = windows.session().decoder().receivedWord();
    for (int clock = 1; clock <= code.nk(); ++clock) {
        QCOMPARE(protocol->askedClock(), -1);
        practice::press(decoder);
        practice::press(decoder);
    }
    QCOMPARE(protocol->askedClock(), code.nk() + 1);
    const OracleStep step = decoderStep(received, code.g, code.nk() + 1);
    enter(protocol, QString::fromStdString(step.remainder), QString(QLatin1Char(step.quotient)));
    QCOMPARE(windows.session().score().tally(StepKind::Division).firstTry, 1);
}

// With practice off the protocol is laid out as before, and turning it on
// and off again gives the same places back.
void TestDivisionPractice::nothingChangesWithPracticeOff()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m3 t1");
    EncoderWindow *encoder = gui::openEncoder(windows, code, "1011");
    ProtocolWindow *protocol = openProtocol(windows, encoder);
    QVERIFY(!boxOf(protocol)->isVisible());
    auto *division = protocol->findChild<QTableWidget *>(QStringLiteral("DivisionTable"));
    const QRect before = division->geometry();
    windows.session().setPracticeMode(true);
    gui::settle();
    QVERIFY(boxOf(protocol)->isVisible());
    QVERIFY(division->height() < before.height());
    QCOMPARE(protocol->askedClock(), 1);
    windows.session().setPracticeMode(false);
    gui::settle();
    QVERIFY(!boxOf(protocol)->isVisible());
    QCOMPARE(division->geometry(), before);
}

// The step asked goes on with the circuit whether the protocol is open or
// not; opening it mid-run shows that step and asks nothing new.
void TestDivisionPractice::showingItChangesNothing()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m3 t1");
    windows.session().setPracticeMode(true);
    EncoderWindow *encoder = gui::openEncoder(windows, code, "1011");
    clockEncoder(encoder);
    const DivisionPractice &practice =
            windows.session().divisionPractice(ExerciseSession::Run::Encoder);
    QCOMPARE(practice.askedClock(), 2);
    QSignalSpy changes(&windows.session(), &ExerciseSession::divisionPracticeChanged);
    QSignalSpy score(&windows.session(), &ExerciseSession::scoreChanged);
    ProtocolWindow *protocol = openProtocol(windows, encoder);
    QVERIFY(protocol->isVisible());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(score.count(), 0);
    QCOMPARE(protocol->askedClock(), 2);
    QVERIFY(boxOf(protocol)->lineEdit(0)->isEnabled());
    QVERIFY(boxOf(protocol)
                    ->findChild<QLabel *>(QStringLiteral("PracticePrompt"))
                    ->text()
                    .contains(QStringLiteral("такт 2")));
}

void TestDivisionPractice::everyFieldTakesAClick_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow, beside a circuit on a small screen") << 300;
    QTest::newRow("at its designed width") << 640;
}

// The entry of a step, at any width the protocol is given: no control lies
// over another, and a click in each field puts the caret there.
void TestDivisionPractice::everyFieldTakesAClick()
{
    QFETCH(int, width);
    ProgramWindows windows;
    windows.session().setPracticeMode(true);
    EncoderWindow *encoder = gui::openEncoder(windows, catalogueCode("m4 t1"), "10110011101");
    ProtocolWindow *protocol = openProtocol(windows, encoder);
    protocol->setClientSize({ width, protocol->height() });
    boxOf(protocol)->setButtonsBelow(width < 520);
    gui::settle();
    PracticeBox *box = boxOf(protocol);
    QList<QWidget *> shown;
    for (QWidget *control : box->findChildren<QWidget *>())
        if (control->isVisible())
            shown << control;
    for (QWidget *a : shown) {
        QVERIFY2(box->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : shown)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QStringLiteral(" over ") + b->objectName()));
    }
    for (const char *name : { "PracticeRemainder", "PracticeQuotient" }) {
        auto *field = protocol->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(field && field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTRY_COMPARE(QApplication::focusWidget(), field);
    }
}

QTEST_MAIN(TestDivisionPractice)
#include "tst_division_practice.moc"
