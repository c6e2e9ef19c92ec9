// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/protocol_window.h"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "model/lab_record.h"
#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "frame/practice_box.h"
#include "frame/window_offers.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/plain_cell_delegate.h"

namespace {

constexpr QSize kClientSize{ 640, 560 };
// Where a screen has no room beside the circuit window for the whole of it:
// the window is narrower, its tables' columns as narrow as their digits.
constexpr QSize kSmallestClientSize{ 300, 420 };
constexpr int kMargin = 4;
// Narrower than this, the practice box puts its buttons under its fields.
constexpr int kNarrowPractice = 520;
// Lines of the text under the division, kept whatever it says, so that the
// tables keep their place from press to press.
constexpr int kMeetingLines = 5;

// Marks the latest clock in the clock table, and in the division the first two lines of the step
// that belongs to it.
const QColor kCurrentRow{ 255, 244, 170 };
// Marks what the register holds: the remainder of the current step, or the digits taken in so far
// while it is still loading.
const QColor kMeetingCell{ 190, 235, 190 };

QString termOf(int power)
{
    return qtText(powerTerm(power));
}

// The clocks of the run that are done, and whether a symbol waits at the
// input for the next one.
struct RunPoint
{
    // Stays 0 until a record other than an input is met.
    int clocks = 0;
    bool pending = false;
};

// The last record decides whether a symbol is pending, and the last record that is not an input
// gives the clock. Input, clock 1, input yields 1 clock and a pending symbol; an empty history
// yields 0 and none.
RunPoint runPoint(const std::vector<HalfStepRecord> &history)
{
    RunPoint point;
    for (const HalfStepRecord &record : history) {
        point.pending = record.kind == HalfStepRecord::Kind::Input;
        if (!point.pending)
            point.clocks = record.clock;
    }
    return point;
}

// The stages in the order the division writes them, highest power first.
ProtocolWindow::Circuit circuitOf(WindowRole role)
{
    // Any role other than the two encoders counts as a decoder, so a new encoder role has to be
    // added here.
    return role == WindowRole::OddEncoder || role == WindowRole::EvenEncoder
            ? ProtocolWindow::Circuit::Encoder
            : ProtocolWindow::Circuit::Decoder;
}

// The key's position as the narrow clock table writes it.
QString switchShort(SwitchPosition position)
{
    switch (position) {
    case SwitchPosition::None:
        break;
    case SwitchPosition::Open:
        return ProtocolWindow::tr("Р", "the key open");
    case SwitchPosition::Feedback:
        return ProtocolWindow::tr("ОС", "the key on the feedback");
    case SwitchPosition::Line:
        return ProtocolWindow::tr("Л", "the key on the line");
    }
    return {};
}

// Four stages read as "from cell 3 to cell 0". A single stage has no range and gets its own
// wording.
QString stagesHighestFirst(int stages)
{
    if (stages == 1)
        return ProtocolWindow::tr("ячейка 0");
    return ProtocolWindow::tr("от ячейки %1 к ячейке 0").arg(stages - 1);
}

// The room a text of the protocol's tables keeps in its column, each side:
// the columns are as narrow as their texts, and a digit's column one pixel
// wider than the digit, so that the digits of a line stand as in a word.
// Tests read it as the table's property "textMargin". A text at the left of
// its column keeps kTextInset from the column before.
constexpr int kTextMargin = 0;
constexpr int kTextInset = 2;

// The headings of the protocol's tables, painted as plainly, so that a heading
// takes no more room than the column's texts.
class PlainHeader : public QHeaderView
{
public:
    explicit PlainHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) { }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->fillRect(rect, palette().button());
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignCenter,
                          model()->headerData(logicalIndex, orientation()).toString());
    }
};

QTableWidget *makeProtocolTable(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setItemDelegate(new PlainCellDelegate(table, kTextInset));
    table->setHorizontalHeader(new PlainHeader(table));
    table->setProperty("textMargin", kTextMargin);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return table;
}

} // namespace

ProtocolWindow::ProtocolWindow(Windows &windows, WindowRole circuitRole, Form &circuitWindow)
    : Form(circuitOf(circuitRole) == Circuit::Encoder ? tr("Протокол работы кодера")
                                                      : tr("Протокол работы декодера"),
           kClientSize, FormBorder::Single),
      m_windows(windows),
      m_circuitWindow(circuitWindow),
      m_circuit(circuitOf(circuitRole))
{
    setObjectName(circuitWindow.objectName() + QStringLiteral("Protocol"));
    // It follows its circuit window out.
    m_circuitWindow.installEventFilter(this);
    m_clockCaption = makeLabel(this, QStringLiteral("ClockCaption"), {},
                               tr("Такты схемы: ячейки пронумерованы слева направо; "
                                  "номер ячейки — во всплывающей подсказке"));
    m_clockCaption->setWordWrap(true);
    m_clockTable = makeProtocolTable(this, QStringLiteral("ClockTable"), tr("Таблица тактов"));
    m_clockTable->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_divisionCaption = makeLabel(this, QStringLiteral("DivisionCaption"), {});
    m_bits = new QRadioButton(tr("&Символы"), this);
    m_bits->setObjectName(QStringLiteral("DigitsChoice"));
    m_bits->setChecked(true);
    m_terms = new QRadioButton(tr("&Многочлены"), this);
    m_terms->setObjectName(QStringLiteral("TermsChoice"));
    m_bits->setToolTip(tr("Деление записано двоичными символами"));
    m_terms->setToolTip(tr("Деление записано членами многочленов"));

    m_divisionTable =
            makeProtocolTable(this, QStringLiteral("DivisionTable"), tr("Деление многочленов"));
    m_divisionTable->horizontalHeader()->setToolTip(tr("Степень x, которой соответствует столбец"));
    // Written as on paper: the digits of a line stand side by side.
    m_divisionTable->setShowGrid(false);

    m_practice = new PracticeBox(this, QStringLiteral("DivisionPractice"));
    m_practice->setVisible(m_windows.session().practiceMode());
    // The prompt of a step takes three lines on a narrow window, and a wrong
    // entry's verdict two.
    m_practice->reserveLines(3, 2);
    connect(m_practice, &PracticeBox::checkRequested, this, &ProtocolWindow::checkStep);
    connect(m_practice, &PracticeBox::revealRequested, this, &ProtocolWindow::revealStep);

    m_meeting = makeLabel(this, QStringLiteral("Meeting"), {});
    m_meeting->setWordWrap(true);
    m_meeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_meeting->setFixedHeight(kMeetingLines * m_meeting->fontMetrics().lineSpacing() + 2);

    m_saveCsv = makeButton(this, QStringLiteral("SaveCsv"), {}, tr("Сохранить &CSV"),
                           tr("Сохранить протокол всей работы таблицей CSV"));
    m_savePdf = makeButton(this, QStringLiteral("SavePdf"), {}, tr("Сохранить &PDF"),
                           tr("Сохранить протокол всей работы документом PDF"));
    m_print = makeButton(this, QStringLiteral("Print"), {}, tr("П&ечать"),
                         tr("Напечатать протокол всей работы"));
    m_close = makeButton(this, QStringLiteral("Close"), {}, tr("&Закрыть"), tr("Закрыть протокол"));

    // The tables share the height the rest leaves; the choice of writing
    // goes under the division's caption, which on a narrow window takes the
    // whole width; the buttons go in two rows of two.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(4);
    layout->addWidget(m_clockCaption);
    layout->addWidget(m_clockTable, 1);
    layout->addWidget(m_divisionCaption);
    auto *choices = new QHBoxLayout;
    choices->addWidget(m_bits);
    choices->addWidget(m_terms);
    choices->addStretch(1);
    layout->addLayout(choices);
    layout->addWidget(m_divisionTable, 1);
    layout->addWidget(m_practice);
    layout->addWidget(m_meeting);
    auto *buttons = new QGridLayout;
    buttons->setSpacing(kMargin);
    buttons->addWidget(m_saveCsv, 0, 0);
    buttons->addWidget(m_savePdf, 0, 1);
    buttons->addWidget(m_print, 1, 0);
    buttons->addWidget(m_close, 1, 1);
    layout->addLayout(buttons);
    bindKey(Qt::Key_Escape, m_close);

    ExerciseSession &session = m_windows.session();
    const auto showAnew = [this] {
        if (isVisible())
            showWholeRun();
    };
    if (m_circuit == Circuit::Encoder) {
        connect(&session, &ExerciseSession::encodingStarted, this, showAnew);
    } else {
        connect(&session, &ExerciseSession::decodingStarted, this, showAnew);
        connect(&session, &ExerciseSession::errorsSet, this, showAnew);
    }
    connect(&session,
            m_circuit == Circuit::Encoder ? &ExerciseSession::encoderStepped
                                          : &ExerciseSession::decoderStepped,
            this, [this] {
                if (isVisible())
                    showPress();
            });
    connect(&session, &ExerciseSession::divisionPracticeChanged, this,
            [this](ExerciseSession::Run changed) {
                if (changed == run() && isVisible())
                    showPractice();
            });
    connect(&session, &ExerciseSession::practiceModeChanged, this, [this](bool on) {
        m_practice->setVisible(on);
        if (isVisible())
            showPractice();
    });

    connect(m_bits, &QRadioButton::toggled, this, [this] { showDivision(true); });
    connect(m_saveCsv, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::SaveCsv, this); });
    connect(m_savePdf, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::SavePdf, this); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { m_windows.useLabRecord(LabRecordAction::Print, this); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The same keys as in the result window, and the commands in the menu of
    // the right mouse button.
    addLabRecordCommands(*this, m_windows);
}

ExerciseSession::Run ProtocolWindow::run() const
{
    return m_circuit == Circuit::Encoder ? ExerciseSession::Run::Encoder : ExerciseSession::Run::Decoder;
}

// The words are the engine's own: the student may choose another code while
// the circuit is still on screen, and its run is still of the code it was
// loaded with.
const std::vector<HalfStepRecord> &ProtocolWindow::history() const
{
    const ExerciseSession &session = m_windows.session();
    return m_circuit == Circuit::Encoder ? session.encoder().history() : session.decoder().history();
}

const LongDivision &ProtocolWindow::division() const
{
    return m_windows.session().division(run());
}

int ProtocolWindow::askedClock() const
{
    return m_windows.session().divisionPractice(run()).askedClock();
}

// The buttons hold the wanted way of writing, and m_shownInTerms the one now in the table.
// showDivision compares the two to see whether it must start again.
bool ProtocolWindow::showsTerms() const
{
    return m_terms->isChecked();
}

void ProtocolWindow::showWholeRun()
{
    // Another run, or one that went on while the window was hidden: the
    // practice box asks its step afresh.
    m_boxClock = -1;
    const LongDivision &shown = division();
    m_divisionCaption->setText(m_circuit == Circuit::Encoder
                                       ? tr("Деление x^%1·i(x) на g(x)").arg(shown.nk())
                                       : tr("Деление r(x) на g(x)"));
    m_divisionCaption->setToolTip(
            QStringLiteral("g(x) = %1").arg(qtText(polynomialTerms(shown.divisor))));
    showClockTable(true);
    showDivision(true);
    showMeeting();
    showPractice();
}

void ProtocolWindow::showPress()
{
    showClockTable(false);
    showDivision(false);
    showMeeting();
}

void ProtocolWindow::showClockTable(bool fromStart)
{
    const bool encoder = m_circuit == Circuit::Encoder;
    const int stages = division().nk();
    const std::vector<std::string> headings = clockTableHeadings(encoder, stages, recordWording());
    const int firstStage = clockTableFirstStage(encoder);
    const std::vector<ClockRow> rows = clockTable(history());

    // Rows only grow during a run: the rows shown stay, but for the last one,
    // which a clock completes.
    if (fromStart || static_cast<int>(rows.size()) < m_shownRows) {
        m_clockTable->clear();
        m_clockTable->setRowCount(0);
        m_clockTable->setColumnCount(static_cast<int>(headings.size()));
        // Each column as narrow as what it holds: a symbol, the clock's
        // number, the cell's number in its heading; the long headings are
        // abbreviated, the whole heading said by its tool tip.
        const QFontMetrics metrics(m_clockTable->font());
        for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
            const QString whole = qtText(headings[static_cast<std::size_t>(c)]);
            const bool stage = c >= firstStage && c < firstStage + stages;
            QString shown = stage ? QString::number(c - firstStage) : whole;
            QString widest = QStringLiteral("0");
            if (c == 0) {
                shown = tr("№");
                widest = QStringLiteral("99"); // n + n − k clocks at most, n ≤ 63
            } else if (!stage) {
                const bool output = c + 1 == static_cast<int>(headings.size());
                shown = output   ? tr("вых", "the output")
                        : c == 1 ? tr("вх", "the input")
                        : c == 2 ? tr("ос", "the feedback")
                                 : tr("кл", "the key");
                if (encoder && c == 3)
                    for (SwitchPosition position :
                         { SwitchPosition::Open, SwitchPosition::Feedback, SwitchPosition::Line })
                        if (metrics.horizontalAdvance(switchShort(position))
                            > metrics.horizontalAdvance(widest))
                            widest = switchShort(position);
            }
            auto *heading = new QTableWidgetItem(shown);
            heading->setToolTip(whole);
            heading->setData(Qt::AccessibleTextRole, whole);
            m_clockTable->setHorizontalHeaderItem(c, heading);
            m_clockTable->setColumnWidth(
                    c, std::max(metrics.horizontalAdvance(shown), metrics.horizontalAdvance(widest)) + 2);
        }
        m_shownRows = 0;
    }
    const int from = std::max(0, m_shownRows - 1);
    m_clockTable->setRowCount(static_cast<int>(rows.size()));
    const int last = static_cast<int>(rows.size()) - 1;
    for (int line = from; line <= last; ++line)
        fillClockRow(line, rows[static_cast<std::size_t>(line)], line == last, headings);
    // The row that was current before is plain again.
    if (from > 0 && from - 1 < last)
        fillClockRow(from - 1, rows[static_cast<std::size_t>(from - 1)], false, headings);
    m_shownRows = static_cast<int>(rows.size());
    if (!rows.empty()) {
        // Current for the keyboard, but not selected: the selection's colour
        // would hide the colour of the current clock.
        m_clockTable->setCurrentCell(last, 0, QItemSelectionModel::NoUpdate);
        m_clockTable->scrollToItem(m_clockTable->item(last, 0));
    }
}

void ProtocolWindow::fillClockRow(int line, const ClockRow &row, bool current,
                                  const std::vector<std::string> &headings)
{
    const bool encoder = m_circuit == Circuit::Encoder;
    const std::vector<std::string> cells = clockTableCells(row, encoder, recordWording());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        const QString text = qtText(cells[static_cast<std::size_t>(c)]);
        // The key's position in a word or two: its first letters in the
        // cell, the whole in its tool tip.
        const bool key = encoder && c == 3 && !text.isEmpty();
        auto *item = new QTableWidgetItem(key ? switchShort(row.switchPosition) : text);
        if (key)
            item->setToolTip(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::AccessibleTextRole,
                      tr("Такт %1, %2: %3")
                              .arg(row.clock)
                              .arg(qtText(headings[static_cast<std::size_t>(c)]).toLower(),
                                   text.isEmpty() ? tr("нет") : text));
        if (current)
            item->setBackground(kCurrentRow);
        m_clockTable->setItem(line, c, item);
    }
}

// As symbols, the digit itself. As terms, a 1 becomes the power of x for its column and a 0 leaves
// the cell empty, as in a written polynomial.
QString ProtocolWindow::divisionCellText(char digit, int power) const
{
    if (!showsTerms())
        return QString(QLatin1Char(digit));
    return digit == '1' ? termOf(power) : QString();
}

QString ProtocolWindow::divisionLabel(const DivisionLine &line) const
{
    using Role = DivisionLine::Role;
    switch (line.role) {
    case Role::Dividend:
        return m_circuit == Circuit::Encoder ? tr("Делимое") : QStringLiteral("r(x)");
    case Role::Quotient:
        return tr("Частное");
    case Role::Window:
        return tr("Шаг %1").arg(line.step + 1);
    case Role::Subtracted: {
        if (line.digits.find('1') == std::string::npos)
            return QStringLiteral("− 0");
        const int shift = division().powerOfColumn(line.firstColumn + division().nk());
        return shift == 0 ? QStringLiteral("− g(x)") : QStringLiteral("− %1·g(x)").arg(termOf(shift));
    }
    case Role::Remainder:
        return tr("Остаток %1").arg(line.step + 1);
    }
    return {};
}

void ProtocolWindow::fillDivisionLine(int row, const DivisionLine &line)
{
    const QString label = divisionLabel(line);
    auto *head = new QTableWidgetItem(label);
    head->setData(Qt::AccessibleTextRole, label);
    m_divisionTable->setItem(row, 0, head);
    bool anyTerm = false;
    for (int d = 0; d < static_cast<int>(line.digits.size()); ++d) {
        const int column = line.firstColumn + d;
        const int power = division().powerOfColumn(column);
        const char digitChar = line.digits[static_cast<std::size_t>(d)];
        QString text = divisionCellText(digitChar, power);
        anyTerm = anyTerm || !text.isEmpty();
        // A zero remainder in terms is written as 0 in its last place.
        if (showsTerms() && !anyTerm && d + 1 == static_cast<int>(line.digits.size())
            && line.role == DivisionLine::Role::Remainder)
            text = QStringLiteral("0");
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1, %2: %3").arg(label, termOf(power), QChar(digitChar)));
        m_divisionTable->setItem(row, column + 1, item);
    }
}

// Lines cover only part of the columns, so cells without an item are passed over. A default brush
// takes a colour away.
void ProtocolWindow::markDivisionRow(int row, int columns, const QBrush &brush)
{
    for (int c = 0; c < columns; ++c)
        if (QTableWidgetItem *item = m_divisionTable->item(row, c))
            item->setBackground(brush);
}

void ProtocolWindow::showDivision(bool fromStart)
{
    const int lastDivisionClock =
            division().steps.empty() ? division().loadClocks : division().steps.back().clock;
    const int clocks = std::min(runPoint(history()).clocks, lastDivisionClock);
    const std::vector<DivisionLine> lines = divisionLines(division(), clocks);
    const int columns = static_cast<int>(division().dividend.size()) + 1;
    const DivisionStep *current = division().stepAtClock(clocks);
    const int currentStep = current ? current->column : -1;
    const int loaded = !current && clocks <= division().loadClocks ? clocks : 0;

    // During a run the division only grows: the lines shown stay, the new
    // ones are added and the quotient written anew. Another division, the
    // other way of writing it, or a run begun again is written from the start.
    if (fromStart || static_cast<int>(lines.size()) < m_divisionRows) {
        m_divisionTable->clear();
        m_divisionTable->setRowCount(0);
        m_divisionTable->setColumnCount(columns);
        m_divisionTable->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
        const QFontMetrics metrics(m_divisionTable->font());
        const int lastPower = static_cast<int>(division().dividend.size()) - 1;
        // A column as wide as a digit, as the words are written on paper; a
        // power whose number is wider is said by the tool tip of its heading
        // and to a screen reader.
        const int cellWidth = showsTerms()
                ? metrics.horizontalAdvance(termOf(std::max(lastPower, 2))) + 2 * kTextInset
                : metrics.horizontalAdvance(QStringLiteral("0")) + 1 + 2 * kTextMargin;
        for (int c = 1; c < columns; ++c) {
            const int power = division().powerOfColumn(c - 1);
            const QString number = QString::number(power);
            const bool fits = metrics.horizontalAdvance(number) + 2 * kTextMargin <= cellWidth;
            auto *heading = new QTableWidgetItem(fits ? number : QString());
            heading->setToolTip(termOf(power));
            heading->setData(Qt::AccessibleTextRole, termOf(power));
            m_divisionTable->setHorizontalHeaderItem(c, heading);
            m_divisionTable->setColumnWidth(c, cellWidth);
        }
        // As wide as its widest label, in whatever language it is written.
        const int lastStep = std::max(1, static_cast<int>(division().steps.size()));
        int labelWidth = 0;
        for (const QString &label :
             { QStringLiteral("− %1·g(x)").arg(termOf(lastPower)), tr("Делимое"), tr("Частное"),
               tr("Шаг %1").arg(lastStep), tr("Остаток %1").arg(lastStep) })
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        m_divisionTable->setColumnWidth(0, labelWidth + 2 * kTextInset);
        m_divisionRows = 0;
        m_markedStep = -1;
        m_markedLoad = 0;
    }

    m_divisionTable->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r)
        if (r >= m_divisionRows || lines[static_cast<std::size_t>(r)].role == DivisionLine::Role::Quotient)
            fillDivisionLine(r, lines[static_cast<std::size_t>(r)]);
    m_divisionRows = static_cast<int>(lines.size());

    // The step of the current clock is marked, its remainder, which the
    // register holds, in the colour of the meeting; while the register only
    // takes in digits, the digits it holds.
    const auto stepRow = [](int step) { return 2 + 3 * step; };
    if (m_markedStep >= 0 && m_markedStep != currentStep && stepRow(m_markedStep) + 2 < m_divisionRows)
        for (int r = 0; r < 3; ++r)
            markDivisionRow(stepRow(m_markedStep) + r, columns, QBrush());
    if (currentStep >= 0) {
        markDivisionRow(stepRow(currentStep), columns, kCurrentRow);
        markDivisionRow(stepRow(currentStep) + 1, columns, kCurrentRow);
        markDivisionRow(stepRow(currentStep) + 2, columns, kMeetingCell);
    }
    m_markedStep = currentStep;
    if (m_markedLoad != loaded) {
        for (int c = 1; c <= std::max(m_markedLoad, loaded); ++c)
            if (QTableWidgetItem *item = m_divisionTable->item(0, c))
                item->setBackground(c <= loaded ? QBrush(kMeetingCell) : QBrush());
        m_markedLoad = loaded;
    }

    if (current) {
        // Scrolling needs the new rows laid out, which Qt would leave for later.
        m_divisionTable->doItemsLayout();
        // The remainder's last digit, which on a long division is at the
        // right, out of sight while the table shows its labels.
        m_divisionTable->scrollToItem(m_divisionTable->item(stepRow(currentStep) + 2,
                                                            current->column + division().nk() + 1));
    }
}

void ProtocolWindow::showMeeting()
{
    const RunPoint point = runPoint(history());
    const int stages = division().nk();
    const bool encoder = m_circuit == Circuit::Encoder;
    QString text;
    const int lastClock =
            division().steps.empty() ? division().loadClocks : division().steps.back().clock;
    if (const DivisionStep *step = division().stepAtClock(point.clocks)) {
        text = tr("Такт %1 — шаг %2 деления: цифра частного %3, остаток %4 равен "
                  "содержимому ячеек после такта, прочитанных %5.")
                       .arg(point.clocks)
                       .arg(step->column + 1)
                       .arg(step->quotientDigit)
                       .arg(qtText(step->remainder), stagesHighestFirst(stages));
        if (point.clocks == lastClock)
            text += encoder ? tr(" Это проверочные символы.")
                            : tr(" Это остаток от деления r(x) на g(x).");
    } else if (point.clocks > 0 && point.clocks <= division().loadClocks) {
        text = tr("Такт %1: в ячейки вошли первые символы r(x) (%2 из %3); деление "
                  "начнётся с такта %4.")
                       .arg(point.clocks)
                       .arg(point.clocks)
                       .arg(stages)
                       .arg(stages + 1);
    } else if (point.clocks > lastClock) {
        text = tr("Деление закончено: остаток %1 выталкивается в линию, старшим "
                  "символом вперёд (такт %2).")
                       .arg(qtText(division().remainder))
                       .arg(point.clocks);
    } else {
        text = tr("Схема ещё не сделала ни одного такта.");
    }
    if (point.pending)
        text += tr(" Символ на входе войдёт в схему на такте %1.").arg(point.clocks + 1);
    m_meeting->setText(text);
}

void ProtocolWindow::placeBeside(const QWidget &circuitWindow)
{
    // At the designed size first, so that a window made smaller on one screen
    // grows again where there is room.
    setClientSize(kClientSize);
    const QRect placed = placeBesideOwner(m_windows, *this, circuitWindow, kSmallestClientSize);
    setClientSize(placed.size());
    m_practice->setButtonsBelow(placed.width() < kNarrowPractice);
    move(placed.topLeft());
    // The tables at their new size before they are filled and scrolled.
    layout()->activate();
}

void ProtocolWindow::onShown()
{
    placeBeside(m_circuitWindow);
    showWholeRun();
}

// Hides this window after its circuit window. Hiding that comes from the window system, such as
// minimising, is spontaneous and does not count.
bool ProtocolWindow::eventFilter(QObject *watched, QEvent *event)
{
    // "Повторить" hides the circuit window and shows it again at once: only a
    // window still hidden once that is done has gone.
    if (watched == &m_circuitWindow && event->type() == QEvent::Hide && !event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            // Checked from the event loop, after the current call has finished. The timer is bound
            // to this window, so the check is dropped if the window is destroyed first.
            if (!m_circuitWindow.isVisible())
                hide();
        });
    // The event is only watched and never held back here.
    return Form::eventFilter(watched, event);
}

void ProtocolWindow::showPractice()
{
    const ExerciseSession &session = m_windows.session();
    m_practice->setVisible(session.practiceMode());
    const DivisionPractice &practice = session.divisionPractice(run());
    using Stage = DivisionPractice::Stage;
    const Stage stage = practice.stage();
    const int clock = practice.nextClock();
    // A wrong try leaves the entry as the student typed it, with its marks.
    if (stage == m_boxStage && clock == m_boxClock)
        return;
    const bool sameStep = clock == m_boxClock && m_boxStage == Stage::Asked;
    m_boxStage = stage;
    m_boxClock = clock;
    const DivisionStep &step = practice.askedStep();
    switch (stage) {
    case Stage::Off:
        m_practice->wait(QString());
        return;
    case Stage::Loading:
        m_practice->wait(tr("Такт %1 только вносит символ в ячейки; деление начнётся с такта %2.")
                                 .arg(clock)
                                 .arg(practice.firstStepClock()));
        return;
    case Stage::Finished:
        m_practice->wait(tr("Деление закончено: шагов для проверки больше нет."));
        return;
    case Stage::Asked:
    case Stage::Right:
    case Stage::Revealed:
        break;
    }
    if (!sameStep) {
        const int nk = practice.stages();
        m_practice->ask(tr("Шаг %1 деления (такт %2): каким будет остаток (цифр: %3, старшая "
                           "степень первой) и цифра частного?")
                                .arg(step.column + 1)
                                .arg(clock)
                                .arg(nk),
                        { { QStringLiteral("PracticeRemainder"), tr("Остаток:"),
                            tr("Остаток шага %1 (цифр: %2)").arg(step.column + 1).arg(nk), 0 },
                          { QStringLiteral("PracticeQuotient"), tr("Цифра частного:"),
                            tr("Цифра частного шага %1").arg(step.column + 1), 28 } });
    }
    if (stage == Stage::Right)
        m_practice->showRight(tr("Строка появится в делении с тактом %1 схемы.").arg(clock));
    else if (stage == Stage::Revealed)
        m_practice->showRevealed(
                tr("остаток %1, цифра частного %2").arg(qtText(step.remainder)).arg(step.quotientDigit));
}

void ProtocolWindow::checkStep()
{
    const QByteArray remainder = m_practice->text(0).toUtf8();
    const QByteArray quotient = m_practice->text(1).toUtf8();
    const int nk = m_windows.session().divisionPractice(run()).stages();
    // A right answer is shown as the session announces it.
    const CheckResult result = m_windows.session().checkDivisionStep(run(), remainder.toStdString(),
                                                                     quotient.toStdString());
    switch (result.verdict) {
    case CheckVerdict::Malformed:
        if (!result.problem)
            return;
        m_practice->showMalformed(result.malformedPart == divisionQuotientPart(nk) ? 1 : 0,
                                  (result.malformedPart == divisionQuotientPart(nk)
                                           ? tr("цифра частного: %1")
                                           : tr("остаток: %1"))
                                          .arg(PracticeBox::problemText(*result.problem)));
        return;
    case CheckVerdict::Right:
        return;
    case CheckVerdict::Wrong:
        break;
    }
    // The entry as typed, spaces left out, its wrong digits marked.
    const QString typed = QString::fromUtf8(remainder).remove(QLatin1Char(' '));
    QString marked;
    QStringList wrongPowers;
    bool quotientWrong = false;
    std::vector<int> fields;
    for (int part : result.wrongParts) {
        if (part == divisionQuotientPart(nk))
            quotientWrong = true;
        else
            wrongPowers << termOf(nk - 1 - part);
    }
    for (int i = 0; i < typed.size(); ++i) {
        const bool wrong = std::find(result.wrongParts.begin(), result.wrongParts.end(), i)
                != result.wrongParts.end();
        marked += wrong ? PracticeBox::markWrong(typed.mid(i, 1)) : typed.mid(i, 1).toHtmlEscaped();
    }
    const QString typedQuotient = QString::fromUtf8(quotient).trimmed();
    marked = tr("остаток %1, цифра частного %2")
                     .arg(marked,
                          quotientWrong ? PracticeBox::markWrong(typedQuotient)
                                        : typedQuotient.toHtmlEscaped());
    QStringList spoken;
    if (!wrongPowers.isEmpty()) {
        spoken << tr("в остатке цифры при %1").arg(wrongPowers.join(QStringLiteral(", ")));
        fields.push_back(0);
    }
    if (quotientWrong) {
        spoken << tr("цифра частного");
        fields.push_back(1);
    }
    m_practice->showWrong(marked, spoken.join(tr("; ")), fields);
}

void ProtocolWindow::revealStep()
{
    m_windows.session().revealDivisionStep(run());
}
