// The MP3 decoder of every backend: what counts as audio, how much of it is
// kept, ID3v2 tags skipped by their own size, and the same result from
// memory and from a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/decoders/mp3_decoder.h"
#include "sound_fixtures.h"

namespace brinelume {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Keeps the format and counts frames; each block is read whole, so that a
// block longer than the decoder's buffer shows under the sanitizers.
class Recorder : public SampleSink {
 public:
  bool start(const SoundFormat& format) override {
    ++starts;
    this->format = format;
    return true;
  }
  bool take(const float* samples, std::size_t frames) override {
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(format.channels); ++i) sum += samples[i];
    this->frames += frames;
    return true;
  }
  int starts = 0;
  SoundFormat format;
  std::uint64_t frames = 0;
  double sum = 0;
};

struct Outcome {
  bool decoded = false;
  SoundFormat format;
  std::uint64_t frames = 0;
};

Outcome from_memory(const std::string& bytes) {
  Recorder sink;
  const bool decoded = decode_mp3({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, sink);
  EXPECT_EQ(sink.starts, decoded ? 1 : 0);
  return {decoded, sink.format, sink.frames};
}

class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/brinelume_decoder_XXXXXX";
    dir_ = mkdtemp(name);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path.string();
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

Outcome from_file(const std::string& path) {
  Recorder sink;
  const bool decoded = decode_mp3_file(path, sink);
  return {decoded, sink.format, sink.frames};
}

struct Case {
  const char* name;
  std::string bytes;
  std::optional<SoundFormat> format;  // none: no audio
  std::uint64_t frames = 0;
};

std::vector<Case> cases() {
  const std::string three = silent_mp3(3);
  const std::uint64_t three_frames = 3 * 1152;
  const auto rest_of = [](std::string tag, const std::string& audio) { return tag + audio; };
  const SoundFormat mono{44100, 1};
  return {
      {"one_frame", silent_mp3(1), mono, 1152},
      {"five_frames", silent_mp3(5), mono, 5 * 1152},
      {"stereo_48k", silent_mp3(4, stereo_48k), SoundFormat{48000, 2}, 4 * 1152},
      {"mpeg2_22k", silent_mp3(4, mono_22k), SoundFormat{22050, 1}, 4 * 576},
      {"junk_before_frames", std::string(300, 'x') + three, mono, three_frames},
      // Tags are skipped by the size in their header; what their frames
      // declare is never read.
      {"id3v23_huge_title", rest_of(id3v2_tag(3, 0x00, 0x7FFFFFF0u), three), mono, three_frames},
      {"id3v23_huge_title_unsynchronised", rest_of(id3v2_tag(3, 0x80, 0x7FFFFFF0u), three), mono, three_frames},
      {"id3v24_huge_title", rest_of(id3v2_tag(4, 0x00, 0x7FFFFFF0u), three), mono, three_frames},
      {"id3v24_unsynchronised_with_footer", rest_of(id3v2_tag(4, 0x90, 0x7FFFFFF0u), three), mono, three_frames},
      {"id3v22_huge_title", rest_of(id3v2_tag(2, 0x00, 0x7FFFFFF0u), three), mono, three_frames},
      {"two_tags", rest_of(id3v2_tag(3, 0, 5) + id3v2_tag(4, 0x10, 0x0FFFFFFF), three), mono, three_frames},
      // The tag's own size: up to the end of the file leaves nothing,
      // beyond it means no audio even though frames follow the header.
      {"tag_up_to_the_end", id3v2_header(3, 0, static_cast<std::uint32_t>(three.size())) + three, std::nullopt},
      {"tag_beyond_the_end", id3v2_header(3, 0, static_cast<std::uint32_t>(three.size()) + 1) + three, std::nullopt},
      {"tag_of_256_mb", id3v2_header(4, 0, 0x0FFFFFFF) + three, std::nullopt},
      {"footer_beyond_the_end", id3v2_header(4, 0x10, 0) + three.substr(0, 9), std::nullopt},
      // Only a version 4 tag has a footer: ten bytes more, here taken from
      // the first frame, which is then lost.
      {"footer_flag_of_v24", id3v2_header(4, 0x10, 0) + three, mono, 2 * 1152},
      {"footer_flag_of_v23", id3v2_header(3, 0x10, 0) + three, mono, three_frames},
      {"layer2_frames", silent_mp3(4, layer2_joint_48k), std::nullopt},
      {"layer1_frames", silent_mp3(8, layer1_44k), std::nullopt},
      {"layer3_then_layer2", silent_mp3(3) + silent_mp3(4, layer2_joint_48k), mono, three_frames},
      {"empty", "", std::nullopt},
      {"text", "this is not a sound\n", std::nullopt},
      {"frame_header_alone", silent_mp3(1).substr(0, 4), std::nullopt},
      {"wav_declaring_gigabytes", wav_declaring_gigabytes(), std::nullopt},
      {"aiff_declaring_gigabytes", aiff_declaring_gigabytes(), std::nullopt},
      {"voc_declaring_gigabytes", voc_declaring_gigabytes(), std::nullopt},
      {"looping_module", looping_module(), std::nullopt},
  };
}

TEST(Mp3Decoder, WhatCountsAsAudioAndHowMuch) {
  TempFolder folder;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    for (const Outcome& got : {from_memory(c.bytes), from_file(folder.write(c.name, c.bytes))}) {
      EXPECT_EQ(got.decoded, c.format.has_value());
      if (!c.format) continue;
      EXPECT_EQ(got.format.rate, c.format->rate);
      EXPECT_EQ(got.format.channels, c.format->channels);
      EXPECT_EQ(got.frames, c.frames);
    }
  }
}

TEST(Mp3Decoder, FilesOf4To11BytesHoldNoAudio) {
  const std::string starts[] = {silent_mp3(1), id3v2_tag(3, 0, 4) + silent_mp3(1), wav_declaring_gigabytes()};
  for (const std::string& start : starts)
    for (std::size_t length = 4; length <= 11; ++length)
      EXPECT_FALSE(from_memory(start.substr(0, length)).decoded) << start.substr(0, 4) << " cut to " << length;
}

// Forty minutes of frames: exactly the minutes kept are decoded.
TEST(Mp3Decoder, KeepsTheFirstMinutesOfALongSound) {
  const std::string forty_minutes = silent_mp3(frames_for(40 * 60));
  const Outcome got = from_memory(forty_minutes);
  ASSERT_TRUE(got.decoded);
  EXPECT_EQ(got.frames, static_cast<std::uint64_t>(44100) * sound_seconds_kept);
}

// Frames between ID3 tags of 100 KB each: the tags are skipped by reading
// them, and reading ends at the bound, long before the minutes kept.
TEST(Mp3Decoder, ReadsNoMoreThanItsBound) {
  const std::string frame = silent_mp3(1);
  const std::string tag = id3v2_header(4, 0, 100 * 1024) + std::string(100 * 1024, '\0');
  std::string bytes;
  const std::size_t units = 400;  // about 40 MB
  for (std::size_t i = 0; i < units; ++i) bytes += frame + tag;
  ASSERT_GT(bytes.size(), sound_bytes_read);
  const Outcome got = from_memory(bytes);
  ASSERT_TRUE(got.decoded);
  const std::uint64_t within_bound = sound_bytes_read / (frame.size() + tag.size());
  EXPECT_LE(got.frames, (within_bound + 1) * 1152);
  EXPECT_GE(got.frames, (within_bound - 2) * 1152);
}

// A sink that stops is not called again, and what it took counts.
TEST(Mp3Decoder, StopsWhenTheSinkIsFull) {
  class TakesOneBlock : public SampleSink {
   public:
    bool start(const SoundFormat&) override { return true; }
    bool take(const float*, std::size_t) override {
      ++calls;
      return false;
    }
    int calls = 0;
  } sink;
  const std::string bytes = silent_mp3(20);
  EXPECT_TRUE(decode_mp3({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, sink));
  EXPECT_EQ(sink.calls, 1);
}

// Only a regular file is read: a pipe would block the decoder for good.
TEST(Mp3Decoder, PipesFoldersAndMissingFilesHoldNoAudio) {
  TempFolder folder;
  const fs::path pipe = folder.dir() / "pipe.mp3";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  fs::create_directory(folder.dir() / "folder.mp3");
  fs::create_symlink("loop.mp3", folder.dir() / "loop.mp3");
  for (const char* name : {"pipe.mp3", "folder.mp3", "loop.mp3", "missing.mp3"})
    EXPECT_FALSE(from_file((folder.dir() / name).string()).decoded) << name;
}

// The decoder prints nothing of its own, whatever it reads.
TEST(Mp3Decoder, IsQuiet) {
  std::string damaged = silent_mp3(40);
  for (std::size_t i = 0; i < damaged.size(); i += 37) damaged[i] = static_cast<char>(0xFF - i);
  std::fflush(stderr);
  const int saved = dup(2);
  char name[] = "/tmp/brinelume_decoder_err_XXXXXX";
  const int capture = mkstemp(name);
  ASSERT_GE(capture, 0);
  dup2(capture, 2);
  for (const Case& c : cases()) from_memory(c.bytes);
  from_memory(damaged);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(capture);
  std::ifstream in(name);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(name);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace brinelume
