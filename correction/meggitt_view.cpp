// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/meggitt_view.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include "circuits/correcting_run.h"
#include "circuits/trapping_engine.h"
#include "widgets/painted_part.h"

namespace {

// Draws a syndrome-register decoder and describes the same drawing to assistive technology.
// MeggittView::show() copies what it needs from the circuit and the run into a Picture, layOut()
// turns the font's metrics and the picture's sizes into coordinates, and nameParts() builds a list
// of rectangles with texts from both. Painting then works from the stored picture, prediction and
// measures and does not go back to the engine. The accessible classes hold positions in the parts
// list rather than parts, so the list may be rebuilt freely. The order to keep is picture, then
// measures, then parts, as each is computed from the one before.
const QColor kMarkedCell(255, 236, 150);
// A stage that a check of the student's prediction found wrong.
const QColor kWrongCell(255, 210, 210);
const QColor kWrongText(200, 0, 0);

// An empty cell gives an empty string and so stays blank, which keeps it apart from a cell that
// holds the symbol 0.
QString symbolText(int symbol)
{
    return symbol == kNoSymbol ? QString() : QString::number(symbol);
}

// One part of the drawing as assistive technology reads it. It stands for the
// place in the list, and is invalid while the drawing has fewer parts.
class PartInterface : public PaintedPartInterface
{
public:
    PartInterface(MeggittView *view, int index) : PaintedPartInterface(view), m_index(index) { }

    bool isValid() const override
    {
        // The view is tested first because the size test goes through it. The count is read at
        // each call, so an interface turns invalid when the drawing shrinks and valid again when
        // it grows.
        return meggittView() && m_index < static_cast<int>(meggittView()->parts().size());
    }

protected:
    QString partName() const override { return isValid() ? part().name : QString(); }
    QRect globalRect() const override
    {
        if (!isValid())
            return QRect();
        // Parts are kept in the view's coordinates, so only the corner is mapped to the screen and
        // the size is carried over.
        return QRect(meggittView()->mapToGlobal(part().rect.topLeft()), part().rect.size());
    }

private:
    MeggittView *meggittView() const { return static_cast<MeggittView *>(view()); }
    const MeggittView::Part &part() const
    {
        // There is no bounds check here: callers must have seen isValid() return true first, as
        // partName() and globalRect() do.
        return meggittView()->parts()[static_cast<std::size_t>(m_index)];
    }

    // A position in parts(), not a pointer: nameParts() clears and refills that vector, which
    // would leave a pointer dangling.
    int m_index;
};

// The view as a canvas whose children are its parts. Child interfaces are made on demand and their
// ids cached; a smaller drawing leaves the surplus ids in place, where they answer as invalid
// until the drawing grows again.
class MeggittViewInterface : public QAccessibleWidget
{
public:
    explicit MeggittViewInterface(MeggittView *view) : QAccessibleWidget(view, QAccessible::Canvas)
    {
    }
    ~MeggittViewInterface() override
    {
        // QAccessible owns the registered children and knows them by id, so they are deleted
        // through it; otherwise they would stay registered after the view's own interface is gone.
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Counted from the parts and not from m_ids, which may be shorter (children not asked for yet)
    // or longer (the drawing has shrunk).
    int childCount() const override { return static_cast<int>(view()->parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A child's place in m_ids is its part's index, so the gap up to the wanted index is
        // filled in order: with two ids cached, child(4) registers parts 2, 3 and 4. The size
        // passed to each part is read before its id is appended.
        while (static_cast<int>(m_ids.size()) <= index)
            m_ids.push_back(QAccessible::registerAccessibleInterface(
                    new PartInterface(view(), static_cast<int>(m_ids.size()))));
        return QAccessible::accessibleInterface(m_ids[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Interfaces are compared by pointer. A cached child that lies past the present count is
        // reported as -1, in step with child(), which gives null for that index.
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            if (QAccessible::accessibleInterface(m_ids[i]) == child)
                return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt passes screen coordinates while the parts are in the view's, so the point is mapped
        // first. Where parts overlap, the first in reading order wins.
        const QPoint at = view()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (view()->parts()[static_cast<std::size_t>(i)].rect.contains(at))
                return child(i);
        return nullptr;
    }

private:
    MeggittView *view() const { return static_cast<MeggittView *>(widget()); }
    // Mutable because child() is const in Qt's interface yet fills the cache on demand.
    mutable std::vector<QAccessible::Id> m_ids;
};

QAccessibleInterface *meggittViewAccessible(const QString &className, QObject *object)
{
    // Qt asks the factory about other classes too; null leaves those to the other factories. The
    // two tests are what make the cast to MeggittView valid.
    if (className == QLatin1String("MeggittView") && object && object->isWidgetType())
        return new MeggittViewInterface(static_cast<MeggittView *>(object));
    return nullptr;
}

void line(QPainter &painter, QPoint from, QPoint to)
{
    painter.drawLine(from, to);
}

// A line ending in an arrowhead at `to`; lines run only across or up and down.
void arrow(QPainter &painter, QPoint from, QPoint to, int size)
{
    painter.drawLine(from, to);
    // `back` leads from the tip to the base of the head, and `side` is half the base across the
    // line. For a line from (0, 10) to (50, 10) with size 6, back is (-6, 0) and side is (0, 3),
    // so the head has its corners at (50, 10), (44, 13) and (44, 7).
    const QPoint back = from.x() == to.x() ? QPoint(0, from.y() < to.y() ? -size : size)
                                           : QPoint(from.x() < to.x() ? -size : size, 0);
    const QPoint side = back.x() == 0 ? QPoint(size / 2, 0) : QPoint(0, size / 2);
    const QPolygon head({ to, to + back + side, to + back - side });
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
    // The brush is put back because the adders and boxes drawn later are outlines; with the brush
    // left on they would be filled with the pen's colour.
    painter.setBrush(Qt::NoBrush);
}

void adder(QPainter &painter, QPoint centre, int radius)
{
    // Only the circle is smoothed; the straight one-pixel lines are drawn without antialiasing so
    // that they stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawEllipse(centre, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(centre - QPoint(radius, 0), centre + QPoint(radius, 0));
    painter.drawLine(centre - QPoint(0, radius), centre + QPoint(0, radius));
}

// Marks a point where a wire branches. Wires that merely cross, such as a stage's wire to the
// detector over the feedback line, get no dot.
void dot(QPainter &painter, QPoint at)
{
    painter.setBrush(painter.pen().color());
    painter.drawRect(QRect(at - QPoint(1, 1), QSize(3, 3)));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

MeggittView::MeggittView(QWidget *parent) : QWidget(parent)
{
    // A static initialiser runs once per process, so the factory is installed once however many
    // views are made.
    static const bool installed = [] {
        QAccessible::installFactory(meggittViewAccessible);
        return true;
    }();
    (void)installed;
    // These are names for the first view; the window gives its second view names of its own after
    // construction.
    setObjectName(QStringLiteral("MeggittCircuit"));
    setAccessibleName(tr("Схема декодера Меггитта"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layOut();
}

// This overload hides QWidget::show(), so a caller that wants the widget itself on screen uses
// setVisible(true), as MeggittWindow does. With no circuit the picture stays empty and the view
// shrinks to nothing.
void MeggittView::show(const CorrectingRegister *circuit, const CorrectingEngine *run)
{
    Picture picture;
    if (circuit) {
        picture.n = circuit->n();
        picture.nk = circuit->nk();
        picture.shortened = circuit->shortened();
        picture.g = circuit->generator();
        picture.rho = circuit->inputTaps();
        // The vectors get their full sizes here, a register of zeros and a buffer of empty cells,
        // so that a circuit without a run can be drawn and later indexing by stage or cell stays
        // in range.
        picture.stages.assign(static_cast<std::size_t>(picture.nk), 0);
        picture.buffer.assign(static_cast<std::size_t>(picture.n), kNoSymbol);
        if (const auto *trap = dynamic_cast<const TrappingCircuit *>(circuit)) {
            picture.trap = true;
            picture.weightTest = trap->test() == TrappingCircuit::Test::Weight;
            picture.strength = trap->strength();
            // The weight test reads the whole register, the burst test only the low stages: with 6
            // stages and bursts up to 2 it reads 4 of them, stages 0 to 3.
            picture.tested = picture.weightTest ? picture.nk : picture.nk - picture.strength;
        }
    }
    // The run must be one on this same circuit, as its stages and cells are read by the circuit's
    // sizes.
    if (circuit && run) {
        for (int j = 0; j < picture.nk; ++j)
            picture.stages[static_cast<std::size_t>(j)] = run->stage(j);
        for (int cell = 0; cell < picture.n; ++cell)
            picture.buffer[static_cast<std::size_t>(cell)] = run->bufferCell(cell);
        if (const CorrectingEngine::HalfStep *half = run->current()) {
            // The values on the wires exist only between the two halves of a step. Once the clock
            // has been taken they are blanked, while the stages and the buffer go on showing their
            // contents.
            picture.input = run->pending() ? half->input : kNoSymbol;
            picture.outgoing = run->pending() ? half->outgoing : kNoSymbol;
            picture.detector = run->pending() ? half->detector : kNoSymbol;
            picture.corrected = run->pending() ? half->corrected : kNoSymbol;
            // The test's output is shown only when the detector has one; otherwise a test that was
            // not made would read as 0.
            if (picture.detector != kNoSymbol)
                picture.testOutput = half->trapped ? 1 : 0;
        }
        const CorrectingEngine::Phase phase = run->phase();
        // The mark sits at the entry while the word loads and at the exit while it is corrected.
        // For n = 7 it is cell 0 until seven clocks are done, then cell 6, and no cell once the
        // run is finished.
        const bool correcting =
                run->clockCount() >= picture.n && phase != CorrectingEngine::Phase::Finished;
        picture.markedCell = phase == CorrectingEngine::Phase::Finished ? -1
                : correcting                                            ? picture.n - 1
                                                                        : 0;
    }
    // A step changes only values, so the measures are taken again only when the circuit itself
    // differs. The comparison has to come before the move, which overwrites the picture it
    // compares with.
    const bool reshaped = picture.n != m_picture.n || picture.nk != m_picture.nk
            || picture.shortened != m_picture.shortened || picture.g != m_picture.g
            || picture.rho != m_picture.rho || picture.trap != m_picture.trap
            || picture.weightTest != m_picture.weightTest || picture.strength != m_picture.strength;
    m_picture = std::move(picture);
    if (reshaped) {
        layOut();
        updateGeometry();
    }
    // Called at every show(), since the names carry values, and after layOut(), since the
    // rectangles are computed from its measures.
    nameParts();
    update();
}

void MeggittView::showPrediction(Prediction prediction)
{
    // An equal prediction needs neither new names nor a repaint. A different one changes no
    // measure, so layOut() is not called below.
    if (prediction == m_prediction)
        return;
    m_prediction = std::move(prediction);
    nameParts();
    update();
}

int MeggittView::stageAt(QPoint at) const
{
    // Only the squares themselves count: a point in the gap between two stages, where an adder may
    // stand, gives -1, as does any point when there is no circuit.
    for (int j = 0; j < m_picture.nk; ++j)
        if (QRect(stageLeft(j), m_registerY, m_stageWidth, m_stageWidth).contains(at))
            return j;
    return -1;
}

int MeggittView::shownStage(int j) const
{
    const auto stage = static_cast<std::size_t>(j);
    // A prediction shorter than the register covers only its first stages and the run's values
    // show for the rest; an empty one leaves the whole register to the run. The index must be
    // below nk, as the fallback is not checked.
    return stage < m_prediction.stages.size() ? m_prediction.stages[stage] : m_picture.stages[stage];
}

bool MeggittView::stageWrong(int j) const
{
    const auto stage = static_cast<std::size_t>(j);
    return stage < m_prediction.wrong.size() && m_prediction.wrong[stage];
}

void MeggittView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The dotted frame on the cursor's stage is painted only while the view has focus, so gaining
    // or losing focus has to repaint.
    update();
}

void MeggittView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void MeggittView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The measures come from the font, the parts' rectangles from the measures, so the calls
        // must stay in this order; the layout around the view is then told that its size hint has
        // changed.
        layOut();
        nameParts();
        updateGeometry();
    }
}

QSize MeggittView::sizeHint() const
{
    return { m_width, m_height };
}

int MeggittView::stageLeft(int j) const
{
    // Each stage takes its box and a gap of two units to its left. With the register at 40, a box
    // of 24 and a unit of 10, stage 0 starts at 60 and stage 1 at 104.
    return m_registerLeft + j * (m_stageWidth + 2 * m_unit) + 2 * m_unit;
}

int MeggittView::adderCentre(int j) const
{
    // The middle of the gap before stage j: in the same numbers 50 for stage 0 and 94 for stage 1,
    // halfway between 84 and 104. Passing nk gives the place after the top stage, where the high
    // end stands.
    return m_registerLeft + j * (m_stageWidth + 2 * m_unit) + m_unit;
}

void MeggittView::layOut()
{
    const QFontMetrics metrics(font());
    // The unit sets every gap and the adders' radius (unit - 3), so its floor of 8 keeps the
    // circles at 5 pixels or more under a tiny font.
    m_unit = std::max(8, metrics.height() / 2 + 1);
    m_stageWidth = metrics.height() + 8;
    m_cellWidth = metrics.horizontalAdvance(u'0') + 5;
    const int rhoWidth = metrics.horizontalAdvance(QStringLiteral("× ρ(x)")) + 10;
    // A shortened code needs room left of the register for the multiplier's box, which runs from 2
    // units to one unit before the register.
    m_registerLeft = m_picture.shortened ? 4 * m_unit + rhoWidth : 4 * m_unit;
    m_bufferLeft = m_registerLeft;
    m_highEndX = adderCentre(m_picture.nk);
    // Must be set before gateRect() is called below, whose right edge depends on it. The vertical
    // measures are not ready at that point, but only the horizontal edge is used there.
    m_gateWidth = metrics.horizontalAdvance(u'&') + 2 * m_unit;
    // The trap's gate stands right of the register, under the wire from its
    // top stage, before the high end where its output goes back.
    if (m_picture.trap && m_picture.nk > 0)
        m_highEndX = std::max(m_highEndX, gateRect().right() + 1 + 2 * m_unit);
    const int bufferEnd = m_bufferLeft + m_picture.n * m_cellWidth;
    // The output adder stands right of both the buffer and the high end. The feedback wire turns
    // down less than 2 units past the high end, so the detector's wire going up to the adder stays
    // clear of it.
    m_outputX = std::max(bufferEnd, m_highEndX + 2 * m_unit) + 3 * m_unit;
    m_width = m_outputX + m_unit + 8 + metrics.horizontalAdvance(tr("выход")) + 8;
    const int text = metrics.height();
    m_bufferY = text + 4;
    m_inputBusY = m_bufferY + m_stageWidth + 2 * m_unit;
    m_registerY = m_inputBusY + 2 * m_unit;
    m_feedbackY = m_registerY + m_stageWidth + 2 * m_unit;
    m_detectorY = m_feedbackY + 2 * m_unit;
    m_height = m_detectorY + 2 * text + 8 + 4;
    // Without a circuit the view takes no room at all.
    if (m_picture.nk == 0) {
        m_width = 0;
        m_height = 0;
    }
}

QString MeggittView::testText() const
{
    if (m_picture.weightTest)
        return tr("вес ≤ %1").arg(m_picture.strength);
    // One stage is named alone, as "s0 = 0"; four give "s0…s3 = 0".
    return m_picture.tested == 1 ? QStringLiteral("s0 = 0")
                                 : QStringLiteral("s0…s%1 = 0").arg(m_picture.tested - 1);
}

// The detector's box under the register; for the trap its test's, under the
// stages it reads and wide enough for what it tests.
QRect MeggittView::detectorRect() const
{
    const int height = 2 * fontMetrics().height() + 8;
    const int last = m_picture.trap ? m_picture.tested - 1 : m_picture.nk - 1;
    // Spans from stage 0 to the last stage read, so that each stage's wire drops straight onto the
    // box. For the trap that may be narrower than the test's text, which then sets the width.
    int width = stageLeft(last) + m_stageWidth - stageLeft(0);
    if (m_picture.trap)
        width = std::max(width, fontMetrics().horizontalAdvance(testText()) + 12);
    return QRect(stageLeft(0), m_detectorY, width, height);
}

QRect MeggittView::gateRect() const
{
    const QRect test = detectorRect();
    // The gate clears both the top stage and the test's box, whichever reaches further: with their
    // ends at 100 and 130 and a unit of 10 it starts at 140.
    const int left = std::max(stageLeft(m_picture.nk - 1) + m_stageWidth, test.right() + 1) + m_unit;
    return QRect(left, test.top(), m_gateWidth, test.height());
}

void MeggittView::nameParts()
{
    // The list is rebuilt whole, and its order is the reading order. Positions depend on the
    // circuit: part 2 is the multiplier for a shortened code and stage 0 for a cyclic one, so a
    // cached child may speak for another part after a change of circuit.
    m_parts.clear();
    if (m_picture.nk == 0)
        return;
    const Picture &p = m_picture;
    const int box = m_stageWidth;
    const QString none = tr("пусто");
    const auto value = [&none](int symbol) {
        return symbol == kNoSymbol ? none : QString::number(symbol);
    };
    m_parts.push_back({ QRect(0, m_bufferY, m_bufferLeft, box), tr("Вход: %1").arg(value(p.input)) });
    QString buffer;
    // One character per cell, which holds as long as symbols are single digits; a dot in the text
    // stands for an empty cell so that positions can still be counted.
    for (int cell = 0; cell < p.n; ++cell)
        buffer += p.buffer[static_cast<std::size_t>(cell)] == kNoSymbol
                ? u'·'
                : QChar(u'0' + p.buffer[static_cast<std::size_t>(cell)]);
    m_parts.push_back({ QRect(m_bufferLeft, m_bufferY, p.n * m_cellWidth, box),
                        tr("Буфер, n = %1: %2").arg(p.n).arg(buffer) });
    if (p.shortened)
        m_parts.push_back(
                { QRect(2 * m_unit, m_inputBusY - m_unit, m_registerLeft - 3 * m_unit, 2 * m_unit),
                  tr("Умножитель на ρ(x)") });
    for (int j = 0; j < p.nk; ++j) {
        // Takes the value as drawn, so a predicted stage is read out as predicted and not as the
        // run has it.
        QString name = tr("Ячейка регистра %1: %2").arg(j).arg(shownStage(j));
        if (stageWrong(j))
            name += tr(", неверно");
        m_parts.push_back({ QRect(stageLeft(j), m_registerY, box, box), name });
    }
    // What practice asks of the output that goes to the adder: the
    // detector's, or the trap's gate's.
    QString asked;
    if (m_prediction.detectorAsked)
        asked = m_prediction.detectorWrong ? tr(", предсказан неверно") : tr(", предсказывается");
    if (p.trap) {
        m_parts.push_back({ detectorRect(),
                            tr("Проверка ловушки, %1: %2").arg(testText(), value(p.testOutput)) });
        // The test's output and the detector's value are set together in show(), so past this
        // check there is a number to print for each.
        const QString gate = p.testOutput == kNoSymbol
                ? none
                : tr("s%1 = %2, проверка %3, на выходе %4")
                          .arg(p.nk - 1)
                          .arg(p.stages[static_cast<std::size_t>(p.nk - 1)])
                          .arg(p.testOutput)
                          .arg(p.detector);
        m_parts.push_back({ gateRect(), tr("Вентиль: %1").arg(gate) + asked });
    } else {
        m_parts.push_back({ detectorRect(), tr("Детектор ошибок: %1").arg(value(p.detector)) + asked });
    }
    // The engine's three values are printed, not added here; as the sum is modulo 2, a flipped 1
    // reads "1 + 1 = 0".
    const QString sum = p.outgoing == kNoSymbol
            ? none
            : QStringLiteral("%1 + %2 = %3").arg(p.outgoing).arg(p.detector).arg(p.corrected);
    m_parts.push_back({ QRect(m_outputX - m_unit, m_bufferY + box / 2 - m_unit, 2 * m_unit, 2 * m_unit),
                        tr("Сумматор на выходе: %1").arg(sum) });
}

void MeggittView::paintEvent(QPaintEvent *)
{
    if (m_picture.nk == 0)
        return;
    const Picture &p = m_picture;
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 1));
    const QFontMetrics metrics(font());
    const int box = m_stageWidth;
    // An adder's centre lies one unit from the stages beside it, so a radius 3 pixels shorter
    // leaves the circle clear of both.
    const int radius = m_unit - 3;
    const int head = std::max(5, m_unit / 2 + 1);
    const int bufferMid = m_bufferY + box / 2;
    const int registerMid = m_registerY + box / 2;
    const int detectorHeight = 2 * metrics.height() + 8;
    const int detectorMid = m_detectorY + detectorHeight / 2;
    const int splitX = m_unit;
    const int turnX = m_highEndX + radius + m_unit;
    const auto valueAt = [&](int symbol, QPoint at) {
        if (symbol == kNoSymbol)
            return;
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(at, QString::number(symbol));
        painter.restore();
    };

    // The input, into the buffer and down to the register.
    painter.drawText(QPoint(2, m_bufferY - 4), tr("вход"));
    arrow(painter, QPoint(2, bufferMid), QPoint(m_bufferLeft - 1, bufferMid), head);
    dot(painter, QPoint(splitX, bufferMid));
    valueAt(p.input, QPoint(splitX + 4, bufferMid - 3));

    // The buffer: a strip of cells, the marked one where the next symbol goes.
    painter.drawText(QPoint(m_bufferLeft, m_bufferY - 4), tr("буфер, n = %1").arg(p.n));
    for (int cell = 0; cell < p.n; ++cell) {
        const QRect rect(m_bufferLeft + cell * m_cellWidth, m_bufferY, m_cellWidth, box);
        if (cell == p.markedCell)
            painter.fillRect(rect, kMarkedCell);
        // Neighbours share a border: the right line of a cell at 100 with width 13 falls on 113,
        // where the next begins. The last has no neighbour and is drawn one pixel narrower to stay
        // inside the strip.
        painter.drawRect(rect.adjusted(0, 0, cell + 1 == p.n ? -1 : 0, -1));
        painter.drawText(rect, Qt::AlignCenter, symbolText(p.buffer[static_cast<std::size_t>(cell)]));
    }
    const int bufferEnd = m_bufferLeft + p.n * m_cellWidth;
    arrow(painter, QPoint(bufferEnd, bufferMid), QPoint(m_outputX - radius - 1, bufferMid), head);
    valueAt(p.outgoing, QPoint(bufferEnd + 4, bufferMid - 3));
    adder(painter, QPoint(m_outputX, bufferMid), radius);
    arrow(painter, QPoint(m_outputX + radius, bufferMid), QPoint(m_outputX + m_unit + 6, bufferMid),
          head);
    painter.drawText(QPoint(m_outputX + m_unit + 8, bufferMid + metrics.ascent() / 2 - 1), tr("выход"));
    valueAt(p.corrected, QPoint(m_outputX + radius + 2, bufferMid - 4));

    // The received word into the register: at its high end for a cyclic code,
    // through ρ(x) into the stages of its taps for a shortened one.
    line(painter, QPoint(splitX, bufferMid), QPoint(splitX, m_inputBusY));
    int busFrom = splitX;
    if (p.shortened) {
        const QRect rho(2 * m_unit, m_inputBusY - m_unit, m_registerLeft - 3 * m_unit, 2 * m_unit);
        line(painter, QPoint(splitX, m_inputBusY), QPoint(rho.left(), m_inputBusY));
        painter.drawRect(rho);
        painter.drawText(rho, Qt::AlignCenter, QStringLiteral("× ρ(x)"));
        busFrom = rho.right() + 1;
    }
    int busTo = m_highEndX;
    // The bus ends at the highest tapped stage, as each later tap overwrites the one before: taps
    // at stages 1 and 3 end it at stage 3's adder. For a cyclic code it runs on to the high end.
    if (p.shortened) {
        busTo = busFrom;
        for (int j = 0; j < p.nk; ++j)
            if ((p.rho >> j) & 1)
                busTo = adderCentre(j);
    }
    line(painter, QPoint(busFrom, m_inputBusY), QPoint(busTo, m_inputBusY));

    // The register: stage j takes stage j − 1, plus the feedback where g has
    // its tap, plus ρ's tap of the input for a shortened code.
    for (int j = 0; j < p.nk; ++j) {
        // Stage 0 takes the feedback as its ordinary input, so its bit of g is not counted as a
        // tap. For g = x^3 + x + 1 the register has 3 stages and only j = 1 is tapped; the bit for
        // x^3 lies past the loop.
        const bool feedbackTap = j > 0 && ((p.g >> j) & 1);
        const bool inputTap = p.shortened && ((p.rho >> j) & 1);
        const int left = stageLeft(j);
        // Stage 0 has no left neighbour, so its line starts at its own centre and vanishes under
        // the adder's cross.
        const int from = j == 0 ? adderCentre(0) : stageLeft(j - 1) + box;
        const QPoint centre(adderCentre(j), registerMid);
        if (feedbackTap || inputTap) {
            line(painter, QPoint(from, registerMid), centre - QPoint(radius, 0));
            adder(painter, centre, radius);
            arrow(painter, centre + QPoint(radius, 0), QPoint(left - 1, registerMid), head);
            if (inputTap) {
                arrow(painter, QPoint(centre.x(), m_inputBusY), centre - QPoint(0, radius + 1), head);
                if (centre.x() < busTo)
                    dot(painter, QPoint(centre.x(), m_inputBusY));
            }
            if (feedbackTap || j == 0)
                arrow(painter, QPoint(centre.x(), m_feedbackY), centre + QPoint(0, radius + 1), head);
        } else if (j == 0) {
            // Stage 0 without an input tap adds nothing, so no circle is drawn and the feedback
            // simply turns up into it.
            line(painter, QPoint(centre.x(), m_feedbackY), QPoint(centre.x(), registerMid));
            arrow(painter, QPoint(centre.x(), registerMid), QPoint(left - 1, registerMid), head);
        } else {
            arrow(painter, QPoint(from, registerMid), QPoint(left - 1, registerMid), head);
        }
        if (feedbackTap)
            dot(painter, QPoint(centre.x(), m_feedbackY));
        const QRect stage(left, m_registerY, box, box);
        const bool wrong = stageWrong(j);
        if (wrong)
            painter.fillRect(stage, kWrongCell);
        painter.drawRect(stage.adjusted(0, 0, -1, -1));
        QFont bold = painter.font();
        bold.setBold(true);
        // The pen and font changed for this stage are undone by restore(); without it a wrong
        // stage's red would run on into the wires drawn next.
        painter.save();
        painter.setFont(bold);
        if (wrong)
            painter.setPen(kWrongText);
        painter.drawText(stage, Qt::AlignCenter, QString::number(shownStage(j)));
        if (j == m_prediction.cursor && hasFocus()) {
            // The pen is set back to the text colour here because on a wrong stage it is red at
            // this point.
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            painter.drawRect(stage.adjusted(2, 2, -3, -3));
        }
        painter.restore();
        // Every stage is wired to the detector, or those it reads to the trap's test.
        if (!p.trap || j < p.tested)
            arrow(painter, QPoint(left + box / 2, m_registerY + box),
                  QPoint(left + box / 2, m_detectorY - 1), head - 2);
    }

    // The high end: the top stage, the input of a cyclic code and the
    // detector's output are added and fed back.
    const QPoint highEnd(m_highEndX, registerMid);
    line(painter, QPoint(stageLeft(p.nk - 1) + box, registerMid), highEnd - QPoint(radius, 0));
    adder(painter, highEnd, radius);
    if (!p.shortened)
        arrow(painter, QPoint(m_highEndX, m_inputBusY), highEnd - QPoint(0, radius + 1), head);
    line(painter, highEnd + QPoint(radius, 0), QPoint(turnX, registerMid));
    line(painter, QPoint(turnX, registerMid), QPoint(turnX, m_feedbackY));
    line(painter, QPoint(turnX, m_feedbackY), QPoint(adderCentre(0), m_feedbackY));

    if (p.trap) {
        paintTrap(painter, head);
        return;
    }
    // The detector, its output to the output adder and back to the high end.
    const QRect detector(stageLeft(0), m_detectorY, stageLeft(p.nk - 1) + box - stageLeft(0),
                         detectorHeight);
    if (m_prediction.detectorAsked)
        painter.fillRect(detector, m_prediction.detectorWrong ? kWrongCell : kMarkedCell);
    painter.drawRect(detector.adjusted(0, 0, -1, -1));
    painter.drawText(detector, Qt::AlignCenter, tr("детектор\nошибок"));
    line(painter, QPoint(detector.right() + 1, detectorMid), QPoint(m_outputX, detectorMid));
    arrow(painter, QPoint(m_outputX, detectorMid), QPoint(m_outputX, bufferMid + radius + 1), head);
    dot(painter, QPoint(m_highEndX, detectorMid));
    // The output fed back here removes the corrected symbol's share from the syndrome, which is
    // how the register can end at zero after a correction.
    arrow(painter, QPoint(m_highEndX, detectorMid), highEnd + QPoint(0, radius + 1), head);
    valueAt(p.detector, QPoint(m_outputX + 4, detectorMid - 3));
}

// The trap's test under the stages it reads, and the gate that passes the top
// stage on while the test holds: its output goes to the output adder and back
// to the high end, as the detector's does.
void MeggittView::paintTrap(QPainter &painter, int head)
{
    const Picture &p = m_picture;
    const int box = m_stageWidth;
    const int radius = m_unit - 3;
    const int bufferMid = m_bufferY + box / 2;
    const int registerMid = m_registerY + box / 2;
    const QRect test = detectorRect();
    const QRect gate = gateRect();
    // The test and the gate have the same top and height, so one middle line serves the wire
    // between them and the one leaving the gate.
    const int mid = test.center().y();
    const auto valueAt = [&painter](int symbol, QPoint at) {
        if (symbol == kNoSymbol)
            return;
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(at, QString::number(symbol));
        painter.restore();
    };

    painter.drawRect(test.adjusted(0, 0, -1, -1));
    painter.drawText(test, Qt::AlignCenter, tr("проверка\n%1").arg(testText()));
    arrow(painter, QPoint(test.right() + 1, mid), QPoint(gate.left() - 1, mid), head);
    valueAt(p.testOutput, QPoint(test.right() + 3, mid - 3));

    // The gate's centre lies between the top stage and the high end because layOut() moves the
    // high end past the gate, so the branch always lands on the wire drawn there.
    const int topWire = gate.center().x();
    dot(painter, QPoint(topWire, registerMid));
    arrow(painter, QPoint(topWire, registerMid), QPoint(topWire, gate.top() - 1), head);
    if (m_prediction.detectorAsked)
        painter.fillRect(gate, m_prediction.detectorWrong ? kWrongCell : kMarkedCell);
    painter.drawRect(gate.adjusted(0, 0, -1, -1));
    painter.drawText(gate, Qt::AlignCenter, QStringLiteral("&"));

    line(painter, QPoint(gate.right() + 1, mid), QPoint(m_outputX, mid));
    arrow(painter, QPoint(m_outputX, mid), QPoint(m_outputX, bufferMid + radius + 1), head);
    dot(painter, QPoint(m_highEndX, mid));
    arrow(painter, QPoint(m_highEndX, mid), QPoint(m_highEndX, registerMid + radius + 1), head);
    valueAt(p.detector, QPoint(m_outputX + 4, mid - 3));
}
