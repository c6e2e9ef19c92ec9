// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// In the windows beyond the fixed ones no visible control covers another or
// reaches past its window, at every moment of the exercise walk and in the
// scenes the walk does not reach (practice's entries, the teacher's dialogs),
// in Russian and in English. CTest runs the walk on the lab's two screens at
// the scale factors 1, 1.5 and 2, where a layout's sizes change with the
// fonts' metrics; the default entry checks the check itself on small fixtures.

#include <functional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "decoder/decoder_test_support.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "frame/practice_box.h"
#include "shell/variant_dialogs.h"
#include "support/circuit_windows.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/practice_presses.h"
#include "widgets/translation.h"

// The scene tests bring a ProgramWindows into one state after another and call look() at each.
// look() goes through kCovered, skips what is not built or not shown, and hands the rest to
// overlaps(), which gathers the visible controls in one coordinate system and compares them in
// pairs. Faults pile up in m_faults and are judged at the end of the test, so one run reports all
// of them. onALabScreen() empties that list and therefore has to come first in each scene test.
// checkFindsWhatCovers() feeds overlaps() small windows directly and needs no particular screen.
Q_DECLARE_METATYPE(Language)

namespace {

// A window or a part of one that is laid out by Qt, found when it is built.
struct Covered
{
    // Goes into the fault message after the name of the moment.
    const char *what;
    // A function and not a pointer, because each test makes its own windows and many of them
    // appear only in the course of the test. Null means there is nothing to look at yet.
    std::function<QWidget *(ProgramWindows &)> find;
};

// The role is captured by value, so the returned function stays valid in the static table after
// this call has ended.
std::function<QWidget *(ProgramWindows &)> window(WindowRole role)
{
    return [role](ProgramWindows &windows) -> QWidget * { return windows.builtWindow(role); };
}

// A dialog or a strip that a window holds, by its object name.
std::function<QWidget *(ProgramWindows &)> partOf(WindowRole role, const char *name)
{
    // Only the pointer to the name is captured, so the name must outlive the table, as a string
    // literal does.
    return [role, name](ProgramWindows &windows) -> QWidget * {
        // The holder may not be built yet. When it is, findChild() searches its whole tree, so the
        // part may sit at any depth.
        const Form *holder = windows.builtWindow(role);
        return holder ? holder->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
    };
}

// What is looked at; a new window beyond the fixed ones is one more line.
const Covered kCovered[] = {
    { "protocol of the odd encoder", window(WindowRole::OddEncoderProtocol) },
    { "protocol of the even encoder", window(WindowRole::EvenEncoderProtocol) },
    { "protocol of the odd decoder", window(WindowRole::OddDecoderProtocol) },
    { "protocol of the even decoder", window(WindowRole::EvenDecoderProtocol) },
    { "correction", window(WindowRole::Correction) },
    { "code properties", window(WindowRole::CodeProperties) },
    { "own code", window(WindowRole::OwnCode) },
    { "variant", partOf(WindowRole::Main, "VariantDialog") },
    { "answer key", partOf(WindowRole::Main, "AnswerKeyDialog") },
    { "practice score", partOf(WindowRole::Result, "PracticeScoreDialog") },
    { "practice of the odd encoder", partOf(WindowRole::OddEncoder, "PracticeStrip") },
    { "practice of the even encoder", partOf(WindowRole::EvenEncoder, "PracticeStrip") },
    { "practice of the odd decoder", partOf(WindowRole::OddDecoder, "PracticeStrip") },
    { "practice of the even decoder", partOf(WindowRole::EvenDecoder, "PracticeStrip") },
    { "Meggitt decoder and error trap", window(WindowRole::Meggitt) },
    { "protocol of the error trap", window(WindowRole::TrappingProtocol) },
    { "protocol of the Meggitt decoder", window(WindowRole::MeggittProtocol) },
    { "detector table", partOf(WindowRole::Meggitt, "DetectorColumn") },
    { "burst", partOf(WindowRole::Errors, "BurstDialog") },
    { "student, from the result window", partOf(WindowRole::Result, "StudentDialog") },
};

// A control the student sees as one thing, whose own parts (a spin box's
// field, a table's headers, a combo box's arrow) are its business; every other
// widget holding widgets is a container, looked into.
bool isControl(const QWidget *widget)
{
    // What is accepted here is not looked into any further. The last condition takes in a widget
    // without child widgets, such as one that paints itself, so that it is compared too. Hidden
    // children count as children: a widget holding only hidden ones is still a container and adds
    // nothing.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget)
            || qobject_cast<const QLineEdit *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractScrollArea *>(widget)
            || qobject_cast<const QProgressBar *>(widget)
            || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QTabBar *>(widget)
            || widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
}

QString nameOf(const QWidget *widget)
{
    // Without an object name the class name stands in, so an unnamed label shows up in a fault as
    // "QLabel".
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

// One control with its rectangle moved into common coordinates, so that controls of different
// containers can be compared. It lives only within one call of overlaps().
struct Placed
{
    const QWidget *control;
    QRect area; // in the root's coordinates
};

// The visible controls under `container`, each where it stands in `root`; a
// control that its container cuts off is said so.
void collect(const QWidget *root, const QWidget *container, std::vector<Placed> &controls,
             QStringList &faults)
{
    // Only direct children are taken, since deeper ones are reached by recursion through their own
    // container, and so each is checked against the container that really clips it.
    for (const QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child dialog is a window of its own and may lie over its parent, so it is left out.
        // isVisibleTo() asks whether the child would show along with the root, which leaves out a
        // control inside a hidden container as well.
        if (child->isWindow() || !child->isVisibleTo(root) || child->size().isEmpty())
            continue;
        // geometry() is in the container's coordinates and rect() starts at (0, 0), so they
        // compare directly. A control that sticks out is still collected below and can be reported
        // a second time for covering a neighbour.
        if (!container->rect().contains(child->geometry()))
            faults << QStringLiteral("%1 reaches past %2").arg(nameOf(child), nameOf(container));
        // A container is not collected itself, so two containers may overlap as long as their
        // controls do not.
        if (isControl(child))
            controls.push_back({ child, QRect(child->mapTo(root, QPoint(0, 0)), child->size()) });
        else
            collect(root, child, controls, faults);
    }
}

// Every visible control of `root` that covers another or reaches past its
// container, the root's window included.
QStringList overlaps(const QWidget *root)
{
    QStringList faults;
    // collect() looks only below the root, so the place of a strip inside its window needs this
    // check. A root that is a window has nothing around it to reach past.
    if (!root->isWindow()
        && !root->window()->rect().contains(
                QRect(root->mapTo(root->window(), QPoint(0, 0)), root->size())))
        faults << QStringLiteral("%1 reaches past its window").arg(nameOf(root));
    std::vector<Placed> controls;
    collect(root, root, controls, faults);
    // Starting j at i + 1 takes each pair once and never a control with itself. The control
    // collected first is named first, which says nothing about which one lies on top. Rectangles
    // that only touch, such as x 0 to 49 and x 50 to 99, share no pixel and do not intersect.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].area.intersects(controls[j].area))
                faults << QStringLiteral("%1 covers %2")
                                  .arg(nameOf(controls[i].control), nameOf(controls[j].control));
    // Controls that reach past their container come before the covering pairs, an order the
    // fixtures' expected lists depend on.
    return faults;
}

} // namespace

// One object serves all the tests, so m_faults would carry over if it were not emptied. The scene
// tests share the two language rows, and each has a forwarding "_data" slot because QTest finds
// the rows by name.
class TestOverlaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    // Runs after each data row, also when a check has failed midway, so an English row does not
    // leave its language to the next test.
    void cleanup() { QVERIFY(useLanguage(Language::Russian)); }

    void checkFindsWhatCovers_data();
    void checkFindsWhatCovers();
    void nothingCoversAtAnyMoment_data();
    void nothingCoversAtAnyMoment();
    void nothingCoversInPractice_data() { nothingCoversAtAnyMoment_data(); }
    void nothingCoversInPractice();
    void nothingCoversInTheTeachersDialogs_data() { nothingCoversAtAnyMoment_data(); }
    void nothingCoversInTheTeachersDialogs();
    void nothingCoversInTheMeggittPractice_data() { nothingCoversAtAnyMoment_data(); }
    void nothingCoversInTheMeggittPractice();
    void nothingCoversInTheBurstAndStudentDialogs_data() { nothingCoversAtAnyMoment_data(); }
    void nothingCoversInTheBurstAndStudentDialogs();

private:
    // Also empties m_faults, so it is more than a question.
    bool onALabScreen();
    // Looks at every covered window that is shown, and names what covers.
    void look(ProgramWindows &windows, const QString &moment);
    // Faults of the running test, one line each.
    QStringList m_faults;
};

// Fixtures a few pixels wide, each with the fault it should or should not show.
void TestOverlaps::checkFindsWhatCovers_data()
{
    // The type is spelled out in each row because a column takes exactly its declared type, and a
    // bare lambda has a type of its own.
    QTest::addColumn<std::function<void(QWidget &)>>("build");
    QTest::addColumn<QStringList>("faults");

    // The protocol's old practice entry: the quotient digit's box placed by
    // pixels under "Проверить", where a mouse could not reach it.
    QTest::newRow("a box under a button") << std::function<void(QWidget &)>([](QWidget &window) {
        auto *box = new QWidget(&window);
        box->setObjectName(QStringLiteral("PracticeBox"));
        box->setGeometry(0, 0, 200, 60);
        auto *digit = new QLineEdit(box);
        digit->setObjectName(QStringLiteral("Quotient"));
        // The field fills x 100 to 139 and y 30 to 51, entirely within the button's x 90 to 189
        // and y 28 to 52. It is created first and so is named first.
        digit->setGeometry(100, 30, 40, 22);
        auto *check = new QPushButton(QStringLiteral("Проверить"), box);
        check->setObjectName(QStringLiteral("PracticeCheck"));
        check->setGeometry(90, 28, 100, 25);
    }) << QStringList{ QStringLiteral("Quotient covers PracticeCheck") };
    // Qt places the controls here, one row nested in a plain widget, so this also shows that
    // looking into a container raises no false fault.
    QTest::newRow("a layout") << std::function<void(QWidget &)>([](QWidget &window) {
        auto *rows = new QVBoxLayout(&window);
        auto *box = new QWidget;
        auto *row = new QHBoxLayout(box);
        row->addWidget(new QLineEdit);
        row->addWidget(new QPushButton(QStringLiteral("Проверить")));
        rows->addWidget(new QLabel(QStringLiteral("Шаг деления")));
        rows->addWidget(box);
    }) << QStringList{};
    QTest::newRow("a hidden control under another")
            << std::function<void(QWidget &)>([](QWidget &window) {
                   (new QPushButton(QStringLiteral("a"), &window))->setGeometry(0, 0, 50, 25);
                   auto *hidden = new QPushButton(QStringLiteral("b"), &window);
                   hidden->setGeometry(10, 10, 50, 25);
                   // The two share x 10 to 49 and y 10 to 24, so without hide() this would be a
                   // fault.
                   hidden->hide();
               })
            << QStringList{};
    // Both controls stand at (0, 0) in their own containers. In the window the label fills x 0 to
    // 89 and the button x 60 to 149, so they meet only once mapped to the root. The containers
    // overlap too, yet a single fault is expected.
    QTest::newRow("controls of two containers") << std::function<void(QWidget &)>([](QWidget &window) {
        auto *left = new QWidget(&window);
        left->setGeometry(0, 0, 100, 50);
        auto *right = new QWidget(&window);
        right->setGeometry(60, 0, 100, 50);
        (new QLabel(QStringLiteral("left"), left))->setGeometry(0, 0, 90, 20);
        auto *button = new QPushButton(QStringLiteral("right"), right);
        button->setObjectName(QStringLiteral("Right"));
        button->setGeometry(0, 0, 90, 20);
    }) << QStringList{ QStringLiteral("QLabel covers Right") };
    QTest::newRow("past the window's edge") << std::function<void(QWidget &)>([](QWidget &window) {
        auto *button = new QPushButton(QStringLiteral("Закрыть"), &window);
        button->setObjectName(QStringLiteral("Close"));
        // The right edge comes to 250 + 100 = 350 in a window 300 wide, and the bottom to 270 + 25
        // = 295 in one 280 high. Both make one fault, because the rectangle is tested as a whole.
        button->setGeometry(250, 270, 100, 25);
    }) << QStringList{ QStringLiteral("Close reaches past Window") };
    // The field inside a spin box belongs to it, so the pair is one control and no fault.
    QTest::newRow("a spin box and its own field") << std::function<void(QWidget &)>(
            [](QWidget &window) { (new QSpinBox(&window))->setGeometry(0, 0, 80, 22); })
                                                  << QStringList{};
}

void TestOverlaps::checkFindsWhatCovers()
{
    QFETCH(std::function<void(QWidget &)>, build);
    QFETCH(QStringList, faults);
    QWidget window;
    // The name is part of the expected text of the row about the window's edge.
    window.setObjectName(QStringLiteral("Window"));
    window.resize(300, 280);
    // The children are made before show(), since a child added to a window already shown stays
    // hidden until it is shown itself, and hidden controls are not compared.
    build(window);
    window.show();
    // Lets the pending show and layout events run before the positions are read.
    QCoreApplication::processEvents();
    QCOMPARE(overlaps(&window), faults);
}

// Serves all the scene tests through their forwarding "_data" slots.
void TestOverlaps::nothingCoversAtAnyMoment_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

// The walks run on the lab's screens only, which CTest names by their sizes.
bool TestOverlaps::onALabScreen()
{
    m_faults.clear();
    const QString expected = qEnvironmentVariable("TARVELIN_EXPECTED_SCREEN");
    // With the variable unset this is false and the scene tests skip themselves, so a plain run
    // still passes on whatever screen it has.
    return !expected.isEmpty() && QGuiApplication::primaryScreen()->name() == expected;
}

void TestOverlaps::look(ProgramWindows &windows, const QString &moment)
{
    for (const Covered &covered : kCovered) {
        // Looked up anew at each moment, since a window may have been built since the last one.
        const QWidget *shown = covered.find(windows);
        // A built window may be closed at the moment, and then it has nothing to show the student.
        if (!shown || !shown->isVisible())
            continue;
        // A line reads like "burst asked, burst: A covers B", so the scene can be found without
        // running the test again.
        for (const QString &fault : overlaps(shown))
            m_faults << QStringLiteral("%1, %2: %3").arg(moment, QLatin1String(covered.what), fault);
    }
}

void TestOverlaps::nothingCoversAtAnyMoment()
{
    // QSKIP returns from the function it stands in, so each test has to skip itself and the helper
    // only answers the question.
    if (!onALabScreen())
        QSKIP("run by CTest on the lab's screens at each scale");
    QFETCH(Language, language);
    // Set before the windows are made, so that they come up with the texts of this language.
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    const QStringList problems = walk.run([&](const Moment &moment) { look(windows, moment.name); });
    // Checked before the faults: a walk that ran into trouble may have missed moments, and an
    // empty fault list would then prove little.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
}

// The protocol's entry of a division step and the correction's entries, each
// asked, answered wrong, answered malformed and shown.
void TestOverlaps::nothingCoversInPractice()
{
    if (!onALabScreen())
        QSKIP("run by CTest on the lab's screens at each scale");
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    // Practice is on from the start here, so the decoder stops to ask during its run.
    windows.session().setPracticeMode(true);
    const CatalogueCode &code = catalogueCode("m6 t3");
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    decoder_test::injectErrors(decoder, windows, { 3, 20, 40 });
    // Unlike the lookups in kCovered this returns a reference; the window is then shown by hand,
    // because look() passes over a hidden one.
    QWidget *protocol = &windows.window(WindowRole::OddDecoderProtocol);
    protocol->show();
    gui::settle();
    // Clears the field first, since the previous answer would otherwise stay in front of the new
    // one, and submits with Return as a student would.
    const auto type = [](PracticeBox *box, const QString &text) {
        QLineEdit *field = box->lineEdit(0);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        gui::settle();
    };
    look(windows, QStringLiteral("loading"));
    // The presses bring the decoder to the point where the protocol asks for a division step.
    // Fewer would leave the next looks without a question on screen.
    for (int i = 0; i < 2 * (code.nk() + 1); ++i)
        practice::press(decoder);
    look(windows, QStringLiteral("division step asked"));
    PracticeBox *division = protocol->findChild<PracticeBox *>();
    QVERIFY(division);
    // A row of ones is a well-formed answer that is wrong for this step, so it brings up the reply
    // to a wrong answer and not to a malformed one.
    type(division, QString(code.nk(), QLatin1Char('1')));
    look(windows, QStringLiteral("division step wrong"));
    // The digit 2 cannot stand in a binary answer, so this one is refused for its form.
    type(division, QStringLiteral("12"));
    look(windows, QStringLiteral("division step malformed"));
    gui::click(division->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
    look(windows, QStringLiteral("division step shown"));

    // The decoder runs to its end before the correction is begun.
    decoder_test::runToEnd(decoder);
    windows.session().beginCorrection();
    Form *correction = &windows.window(WindowRole::Correction);
    correction->show();
    gui::settle();
    PracticeBox *box = correction->findChild<PracticeBox *>();
    QVERIFY(box);
    // Asks the session anew on each call, so the loop sees the stage change.
    const auto stageOf = [&windows] { return windows.session().correction()->stage(); };
    // One pass handles one stage. Only showing the answer moves the walk on, as the two typed
    // answers are not accepted, so the loop ends once the last stage is shown.
    while (stageOf() != CorrectionWalk::Stage::Done) {
        // Kept as text before anything is typed, so all four looks of a pass carry the number of
        // the stage that was asked, even if the walk has moved on by the last.
        const QString stage = QString::number(static_cast<int>(stageOf()));
        look(windows, QStringLiteral("correction asks %1").arg(stage));
        type(box, QStringLiteral("a^1, a^2, a^3, a^4, a^5, a^60"));
        look(windows, QStringLiteral("correction wrong %1").arg(stage));
        // The bracket is never closed, so the text cannot be read as an answer.
        type(box, QStringLiteral("(a^2"));
        look(windows, QStringLiteral("correction malformed %1").arg(stage));
        gui::click(box->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
        look(windows, QStringLiteral("correction shown %1").arg(stage));
    }
    look(windows, QStringLiteral("correction done"));
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
}

// The variant's dialog empty and with a complaint; the key's dialog before,
// while and after it writes.
void TestOverlaps::nothingCoversInTheTeachersDialogs()
{
    if (!onALabScreen())
        QSKIP("run by CTest on the lab's screens at each scale");
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    Form &main = windows.mainWindow();
    main.show();
    // Keyboard shortcuts act only in the active window, so the key press has to wait for this.
    QVERIFY(gui::becomesActive(&main));
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    auto *variant = main.findChild<VariantDialog *>(QStringLiteral("VariantDialog"));
    QVERIFY(variant && variant->isVisible());
    look(windows, QStringLiteral("variant asked"));
    auto *number = variant->findChild<QLineEdit *>(QStringLiteral("number"));
    QVERIFY(number);
    // The letter makes it no number, which brings up the complaint to be looked at.
    QTest::keyClicks(number, QStringLiteral("12x"));
    QTest::keyClick(number, Qt::Key_Return);
    gui::settle();
    look(windows, QStringLiteral("variant refused"));
    // The dialog is closed and the main window made active again, or the next shortcut would not
    // reach it.
    QTest::keyClick(variant, Qt::Key_Escape);
    main.activateWindow();
    QVERIFY(gui::becomesActive(&main));

    QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    auto *key = main.findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(key && key->isVisible());
    look(windows, QStringLiteral("answer key asked"));
    // Set up before the writing starts, so that no signal can slip past it.
    QSignalSpy finished(key, &AnswerKeyDialog::finished);
    // The key goes into a temporary folder that is removed when the test ends.
    QTemporaryDir folder;
    key->writeTo(folder.filePath(QStringLiteral("key.pdf")));
    // No events are processed between the start and this look, so the dialog is caught while still
    // at work.
    look(windows, QStringLiteral("answer key writing"));
    key->findChild<QPushButton *>(QStringLiteral("stop"))->click();
    // wait() counts only signals that arrive after it is called, so this relies on the stop taking
    // effect through the event loop and not within click(). It gives up after 30 seconds.
    QVERIFY(finished.wait(30000));
    gui::settle();
    look(windows, QStringLiteral("answer key stopped"));
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
}

// The Meggitt decoder's practice asking the register and the detector, each
// answered wrong, and its detector's table beside it.
void TestOverlaps::nothingCoversInTheMeggittPractice()
{
    if (!onALabScreen())
        QSKIP("run by CTest on the lab's screens at each scale");
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    windows.session().setPracticeMode(true);
    const CatalogueCode &code = catalogueCode("m6 t3");
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    decoder_test::injectErrors(decoder, windows, { 3, 20, 40 });
    // Practice is off while the decoder runs to its end and on again before Ctrl+M, since the
    // questions looked at here are those of the Meggitt window.
    windows.session().setPracticeMode(false);
    decoder_test::runToEnd(decoder);
    windows.session().setPracticeMode(true);
    QTest::keyClick(decoder, Qt::Key_M, Qt::ControlModifier);
    gui::settle();
    // Null if the shortcut has not built the window, which the next line turns into a failure.
    Form *meggitt = windows.builtWindow(WindowRole::Meggitt);
    QVERIFY(meggitt && meggitt->isVisible());
    auto *step = meggitt->findChild<QPushButton *>(QStringLiteral("StepButton"));
    gui::click(step);
    look(windows, QStringLiteral("Meggitt register asked"));
    // The first click brought the question; this one submits it with nothing filled in, which
    // counts as a wrong answer.
    gui::click(step);
    look(windows, QStringLiteral("Meggitt register wrong"));
    // Opened here so that the looks from now on include the table beside the decoder.
    gui::click(meggitt->findChild<QPushButton *>(QStringLiteral("DetectorTableButton")));
    // The answers shown up to the first correcting clock; an input half asks nothing.
    auto *reveal = meggitt->findChild<QPushButton *>(QStringLiteral("PracticeReveal"));
    // Shows the answer whenever a question is open and steps otherwise, so no wrong answer can
    // hold up the count. The session is asked on each turn, as every click may change it.
    while (windows.session().meggitt()->stepCount() < 2 * code.n())
        gui::click(reveal->isEnabled() ? reveal : step);
    look(windows, QStringLiteral("Meggitt detector asked, its table open"));
    // Stepping without touching the output first gives the reply for a detector left unset; the
    // output is pressed afterwards and the step repeated for the checked state.
    gui::click(step);
    look(windows, QStringLiteral("Meggitt detector not set"));
    gui::click(meggitt->findChild<QPushButton *>(QStringLiteral("PracticeOutput")));
    gui::click(step);
    look(windows, QStringLiteral("Meggitt detector checked"));
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
}

// The error window's burst dialog empty and with a complaint; the student's
// dialog as the first record asks it, empty and refused.
void TestOverlaps::nothingCoversInTheBurstAndStudentDialogs()
{
    if (!onALabScreen())
        QSKIP("run by CTest on the lab's screens at each scale");
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m6 t3");
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    gui::click(gui::button(decoder, DecoderControls::errors));
    ErrorWindow &errors = windows.errorWindow();
    QVERIFY(gui::becomesActive(&errors));
    QTest::keyClick(&errors, Qt::Key_B, Qt::ControlModifier);
    gui::settle();
    auto *burst = errors.findChild<QDialog *>(QStringLiteral("BurstDialog"));
    QVERIFY(burst && burst->isVisible());
    look(windows, QStringLiteral("burst asked"));
    auto *length = burst->findChild<QLineEdit *>(QStringLiteral("BurstLength"));
    // Emptied first, so that the field holds just the text typed next.
    length->clear();
    QTest::keyClicks(length, QStringLiteral("99x"));
    gui::click(burst->findChild<QPushButton *>(QStringLiteral("BurstTake")));
    look(windows, QStringLiteral("burst refused"));
    // Closes the dialog without taking a burst before the error window is used further.
    burst->reject();
    gui::click(gui::button(&errors, "Button1"));
    decoder_test::runToEnd(decoder);
    gui::click(gui::button(decoder, DecoderControls::result));
    ResultWindow &result = windows.resultWindow();
    QVERIFY(gui::becomesActive(&result));
    bool looked = false;
    // The action below is expected to return only after its dialog has closed, so the looks are
    // queued beforehand and run from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *student = result.findChild<QDialog *>(QStringLiteral("StudentDialog"));
        // A check in here would leave only the lambda, so a missing dialog is passed on through
        // the flag, which then stays false.
        if (!student)
            return;
        look(windows, QStringLiteral("student asked"));
        // Accepting the empty form makes the dialog refuse, and it stays open for the second look.
        gui::click(student->findChild<QPushButton *>(QStringLiteral("ok")));
        look(windows, QStringLiteral("student refused"));
        looked = true;
        // Closes the dialog, which lets trigger() return and the test go on.
        student->reject();
    });
    result.findChild<QAction *>(QStringLiteral("NameStudent"))->trigger();
    // Without this a dialog that never opened would pass as one without faults.
    QVERIFY(looked);
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestOverlaps)
#include "tst_overlaps.moc"
