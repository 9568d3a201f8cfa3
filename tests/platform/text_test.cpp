// The text helpers: decimal texts with their leading blank, trimming,
// clamped prefixes, suffixes and slices, and the leading number of a text.
#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace brinelume {
namespace {

// Small tables drive the text helpers, each row holding the inputs and the exact text or number
// expected. The helpers keep no state between calls, so rows can be added in any order. Together
// they pin down one habit: odd input, such as a count too large, a position before the start or a
// text without a number, gives a clamped, empty or zero result and not an error.
TEST(IntToText, NonNegativeValuesGetALeadingBlank) {
  struct Case {
    int32_t value;
    const char* expected;
  };
  // The smallest value of each width is included because its positive counterpart does not fit the
  // type: 32768 is beyond int16_t, so negating before printing would go wrong. All values here
  // fit, so the cast below changes nothing.
  const Case i16_cases[] = {{0, " 0"}, {7, " 7"}, {-7, "-7"}, {59, " 59"}, {32767, " 32767"}, {-32768, "-32768"}};
  for (const Case& c : i16_cases) EXPECT_EQ(int16_to_text(static_cast<int16_t>(c.value)), c.expected);
  const Case i32_cases[] = {{0, " 0"},
                            {80, " 80"},
                            {-1, "-1"},
                            {std::numeric_limits<int32_t>::max(), " 2147483647"},
                            {std::numeric_limits<int32_t>::min(), "-2147483648"}};
  for (const Case& c : i32_cases) EXPECT_EQ(int32_to_text(c.value), c.expected);
}

TEST(Trim, RemovesOnlyBlanksOnItsSide) {
  struct Case {
    const char* text;
    const char* leading;
    const char* trailing;
  };
  // Only the space character counts as a blank: tabs stay, and so do spaces inside the text. A
  // text of blanks alone becomes empty from either side.
  const Case cases[] = {
      {"", "", ""},           {"   ", "", ""},         {" 12", "12", " 12"},  {"12 ", "12 ", "12"},
      {"  a b  ", "a b  ", "  a b"}, {"\tx\t", "\tx\t", "\tx\t"}, {"x", "x", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim_leading_spaces(c.text), c.leading) << '"' << c.text << '"';
    EXPECT_EQ(trim_trailing_spaces(c.text), c.trailing) << '"' << c.text << '"';
  }
}

TEST(PrefixSuffix, CountsAreClampedToTheText) {
  struct Case {
    const char* text;
    int count;
    const char* prefix;
    const char* suffix;
  };
  // A negative count acts as 0 and one beyond the length gives the whole text. Suffixes count from
  // the end: the last 5 characters of "12-25-2026" are "-2026".
  const Case cases[] = {
      {"12:34:56", 2, "12", "56"},       {"12-25-2026", 5, "12-25", "-2026"}, {"hello", 0, "", ""},
      {"hello", -3, "", ""},             {"hello", 5, "hello", "hello"},      {"hello", 99, "hello", "hello"},
      {"", 2, "", ""},                   {"ab", 1, "a", "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(string_prefix(c.text, c.count), c.prefix) << c.text << " " << c.count;
    EXPECT_EQ(string_suffix(c.text, c.count), c.suffix) << c.text << " " << c.count;
  }
}

TEST(Slice, StartsAtAOneBasedPositionAndClamps) {
  struct Case {
    const char* text;
    int start;
    int count;
    const char* expected;
  };
  // A start below 1 is moved to 1 without shortening the count, so start -4 with count 3 still
  // gives "hel". In the eight characters of "12:34:56", start 8 with count 5 gives just "6", and
  // start 9 gives nothing.
  const Case cases[] = {
      {"12:34:56", 4, 2, "34"}, {"12:34:56", 1, 2, "12"}, {"12:34:56", 7, 2, "56"}, {"12:34:56", 8, 5, "6"},
      {"12:34:56", 9, 1, ""},   {"12:34:56", 4, 0, ""},   {"12:34:56", 4, -1, ""},  {"hello", 0, 2, "he"},
      {"hello", -4, 3, "hel"},  {"hello", 1, 99, "hello"}, {"", 1, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(string_slice(c.text, c.start, c.count), c.expected) << c.text << " " << c.start << " " << c.count;
}

TEST(ParseNumber, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  // Reading stops at the first character that cannot continue the number, and no digits at all
  // gives 0. An exponent counts only with digits, so "1e+" is 1. Unlike strtod, hexadecimal, "inf"
  // and "nan" are not accepted: "0x1A" stops at the x and gives 0.
  const Case cases[] = {
      {"", 0.0},       {"abc", 0.0},    {"-", 0.0},        {".", 0.0},        {"+.e5", 0.0},
      {"08", 8.0},     {"23", 23.0},    {"  42", 42.0},    {"12:34", 12.0},   {"-3.5", -3.5},
      {"+7", 7.0},     {".5", 0.5},     {"-.25x", -0.25},  {"7.", 7.0},       {"1e3", 1000.0},
      {"2.5E-1", 0.25}, {"1e", 1.0},    {"1e+", 1.0},      {"3e-x", 3.0},     {"0x1A", 0.0},
      {"12 34", 12.0}, {"1.5.3", 1.5},  {"inf", 0.0},      {"nan", 0.0},
  };
  // Exact comparison works because every expected value, such as 0.25 or -3.5, has an exact binary
  // form.
  for (const Case& c : cases) EXPECT_EQ(parse_number(c.text), c.expected) << '"' << c.text << '"';
}

TEST(EqualConcat, CompareAndJoinWholeTexts) {
  EXPECT_TRUE(string_equal("01-01", "01-01"));
  // Trailing blanks count: the shorter text is not padded before comparing.
  EXPECT_FALSE(string_equal("01-01", "01-01 "));
  EXPECT_FALSE(string_equal("", " "));
  EXPECT_TRUE(string_equal("", ""));
  EXPECT_EQ(string_concat("vesk_day_", "17"), "vesk_day_17");
  EXPECT_EQ(string_concat("", ""), "");
  EXPECT_EQ(string_concat(string_concat("a", ""), ".jpg"), "a.jpg");
}

}  // namespace
}  // namespace brinelume
