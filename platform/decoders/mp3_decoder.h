// MP3 decoding over libmpg123, the one decoder of every backend.
//
// The decoder reads the bytes of an MP3 file (MPEG-1, 2 or 2.5 audio, Layer
// III; the other layers count as no audio) and hands its samples, 32-bit
// float and interleaved in the file's own rate and channel count, to a sink
// block by block, so that a caller keeps them in whatever form it needs and
// no second copy of the whole sound is made. The decoder prints nothing.
//
// Every file is taken as hostile and decoded within limits: only the first
// `sound_seconds_kept` seconds of audio are decoded, at most
// `sound_bytes_read` bytes of MPEG data are read, and an ID3v2 tag at the
// start is skipped by the size in its own header, never parsed; a tag that
// claims more bytes than the file holds leaves no audio. A file in which no
// MPEG audio frame decodes gives no sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace brinelume {

// The first two minutes of a sound are kept; a longer sound loops after
// them. In the mixer's 44.1 kHz stereo float that is 42.3 MB a sound, and
// decoding and resampling the dearest file (48 kHz stereo at 320 kbit/s)
// takes about 0.35 s.
inline constexpr long sound_seconds_kept = 120;
// MPEG data read after the ID3v2 tag: two minutes at the highest bit rate
// any layer allows (448 kbit/s) is 6.7 MB.
inline constexpr std::uint64_t sound_bytes_read = std::uint64_t{16} << 20;

struct SoundFormat {
  long rate = 0;     // frames a second: one of MPEG's nine rates
  int channels = 0;  // 1 or 2
};

// Receives a sound as it is decoded. Either call may answer false to stop
// the decoding; the samples of a take that answers false count as taken.
class SampleSink {
 public:
  virtual ~SampleSink() = default;
  // Once, before the first samples.
  virtual bool start(const SoundFormat& format) = 0;
  // `frames` frames of interleaved samples, `frames` x channels floats.
  virtual bool take(const float* samples, std::size_t frames) = 0;
};

// Counts the frames it is given and keeps none of them.
class FrameCounter : public SampleSink {
 public:
  bool start(const SoundFormat&) override { return true; }
  bool take(const float*, std::size_t frames) override {
    frames_ += frames;
    return true;
  }
  std::uint64_t frames() const { return frames_; }

 private:
  std::uint64_t frames_ = 0;
};

// True when at least one frame of audio reached the sink.
bool decode_mp3(std::span<const unsigned char> bytes, SampleSink& sink);
// The same from a file. Only a regular file no larger than
// max_asset_file_bytes is read (platform/files/asset_file.h), and only as
// far as the limits above go. `why`, when given, receives the reason for no
// sound: the file's ("no such file", "not a regular file", "empty",
// "larger than 256 MB", "cannot be read") where the file is the cause, else
// no_mpeg_audio.
bool decode_mp3_file(const std::string& path, SampleSink& sink, std::string* why = nullptr);
inline constexpr const char* no_mpeg_audio = "no MPEG audio in a readable file";

}  // namespace brinelume
