// SDL2_mixer behind the sound handles: samples decoded by libmpg123 and
// converted to the mixer's format by an SDL audio stream as they come, a
// float mix, one channel and one gain effect per sound, looping without
// rewinds, the device opened with the first sound.
#include "platform/sound/sound_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/decoders/mp3_decoder.h"

namespace brinelume {

namespace {

// Runs on the audio thread over the channel's float samples, frame by
// frame (a frame holds one sample of each output channel). A new volume is
// reached in a straight line over the ramp's frames, starting from the gain
// the last frame had; at the volume itself each sample is multiplied by it
// alone.
void apply_gain(int, void* stream, int length, void* user) {
  auto& gain = *static_cast<SoundMixer::Gain*>(user);
  const float wanted = gain.volume.load(std::memory_order_relaxed);
  if (wanted != gain.to) {
    gain.from = gain.current;
    gain.to = wanted;
    gain.ramped = 0;
  }
  float* samples = static_cast<float*>(stream);
  const int count = length / static_cast<int>(sizeof(float));
  int i = 0;
  for (; i < count && gain.ramped < gain.ramp_frames; i += gain.channels) {
    ++gain.ramped;
    gain.current = gain.ramped == gain.ramp_frames
                       ? gain.to
                       : gain.from + (gain.to - gain.from) * (static_cast<float>(gain.ramped) /
                                                              static_cast<float>(gain.ramp_frames));
    for (int c = 0; c < gain.channels && i + c < count; ++c) samples[i + c] *= gain.current;
  }
  for (; i < count; ++i) samples[i] *= gain.to;
}

#if defined(__linux__)
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}
#endif

// SDL's ALSA driver lets the ALSA library print its own configuration
// errors (eight lines on a machine without a sound card) before SDL gives
// up; the one line "no sound: ..." says all a user needs. The library is
// the one SDL loads itself, so its error handler is set where SDL will find
// it, and only when the library is there at all.
void quiet_sound_library() {
#if defined(__linux__)
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set_handler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    set_handler(ignore_alsa_error);
  // Kept open: the handler must outlive every use SDL makes of the library.
#endif
}

// The mixer's format. The device is asked for it with no change allowed,
// so SDL converts to the hardware's own on the way out, and a sound takes
// the same memory on every machine.
constexpr int mix_rate = 44100;
constexpr int mix_channels = 2;
// A change of volume takes this long: long enough that the gain's own step
// is far below the sound's, short enough that a window of the sound still
// starts and ends within its frame.
constexpr double volume_ramp_seconds = 0.005;

// Takes the decoder's samples into one buffer of the mixer's format. Room
// for the longest sound kept is reserved at the start and only touched as
// it fills, so the buffer never moves and no second copy of a sound is made.
class MixerFormatSink : public SampleSink {
 public:
  MixerFormatSink(SDL_AudioFormat format, int channels, int rate, std::vector<unsigned char>& out)
      : format_(format), channels_(channels), rate_(rate), out_(out) {}
  ~MixerFormatSink() override {
    if (stream_) SDL_FreeAudioStream(stream_);
  }
  MixerFormatSink(const MixerFormatSink&) = delete;
  MixerFormatSink& operator=(const MixerFormatSink&) = delete;

  bool start(const SoundFormat& from) override {
    input_ = from;
    stream_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(from.channels), static_cast<int>(from.rate), format_,
                                 static_cast<Uint8>(channels_), rate_);
    if (!stream_) return false;
    staged_.reserve(batch_frames * 2 * static_cast<std::size_t>(from.channels));
    // A second beyond the limit covers what the resampler adds.
    out_.reserve(static_cast<std::size_t>(rate_) * (sound_seconds_kept + 1) * frame_bytes());
    return true;
  }
  bool take(const float* samples, std::size_t frames) override {
    staged_.insert(staged_.end(), samples, samples + frames * static_cast<std::size_t>(input_.channels));
    input_frames_ += frames;
    return staged_.size() < batch_frames * static_cast<std::size_t>(input_.channels) || put_staged();
  }
  // What the stream still holds once the decoder is done. The stream's
  // flush keeps back the resampler's last few hundred frames, so a tenth of
  // a second of silence goes in after the sound, and the sound is then cut
  // to its own length at the mixer's rate.
  void finish() {
    if (!stream_) return;
    staged_.resize(staged_.size() + static_cast<std::size_t>(input_.rate / 10 * input_.channels), 0.0f);
    if (put_staged() && SDL_AudioStreamFlush(stream_) == 0) drain();
    const std::uint64_t frames =
        (input_frames_ * static_cast<std::uint64_t>(rate_) + static_cast<std::uint64_t>(input_.rate) / 2) /
        static_cast<std::uint64_t>(input_.rate);
    out_.resize(std::min<std::size_t>(out_.size() / frame_bytes(), frames) * frame_bytes());
  }
  std::size_t frame_bytes() const {
    return SDL_AUDIO_BITSIZE(format_) / 8 * static_cast<std::size_t>(channels_);
  }

 private:
  // The stream resamples a decoded frame at a time at twice the cost of
  // larger pieces, so the samples go in a few thousand frames at once.
  static constexpr std::size_t batch_frames = 8192;

  bool put_staged() {
    const bool put =
        SDL_AudioStreamPut(stream_, staged_.data(), static_cast<int>(staged_.size() * sizeof(float))) == 0;
    staged_.clear();
    return put && drain();
  }
  // Moves what the stream has ready into the buffer; false once it is full.
  bool drain() {
    for (;;) {
      const int ready = SDL_AudioStreamAvailable(stream_);
      if (ready <= 0) return true;
      const std::size_t room = out_.capacity() - out_.size();
      if (room < frame_bytes()) return false;
      const std::size_t at = out_.size();
      out_.resize(at + std::min(static_cast<std::size_t>(ready), room));
      const int got = SDL_AudioStreamGet(stream_, out_.data() + at, static_cast<int>(out_.size() - at));
      out_.resize(at + static_cast<std::size_t>(std::max(got, 0)));
      if (got <= 0) return true;
    }
  }

  SDL_AudioFormat format_;
  int channels_, rate_;
  std::vector<unsigned char>& out_;
  SoundFormat input_;
  std::vector<float> staged_;
  std::uint64_t input_frames_ = 0;
  SDL_AudioStream* stream_ = nullptr;
};

}  // namespace

bool SoundMixer::open_device() {
  if (device_ == Device::unopened) {
    // SDL would otherwise catch SIGINT and SIGTERM and the tank would ignore them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quiet_sound_library();
    device_ = Device::failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "brinelume: no sound: %s\n", SDL_GetError());
    } else if (Mix_OpenAudioDevice(mix_rate, AUDIO_F32SYS, mix_channels, 2048, nullptr, 0) != 0) {
      std::fprintf(stderr, "brinelume: no sound: %s\n", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Uint16 format = 0;
      Mix_QuerySpec(&rate_, &format, &output_channels_);
      format_ = format;
      float_mix_ = format == AUDIO_F32SYS;
      device_ = Device::open;
    }
  }
  return device_ == Device::open;
}

SoundMixer::Sound* SoundMixer::find(int32_t handle) {
  if (handle <= 0) return nullptr;
  auto it = sounds_.find(handle);
  return it == sounds_.end() ? nullptr : &it->second;
}

int32_t SoundMixer::open_sound(const std::string& path, std::string* why) {
  const auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return 0;
  };
  if (!open_device()) return refuse("no sound output");
  std::vector<unsigned char> samples;
  MixerFormatSink sink(format_, output_channels_, rate_, samples);
  std::string reason;
  const bool decoded = decode_mp3_file(path, sink, &reason);
  sink.finish();
  // The reason goes to the caller, which names the file to the user once.
  if (!decoded) return refuse(reason);
  // A sound of a few samples may resample to none; one frame of silence
  // keeps the handle the decoder promised, and the mixer never loops an
  // empty chunk (which would hold its thread for good).
  if (samples.empty()) samples.assign(sink.frame_bytes(), 0);
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
  if (!chunk) return refuse(Mix_GetError());
  const int32_t handle = next_handle_++;
  // Channels are never reused, so a channel belongs to one sound.
  const int channel = channels_++;
  Mix_AllocateChannels(channels_);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Sound& sound = sounds_[handle];
  sound.chunk = chunk;
  // The vector's buffer moves along with it, so the chunk keeps pointing at it.
  sound.samples = std::move(samples);
  sound.channel = channel;
  sound.gain = std::make_unique<Gain>();
  sound.gain->channels = std::max(1, output_channels_);
  sound.gain->ramp_frames = std::max(1, static_cast<int>(std::lround(rate_ * volume_ramp_seconds)));
  return handle;
}

void SoundMixer::set_volume(int32_t handle, f32 volume) {
  Sound* sound = find(handle);
  if (!sound) return;
  const f32 clamped = std::isnan(volume) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, volume));
  if (float_mix_) {
    sound->gain->volume.store(clamped, std::memory_order_relaxed);
  } else {
    Mix_Volume(sound->channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
  }
}

void SoundMixer::loop(int32_t handle) {
  Sound* sound = find(handle);
  if (!sound || sound->looping) return;
  // The mixer drops a channel's effects when it stops, so each start registers anew.
  if (float_mix_) {
    Mix_UnregisterAllEffects(sound->channel);
    // A sound starts from its own beginning at its volume; only changes
    // while it plays are ramped.
    Gain& gain = *sound->gain;
    gain.to = gain.from = gain.current = gain.volume.load(std::memory_order_relaxed);
    gain.ramped = gain.ramp_frames;
    Mix_RegisterEffect(sound->channel, apply_gain, nullptr, &gain);
  }
  if (Mix_PlayChannel(sound->channel, sound->chunk, -1) >= 0) sound->looping = true;
}

// Halting first detaches the chunk and the effect from the audio thread;
// the chunk does not own its samples, which go with the Sound.
void SoundMixer::release(Sound& sound) {
  Mix_HaltChannel(sound.channel);
  Mix_UnregisterAllEffects(sound.channel);
  Mix_FreeChunk(sound.chunk);
  sound.chunk = nullptr;
}

void SoundMixer::close(int32_t handle) {
  Sound* sound = find(handle);
  if (!sound) return;
  release(*sound);
  sounds_.erase(handle);
}

void SoundMixer::shut_down() {
  if (device_ != Device::open) return;
  Mix_HaltChannel(-1);
  for (auto& [handle, sound] : sounds_) release(sound);
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = Device::unopened;
}

}  // namespace brinelume
