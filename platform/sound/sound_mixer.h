// Sound over SDL2_mixer for the real backend.
//
// Each open sound is decoded whole into memory and owns one mixer channel,
// so looping it never disturbs the other sound. The mixer runs in 32-bit
// float and a channel effect multiplies by the sound's volume, so quiet
// volumes such as 0.01 and 0.02 keep their exact ratio (the mixer's own
// 128 volume steps would turn them into 1/128 and 3/128). The audio device opens with the first sound; when it cannot
// be opened every open gives handle 0, and every call on a handle of 0 or
// less (or one that names no open sound) does nothing.
#pragma once

#include <cstdint>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "platform/numeric.h"

struct Mix_Chunk;

namespace brinelume {

class SoundMixer {
 public:
  SoundMixer() = default;
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;
  ~SoundMixer() { shut_down(); }

  int32_t open_sound(const std::string& path);
  void set_volume(int32_t handle, f32 volume);
  void loop(int32_t handle);
  void close(int32_t handle);
  // Stops every sound and releases the device.
  void shut_down();

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
    bool looping = false;
    std::unique_ptr<std::atomic<float>> gain;  // read by the audio thread
  };
  enum class Device { unopened, open, failed };

  bool open_device();
  Sound* find(int32_t handle);

  Device device_ = Device::unopened;
  std::map<int32_t, Sound> sounds_;
  int32_t next_handle_ = 1;
  int channels_ = 0;
  bool float_mix_ = false;  // false: fall back to the channel volume
};

}  // namespace brinelume
