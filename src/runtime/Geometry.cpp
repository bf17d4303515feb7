/*
 * Does the rectangle and matrix arithmetic that is too long for the header. Rectangles are
 * computed by their edges and go through one helper, which keeps their sizes from becoming
 * negative.
 */
#include "runtime/Geometry.h"

#include <algorithm>

namespace rt {
namespace {

// Crossed edges give size 0: intersecting spans 0 to 10 and 20 to 30 yields left 20, right 10 and
// so width 0, which counts as empty.
Rect between(double left, double top, double right, double bottom) {
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::united(const Rect& other) const {
    // Empty rectangles are left out, or a default one at the origin would stretch the union to (0,
    // 0).
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Matrix::map(const Rect& rect) const {
    // All four corners are needed, since under a rotation any of them may become the outermost.
    const Point p = map(Point{rect.x, rect.y});
    const Point q = map(Point{rect.right(), rect.y});
    const Point r = map(Point{rect.x, rect.bottom()});
    const Point s = map(Point{rect.right(), rect.bottom()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return between(left, top, right, bottom);
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // Only an exact 0 is refused. Otherwise a scale of 2 with tx 10 has det 4 and gives scale 0.5
    // with tx -20 / 4 = -5.
    if (det == 0) return std::nullopt;
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The inner shift passes through the outer map: doubling after a shift by 5 shifts by 10,
    // while the reverse order shifts by 5.
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace rt
