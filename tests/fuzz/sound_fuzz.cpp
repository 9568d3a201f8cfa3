// Links: platform/decoders/mp3_decoder.cpp and libmpg123 (-lmpg123), nothing else.
//
// libFuzzer target: the bytes of a sound file through decode_mp3, the
// decoder every backend uses. Beyond the sanitizers it checks what the
// decoder promises: one format, before any samples, of an MPEG rate and one
// or two channels; no more than the kept minutes; a sound exactly when
// samples came; and not a word on standard error. Every sample handed over
// is read.
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/decoders/mp3_decoder.h"

namespace {

using brinelume::SampleSink;
using brinelume::SoundFormat;

bool mpeg_rate(long rate) {
  for (const long known : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
    if (rate == known) return true;
  return false;
}

class CheckingSink : public SampleSink {
 public:
  bool start(const SoundFormat& format) override {
    if (started_ || !mpeg_rate(format.rate) || format.channels < 1 || format.channels > 2) std::abort();
    started_ = true;
    format_ = format;
    return true;
  }
  bool take(const float* samples, std::size_t frames) override {
    if (!started_) std::abort();
    float sum = 0.0f;
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(format_.channels); ++i) sum += samples[i];
    const float before = sink_;
    sink_ = before + sum;
    frames_ += frames;
    if (frames_ > static_cast<std::uint64_t>(format_.rate) * brinelume::sound_seconds_kept) std::abort();
    return true;
  }
  std::uint64_t frames() const { return frames_; }

 private:
  bool started_ = false;
  SoundFormat format_;
  std::uint64_t frames_ = 0;
  volatile float sink_ = 0.0f;
};

// While a file decodes, standard error goes to a file of its own, so that
// anything the decoder prints shows; the sanitizers report to the real one.
class StderrWatch {
 public:
  StderrWatch() : real_(dup(2)), capture_(dup(fileno(std::tmpfile()))) {
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(real_)));
  }
  void begin() {
    if (ftruncate(capture_, 0) != 0 || lseek(capture_, 0, SEEK_SET) != 0) std::abort();
    std::fflush(stderr);
    dup2(capture_, 2);
  }
  // True when nothing was written.
  bool end() {
    std::fflush(stderr);
    dup2(real_, 2);
    return lseek(capture_, 0, SEEK_END) == 0;
  }

 private:
  int real_, capture_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StderrWatch watch;
  CheckingSink sink;
  watch.begin();
  const bool decoded = brinelume::decode_mp3({data, size}, sink);
  if (!watch.end()) {
    std::fprintf(stderr, "the decoder printed on standard error\n");
    std::abort();
  }
  if (decoded != (sink.frames() > 0)) std::abort();
  return 0;
}
