// The tank state as JSON: every shared variable of tank.h under its own
// name, arrays of records over all their indexes.
#include <regex>
#include <set>

#include "tools/state_json.h"
#include "scene_rig.h"

namespace brinelume::test {
namespace {

// The shared variables as tank.h declares them inside struct Tank.
std::vector<std::string> declared_variables() {
  // If the header cannot be opened, the loop below reads nothing and the list stays empty, which
  // the minimum count in HoldsEveryDeclaredVariableAndNothingElse turns into a failure.
  std::ifstream header(std::string(BRINELUME_SOURCE_DIR) + "/tank/tank.h");
  std::string line;
  bool in_tank = false;
  std::vector<std::string> names;
  // Matches an indented member of one of the listed types, with or without an initialiser, and
  // captures its name. It takes at most one name per line, and a member of another type is passed
  // over, so a new type in the struct has to be added here too.
  const std::regex member(R"(^\s+(?:int16_t|int32_t|uint32_t|std::string|Indexed<\w+,\s*\d+>)\s+(\w+)\s*(?:=[^;]*|\{\})?;)");
  while (std::getline(header, line)) {
    if (line.rfind("struct Tank {", 0) == 0) in_tank = true;
    // Only a closing brace in the first column ends the struct; an indented one does not.
    if (in_tank && line.rfind("};", 0) == 0) break;
    std::smatch m;
    if (in_tank && std::regex_search(line, m, member)) names.push_back(m[1]);
  }
  return names;
}

TEST(TankState, HoldsEveryDeclaredVariableAndNothingElse) {
  HeadlessBackend backend;
  Platform platform(backend, "/nonexistent");
  Tank tank(platform);
  const nlohmann::json state = tank_state(tank);
  const std::vector<std::string> names = declared_variables();
  ASSERT_GE(names.size(), 76u);  // guards the pattern above
  std::set<std::string> keys;
  for (const auto& [key, value] : state.items()) keys.insert(key);
  for (const std::string& name : names) EXPECT_TRUE(keys.count(name)) << name;
  // Member names are distinct and each was found above, so equal counts rule out extra keys.
  EXPECT_EQ(keys.size(), names.size());
}

TEST(TankState, ValuesUnderTheirNames) {
  HeadlessBackend backend;
  Platform platform(backend, "/nonexistent");
  Tank t(platform);
  t.fish_set_3[35] = {-1, 2, 3, 4};
  t.fish_set_9[0] = {7, 8, 9, 10};
  t.stream_set_2[20] = {5, -6, 1};
  t.snail_set_2[68] = {1900, 1052, 2, 3};
  t.hook_5[1] = {950, -400, 0, 3};
  // The largest 32-bit value, which would come out as -1 if it passed through a signed 32-bit
  // integer.
  t.bubble_timer = 4294967295u;
  t.mouse_dy = -32768;
  t.pic_day_text = "59";
  t.date_text = "12-25-2026";
  const nlohmann::json s = tank_state(t);

  // Index 0 is written as well, so a set whose highest index is 35 gives 36 entries.
  EXPECT_EQ(s["fish_set_1"].size(), 36u);
  EXPECT_EQ(s["fish_set_2"].size(), 16u);
  EXPECT_EQ(s["fish_set_4"].size(), 29u);
  EXPECT_EQ(s["fish_set_9"].size(), 11u);
  EXPECT_EQ(s["snail_set_1"].size(), 69u);
  EXPECT_EQ(s["stream_set_1"].size(), 21u);
  EXPECT_EQ(s["hook_1"].size(), 2u);
  EXPECT_EQ(s["fish_set_3"][35], nlohmann::json({-1, 2, 3, 4}));
  EXPECT_EQ(s["fish_set_9"][0], nlohmann::json({7, 8, 9, 10}));
  EXPECT_EQ(s["fish_set_9"][1], nlohmann::json({0, 0, 0, 0}));
  EXPECT_EQ(s["stream_set_2"][20], nlohmann::json({5, -6, 1}));
  EXPECT_EQ(s["snail_set_2"][68], nlohmann::json({1900, 1052, 2, 3}));
  EXPECT_EQ(s["hook_5"][1], nlohmann::json({950, -400, 0, 3}));
  EXPECT_EQ(s["bubble_timer"], 4294967295u);
  EXPECT_EQ(s["mouse_dy"], -32768);
  EXPECT_EQ(s["pic_day_text"], "59");
  EXPECT_EQ(s["date_text"], "12-25-2026");
  EXPECT_EQ(s["time_text"], "");
  // An unset text must be an empty string, not null.
  EXPECT_TRUE(s["time_text"].is_string());
  EXPECT_TRUE(s["hour24"].is_number_integer());
}

}  // namespace
}  // namespace brinelume::test
