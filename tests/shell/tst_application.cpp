#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <vector>

#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/m_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/t_picker.h"
#include "shell/windows.h"
#include "support/gui_support.h"

namespace {

// The windows in the order the program creates them.
std::vector<Form *> inCreationOrder(const Windows &w)
{
    return { w.form1.get(),  w.form2.get(),  w.form3.get(),  w.form4.get(), w.form5.get(),
             w.form6.get(),  w.form7.get(),  w.form8.get(),  w.form9.get(), w.form10.get(),
             w.form11.get(), w.form12.get(), w.form8a.get(), w.form9a.get() };
}

// Notes every top-level widget at the moment it comes into being.
class CreationRecorder : public QObject
{
public:
    CreationRecorder() { qApp->installEventFilter(this); }
    ~CreationRecorder() override { qApp->removeEventFilter(this); }

    std::vector<const QObject *> created;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Create && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            created.push_back(watched);
        return false;
    }
};

// The main window's designed client area lies under its menu bar.
QSize clientSizeOf(const QWidget *window)
{
    if (const QWidget *area = window->findChild<QWidget *>(QStringLiteral("clientArea")))
        return area->size();
    return window->size();
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { gui::useApplicationLook(); }

    // The symbol rows of the circuit and error windows step 6 pixels per symbol.
    void digitsAreSixPixelsWide_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QChar>("digit");
        for (const bool bold : { false, true })
            for (const char digit : { '0', '1' })
                QTest::addRow("%s %c", bold ? "bold" : "regular", digit)
                        << bold << QChar::fromLatin1(digit);
    }

    void digitsAreSixPixelsWide()
    {
        QFETCH(bool, bold);
        QFETCH(QChar, digit);
        QFont font = QApplication::font();
        font.setBold(bold);
        QCOMPARE(QFontMetrics(font).horizontalAdvance(digit), 6);
    }

    void windowsAreCreatedInOrder()
    {
        CreationRecorder recorder;
        Windows windows;
        const std::vector<Form *> expected = inCreationOrder(windows);
        std::vector<const QObject *> forms;
        for (const QObject *created : recorder.created)
            if (std::find(expected.begin(), expected.end(), created) != expected.end())
                forms.push_back(created);
        QCOMPARE(forms.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(forms[i] == expected[i],
                     qPrintable(QStringLiteral("window %1 out of order").arg(i + 1)));
    }

    void windowFrames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QString>("border");
        QTest::newRow("TForm1 main") << 0 << "Тарвелин , V 1.13" << QSize(342, 153) << "single";
        QTest::newRow("TForm2 author") << 1 << "Автор" << QSize(320, 150) << "single";
        QTest::newRow("TForm3 code setup")
                << 2 << "Задание циклического кода" << QSize(399, 284) << "single";
        QTest::newRow("TForm4 information")
                << 3 << "Информационные символы" << QSize(359, 182) << "single, no buttons";
        QTest::newRow("TForm5 m picker") << 4 << "" << QSize(250, 118) << "none";
        QTest::newRow("TForm6 t picker") << 5 << "" << QSize(250, 118) << "none";
        QTest::newRow("TForm7 table") << 6 << "" << QSize(250, 174) << "none";
        QTest::newRow("TForm8 encoder")
                << 7 << "Кодер циклического кода" << QSize(620, 367) << "single, no buttons";
        QTest::newRow("TForm9 decoder")
                << 8 << "Декодер циклического кода" << QSize(620, 367) << "single, no buttons";
        QTest::newRow("TForm10 help") << 9 << "Помощь , V 1.00" << QSize(500, 300) << "tool";
        QTest::newRow("TForm11 errors") << 10 << "Задание ошибки" << QSize(400, 150) << "tool";
        QTest::newRow("TForm12 result") << 11 << "Результат" << QSize(420, 273) << "single, no buttons";
        QTest::newRow("TForm8a encoder")
                << 12 << "Кодер циклического кода" << QSize(640, 367) << "single, no buttons";
        QTest::newRow("TForm9a decoder")
                << 13 << "Декодер циклического кода" << QSize(640, 367) << "single, no buttons";
    }

    void windowFrames()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(QString, border);
        Windows windows;
        const Form *form = inCreationOrder(windows)[index];
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(clientSizeOf(form), clientSize);
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(gui::borderOf(form), border);
    }

    void onlyTheMainWindowIsShownAtStart()
    {
        Windows windows;
        windows.form1->show();
        QVERIFY(gui::becomesActive(windows.form1.get()));
        gui::settle();
        const std::vector<Form *> forms = inCreationOrder(windows);
        for (std::size_t i = 0; i < forms.size(); ++i)
            QVERIFY2(forms[i]->isVisible() == (i == 0), qPrintable(forms[i]->windowTitle()));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
