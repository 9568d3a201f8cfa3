#include "platform/base/text.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace brinelume {

std::string int16_to_text(int16_t value) { return int32_to_text(value); }

std::string int32_to_text(int32_t value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

std::string trim_leading_spaces(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  return std::string(text.substr(first));
}

std::string trim_trailing_spaces(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string string_prefix(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string string_suffix(std::string_view text, int count) {
  if (count <= 0) return {};
  const size_t n = static_cast<size_t>(count) < text.size() ? static_cast<size_t>(count) : text.size();
  return std::string(text.substr(text.size() - n));
}

std::string string_slice(std::string_view text, int start, int count) {
  if (start < 1) start = 1;
  if (count <= 0 || static_cast<size_t>(start) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

double parse_number(std::string_view text) {
  size_t i = 0;
  auto digit = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool any = false;
  while (digit(i)) { ++i; any = true; }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (digit(i)) { ++i; any = true; }
  }
  if (!any) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      i = k;
    }
  }
  // from_chars rounds correctly on every system; strtod need not.
  const size_t first = text[begin] == '+' ? begin + 1 : begin;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + i, value);
  if (error == std::errc::result_out_of_range) {
    // Beyond the doubles: strtod's infinity or zero, exact on every system.
    return std::strtod(std::string(text.substr(begin, i - begin)).c_str(), nullptr);
  }
  return value;
}

bool string_equal(std::string_view a, std::string_view b) { return a == b; }

std::string string_concat(std::string_view a, std::string_view b) {
  std::string joined(a);
  joined += b;
  return joined;
}

}  // namespace brinelume
