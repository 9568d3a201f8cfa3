// libmpg123 behind decode_mp3: the ID3v2 tag skipped by its header, the
// decoder reading through a callback of ours over the bytes (a span or a
// file), float output in the file's own format, and the limits of
// mp3_decoder.h applied as the samples come.
#include "platform/decoders/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "platform/files/asset_file.h"

namespace brinelume {
namespace {

// Bytes a sound is read from, front to back; the decoder never seeks.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Moves to `offset`, which is at most size().
  virtual bool seek(std::uint64_t offset) = 0;
  // Up to `count` bytes; 0 at the end or on a read error.
  virtual std::size_t read(unsigned char* out, std::size_t count) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool seek(std::uint64_t offset) override {
    position_ = static_cast<std::size_t>(offset);
    return true;
  }
  std::size_t read(unsigned char* out, std::size_t count) override {
    const std::size_t taken = std::min(count, bytes_.size() - position_);
    if (taken > 0) std::memcpy(out, bytes_.data() + position_, taken);
    position_ += taken;
    return taken;
  }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t position_ = 0;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(AssetFile& file) : file_(file) {}
  std::uint64_t size() const override { return file_.size(); }
  bool seek(std::uint64_t offset) override {
    return offset <= static_cast<std::uint64_t>(std::numeric_limits<long>::max()) &&
           std::fseek(file_.stream(), static_cast<long>(offset), SEEK_SET) == 0;
  }
  std::size_t read(unsigned char* out, std::size_t count) override {
    return std::fread(out, 1, count, file_.stream());
  }

 private:
  AssetFile& file_;
};

// Where the MPEG data starts: after an ID3v2 tag at the very start, else at
// 0; nothing when the tag claims more bytes than the file holds. The size
// in the header counts the tag as stored, after unsynchronisation and with
// any extended header, so a tag is skipped the same way whatever its flags;
// only the footer of a version 4 tag comes on top. A header whose size
// bytes are not the 7-bit form of a tag's is no tag, and the decoder skips
// it as junk.
std::optional<std::uint64_t> audio_offset(const unsigned char* head, std::size_t length, std::uint64_t file_size) {
  constexpr std::uint64_t header_bytes = 10, footer_bytes = 10;
  if (length < header_bytes || std::memcmp(head, "ID3", 3) != 0) return 0;
  const unsigned major = head[3], revision = head[4], flags = head[5];
  if (major == 0xFF || revision == 0xFF || ((head[6] | head[7] | head[8] | head[9]) & 0x80) != 0) return 0;
  const std::uint64_t size = std::uint64_t{head[6]} << 21 | std::uint64_t{head[7]} << 14 | std::uint64_t{head[8]} << 7 |
                             std::uint64_t{head[9]};
  const bool footer = major >= 4 && (flags & 0x10) != 0;
  const std::uint64_t end = header_bytes + size + (footer ? footer_bytes : 0);
  if (end > file_size) return std::nullopt;
  return end;
}

// What the decoder's read callback sees: the source from the MPEG data on,
// cut off after sound_bytes_read bytes.
struct BoundedReader {
  ByteSource& source;
  std::uint64_t left;
};

mpg123_ssize_t read_bounded(void* handle, void* buffer, std::size_t count) {
  auto& reader = *static_cast<BoundedReader*>(handle);
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, reader.left));
  const std::size_t got = wanted == 0 ? 0 : reader.source.read(static_cast<unsigned char*>(buffer), wanted);
  reader.left -= got;
  return static_cast<mpg123_ssize_t>(got);
}

// The stream cannot seek: the decoder reads front to back and never peeks
// at the end.
off_t no_seek(void*, off_t, int) { return -1; }

struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
struct ParsDeleter {
  void operator()(mpg123_pars* pars) const { mpg123_delete_pars(pars); }
};

// A handle that is quiet from its creation on, decodes to 32-bit float at
// every MPEG rate, skips ID3v2 tags unparsed and keeps one format a stream.
std::unique_ptr<mpg123_handle, HandleDeleter> new_decoder() {
  std::unique_ptr<mpg123_pars, ParsDeleter> pars(mpg123_new_pars(nullptr));
  if (!pars) return nullptr;
  mpg123_par(pars.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
  mpg123_fmt_none(pars.get());
  const long* rates = nullptr;
  std::size_t rate_count = 0;
  mpg123_rates(&rates, &rate_count);
  for (std::size_t i = 0; i < rate_count; ++i)
    mpg123_fmt(pars.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  return std::unique_ptr<mpg123_handle, HandleDeleter>(mpg123_parnew(pars.get(), nullptr, nullptr));
}

bool decode(ByteSource& source, SampleSink& sink) {
  unsigned char head[10];
  const std::size_t head_length = source.read(head, sizeof head);
  const std::optional<std::uint64_t> start = audio_offset(head, head_length, source.size());
  if (!start || !source.seek(*start)) return false;

  auto decoder = new_decoder();
  if (!decoder) return false;
  BoundedReader reader{source, sound_bytes_read};
  if (mpg123_replace_reader_handle(decoder.get(), read_bounded, no_seek, nullptr) != MPG123_OK ||
      mpg123_open_handle(decoder.get(), &reader) != MPG123_OK)
    return false;

  SoundFormat format;
  bool started = false;
  std::uint64_t taken = 0, most = 0;
  for (;;) {
    off_t frame_number = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    const int result = mpg123_decode_frame(decoder.get(), &frame_number, &audio, &bytes);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      if (mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) break;
      // MP3 is Layer III. The decoder takes Layers I and II too, and its
      // Layer II code prints on its own whatever the flags say; the format
      // comes before the first frame is decoded, and a stream that keeps
      // one format never changes its layer.
      mpg123_frameinfo info{};
      if (mpg123_info(decoder.get(), &info) != MPG123_OK || info.layer != 3) break;
      if (encoding != MPG123_ENC_FLOAT_32 || rate <= 0 || channels < 1 || channels > 2) break;
      if (started && (rate != format.rate || channels != format.channels)) break;
      format = {rate, channels};
      most = static_cast<std::uint64_t>(rate) * sound_seconds_kept;
      continue;
    }
    // The end of the stream, the end of what may be read, or a stream the
    // decoder gives up on: what was decoded so far is the sound.
    if (result != MPG123_OK) break;
    const std::size_t frame_bytes = sizeof(float) * static_cast<std::size_t>(format.channels);
    if (format.rate == 0 || !audio || bytes < frame_bytes) continue;
    if (!started) {
      if (!sink.start(format)) break;
      started = true;
    }
    const std::uint64_t frames = std::min<std::uint64_t>(bytes / frame_bytes, most - taken);
    const bool more = sink.take(reinterpret_cast<const float*>(audio), static_cast<std::size_t>(frames));
    taken += frames;
    if (!more || taken >= most) break;
  }
  return taken > 0;
}

}  // namespace

bool decode_mp3(std::span<const unsigned char> bytes, SampleSink& sink) {
  MemorySource source(bytes);
  return decode(source, sink);
}

bool decode_mp3_file(const std::string& path, SampleSink& sink, std::string* why) {
  std::optional<AssetFile> file = AssetFile::open(path, why);
  if (!file) return false;
  FileSource source(*file);
  if (decode(source, sink)) return true;
  if (why) *why = no_mpeg_audio;
  return false;
}

}  // namespace brinelume
