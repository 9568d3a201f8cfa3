// Damaged asset folders through brinelume-render: every picture, the font
// or both sounds replaced by a damaged file. Each run must end normally,
// within a bounded time and memory and without a sanitizer report, and give
// what a picture, font or sound that cannot be loaded gives: a report in
// every frame that draws the picture, the built-in font, silence.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/files/asset_limits.h"
#include "scene_rig.h"

extern char** environ;

namespace brinelume::test {
namespace {

using nlohmann::json;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const fs::path demo = BRINELUME_TEST_ASSETS;
std::string demo_jpeg() { return slurp(demo / "images/fish/day/vesk_day_1.jpg"); }
std::string demo_font() { return slurp(demo / "fonts/Ac437_Kaypro2K_G.ttf"); }
std::string demo_mp3() { return slurp(demo / "sounds/fishtank_bubbles.mp3"); }

// The demo JPEG with its frame header declaring another size; its scan data stays.
std::string jpeg_declaring(int width, int height) { return declaring_size(demo_jpeg(), width, height); }

// Every `step`th byte from `from` on overwritten with a fixed pattern.
std::string scrambled(std::string bytes, size_t from, size_t step) {
  for (size_t i = from; i < bytes.size(); i += step) bytes[i] = static_cast<char>(i * 131 + 7);
  return bytes;
}

Surface picture_of_size(int width, int height) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.set_pixel(x, y, 0xFF2060A0u);
  return picture;
}

std::string png_of_size(int width, int height) {
  const fs::path file = fs::temp_directory_path() / ("brinelume_png_" + std::to_string(::getpid()));
  EXPECT_TRUE(write_png(picture_of_size(width, height), file.string()));
  std::string bytes = slurp(file);
  fs::remove(file);
  return bytes;
}

// What takes the place of a file.
using Damage = std::function<void(const fs::path&)>;
// The bytes are made once per case, however many files they replace.
Damage contents(std::function<std::string()> make) {
  auto bytes = std::make_shared<std::optional<std::string>>();
  return [make, bytes](const fs::path& p) {
    if (!*bytes) *bytes = make();
    write_bytes(p, **bytes);
  };
}
const Damage directory = [](const fs::path& p) {
  fs::remove(p);
  fs::create_directory(p);
};
const Damage pipe = [](const fs::path& p) {
  fs::remove(p);
  ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
};
const Damage symlink_loop = [](const fs::path& p) {
  fs::remove(p);
  fs::create_symlink(p.filename(), p);
};
const Damage mode_000 = [](const fs::path& p) { fs::permissions(p, fs::perms::none); };
// A file of zeros one byte over the asset size limit, sparse: nothing is written.
const Damage over_size_limit = [](const fs::path& p) {
  fs::remove(p);
  std::ofstream(p, std::ios::binary).close();
  fs::resize_file(p, max_asset_file_bytes + 1);
};


enum class Asset { pictures, font, sounds };
enum class Outcome { picture_reported, picture_drawn, font_fallback, font_loads, silent, sound_plays };

struct Case {
  const char* name;
  Asset asset;
  Damage damage;
  Outcome outcome;
  bool needs_unprivileged = false;  // root reads a file of mode 000, so root runs it as nobody
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

struct RendererRun {
  int exit_code = -1;
  int signal = 0;
  bool hung = false;
  long max_rss_kb = 0;
  std::string err;
};

// Root reads a file of mode 000; nobody, who owns it, does not.
const fs::path setpriv = "/usr/bin/setpriv";
constexpr uid_t nobody = 65534;

void give_to_nobody(const fs::path& folder) {
  ASSERT_EQ(lchown(folder.c_str(), nobody, nobody), 0) << folder;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0) << entry.path();
}

// Runs the renderer without a shell, as nobody where `as_nobody`, and waits
// for it at most `limit`; a run that takes longer counts as hung and is killed.
RendererRun run_renderer(std::vector<std::string> args, const fs::path& err_file, std::chrono::seconds limit,
                         bool as_nobody) {
  args.insert(args.begin(), BRINELUME_RENDER);
  if (as_nobody) {
    const std::string id = std::to_string(nobody);
    args.insert(args.begin(), {setpriv.string(), "--reuid=" + id, "--regid=" + id, "--clear-groups"});
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Leak checking on, whatever the caller's options say.
  std::vector<std::string> environment;
  std::string asan_options = "ASAN_OPTIONS=";
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
      asan_options = entry + ":";
    } else {
      environment.push_back(entry);
    }
  }
  environment.push_back(asan_options + "detect_leaks=1");
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  RendererRun run;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      run.hung = true;
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.max_rss_kb = usage.ru_maxrss;
  run.err = slurp(err_file);
  return run;
}

class DamagedAssets : public ::testing::TestWithParam<Case> {};

constexpr int frames = 3;

TEST_P(DamagedAssets, GiveTheirFallbackAndNothingElse) {
  const Case& c = GetParam();
  const bool as_nobody = c.needs_unprivileged && geteuid() == 0;
  if (as_nobody && !fs::exists(setpriv))
    GTEST_SKIP() << "root reads a file of mode 000, and there is no " << setpriv << " to run the renderer as nobody";

  AssetFolder folder;
  folder.with_all_pictures().with_font((demo / "fonts/Ac437_Kaypro2K_G.ttf").string());
  fs::create_directories(fs::path(folder.dir()) / "sounds");
  for (const char* sound : {"fishtank_bubbles.mp3", "large_bubble.mp3"})
    fs::copy_file(demo / "sounds" / sound, fs::path(folder.dir()) / "sounds" / sound);

  std::vector<fs::path> damaged;
  const fs::path root = folder.dir();
  switch (c.asset) {
    case Asset::pictures:
      for (const auto& entry : fs::recursive_directory_iterator(root / "images"))
        if (entry.path().extension() == ".jpg") damaged.push_back(entry.path());
      break;
    case Asset::font:
      damaged.push_back(root / "fonts/Ac437_Kaypro2K_G.ttf");
      break;
    case Asset::sounds:
      damaged = {root / "sounds/fishtank_bubbles.mp3", root / "sounds/large_bubble.mp3"};
      break;
  }
  for (const fs::path& file : damaged) c.damage(file);
  if (as_nobody) {
    ASSERT_NO_FATAL_FAILURE(give_to_nobody(root));
  }

  const fs::path state_file = root / "state.json";
  const RendererRun run = run_renderer({"--assets", folder.dir(), "--date", "06-15-2026", "--time", "10:00:00", "--frames",
                                std::to_string(frames), "--state", state_file.string()},
                               root / "stderr.txt", std::chrono::seconds(120), as_nobody);
  // Mode 000 is given back so that the folder can be removed.
  for (const fs::path& file : damaged) {
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) fs::permissions(file, fs::perms::owner_all, ignored);
  }

  ASSERT_FALSE(run.hung) << "no end within 120 s";
  ASSERT_EQ(run.signal, 0) << run.err;
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  // A run over sound assets takes about 120 MB here, with the sanitizers.
  EXPECT_LT(run.max_rss_kb, 600 * 1024) << "peak memory " << run.max_rss_kb << " KB";

  const json s = json::parse(slurp(state_file));
  EXPECT_EQ(s["frame"], frames);
  const json& reports = s["reports"];
  const bool pictures_fail = c.outcome == Outcome::picture_reported;
  if (pictures_fail) {
    // Night in the first frame (the hour before the first reading is 0), day after.
    ASSERT_EQ(reports.size(), size_t{frames}) << reports.dump();
    for (int k = 0; k < frames; ++k)
      EXPECT_EQ(reports[k], json({{"frame", k + 1}, {"code", 258}, {"text", "Invalid handle"}, {"answer", "yes"}}));
    EXPECT_EQ(s["backdrop"], nullptr);
  } else {
    EXPECT_TRUE(reports.empty()) << reports.dump();
    EXPECT_EQ(s["backdrop"], "day");
  }

  const bool font_fails = c.outcome == Outcome::font_fallback;
  for (const char* font : {"font_large", "font_medium", "font_small"})
    EXPECT_EQ(s[font].get<int>() > 0, !font_fails) << font;

  const bool sounds_fail = c.outcome == Outcome::silent;
  for (const char* sound : {"ambient", "large_bubble"}) EXPECT_EQ(s["sound"][sound]["open"], !sounds_fail) << sound;

  // The renderer names each file the run went without, once, and no other.
  std::vector<std::string> named;
  if (pictures_fail) {
    named.push_back("picture " + (root / "images/fish/night").string() + "/vesk_night_" +
                    s["pic_night_text"].get<std::string>() + ".jpg could not be loaded");
    named.push_back("picture " + (root / "images/fish/day").string() + "/vesk_day_" +
                    s["pic_day_text"].get<std::string>() + ".jpg could not be loaded");
  }
  if (font_fails) named.push_back("font " + (root / "fonts").string() + "/Ac437_Kaypro2K_G.ttf could not be loaded");
  if (sounds_fail)
    for (const char* sound : {"fishtank_bubbles.mp3", "large_bubble.mp3"})
      named.push_back("sound " + (root / "sounds").string() + "/" + sound + " could not be opened");
  size_t notices = 0;
  for (size_t at = run.err.find("brinelume-render: "); at != std::string::npos;
       at = run.err.find("brinelume-render: ", at + 1))
    ++notices;
  EXPECT_EQ(notices, named.size()) << run.err;
  for (const std::string& text : named) {
    const size_t at = run.err.find("brinelume-render: " + text);
    EXPECT_NE(at, std::string::npos) << text << "\n" << run.err;
    EXPECT_EQ(at, run.err.rfind("brinelume-render: " + text)) << text;
  }
}

// Pictures: every .jpg of every set; the font; both sounds. A file that
// still holds a whole picture, font or sound in a form the decoder reads (a
// JPEG of an odd shape, a font whose glyph outlines are damaged, the first
// frames of an MP3) is used as it is. A picture in any other format counts
// as missing, and so does a sound: it is an MP3 or nothing, however the
// headers of other sound formats lie.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedAssets,
    ::testing::Values(
        Case{"picture_empty", Asset::pictures, contents([] { return std::string(); }), Outcome::picture_reported},
        Case{"picture_truncated_jpeg", Asset::pictures, contents([] { return demo_jpeg().substr(0, 3000); }),
             Outcome::picture_reported},
        Case{"picture_text_as_jpeg", Asset::pictures, contents([] { return std::string("not a picture\n"); }),
             Outcome::picture_reported},
        Case{"picture_png_as_jpeg", Asset::pictures, contents([] { return png_of_size(40, 30); }),
             Outcome::picture_reported},
        Case{"picture_pnm_16_bit", Asset::pictures, contents(pnm_16_bit_bytes), Outcome::picture_reported},
        Case{"picture_bmp", Asset::pictures, contents(bmp_bytes), Outcome::picture_reported},
        Case{"picture_huffman_counts_over_256", Asset::pictures,
             contents([] { return with_huffman_counts_over_256(demo_jpeg()); }), Outcome::picture_reported},
        Case{"picture_over_size_limit", Asset::pictures, over_size_limit, Outcome::picture_reported},
        Case{"picture_declares_65000x65000", Asset::pictures, contents([] { return jpeg_declaring(65000, 65000); }),
             Outcome::picture_reported},
        // Small enough for the decoder's own limit, and 1.6 GB once decoded.
        Case{"picture_declares_20000x20000", Asset::pictures, contents([] { return jpeg_declaring(20000, 20000); }),
             Outcome::picture_reported},
        Case{"picture_60000x8", Asset::pictures, contents([] { return jpeg_bytes(picture_of_size(60000, 8)); }),
             Outcome::picture_drawn},
        // The most pixels allowed, for each of the nine pictures at once.
        Case{"picture_8192x4096_grey", Asset::pictures,
             contents([] { return flat_jpeg_bytes(8192, 4096, 0xFF2060A0u, {.quality = 50, .grey = true}); }),
             Outcome::picture_drawn},
        // Arithmetic coding, whose decoding steps no header bounds, is refused.
        Case{"picture_8192x4096_arithmetic_in_a_few_bytes", Asset::pictures,
             contents([] { return flat_jpeg_bytes(8192, 4096, 0xFF2060A0u, {.quality = 50, .arithmetic = true}); }),
             Outcome::picture_reported},
        // Scans that decode more coefficients than the bound, refused as the scan that passes it begins.
        Case{"picture_44_scans_over_the_work_bound", Asset::pictures,
             contents([] {
               return coefficient_jpeg_bytes(1600, 1600, 0, {.progressive = true, .scan_per_bit = true});
             }),
             Outcome::picture_reported},
        Case{"picture_directory", Asset::pictures, directory, Outcome::picture_reported},
        Case{"picture_pipe", Asset::pictures, pipe, Outcome::picture_reported},
        Case{"picture_symlink_loop", Asset::pictures, symlink_loop, Outcome::picture_reported},
        Case{"picture_mode_000", Asset::pictures, mode_000, Outcome::picture_reported, true},
        Case{"font_empty", Asset::font, contents([] { return std::string(); }), Outcome::font_fallback},
        Case{"font_truncated", Asset::font, contents([] { return demo_font().substr(0, 20000); }),
             Outcome::font_fallback},
        Case{"font_table_directory_corrupted", Asset::font, contents([] { return scrambled(demo_font(), 12, 3); }),
             Outcome::font_fallback},
        Case{"font_outlines_corrupted", Asset::font, contents([] { return scrambled(demo_font(), 2000, 97); }),
             Outcome::font_loads},
        Case{"font_directory", Asset::font, directory, Outcome::font_fallback},
        Case{"font_over_size_limit", Asset::font, over_size_limit, Outcome::font_fallback},
        Case{"font_pipe", Asset::font, pipe, Outcome::font_fallback},
        Case{"font_mode_000", Asset::font, mode_000, Outcome::font_fallback, true},
        Case{"sound_zero_bytes", Asset::sounds, contents([] { return std::string(); }), Outcome::silent},
        // Most frame headers stay whole, and the decoder plays what their frames give.
        Case{"sound_corrupted_mp3", Asset::sounds, contents([] { return scrambled(demo_mp3(), 0, 50); }),
             Outcome::sound_plays},
        Case{"sound_truncated_mp3_header", Asset::sounds, contents([] { return demo_mp3().substr(0, 100); }),
             Outcome::silent},
        Case{"sound_truncated_mp3_frames", Asset::sounds, contents([] { return demo_mp3().substr(0, 1000); }),
             Outcome::sound_plays},
        Case{"sound_directory", Asset::sounds, directory, Outcome::silent},
        Case{"sound_over_size_limit", Asset::sounds, over_size_limit, Outcome::silent},
        Case{"sound_pipe", Asset::sounds, pipe, Outcome::silent},
        Case{"sound_mode_000", Asset::sounds, mode_000, Outcome::silent, true},
        // An ID3v2 tag is skipped by the size in its header; its title frame,
        // which declares nearly 2 GB, is never read.
        Case{"sound_id3v23_huge_title", Asset::sounds,
             contents([] { return id3v2_tag(3, 0x00, 0x7FFFFFF0u) + demo_mp3(); }), Outcome::sound_plays},
        Case{"sound_id3v23_huge_title_unsynchronised", Asset::sounds,
             contents([] { return id3v2_tag(3, 0x80, 0x7FFFFFF0u) + demo_mp3(); }), Outcome::sound_plays},
        Case{"sound_id3v24_huge_title", Asset::sounds,
             contents([] { return id3v2_tag(4, 0x00, 0x7FFFFFF0u) + demo_mp3(); }), Outcome::sound_plays},
        Case{"sound_id3v24_huge_title_unsynchronised_footer", Asset::sounds,
             contents([] { return id3v2_tag(4, 0x90, 0x7FFFFFF0u) + demo_mp3(); }), Outcome::sound_plays},
        Case{"sound_id3_tag_beyond_the_file", Asset::sounds,
             contents([] { return id3v2_header(4, 0, 0x0FFFFFFF) + demo_mp3(); }), Outcome::silent},
        Case{"sound_looping_module", Asset::sounds, contents(looping_module), Outcome::silent},
        Case{"sound_voc_declaring_gigabytes", Asset::sounds, contents(voc_declaring_gigabytes), Outcome::silent},
        Case{"sound_wav_declaring_gigabytes", Asset::sounds, contents(wav_declaring_gigabytes), Outcome::silent},
        Case{"sound_aiff_declaring_gigabytes", Asset::sounds, contents(aiff_declaring_gigabytes), Outcome::silent},
        // Plays its first minutes.
        Case{"sound_40_minutes", Asset::sounds, contents([] { return silent_mp3(frames_for(40 * 60)); }),
             Outcome::sound_plays},
        Case{"sound_4_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 4); }), Outcome::silent},
        Case{"sound_5_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 5); }), Outcome::silent},
        Case{"sound_6_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 6); }), Outcome::silent},
        Case{"sound_7_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 7); }), Outcome::silent},
        Case{"sound_8_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 8); }), Outcome::silent},
        Case{"sound_9_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 9); }), Outcome::silent},
        Case{"sound_10_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 10); }), Outcome::silent},
        Case{"sound_11_bytes", Asset::sounds, contents([] { return demo_mp3().substr(0, 11); }), Outcome::silent}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brinelume::test
