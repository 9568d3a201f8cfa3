// Text helpers of the tank: decimal conversion with the leading blank for
// values that are not negative, trimming, clamped slicing and reading the
// leading number of a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinelume {

std::string int16_to_text(int16_t value);
std::string int32_to_text(int32_t value);
std::string trim_leading_spaces(std::string_view text);
std::string trim_trailing_spaces(std::string_view text);
// The first / last `count` characters; counts below 0 give "", above the length the whole text.
std::string string_prefix(std::string_view text, int count);
std::string string_suffix(std::string_view text, int count);
// `count` characters from the 1-based position `start`, clamped to the text.
std::string string_slice(std::string_view text, int start, int count);
// The leading number of a text (leading blanks skipped; sign, digits, point,
// exponent); a text without one gives 0.
double parse_number(std::string_view text);
bool string_equal(std::string_view a, std::string_view b);
std::string string_concat(std::string_view a, std::string_view b);

}  // namespace brinelume
