// The frame's parts of the window: each monitor cut to the window, those
// within another left out.
#include "platform/x11/monitor_layout.h"

#include <algorithm>

namespace brinelume {

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

PixelRect bounds(const std::vector<PixelRect>& rects) {
  PixelRect all;
  bool any = false;
  for (const PixelRect& r : rects) {
    if (r.empty()) continue;
    if (!any) {
      all = r;
      any = true;
      continue;
    }
    const int left = std::min(all.x, r.x), top = std::min(all.y, r.y);
    const int right = std::max(all.right(), r.right()), bottom = std::max(all.bottom(), r.bottom());
    all = {left, top, right - left, bottom - top};
  }
  return all;
}

FrameLayout frame_layout(const std::vector<Monitor>& monitors, const PixelRect& window) {
  FrameLayout layout;
  if (window.empty()) return layout;
  const int count = static_cast<int>(monitors.size());
  for (int i = 0; i < count; ++i) {
    const PixelRect shown = intersection(monitors[static_cast<size_t>(i)].area, window);
    if (shown.empty()) continue;
    // Within another: a larger one, or the first of equal ones.
    bool inside = false;
    for (int j = 0; j < count && !inside; ++j) {
      if (j == i) continue;
      const PixelRect other = intersection(monitors[static_cast<size_t>(j)].area, window);
      inside = other.contains(shown) && (other != shown || j < i);
    }
    if (inside) continue;
    if (monitors[static_cast<size_t>(i)].primary) layout.prompt_part = static_cast<int>(layout.parts.size());
    layout.parts.push_back({shown.x - window.x, shown.y - window.y, shown.width, shown.height});
  }
  if (layout.parts.empty()) {
    layout.parts.push_back({0, 0, window.width, window.height});
    layout.prompt_part = 0;
  }
  return layout;
}

std::array<long, 4> spanned_monitors(const std::vector<Monitor>& monitors) {
  std::array<long, 4> edges{0, 0, 0, 0};
  for (size_t i = 1; i < monitors.size(); ++i) {
    const PixelRect& m = monitors[i].area;
    if (m.y < monitors[static_cast<size_t>(edges[0])].area.y) edges[0] = static_cast<long>(i);
    if (m.bottom() > monitors[static_cast<size_t>(edges[1])].area.bottom()) edges[1] = static_cast<long>(i);
    if (m.x < monitors[static_cast<size_t>(edges[2])].area.x) edges[2] = static_cast<long>(i);
    if (m.right() > monitors[static_cast<size_t>(edges[3])].area.right()) edges[3] = static_cast<long>(i);
  }
  return edges;
}

}  // namespace brinelume
