// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code properties window: the weight distribution it shows, the
// experiment it runs beside the window's work and how it stops, and how the
// code setup window and the result window open it; for a code of the
// student's own, the weights and distances by message length it counts, off
// the window's thread where that takes long.

#include <QAbstractSpinBox>
#include <QAction>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <qcustomplot.h>

#include "analysis/code_properties_window.h"
#include "decoder/result_window.h"
#include "model/any_code.h"
#include "model/channel_experiment.h"
#include "model/weight_distribution.h"
#include "oracle/brute_distance.h"
#include "support/catalogue_codes.h"
#include "support/circuit_windows.h"
#include "support/code_setup_driver.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/picker_controls.h"
#include "support/gui_support.h"
#include "support/plot_labels.h"
#include "support/session_setup.h"
#include "widgets/translation.h"

Q_DECLARE_METATYPE(std::vector<std::uint64_t>)
Q_DECLARE_METATYPE(Language)

namespace {

using Counts = std::vector<std::uint64_t>;

// Russian digit groups, as the window writes counts: "1 000 000".
QString grouped(std::uint64_t value)
{
    return QLocale(QLocale::Russian, QLocale::Russia).toString(static_cast<qulonglong>(value));
}

class Fixture
{
public:
    // The properties window shown for a code of the catalogue.
    CodePropertiesWindow *open(const CatalogueCode &code)
    {
        gui::setCode(windows.session(), code, std::string(code.k(), '1'));
        CodePropertiesWindow *window = &windows.codePropertiesWindow();
        window->open(nullptr);
        gui::settle();
        return window;
    }

    void setExperiment(std::uint64_t words, double p, int seed)
    {
        QWidget *window = &windows.codePropertiesWindow();
        gui::control<QSpinBox>(window, "Words")->setValue(static_cast<int>(words));
        gui::control<QDoubleSpinBox>(window, "P")->setValue(p);
        gui::control<QSpinBox>(window, "Seed")->setValue(seed);
    }

    // "Начать опыт", and the wait until the outcome is shown.
    bool runExperiment()
    {
        QWidget *window = &windows.codePropertiesWindow();
        QPushButton *start = gui::button(window, "StartButton");
        gui::click(start);
        if (start->isEnabled())
            return false;
        return QTest::qWaitFor([start] { return start->isEnabled(); }, 20000);
    }

    // The properties window shown for a code of the student's own, once what
    // it counts is counted.
    CodePropertiesWindow *open(const OwnCode &code)
    {
        if (!windows.session().chooseOwnCode(code))
            return nullptr;
        CodePropertiesWindow *window = &windows.codePropertiesWindow();
        window->open(nullptr);
        gui::settle();
        if (!QTest::qWaitFor([this] { return !counting(); }, 30000))
            return nullptr;
        return window;
    }

    bool counting() { return text("Measured") == QStringLiteral("Вычисляются свойства кода…"); }

    // The texts of a column of a table of the window.
    QStringList column(const char *table, int index)
    {
        auto *widget = gui::control<QTableWidget>(&windows.codePropertiesWindow(), table);
        QStringList texts;
        for (int row = 0; row < widget->rowCount(); ++row)
            texts << (widget->item(row, index) ? widget->item(row, index)->text() : QString());
        return texts;
    }

    // "Расстояние по длине сообщения" pressed, unless that page is shown.
    void showLengths()
    {
        CodePropertiesWindow &window = windows.codePropertiesWindow();
        if (!window.showsDistanceByLength())
            gui::click(gui::button(&window, "PageButton"));
    }

    QString text(const char *name) { return gui::text(&windows.codePropertiesWindow(), name); }

    // The curve, line, point or bar of the plot that the legend names so.
    template<typename Plottable>
    Plottable *plotted(const QString &name)
    {
        QCustomPlot *plot = gui::control<QCustomPlot>(&windows.codePropertiesWindow(), "Plot");
        for (int i = 0; i < plot->plottableCount(); ++i)
            if (plot->plottable(i)->name() == name)
                return qobject_cast<Plottable *>(plot->plottable(i));
        return nullptr;
    }

    ProgramWindows windows;
};

} // namespace

class TestCodeProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void cleanup() { QVERIFY(useLanguage(Language::Russian)); }

    void distribution_data();
    void distribution();
    void tickLabelsArePowersOfTen_data();
    void tickLabelsArePowersOfTen();
    void experimentAgreesWithTheModel();
    void cancelKeepsTheWindowUsable();
    void closingCancels();
    void anotherCodeClearsTheExperiment();
    void aRunOfTheLastCodeShowsNothing();
    void anotherCodeWhileShown();
    void accessibleNames();
    void openedFromTheCodeSetupWindow();
    void closesWithItsExercise();
    void openedWithNoActivationInBetween();
    void openedFromTheResultWindow();

    void golayWeights();
    void distancesByLengthAgainstBruteForce_data();
    void distancesByLengthAgainstBruteForce();
    void ownCodeOfACatalogueGenerator_data();
    void ownCodeOfACatalogueGenerator();
    void crc32WithoutACircuit();
    void longCountingCancelled();
    void pagesByKeyboard();
};

void TestCodeProperties::distribution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Counts>("counts"); // empty: as the model computes them
    QTest::addColumn<QString>("distance");
    QTest::newRow("(7,4)") << "m3 t1" << Counts{ 1, 0, 0, 7, 7, 0, 0, 1 }
                           << "Кодовое расстояние: заданное dmin = 3, истинное dmin = 3";
    QTest::newRow("(15,7)") << "m4 t2"
                            << Counts{ 1, 0, 0, 0, 0, 18, 30, 15, 15, 30, 18, 0, 0, 0, 0, 1 }
                            << "Кодовое расстояние: заданное dmin = 5, истинное dmin = 5";
    QTest::newRow("(63,44) with the extra root")
            << "m6 t3 +1" << Counts{} << "Кодовое расстояние: заданное dmin = 8, истинное dmin = 8";
}

// The table holds a row per weight 0..n with A_w in digit groups, and the
// plot a curve of P_ud over the whole range of p with the line 2^-(n-k).
void TestCodeProperties::distribution()
{
    QFETCH(QString, name);
    QFETCH(Counts, counts);
    QFETCH(QString, distance);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    if (counts.empty())
        counts = weightDistribution(code.n(), code.g)->counts;
    Fixture f;
    CodePropertiesWindow *window = f.open(code);
    QCOMPARE(f.text("DistanceLine"), distance);
    QVERIFY(f.text("CodeLine").startsWith(QStringLiteral("Код (%1, %2)").arg(code.n()).arg(code.k())));

    auto *table = gui::control<QTableWidget>(window, "WeightTable");
    QCOMPARE(table->rowCount(), code.n() + 1);
    for (int w = 0; w <= code.n(); ++w) {
        QCOMPARE(table->item(w, 0)->text(), QString::number(w));
        QCOMPARE(table->item(w, 1)->text(), grouped(counts[w]));
        QCOMPARE(table->item(w, 1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("w = %1, A_w = %2").arg(w).arg(grouped(counts[w])));
    }

    auto *curve = f.plotted<QCPGraph>(QStringLiteral("P_но(p)"));
    QVERIFY(curve && curve->dataCount() > 100);
    QCOMPARE(curve->data()->constBegin()->key, 1e-6);
    QCOMPARE((curve->data()->constEnd() - 1)->key, 0.5);
    auto *reference = f.plotted<QCPGraph>(QStringLiteral("2^-(n−k) = 2^-%1").arg(code.nk()));
    QVERIFY(reference && reference->dataCount() == 2);
    QCOMPARE(reference->data()->constBegin()->value, std::ldexp(1.0, -code.nk()));
}

void TestCodeProperties::tickLabelsArePowersOfTen_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("p");
    QTest::addColumn<QStringList>("undetected");
    const QStringList p = { "10⁻⁶", "10⁻⁵", "10⁻⁴", "10⁻³", "10⁻²", "10⁻¹" };
    // P_ud falls to 7·10⁻¹⁸ and 10⁻²⁴ at the lowest p: a label every third power.
    const QStringList hamming = { "10⁻¹⁸", "10⁻¹⁵", "10⁻¹²", "10⁻⁹", "10⁻⁶", "10⁻³", "10⁰" };
    const QStringList extraRoot = QStringList{ "10⁻²⁴", "10⁻²¹" } + hamming;
    for (const auto &[language, tag] :
         { std::pair{ Language::Russian, "Russian" }, std::pair{ Language::English, "English" } }) {
        QTest::addRow("(7,4), %s", tag) << language << "m3 t1" << p << hamming;
        QTest::addRow("(7,3), %s", tag) << language << "m3 t1 +1" << p << extraRoot;
    }
}

// The axes of P_ud(p) show powers of ten, the exponent raised, in every
// language: QCustomPlot raises it only in a label its number format and the
// plot's locale write as "1e-06", and Windows and the Russian locale write
// "1E-06". Down to the lowest power of the axis, which the ticker may find a
// rounding error below the axis's range.
void TestCodeProperties::tickLabelsArePowersOfTen()
{
    QFETCH(Language, language);
    QFETCH(QString, name);
    QFETCH(QStringList, p);
    QFETCH(QStringList, undetected);
    QVERIFY(useLanguage(language));
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode(name.toStdString()));
    auto *plot = gui::control<QCustomPlot>(window, "Plot");
    plot->replot();
    QCOMPARE(DrawnTickLabels::of(plot->xAxis), p);
    QCOMPARE(DrawnTickLabels::of(plot->yAxis), undetected);
}

// The window's run is the model's run of the same settings, shown with the
// Wilson interval and the exact P_ud, and drawn on the plot; the same seed
// gives the same texts again.
void TestCodeProperties::experimentAgreesWithTheModel()
{
    const CatalogueCode &code = catalogueCode("m3 t1");
    Fixture f;
    f.open(code);
    f.setExperiment(20000, 0.2, 7);
    QVERIFY(f.runExperiment());

    ChannelExperiment::Settings settings;
    settings.n = code.n();
    settings.g = code.g;
    settings.words = 20000;
    settings.p = 0.2;
    settings.seed = 7;
    const ChannelExperiment::Result expected = ChannelExperiment::run(settings);
    QCOMPARE(f.text("Measured"),
             QStringLiteral("Отправлено %1 слов, искажено %2, из них не обнаружено %3: доля ")
                             .arg(grouped(20000), grouped(expected.corrupted),
                                  grouped(expected.undetected))
                     + f.text("Measured").section(QStringLiteral("доля "), 1));
    QVERIFY(f.text("Interval").startsWith(QStringLiteral("95 %-й доверительный интервал (Уилсона)")));
    const double exact = weightDistribution(code.n(), code.g)->undetectedErrorProbability(0.2);
    const ChannelExperiment::Interval interval =
            ChannelExperiment::wilsonInterval(expected.undetected, expected.words);
    const bool inside = interval.low <= exact && exact <= interval.high;
    QVERIFY2(f.text("Exact").startsWith(QStringLiteral("Точное значение P_но(0,2) = ")),
             qPrintable(f.text("Exact")));
    QVERIFY(f.text("Exact").endsWith(inside ? QStringLiteral("внутри интервала")
                                            : QStringLiteral("вне интервала")));

    auto *point = f.plotted<QCPGraph>(QStringLiteral("опыт: доля"));
    QVERIFY(point && point->dataCount() == 1);
    QCOMPARE(QPointF(point->dataMainKey(0), point->dataMainValue(0)), QPointF(0.2, expected.rate()));
    auto *bar = f.plotted<QCPErrorBars>(QStringLiteral("опыт: 95 % интервал"));
    QVERIFY(bar && bar->dataCount() == 1);
    QCOMPARE(bar->dataMainKey(0), 0.2);
    QCOMPARE(bar->dataValueRange(0).lower, interval.low);
    QCOMPARE(bar->dataValueRange(0).upper, interval.high);

    const QString first = f.text("Measured") + f.text("Interval") + f.text("Exact");
    QVERIFY(f.runExperiment());
    QCOMPARE(f.text("Measured") + f.text("Interval") + f.text("Exact"), first);
}

// A run of 10^9 words goes on beside the window: the progress bar moves while
// the window's events are handled. "Прервать" stops it within moments; the
// counts of what was sent stay, and the next run goes as usual.
void TestCodeProperties::cancelKeepsTheWindowUsable()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m6 t3"));
    f.setExperiment(1'000'000'000, 0.01, 1);
    QPushButton *start = gui::button(window, "StartButton");
    QPushButton *cancel = gui::button(window, "CancelButton");
    gui::click(start);
    QVERIFY(!start->isEnabled() && cancel->isEnabled());
    QVERIFY(!gui::control<QSpinBox>(window, "Words")->isEnabled());
    auto *progress = gui::control<QProgressBar>(window, "Progress");
    QTRY_VERIFY(progress->value() > 0);
    QVERIFY(f.text("Measured").startsWith(QStringLiteral("Опыт идёт: отправлено ")));

    gui::click(cancel);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 5000);
    QVERIFY(!cancel->isEnabled());
    QVERIFY2(f.text("Measured").startsWith(QStringLiteral("Опыт прерван: отправлено ")),
             qPrintable(f.text("Measured")));
    QVERIFY(progress->value() < progress->maximum());

    f.setExperiment(1000, 0.01, 1);
    QVERIFY(f.runExperiment());
    QVERIFY2(f.text("Measured").startsWith(QStringLiteral("Отправлено %1 слов").arg(grouped(1000))),
             qPrintable(f.text("Measured")));
    QCOMPARE(progress->value(), progress->maximum());
}

// Escape closes the window and cancels its run, which no one would watch.
void TestCodeProperties::closingCancels()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m6 t2 +1"));
    f.setExperiment(1'000'000'000, 0.3, 2);
    gui::click(gui::button(window, "StartButton"));
    QTest::keyClick(window, Qt::Key_Escape);
    gui::settle();
    QVERIFY(!window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(gui::button(window, "StartButton")->isEnabled(), 5000);
    QVERIFY(f.text("Measured").startsWith(QStringLiteral("Опыт прерван")));
}

// Shown again for another code, the window shows that code and no experiment
// of the last one.
void TestCodeProperties::anotherCodeClearsTheExperiment()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m3 t1"));
    f.setExperiment(1000, 0.3, 1);
    QVERIFY(f.runExperiment());
    QVERIFY(!f.text("Measured").isEmpty());
    window->close();
    f.open(catalogueCode("m4 t2"));
    QCOMPARE(gui::control<QTableWidget>(window, "WeightTable")->rowCount(), 16);
    QCOMPARE(f.text("Measured"), QString());
    QCOMPARE(f.plotted<QCPGraph>(QStringLiteral("опыт: доля"))->dataCount(), 0);
    QCOMPARE(f.plotted<QCPErrorBars>(QStringLiteral("опыт: 95 % интервал"))->dataCount(), 0);
}

// Closed during a run and shown at once for another code, the window does not
// show the cancelled run's counts as this code's.
void TestCodeProperties::aRunOfTheLastCodeShowsNothing()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m6 t3"));
    f.setExperiment(1'000'000'000, 0.01, 1);
    gui::click(gui::button(window, "StartButton"));
    window->close();
    f.open(catalogueCode("m3 t1"));
    QTRY_VERIFY_WITH_TIMEOUT(gui::button(window, "StartButton")->isEnabled(), 5000);
    QCOMPARE(f.text("Measured"), QString());
    QCOMPARE(f.plotted<QCPErrorBars>(QStringLiteral("опыт: 95 % интервал"))->dataCount(), 0);
}

// A code chosen while the window is on screen, in the catalogue or of the
// student's own, is shown at once, and a running experiment of the last code
// is dropped.
void TestCodeProperties::anotherCodeWhileShown()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m6 t3"));
    f.setExperiment(1'000'000'000, 0.01, 1);
    gui::click(gui::button(window, "StartButton"));
    f.windows.session().pickM(4);
    f.windows.session().pickT(2);
    gui::settle();
    QVERIFY(f.text("CodeLine").startsWith(QStringLiteral("Код (15, 7)")));
    QCOMPARE(gui::control<QTableWidget>(window, "WeightTable")->rowCount(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(gui::button(window, "StartButton")->isEnabled(), 5000);
    QCOMPARE(f.text("Measured"), QString());

    QVERIFY(f.windows.session().chooseOwnCode(OwnCode{ 0x537, 49, {} }));
    gui::settle();
    QVERIFY(f.text("CodeLine").startsWith(QStringLiteral("Код (49, 39)")));
}

void TestCodeProperties::accessibleNames()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m4 t1"));
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool needsName = qobject_cast<QAbstractSpinBox *>(control)
                || qobject_cast<QProgressBar *>(control) || qobject_cast<QTableWidget *>(control)
                || qobject_cast<QCustomPlot *>(control);
        if (needsName && control->accessibleName().isEmpty())
            unnamed << control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QVERIFY(!gui::control<QCustomPlot>(window, "Plot")->accessibleDescription().isEmpty());
}

// The command waits for a code: before m and t are chosen it is disabled;
// then Ctrl+K opens the window on the chosen code.
void TestCodeProperties::openedFromTheCodeSetupWindow()
{
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    CodeSetupWindow *setup = driver.setup();
    QVERIFY(gui::becomesActive(setup));
    QAction *command = nullptr;
    for (QAction *action : setup->actions())
        if (action->text() == QStringLiteral("Свойства кода…"))
            command = action;
    QVERIFY(command);
    QVERIFY(!command->isEnabled());
    QCOMPARE(setup->contextMenuPolicy(), Qt::ActionsContextMenu);

    driver.pickM(4);
    driver.pickT(2);
    QVERIFY(gui::becomesActive(setup));
    QVERIFY(command->isEnabled());
    QTest::keyClick(setup, Qt::Key_K, Qt::ControlModifier);
    gui::settle();
    CodePropertiesWindow &properties = windows.codePropertiesWindow();
    QVERIFY(properties.isVisible());
    QVERIFY(gui::text(&properties, "CodeLine").startsWith(QStringLiteral("Код (15, 7)")));
    properties.close();
}

// The window goes with the exercise it was opened in: when the setup window is
// closed, the main window starts the next one with the keyboard, and the
// experiment of the old code stops. Opened again, it shows the new code alone.
void TestCodeProperties::closesWithItsExercise()
{
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    driver.pickM(6);
    driver.pickT(3);
    CodeSetupWindow *setup = driver.setup();
    QVERIFY(gui::becomesActive(setup));
    QTest::keyClick(setup, Qt::Key_K, Qt::ControlModifier);
    gui::settle();
    CodePropertiesWindow &properties = windows.codePropertiesWindow();
    QVERIFY(properties.isVisible());
    gui::control<QSpinBox>(&properties, "Words")->setValue(1'000'000'000);
    QPushButton *start = gui::button(&properties, "StartButton");
    gui::click(start);
    QVERIFY(!start->isEnabled());

    setup->close();
    gui::settle();
    QVERIFY(!properties.isVisible());
    QVERIFY(gui::becomesActive(&windows.mainWindow()));
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 5000);

    driver.run(QStringLiteral("launch m3 t1"));
    QVERIFY(gui::becomesActive(setup));
    QTest::keyClick(setup, Qt::Key_K, Qt::ControlModifier);
    gui::settle();
    QVERIFY(properties.isVisible());
    QVERIFY(gui::text(&properties, "CodeLine").startsWith(QStringLiteral("Код (7, 4)")));
    QCOMPARE(gui::text(&properties, "Measured"), QString());
}

// The code is chosen the moment the digits are pressed: Ctrl+K while the t
// picker is still open, the setup window never activated since, opens the
// window on the code of the two picks.
void TestCodeProperties::openedWithNoActivationInBetween()
{
    ProgramWindows windows;
    SetupDriver driver(windows);
    driver.launch();
    CodeSetupWindow *setup = driver.setup();
    QVERIFY(gui::becomesActive(setup));
    QAction *command = setup->findChild<QAction *>(QStringLiteral("PropertiesAction"));
    QVERIFY(command);

    gui::click(gui::control(setup, CodeSetupControls::chooseM));
    QVERIFY(gui::becomesActive(driver.mPicker()));
    gui::click(gui::control(driver.mPicker(), MPickerControls::digit(4))); // m = 4
    gui::click(gui::control(setup, CodeSetupControls::chooseT));
    QVERIFY(gui::becomesActive(driver.tPicker()));
    gui::click(gui::control(driver.tPicker(), TPickerControls::digit(2))); // t = 2
    QVERIFY(QApplication::activeWindow() != setup);
    QVERIFY(command->isEnabled());
    command->trigger();
    gui::settle();
    CodePropertiesWindow &properties = windows.codePropertiesWindow();
    QVERIFY(properties.isVisible());
    QVERIFY(gui::text(&properties, "CodeLine").startsWith(QStringLiteral("Код (15, 7)")));
    properties.close();
}

void TestCodeProperties::openedFromTheResultWindow()
{
    ProgramWindows windows;
    gui::setCode(windows.session(), catalogueCode("m5 t2"), std::string(21, '0'));
    prepareExercise(windows.session(), [](Exercise &exercise) {
        exercise.received = exercise.sent;
        exercise.remainder = std::string(10, '0');
    });
    Form &result = windows.resultWindow();
    result.open(nullptr);
    QVERIFY(gui::becomesActive(&result));
    QTest::keyClick(&result, Qt::Key_K, Qt::ControlModifier);
    gui::settle();
    QVERIFY(windows.codePropertiesWindow().isVisible());
    QVERIFY(gui::text(&windows.codePropertiesWindow(), "CodeLine").startsWith(QStringLiteral("Код (31, 21)")));
}

// The perfect (23, 12) Golay code, typed as the student's own: its weights as
// worked by hand, and its true distance.
void TestCodeProperties::golayWeights()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(OwnCode{ 0b101011100011, 23, {} });
    QVERIFY(window);
    QStringList expected(24, QStringLiteral("0"));
    expected[0] = expected[23] = QStringLiteral("1");
    expected[7] = expected[16] = QStringLiteral("253");
    expected[8] = expected[15] = QStringLiteral("506");
    expected[11] = expected[12] = grouped(1288);
    QCOMPARE(f.column("WeightTable", 1), expected);
    QVERIFY(gui::control<QTableWidget>(window, "WeightTable")->isVisible());
    QVERIFY(!gui::control<QLabel>(window, "WeightsAbsent")->isVisible());
    QCOMPARE(f.text("DistanceLine"),
             QStringLiteral(
                     "Кодовое расстояние: истинное dmin = 7; период g(x) 23, код циклический"));
    QVERIFY(f.text("CodeLine").startsWith(QStringLiteral("Код (23, 12)")));
    QVERIFY(f.plotted<QCPGraph>(QStringLiteral("P_но(p)"))->dataCount() > 100);
    // The experiment takes the Golay code, which is cyclic.
    QVERIFY(gui::button(window, "StartButton")->isEnabled());
}

void TestCodeProperties::distancesByLengthAgainstBruteForce_data()
{
    QTest::addColumn<quint64>("g");
    QTest::newRow("x^3 + x + 1 (Hamming)") << quint64{ 0b1011 };
    QTest::newRow("CRC-4/ITU") << quint64{ 0b10011 };
    QTest::newRow("x^4 + x^3 + x^2 + 1, period 7") << quint64{ 0b11101 };
    QTest::newRow("CRC-5/USB") << quint64{ 0b100101 };
    QTest::newRow("x^5 + x^4 + x^2 + 1") << quint64{ 0b110101 };
}

// For every message length the table covers, the distance the window's table
// and steps say against every code word tried; the table's longest length at
// distance d is the last length where the tried words keep d.
void TestCodeProperties::distancesByLengthAgainstBruteForce()
{
    QFETCH(quint64, g);
    const int degree = std::bit_width(g) - 1;
    const int last = (1 << degree) - 1 - degree;
    Fixture f;
    CodePropertiesWindow *window = f.open(OwnCode{ g, degree + 1, {} });
    QVERIFY(window);
    f.showLengths();
    QVERIFY(gui::control<QTableWidget>(window, "LengthTable")->isVisible());
    QVERIFY(!gui::control<QTableWidget>(window, "WeightTable")->isVisible());

    std::vector<int> distance(static_cast<std::size_t>(last) + 1);
    for (int k = 1; k <= last; ++k)
        distance[static_cast<std::size_t>(k)] = std::min(6, oracle::bruteMinimumDistance(g, k));
    QStringList longest;
    for (int d = 3; d <= 6; ++d) {
        int reach = 0;
        for (int k = 1; k <= last; ++k)
            if (distance[static_cast<std::size_t>(k)] >= d)
                reach = k;
        longest << (reach == 0 ? QStringLiteral("—") : QString::number(reach));
    }
    QCOMPARE(f.column("LengthTable", 1), longest);
    QCOMPARE(f.column("LengthTable", 0),
             QStringList({ QStringLiteral("≥ 3"), QStringLiteral("≥ 4"), QStringLiteral("≥ 5"),
                           QStringLiteral("≥ 6") }));

    // The steps hold each value up to the next point.
    QCustomPlot *plot = gui::control<QCustomPlot>(window, "LengthPlot");
    QCPGraph *steps = plot->graph(0);
    QVERIFY(steps->dataCount() > 0);
    for (int k = 1; k <= last; ++k) {
        int i = steps->dataCount() - 1;
        while (i > 0 && steps->dataMainKey(i) > k)
            --i;
        QCOMPARE(steps->dataMainValue(i), double(distance[static_cast<std::size_t>(k)]));
    }
    QCOMPARE(steps->dataMainKey(steps->dataCount() - 1), double(last));
    const QString description = plot->accessibleDescription();
    for (int d = 3; d <= 6; ++d)
        QVERIFY2(description.contains(
                         longest[d - 3] == QStringLiteral("—")
                                 ? QStringLiteral("%1 — ни при какой длине").arg(d)
                                 : QStringLiteral("%1 — до k = %2").arg(d).arg(longest[d - 3])),
                 qPrintable(description));
}

void TestCodeProperties::ownCodeOfACatalogueGenerator_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("(7,4)") << "m3 t1";
    QTest::newRow("(15,7)") << "m4 t2";
    QTest::newRow("(31,15) with the extra root") << "m5 t3 +1";
    QTest::newRow("(63,45)") << "m6 t3";
}

// The generator of a catalogue code typed as one's own gives the catalogue
// code's weights, P_ud and distances by length.
void TestCodeProperties::ownCodeOfACatalogueGenerator()
{
    QFETCH(QString, name);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    Fixture f;
    f.open(code);
    QVERIFY(QTest::qWaitFor([&f] { return !f.counting(); }, 30000));
    const QStringList weights = f.column("WeightTable", 1);
    const QString codeLine = f.text("CodeLine");
    const QString generator = f.text("GeneratorLine");
    const QString trueDistance = f.text("DistanceLine").section(QStringLiteral("истинное "), 1);
    QVector<double> curve;
    for (auto point : *f.plotted<QCPGraph>(QStringLiteral("P_но(p)"))->data())
        curve << point.value;
    f.showLengths();
    const QStringList lengths = f.column("LengthTable", 1);
    QVERIFY(!lengths.contains(QString()));
    f.windows.codePropertiesWindow().close();

    const GeneratorEntry::Result g = GeneratorEntry::parse(code.g);
    QVERIFY(g.ok());
    QVERIFY(f.open(OwnCode{ g.polynomial, code.n(), {} }));
    QCOMPARE(f.column("WeightTable", 1), weights);
    QCOMPARE(f.text("CodeLine"), codeLine);
    QCOMPARE(f.text("GeneratorLine"), generator);
    QVERIFY2(f.text("DistanceLine")
                     .contains(QStringLiteral("истинное ")
                               + trueDistance.section(QLatin1Char(';'), 0, 0)),
             qPrintable(f.text("DistanceLine")));
    QVERIFY(f.text("DistanceLine").endsWith(QStringLiteral("код циклический")));
    QVector<double> ownCurve;
    for (auto point : *f.plotted<QCPGraph>(QStringLiteral("P_но(p)"))->data())
        ownCurve << point.value;
    QCOMPARE(ownCurve.size(), curve.size());
    for (qsizetype i = 0; i < curve.size(); ++i)
        QVERIFY(qFuzzyCompare(ownCurve[i], curve[i]));
    QCOMPARE(f.column("LengthTable", 1), lengths);
}

// CRC-32 has no circuit: the properties alone, for a 4,096-bit message, with
// no exercise run. Its weights are beyond counting, and the window says why;
// the distances by length are the published ones for this polynomial.
void TestCodeProperties::crc32WithoutACircuit()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(OwnCode{ 0x104C11DB7, 4096 + 32, "CRC-32" });
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(f.text("CodeLine").startsWith(QStringLiteral("Код (4128, 4096)")));
    QVERIFY(f.text("CodeLine").endsWith(QStringLiteral(" — CRC-32")));
    QCOMPARE(f.column("WeightTable", 1), QStringList());
    QLabel *absent = gui::control<QLabel>(window, "WeightsAbsent");
    QVERIFY(absent->isVisible());
    QVERIFY2(absent->text().startsWith(QStringLiteral("Распределение весов не показано")),
             qPrintable(absent->text()));
    QVERIFY(!gui::button(window, "StartButton")->isEnabled());
    QVERIFY(!gui::control<QCustomPlot>(window, "Plot")->accessibleDescription().isEmpty());
    QCOMPARE(
            f.text("DistanceLine"),
            QStringLiteral("Кодовое расстояние: истинное dmin = 4; период g(x) %1, код укороченный")
                    .arg(grouped(4294967295ULL)));
    f.showLengths();
    QCOMPARE(f.column("LengthTable", 1),
             QStringList({ QStringLiteral("≥ ") + grouped(4096), QStringLiteral("≥ ") + grouped(4096),
                           grouped(2974), QStringLiteral("268") }));
}

// Weights of 2^24 dual words of 4,120 symbols take a while: the window counts
// them off its thread, "Прервать" stops waiting for them at once, and shown
// again the window counts anew.
void TestCodeProperties::longCountingCancelled()
{
    Fixture f;
    QVERIFY(f.windows.session().chooseOwnCode(OwnCode{ (1ULL << 24) | 0b10000111, 4096 + 24, {} }));
    CodePropertiesWindow *window = &f.windows.codePropertiesWindow();
    window->open(nullptr);
    gui::settle();
    QVERIFY(f.counting());
    QLabel *absent = gui::control<QLabel>(window, "WeightsAbsent");
    QCOMPARE(absent->text(), QStringLiteral("Распределение весов вычисляется…"));
    QPushButton *cancel = gui::button(window, "CancelButton");
    QVERIFY(cancel->isEnabled());
    gui::click(cancel);
    QVERIFY(!f.counting());
    QVERIFY(absent->text().startsWith(QStringLiteral("Вычисление прервано")));
    QVERIFY(!cancel->isEnabled());

    window->close();
    window->open(nullptr);
    gui::settle();
    QVERIFY(f.counting());
    QTRY_VERIFY_WITH_TIMEOUT(!f.counting(), 60000);
    QCOMPARE(f.column("WeightTable", 1).size(), 4096 + 24 + 1);
    QVERIFY(!absent->isVisible());
}

// The page button by its key, Alt with its underlined letter, both ways.
void TestCodeProperties::pagesByKeyboard()
{
    Fixture f;
    CodePropertiesWindow *window = f.open(catalogueCode("m4 t1"));
    QVERIFY(gui::becomesActive(window));
    QVERIFY(!window->showsDistanceByLength());
    // "&Расстояние по длине сообщения": Alt+Р
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(0x0420), QStringLiteral("р"), Qt::AltModifier);
    // A mnemonic clicks its button a moment later, as a desktop shows the press.
    QTRY_VERIFY(window->showsDistanceByLength());
    QVERIFY(gui::control<QCustomPlot>(window, "LengthPlot")->isVisible());
    // "&Веса и P_но(p)": Alt+В
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(0x0412), QStringLiteral("в"), Qt::AltModifier);
    QTRY_VERIFY(!window->showsDistanceByLength());
    QVERIFY(gui::control<QCustomPlot>(window, "Plot")->isVisible());
}

QTEST_MAIN(TestCodeProperties)
#include "tst_code_properties.moc"
