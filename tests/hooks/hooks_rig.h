// A tank over the headless backend for the hook and behaviour tests, with a
// scripted random source that counts its draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "hooks/behaviour.h"
#include "hooks/hooks.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "scripted_draws.h"
#include "tank/tank.h"

namespace brinelume::test {

struct Spot {
  int16_t x, y;
  bool operator==(const Spot&) const = default;
};

// A hook's position and its vdir, which is the state that the hook cycle changes. The hdir is left
// out, so a test that cares about it reads it from the record.
struct Hook {
  int16_t x, y, vdir;
  bool operator==(const Hook&) const = default;
};

struct Fish {
  int16_t x, y, vdir;
  bool operator==(const Fish&) const = default;
};

// GoogleTest finds these by argument-dependent lookup, so a failed comparison shows coordinates
// instead of raw bytes.
inline void PrintTo(const Spot& s, std::ostream* os) { *os << "(" << s.x << ", " << s.y << ")"; }
inline void PrintTo(const Hook& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ") vdir " << h.vdir; }
inline void PrintTo(const Fish& f, std::ostream* os) { *os << "(" << f.x << ", " << f.y << ") vdir " << f.vdir; }

class HooksTest : public ::testing::Test {
 protected:
  // Every later draw returns the listed values in order, then `rest`.
  void script(std::vector<float> values, float rest = 0.5f) {
    values_ = std::move(values);
    rest_ = rest;
    drawn_ = 0;
    platform.draw_from(scripted_);
    scripted_.next = [this] {
      const float v = drawn_ < values_.size() ? values_[drawn_] : rest_;
      ++drawn_;
      return v;
    };
  }
  size_t drawn() const { return drawn_; }

  // Takes n from 1 to 5 without a range check. Each hook has an array of its own, with its record
  // at index 1.
  HookRecord& hook(int n) {
    Indexed<HookRecord, 1>* hooks[] = {&t.hook_1, &t.hook_2, &t.hook_3, &t.hook_4, &t.hook_5};
    return (*hooks[n - 1])[1];
  }
  // Leaves hdir as it was; a test that depends on it must set it itself.
  void place_hook(int n, Hook h) {
    hook(n).x = h.x;
    hook(n).y = h.y;
    hook(n).vdir = h.vdir;
  }
  Hook hook_at(int n) { return {hook(n).x, hook(n).y, hook(n).vdir}; }

  FishRecord& fish_of(int kind, int index) { return fish(t, {kind, index}); }
  void place_fish(int kind, int index, Fish f) {
    FishRecord& r = fish_of(kind, index);
    r.x = f.x;
    r.y = f.y;
    r.vdir = f.vdir;
  }
  Fish fish_at(int kind, int index) {
    const FishRecord& r = fish_of(kind, index);
    return {r.x, r.y, r.vdir};
  }

  // The order matters: the platform is built on the backend and the tank on the platform, and they
  // are destroyed in reverse.
  HeadlessBackend backend;
  Platform platform{backend, ""};
  Tank t{platform};

 private:
  ScriptedDraws scripted_;
  std::vector<float> values_;
  float rest_ = 0.5f;
  size_t drawn_ = 0;
};

// The largest value random_unit can give.
constexpr float largest_draw = 16777215.0f / 16777216.0f;

}  // namespace brinelume::test
