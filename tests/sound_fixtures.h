// Sound files made byte by byte for the tests: MPEG audio frames that decode
// to known lengths of silence, ID3v2 tags, and the headers of other sound
// formats that the tank must not take for MP3.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brinelume::test {

// An MPEG audio frame whose side information is all zero: it decodes to a
// frame of silence. Header bytes 2 and 3 give the bit rate, the sample rate
// and the channel mode; `bytes` is the frame's length for them.
struct SilentFrame {
  unsigned char version_layer;  // byte 1: 0xFB MPEG-1 Layer III, 0xF3 MPEG-2 Layer III
  unsigned char rate_bits;      // byte 2: bit-rate index, sample-rate index
  unsigned char mode_bits;      // byte 3: channel mode, the original bit
  std::size_t bytes;
  long rate;
  int channels;
  int samples;  // per channel
};
// 32 kbit/s, 44.1 kHz, mono: 144 x 32000 / 44100 bytes.
inline constexpr SilentFrame mono_44k{0xFB, 0x10, 0xC4, 104, 44100, 1, 1152};
// 32 kbit/s, 48 kHz, stereo.
inline constexpr SilentFrame stereo_48k{0xFB, 0x14, 0x04, 96, 48000, 2, 1152};
// MPEG-2, 8 kbit/s, 22.05 kHz, mono: 72 x 8000 / 22050 bytes.
inline constexpr SilentFrame mono_22k{0xF3, 0x10, 0xC4, 26, 22050, 1, 576};
// MPEG audio of the other layers, which is no MP3. Layer II at 32 kbit/s,
// 48 kHz, joint stereo with the highest stereo bound: more subbands than
// the bit rate allows.
inline constexpr SilentFrame layer2_joint_48k{0xFD, 0x14, 0x74, 96, 48000, 2, 1152};
// Layer I at 32 kbit/s, 44.1 kHz, mono: 4 x (12 x 32000 / 44100) bytes.
inline constexpr SilentFrame layer1_44k{0xFF, 0x10, 0xC4, 32, 44100, 1, 384};

inline std::string silent_mp3(std::size_t frames, const SilentFrame& kind = mono_44k) {
  std::string frame(kind.bytes, '\0');
  frame[0] = '\xFF';
  frame[1] = static_cast<char>(kind.version_layer);
  frame[2] = static_cast<char>(kind.rate_bits);
  frame[3] = static_cast<char>(kind.mode_bits);
  std::string out;
  out.reserve(frames * kind.bytes);
  for (std::size_t i = 0; i < frames; ++i) out += frame;
  return out;
}

// Frames enough for `seconds` of sound, the last one begun.
inline std::size_t frames_for(double seconds, const SilentFrame& kind = mono_44k) {
  return static_cast<std::size_t>(seconds * static_cast<double>(kind.rate) / kind.samples) + 1;
}

// A big-endian 32-bit field.
inline std::string be32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// An ID3v2 tag header of the given version and flags (0x80
// unsynchronisation, 0x40 extended header, 0x10 footer) for `size` bytes of
// tag after it, the size in the tag's 7-bit bytes.
inline std::string id3v2_header(unsigned major, unsigned flags, std::uint32_t size, const char* magic = "ID3") {
  std::string header(magic, 3);
  header += static_cast<char>(major);
  header += '\0';
  header += static_cast<char>(flags);
  for (int shift = 21; shift >= 0; shift -= 7) header += static_cast<char>((size >> shift) & 0x7F);
  return header;
}

// An ID3v2 tag with one title frame that declares `declared` bytes of
// content, whatever it holds; with the footer flag the footer follows.
inline std::string id3v2_tag(unsigned major, unsigned flags, std::uint32_t declared) {
  const std::string text = std::string("\x03", 1) + "bubbles";
  std::string frame = "TIT2" + be32(declared) + std::string(2, '\0') + text;
  std::string tag = id3v2_header(major, flags, static_cast<std::uint32_t>(frame.size())) + frame;
  if (flags & 0x10) tag += id3v2_header(major, flags, static_cast<std::uint32_t>(frame.size()), "3DI");
  return tag;
}

// Headers of other sound formats whose lengths declare gigabytes, each with
// a few bytes of data after it.
inline std::string wav_declaring_gigabytes() {
  auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto le16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  return "RIFF" + le32(0xFFFFFFF0u) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(2) + le32(44100) + le32(44100 * 4) +
         le16(4) + le16(16) + "data" + le32(0xFFFFFFE0u) + std::string(64, '\x10');
}

inline std::string aiff_declaring_gigabytes() {
  // COMM: 2 channels, 2^32 - 1 frames, 16 bits, 44100 Hz as an 80-bit float.
  const std::string rate_44100("\x40\x0E\xAC\x44\x00\x00\x00\x00\x00\x00", 10);
  const std::string comm =
      "COMM" + be32(18) + std::string("\x00\x02", 2) + be32(0xFFFFFFFFu) + std::string("\x00\x10", 2) + rate_44100;
  const std::string ssnd = "SSND" + be32(0xFFFFFFF0u) + be32(0) + be32(0) + std::string(64, '\x10');
  return "FORM" + be32(0xFFFFFFF0u) + "AIFF" + comm + ssnd;
}

// A Creative Voice file: a repeat block of 65535 rounds around a sound
// block that declares 16 MB, then the end of the repeat.
inline std::string voc_declaring_gigabytes() {
  std::string voc = "Creative Voice File\x1A";
  voc += std::string("\x1A\x00\x0A\x01\x29\x11", 6);
  voc += std::string("\x06\x02\x00\x00\xFE\xFF", 6);  // repeat 65535 times
  voc += std::string("\x01\xFF\xFF\xFF\x83\x00", 6);  // 16 MB of 8-bit sound at 8 kHz
  voc += std::string(256, '\x10');
  voc += std::string("\x07\x00\x00\x00", 4);  // end of the repeat
  voc += '\0';
  return voc;
}

// A four-channel tracker module of one pattern whose first row jumps back
// to the start of the song: a player that follows it never ends.
inline std::string looping_module() {
  std::string mod(20, '\0');
  mod.replace(0, 7, "bubbles");
  // Sample 1: 32 words long, full volume, looped over all of it.
  std::string sample(22, '\0');
  sample += std::string("\x00\x20\x00\x40\x00\x00\x00\x20", 8);
  mod += sample;
  for (int i = 1; i < 31; ++i) mod += std::string(30, '\0');
  mod += '\x01';                  // song length: one position
  mod += '\x7F';                  // restart byte
  mod += std::string(128, '\0');  // every position plays pattern 0
  mod += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  // Row 0, channel 0: sample 1, period 428, effect B00 (jump to position 0).
  pattern.replace(0, 4, std::string("\x01\xAC\x1B\x00", 4));
  mod += pattern;
  for (int i = 0; i < 64; ++i) mod += static_cast<char>(i % 2 ? 0x30 : 0x50);
  return mod;
}

}  // namespace brinelume::test
