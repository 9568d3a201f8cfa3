// The font file changed under the running tank: it is read whole at its
// load, so a file cut, emptied or overwritten in place after start-up,
// before the clock has drawn any of its characters, changes no frame, and
// the run ends on its key as it would have.
#include <cstring>
#include <functional>
#include <vector>

#include "scene_rig.h"

namespace brinelume::test {
namespace {

constexpr int key_frame = 150;  // 2.5 s of frames: the clock's seconds pass 05 to 07

struct TankRun {
  bool ended_on_the_key = false;
  int frames = 0;
  std::vector<uint32_t> screen;
  size_t reports = 0;
};

// Start-up, then `change` on the font file, then frames until the key ends the run.
TankRun run_with(const AssetFolder& assets, const std::function<void(const fs::path&)>& change) {
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  start_up(rig.tank);
  EXPECT_GT(rig.tank.font_large, 0);
  EXPECT_GT(rig.tank.font_medium, 0);
  EXPECT_GT(rig.tank.font_small, 0);
  change(fs::path(assets.dir()) / "fonts/Ac437_Kaypro2K_G.ttf");
  rig.backend.queue_key(key_frame, "q");
  TankRun run;
  while (run.frames < key_frame + 1 && !run.ended_on_the_key) {
    ++run.frames;
    run.ended_on_the_key = run_frame(rig.tank);
  }
  const Surface& screen = rig.platform.screen();
  run.screen.assign(screen.pixels(), screen.pixels() + size_t(screen.width()) * screen.height());
  run.reports = rig.backend.reports().size();
  EXPECT_THROW(exit_tank(rig.tank), ProgramExit);
  return run;
}

TEST(ChangedFont, ChangesNothingUnderTheRunningTank) {
  const auto restore = [](const fs::path& font) {
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", font, fs::copy_options::overwrite_existing);
  };
  struct Change {
    const char* name;
    std::function<void(const fs::path&)> change;
  };
  const Change changes[] = {
      {"cut", [](const fs::path& font) { fs::resize_file(font, 4096); }},
      {"emptied", [](const fs::path& font) { fs::resize_file(font, 0); }},
      {"overwritten_in_place",
       [](const fs::path& font) {
         std::ifstream other("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
         std::ofstream(font, std::ios::binary) << other.rdbuf();
       }},
  };
  AssetFolder assets;
  assets.with_all_pictures().with_font().with_sounds();
  const TankRun untouched = run_with(assets, [](const fs::path&) {});
  ASSERT_TRUE(untouched.ended_on_the_key);
  ASSERT_EQ(untouched.frames, key_frame);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    restore(fs::path(assets.dir()) / "fonts/Ac437_Kaypro2K_G.ttf");
    const TankRun changed = run_with(assets, c.change);
    EXPECT_TRUE(changed.ended_on_the_key);
    EXPECT_EQ(changed.frames, key_frame);
    EXPECT_EQ(changed.reports, 0u);
    EXPECT_TRUE(changed.screen == untouched.screen) << "the last frame differs from the run with the font untouched";
  }
}

}  // namespace
}  // namespace brinelume::test
