// The three bubble streams: each bubble rises by its group's step, slants one
// pixel sideways by its hdir, and restarts below the bottom edge at a random
// x with a random hdir once it has risen past the top.
#include <array>

#include "motion/motion_steps.h"

namespace brinelume::motion {
namespace {

// How a restart draws the new hdir: round(draw + 1) gives only 1 or 2;
// round(2 × draw), one draw doubled, gives 0, 1 or 2.
enum class NewHdir { plus_one, doubled };

struct BubbleGroup {
  f32 sideways;  // from 0.5 to 1.5: always one pixel, whatever the parity
  f32 rise;
  NewHdir new_hdir;
};

// [group][stream]: items 1 to 10, then items 11 to 20. A rise of 12.5 is a
// tie: 12 pixels from an even y, 13 from an odd one.
constexpr std::array<std::array<BubbleGroup, 3>, 2> bubble_groups = {{
    {{{0.65f, 12.7f, NewHdir::plus_one}, {0.75f, 23.7f, NewHdir::plus_one}, {0.55f, 12.5f, NewHdir::plus_one}}},
    {{{0.87f, 12, NewHdir::doubled}, {0.65f, 11.7f, NewHdir::plus_one}, {0.65f, 28.7f, NewHdir::plus_one}}},
}};

constexpr int16_t restart_y = 1090;  // below the last visible row, 1079

void move_bubble(Tank& t, BubbleRecord& b, const BubbleGroup& g) {
  if (b.hdir == 1) {
    b.x = store_i16(b.x + g.sideways);
  } else if (b.hdir == 0) {
    b.x = store_i16(b.x - g.sideways);
  }
  b.y = store_i16(b.y - g.rise);
  if (b.y < 1) {
    b.y = restart_y;
    b.x = store_i16(1900.0f * draw(t));
    const f32 r = draw(t);
    b.hdir = store_i16(g.new_hdir == NewHdir::plus_one ? r + 1.0f : r + r);
  }
}

}  // namespace

// Item by item, and for each item stream 1, 2, then 3: the order of the
// restart draws.
void move_bubble_streams(Tank& t) {
  const std::array<std::span<BubbleRecord>, 3> streams = {t.stream_set_1, t.stream_set_2, t.stream_set_3};
  for (int i = 1; i <= 20; ++i) {
    const auto& group = bubble_groups[i <= 10 ? 0 : 1];
    for (int s = 0; s < 3; ++s) move_bubble(t, streams[s][i], group[s]);
  }
}

}  // namespace brinelume::motion
