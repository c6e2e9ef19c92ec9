// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/burst_page.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/number_text.h"
#include "frame/qt_text.h"
#include "model/bit_string.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

// Shows how a code copes with bursts of errors: a table with a row per burst length, a plot of
// undetected shares, and notes. showCode() computes and stores a Detection and a Correction,
// clear() drops them, and both then refresh the notes and the plot from what is stored. The table
// model holds a bare pointer into the stored Detection, so it must be detached before that
// changes. Length b sits at row b - 1. Column numbers also index the width samples, and the
// end-around columns stay together at the end, to be tested with >= and hidden in one loop.
enum Column {
    Length,
    BurstCount,
    Undetected,
    Fraction,
    Theorem,
    EndAround,
    EndAroundUndetected,
    EndAroundFraction,
    ColumnCount
};

// Counts of more digits than a column holds are shown to three figures.
constexpr int kLongestExactCount = 18;

QString shortCount(const BigCount &value)
{
    // The digits from the logarithm: writing a count of thousands of digits
    // out only to count them would cost more than the whole table.
    const double decimal = value.isZero() ? 0 : value.log() / std::log(10.0);
    // The limit is 17.5 in decimal logarithm, about 3.16·10¹⁷: 10¹⁷ is still written in full, 10¹⁸
    // is shortened. Zero has no logarithm and was given 0 above, so it is written in full too.
    if (decimal < kLongestExactCount - 0.5)
        return count(value);
    int exponent = static_cast<int>(std::floor(decimal));
    double mantissa = std::pow(10.0, decimal - exponent);
    // A mantissa of 9.996 would print as "10.00". It becomes 0.9996 with the exponent one higher,
    // and prints as "1.00".
    if (std::round(mantissa * 100) >= 1000) {
        mantissa /= 10;
        ++exponent;
    }
    return QStringLiteral("≈ ") + numberLocale().toString(mantissa, 'f', 2) + QStringLiteral("·10")
            + superscript(exponent);
}

// The theorem's share as a power of two: 0, 2⁻⁵, 2⁻⁶.
QString theoremText(int checkSymbols, int b)
{
    // With 3 check symbols, lengths 1 to 3 give 0, length 4 gives 2⁻² and every longer one 2⁻³.
    // With a single check symbol, length 2 gives exponent 0, written as 1.
    if (b <= checkSymbols)
        return QStringLiteral("0");
    const int exponent = b == checkSymbols + 1 ? 1 - checkSymbols : -checkSymbols;
    return exponent == 0 ? QStringLiteral("1") : QStringLiteral("2") + superscript(exponent);
}

// An error pattern as the program writes polynomials: "x^6 + x^4".
QString patternText(const Bursts::Correction::Burst &burst, int n)
{
    std::string bits(static_cast<std::size_t>(n), '0');
    // Bit i of the pattern stands for the power (start + i) mod n, so a burst may run past the end
    // of the word and go on from x^0. The string has the highest power first: for n = 7, start 5
    // and pattern 111 in binary, the powers are 5, 6 and 0, and the string is "1100001".
    for (int i = 0; i < 32; ++i)
        if ((burst.pattern >> i) & 1)
            bits[static_cast<std::size_t>(n - 1 - (burst.start + i) % n)] = '1';
    return qtText(polynomialTerms(bits));
}

} // namespace

// The rows of a Detection, each text made when the view asks for it: a code
// of four thousand symbols has as many rows.
class BurstTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps the pointer without copying the rows, so the Detection must outlive its use here. The
    // reset makes the view drop its old indexes and ask for the row count again; null leaves the
    // table empty.
    void setDetection(const Bursts::Detection *detection)
    {
        beginResetModel();
        m_detection = detection;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return parent.isValid() || !m_detection ? 0 : static_cast<int>(m_detection->rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    // The texts go through BurstPage::tr because this class has no Q_OBJECT: its own tr would look
    // them up in the context of the Qt base class.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case Length:
            return BurstPage::tr("Длина b");
        case BurstCount:
            return BurstPage::tr("Пакетов");
        case Undetected:
            return BurstPage::tr("Не обнаружено");
        case Fraction:
            return BurstPage::tr("Доля");
        case Theorem:
            return BurstPage::tr("По теореме");
        case EndAround:
            return BurstPage::tr("Через конец слова");
        case EndAroundUndetected:
            return BurstPage::tr("Не обнаружено");
        case EndAroundFraction:
            return BurstPage::tr("Доля");
        default:
            return {};
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_detection || !index.isValid())
            return {};
        // The row number is not checked against the size. It is in range for indexes made since
        // the last reset, which is why setDetection() resets the model on each change.
        const Bursts::Row &row = m_detection->rows[static_cast<std::size_t>(index.row())];
        const int r = m_detection->checkSymbols;
        switch (role) {
        case Qt::DisplayRole:
            return text(row, r, index.column());
        // A screen reader gets the whole row from any cell, with counts in full rather than to
        // three figures. The end-around part is added only in the columns that show it.
        case Qt::AccessibleTextRole: {
            QString spoken =
                    BurstPage::tr("b = %1: пакетов %2, не обнаружено %3, доля %4, по теореме %5")
                            .arg(row.length)
                            .arg(count(row.bursts), count(row.undetected),
                                 probability(row.fraction), theoremText(r, row.length));
            if (index.column() >= EndAround)
                spoken += BurstPage::tr("; через конец слова пакетов %1, не обнаружено %2, доля %3")
                                  .arg(count(row.endAround), count(row.endAroundUndetected),
                                       probability(row.endAroundFraction));
            return spoken;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // Red marks the end-around columns of rows that depart from the theorem; gray marks a
            // zero count and share inside the word. Other cells return an empty value, which
            // leaves the view its own colour.
            if (index.column() >= EndAround && row.departure != Bursts::Departure::None)
                return QColor(Qt::darkRed);
            if ((index.column() == Undetected || index.column() == Fraction) && row.undetected.isZero())
                return QColor(Qt::gray);
            return {};
        case Qt::ToolTipRole:
            // Testing for the sign that shortCount() puts in front keeps the tooltip to cells
            // shown approximately. The full number is written out only here, when one cell is
            // pointed at.
            if (index.column() == BurstCount && shortCount(row.bursts).startsWith(QChar(u'≈')))
                return BurstPage::tr("%1 десятичных цифр").arg(row.bursts.toString().size());
            return {};
        default:
            return {};
        }
    }

private:
    static QString text(const Bursts::Row &row, int r, int column)
    {
        switch (column) {
        case Length:
            return QString::number(row.length);
        case BurstCount:
            return shortCount(row.bursts);
        case Undetected:
            return shortCount(row.undetected);
        case Fraction:
            return probability(row.fraction);
        case Theorem:
            return theoremText(r, row.length);
        case EndAround:
            // A burst of one symbol cannot lie across the end of the word, so length 1 gets a dash
            // instead of a count.
            return row.length == 1 ? QStringLiteral("—") : shortCount(row.endAround);
        case EndAroundUndetected:
            return row.length == 1 ? QStringLiteral("—") : shortCount(row.endAroundUndetected);
        case EndAroundFraction:
            return row.length == 1 ? QStringLiteral("—") : probability(row.endAroundFraction);
        default:
            return {};
        }
    }

    // Borrowed from BurstPage::m_detection, never deleted here; null when there is nothing to
    // show.
    const Bursts::Detection *m_detection = nullptr;
};

// The page owns the model and the widgets as their Qt parent. The constructor ends with clear(),
// which touches the labels, the plot and its items, so all of them must be created before it.
BurstPage::BurstPage(QWidget *parent) : QWidget(parent), m_model(new BurstTableModel(this))
{
    setObjectName(QStringLiteral("BurstPage"));
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 3);

    m_caption = makeLabel(this, QStringLiteral("BurstCaption"), {}, tr("Пакеты ошибок"));
    setBold(m_caption);
    left->addWidget(m_caption);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("BurstTable"));
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Пакеты ошибок по длине b"));
    m_table->verticalHeader()->hide();
    // The vertical header sets the row height even while hidden.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    // Each column as wide as its header or its widest text, measured once:
    // measuring the cells of thousands of rows would cost more than counting
    // them.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // Eighteen digits in groups, to match kLongestExactCount: if that limit grows, this sample
    // must grow with it.
    const QString widestCount = QStringLiteral("999 999 999 999 999 999");
    const QString widestShare = QStringLiteral("9,99·10⁻¹⁰");
    // One sample for each Column value, in the order of the enum, since the loop below uses the
    // column number as the index.
    const QString widest[ColumnCount] = {
        QStringLiteral("9999"), widestCount, widestCount, widestShare,
        QStringLiteral("2⁻³²"), widestCount, widestCount, widestShare
    };
    const int margin = 3 * m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The headers can be measured now because headerData() needs no Detection.
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(
                column,
                margin
                        + std::max(m_table->fontMetrics().horizontalAdvance(widest[column]),
                                   header->fontMetrics().horizontalAdvance(
                                           m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                                                   .toString())));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next control instead of walking through the cells.
    m_table->setTabKeyNavigation(false);
    left->addWidget(m_table, 1);
    m_correctionLine = makeLabel(this, QStringLiteral("BurstCorrection"), {});
    m_collisionLine = makeLabel(this, QStringLiteral("BurstLimit"), {});
    m_departureNote = makeLabel(this, QStringLiteral("BurstDeparture"), {});
    for (Label *line : { m_correctionLine, m_collisionLine, m_departureNote }) {
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        left->addWidget(line);
    }

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("BurstPlot"));
    m_plot->setAccessibleName(tr("График доли необнаруженных пакетов"));
    m_plot->setMinimumWidth(340);
    // Powers of ten raised as QCustomPlot raises them only after a small "e".
    m_plot->setLocale(QLocale::c());
    // The new row on top takes the title and pushes the axes down to row 1, which leaves row 2 for
    // the legend.
    m_plot->plotLayout()->insertRow(0);
    m_plot->plotLayout()->addElement(
            0, 0,
            new QCPTextElement(m_plot, tr("Доля необнаруженных пакетов длины b"), m_plot->font()));
    QFont axisFont = m_plot->font();
    axisFont.setBold(true);
    // Lengths are whole: a tick at each, or at every few when they crowd.
    auto lengths = QSharedPointer<QCPAxisTickerFixed>::create();
    lengths->setTickStep(1);
    // Only whole multiples of the step 1 are allowed, so no tick falls between two lengths.
    lengths->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    m_plot->xAxis->setTicker(lengths);
    m_plot->xAxis->setLabel(tr("Длина пакета b"));
    m_plot->xAxis->setLabelFont(axisFont);
    m_plot->yAxis->setLabel(tr("Доля"));
    m_plot->yAxis->setLabelFont(axisFont);
    // Zero has no place on a logarithmic axis, so plot() leaves out the shares that are zero.
    m_plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    auto ticker = QSharedPointer<QCPAxisTickerLog>::create();
    ticker->setSubTickCount(0);
    m_plot->yAxis->setTicker(ticker);
    m_plot->yAxis->setNumberFormat(QStringLiteral("eb"));
    m_plot->yAxis->setNumberPrecision(0);
    // Graphs of one layer are drawn in the order they are added: the theorem's line lies under the
    // points, and the end-around crosses come on top.
    m_theorem = m_plot->addGraph();
    m_theorem->setName(tr("по теореме"));
    // The steps change halfway between two lengths, so each level is centred on its own b.
    m_theorem->setLineStyle(QCPGraph::lsStepCenter);
    m_theorem->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    m_fraction = m_plot->addGraph();
    m_fraction->setName(tr("внутри слова"));
    m_fraction->setLineStyle(QCPGraph::lsNone);
    m_fraction->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(32, 159, 223), 7));
    m_endAround = m_plot->addGraph();
    m_endAround->setName(tr("через конец слова"));
    m_endAround->setLineStyle(QCPGraph::lsNone);
    m_endAround->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, Qt::darkRed, 7));
    m_checkLine = new QCPItemStraightLine(m_plot);
    m_checkLine->setPen(QPen(Qt::darkGreen, 1, Qt::DotLine));
    m_checkLabel = new QCPItemText(m_plot);
    m_checkLabel->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_checkLabel->setColor(Qt::darkGreen);
    // The legend in a row of its own under the axes, where no point can hide
    // behind it.
    m_plot->legend->setVisible(true);
    auto *legendRow = new QCPLayoutGrid;
    m_plot->plotLayout()->addElement(2, 0, legendRow);
    legendRow->setMargins(QMargins(5, 0, 5, 5));
    // Adding the legend to this layout takes it out of the inset layout of the axes, where
    // QCustomPlot puts it by default.
    legendRow->addElement(0, 0, m_plot->legend);
    // With no wrapping set, the entries stand side by side in a single row.
    m_plot->legend->setFillOrder(QCPLegend::foColumnsFirst);
    m_plot->legend->setIconSize(16, 10);
    m_plot->legend->setIconTextPadding(4);
    m_plot->legend->setColumnSpacing(6);
    // A stretch factor must be above zero; one this small leaves practically all spare height to
    // the axes.
    m_plot->plotLayout()->setRowStretchFactor(2, 0.001);
    columns->addWidget(m_plot, 2);
    clear();
}

BurstPage::~BurstPage() = default;

void BurstPage::clear()
{
    // The model lets go first: after the reset below its pointer would lead to rows that no longer
    // exist.
    m_model->setDetection(nullptr);
    m_detection.reset();
    m_correction.reset();
    showCorrection();
    showDeparture();
    plot();
}

void BurstPage::showCode(Bursts::Polynomial g, int n)
{
    // Assigning to m_detection destroys the rows the model points to, so the model is detached
    // before and attached again after.
    m_model->setDetection(nullptr);
    m_detection = Bursts::detection(g, n);
    m_correction = Bursts::correction(g, n);
    // The address is that of the value inside the optional, good until m_detection is next
    // assigned or reset.
    m_model->setDetection(m_detection ? &*m_detection : nullptr);
    // firstDeparture() gives the first length whose end-around share differs from the theorem, or
    // 0 when there is none. In that case the end-around columns would tell nothing new and are
    // hidden.
    const bool departs = m_detection && m_detection->firstDeparture() != 0;
    for (int column = EndAround; column <= EndAroundFraction; ++column)
        m_table->setColumnHidden(column, !departs);
    showCorrection();
    showDeparture();
    plot();
}

void BurstPage::showCorrection()
{
    // Both results are needed: the patterns of the colliding bursts are written out with the word
    // length n from the Detection.
    if (!m_correction || !m_detection) {
        m_correctionLine->setText(QString());
        m_collisionLine->setText(QString());
        return;
    }
    const Bursts::Correction &c = *m_correction;
    if (c.ability == 0)
        m_correctionLine->setText(tr("Не исправляет ни одного пакета ошибок"));
    else if (c.endAround)
        m_correctionLine->setText(
                tr("Исправляет любой пакет ошибок длины до %1, и через конец слова тоже").arg(c.ability));
    else
        m_correctionLine->setText(
                tr("Исправляет любой пакет ошибок длины до %1 внутри слова").arg(c.ability));
    const QString bound = tr("Граница Рейгера: b ≤ (n − k)/2 = %1").arg(c.reigerBound);
    // When the bound itself is the limit, there is no pair of bursts to show. That the code
    // reaches the bound is said only for an ability above 0.
    if (c.limit == Bursts::Correction::Limit::ReigerBound) {
        m_collisionLine->setText(c.ability > 0 ? bound + tr(", и код её достигает") : bound);
        return;
    }
    const int n = m_detection->n;
    // The second text gets its numbers before it is joined to the bound, whose own number is
    // already in place. The pair shown explains the failure at ability + 1: two bursts with one
    // syndrome cannot be told apart.
    m_collisionLine->setText(
            bound
            + tr(". Пакеты длины %1 уже не исправляются: у e₁(x) = %2 и e₂(x) = %3 "
                 "один синдром")
                      .arg(c.ability + 1)
                      .arg(patternText(c.first, n), patternText(c.second, n)));
}

void BurstPage::showDeparture()
{
    if (!m_detection) {
        m_departureNote->setText(QString());
        return;
    }
    // A cyclic code needs no search for a departure, since a burst across the end is a shift of
    // one inside the word.
    if (m_detection->form == AnyCode::Form::Cyclic) {
        m_departureNote->setText(
                tr("Код циклический: пакет через конец слова — сдвиг пакета внутри "
                   "слова, и доли тех и других те, что по теореме."));
        return;
    }
    QString note = tr("Внутри слова доли те, что по теореме, и у нециклического кода: g(0) = 1, и "
                      "x^i·B(x) делится на g(x), только когда делится B(x).");
    if (const int first = m_detection->firstDeparture(); first != 0) {
        // The row of length b is at index b - 1: a first departure at 3 is read from rows[2]. Any
        // reason other than EndAroundShortened gets the text about n beyond the period.
        const Bursts::Departure reason =
                m_detection->rows[static_cast<std::size_t>(first - 1)].departure;
        note += QLatin1Char(' ')
                + (reason == Bursts::Departure::EndAroundShortened
                           ? tr("Код укороченный: пакет через конец слова — не сдвиг пакета внутри "
                                "слова, и с длины %1 доля таких пакетов не та, что по теореме.")
                           : tr("n больше периода: код не циклический, и с длины %1 доля пакетов "
                                "через конец слова не та, что по теореме."))
                          .arg(first);
    }
    m_departureNote->setText(note);
}

// Redraws everything from m_detection, so it can be called again at any time. Replots are queued,
// and several requests in a row end in one drawing.
void BurstPage::plot()
{
    for (QCPGraph *graph : { m_fraction, m_theorem, m_endAround })
        graph->data()->clear();
    m_checkLine->setVisible(m_detection.has_value());
    m_checkLabel->setVisible(m_detection.has_value());
    if (!m_detection) {
        m_plot->setAccessibleDescription(QString());
        m_plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    const int r = m_detection->checkSymbols;
    const int n = m_detection->n;
    // Past 2 (n - k) every share stays as it is: the plot ends a little after.
    const int last = std::min(n, 2 * r + 4);
    // Starts at the largest possible share, so that with no points at all the axis still gets a
    // valid lower end, 0.1.
    double lowest = 1;
    const bool departs = m_detection->firstDeparture() != 0;
    for (int b = 1; b <= last; ++b) {
        const Bursts::Row &row = m_detection->rows[static_cast<std::size_t>(b - 1)];
        if (row.fraction > 0) {
            m_fraction->addData(b, row.fraction);
            lowest = std::min(lowest, row.fraction);
        }
        if (row.theorem > 0)
            m_theorem->addData(b, row.theorem);
        // Without a departure the crosses would fall on the discs, so they are left out, and the
        // legend entry with them.
        if (departs && row.endAroundFraction > 0) {
            m_endAround->addData(b, row.endAroundFraction);
            lowest = std::min(lowest, row.endAroundFraction);
        }
    }
    m_endAround->setVisible(departs);
    // QCustomPlot ignores adding an entry that is already there or removing one that is not, so
    // repeated calls do no harm.
    if (departs)
        m_endAround->addToLegend();
    else
        m_endAround->removeFromLegend();
    // One decade below the power of ten under the lowest point: for 2⁻⁴ = 0.0625 the floor of the
    // logarithm is -2, and the axis starts at 10⁻³.
    const double bottom = std::pow(10.0, std::floor(std::log10(lowest)) - 1);
    // Half a length to spare at each side keeps the first and last points off the frame; the upper
    // end 2 does the same for a share of 1.
    m_plot->xAxis->setRange(0.5, last + 0.5);
    m_plot->yAxis->setRange(bottom, 2);
    // Two different points give the line its direction. The lower end is at most 0.1, so they
    // never coincide, and equal x makes the line upright at b = n - k.
    m_checkLine->point1->setCoords(r, bottom);
    m_checkLine->point2->setCoords(r, 1);
    m_checkLabel->position->setCoords(r, 1);
    m_checkLabel->setText(QStringLiteral(" n − k = %1").arg(r));
    // Tells in words the theorem's values, not the plotted points: for 3 check symbols, 0 up to b
    // = 3, 2⁻² at 4 and 2⁻³ beyond.
    m_plot->setAccessibleDescription(
            tr("Доля необнаруженных пакетов: 0 до b = n − k = %1, %2 при b = %3, "
               "%4 при большей длине")
                    .arg(r)
                    .arg(theoremText(r, r + 1))
                    .arg(r + 1)
                    .arg(theoremText(r, r + 2)));
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}
