// SDL2_mixer behind the sound handles: a float mix, one channel and one gain
// effect per sound, looping without rewinds, the device opened with the first sound.
#include "platform/sound/sound_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace brinelume {

namespace {

// Runs on the audio thread over the channel's float samples.
void apply_gain(int, void* stream, int length, void* user) {
  const float gain = static_cast<std::atomic<float>*>(user)->load(std::memory_order_relaxed);
  float* samples = static_cast<float*>(stream);
  const int count = length / static_cast<int>(sizeof(float));
  for (int i = 0; i < count; ++i) samples[i] *= gain;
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

}  // namespace

bool SoundMixer::open_device() {
  if (device_ == Device::unopened) {
    // SDL would otherwise catch SIGINT and SIGTERM and the tank would ignore them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quiet_sound_library();
    device_ = Device::failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "brinelume: no sound: %s\n", SDL_GetError());
    } else if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 2048, nullptr,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
      std::fprintf(stderr, "brinelume: no sound: %s\n", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_Init(MIX_INIT_MP3);
      int frequency = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&frequency, &format, &channels);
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

int32_t SoundMixer::open_sound(const std::string& path) {
  if (!open_device()) return 0;
  // Only a regular file: the decoder would block reading a pipe.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    std::fprintf(stderr, "brinelume: cannot open sound %s: not a file\n", path.c_str());
    return 0;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    std::fprintf(stderr, "brinelume: cannot open sound %s: %s\n", path.c_str(), Mix_GetError());
    return 0;
  }
  const int32_t handle = next_handle_++;
  // Channels are never reused, so a channel belongs to one sound.
  const int channel = channels_++;
  Mix_AllocateChannels(channels_);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Sound& sound = sounds_[handle];
  sound.chunk = chunk;
  sound.channel = channel;
  sound.gain = std::make_unique<std::atomic<float>>(1.0f);
  return handle;
}

void SoundMixer::set_volume(int32_t handle, f32 volume) {
  Sound* sound = find(handle);
  if (!sound) return;
  const f32 clamped = std::isnan(volume) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, volume));
  if (float_mix_) {
    sound->gain->store(clamped, std::memory_order_relaxed);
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
    Mix_RegisterEffect(sound->channel, apply_gain, nullptr, sound->gain.get());
  }
  if (Mix_PlayChannel(sound->channel, sound->chunk, -1) >= 0) sound->looping = true;
}

void SoundMixer::close(int32_t handle) {
  Sound* sound = find(handle);
  if (!sound) return;
  // Halting first detaches the chunk and the effect from the audio thread.
  Mix_HaltChannel(sound->channel);
  Mix_UnregisterAllEffects(sound->channel);
  Mix_FreeChunk(sound->chunk);
  sounds_.erase(handle);
}

void SoundMixer::shut_down() {
  if (device_ != Device::open) return;
  Mix_HaltChannel(-1);
  for (auto& [handle, sound] : sounds_) {
    Mix_UnregisterAllEffects(sound.channel);
    Mix_FreeChunk(sound.chunk);
  }
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = Device::unopened;
}

}  // namespace brinelume
