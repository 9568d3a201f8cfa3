// Paths between the program and the system, on Linux: joined with '/', a
// folder's own name left as it is ('\' is a character of a name here), and
// files and folders named in any script reached by their UTF-8 names. The
// Windows side runs under wine (tests/windows/files_test.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/system_path.h"

namespace brinelume {
namespace {

namespace fs = std::filesystem;

struct JoinCase {
  const char* folder;
  const char* relative;
  const char* want;
};

TEST(SystemPath, JoinsWithTheSystemsSeparator) {
  const JoinCase cases[] = {
      {"/opt/vesk_mat/", "images/fish/day/vesk_day_7.jpg", "/opt/vesk_mat/images/fish/day/vesk_day_7.jpg"},
      {"/home/anna/Загрузки/水槽の魚", "sounds\\large_bubble.mp3", "/home/anna/Загрузки/水槽の魚/sounds/large_bubble.mp3"},
      {"/srv/a\\b", "fonts\\x.ttf", "/srv/a\\b/fonts/x.ttf"},
      {"", "fonts\\x.ttf", "fonts/x.ttf"},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(join_path(c.folder, c.relative), c.want) << c.folder;
  EXPECT_EQ(system_form("/srv/a\\b"), "/srv/a\\b");
}

TEST(SystemPath, FilesNamedInAnyScript) {
  const std::string folder =
      join_path(testing::TempDir(), "brinelume_Проверка 🐟 水槽 " + std::to_string(::getpid()));
  fs::create_directories(native_path(folder));
  EXPECT_TRUE(is_folder(folder));
  const std::string file = join_path(folder, "Œuvre’s – ∑.bin");
  const std::string bytes("a\0b\r\nc", 6);
  ASSERT_TRUE(write_file(file, bytes));
  EXPECT_FALSE(is_folder(file));
  EXPECT_EQ(read_file(file), bytes);
  EXPECT_EQ(utf8_path(native_path(file)), file);
  EXPECT_FALSE(read_file(join_path(folder, "none")));
  EXPECT_FALSE(is_folder(join_path(folder, "none")));
  EXPECT_FALSE(write_file(join_path(folder, "none/x"), bytes));
  fs::remove_all(native_path(folder));
}

}  // namespace
}  // namespace brinelume
