#include "tools/render_script.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/surface/font.h"
#include "tools/render_options.h"

namespace brinelume::render {
namespace {

constexpr const char* script_font = "fonts\\Ac437_Kaypro2K_G.ttf";

// `quoted` outlives the quotes themselves: it lets "a=b" pass as text instead of an option, and
// keeps an empty "" as a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line at blanks; "..." is one token (with \" and \\), # outside quotes ends the line.
std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token token{{}, true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash before any other character stays in the text, so "a\n" keeps both
        // characters.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          token.text += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          token.text += line[i++];
        }
      }
      if (!closed) throw UsageError("unterminated \"");
      tokens.push_back(std::move(token));
    } else {
      Token token;
      // A quote inside a bare word has no special meaning: ab"c d" gives the two words ab"c and
      // d". A # ends the word even without a blank before it.
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
        token.text += line[i++];
      tokens.push_back(std::move(token));
    }
  }
  return tokens;
}

uint32_t parse_hex(const std::string& text, size_t max_digits, const std::string& what) {
  // The size test comes first, so the indexing is in range and at least one digit follows 0x.
  // Eight digits, the most a caller allows, fit in 32 bits, so stoul cannot overflow.
  const bool ok = text.size() > 2 && text.size() <= 2 + max_digits && text[0] == '0' &&
                  (text[1] == 'x' || text[1] == 'X') &&
                  text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
  if (!ok)
    throw UsageError(what + " wants 0x and up to " + std::to_string(max_digits) + " hex digits, got '" + text + "'");
  return static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
}

// Short forms are not padded with alpha: 0xFF0000 gives 0x00FF0000, whose alpha is 0.
uint32_t parse_color(const std::string& text) { return parse_hex(text, 8, "colour"); }

// The words of one line after its operation name: positional values, then key=value options.
class Args {
 public:
  Args(const std::string& op, std::vector<Token> tokens) : op_(op), tokens_(std::move(tokens)) {}

  // The words before the first key=value must number at least `count`.
  void expect(size_t count) const {
    size_t values = 0;
    while (values < tokens_.size() && !is_option(tokens_[values])) ++values;
    if (values < count) throw UsageError(op_ + " needs " + std::to_string(count) + " values");
  }

  // The next value; expect() has made sure there is one.
  const Token& positional() { return tokens_.at(next_++); }
  double number(const char* what) { return parse_decimal(plain().text, op_ + " " + what); }
  uint32_t color() { return parse_color(plain().text); }

  // The remaining words, each key=value with a key from `keys`.
  std::map<std::string, std::string> options(std::initializer_list<const char*> keys) {
    // Starts where the positional reads stopped, so call it after them. With an empty key list it
    // serves as the end-of-line check.
    std::map<std::string, std::string> found;
    for (; next_ < tokens_.size(); ++next_) {
      const Token& token = tokens_[next_];
      // Without an '=' this is npos and the key is the whole word; is_option then fails, so the
      // throw comes before equals + 1 is used. The first '=' splits, so a value may contain
      // others.
      const size_t equals = token.text.find('=');
      const std::string key = token.text.substr(0, equals);
      const bool known =
          is_option(token) && std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
      if (!known) throw UsageError(op_ + ": unexpected '" + token.text + "'");
      // emplace leaves an existing entry alone and reports false, which is how a repeated key is
      // noticed.
      if (!found.emplace(key, token.text.substr(equals + 1)).second)
        throw UsageError(op_ + ": " + key + " given twice");
    }
    return found;
  }

 private:
  static bool is_option(const Token& token) { return !token.quoted && token.text.find('=') != std::string::npos; }

  const Token& plain() {
    const Token& token = positional();
    if (token.quoted) throw UsageError(op_ + ": unexpected text \"" + token.text + "\"");
    return token;
  }

  std::string op_;
  std::vector<Token> tokens_;
  // Index of the first unread word, advanced by both positional() and options().
  size_t next_ = 0;
};

// At most four digits are accepted, so the narrowing to 16 bits loses nothing.
uint16_t parse_style(const std::map<std::string, std::string>& options) {
  const auto style = options.find("style");
  return style == options.end() ? uint16_t{0xFFFF} : static_cast<uint16_t>(parse_hex(style->second, 4, "style"));
}

using Step = std::function<void(Platform&)>;

// Each operation calls expect() first, reads its values in order, then calls options() even when
// it takes none, so that leftover words are refused.
class ScriptReader {
 public:
  Step read(const std::string& op, Args& a) {
    if (op == "surface") {
      // Without this, a short line would end in std::out_of_range from positional(), which
      // run_script does not turn into a ScriptError.
      a.expect(2);
      const int width = whole(a.number("W"), "surface W");
      const int height = whole(a.number("H"), "surface H");
      // "surface 640 480 3" stops here: two words are read and the third is no option.
      a.options({});
      return [width, height](Platform& p) { p.set_screen_image(p.create_image(width, height)); };
    }
    if (op == "ellipse") {
      a.expect(4);
      // Declarators are initialised left to right, so the names match the word order. The same
      // calls as arguments of one function would have no fixed order.
      const double x = a.number("X"), y = a.number("Y"), r = a.number("R");
      const uint32_t color = a.color();
      const auto options = a.options({"start", "end", "aspect"});
      const double start = real_option(options, "start", 0.0);
      // With start and end both left out, the angles span a full turn in radians.
      const double end = real_option(options, "end", 2.0 * std::numbers::pi);
      const double aspect = real_option(options, "aspect", 1.0);
      return [=](Platform& p) { p.screen().draw_ellipse(x, y, r, color, start, end, aspect); };
    }
    if (op == "line") {
      a.expect(5);
      const double x1 = a.number("X1"), y1 = a.number("Y1"), x2 = a.number("X2"), y2 = a.number("Y2");
      const uint32_t color = a.color();
      const auto options = a.options({"style", "box"});
      const uint16_t style = parse_style(options);
      LineBox box = LineBox::none;
      if (const auto found = options.find("box"); found != options.end()) {
        if (found->second == "outline") {
          box = LineBox::outline;
        } else if (found->second == "filled") {
          box = LineBox::filled;
        } else {
          throw UsageError("line: box wants outline or filled, got '" + found->second + "'");
        }
      }
      return [=](Platform& p) { p.screen().draw_line(x1, y1, x2, y2, color, style, box); };
    }
    if (op == "line_from_pen") {
      a.expect(3);
      const double x2 = a.number("X2"), y2 = a.number("Y2");
      const uint32_t color = a.color();
      const uint16_t style = parse_style(a.options({"style"}));
      return [=](Platform& p) { p.screen().draw_line_from_pen(x2, y2, color, style); };
    }
    if (op == "line_rel") {
      a.expect(5);
      const double dx = a.number("DX"), dy = a.number("DY"), x2 = a.number("X2"), y2 = a.number("Y2");
      const uint32_t color = a.color();
      const uint16_t style = parse_style(a.options({"style"}));
      return [=](Platform& p) { p.screen().draw_line_rel(dx, dy, x2, y2, color, style); };
    }
    if (op == "fill") {
      a.expect(4);
      const double x = a.number("X"), y = a.number("Y");
      const uint32_t fill = a.color(), border = a.color();
      a.options({});
      return [=](Platform& p) { p.screen().flood_fill(x, y, fill, border); };
    }
    if (op == "text") {
      a.expect(4);
      const double x = a.number("X"), y = a.number("Y");
      const int size = whole(a.number("SIZE"), "text SIZE", 0, 1000);
      // Read with positional() because plain(), behind number() and color(), refuses quoted words.
      const Token& text = a.positional();
      if (!text.quoted) throw UsageError("text wants its text in double quotes");
      a.options({});
      // The text is copied into the step, since the token goes away with its Args before any step
      // runs. The font is chosen when the step runs, because it needs the platform.
      return [this, x, y, size, text = text.text](Platform& p) {
        select_font(p, size);
        p.screen().draw_text(x, y, text);
      };
    }
    if (op == "color") {
      a.expect(2);
      const uint32_t foreground = a.color(), background = a.color();
      a.options({});
      return [=](Platform& p) { p.set_color(foreground, background); };
    }
    throw UsageError("unknown operation '" + op + "'");
  }

 private:
  static int whole(double value, const std::string& what, int low = 1, int high = 16384) {
    // The range test comes first: converting an out-of-range real is undefined.
    if (!(value >= low && value <= high) || value != std::floor(value))
      throw UsageError(what + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    // Exact by now: 640.0 has passed and 640.5 has not.
    return static_cast<int>(value);
  }

  static double real_option(const std::map<std::string, std::string>& options, const char* key, double fallback) {
    const auto found = options.find(key);
    return found == options.end() ? fallback : parse_decimal(found->second, key);
  }

  // Size 0 is the built-in font; other sizes load the asset font once each. A
  // font that fails to load is not selected, as in the tank.
  void select_font(Platform& p, int size) {
    if (size == 0) {
      p.screen().set_font(builtin_font());
      return;
    }
    auto [slot, fresh] = fonts_.try_emplace(size, 0);
    // Whatever load_font returns is kept, a failure included, so a size is not tried again.
    if (fresh) slot->second = p.load_font(p.asset_path(script_font), size);
    p.set_font(slot->second);
  }

  std::map<int, int32_t> fonts_;
};

}  // namespace

void run_script(Platform& platform, std::istream& script, const std::string& name) {
  ScriptReader reader;
  std::vector<Step> steps;
  std::string line;
  // The increment also runs on `continue`, so blank and comment lines count and the number matches
  // the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      std::vector<Token> tokens = tokenize(line);
      if (tokens.empty()) continue;
      if (tokens[0].quoted) throw UsageError("a line starts with an operation name");
      const std::string op = tokens[0].text;
      // The name goes, so that index 0 in Args is the first value.
      tokens.erase(tokens.begin());
      Args args(op, std::move(tokens));
      steps.push_back(reader.read(op, args));
    } catch (const UsageError& error) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  // Reaching the end of the stream does not set bad(); a real read error does, and a script cut
  // short that way is not drawn.
  if (script.bad()) throw ScriptError(name + ": cannot be read");
  // Operations before the first `surface` draw on the default screen.
  platform.set_screen_image(platform.create_image(1900, 1080));
  for (const Step& step : steps) step(platform);
}

}  // namespace brinelume::render
