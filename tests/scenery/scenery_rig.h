// Test helpers for the scenery: a tank over the headless backend whose
// screen has any size, and a scripted random source that counts its draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "scripted_draws.h"
#include "tank/tank.h"

namespace brinelume::test {

constexpr uint32_t rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

inline std::string hex(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", c);
  return text;
}

struct SceneryRig {
  explicit SceneryRig(int width = 1900, int height = 1080) : platform(backend, ""), tank(platform) {
    platform.set_screen_image(platform.create_image(width, height));
  }

  // Draw k returns values[k]; past the end, `then`. The state is left alone.
  void script(std::vector<f32> values, f32 then = 0.0f) {
    script_ = std::move(values);
    then_ = then;
    draws = 0;
    platform.draw_from(scripted_);
    scripted_.next = [this] {
      const size_t k = static_cast<size_t>(draws++);
      return k < script_.size() ? script_[k] : then_;
    };
  }

  // Every pixel of the screen in one colour.
  void paint(uint32_t color) {
    Surface& s = tank.screen();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, color);
  }

  std::string at(int x, int y) const { return hex(tank.platform.screen().pixel(x, y)); }

  HeadlessBackend backend;
  Platform platform;
  Tank tank;
  int draws = 0;

 private:
  ScriptedDraws scripted_;
  std::vector<f32> script_;
  f32 then_ = 0.0f;
};

}  // namespace brinelume::test
