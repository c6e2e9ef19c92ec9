// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/circuit_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPen>
#include <QPainter>
#include <QToolTip>

#include "widgets/circuit_painting.h"
#include "widgets/painted_part.h"

namespace {

// Paints numbered tiles and lets assistive technology read each one in use as a child of the view.
// The setters store a place's state in m_places and ask for a repaint where the picture changes;
// paintEvent later draws the tiles from that state, and paintMarks draws the marks over them. The
// accessible classes keep only place numbers and ids and ask the view for the rest, so they hold
// no tile or name that could go stale. Rectangles are in the parent's coordinates until inView
// shifts them. Place numbers index m_places at p - 1 unchecked, so callers must stay within 1 to
// placeCount().
const QString kPlacePrefix = QStringLiteral("Image");

// The places in use, in the order of their numbers: the view's accessible
// children.
std::vector<int> placesInUse(const CircuitView &view)
{
    // With places 2 and 5 in use this gives {2, 5}, so child index 1 is place 5: indexes shift as
    // places fill and empty, place numbers do not.
    std::vector<int> used;
    for (int p = 1; p <= view.placeCount(); ++p)
        if (view.tile(p) >= 0)
            used.push_back(p);
    return used;
}

// One place of the view as assistive technology reads it: a picture with the
// name of its tile, invalid while its place is empty.
class TilePlaceInterface : public PaintedPartInterface
{
public:
    TilePlaceInterface(CircuitView *view, int place)
        : PaintedPartInterface(view), m_place(place) { }

    int place() const { return m_place; }

    bool isValid() const override { return circuitView() && circuitView()->tile(m_place) >= 0; }

protected:
    QString partName() const override { return circuitView()->tileName(m_place); }
    QString partDescription() const override { return CircuitView::placeName(m_place); }
    QRect globalRect() const override
    {
        // placeRect is in the parent's coordinates, so the parent, not the view, maps it to the
        // screen.
        const QRect place = circuitView()->placeRect(m_place);
        return QRect(circuitView()->parentWidget()->mapToGlobal(place.topLeft()), place.size());
    }

private:
    CircuitView *circuitView() const { return static_cast<CircuitView *>(view()); }

    int m_place;
};

// The view as a whole: a canvas whose children are the places in use.
class CircuitViewInterface : public QAccessibleWidget
{
public:
    explicit CircuitViewInterface(CircuitView *view) : QAccessibleWidget(view, QAccessible::Canvas)
    {
    }

    ~CircuitViewInterface() override
    {
        // Registered interfaces stay in Qt's accessibility cache until deleted by id, so those
        // made for this view go with it.
        for (const QAccessible::Id id : m_placeIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(placesInUse(*view()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<int> used = placesInUse(*view());
        if (index < 0 || index >= static_cast<int>(used.size()))
            return nullptr;
        return placeInterface(used[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *place = dynamic_cast<const TilePlaceInterface *>(child);
        if (!place)
            return -1;
        const std::vector<int> used = placesInUse(*view());
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i] == place->place())
                return static_cast<int>(i);
        // Reached, for instance, when the place was emptied while a client still held its
        // interface.
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = view()->parentWidget()->mapFromGlobal(QPoint(x, y));
        for (int p : placesInUse(*view()))
            if (view()->placeRect(p).contains(local))
                return placeInterface(p);
        return nullptr;
    }

    // The interface of place p, made when first asked for.
    TilePlaceInterface *placeInterface(int p) const
    {
        // The view's number of places is fixed at construction, so this grows the list once. It
        // must come before the reference below is taken, which a resize would leave dangling.
        if (m_placeIds.size() < static_cast<std::size_t>(view()->placeCount()))
            m_placeIds.resize(view()->placeCount(), 0);
        QAccessible::Id &id = m_placeIds[p - 1];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TilePlaceInterface(view(), p));
        return static_cast<TilePlaceInterface *>(QAccessible::accessibleInterface(id));
    }

    // Place p's interface if one was made: assistive technology has not asked
    // about a place without one, so it needs no news of it.
    QAccessibleInterface *madePlaceInterface(int p) const
    {
        if (static_cast<std::size_t>(p - 1) >= m_placeIds.size() || m_placeIds[p - 1] == 0)
            return nullptr;
        return QAccessible::accessibleInterface(m_placeIds[p - 1]);
    }

private:
    CircuitView *view() const { return static_cast<CircuitView *>(widget()); }

    mutable std::vector<QAccessible::Id> m_placeIds; // 0 while not made
};

QAccessibleInterface *circuitViewInterface(const QString &className, QObject *object)
{
    // Qt finds the class by this string, so a renamed class needs it changed too. A null result
    // leaves the object to other factories.
    if (className == QLatin1String("CircuitView") && object && object->isWidgetType())
        return new CircuitViewInterface(static_cast<CircuitView *>(object));
    return nullptr;
}

} // namespace

CircuitView::CircuitView(QWidget *parent, circuit::TileSet &tiles, int places)
    : QWidget(parent),
      m_tiles(tiles),
      m_places(places, Place{ -1, QRect(QPoint(), circuit::kTilePictureSize), QString() })
{
    static const bool installed = [] {
        QAccessible::installFactory(circuitViewInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (parent)
        parent->installEventFilter(this);
}

void CircuitView::setPlace(int p, int tile, QPoint topLeft, const QString &name)
{
    Place &place = m_places[p - 1];
    const QRect rect(topLeft, circuit::kTilePictureSize);
    // A move with the tile unchanged goes unnoticed by setTile, so both rectangles are repainted
    // here: tile 4 going from x 0 to x 50 has to vanish from the old one, asked for before it is
    // overwritten, and appear in the new one. An empty place has nothing to erase.
    if (rect != place.rect) {
        if (place.tile >= 0)
            repaintPlace(place.rect);
        place.rect = rect;
        if (place.tile >= 0)
            repaintPlace(place.rect);
    }
    setTile(p, tile, name);
}

void CircuitView::setTile(int p, int tile, const QString &name)
{
    Place &place = m_places[p - 1];
    if (tile != place.tile) {
        place.tile = tile;
        repaintPlace(place.rect);
    }
    if (name != place.name) {
        // Stored before it is announced, since the place's interface reads the name back from the
        // view.
        place.name = name;
        announceName(p);
    }
}

void CircuitView::clear()
{
    // Positions, marks and cell numbers stay: a place still marked shows its mark again with its
    // next tile unless clearMarks has run.
    for (int p = 1; p <= placeCount(); ++p)
        setTile(p, -1, QString());
}

int CircuitView::tile(int p) const
{
    return m_places[p - 1].tile;
}

QRect CircuitView::placeRect(int p) const
{
    return m_places[p - 1].rect;
}

QString CircuitView::tileName(int p) const
{
    return m_places[p - 1].name;
}

QPixmap CircuitView::picture(int p) const
{
    const Place &place = m_places[p - 1];
    return place.tile < 0 ? QPixmap() : m_tiles.picture(place.tile, devicePixelRatioF());
}

void CircuitView::setMarkBox(QRect box)
{
    m_markBox = box;
    // The box is shared by all places, so the whole view is repainted.
    update();
}

void CircuitView::setMarked(int p, bool marked)
{
    Place &place = m_places[p - 1];
    if (place.marked != marked) {
        place.marked = marked;
        repaintPlace(place.rect);
    }
}

bool CircuitView::marked(int p) const
{
    return m_places[p - 1].marked;
}

void CircuitView::setCellNumber(int p, int number)
{
    m_places[p - 1].cell = number;
}

int CircuitView::cellNumber(int p) const
{
    return m_places[p - 1].cell;
}

bool CircuitView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != parentWidget() || !isVisible())
        return QWidget::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    for (const Place &place : m_places) {
        // help->pos() is in the watched parent's coordinates, the same as the place's rectangle,
        // so the two compare directly. Cell 0 counts as a cell; only negative numbers mean none.
        if (place.tile < 0 || place.cell < 0 || !place.rect.contains(help->pos()))
            continue;
        QToolTip::showText(help->globalPos(), tr("ячейка %1").arg(place.cell), this, inView(place.rect));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CircuitView::clearMarks()
{
    for (int p = 1; p <= placeCount(); ++p)
        setMarked(p, false);
}

void CircuitView::setCursorPlace(int p)
{
    if (p == m_cursorPlace)
        return;
    // The old place is repainted to erase the frame, the new one to draw it. 0 stands for no place
    // and must not reach placeRect, which would read index -1.
    if (m_cursorPlace > 0)
        repaintPlace(placeRect(m_cursorPlace));
    m_cursorPlace = p;
    if (p > 0)
        repaintPlace(placeRect(p));
}

void CircuitView::setTakesFocus(bool takes)
{
    setFocusPolicy(takes ? Qt::StrongFocus : Qt::NoFocus);
    // Changing the policy does not take away a focus already held.
    if (!takes && hasFocus())
        clearFocus();
}

QString CircuitView::placeName(int p)
{
    return kPlacePrefix + QString::number(p);
}

int CircuitView::placeNamed(const QString &name) const
{
    if (!name.startsWith(kPlacePrefix))
        return 0;
    bool number = false;
    const int p = name.mid(kPlacePrefix.size()).toInt(&number);
    // Converting back and comparing rejects other spellings of a number: "Image03" parses as 3,
    // but placeName(3) is "Image3", so the result is 0.
    return number && p >= 1 && p <= placeCount() && placeName(p) == name ? p : 0;
}

// The view stands above the boxes and labels around the circuit, which never
// overlap a tile: so what it paints is clipped by nothing but the rectangle it
// was asked for, and a tile is copied to the screen in one piece, not cut along
// the edges of the controls it passes by.
void CircuitView::showEvent(QShowEvent *event)
{
    raise();
    QWidget::showEvent(event);
}

void CircuitView::repaintPlace(const QRect &place)
{
    update(inView(place));
}

void CircuitView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (const Place &place : m_places) {
        const QRect rect = inView(place.rect);
        if (place.tile >= 0 && event->rect().intersects(rect)) {
            // Clipped to the tile alone, the copy is one block, not cut along
            // the edges of every place repainted with it.
            painter.setClipRect(rect);
            painter.drawPixmap(rect.topLeft(), m_tiles.picture(place.tile, ratio));
        }
    }
    painter.setClipping(false);
    paintMarks(painter, event->rect());
}

void CircuitView::paintMarks(QPainter &painter, const QRect &area)
{
    static const QColor wrong(200, 0, 0);
    static const QColor keyboard(0, 0, 160);
    for (int p = 1; p <= placeCount(); ++p) {
        const Place &place = m_places[p - 1];
        const bool cursor = p == m_cursorPlace && hasFocus();
        if (place.tile < 0 || (!place.marked && !cursor))
            continue;
        const QRect rect = inView(place.rect);
        if (!area.intersects(rect))
            continue;
        // The marks reach outside the box. Kept inside the tile's rectangle, they are erased
        // entirely when repaintPlace is called for that rectangle.
        painter.setClipRect(rect);
        const QRect box = m_markBox.translated(rect.topLeft());
        if (place.marked) {
            painter.setPen(QPen(wrong, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(-3, -3, 3, 3));
            // A square as wide as the box, below the frame: for a box of 20 by 30 at (10, 10),
            // bottom() is 39, so the cross starts at y 45 and is 20 by 20.
            const QRect cross(box.left(), box.bottom() + 6, box.width(), box.width());
            painter.drawLine(cross.topLeft(), cross.bottomRight());
            painter.drawLine(cross.topRight(), cross.bottomLeft());
        }
        if (cursor) {
            painter.setPen(QPen(keyboard, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Three pixels further out than the red frame, so both can be seen on a marked place
            // where the keyboard stands.
            painter.drawRect(box.adjusted(-6, -6, 6, 6));
        }
    }
}

void CircuitView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // paintMarks draws the dotted frame only while the view has the focus, so its place is painted
    // again as the focus comes, and in focusOutEvent as it goes.
    if (m_cursorPlace > 0)
        repaintPlace(placeRect(m_cursorPlace));
}

void CircuitView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_cursorPlace > 0)
        repaintPlace(placeRect(m_cursorPlace));
}

void CircuitView::announceName(int p)
{
    // Without this test, queryAccessibleInterface below would make an interface for the view
    // though nobody is listening.
    if (!QAccessible::isActive())
        return;
    auto *view = dynamic_cast<CircuitViewInterface *>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface *place = view ? view->madePlaceInterface(p) : nullptr) {
        QAccessibleEvent event(place, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
