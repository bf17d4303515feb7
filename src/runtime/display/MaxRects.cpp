/*
 * Picks a place among the free rectangles, then cuts the taken area, padding included, out of each
 * one that it overlaps. The pieces go back through `addFree`, which keeps any free rectangle from
 * lying inside another.
 */
#include "runtime/display/MaxRects.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

bool overlap(PixelRect a, PixelRect b) {
    // Rectangles that merely share an edge do not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool encloses(PixelRect outer, PixelRect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

}  // namespace

std::optional<PixelRect> MaxRects::place(Size picture) {
    const Size size{picture.width + 2 * padding_, picture.height + 2 * padding_};
    std::optional<PixelRect> best;
    for (const PixelRect& room : free_) {
        if (room.width < size.width || room.height < size.height) continue;
        if (best && std::pair(best->y, best->x) <= std::pair(room.y, room.x)) continue;
        best = PixelRect{room.x, room.y, size.width, size.height};
    }
    if (!best) return std::nullopt;
    occupy(*best);
    return PixelRect{best->x + padding_, best->y + padding_, picture.width, picture.height};
}

void MaxRects::occupy(PixelRect used) {
    const auto hit = std::ranges::partition(free_, [&](PixelRect r) { return !overlap(r, used); });
    const std::vector<PixelRect> split(hit.begin(), hit.end());
    // The rectangles to split are copied out and removed first, because `addFree` changes `free_`
    // and would otherwise find the pieces enclosed by them.
    free_.erase(hit.begin(), hit.end());
    for (const PixelRect& room : split) {
        // Each piece spans the full height or width of the room. Using 30 by 20 in the corner of a
        // 100 by 100 room leaves 70 by 100 on the right and 100 by 80 below, which overlap; the
        // left and top pieces are empty and get dropped.
        addFree({room.x, room.y, used.x - room.x, room.height});
        addFree({room.x, room.y, room.width, used.y - room.y});
        addFree({used.right(), room.y, room.right() - used.right(), room.height});
        addFree({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
    }
}

void MaxRects::addFree(PixelRect rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (std::ranges::any_of(free_, [&](PixelRect room) { return encloses(room, rect); })) return;
    std::erase_if(free_, [&](PixelRect room) { return encloses(rect, room); });
    free_.push_back(rect);
}

}  // namespace rt
