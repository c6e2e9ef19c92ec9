// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/placement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kGap = 8; // between two windows placed side by side
constexpr int kSearchStep = 8; // the grid of places tried when no side has room

int clampInto(int value, int low, int high)
{
    return std::clamp(value, low, std::max(low, high));
}

QRect onScreen(QPoint at, QSize size, const QRect &area)
{
    return { QPoint(clampInto(at.x(), area.left(), area.right() + 1 - size.width()),
                    clampInto(at.y(), area.top(), area.bottom() + 1 - size.height())),
             size };
}

// A side of the region to keep clear, and where on it the window goes.
struct Side
{
    QRect room;
    bool vertical; // left or right: the window's top follows the owner's
};

} // namespace

QRect placeBeside(const PlacementRequest &request)
{
    QRect clear = request.owner;
    for (const QRect &control : request.controls)
        clear |= control;
    const QRect &area = request.area;
    const Side sides[] = {
        { QRect(QPoint(clear.right() + 1 + kGap, area.top()), area.bottomRight()), true },
        { QRect(area.topLeft(), QPoint(clear.left() - 1 - kGap, area.bottom())), true },
        { QRect(QPoint(area.left(), clear.bottom() + 1 + kGap), area.bottomRight()), false },
        { QRect(area.topLeft(), QPoint(area.right(), clear.top() - 1 - kGap)), false },
    };
    const auto placeOn = [&](const Side &side, QSize size) {
        QPoint at;
        if (side.vertical)
            at = { side.room.left() == area.left() ? side.room.right() + 1 - size.width()
                                                   : side.room.left(),
                   request.owner.top() };
        else
            at = { request.owner.left(),
                   side.room.top() == area.top() ? side.room.bottom() + 1 - size.height()
                                                 : side.room.top() };
        return onScreen(at, size, side.room);
    };

    // The designed size, on the first side with room for it.
    for (const Side &side : sides)
        if (side.room.width() >= request.preferred.width()
            && side.room.height() >= request.preferred.height())
            return placeOn(side, request.preferred);

    // Smaller, on the side that keeps most of it.
    const Side *best = nullptr;
    QSize bestSize;
    for (const Side &side : sides) {
        const QSize size = request.preferred.boundedTo(side.room.size());
        if (size.width() < request.smallest.width() || size.height() < request.smallest.height())
            continue;
        if (!best || size.width() * size.height() > bestSize.width() * bestSize.height()) {
            best = &side;
            bestSize = size;
        }
    }
    if (best)
        return placeOn(*best, bestSize);

    // No side has room: the designed size where it covers the fewest controls,
    // then the least of the owner, then the nearest to it.
    const QSize size = request.preferred;
    QRect chosen = onScreen(QPoint(request.owner.right() + 1 + kGap, request.owner.top()), size, area);
    long long bestScore = std::numeric_limits<long long>::max();
    const int lastLeft = std::max(area.left(), area.right() + 1 - size.width());
    const int lastTop = std::max(area.top(), area.bottom() + 1 - size.height());
    for (int top = area.top(); top <= lastTop; top += kSearchStep) {
        for (int left = area.left(); left <= lastLeft; left += kSearchStep) {
            const QRect place(QPoint(left, top), size);
            const long long covered = std::count_if(
                    request.controls.begin(), request.controls.end(),
                    [&place](const QRect &control) { return place.intersects(control); });
            const QRect over = place & request.owner;
            const long long overOwner = over.isEmpty() ? 0 : 1LL * over.width() * over.height();
            const QPoint away = place.center() - request.owner.center();
            const long long score = (covered << 48) + (overOwner << 16) + away.manhattanLength();
            if (score < bestScore) {
                bestScore = score;
                chosen = place;
            }
        }
    }
    return chosen;
}
