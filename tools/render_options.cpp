#include "tools/render_options.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>

#include <CLI/CLI.hpp>

#include "platform/files/system_path.h"

namespace brinelume::render {

const char* const usage_text =
    "usage: brinelume-render [options]\n"
    "  --assets DIR          asset folder (default: the configured one)\n"
    "  --date MM-DD-YYYY     local date at the start (default 06-15-2026)\n"
    "  --time HH:MM:SS[.fff] local time at the start (default 10:00:00)\n"
    "  --frames N            frames after the start-up pause (default 0)\n"
    "  --png FILE            write the screen at the end as PNG\n"
    "  --state FILE          write the scene state at the end as JSON\n"
    "  --answer yes|no       the answer to every error prompt (default yes)\n"
    "  --key F:TEXT          a key waiting at the input step of frame F, from 1 (repeatable);\n"
    "                        Shift, Control_L, Alt, Caps_Lock and the like give no text\n"
    "  --mouse F:DX:DY       a mouse motion at the input step of frame F, from 1 (repeatable)\n"
    "  --script FILE         draw a primitive script instead of the tank\n"
    "  --help                this text\n";

namespace {

// Refuses empty text, signs and spaces, which std::stoi would throw on or quietly accept. The
// callers rely on this before converting.
bool all_digits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

void parse_date(const std::string& text, Options& options) {
  // MM-DD-YYYY, each field its exact width.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-' || !all_digits(text.substr(0, 2)) ||
      !all_digits(text.substr(3, 2)) || !all_digits(text.substr(6, 4)))
    throw UsageError("--date wants MM-DD-YYYY, got '" + text + "'");
  const int month = std::stoi(text.substr(0, 2));
  const int day = std::stoi(text.substr(3, 2));
  const int year = std::stoi(text.substr(6, 4));
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // ok() knows month lengths and leap years: 02-29-2026 is refused, 02-29-2028 accepted. Year 0 is
  // valid to chrono, so it needs its own test.
  if (year < 1 || !date.ok()) throw UsageError("--date: no such date '" + text + "'");
  options.year = year;
  options.month = month;
  options.day = day;
}

void parse_time(const std::string& text, Options& options) {
  // HH:MM:SS with an optional fraction of one to three digits.
  const bool shape =
      text.size() >= 8 && text[2] == ':' && text[5] == ':' && all_digits(text.substr(0, 2)) &&
      all_digits(text.substr(3, 2)) && all_digits(text.substr(6, 2)) &&
      (text.size() == 8 || (text[8] == '.' && text.size() >= 10 && text.size() <= 12 && all_digits(text.substr(9))));
  // A point without digits fails too: "10:00:00." has 9 characters, and a fraction needs at least
  // 10.
  if (!shape) throw UsageError("--time wants HH:MM:SS or HH:MM:SS.fff, got '" + text + "'");
  const int hour = std::stoi(text.substr(0, 2));
  const int minute = std::stoi(text.substr(3, 2));
  const int second = std::stoi(text.substr(6, 2));
  if (hour > 23 || minute > 59 || second > 59) throw UsageError("--time: no such time '" + text + "'");
  double fraction = 0.0;
  if (text.size() > 8) {
    const std::string digits = text.substr(9);
    // One to three digits: exact powers of ten, not a runtime pow.
    constexpr double scale[] = {1.0, 10.0, 100.0, 1000.0};
    // The digit count picks the divisor, so leading zeros count: "5" gives 0.5 and "050" gives
    // 0.05. The shape check keeps the index within 1 to 3.
    fraction = std::stoi(digits) / scale[digits.size()];
  }
  options.start_seconds_of_day = hour * 3600.0 + minute * 60.0 + second + fraction;
}

// F:REST, F the number of a frame: the first has the first input step, and
// input for no frame would wait for one that never comes.
std::pair<int, std::string> split_frame(const std::string& text, const std::string& what) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) throw UsageError(what + " wants F:..., got '" + text + "'");
  return {parse_whole(text.substr(0, colon), 1, 100000000, what + " frame"), text.substr(colon + 1)};
}

}  // namespace

// Checks the grammar by hand first, because from_chars also takes words such as "inf" and "nan"
// and stops without complaint at trailing text.
double parse_decimal(const std::string& text, const std::string& what) {
  // sign, digits with at most one point (at least one digit), optional exponent
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Digits on one side of the point are enough: ".5" and "5." pass, "." does not.
  bool ok = digits > 0;
  if (ok && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t exponent_start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // An exponent mark needs digits after it, so "1e" and "1e+" fail.
    ok = i > exponent_start;
  }
  if (!ok || i != text.size()) throw UsageError(what + ": not a decimal number: '" + text + "'");
  // from_chars does not accept a leading plus, so it is skipped. text[0] exists, as at least one
  // digit was found.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0.0;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // Catches text of the right form but too large for a double, such as "1e999".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw UsageError(what + ": number out of range: '" + text + "'");
  return value;
}

int parse_whole(const std::string& text, int low, int high, const std::string& what) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  // Nine digits at most keep stoi within int. Leading zeros count towards the nine, and a minus
  // sign is refused as a non-digit.
  if (!all_digits(text) || text.size() > 9)
    throw UsageError(what + " wants a whole number from " + range + ", got '" + text + "'");
  const int value = std::stoi(text);
  if (value < low || value > high) throw UsageError(what + ": " + text + " is outside " + range);
  return value;
}

Options parse_options(const std::vector<std::string>& args, std::string default_assets) {
  Options options;
  options.assets = std::move(default_assets);
  // CLI11 reads the command line (names, values, repeats, strays); the
  // values are then checked here, so that every message names its option.
  CLI::App app("brinelume-render");
  app.set_help_flag();
  app.add_flag("-h,--help", options.help);
  std::optional<std::string> assets, date, time, frames, answer;
  std::vector<std::string> keys, motions;
  app.add_option("--assets", assets);
  app.add_option("--date", date);
  app.add_option("--time", time);
  app.add_option("--frames", frames);
  app.add_option("--png", options.png);
  app.add_option("--state", options.state);
  app.add_option("--answer", answer);
  app.add_option("--key", keys)->allow_extra_args(false);
  app.add_option("--mouse", motions)->allow_extra_args(false);
  app.add_option("--script", options.script);
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ExtrasError&) {
    throw UsageError("unknown argument '" + app.remaining().front() + "'");
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }

  if (assets) {
    if (assets->empty()) throw UsageError("--assets needs a folder");
    if (!is_folder(*assets)) throw UsageError("--assets: no folder '" + system_form(*assets) + "'");
    options.assets = *assets;
  }
  if (date) parse_date(*date, options);
  if (time) parse_time(*time, options);
  if (frames) options.frames = parse_whole(*frames, 0, 100000000, "--frames");
  const std::pair<const char*, const std::optional<std::string>*> files[] = {
      {"--png", &options.png}, {"--state", &options.state}, {"--script", &options.script}};
  for (const auto& [name, file] : files)
    if (*file && (*file)->empty()) throw UsageError(std::string(name) + " needs a file name");
  if (answer) {
    if (*answer != "yes" && *answer != "no") throw UsageError("--answer wants yes or no, got '" + *answer + "'");
    options.answer_yes = *answer == "yes";
  }
  for (const std::string& value : keys) {
    auto [frame, text] = split_frame(value, "--key");
    if (text.empty()) throw UsageError("--key needs a key text after F:");
    options.keys.push_back({frame, text});
  }
  for (const std::string& value : motions) {
    auto [frame, rest] = split_frame(value, "--mouse");
    const size_t colon = rest.find(':');
    if (colon == std::string::npos) throw UsageError("--mouse wants F:DX:DY, got '" + value + "'");
    const double dx = parse_decimal(rest.substr(0, colon), "--mouse DX");
    const double dy = parse_decimal(rest.substr(colon + 1), "--mouse DY");
    const f32 dx_single = static_cast<f32>(dx), dy_single = static_cast<f32>(dy);
    if (!std::isfinite(dx_single) || !std::isfinite(dy_single))
      throw UsageError("--mouse: motion out of range in '" + value + "'");
    options.motions.push_back({frame, dx_single, dy_single});
  }
  if (options.script) {
    for (const char* name : {"--date", "--time", "--frames", "--key", "--mouse"})
      if (app.count(name) > 0) throw UsageError(std::string(name) + " has no effect with --script");
  }
  return options;
}

}  // namespace brinelume::render
