#include "toolkit/Damage.h"

#include <cstdint>

namespace wuselix {

namespace {
int64_t area(const Rect& r) { return int64_t{r.width()} * r.height(); }
Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
bool covers(const Rect& outer, const Rect& inner) { return outer.intersect(inner) == inner; }
// Two boxes are shown as one when their union adds no more pixels than the smaller box.
bool worthMerging(const Rect& a, const Rect& b) {
    return area(unite(a, b)) <= area(a) + area(b) + std::min(area(a), area(b));
}
}  // namespace

void Damage::add(const Rect& r) {
    if (r.empty()) return;
    if (last_ < rects_.size() && covers(rects_[last_], r)) return;
    for (size_t i = 0; i < rects_.size(); ++i)
        if (covers(rects_[i], r)) {
            last_ = i;
            return;
        }
    // Merge into a neighbour, then let the grown box swallow whatever it now nearly covers.
    Rect grown = r;
    for (size_t i = 0; i < rects_.size();) {
        if (worthMerging(rects_[i], grown)) {
            grown = unite(rects_[i], grown);
            rects_[i] = rects_.back();
            rects_.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(grown);
    if (rects_.size() > kMaxRects) {
        Rect all = rects_.front();
        for (const Rect& d : rects_) all = unite(all, d);
        rects_.assign(1, all);
    }
    last_ = rects_.size() - 1;
}

}  // namespace wuselix
