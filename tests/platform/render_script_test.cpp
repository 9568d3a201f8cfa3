// The brinelume-render tool as a user runs it: primitive scripts, the PNG it
// writes, the tank's state file, and the command lines it must refuse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "picture_files.h"

// Each test starts the renderer as a separate process and judges it from outside: by its exit
// code, its two output streams, the decoded PNG or the JSON state. The fixture gives every test
// its own folder for scripts and results. Script tests mostly go through run_script, which writes
// the script and hands over to run; run spawns the tool, waits for it and reads back what it
// printed. File names such as out.png and stdout are reused within a test, so a picture must be
// checked before the next run replaces it, while printed text is already copied into the ToolRun.
extern char** environ;

namespace brinelume {
namespace {

namespace fs = std::filesystem;

// An exit_code of -1 means the tool could not be started or did not exit normally. No test expects
// it, so such a run fails the check on the exit code.
struct ToolRun {
  int exit_code = -1;
  std::string out, err;
};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes
// exactly as the tool wrote them.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RenderTool : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time, from one build or
    // several, out of each other's folders.
    dir_ = fs::temp_directory_path() / ("brinelume_render_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string script(const std::string& text) {
    // The counter gives each script a new name, so a test may hold several at once.
    const std::string file = path("script_" + std::to_string(++scripts_) + ".txt");
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the tool is started.
    std::ofstream(file) << text;
    return file;
  }

  // Runs the tool directly (no shell) with its output in files.
  ToolRun run(std::vector<std::string> args, const char* program = BRINELUME_RENDER) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = path("stdout"), err = path("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ToolRun result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
  }

  // The extra arguments follow the script and PNG options. Every call writes to the same out.png.
  ToolRun run_script(const std::string& text, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--script", script(text), "--png", path("out.png")};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  fs::path dir_;
  int scripts_ = 0;
};

// Pixels are 0xAARRGGBB. A surface starts as opaque black, so black here means a pixel that
// nothing has drawn on.
constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t red = 0xFFFF0000u;
constexpr uint32_t green = 0xFF00FF00u;
constexpr uint32_t blue = 0xFF0000FFu;

TEST_F(RenderTool, LineScriptPrintsThePenAndWritesItsPixels) {
  const ToolRun r = run_script(
      "# a red line on a small surface\n"
      "surface 12 6\n"
      "\n"
      "line 2 3 7 3 0xFFFF0000   # row 3, columns 2..7\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "pen 7 3\n");
  const auto png = test::read_png(path("out.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 12);
  EXPECT_EQ(png->height(), 6);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(png->pixel(x, 3), x >= 2 && x <= 7 ? red : black) << x;
  EXPECT_EQ(png->pixel(4, 2), black);
  EXPECT_EQ(png->pixel(4, 4), black);
}

// The pen is printed as given, with fractions kept and without trailing zeros, and may lie outside
// the surface, as the fill at y = -3 shows. In line_rel only the start is relative: from the pen
// at (2, 2) the line starts at (3, 3) and ends at the absolute point (8, 8), where the pen stays.
TEST_F(RenderTool, PenFollowsEachOperation) {
  struct Case {
    const char* script;
    const char* pen;
  };
  const Case cases[] = {
      {"surface 10 10\n", "pen 5 5\n"},  // a new surface: the centre
      {"surface 10 10\nellipse 3.25 4.5 2 0xFFFFFFFF\n", "pen 3.25 4.5\n"},
      {"surface 10 10\nline 1 1 2.5 3.75 0xFFFFFFFF\n", "pen 2.5 3.75\n"},
      {"surface 10 10\nline 1 1 4 4 0xFFFFFFFF box=outline\n", "pen 4 4\n"},
      {"surface 10 10\nline 1 1 2 2 0xFFFFFFFF\nline_from_pen 6 7 0xFFFFFFFF\n", "pen 6 7\n"},
      {"surface 10 10\nfill 2.5 -3 0xFFFFFFFF 0xFF000000\n", "pen 2.5 -3\n"},
      {"surface 10 10\ntext 1 2 0 \"hi\"\n", "pen 1 2\n"},
      {"surface 10 10\nline 1 1 2 2 0xFFFFFFFF\nline_rel 1 1 8 8 0xFFFFFFFF\n", "pen 8 8\n"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run_script(c.script);
    EXPECT_EQ(r.exit_code, 0) << c.script << r.err;
    EXPECT_EQ(r.out, c.pen) << c.script;
  }
}

TEST_F(RenderTool, FillAndBoxesReadBackFromThePng) {
  const ToolRun r = run_script(
      "surface 8 8\n"
      "line 0 4 7 4 0xFF00FF00\n"
      "fill 3 1 0xFF0000FF 0xFF00FF00\n"
      "line 1 6 3 7 0xFFFF0000 box=filled\n"
      "line_rel 0 0 7 0 0xFFFF0000 style=0xAAAA\n");  // from (3, 7): every other pixel
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "pen 7 0\n");
  const auto png = test::read_png(path("out.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixel(0, 0), blue);
  EXPECT_EQ(png->pixel(6, 3), blue);
  EXPECT_EQ(png->pixel(5, 4), green);
  EXPECT_EQ(png->pixel(5, 5), black);  // below the border line: not filled
  for (int y = 6; y <= 7; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(png->pixel(x, y), x >= 1 && x <= 3 ? red : black) << x << "," << y;
}

TEST_F(RenderTool, TextDrawsOnABackgroundBox) {
  const ToolRun r = run_script(
      "surface 40 20\n"
      "color 0xFFFFFFFF 0xFF0000FF\n"
      "text 2 3 0 \"#\"   # a quoted hash is text\n"
      "text 20 3 16 \"M\"\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "pen 20 3\n");
  const auto png = test::read_png(path("out.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixel(0, 0), black);
  EXPECT_EQ(png->pixel(2, 3) & 0xFFu, 0xFFu);  // the box corner: blue or white, never black
  EXPECT_EQ(png->pixel(1, 3), black);
  int lit = 0;
  for (int y = 3; y < 20; ++y)
    for (int x = 20; x < 40; ++x) lit += (png->pixel(x, y) & 0xFF0000u) != 0;
  EXPECT_GT(lit, 4) << "the asset font at 16 px drew nothing";
}

TEST_F(RenderTool, DefaultSurfaceIsTheFullScreen) {
  const ToolRun r = run_script("ellipse 950 540 100 0xFFFFFFFF\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto png = test::read_png(path("out.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 1900);
  EXPECT_EQ(png->height(), 1080);
  EXPECT_EQ(png->pixel(1050, 540), 0xFFFFFFFFu);  // the rightmost point of the circle
  EXPECT_EQ(png->pixel(950, 540), black);
}

TEST_F(RenderTool, ErrorAnsweredNoStopsTheScript) {
  const std::string text =
      "surface 4 4\n"
      "ellipse 2 2 1 0xFFFFFFFF start=7\n"  // beyond 2 pi: an error, nothing drawn
      "line 0 0 3 0 0xFFFF0000\n";
  const ToolRun yes = run_script(text);
  ASSERT_EQ(yes.exit_code, 0) << yes.err;
  EXPECT_NE(yes.err.find("error"), std::string::npos) << yes.err;
  EXPECT_EQ(yes.out, "pen 3 0\n");
  EXPECT_EQ(test::read_png(path("out.png"))->pixel(0, 0), red);

  const ToolRun no = run_script(text, {"--answer", "no"});
  ASSERT_EQ(no.exit_code, 0) << no.err;
  EXPECT_EQ(test::read_png(path("out.png"))->pixel(0, 0), black);
}

TEST_F(RenderTool, RejectsBadCommandLinesWithCode2) {
  const std::string good = script("surface 2 2\n");
  const std::vector<std::vector<std::string>> bad = {
      {"--frames", "-1"},
      {"--frames", "3x"},
      {"--frames", "1", "--frames", "2"},
      {"--frames"},
      {"--date", "13-01-2026"},
      {"--date", "02-30-2026"},
      {"--date", "2026-06-15"},
      {"--date", "6-15-2026"},
      {"--time", "24:00:00"},
      {"--time", "10:60:00"},
      {"--time", "10:00"},
      {"--time", "10:00:00.1234"},
      {"--time", "10:00:00."},
      {"--answer", "maybe"},
      {"--key", "x:a"},
      {"--key", "3"},
      {"--key", "3:"},
      {"--mouse", "1:2"},
      {"--mouse", "1:nan:0"},
      {"--mouse", "1:0x10:0"},
      {"--mouse", "1:0:1e39"},  // beyond single precision
      {"--mouse", "-1:1:0"},
      {"--png", ""},
      {"--assets", path("no_such_folder")},
      {"--assets", good},  // a file
      {"--bogus"},
      {"stray"},
      {"--script", path("missing.txt")},
      {"--script", good, "--frames", "3"},
      {"--script", good, "--key", "1:a"},
  };
  for (const auto& args : bad) {
    const ToolRun r = run(args);
    std::string line;
    for (const std::string& a : args) line += a + " ";
    EXPECT_EQ(r.exit_code, 2) << line;
    EXPECT_NE(r.err.find("brinelume-render: "), std::string::npos) << line;
    EXPECT_EQ(r.out, "") << line;
  }
}

TEST_F(RenderTool, RejectsBadScriptsNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Messages carry the line number counted from 1, and the first row shows that good lines before
  // the bad one are counted. Numbers out of range are refused, not cut down: 0x1FFFFFFFF needs 33
  // bits, 0x12345 needs 17, and 1e999 exceeds a double.
  const Case cases[] = {
      {"surface 4 4\nsquare 1 1 2 0xFFFFFFFF\n", ":2: unknown operation 'square'"},
      {"line 1 2 3 0xFFFFFFFF\n", ":1: line needs 5 values"},
      {"line 1 2 3 4 red\n", ":1: colour"},
      {"line 1 2 3 4 0x1FFFFFFFF\n", ":1: colour"},
      {"line 1 2 3 4 0xFFFFFFFF style=0x12345\n", ":1: style"},
      {"line 1 2 3 4 0xFFFFFFFF box=dotted\n", ":1: line: box"},
      {"line 1 2 3 4 0xFFFFFFFF extra\n", ":1: line: unexpected 'extra'"},
      {"ellipse 1 1 2 0xFFFFFFFF aspect=0x1\n", ":1: aspect"},
      {"ellipse 1 1 2 0xFFFFFFFF tilt=3\n", ":1: ellipse: unexpected 'tilt=3'"},
      {"ellipse 1 1e999 2 0xFFFFFFFF\n", ":1: ellipse Y"},
      {"surface 2.5 4\n", ":1: surface W"},
      {"surface 0 4\n", ":1: surface W"},
      {"text 1 1 0 hi\n", ":1: text wants its text in double quotes"},
      {"text 1 1 0 \"hi\n", ":1: unterminated"},
      {"text 1 1 -2 \"hi\"\n", ":1: text SIZE"},
      {"fill 1 1 0xFFFFFFFF\n", ":1: fill needs 4 values"},
      {"color 0xFFFFFFFF\n", ":1: color needs 2 values"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run_script(c.script);
    EXPECT_EQ(r.exit_code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    // A bad line leaves no picture, even when the lines before it were good. The check works
    // across the loop because no case writes out.png.
    EXPECT_FALSE(fs::exists(path("out.png"))) << c.script;
  }
}

TEST_F(RenderTool, UnwritableOutputGivesCode1) {
  // The folder is never created, so opening the output must fail. The command line itself is
  // valid, which is why the code is 1 and not 2.
  const std::string nowhere = path("no_such_folder") + "/out";
  const ToolRun png = run({"--script", script("surface 2 2\n"), "--png", nowhere + ".png"});
  EXPECT_EQ(png.exit_code, 1);
  EXPECT_NE(png.err.find("cannot write"), std::string::npos) << png.err;
  const ToolRun state = run({"--script", script("surface 2 2\n"), "--state", nowhere + ".json"});
  EXPECT_EQ(state.exit_code, 1);
}

// Each refusal names the option and the value it could not use.
TEST_F(RenderTool, BadValuesAreNamedInTheMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--date", "13-45-2026"}, "--date: no such date '13-45-2026'"},
      {{"--time", "25:00:00"}, "--time: no such time '25:00:00'"},
      {{"--frames", "-1"}, "--frames wants a whole number from 0 to 100000000, got '-1'"},
      {{"--frames", "many"}, "--frames wants a whole number from 0 to 100000000, got 'many'"},
      // Input for frame 0 would wait for an input step that never comes.
      {{"--key", "0:a"}, "--key frame: 0 is outside 1 to 100000000"},
      {{"--mouse", "0:1:0"}, "--mouse frame: 0 is outside 1 to 100000000"},
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"--frames", "3", "stray"}, "unknown argument 'stray'"},
      {{"--frames", "1", "--frames", "2"}, "--frames"},
      {{"--frames"}, "--frames"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.message;
    EXPECT_NE(r.err.find(std::string("brinelume-render: ") + c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: brinelume-render"), std::string::npos) << r.err;
  }
}

TEST_F(RenderTool, AssetsMustNameAFolderThatExists) {
  for (const char* program : {BRINELUME_RENDER, BRINELUME_SOAK}) {
    const ToolRun r = run({"--assets", path("no_such_folder"), "--frames", "1"}, program);
    EXPECT_EQ(r.exit_code, 2) << program;
    EXPECT_NE(r.err.find("--assets: no folder '" + path("no_such_folder") + "'"), std::string::npos) << r.err;
  }
}

TEST_F(RenderTool, HelpIsNotAnError) {
  const ToolRun r = run({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("--script FILE"), std::string::npos);
}

// A missing or empty state file makes the parser throw, which fails the test.
nlohmann::json read_state(const std::string& file) { return nlohmann::json::parse(slurp(file)); }

TEST_F(RenderTool, TankPauseOnlyWithZeroFrames) {
  const ToolRun r = run({"--frames", "0", "--state", path("state.json"), "--date", "06-15-2026", "--time", "10:00:00"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json state = read_state(path("state.json"));
  // With zero frames no frame has run, so there is no backdrop, no end and no report, yet the
  // state file is still written.
  EXPECT_EQ(state["frame"], 0);
  EXPECT_TRUE(state["ended"].is_null());
  EXPECT_TRUE(state["backdrop"].is_null());
  EXPECT_EQ(state["date_text"], "06-15-2026");
  EXPECT_EQ(state["reports"], nlohmann::json::array());
  EXPECT_EQ(state["sound"]["ambient"]["looping"], false);
}

TEST_F(RenderTool, TankEndsAfterTheFrameOfAKeyAndRunsTheExit) {
  const ToolRun r = run({"--frames", "5", "--key", "2:a", "--state", path("state.json"), "--png", path("tank.png"),
                         "--date", "06-15-2026", "--time", "10:00:00"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json state = read_state(path("state.json"));
  EXPECT_EQ(state["frame"], 2);
  EXPECT_EQ(state["ended"], 2);
  EXPECT_EQ(state["backdrop"], "day");  // frame 2 follows frame 1's reading, 10:00:05
  for (const char* sound : {"ambient", "large_bubble"}) {
    EXPECT_EQ(state["sound"][sound]["open"], false) << sound;  // closed by the exit
  }
  const auto png = test::read_png(path("tank.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 1900);
  EXPECT_EQ(png->height(), 1080);
}

TEST_F(RenderTool, TankMouseMovementsThatCancelDoNotEndIt) {
  // Movements in one frame are summed first: 3 - 3 = 0 at frame 1, so the run goes on. At frame 3
  // the 0.75 counts as movement and is reported as the whole number 1.
  const ToolRun r = run(
      {"--frames", "3", "--mouse", "1:3:0", "--mouse", "1:-3:0", "--mouse", "3:0:0.75", "--state", path("state.json")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json state = read_state(path("state.json"));
  EXPECT_EQ(state["ended"], 3);
  EXPECT_EQ(state["mouse_dx"], 0);
  EXPECT_EQ(state["mouse_dy"], 1);
}

TEST_F(RenderTool, TankMissingPictureReportsAndNoEndsTheRun) {
  // An asset folder with only the font: every picture fails to load.
  const fs::path assets = dir_ / "assets";
  fs::create_directories(assets / "fonts");
  fs::copy_file(fs::path(BRINELUME_TEST_ASSETS) / "fonts" / "Ac437_Kaypro2K_G.ttf",
                assets / "fonts" / "Ac437_Kaypro2K_G.ttf");
  const ToolRun yes = run({"--assets", assets.string(), "--frames", "2", "--state", path("yes.json")});
  ASSERT_EQ(yes.exit_code, 0) << yes.err;
  const nlohmann::json kept = read_state(path("yes.json"));
  EXPECT_EQ(kept["frame"], 2);
  EXPECT_TRUE(kept["backdrop"].is_null());
  EXPECT_EQ(kept["sound"]["ambient"]["open"], false);
  ASSERT_EQ(kept["reports"].size(), 2u);
  EXPECT_EQ(kept["reports"][1],
            (nlohmann::json{{"frame", 2}, {"code", 258}, {"text", "Invalid handle"}, {"answer", "yes"}}));
  // Each file the run went without, once: the sounds after start-up, the
  // night picture of frame 1 (the hour counts as 0) and the day picture of
  // frame 2; the holiday pictures are never drawn.
  const std::string night = assets.string() + "/images/fish/night/vesk_night_" +
                            kept["pic_night_text"].get<std::string>() + ".jpg";
  const std::string day =
      assets.string() + "/images/fish/day/vesk_day_" + kept["pic_day_text"].get<std::string>() + ".jpg";
  EXPECT_EQ(yes.err, "brinelume-render: sound " + assets.string() +
                         "/sounds/fishtank_bubbles.mp3 could not be opened (no such file); it stays silent\n"
                         "brinelume-render: sound " + assets.string() +
                         "/sounds/large_bubble.mp3 could not be opened (no such file); it stays silent\n"
                         "brinelume-render: picture " + night +
                         " could not be loaded (no such file); frame 1 asks whether to go on without it\n"
                         "brinelume-render: picture " + day +
                         " could not be loaded (no such file); frame 2 asks whether to go on without it\n");

  const ToolRun no = run({"--assets", assets.string(), "--frames", "5", "--answer", "no", "--state", path("no.json")});
  ASSERT_EQ(no.exit_code, 0) << no.err;
  const nlohmann::json ended = read_state(path("no.json"));
  EXPECT_EQ(ended["frame"], 1);
  EXPECT_TRUE(ended["ended"].is_null());
  ASSERT_EQ(ended["reports"].size(), 1u);
  EXPECT_EQ(ended["reports"][0]["answer"], "no");
}

TEST_F(RenderTool, TankTellsOfADamagedFontOnceWithItsReason) {
  const fs::path assets = dir_ / "assets";
  fs::create_directories(assets / "fonts");
  std::ofstream(assets / "fonts" / "Ac437_Kaypro2K_G.ttf") << "not a font";
  const ToolRun r = run({"--assets", assets.string(), "--frames", "0"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string line = "brinelume-render: font " + (assets / "fonts" / "Ac437_Kaypro2K_G.ttf").string() +
                           " could not be loaded (not a font file); the text is in the built-in font\n";
  EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(line), r.err.rfind(line)) << "once for the three sizes: " << r.err;
}

TEST_F(RenderTool, TankWithEveryAssetSaysNothing) {
  const ToolRun r = run({"--frames", "2"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// A soak checks every frame it was asked for; one that ends before them
// fails and says where.
TEST_F(RenderTool, SoakThatEndsBeforeItsFramesFailsSayingWhere) {
  const fs::path assets = dir_ / "assets";
  fs::create_directories(assets);
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  };
  const Case cases[] = {
      {{"--frames", "5", "--answer", "no", "--assets", assets.string()}, 1,
       "brinelume-soak: the tank ended at frame 1 of 5: an error prompt was answered No\n"},
      {{"--frames", "5", "--key", "3:a"}, 1,
       "brinelume-soak: the tank ended at frame 3 of 5: a key or a mouse movement ended it\n"},
      {{"--frames", "3", "--key", "3:a"}, 0, ""},
      {{"--frames", "3"}, 0, ""},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args, BRINELUME_SOAK);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.args[1] << " " << r.err;
    if (*c.says) {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, "");
    }
  }
}

}  // namespace
}  // namespace brinelume
