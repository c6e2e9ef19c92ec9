// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Свой код…": the dialog driven by keys, with what it says of good and bad
// entries; an own code runs through the encoder, the error window and the
// decoder, checked against the tests' own GF(2) arithmetic; the g(x) of a
// catalogue code taken as an own code gives the catalogue code's values; a
// generator too long for the circuits gets the properties alone.

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <span>

#include "app/program_windows.h"
#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/code_setup_window.h"
#include "shell/info_entry_window.h"
#include "shell/main_window.h"
#include "shell/parameter_picker.h"
#include "model/known_generators.h"
#include "model/lab_record.h"
#include "oracle/gf2.h"
#include "support/catalogue_codes.h"
#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/picker_controls.h"
#include "support/controls/result_controls.h"
#include "support/gui_support.h"
#include "support/marked_wording.h"

namespace {

enum class Kind { N = 0, K = 1 };

// The least weight of a nonzero word u(x) g(x) of degree below n, every
// message tried.
int bruteDistance(const std::string &g, int n)
{
    const int nk = static_cast<int>(g.size()) - 1;
    const int k = n - nk;
    int least = n + 1;
    for (long u = 1; u < (1L << k); ++u) {
        std::string info;
        for (int i = k - 1; i >= 0; --i)
            info += (u >> i) & 1 ? '1' : '0';
        const std::string word = gf2::encode(info, g);
        least = std::min(least, static_cast<int>(std::count(word.begin(), word.end(), '1')));
    }
    return least;
}

long periodOf(const std::string &g)
{
    const gf2::Poly poly = gf2::fromBits(g);
    for (int p = 1;; ++p)
        if (gf2::divides(poly, gf2::xPowerMinusOne(p)))
            return p;
}

class OwnCodeDriver
{
public:
    explicit OwnCodeDriver(ProgramWindows &windows) : w(windows) { }

    // From the main window's "Запуск" to the dialog, by Ctrl+Shift+G in the setup window.
    Form *openDialog()
    {
        if (!w.codeSetupWindow().isVisible()) {
            w.mainWindow().show();
            gui::settle();
            gui::click(&w.mainWindow(), MainWindowControls::start);
        }
        QTest::keyClick(&w.codeSetupWindow(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        gui::settle();
        return w.builtWindow(WindowRole::OwnCode);
    }

    void type(const QString &generator, Kind kind, int length)
    {
        Form *dialog = w.builtWindow(WindowRole::OwnCode);
        auto *entry = gui::control<QLineEdit>(dialog, "GeneratorEntry");
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Delete);
        // Characters beyond ASCII (superscript digits) come as key events with
        // their text, as an input method delivers them.
        for (const QChar symbol : generator) {
            if (symbol.unicode() < 0x80)
                QTest::keyClicks(entry, QString(symbol));
            else
                QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(symbol),
                                    Qt::NoModifier);
        }
        auto *lengthKind = gui::control<QComboBox>(dialog, "LengthKind");
        lengthKind->setFocus();
        QTest::keyClick(lengthKind, kind == Kind::N ? Qt::Key_Up : Qt::Key_Down);
        auto *spin = gui::control<QSpinBox>(dialog, "LengthEntry");
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(length));
        gui::settle();
    }

    // Return in the dialog: "Принять".
    void take()
    {
        QTest::keyClick(w.builtWindow(WindowRole::OwnCode)->focusWidget(), Qt::Key_Return);
        gui::settle();
    }

    void enterInformation(const std::string &info)
    {
        gui::click(&w.codeSetupWindow(), CodeSetupControls::enterInfo);
        for (char symbol : info)
            gui::click(&w.infoEntryWindow(),
                       symbol == '1' ? InfoEntryControls::one : InfoEntryControls::zero);
        gui::click(&w.infoEntryWindow(), InfoEntryControls::store);
    }

    // The encoder run through, the word on to the decoder, the symbols at
    // `flips` (from 1) flipped, the decoder run through to the result.
    void runExercise(const std::vector<int> &flips)
    {
        const Exercise &exercise = w.session().exercise();
        const int k = exercise.code.k;
        const int nk = exercise.code.nk;
        const int n = exercise.code.n;
        gui::click(&w.codeSetupWindow(), CodeSetupControls::proceed);
        Form &encoder = w.encoderWindow(exercise.parity());
        QVERIFY(encoder.isVisible());
        for (int i = 0; i < 2 * k; ++i)
            gui::click(&encoder, EncoderControls::step);
        for (int i = 0; i < nk; ++i)
            gui::click(&encoder, EncoderControls::pushRemainder);
        gui::click(&encoder, EncoderControls::toDecoder);
        Form &decoder = w.decoderWindow(exercise.parity());
        QVERIFY(decoder.isVisible());
        gui::click(&decoder, DecoderControls::errors);
        for (int position : flips)
            gui::click(&w.errorWindow(),
                       QStringLiteral("Label%1").arg(position).toLatin1().constData());
        gui::click(&w.errorWindow(), ErrorWindowControls::back);
        for (int i = 0; i < 2 * n; ++i)
            gui::click(&decoder, DecoderControls::step);
        gui::click(&decoder, DecoderControls::result);
    }

    ProgramWindows &w;
};

std::string someInformation(int k)
{
    std::string info;
    for (int i = 0; i < k; ++i)
        info += "1101001110"[i % 10];
    return info;
}

// Every cell and heading of the protocols of both circuits of the exercise's
// kind, as the student reads them.
QStringList protocolTexts(ProgramWindows &windows)
{
    QStringList texts;
    const Parity parity = windows.session().exercise().parity();
    for (WindowRole circuit : { Windows::encoderRole(parity), Windows::decoderRole(parity) }) {
        Form &protocol = windows.window(Windows::protocolRole(circuit));
        protocol.show();
        gui::settle();
        for (const char *name : { "ClockTable", "DivisionTable" }) {
            auto *table = gui::control<QTableWidget>(&protocol, name);
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *heading = table->horizontalHeaderItem(c))
                    texts << heading->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
        protocol.close();
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestOwnCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void init();
    void cleanup();
    void goodEntriesShowTheCode_data();
    void goodEntriesShowTheCode();
    void badEntriesChangeNothing_data();
    void badEntriesChangeNothing();
    void aKnownGeneratorIsPickedWithItsSource();
    void aTypedKnownGeneratorIsTheListsEntry_data();
    void aTypedKnownGeneratorIsTheListsEntry();
    void catalogueGeneratorGivesTheCatalogueValues_data();
    void catalogueGeneratorGivesTheCatalogueValues();
    void theProtocolsAreTheCatalogueCodes_data();
    void theProtocolsAreTheCatalogueCodes();
    void shortenedCodesAndCrcsRunThroughTheCircuits_data();
    void shortenedCodesAndCrcsRunThroughTheCircuits();
    void aLongGeneratorGetsThePropertiesAlone();
    void aWordOf40SymbolsStandsUnderTheSentWord();
    void pickingMLeavesTheOwnCode();

private:
    std::unique_ptr<gui::MessageBoxRecorder> m_boxes;
};

void TestOwnCode::init()
{
    m_boxes = std::make_unique<gui::MessageBoxRecorder>();
}

void TestOwnCode::cleanup()
{
    m_boxes.reset();
}

void TestOwnCode::goodEntriesShowTheCode_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("form");

    QTest::newRow("Golay, binary")
            << "110001110101" << Kind::N << 23 << "110001110101" << 23 << "циклический код";
    QTest::newRow("Hamming, terms")
            << "x^4 + x + 1" << Kind::N << 15 << "10011" << 15 << "циклический код";
    QTest::newRow("superscripts, any order")
            << "1 + x + x⁴" << Kind::N << 15 << "10011" << 15 << "циклический код";
    QTest::newRow("hexadecimal, by k")
            << "0x13" << Kind::K << 6 << "10011" << 10 << "укороченный циклический код";
    QTest::newRow("beyond the period") << "x3+x+1" << Kind::N << 9 << "1011" << 9 << "длиннее периода";
}

// Degree, period, form, k and the true distance, as the tests' own arithmetic
// finds them.
void TestOwnCode::goodEntriesShowTheCode()
{
    QFETCH(QString, entry);
    QFETCH(Kind, kind);
    QFETCH(int, length);
    QFETCH(QString, bits);
    QFETCH(int, n);
    QFETCH(QString, form);

    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    QVERIFY(dialog && dialog->isVisible());
    driver.type(entry, kind, length);

    const std::string g = bits.toStdString();
    const int degree = static_cast<int>(g.size()) - 1;
    QCOMPARE(gui::text(dialog, "Fault"), QString());
    QVERIFY2(gui::text(dialog, "Degree")
                     .startsWith(
                             QStringLiteral("Степень g(x): %1, период: %2 ").arg(degree).arg(periodOf(g))),
             qPrintable(gui::text(dialog, "Degree")));
    QCOMPARE(gui::text(dialog, "Shape"),
             QStringLiteral("n = %1, k = %2: ").arg(n).arg(n - degree)
                     + gui::text(dialog, "Shape").section(QStringLiteral(": "), 1));
    QVERIFY(gui::text(dialog, "Shape").contains(form));
    QCOMPARE(gui::text(dialog, "Distance"),
             QStringLiteral("Минимальное расстояние d min = %1").arg(bruteDistance(g, n)));
    QCOMPARE(gui::text(dialog, "Circuits"), QString());

    driver.take();
    QVERIFY(!dialog->isVisible());
    const std::optional<OwnCode> &own = windows.session().ownCode();
    QVERIFY(own);
    QCOMPARE(own->n, n);
    QCOMPARE(GeneratorEntry::toBits(own->g), g);
    const CodeState &code = windows.session().code();
    QCOMPARE(code.dmin, bruteDistance(g, n));
    // The setup window shows the code; m and t are no numbers of it.
    Form &setup = windows.codeSetupWindow();
    QCOMPARE(gui::text(&setup, CodeSetupControls::m), QStringLiteral("—"));
    QCOMPARE(gui::text(&setup, CodeSetupControls::t), QStringLiteral("—"));
    QCOMPARE(gui::text(&setup, CodeSetupControls::n), QString::number(n));
    QCOMPARE(gui::text(&setup, CodeSetupControls::dmin), QString::number(code.dmin));
    QCOMPARE(gui::text(&setup, CodeSetupControls::generator), bits);
    QCOMPARE(gui::text(&setup, CodeSetupControls::nk), QString::number(degree));
    QCOMPARE(gui::text(&setup, CodeSetupControls::k), QString::number(n - degree));
    QVERIFY(!gui::button(&setup, CodeSetupControls::minFunctions)->isEnabled());
}

void TestOwnCode::badEntriesChangeNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    const QString generator = QStringLiteral("GeneratorEntry");
    const QString length = QStringLiteral("LengthEntry");
    QTest::newRow("empty") << "   " << Kind::N << 15 << "Введите g(x)" << generator;
    QTest::newRow("not a term") << "x^8 + y + 1" << Kind::N << 15 << "«y» на месте 7" << generator;
    QTest::newRow("cut off") << "x^8 + " << Kind::N << 15 << "в конце записи" << generator;
    QTest::newRow("repeated term")
            << "x^3 + x^3 + 1" << Kind::N << 15 << "Член повторяется" << generator;
    QTest::newRow("zero") << "000" << Kind::N << 15 << "g(x) = 0" << generator;
    QTest::newRow("degree 0") << "1" << Kind::N << 15 << "степень 0" << generator;
    QTest::newRow("zero constant term") << "x^3 + x" << Kind::N << 15 << "делится на x" << generator;
    QTest::newRow("degree above the limit") << "x^33 + 1" << Kind::N << 40 << "выше 32" << generator;
    QTest::newRow("n not above the degree")
            << "100000111" << Kind::N << 8 << "n = 8 не больше степени g(x) (8)" << length;
    QTest::newRow("no message") << "100000111" << Kind::K << 0 << "k = 0" << length;
    QTest::newRow("n above the limit")
            << "100000111" << Kind::N << 5000 << "n = 5000 больше 4128" << length;
}

// Each bad entry is named with its place; "Принять" then sends the student to
// the entry at fault and leaves the session as it was.
void TestOwnCode::badEntriesChangeNothing()
{
    QFETCH(QString, entry);
    QFETCH(Kind, kind);
    QFETCH(int, length);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    const Exercise before = windows.session().exercise();
    QSignalSpy changes(&windows.session(), &ExerciseSession::codeChanged);
    driver.type(entry, kind, length);
    QVERIFY2(gui::text(dialog, "Fault").contains(message), qPrintable(gui::text(dialog, "Fault")));
    QCOMPARE(gui::text(dialog, "Distance"), QString());

    driver.take();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget()->objectName(), focused);
    QVERIFY(!windows.session().ownCode());
    QVERIFY(windows.session().exercise().code == before.code);
    QCOMPARE(changes.count(), 0);
    // Escape leaves the dialog, and still nothing has changed.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    gui::settle();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!windows.session().ownCode());
}

// The list fills in the generator and the length it is known at, and the
// code taken carries its name to the setup window.
void TestOwnCode::aKnownGeneratorIsPickedWithItsSource()
{
    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    auto *known = gui::control<QComboBox>(dialog, "KnownGenerators");
    const int golay = known->findText(QStringLiteral("Golay (23, 12)"), Qt::MatchStartsWith);
    QVERIFY(golay > 0);
    QVERIFY(known->itemText(golay).contains(QStringLiteral("совершенный код")));
    // Every known generator is offered by its name with where it is used.
    const std::span<const KnownGenerator> all = knownGenerators();
    QCOMPARE(known->count(), static_cast<int>(all.size()) + 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString name = QString::fromUtf8(all[i].name) + QStringLiteral(" — ");
        const QString item = known->itemText(static_cast<int>(i) + 1);
        QVERIFY2(item.startsWith(name) && item.size() > name.size(), qPrintable(item));
    }
    known->setFocus();
    while (known->currentIndex() < golay)
        QTest::keyClick(known, Qt::Key_Down);
    gui::settle();
    QCOMPARE(gui::control<QLineEdit>(dialog, "GeneratorEntry")->text(), QStringLiteral("110001110101"));
    QCOMPARE(gui::control<QSpinBox>(dialog, "LengthEntry")->value(), 23);
    QCOMPARE(gui::text(dialog, "Distance"), QStringLiteral("Минимальное расстояние d min = 7"));
    driver.take();
    QCOMPARE(windows.session().ownCode()->name, std::string("Golay (23, 12)"));
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::status),
             QStringLiteral("Свой код: Golay (23, 12)"));

    // A CRC is offered by its message length; an edited generator has no name.
    driver.openDialog();
    const int crc = known->findText(QStringLiteral("CRC-8/ITU-T"), Qt::MatchStartsWith);
    known->setCurrentIndex(crc);
    gui::settle();
    QCOMPARE(gui::control<QComboBox>(dialog, "LengthKind")->currentIndex(), int(Kind::K));
    QVERIFY(gui::text(dialog, "Shape").startsWith(QStringLiteral("n = 24, k = 16")));
    auto *entry = gui::control<QLineEdit>(dialog, "GeneratorEntry");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_End);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, QStringLiteral("01"));
    QCOMPARE(gui::text(dialog, "Fault"), QString());
    driver.take();
    QCOMPARE(windows.session().ownCode()->name, std::string());
}

void TestOwnCode::aTypedKnownGeneratorIsTheListsEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("length"); // n
    QTest::addColumn<QString>("name"); // empty: not in the list
    QTest::newRow("0x107") << QStringLiteral("0x107") << 24 << QStringLiteral("CRC-8/ITU-T");
    QTest::newRow("terms") << QStringLiteral("x^8 + x^2 + x + 1") << 24
                           << QStringLiteral("CRC-8/ITU-T");
    QTest::newRow("Golay by bits")
            << QStringLiteral("110001110101") << 23 << QStringLiteral("Golay (23, 12)");
    QTest::newRow("not in the list") << QStringLiteral("0x105") << 24 << QString();
}

// Typed in any form, a generator the list holds selects its entry, and the
// setup window's status line names it.
void TestOwnCode::aTypedKnownGeneratorIsTheListsEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, length);
    QFETCH(QString, name);
    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    auto *known = gui::control<QComboBox>(dialog, "KnownGenerators");
    // An entry picked before gives way to what is typed.
    known->setCurrentIndex(known->findText(QStringLiteral("CRC-16/ITU-T"), Qt::MatchStartsWith));
    driver.type(typed, Kind::N, length);
    if (name.isEmpty())
        QCOMPARE(known->currentIndex(), 0);
    else
        QVERIFY2(known->currentText().startsWith(name + QStringLiteral(" — ")),
                 qPrintable(known->currentText()));
    // The entry was typed, so it stays as typed.
    QCOMPARE(gui::control<QLineEdit>(dialog, "GeneratorEntry")->text(), typed);
    driver.take();
    QCOMPARE(QString::fromStdString(windows.session().ownCode()->name), name);
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::status),
             name.isEmpty() ? QStringLiteral("Свой код") : QStringLiteral("Свой код: ") + name);
}

void TestOwnCode::catalogueGeneratorGivesTheCatalogueValues_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kCatalogueCodes)); ++row)
        QTest::newRow(kCatalogueCodes[row].name) << row;
}

// The catalogue code typed as an own code: the same sizes and distance, the
// same circuit window, the same words on the line and in the decoder, the
// same lab record but for the lines of the field.
void TestOwnCode::catalogueGeneratorGivesTheCatalogueValues()
{
    QFETCH(int, row);
    const CatalogueCode &code = kCatalogueCodes[row];
    const std::string info = someInformation(code.k());

    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    driver.openDialog();
    driver.type(QString::fromLatin1(code.g), Kind::N, code.n());
    driver.take();
    const Exercise &exercise = windows.session().exercise();
    QCOMPARE(exercise.code.n, code.n());
    QCOMPARE(exercise.code.k, code.k());
    QCOMPARE(exercise.code.nk, code.nk());
    QCOMPARE(exercise.code.dmin, code.dmin());
    QCOMPARE(exercise.parity(), code.even ? Parity::Even : Parity::Odd);

    driver.enterInformation(info);
    driver.runExercise({ 1, code.n() });
    const std::string word = gf2::encode(info, code.g);
    QCOMPARE(exercise.sent, word);
    std::string received = word;
    received.front() ^= 1;
    received.back() ^= 1;
    QCOMPARE(exercise.received, received);
    QCOMPARE(exercise.remainder, gf2::remainderStages(received, code.g));
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::verdict),
             QStringLiteral("Все ошибки обнаружены"));
    // The multiplicity corrected, from the true distance, is the catalogue's t.
    QCOMPARE(gui::text(&windows.resultWindow(), ResultControls::corrected), QString::number(code.t));

    // The record: the catalogue's lines of the code, less m, t and the extra
    // root, and a line that names the own code.
    const std::optional<OwnCode> own = windows.session().ownCode();
    QVERIFY(own);
    const std::vector<LabField> owned =
            labRecordFields(labRecordOf(exercise, nullptr, nullptr, &*own), kMarked);
    Exercise catalogue = exercise;
    catalogue.code.m = code.m;
    catalogue.code.t = code.t;
    catalogue.code.m1 = code.m1;
    catalogue.code.m3 = code.m3;
    catalogue.code.m5 = code.m5;
    std::vector<LabField> expected = labRecordFields(labRecordOf(catalogue, nullptr, nullptr), kMarked);
    std::erase_if(expected, [](const LabField &field) {
        return field.name == marked(LabText::FieldDegree) || field.name == marked(LabText::Corrects)
                || field.name == marked(LabText::ExtraRoot) || field.name.starts_with("m1")
                || field.name.starts_with("m3") || field.name.starts_with("m5");
    });
    // Typed, a generator the list of known ones holds goes by its name there.
    const std::optional<std::size_t> known = knownGeneratorOf(own->g);
    const std::string name = known ? knownGenerators()[*known].name : "";
    QCOMPARE(own->name, name);
    expected.insert(expected.begin() + 3,
                    { marked(LabText::Code), marked(LabText::OwnCode) + (known ? ", " + name : "") });
    QCOMPARE(owned.size(), expected.size());
    for (std::size_t i = 0; i < owned.size(); ++i) {
        QCOMPARE(owned[i].name, expected[i].name);
        QCOMPARE(owned[i].value, expected[i].value);
    }
}

void TestOwnCode::theProtocolsAreTheCatalogueCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("script");
    QTest::newRow("m4 t2") << "m4 t2"
                           << "m4 t2";
    QTest::newRow("m3 t1 +1") << "m3 t1 +1"
                              << "m3 t1 root";
    QTest::newRow("m6 t3") << "m6 t3"
                           << "m6 t3";
}

// The same exercise, once on the catalogue code picked by m and t and once on
// its g(x) typed: the protocols of both circuits read alike, cell by cell.
void TestOwnCode::theProtocolsAreTheCatalogueCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, script);
    const CatalogueCode &c = catalogueCode(code.toLatin1().constData());
    const std::string info = someInformation(c.k());

    ProgramWindows catalogue;
    SetupDriver setup(catalogue);
    setup.launch();
    setup.run(script);
    OwnCodeDriver catalogueRun(catalogue);
    catalogueRun.enterInformation(info);
    catalogueRun.runExercise({ 2, 3 });
    QVERIFY(!catalogue.session().ownCode());

    ProgramWindows own;
    OwnCodeDriver ownRun(own);
    ownRun.openDialog();
    ownRun.type(QString::fromLatin1(c.g), Kind::N, c.n());
    ownRun.take();
    ownRun.enterInformation(info);
    ownRun.runExercise({ 2, 3 });
    QVERIFY(own.session().ownCode());

    const QStringList expected = protocolTexts(catalogue);
    QVERIFY(expected.size() > 4 * c.n());
    QCOMPARE(protocolTexts(own), expected);
}

void TestOwnCode::shortenedCodesAndCrcsRunThroughTheCircuits_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("even");

    // CRC-4/ITU shortened to 10 symbols: d = 3, the narrow window.
    QTest::newRow("shortened Hamming") << "0x13" << Kind::K << 6 << false;
    // CRC-8/ITU-T, x^8 + x^2 + x + 1 = (x + 1)(...): an even distance.
    QTest::newRow("CRC-8/ITU-T") << "x^8 + x^2 + x + 1" << Kind::K << 16 << true;
    QTest::newRow("CRC-16/ITU-T") << "0x11021" << Kind::K << 5 << true;
    // A degree of 19 fills the wide window's two rows whatever the distance.
    QTest::newRow("degree 19, odd distance") << "x^19 + x^5 + x^2 + x + 1" << Kind::K << 3 << true;
}

void TestOwnCode::shortenedCodesAndCrcsRunThroughTheCircuits()
{
    QFETCH(QString, entry);
    QFETCH(Kind, kind);
    QFETCH(int, length);
    QFETCH(bool, even);

    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    driver.type(entry, kind, length);
    QCOMPARE(gui::text(dialog, "Fault"), QString());
    driver.take();
    QVERIFY(windows.session().ownCode());
    const Exercise &exercise = windows.session().exercise();
    const std::string g = exercise.code.g;
    QCOMPARE(exercise.parity(), even ? Parity::Even : Parity::Odd);

    const std::string info = someInformation(exercise.code.k);
    driver.enterInformation(info);
    driver.runExercise({ 2 });
    const std::string word = gf2::encode(info, g);
    QCOMPARE(exercise.sent, word);
    std::string received = word;
    received[1] ^= 1;
    QCOMPARE(exercise.remainder, gf2::remainderStages(received, g));
    QVERIFY(exercise.remainder.find('1') != std::string::npos);
}

// CRC-32 has no circuit: the dialog says why, the properties open, and the
// setup window goes no further.
void TestOwnCode::aLongGeneratorGetsThePropertiesAlone()
{
    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    Form *dialog = driver.openDialog();
    driver.type(QStringLiteral("0x104C11DB7"), Kind::K, 32);
    QVERIFY(gui::text(dialog, "Circuits").startsWith(QStringLiteral("Схем нет: регистр из 32 ячеек")));
    driver.take();
    QVERIFY(windows.session().ownCode());
    QCOMPARE(windows.session().code().nk, 32);
    Form *properties = windows.builtWindow(WindowRole::CodeProperties);
    QVERIFY(properties && properties->isVisible());
    properties->close();
    gui::settle();

    m_boxes->calls.clear();
    gui::click(&windows.codeSetupWindow(), CodeSetupControls::proceed);
    QCOMPARE(m_boxes->calls.size(), std::size_t(1));
    QVERIFY(m_boxes->calls.front().text.startsWith(QStringLiteral("У этого кода нет схем")));
    QVERIFY(!windows.encoderWindow(Parity::Even).isVisible());
    QVERIFY(!windows.encoderWindow(Parity::Odd).isVisible());
}

// The catalogue knows words of 3, 7, 15, 31 and 63 symbols; a word of another
// length above 31 stands centred under the sent word in the wide window, one
// label under each digit.
void TestOwnCode::aWordOf40SymbolsStandsUnderTheSentWord()
{
    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    driver.openDialog();
    driver.type(QStringLiteral("100000111"), Kind::K, 32);
    driver.take();
    driver.enterInformation(someInformation(32));
    gui::click(&windows.codeSetupWindow(), CodeSetupControls::proceed);
    Form &encoder = windows.encoderWindow(windows.session().exercise().parity());
    for (int i = 0; i < 64; ++i)
        gui::click(&encoder, EncoderControls::step);
    for (int i = 0; i < 8; ++i)
        gui::click(&encoder, EncoderControls::pushRemainder);
    gui::click(&encoder, EncoderControls::toDecoder);
    gui::click(&windows.decoderWindow(windows.session().exercise().parity()), DecoderControls::errors);

    ErrorWindow &errors = windows.errorWindow();
    QVERIFY(errors.isVisible());
    auto *panel = gui::control<QLabel>(&errors, ErrorWindowControls::sent);
    QCOMPARE(panel->text(), QString::fromStdString(windows.session().exercise().sent));
    QCOMPARE(panel->width(), 415);
    QCOMPARE(panel->fontMetrics().horizontalAdvance(panel->text()), 6 * 40);
    for (int i = 1; i <= ErrorWindow::kSymbols; ++i) {
        auto *label = gui::control<QLabel>(&errors,
                                           QStringLiteral("Label%1").arg(i).toLatin1().constData());
        if (i > 40)
            QCOMPARE(label->y(), 200);
        else
            QCOMPARE(label->geometry(), QRect((415 - 6 * 40) / 2 + 6 * (i - 1), 40, 6, 13));
    }
    gui::click(&errors, ErrorWindowControls::symbol(40));
    QCOMPARE(gui::text(&errors, ErrorWindowControls::errorCount), QStringLiteral("1"));
    gui::click(&errors, ErrorWindowControls::back);
    QCOMPARE(windows.session().exercise().flips, std::vector<int>{ 39 });
}

// The m picker goes back to the catalogue's codes.
void TestOwnCode::pickingMLeavesTheOwnCode()
{
    ProgramWindows windows;
    OwnCodeDriver driver(windows);
    driver.openDialog();
    driver.type(QStringLiteral("110001110101"), Kind::N, 23);
    driver.take();
    QVERIFY(windows.session().ownCode());
    gui::click(&windows.codeSetupWindow(), CodeSetupControls::chooseM);
    gui::click(&windows.mPicker(), MPickerControls::digit(4));
    gui::click(&windows.mPicker(), MPickerControls::back);
    QVERIFY(!windows.session().ownCode());
    QCOMPARE(windows.session().code().m, 4);
    QCOMPARE(windows.session().code().n, 15);
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::m), QStringLiteral("4"));
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::t), QStringLiteral("0"));
    QCOMPARE(gui::text(&windows.codeSetupWindow(), CodeSetupControls::status), QString());
}

QTEST_MAIN(TestOwnCode)
#include "tst_own_code.moc"
