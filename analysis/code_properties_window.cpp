// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/code_properties_window.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QBoxLayout>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "analysis/burst_page.h"
#include "analysis/experiment_runner.h"
#include "analysis/number_text.h"
#include "frame/background_task.h"
#include "frame/qt_text.h"
#include "model/undetectable_error.h"
#include "model/weight_distribution.h"
#include "frame/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

constexpr double kLowestP = 1e-6;
constexpr double kHighestP = 0.5;
constexpr int kCurvePoints = 241;
// Below these the window counts at once: a few milliseconds at most. Above
// them the counting (up to a second or two for 2^24 words, or for the
// MacWilliams sums of a word of four thousand symbols) goes off the
// user-interface thread.
constexpr double kQuickOperations = 1 << 22;
constexpr int kQuickDegree = 16;
constexpr int kDistanceRows = 4; // d >= 3 .. 6

// The plots' tick labels: powers of ten and whole numbers, alike in every
// language. QCustomPlot raises the exponent of "1e-06" only after a small "e",
// which the Russian locale and a Windows desktop's write as "E".
QLocale plotLabelLocale()
{
    QLocale labels = QLocale::c();
    labels.setNumberOptions(QLocale::OmitGroupSeparator);
    return labels;
}

// Qt sizes a spin box for the text of its range's ends, and the Windows style
// then gives its field two pixels less than that text asked for: the last
// digit would be cut. The box is widened by what its field lacks, which on
// other styles is nothing.
void widenToHoldItsEnds(QDoubleSpinBox *box)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(), box->sizeHint());
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
            | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const int field =
            box->style()
                    ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box)
                    .width();
    // QLineEdit keeps two pixels either side of its text.
    const int needed = 4
            + std::max(box->fontMetrics().horizontalAdvance(box->textFromValue(box->minimum())),
                       box->fontMetrics().horizontalAdvance(box->textFromValue(box->maximum())));
    if (needed > field)
        box->setMinimumWidth(box->sizeHint().width() + needed - field);
}

// A logarithmic ticker whose ticks are powers of ten exactly. QCustomPlot's
// multiplies its way up from the lowest power, which it finds by a logarithm:
// with MinGW's C library that power came out a rounding error below the lowest
// end of the axis, and its label was left off.
class PowerOfTenTicker : public QCPAxisTickerLog
{
protected:
    QVector<double> createTickVector(double tickStep, const QCPRange &range) override
    {
        QVector<double> ticks = QCPAxisTickerLog::createTickVector(tickStep, range);
        for (double &tick : ticks)
            tick = std::pow(10.0, std::round(std::log10(tick)));
        return ticks;
    }
};

// The work of enumerating the code's weights, in word operations: the smaller
// of the code and its dual word by word, and for long words the MacWilliams
// sums, which grow with n squared.
double enumerationCost(const AnyCode::Shape &shape)
{
    const double limbs = (shape.n + 63) / 64 + 1;
    const int enumerated = std::min(shape.k, shape.degree);
    double cost = std::ldexp(limbs, enumerated);
    if (shape.k > shape.degree)
        cost += static_cast<double>(shape.n) * shape.n * limbs;
    return cost;
}

// The channel's p as the student typed it: "0,01", "1·10⁻⁶".
QString channelP(double p)
{
    // Both branches keep all that the spin box can hold with its six decimals: 0.123456 has six
    // significant digits, and a value below 0.001, such as 0.000123, has at most three.
    return p >= 1e-3 ? numberLocale().toString(p, 'g', 6) : probability(p);
}

} // namespace

CodePropertiesWindow::CodePropertiesWindow(Windows &windows)
    : Form(tr("Свойства кода"), QSize(860, 617), FormBorder::Single),
      m_windows(windows),
      m_work(new BackgroundTask(this)),
      m_runner(new ExperimentRunner(this))
{
    setObjectName(QStringLiteral("CodePropertiesWindow"));

    m_codeLine = makeLabel(this, "CodeLine", {});
    m_generatorLine = makeLabel(this, "GeneratorLine", {});
    m_distanceLine = makeLabel(this, "DistanceLine", {});

    m_tableCaption = makeLabel(this, "TableCaption", {}, tr("Распределение весов кодовых слов"));
    setBold(m_tableCaption);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("WeightTable"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({ tr("Вес w"), tr("Число слов A_w") });
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(tr("Распределение весов кодовых слов"));
    m_tableNote =
            makeLabel(this, "TableNote", {}, tr("Ошибка веса w не обнаруживается в A_w случаях"));
    m_weightsAbsent = makeLabel(this, "WeightsAbsent", {});
    m_weightsAbsent->setWordWrap(true);
    m_weightsAbsent->setAlignment(Qt::AlignCenter);

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("Plot"));
    m_plot->setAccessibleName(tr("График вероятности необнаруженной ошибки"));
    m_plot->plotLayout()->insertRow(0);
    m_plot->plotLayout()->addElement(
            0, 0,
            new QCPTextElement(m_plot, tr("Вероятность необнаруженной ошибки P_но(p)"), m_plot->font()));
    QFont axisFont = m_plot->font();
    axisFont.setBold(true);
    for (QCPAxis *axis : { m_plot->xAxis, m_plot->yAxis }) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
        // Powers of ten: 10⁻⁶ rather than 1e-06.
        axis->setNumberFormat(QStringLiteral("eb"));
        axis->setNumberPrecision(0);
        axis->setLabelFont(axisFont);
    }
    m_plot->setLocale(plotLabelLocale());
    m_plot->xAxis->setLabel(tr("Вероятность искажения символа p"));
    m_plot->xAxis->setRange(kLowestP, kHighestP);
    m_plot->yAxis->setLabel(tr("P_но(p)"));

    m_curve = m_plot->addGraph();
    m_curve->setName(tr("P_но(p)"));
    m_curve->setPen(QPen(QColor(32, 159, 223), 2));
    m_reference = m_plot->addGraph();
    m_reference->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The bar hangs from its lower end, which is drawn even when no error
    // slipped through and the measured rate, zero, has no place on the axis.
    m_intervalBase = m_plot->addGraph();
    m_intervalBase->setLineStyle(QCPGraph::lsNone);
    m_intervalBase->removeFromLegend();
    m_interval = new QCPErrorBars(m_plot->xAxis, m_plot->yAxis);
    m_interval->setName(tr("опыт: 95 % интервал"));
    m_interval->setDataPlottable(m_intervalBase);
    m_interval->setSymbolGap(0);
    m_interval->setPen(QPen(Qt::darkGreen, 3));
    m_point = m_plot->addGraph();
    m_point->setName(tr("опыт: доля"));
    m_point->setLineStyle(QCPGraph::lsNone);
    m_point->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::darkGreen, 9));
    m_plot->legend->setVisible(true);
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);

    m_lengthCaption = makeLabel(this, "LengthCaption", {}, tr("Расстояние по длине сообщения"));
    setBold(m_lengthCaption);
    m_lengthTable = new QTableWidget(kDistanceRows, 2, this);
    m_lengthTable->setObjectName(QStringLiteral("LengthTable"));
    m_lengthTable->setHorizontalHeaderLabels({ tr("Расстояние"), tr("Наибольшая длина k") });
    m_lengthTable->verticalHeader()->hide();
    m_lengthTable->verticalHeader()->setDefaultSectionSize(m_lengthTable->fontMetrics().height() + 4);
    m_lengthTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_lengthTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lengthTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lengthTable->setTabKeyNavigation(false);
    m_lengthTable->setAccessibleName(tr("Наибольшая длина сообщения при каждом расстоянии"));
    m_lengthNote = makeLabel(this, "LengthNote", {});
    m_lengthNote->setWordWrap(true);
    m_lengthNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lengthPlot = new QCustomPlot(this);
    m_lengthPlot->setObjectName(QStringLiteral("LengthPlot"));
    m_lengthPlot->setAccessibleName(tr("График расстояния по длине сообщения"));
    m_lengthPlot->plotLayout()->insertRow(0);
    m_lengthPlot->plotLayout()->addElement(
            0, 0,
            new QCPTextElement(m_lengthPlot, tr("Кодовое расстояние по длине сообщения"),
                               m_lengthPlot->font()));
    m_lengthPlot->setLocale(plotLabelLocale());
    m_lengthPlot->xAxis->setScaleType(QCPAxis::stLogarithmic);
    m_lengthPlot->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    m_lengthPlot->xAxis->setLabel(tr("Длина сообщения k"));
    m_lengthPlot->xAxis->setLabelFont(axisFont);
    auto distances = QSharedPointer<QCPAxisTickerText>::create();
    for (int d = 2; d <= 5; ++d)
        distances->addTick(d, QString::number(d));
    distances->addTick(6, QStringLiteral("≥ 6"));
    m_lengthPlot->yAxis->setTicker(distances);
    m_lengthPlot->yAxis->setRange(1.5, 6.5);
    m_lengthPlot->yAxis->setLabel(tr("dmin"));
    m_lengthPlot->yAxis->setLabelFont(axisFont);
    m_steps = m_lengthPlot->addGraph();
    m_steps->setName(tr("dmin(k)"));
    m_steps->setLineStyle(QCPGraph::lsStepLeft);
    m_steps->setPen(QPen(QColor(32, 159, 223), 2));
    m_codePoint = m_lengthPlot->addGraph();
    m_codePoint->setName(tr("этот код"));
    m_codePoint->setLineStyle(QCPGraph::lsNone);
    m_codePoint->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::darkGreen, 9));
    m_lengthPlot->legend->setVisible(true);

    m_experimentCaption =
            makeLabel(this, "ExperimentCaption", {},
                      tr("Опыт: N случайных информационных слов кодируются, проходят двоичный "
                         "симметричный канал и проверяются остатком"));
    setBold(m_experimentCaption);
    m_wordsLabel = makeLabel(this, "WordsLabel", {}, tr("Число слов N:"));
    m_words = new QSpinBox(this);
    m_words->setObjectName(QStringLiteral("Words"));
    m_words->setRange(1000, 1'000'000'000);
    m_words->setSingleStep(1000);
    m_words->setGroupSeparatorShown(true);
    m_words->setLocale(numberLocale());
    m_words->setValue(static_cast<int>(ChannelExperiment::kDefaultWords));
    m_words->setAccessibleName(tr("Число слов N"));
    m_pLabel = makeLabel(this, "PLabel", {}, QStringLiteral("p:"));
    m_p = new QDoubleSpinBox(this);
    m_p->setObjectName(QStringLiteral("P"));
    m_p->setDecimals(6);
    m_p->setLocale(numberLocale());
    m_p->setRange(kLowestP, kHighestP);
    m_p->setSingleStep(0.001);
    m_p->setValue(0.01);
    m_p->setAccessibleName(tr("Вероятность искажения символа p"));
    widenToHoldItsEnds(m_p);
    m_seedLabel = makeLabel(this, "SeedLabel", {}, tr("Зерно:"));
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("Seed"));
    m_seed->setRange(0, 2'000'000'000);
    m_seed->setValue(1);
    m_seed->setAccessibleName(tr("Зерно случайных чисел"));
    m_start = makeButton(this, "StartButton", {}, tr("&Начать опыт"),
                         tr("Отправить N слов через канал"));
    m_cancel = makeButton(this, "CancelButton", {}, tr("&Прервать"), tr("Остановить опыт"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Ход опыта"));
    m_measured = makeLabel(this, "Measured", {});
    m_interval95 = makeLabel(this, "Interval", {});
    m_exact = makeLabel(this, "Exact", {});
    m_close = makeButton(this, "CloseButton", {}, tr("Закрыть"), tr("Закрыть окно свойств кода"));
    m_pageButton = makeButton(this, "PageButton", {}, QString(),
                              tr("Веса и P_но или расстояние по длине сообщения"));
    m_burstPage = new BurstPage(this);
    m_burstButton = makeButton(this, "BurstButton", {}, tr("Пакеты &ошибок"),
                               tr("Какие пакеты ошибок код обнаруживает и исправляет"));

    layOut();

    connect(m_start, &QPushButton::clicked, this, &CodePropertiesWindow::startExperiment);
    connect(m_cancel, &QPushButton::clicked, this, &CodePropertiesWindow::cancelWork);
    connect(m_pageButton, &QPushButton::clicked, this, &CodePropertiesWindow::togglePage);
    connect(m_burstButton, &QPushButton::clicked, this, [this] { showPage(Page::Bursts); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_runner, &ExperimentRunner::progressed, this, &CodePropertiesWindow::showProgress);
    connect(m_runner, &ExperimentRunner::finished, this, &CodePropertiesWindow::showOutcome);
    bindKey(Qt::Key_Escape, m_close);
    setFirstFocus(m_start);
    showPage(Page::Weights);
    setRunning(false);
    // Another code is taken when the window is next shown, or at once when
    // it is open: an open window never speaks of a code left behind.
    connect(&windows.session(), &ExerciseSession::codeChanged, this, [this] {
        m_stale = true;
        if (isVisible() && !(currentCode() == m_code))
            onShown();
    });
    // The window closes with its exercise, as the circuit windows do: the
    // next one starts without a code, and what was counted or sent through
    // the channel belonged to the one that ended.
    connect(&windows.session(), &ExerciseSession::exerciseRestarted, this, [this] {
        m_stale = true;
        if (isVisible()) {
            onClosed();
            withdraw();
        }
    });
}

CodePropertiesWindow::~CodePropertiesWindow() = default;

void CodePropertiesWindow::layOut()
{
    auto *rows = new QVBoxLayout(this);
    // The window is as large as what it shows, in any language and font.
    rows->setSizeConstraint(QLayout::SetFixedSize);
    // A line keeps its place while empty, so the window stays still as it fills.
    for (Label *line : { m_codeLine, m_generatorLine, m_distanceLine, m_measured, m_interval95, m_exact })
        line->setMinimumHeight(line->fontMetrics().height());
    for (Label *line : { m_codeLine, m_generatorLine, m_distanceLine })
        rows->addWidget(line);

    // Each page: a table with its caption and note on the left, a plot on the right.
    const auto page = [this](Label *caption, QWidget *table, Label *note, QCustomPlot *plot) {
        auto *shown = new QWidget;
        auto *columns = new QHBoxLayout(shown);
        columns->setContentsMargins(0, 0, 0, 0);
        auto *left = new QVBoxLayout;
        left->addWidget(caption);
        left->addWidget(table);
        if (note)
            left->addWidget(note);
        columns->addLayout(left);
        plot->setMinimumSize(536, 340);
        columns->addWidget(plot, 1);
        m_pages->addWidget(shown);
    };
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));
    // The weights' table, or in its place why there are none.
    m_weightsView = new QStackedWidget;
    m_weightsView->addWidget(m_table);
    m_weightsView->addWidget(m_weightsAbsent);
    m_weightsView->setFixedWidth(300);
    m_weightsView->setMinimumHeight(280);
    m_tableNote->setWordWrap(true);
    page(m_tableCaption, m_weightsView, m_tableNote, m_plot);
    m_lengthTable->setFixedWidth(300);
    m_lengthTable->setFixedHeight(124);
    m_lengthNote->setFixedWidth(300);
    auto *lengthNote = new QVBoxLayout;
    lengthNote->addWidget(m_lengthTable);
    lengthNote->addWidget(m_lengthNote, 1);
    auto *lengthColumn = new QWidget;
    lengthColumn->setLayout(lengthNote);
    lengthNote->setContentsMargins(0, 0, 0, 0);
    page(m_lengthCaption, lengthColumn, nullptr, m_lengthPlot);
    m_pages->addWidget(m_burstPage);
    rows->addWidget(m_pages);

    rows->addWidget(m_experimentCaption);
    auto *settings = new QHBoxLayout;
    for (QWidget *control : std::initializer_list<QWidget *>{ m_wordsLabel, m_words, m_pLabel, m_p,
                                                              m_seedLabel, m_seed })
        settings->addWidget(control);
    settings->addStretch(1);
    settings->addWidget(m_start);
    settings->addWidget(m_cancel);
    rows->addLayout(settings);
    rows->addWidget(m_progress);
    for (Label *line : { m_measured, m_interval95, m_exact })
        rows->addWidget(line);

    for (QPushButton *button : { m_start, m_cancel, m_close })
        button->setMinimumWidth(150);
    m_pageButton->setMinimumWidth(300);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pageButton);
    m_burstButton->setMinimumWidth(200);
    buttons->addWidget(m_burstButton);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    rows->addLayout(buttons);
}

CodePropertiesWindow::Code CodePropertiesWindow::currentCode() const
{
    const CodeState &state = m_windows.session().code();
    return { state.n, state.k, state.dmin, state.g, m_windows.session().ownCode() };
}

void CodePropertiesWindow::onShown()
{
    const Code code = currentCode();
    if (!m_stale && m_shape)
        return;
    m_stale = false;
    m_runner->cancel();
    showCode(code);
}

void CodePropertiesWindow::onClosed()
{
    m_runner->cancel();
    // Counting for no one to see: it starts again when the window is shown.
    if (m_work->isRunning()) {
        m_work->cancel();
        m_stale = true;
    }
}

void CodePropertiesWindow::showCode(const Code &code)
{
    m_code = code;
    m_outcome.reset();
    m_work->cancel();
    m_shape.reset();
    m_weights.reset();
    m_byLength.reset();
    m_measured->setText(QString());
    m_interval95->setText(QString());
    m_exact->setText(QString());
    m_progress->setValue(0);

    const GeneratorEntry::Result g = GeneratorEntry::parse(code.g);
    if (!code.own) {
        if (const std::optional<WeightDistribution> distribution = weightDistribution(code.n, code.g)) {
            m_weights = AnyCode::Weights{ distribution->n, distribution->k, {} };
            for (std::uint64_t a : distribution->counts)
                m_weights->counts.emplace_back(a);
        }
    }
    if (g.ok() && (code.own || m_weights))
        m_shape = AnyCode::shape(g.polynomial, code.n);
    if (m_shape)
        m_burstPage->showCode(g.polynomial, code.n);
    else
        m_burstPage->clear();
    if (!m_shape) {
        m_weights.reset();
        m_codeLine->setText(tr("Код не выбран"));
        m_generatorLine->setText(QString());
    } else {
        m_codeLine->setText(tr("Код (%1, %2): длина n = %1, информационных символов "
                               "k = %2, проверочных n − k = %3")
                                    .arg(code.n)
                                    .arg(code.k)
                                    .arg(code.n - code.k)
                            + (code.own && !code.own->name.empty()
                                       ? QStringLiteral(" — ") + qtText(code.own->name)
                                       : QString()));
        m_generatorLine->setText(tr("Генераторный многочлен g(x) = ") + qtText(polynomialTerms(code.g)));

        const AnyCode::Polynomial polynomial = g.polynomial;
        const int n = code.n;
        const bool weightsWanted =
                code.own && std::min(m_shape->k, m_shape->degree) <= AnyCode::kMaxEnumerated;
        const bool weightsLong = weightsWanted && enumerationCost(*m_shape) > kQuickOperations;
        const bool lengthsLong = m_shape->degree > kQuickDegree;
        if (weightsWanted && !weightsLong)
            m_weights = AnyCode::weights(polynomial, n);
        if (!lengthsLong)
            m_byLength = AnyCode::distanceByLength(polynomial);
        if (weightsLong || lengthsLong)
            m_work->start([this, polynomial, n, weightsLong, lengthsLong]() -> BackgroundTask::Delivery {
                std::optional<AnyCode::Weights> weights;
                std::optional<AnyCode::DistanceByLength> byLength;
                if (lengthsLong)
                    byLength = AnyCode::distanceByLength(polynomial);
                if (weightsLong)
                    weights = AnyCode::weights(polynomial, n);
                return [this, weights = std::move(weights), byLength]() mutable {
                    if (weights)
                        m_weights = std::move(weights);
                    if (byLength)
                        m_byLength = byLength;
                    showFindings();
                };
            });
    }
    showFindings();
}

// Whatever is known of the code so far, and what is still being counted.
void CodePropertiesWindow::showFindings()
{
    const bool counting = m_work->isRunning();
    showDistanceLine();
    fillTable();
    plotCurve();
    fillLengthTable();
    plotLengths();
    plotExperiment();

    QString absent;
    if (m_shape && !m_weights) {
        if (std::min(m_shape->k, m_shape->degree) > AnyCode::kMaxEnumerated)
            absent = tr("Распределение весов не показано: и в коде, и в двойственном к нему "
                        "больше 2^%1 слов (k = %2, n − k = %3), перебрать их слишком долго")
                             .arg(AnyCode::kMaxEnumerated)
                             .arg(m_shape->k)
                             .arg(m_shape->degree);
        else if (counting)
            absent = tr("Распределение весов вычисляется…");
        else
            absent = tr("Вычисление прервано: окно, открытое снова, начнёт его заново");
    }
    m_weightsAbsent->setText(absent);
    m_weightsView->setCurrentWidget(absent.isEmpty() ? static_cast<QWidget *>(m_table)
                                                     : m_weightsAbsent);

    // The progress bar and the line under it tell of the counting until an
    // experiment takes them over.
    if (!m_outcome && !m_runner->isRunning()) {
        m_progress->setRange(0, counting ? 0 : 1000);
        if (counting)
            m_measured->setText(tr("Вычисляются свойства кода…"));
        else if (m_shape && !experimentPossible())
            m_measured->setText(
                    tr("Опыт ставится только для циклических кодов длиной до 63 символов"));
        else
            m_measured->setText(QString());
    }
    // A cancelled run of the last code may still be ending.
    setRunning(m_runner->isRunning());
}

void CodePropertiesWindow::showDistanceLine()
{
    if (!m_shape) {
        m_distanceLine->setText(QString());
        return;
    }
    if (!m_code.own) {
        m_distanceLine->setText(tr("Кодовое расстояние: заданное dmin = %1, истинное dmin = %2")
                                        .arg(m_code.designedDistance)
                                        .arg(m_weights->minimumDistance()));
        return;
    }
    QString distance;
    if (m_weights) {
        distance = QString::number(m_weights->minimumDistance());
    } else if (m_byLength) {
        // The distance falls as the message grows: beyond the table's last
        // length it is at most the last length's, and 2 stays 2.
        const int last = m_byLength->maxMessage;
        if (m_shape->k <= last) {
            const int d = m_byLength->distanceAt(m_shape->k);
            distance = d >= 6 ? QStringLiteral("≥ 6") : QString::number(d);
        } else {
            const int d = last > 0 ? m_byLength->distanceAt(last) : 2;
            distance = d <= 2 ? QStringLiteral("2") : QStringLiteral("≤ %1").arg(d);
        }
    } else {
        distance = m_work->isRunning() ? tr("вычисляется") : tr("не вычислено");
    }
    QString form;
    switch (m_shape->form) {
    case AnyCode::Form::Cyclic:
        form = tr("код циклический");
        break;
    case AnyCode::Form::Shortened:
        form = tr("код укороченный");
        break;
    case AnyCode::Form::BeyondPeriod:
        form = tr("n больше периода: код не циклический");
        break;
    }
    m_distanceLine->setText(tr("Кодовое расстояние: истинное dmin = %1; период g(x) %2, %3")
                                    .arg(distance, count(m_shape->period), form));
}

void CodePropertiesWindow::fillTable()
{
    m_table->clearContents();
    const int rows = m_weights ? m_code.n + 1 : 0;
    m_table->setRowCount(rows);
    for (int w = 0; w < rows; ++w) {
        const BigCount &a = m_weights->counts[static_cast<std::size_t>(w)];
        auto *weight = new QTableWidgetItem(QString::number(w));
        auto *number = new QTableWidgetItem(count(a));
        const QString spoken = QStringLiteral("w = %1, A_w = %2").arg(w).arg(count(a));
        for (QTableWidgetItem *item : { weight, number }) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::AccessibleTextRole, spoken);
            if (a.isZero())
                item->setForeground(Qt::gray);
        }
        m_table->setItem(w, 0, weight);
        m_table->setItem(w, 1, number);
    }
    // The counts of a long code run to dozens of digits: their column then
    // takes the width of the longest, and the table scrolls across to it.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    const int margin = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int widest = 0;
    for (int w = 0; w < rows; ++w)
        widest = std::max(widest,
                          m_table->fontMetrics().horizontalAdvance(m_table->item(w, 1)->text()));
    // Laid out or not yet, the table's width is its place less its frame and
    // scroll bar.
    const int inside = m_table->width() - 2 * m_table->frameWidth()
            - m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (widest + margin > inside / 2) {
        header->setSectionResizeMode(0, QHeaderView::Fixed);
        header->setSectionResizeMode(1, QHeaderView::Fixed);
        m_table->setColumnWidth(0, m_table->fontMetrics().horizontalAdvance(tr("Вес w")) + margin);
        m_table->setColumnWidth(
                1, std::max(widest, m_table->fontMetrics().horizontalAdvance(tr("Число слов A_w"))) + margin);
    }
}

void CodePropertiesWindow::plotCurve()
{
    m_curve->data()->clear();
    m_reference->data()->clear();
    if (!m_shape) {
        m_plot->setAccessibleDescription(QString());
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    QVector<double> ps;
    QVector<double> values;
    const double reference = std::ldexp(1.0, m_code.k - m_code.n);
    // Without the weights the line 2^-(n-k) alone, a decade above the floor.
    double lowest = m_weights ? 1 : reference / 10;
    for (int i = 0; m_weights && i < kCurvePoints; ++i) {
        const double p = kLowestP
                * std::pow(kHighestP / kLowestP, static_cast<double>(i) / (kCurvePoints - 1));
        const double value = m_weights->undetectedErrorProbability(p);
        if (value <= 0)
            continue;
        ps.append(p);
        values.append(value);
        lowest = std::min(lowest, value);
    }
    m_curve->setData(ps, values, true);
    m_reference->setName(QStringLiteral("2^-(n−k) = 2^-%1").arg(m_code.n - m_code.k));
    m_reference->setData({ kLowestP, kHighestP }, { reference, reference }, true);
    // A label per power of ten would crowd the axis when the curve falls by
    // forty of them; a tick every few powers keeps about eight.
    const int decades = static_cast<int>(std::ceil(-std::log10(lowest)));
    const int step = std::max(1, (decades + 7) / 8);
    auto ticker = QSharedPointer<PowerOfTenTicker>::create();
    ticker->setLogBase(std::pow(10.0, step));
    // Every power of the base gets its label; there are at most eight.
    ticker->setTickCount(8);
    // Sub-ticks are spaced evenly in value: 2..9 between powers of ten, but
    // between powers several decades apart they would all crowd the upper one.
    ticker->setSubTickCount(step == 1 ? 8 : 0);
    m_plot->yAxis->setTicker(ticker);
    // The axis ends a hair above 1, so that the tick of 1 and its label stand
    // inside it however the ends are rounded.
    m_plot->yAxis->setRange(std::pow(10.0, -step * ((decades + step - 1) / step)), 1 + 1e-9);
    m_plot->setAccessibleDescription(
            m_weights ? tr("P_но(p) от %1 при p = 10⁻⁶ до %2 при p = 0,5")
                                .arg(probability(values.isEmpty() ? 0 : values.front()),
                                     probability(values.isEmpty() ? 0 : values.back()))
                      : tr("P_но(p) не вычислена: распределение весов не известно"));
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Redraws the bar and the point from m_outcome, or only removes them when there is none. A
// cancelled run that sent some words is drawn too.
void CodePropertiesWindow::plotExperiment()
{
    m_point->data()->clear();
    m_intervalBase->data()->clear();
    m_interval->data()->clear();
    if (m_outcome && m_outcome->words > 0) {
        const ChannelExperiment::Interval interval =
                ChannelExperiment::wilsonInterval(m_outcome->undetected, m_outcome->words);
        // With no undetected error the interval starts at 0, which the axis cannot show, so the
        // bar starts at the axis's lower end. For 0 errors in 1,000,000 words it reaches up to
        // about 3.84·10⁻⁶.
        const double low = std::max(interval.low, m_plot->yAxis->range().lower);
        m_intervalBase->addData(m_ran.p, low);
        // The arguments are the lengths below and above the base point, not positions, so the top
        // of the bar lands on interval.high.
        m_interval->addData(0, interval.high - low);
        if (m_outcome->undetected > 0)
            m_point->addData(m_ran.p, m_outcome->rate());
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CodePropertiesWindow::startExperiment()
{
    if (!m_weights || !experimentPossible() || m_runner->isRunning())
        return;
    ChannelExperiment::Settings settings;
    settings.n = m_code.n;
    settings.g = m_code.g;
    settings.words = static_cast<std::uint64_t>(m_words->value());
    settings.p = m_p->value();
    settings.seed = static_cast<std::uint64_t>(m_seed->value());
    if (!m_runner->start(settings))
        return;
    m_ran = settings;
    m_outcome.reset();
    plotExperiment();
    m_measured->setText(tr("Опыт идёт: отправлено 0 слов из %1").arg(count(settings.words)));
    m_interval95->setText(QString());
    m_exact->setText(QString());
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    setRunning(true);
}

void CodePropertiesWindow::showProgress(std::uint64_t sent, std::uint64_t words)
{
    // A word count of zero would divide by zero below.
    if (words == 0 || !runIsOfShownCode())
        return;
    // Thousandths, rounded down: 250,000 of 1,000,000 words give 250.
    m_progress->setValue(static_cast<int>(1000 * static_cast<double>(sent) / words));
    if (!m_outcome)
        m_measured->setText(tr("Опыт идёт: отправлено %1 слов из %2").arg(count(sent), count(words)));
}

void CodePropertiesWindow::showOutcome(const ChannelExperiment::Result &result)
{
    setRunning(false);
    if (!runIsOfShownCode())
        return;
    m_outcome = result;
    const QString p = channelP(m_ran.p);
    if (result.words == 0) {
        m_measured->setText(tr("Опыт прерван до отправки первых слов"));
        m_interval95->setText(QString());
        m_exact->setText(QString());
        plotExperiment();
        return;
    }
    const QString sent = result.cancelled
            ? tr("Опыт прерван: отправлено %1 слов из %2").arg(count(result.words), count(m_ran.words))
            : tr("Отправлено %1 слов").arg(count(result.words));
    m_measured->setText(sent
                        + tr(", искажено %1, из них не обнаружено %2: доля %3")
                                  .arg(count(result.corrupted), count(result.undetected),
                                       probability(result.rate())));
    const ChannelExperiment::Interval interval =
            ChannelExperiment::wilsonInterval(result.undetected, result.words);
    m_interval95->setText(tr("95 %-й доверительный интервал (Уилсона): от %1 до %2")
                                  .arg(probability(interval.low), probability(interval.high)));
    const double exact = m_weights->undetectedErrorProbability(m_ran.p);
    const bool inside = interval.low <= exact && exact <= interval.high;
    m_exact->setText(tr("Точное значение P_но(%1) = %2 — %3")
                             .arg(p, probability(exact),
                                  inside ? tr("внутри интервала") : tr("вне интервала")));
    plotExperiment();
}

// A run of the code shown before, cancelled when the window turned to another
// code, has nothing to say about this one.
bool CodePropertiesWindow::runIsOfShownCode() const
{
    // The run is given neither k nor the designed distance, so n and g are enough to tell whose it
    // is.
    return m_ran.n == m_code.n && m_ran.g == m_code.g;
}

void CodePropertiesWindow::setRunning(bool running)
{
    const bool ready = m_weights && experimentPossible();
    m_start->setEnabled(ready && !running);
    m_cancel->setEnabled(running || m_work->isRunning());
    m_words->setEnabled(!running);
    m_p->setEnabled(!running);
    m_seed->setEnabled(!running);
}

void CodePropertiesWindow::fillLengthTable()
{
    m_lengthTable->clearContents();
    if (!m_byLength)
        return;
    const int last = m_byLength->maxMessage;
    for (int row = 0; row < kDistanceRows; ++row) {
        const int d = row + 3;
        const int longest = m_byLength->longest[static_cast<std::size_t>(row)];
        QString shown;
        QString spoken;
        if (longest == 0) {
            shown = QStringLiteral("—");
            spoken = tr("расстояние %1 не достигается ни при какой длине сообщения").arg(d);
        } else if (longest == last && last == GeneratorEntry::kMaxMessageLength) {
            // The table ends there, the distance perhaps not.
            shown = QStringLiteral("≥ ") + count(longest);
            spoken = tr("расстояние не меньше %1 при длине сообщения до %2 и, может быть, дальше")
                             .arg(d)
                             .arg(count(longest));
        } else {
            shown = count(longest);
            spoken = tr("расстояние не меньше %1 при длине сообщения до %2").arg(d).arg(count(longest));
        }
        auto *distance = new QTableWidgetItem(QStringLiteral("≥ %1").arg(d));
        auto *length = new QTableWidgetItem(shown);
        for (QTableWidgetItem *item : { distance, length }) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::AccessibleTextRole, spoken);
            if (longest == 0)
                item->setForeground(Qt::gray);
        }
        m_lengthTable->setItem(row, 0, distance);
        m_lengthTable->setItem(row, 1, length);
    }
}

void CodePropertiesWindow::plotLengths()
{
    m_steps->data()->clear();
    m_codePoint->data()->clear();
    QString note;
    QString description;
    if (m_byLength && m_shape) {
        const int last = m_byLength->maxMessage;
        if (last == 0) {
            note = tr("При g(x) степени %1 расстояние не больше 2 при любой длине сообщения")
                           .arg(m_shape->degree);
        } else {
            // A point where the distance changes, and the last length: the steps
            // hold each value up to the next point.
            int previous = 0;
            for (int k = 1; k <= last; ++k) {
                const int d = m_byLength->distanceAt(k);
                if (d != previous || k == last)
                    m_steps->addData(k, d);
                previous = d;
            }
            m_lengthPlot->xAxis->setRange(1, std::max(last, 2));
            if (m_shape->k <= last)
                m_codePoint->addData(m_shape->k, m_byLength->distanceAt(m_shape->k));
            note = tr("Длины сообщения 1 … %1: меньшее из 2^%2 − 1 − %2 и %3. "
                      "Период g(x) равен %4: при длине кода n больше периода в коде есть "
                      "слово веса 2, x^%4 + 1.")
                           .arg(count(last))
                           .arg(m_shape->degree)
                           .arg(count(GeneratorEntry::kMaxMessageLength))
                           .arg(count(m_shape->period));
            QStringList spans;
            for (int row = 0; row < kDistanceRows; ++row) {
                const int longest = m_byLength->longest[static_cast<std::size_t>(row)];
                spans << (longest == 0 ? tr("%1 — ни при какой длине").arg(row + 3)
                                       : tr("%1 — до k = %2").arg(row + 3).arg(count(longest)));
            }
            description = tr("Расстояние не меньше: ") + spans.join(QStringLiteral("; "));
        }
    } else if (m_shape) {
        note = m_work->isRunning() ? tr("Таблица вычисляется…") : tr("Вычисление прервано");
    }
    m_lengthNote->setText(note);
    m_lengthPlot->setAccessibleDescription(description);
    m_lengthPlot->replot(QCustomPlot::rpQueuedReplot);
}

// The button names the page it shows: the distance from the weights, the
// weights from either other page.
void CodePropertiesWindow::togglePage()
{
    showPage(m_page == Page::Weights ? Page::Lengths : Page::Weights);
}

void CodePropertiesWindow::showPage(Page page)
{
    m_page = page;
    m_pages->setCurrentIndex(static_cast<int>(page));
    m_burstButton->setEnabled(page != Page::Bursts);
    m_pageButton->setText(page == Page::Weights ? tr("&Расстояние по длине сообщения")
                                                : tr("&Веса и P_но(p)"));
}

// The experiment sends words of a cyclic code of the catalogue's lengths.
bool CodePropertiesWindow::experimentPossible() const
{
    ChannelExperiment::Settings settings;
    settings.n = m_code.n;
    settings.g = m_code.g;
    return !ChannelExperiment::settingsError(settings);
}

// "Прервать": the experiment if one is going, else the counting of the
// code's properties.
void CodePropertiesWindow::cancelWork()
{
    if (m_runner->isRunning() || !m_work->isRunning()) {
        m_runner->cancel();
        return;
    }
    m_work->cancel();
    // Shown again, the window counts anew.
    m_stale = true;
    showFindings();
}
