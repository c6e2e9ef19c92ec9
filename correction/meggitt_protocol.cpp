// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/meggitt_protocol.h"

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "circuits/meggitt_engine.h"
#include "frame/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/plain_cell_delegate.h"

namespace {

// Shows a decoder run as a clock-by-clock table, for either of two engines chosen once by a flag.
// The session's change signal reaches the window, which has the model compare its announced rows
// and columns with the run and tell the view the difference; cell texts are then read straight
// from the engine's history, where two successive half-steps make one row. Only after that does
// the window measure columns, show or hide the note and scroll, since these steps rely on the
// model's updated counts.
const QColor kPastEnd(255, 200, 200);
constexpr int kRowHeight = 20;
// Together with the row height this fixes the table's visible body at 18 * 20 = 360 pixels; later
// rows are reached by scrolling.
constexpr int kRowsShown = 18;

} // namespace

// The counts are taken at once, so a model made in the middle of a run starts with its rows in
// place. The session is held by reference and must outlive the model.
MeggittClockModel::MeggittClockModel(const ExerciseSession &session, bool trapping, QObject *parent)
    : QAbstractTableModel(parent), m_session(session), m_trapping(trapping)
{
    m_rows = rowsOfRun();
    m_nk = nkOfRun();
}

// Null when the session has no such run, so callers check the result. The pointer is fetched anew
// for each use and not kept, because the run can end while the model lives on.
const CorrectingEngine *MeggittClockModel::run() const
{
    if (m_trapping)
        return m_session.trapping();
    return m_session.meggitt();
}

int MeggittClockModel::rowsOfRun() const
{
    const CorrectingEngine *shown = run();
    // Rounds up so that a clock with only its first half-step done already has a row: 5 half-steps
    // give 3 rows, the third still pending, and 6 give 3 as well.
    return shown ? (shown->stepCount() + 1) / 2 : 0;
}

int MeggittClockModel::nkOfRun() const
{
    const CorrectingEngine *shown = run();
    return shown ? shown->nk() : 0;
}

int MeggittClockModel::rowCount(const QModelIndex &parent) const
{
    // Answers with the announced count, not the engine's current one: a view must not see a new
    // size before the begin and end calls in follow(). A valid parent has no children, as the
    // table is flat.
    return parent.isValid() ? 0 : m_rows;
}

int MeggittClockModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : firstStage() + m_nk;
}

QVariant MeggittClockModel::data(const QModelIndex &index, int role) const
{
    // The session may have moved on before follow() has run, so a row still announced can lack a
    // run or its half-steps. Both cases yield an empty value instead of an index past the history.
    const CorrectingEngine *shown = run();
    if (!shown || !index.isValid() || index.row() >= m_rows)
        return {};
    const std::vector<CorrectingEngine::HalfStep> &history = shown->history();
    // Row r owns half-steps 2r and 2r + 1: row 3 reads its symbols from entry 6 and its register
    // from entry 7, which is absent while the clock is half done.
    const std::size_t first = 2 * static_cast<std::size_t>(index.row());
    if (first >= history.size())
        return {};
    const CorrectingEngine::HalfStep &inputs = history[first];
    const CorrectingEngine::HalfStep *clocked =
            first + 1 < history.size() ? &history[first + 1] : nullptr;
    if (role == Qt::BackgroundRole && index.column() == Detector && inputs.reachedPastEnd)
        return QBrush(kPastEnd);
    if (role == Qt::ToolTipRole && index.column() == Detector && inputs.reachedPastEnd)
        return tr("Образец ошибки выходит за конец слова");
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Keeps a missing symbol apart from a zero: the first leaves the cell blank, the second prints
    // 0.
    const auto symbol = [](int value) {
        return value == kNoSymbol ? QString() : QString::number(value);
    };
    if (m_trapping) {
        switch (index.column()) {
        case TrapClock:
            return inputs.clock;
        case TrapInput:
            return symbol(inputs.input);
        case TrapOutgoing:
            return symbol(inputs.outgoing);
        case TrapTest:
            // The test's result is a bool and has no "no symbol" value of its own, so the outgoing
            // symbol decides whether the cell is blank or shows 0 or 1.
            return inputs.outgoing == kNoSymbol ? QString() : QString::number(inputs.trapped ? 1 : 0);
        case TrapGate:
            return symbol(inputs.detector);
        case TrapCorrected:
            return symbol(inputs.corrected);
        default:
            // Stage i is bit i of the register word. With stages equal to 6 (binary 110), the
            // columns s0, s1 and s2 show 0, 1 and 1.
            return clocked
                    ? QString::number((clocked->stages >> (index.column() - TrapFirstStage)) & 1)
                    : QString();
        }
    }
    switch (index.column()) {
    case Clock:
        return inputs.clock;
    case Input:
        return symbol(inputs.input);
    case Outgoing:
        return symbol(inputs.outgoing);
    case Detector:
        return inputs.reachedPastEnd ? symbol(inputs.detector) + QStringLiteral(" *")
                                     : symbol(inputs.detector);
    case Corrected:
        return symbol(inputs.corrected);
    default:
        // The register after the clock; empty while the clock is still to come.
        if (!clocked)
            return QString();
        // The first stage column is 5, so column 7 shifts by 2 and shows the stage headed s2; the
        // header subtracts the same offset.
        return QString::number((clocked->stages >> (index.column() - FirstStage)) & 1);
    }
}

QVariant MeggittClockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (m_trapping) {
        switch (section) {
        case TrapClock:
            return tr("Такт");
        case TrapInput:
            return tr("Вход");
        case TrapOutgoing:
            return tr("Из буфера");
        case TrapTest:
            return tr("Проверка");
        case TrapGate:
            return tr("Вентиль");
        case TrapCorrected:
            return tr("Выход");
        default:
            return QStringLiteral("s%1").arg(section - TrapFirstStage);
        }
    }
    switch (section) {
    case Clock:
        return tr("Такт");
    case Input:
        return tr("Вход");
    case Outgoing:
        return tr("Из буфера");
    case Detector:
        return tr("Детектор");
    case Corrected:
        return tr("Выход");
    default:
        return QStringLiteral("s%1").arg(section - FirstStage);
    }
}

// Must be called after each change of the run, since it alone brings the announced counts up to
// date. Each count is changed between its begin and end call, as the Qt model contract demands.
void MeggittClockModel::follow()
{
    const int rows = rowsOfRun();
    const int nk = nkOfRun();
    // Another nk means other columns, so the whole model is reset and the row-by-row notices below
    // are skipped.
    if (nk != m_nk) {
        beginResetModel();
        m_rows = rows;
        m_nk = nk;
        endResetModel();
        return;
    }
    if (rows < m_rows) {
        // The range is inclusive: going from 5 rows to 3 removes rows 3 and 4, and growing from 3
        // to 5 inserts the same two.
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    } else if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
    // The last row goes from pending to clocked and back.
    if (m_rows > 0)
        emit dataChanged(index(m_rows - 1, 0), index(m_rows - 1, columnCount() - 1));
}

MeggittProtocolWindow::MeggittProtocolWindow(Windows &windows, bool trapping)
    : Form(trapping ? tr("Протокол декодера с вылавливанием ошибок") : tr("Протокол декодера Меггитта"),
           QSize(400, 500), FormBorder::Single),
      m_windows(windows),
      m_trapping(trapping)
{
    setObjectName(trapping ? QStringLiteral("TrappingProtocolWindow")
                           : QStringLiteral("MeggittProtocolWindow"));
    auto *main = new QVBoxLayout(this);
    // Ties the window's size to the layout's size hint, so the window follows when showRun() gives
    // the table a new fixed size.
    main->setSizeConstraint(QLayout::SetFixedSize);
    m_caption = makeLabel(this, QStringLiteral("Caption"), {}, tr("Ячейки s — после такта"));
    main->addWidget(m_caption);
    m_model = new MeggittClockModel(windows.session(), trapping, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("ClockTable"));
    m_table->setAccessibleName(trapping ? tr("Таблица тактов декодера с вылавливанием ошибок")
                                        : tr("Таблица тактов декодера Меггитта"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new PlainCellDelegate(m_table, 0));
    m_table->verticalHeader()->hide();
    // Fixed, equal row heights are what the height calculation in showRun() counts on.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Kept visible even for a short run, because the table's width has room for it reckoned in and
    // would otherwise show a gap.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    main->addWidget(m_table);
    m_note = makeLabel(this, QStringLiteral("PastEndNote"), {},
                       tr("* образец ошибки выходит\nза конец слова"));
    main->addWidget(m_note);
    auto *closing = new QHBoxLayout;
    auto *close =
            makeButton(this, QStringLiteral("Close"), {}, tr("&Закрыть"), tr("Закрыть протокол"));
    closing->addStretch(1);
    closing->addWidget(close);
    main->addLayout(closing);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, close);
    connect(&windows.session(),
            trapping ? &ExerciseSession::trappingChanged : &ExerciseSession::meggittChanged, this,
            &MeggittProtocolWindow::showRun);
    // The signal reports later changes only, so the state at opening has to be shown here.
    showRun();
}

void MeggittProtocolWindow::showRun()
{
    const ExerciseSession &session = m_windows.session();
    if (!session.meggittBegun() && isVisible())
        hide();
    // Runs even after the window has been hidden, so the model also drops the rows of a run that
    // has ended.
    m_model->follow();
    // The remembered count starts at -1, which no table has, so the first call measures;
    // afterwards only a new number of columns does.
    if (m_model->columnCount() != m_sizedColumns) {
        m_sizedColumns = m_model->columnCount();
        // Columns as narrow as their texts, so that 19 stages fit without
        // scrolling sideways.
        const QFontMetrics metrics(m_table->font());
        const QFontMetrics header(m_table->horizontalHeader()->font());
        int width = 0;
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QString title =
                    m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            // Sample texts are measured instead of the cells, so widths don't depend on which rows
            // exist yet and stay put while stepping. "1 *" is the detector's marked form.
            const int shown = std::max({ header.horizontalAdvance(title),
                                         metrics.horizontalAdvance(QStringLiteral("1 *")),
                                         metrics.horizontalAdvance(QStringLiteral("126")) })
                    + 10;
            m_table->setColumnWidth(column, shown);
            width += shown;
        }
        m_table->setFixedSize(width + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                      + 2 * m_table->frameWidth(),
                              m_table->horizontalHeader()->sizeHint().height()
                                      + kRowsShown * kRowHeight + 2 * m_table->frameWidth());
    }
    // The cast makes the base class the common type of both branches.
    const CorrectingEngine *run =
            m_trapping ? static_cast<const CorrectingEngine *>(session.trapping()) : session.meggitt();
    bool wrapped = false;
    if (run)
        for (const CorrectingEngine::HalfStep &half : run->history())
            wrapped = wrapped || half.reachedPastEnd;
    m_note->setVisible(wrapped);
    // Scrolled only when a clock adds or takes back a row: the last row is in
    // view already at the clock's second half, and scrolling to it again made
    // the table lay out and repaint, scroll bar and all, at every press.
    if (m_model->rowCount() > 0 && m_model->rowCount() != m_scrolledRows)
        m_table->scrollTo(m_model->index(m_model->rowCount() - 1, 0));
    // Stored for an empty table too, so that the first row of the next run counts as a change.
    m_scrolledRows = m_model->rowCount();
}
