// The command line of brinelume-render: what to run (the tank for a number
// of frames, or a primitive script), the virtual clock's start, scripted
// input, the answer to error prompts, and where to write the results.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/numeric.h"

namespace brinelume::render {

// A command line or script that cannot be used; the tool ends with code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A script line that cannot be used; also code 2, without the usage text.
struct ScriptError : UsageError {
  using UsageError::UsageError;
};

struct ScriptedKey {
  int frame = 0;
  std::string text;
};

struct ScriptedMotion {
  int frame = 0;
  f32 dx = 0, dy = 0;
};

struct Options {
  std::string assets;
  int year = 2026, month = 6, day = 15;
  double start_seconds_of_day = 10 * 3600.0;
  int frames = 0;
  std::optional<std::string> png;
  std::optional<std::string> state;
  bool answer_yes = true;
  std::vector<ScriptedKey> keys;
  std::vector<ScriptedMotion> motions;
  std::optional<std::string> script;
  bool help = false;
};

// Throws UsageError with a message that names the bad argument.
Options parse_options(const std::vector<std::string>& args, std::string default_assets);

// Decimal reals only ("12", "-0.5", "1e3"): no hex, inf or nan. Throws UsageError naming `what`.
double parse_decimal(const std::string& text, const std::string& what);
// A whole decimal number in [low, high].
int parse_whole(const std::string& text, int low, int high, const std::string& what);

extern const char* const usage_text;

}  // namespace brinelume::render
