// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No text of any window is cut off, at every typical moment of an exercise, in
// Russian and in English, every sign of them has a glyph to draw it, and
// the circuits are drawn for the screen's pixel density. CTest runs this test
// at the scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR): the windows keep their
// sizes in logical pixels, so the texts must fit alike, while the tiles, the
// glyphs and the icons must be drawn anew for the density.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>
#include <qcustomplot.h>

#include "correction/correction_window.h"
#include "decoder/burst_dialog.h"
#include "decoder/decoder_test_support.h"
#include "frame/practice_box.h"
#include "frame/student_dialog.h"
#include "shell/variant_dialogs.h"
#include "support/circuit_windows.h"
#include "support/controls/encoder_controls.h"
#include "support/exercise_walk.h"
#include "support/gui_support.h"
#include "support/practice_presses.h"
#include "widgets/glyph_button.h"
#include "widgets/circuit_view.h"
#include "widgets/translation.h"

Q_DECLARE_METATYPE(Language)

namespace {

// Texts that pass the client area's edge by design: the encoder's longest
// information word (57 symbols from left 288) and the pointer under its last
// symbols lie beyond the right edge of the 620-pixel window.
const QStringList kPastTheEdge = { QStringLiteral("TForm8/Label4"), QStringLiteral("TForm8/Label5") };

QRect inWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

bool liesInClientArea(const QWidget *control)
{
    return control->window()->rect().intersects(inWindow(control));
}

// The label's text as it is shown: rich text without its tags, and a label
// with a buddy without its "&", which underlines the next letter.
QString shownText(const QLabel *label)
{
    if (label->textFormat() == Qt::RichText)
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
}

// Where the label's text stands across, in window pixels.
std::pair<qreal, qreal> textSpan(const QLabel *label)
{
    const QString text = shownText(label);
    const qreal width = QFontMetricsF(label->font()).horizontalAdvance(text);
    const QRect area = label->contentsRect().translated(inWindow(label).topLeft());
    if (label->alignment() & Qt::AlignHCenter)
        return { area.center().x() + 0.5 - width / 2, area.center().x() + 0.5 + width / 2 };
    if (label->alignment() & Qt::AlignRight)
        return { area.right() + 1 - width, area.right() + 1.0 };
    return { qreal(area.left()), area.left() + width };
}

// The texts of a window that are cut off, as "window/control: text": by their
// own rectangle, in height or width, or by the edge of the client area.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    const QString prefix = window->objectName() + QLatin1Char('/');
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window) || !liesInClientArea(label))
            continue;
        const QString text = shownText(label);
        const QString where = prefix + label->objectName();
        const QString what = where + QStringLiteral(": ") + text;
        if (label->wordWrap()) {
            // Lines broken at its width must fit its height.
            const QRect lines = QFontMetrics(label->font())
                                        .boundingRect(label->contentsRect(),
                                                      Qt::TextWordWrap | int(label->alignment()), text);
            if (lines.height() > label->contentsRect().height())
                clipped << what + QStringLiteral(" (more lines than its place holds)");
            continue;
        }
        if (!gui::textFits(label, text))
            clipped << what + QStringLiteral(" (wider than its place)");
        if (QFontMetricsF(label->font()).height() > label->contentsRect().height() + 1)
            clipped << what + QStringLiteral(" (taller than its place)");
        const auto [left, right] = textSpan(label);
        if ((left < 0 || right > window->width()) && !kPastTheEdge.contains(where))
            clipped << what + QStringLiteral(" (past the window's edge)");
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        if (!gui::textFits(button))
            clipped << prefix + button->objectName() + QStringLiteral(": ") + button->text();
    }
    // A choice: its text beside the round mark the style draws.
    for (QRadioButton *choice : window->findChildren<QRadioButton *>()) {
        const QString shown = QString(choice->text()).remove(QLatin1Char('&'));
        if (choice->isVisibleTo(window) && choice->sizeHint().width() > choice->width())
            clipped << prefix + choice->objectName() + QStringLiteral(": ") + shown;
    }
    // A value in a spin box, whose field leaves room for the arrows.
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
        if (!box->isVisibleTo(window))
            continue;
        const QLineEdit *field = box->findChild<QLineEdit *>();
        if (field && field->fontMetrics().horizontalAdvance(box->text()) + 4 > field->width())
            clipped << prefix + box->objectName() + QStringLiteral(": ") + box->text();
    }
    // The headings and cells of a table, each in its column.
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!table->isVisibleTo(window))
            continue;
        // A table that paints its cells plainly says what room its texts keep.
        const QVariant own = table->property("textMargin");
        const int margin = own.isValid()
                ? 2 * own.toInt()
                : 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
        for (int column = 0; column < table->columnCount(); ++column) {
            const int width = table->columnWidth(column);
            QStringList texts;
            if (const QTableWidgetItem *heading = table->horizontalHeaderItem(column))
                texts << heading->text();
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem *cell = table->item(row, column))
                    texts << cell->text();
            for (const QString &text : texts)
                if (table->fontMetrics().horizontalAdvance(text) + margin > width)
                    clipped << prefix + table->objectName() + QStringLiteral(": ") + text;
        }
    }
    return clipped;
}

struct ShownText
{
    QString where; // "window/control"
    QString text;
    QFont font;
};

// Every text a window shows, each with the font it is drawn in: those of its
// controls, its plots, its context menu and its tool tips.
std::vector<ShownText> shownTexts(QWidget *window)
{
    std::vector<ShownText> texts;
    const QString prefix = window->objectName() + QLatin1Char('/');
    const auto add = [&](const QObject *control, const QString &text, const QFont &font) {
        if (!text.isEmpty())
            texts.push_back({ prefix + control->objectName(), text, font });
    };
    const QFont menuFont = QApplication::font("QMenu");
    for (const QAction *action : window->actions())
        add(window, QString(action->text()).remove(QLatin1Char('&')), menuFont);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        add(control, control->toolTip(), QToolTip::font());
        for (const QAction *action : control->actions())
            add(control, QString(action->text()).remove(QLatin1Char('&')), menuFont);
        if (auto *label = qobject_cast<QLabel *>(control))
            add(label, shownText(label), label->font());
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(button, QString(button->text()).remove(QLatin1Char('&')), button->font());
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            add(box, QString(box->title()).remove(QLatin1Char('&')), box->font());
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            add(field, field->text() + field->placeholderText(), field->font());
        else if (auto *text = qobject_cast<QTextEdit *>(control))
            add(text, text->toPlainText(), text->document()->defaultFont());
        else if (auto *list = qobject_cast<QComboBox *>(control))
            for (int i = 0; i < list->count(); ++i)
                add(list, list->itemText(i), list->font());
        else if (auto *table = qobject_cast<QTableWidget *>(control))
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *heading = table->horizontalHeaderItem(column))
                    add(table, heading->text(), table->horizontalHeader()->font());
                for (int row = 0; row < table->rowCount(); ++row)
                    if (const QTableWidgetItem *cell = table->item(row, column))
                        add(table, cell->text(), cell->font());
            }
        else if (auto *plot = qobject_cast<QCustomPlot *>(control)) {
            plot->replot();
            for (QCPAxis *axis : plot->axisRect()->axes()) {
                add(plot, axis->label(), axis->labelFont());
                // The painter draws a label's exponent in signs of the label
                // itself, smaller and raised.
                add(plot, axis->tickVectorLabels().join(QString()), axis->tickLabelFont());
            }
            for (QCPLayoutElement *element : plot->plotLayout()->elements(true))
                if (auto *title = qobject_cast<QCPTextElement *>(element))
                    add(plot, title->text(), title->font());
            for (int i = 0; i < plot->legend->itemCount(); ++i)
                if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
                    add(plot, item->plottable()->name(), item->font());
        }
    }
    return texts;
}

// Whether the sign is drawn: by a glyph of the font itself or, as Qt falls
// back, of another font its layout of the text takes the sign from. A sign no
// font has is drawn as an empty box, glyph 0.
bool hasGlyph(const QFont &font, char32_t sign)
{
    if (QFontMetrics(font).inFontUcs4(sign))
        return true;
    QTextLayout layout(QString::fromUcs4(&sign, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return !glyphs.isEmpty() && !glyphs.contains(0);
    });
}

// The signs of the window's texts that no font draws, as "window/control: sign".
QStringList signsWithoutGlyph(QWidget *window, QHash<QString, bool> &known)
{
    QStringList missing;
    for (const ShownText &shown : shownTexts(window)) {
        for (const char32_t sign : shown.text.toUcs4()) {
            const auto category = QChar::category(sign);
            if (QChar::isSpace(sign) || category == QChar::Other_Control
                || category == QChar::Other_Format)
                continue;
            const QString key = shown.font.key() + QLatin1Char('/') + QString::number(sign);
            auto found = known.find(key);
            if (found == known.end())
                found = known.insert(key, hasGlyph(shown.font, sign));
            if (!*found)
                missing << QStringLiteral("%1: %2 (U+%3 in %4)")
                                   .arg(shown.where, QString::fromUcs4(&sign, 1),
                                        QString::number(sign, 16).toUpper(), shown.font.family());
        }
    }
    return missing;
}

// The pictures of a window that the screen would show scaled: a tile, a glyph
// or an icon not drawn at the window's pixel ratio. `looked` counts the
// pictures looked at.
QStringList blurredPictures(QWidget *window, int &looked)
{
    QStringList blurred;
    const qreal ratio = window->devicePixelRatioF();
    const auto drawnAtRatio = [ratio](const QPixmap &picture) {
        const QSize logical = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
        return qFuzzyCompare(picture.devicePixelRatio(), ratio)
                && picture.size() == (QSizeF(logical) * ratio).toSize();
    };
    for (QLabel *image : window->findChildren<QLabel *>()) {
        const QPixmap picture = image->pixmap();
        if (picture.isNull() || !image->isVisibleTo(window) || !liesInClientArea(image))
            continue;
        ++looked;
        if (!drawnAtRatio(picture))
            blurred << window->objectName() + QLatin1Char('/') + image->objectName();
    }
    // The tiles of a circuit, each drawn for the screen of the circuit's view.
    for (CircuitView *view : window->findChildren<CircuitView *>()) {
        for (int p = 1; p <= view->placeCount(); ++p) {
            const QPixmap picture = view->picture(p);
            if (picture.isNull() || !view->isVisibleTo(window))
                continue;
            ++looked;
            if (!drawnAtRatio(picture))
                blurred << window->objectName() + QLatin1Char('/') + CircuitView::placeName(p);
        }
    }
    // A glyph scaled from a coarser picture differs from one drawn at the ratio.
    for (GlyphButton *button : window->findChildren<GlyphButton *>()) {
        ++looked;
        const QImage shown = button->icon().pixmap(button->iconSize(), ratio).toImage();
        const QImage drawn = GlyphButton::picture(button->glyph(), ratio).toImage();
        if (shown.convertToFormat(drawn.format()) != drawn)
            blurred << window->objectName() + QLatin1Char('/') + button->objectName();
    }

    return blurred;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::useApplicationLook(); }
    void cleanup() { QVERIFY(useLanguage(Language::Russian)); }

    void textsFitAtEveryMoment_data();
    void textsFitAtEveryMoment();
    void longestInformationWordPassesOnlyTheRightEdge();
    void everySignHasAGlyph_data() { textsFitAtEveryMoment_data(); }
    void everySignHasAGlyph();
    void practiceTextsFit_data() { textsFitAtEveryMoment_data(); }
    void practiceTextsFit();
    void teacherDialogsFit_data() { textsFitAtEveryMoment_data(); }
    void teacherDialogsFit();
    void burstDialogFits_data() { textsFitAtEveryMoment_data(); }
    void burstDialogFits();
    void picturesFollowThePixelRatio();
};

// The English texts must fit the places laid out for the Russian ones.
void TestTextFit::textsFitAtEveryMoment_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

void TestTextFit::textsFitAtEveryMoment()
{
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList clipped;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows)
            for (const QString &text : clippedTexts(window))
                clipped << moment.name + QLatin1Char(' ') + text;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// Every sign of every text shown at the walk's moments is drawn by a font: the
// window font, or the one Qt falls back on for the signs it lacks (the
// superscripts of "3,90·10⁻⁵", the signs of the formulas). A Windows PC has
// neither unless the program brings them.
void TestTextFit::everySignHasAGlyph()
{
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QHash<QString, bool> known;
    QStringList missing;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows)
            for (const QString &sign : signsWithoutGlyph(window, known))
                missing << moment.name + QLatin1Char(' ') + sign;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The walk's texts hold a few hundred different signs of a few fonts.
    QVERIFY(known.size() > 100);
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// m = 6, t = 1: k = 57. The word and the pointer under its last symbol pass the
// right edge, as designed; every other text of the window still fits.
void TestTextFit::longestInformationWordPassesOnlyTheRightEdge()
{
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m6 t1");
    EncoderWindow *encoder = gui::openEncoder(windows, code, std::string(code.k(), '1'));
    for (int i = 0; i < 2 * code.k() - 1; ++i)
        gui::click(encoder, EncoderControls::step);
    QLabel *word = gui::control<QLabel>(encoder, EncoderControls::info);
    QLabel *pointer = gui::control<QLabel>(encoder, EncoderControls::pointer);
    QVERIFY(pointer->isVisible());
    QVERIFY(inWindow(word).right() >= encoder->width());
    QVERIFY(inWindow(pointer).right() >= encoder->width());
    const QStringList clipped = clippedTexts(encoder);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// Practice's entries in the protocol and the correction window of the longest
// code: every step asked, with a wrong and a malformed entry.
void TestTextFit::practiceTextsFit()
{
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    windows.session().setPracticeMode(true);
    const CatalogueCode &code = catalogueCode("m6 t3");
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    decoder_test::injectErrors(decoder, windows, { 3, 20, 40 });
    QWidget *protocol = &windows.window(WindowRole::OddDecoderProtocol);
    protocol->show();
    gui::settle();
    QStringList clipped;
    const auto look = [&clipped](QWidget *window, const QString &moment) {
        for (const QString &text : clippedTexts(window))
            clipped << moment + QLatin1Char(' ') + text;
    };
    const auto type = [](PracticeBox *box, const QString &text) {
        QLineEdit *field = box->lineEdit(0);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        gui::settle();
    };
    PracticeBox *division = protocol->findChild<PracticeBox *>();
    look(protocol, QStringLiteral("loading"));
    for (int i = 0; i < 2 * (code.nk() + 1); ++i)
        practice::press(decoder);
    look(protocol, QStringLiteral("step asked"));
    type(division, QString(code.nk(), QLatin1Char('1')));
    look(protocol, QStringLiteral("wrong step"));
    type(division, QStringLiteral("12"));
    look(protocol, QStringLiteral("malformed step"));
    gui::click(division->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
    look(protocol, QStringLiteral("step shown"));

    decoder_test::runToEnd(decoder);
    windows.session().beginCorrection();
    auto *correction = static_cast<CorrectionWindow *>(&windows.window(WindowRole::Correction));
    correction->show();
    gui::settle();
    PracticeBox *box = correction->findChild<PracticeBox *>();
    const auto stageOf = [&windows] { return windows.session().correction()->stage(); };
    while (stageOf() != CorrectionWalk::Stage::Done) {
        const QString stage = QString::number(static_cast<int>(stageOf()));
        look(correction, QStringLiteral("correction asks %1").arg(stage));
        type(box, QStringLiteral("a^1, a^2, a^3, a^4, a^5, a^60"));
        look(correction, QStringLiteral("correction wrong %1").arg(stage));
        type(box, QStringLiteral("(a^2"));
        look(correction, QStringLiteral("correction malformed %1").arg(stage));
        gui::click(box->findChild<QPushButton *>(QStringLiteral("PracticeReveal")));
        look(correction, QStringLiteral("correction shown %1").arg(stage));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The variant's dialog with its longest complaint, and the key's dialog with
// its longest state, in each language.
void TestTextFit::teacherDialogsFit()
{
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    Form &main = windows.mainWindow();
    main.show();
    QVERIFY(gui::becomesActive(&main));
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    auto *variant = main.findChild<VariantDialog *>(QStringLiteral("VariantDialog"));
    QVERIFY(variant && variant->isVisible());
    QTest::keyClicks(variant->findChild<QLineEdit *>(QStringLiteral("number")), QStringLiteral("12x"));
    QTest::keyClick(variant->findChild<QLineEdit *>(QStringLiteral("number")), Qt::Key_Return);
    gui::settle();
    QVERIFY(variant->findChild<QLabel *>(QStringLiteral("problem"))->isVisible());
    QStringList clipped = clippedTexts(variant);
    QTest::keyClick(variant, Qt::Key_Escape);
    main.activateWindow();
    QVERIFY(gui::becomesActive(&main));
    QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    auto *key = main.findChild<AnswerKeyDialog *>(QStringLiteral("AnswerKeyDialog"));
    QVERIFY(key && key->isVisible());
    QSignalSpy finished(key, &AnswerKeyDialog::finished);
    QTemporaryDir folder;
    key->writeTo(folder.filePath(QStringLiteral("key.pdf")));
    key->findChild<QPushButton *>(QStringLiteral("stop"))->click();
    QVERIFY(finished.wait(30000));
    gui::settle();
    clipped << clippedTexts(key);
    for (QAbstractButton *button : key->findChildren<QAbstractButton *>())
        if (!gui::textFits(static_cast<QPushButton *>(button)))
            clipped << button->text();

    // Whose the record is, with its longer complaint.
    StudentDialog student(windows.session(), &main);
    student.show();
    QVERIFY(QTest::qWaitForWindowExposed(&student));
    student.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Студент"));
    student.accept();
    gui::settle();
    QVERIFY(student.findChild<QLabel *>(QStringLiteral("problem"))->isVisible());
    clipped << clippedTexts(&student);
    for (QAbstractButton *button : student.findChildren<QAbstractButton *>())
        if (!gui::textFits(static_cast<QPushButton *>(button)))
            clipped << button->text();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The error window's burst dialog for the longest word, with its longest
// complaint.
void TestTextFit::burstDialogFits()
{
    QFETCH(Language, language);
    QVERIFY(useLanguage(language));
    ProgramWindows windows;
    const CatalogueCode &code = catalogueCode("m6 t3");
    DecoderWindow *decoder = gui::openDecoder(windows, code, std::string(code.k(), '1'));
    gui::click(gui::button(decoder, "Button6"));
    ErrorWindow &errors = windows.errorWindow();
    QVERIFY(gui::becomesActive(&errors));
    QTest::keyClick(&errors, Qt::Key_B, Qt::ControlModifier);
    gui::settle();
    auto *dialog = errors.findChild<BurstDialog *>(QStringLiteral("BurstDialog"));
    QVERIFY(dialog && dialog->isVisible());
    QStringList clipped = clippedTexts(dialog);
    auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("BurstFirst"));
    first->clear();
    QTest::keyClicks(first, QStringLiteral("1234567890123"));
    QTest::keyClick(first, Qt::Key_Return);
    gui::settle();
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("BurstProblem"))->isVisible());
    clipped << clippedTexts(dialog);
    for (QCheckBox *choice : dialog->findChildren<QCheckBox *>())
        if (choice->sizeHint().width() > choice->width())
            clipped << choice->text();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestTextFit::picturesFollowThePixelRatio()
{
    ProgramWindows windows;
    ExerciseWalk walk(windows);
    QStringList blurred;
    int looked = 0;
    const QStringList problems = walk.run([&](const Moment &moment) {
        for (QWidget *window : moment.windows)
            blurred << blurredPictures(window, looked);
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // Four circuits of a dozen tiles and more, their small buttons, the author's icon.
    QVERIFY(looked > 50);

    QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
