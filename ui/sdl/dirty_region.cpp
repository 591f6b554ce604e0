// Keeping the changed parts of Form1 as boxes that do not overlap.
#include "dirty_region.h"

#include <algorithm>

Box overlapOf(const Box& a, const Box& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

namespace {

Box spanning(const Box& a, const Box& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace

void DirtyRegion::mark(const Box& changed) {
    Box box = overlapOf(changed, kWholeForm);
    if (!hasArea(box)) return;
    // Merging can make the box meet others it did not meet before, so look again until it meets none.
    for (auto met = boxes_.begin(); met != boxes_.end();) {
        if (hasArea(overlapOf(*met, box))) {
            box = spanning(*met, box);
            boxes_.erase(met);
            met = boxes_.begin();
        } else {
            ++met;
        }
    }
    boxes_.push_back(box);
}

void DirtyRegion::markAll() { boxes_.assign(1, kWholeForm); }
