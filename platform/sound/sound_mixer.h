// Sound over SDL2_mixer for the desktop backends.
//
// Each open sound is decoded by decode_mp3_file (mp3_decoder.h, within its
// limits) straight into the mixer's own sample format and kept in memory;
// SDL2_mixer parses no file, it only mixes, loops and sets the volume of
// these samples. Each sound owns one mixer channel, so looping it never
// disturbs the other sound. The mixer runs in 32-bit float, 44.1 kHz
// stereo whatever the hardware (SDL converts on the way out), so a sound
// takes the same memory on every machine; a channel effect multiplies by
// the sound's volume, so quiet volumes such as 0.01 and 0.02 keep their
// exact ratio (the mixer's own 128 volume steps would turn them into 1/128
// and 3/128). A new volume of a playing sound is reached over 5 ms in a
// straight line, so that a sound faded in or cut off in the middle of itself
// makes no click; a sound starts from its beginning at its volume, and at a
// steady volume every sample is the sound's own times the volume. The audio
// device opens with the first sound; when it cannot be opened every open
// gives handle 0, and every call on a handle of 0 or less (or one that names
// no open sound) does nothing.
#pragma once

#include <cstdint>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/numeric.h"

struct Mix_Chunk;

namespace brinelume {

class SoundMixer {
 public:
  // A sound's volume as the tank sets it, and the gain the audio thread
  // applies on the way to it.
  struct Gain {
    std::atomic<float> volume{1.0f};
    // The audio thread's own, set at each start before it runs.
    float from = 1.0f, to = 1.0f, current = 1.0f;
    int ramped = 0;  // frames of the ramp from `from` to `to` done
    int ramp_frames = 1;
    int channels = 2;
  };

  SoundMixer() = default;
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;
  ~SoundMixer() { shut_down(); }

  // 0 when the device or the file fails, with the reason in `why` when given.
  int32_t open_sound(const std::string& path, std::string* why = nullptr);
  void set_volume(int32_t handle, f32 volume);
  void loop(int32_t handle);
  void close(int32_t handle);
  // Stops every sound and releases the device.
  void shut_down();
  // The device could not be opened (it is tried with the first sound).
  bool device_failed() const { return device_ == Device::failed; }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;      // over `samples`, which it does not own
    std::vector<unsigned char> samples;  // in the mixer's format
    int channel = 0;
    bool looping = false;
    std::unique_ptr<Gain> gain;  // does not move while the audio thread uses it
  };
  enum class Device { unopened, open, failed };

  bool open_device();
  Sound* find(int32_t handle);
  static void release(Sound& sound);

  Device device_ = Device::unopened;
  std::map<int32_t, Sound> sounds_;
  int32_t next_handle_ = 1;
  int channels_ = 0;
  // The mixer's format, as the device was opened with it.
  int rate_ = 0;
  uint16_t format_ = 0;
  int output_channels_ = 0;
  bool float_mix_ = false;  // false: fall back to the channel volume
};

}  // namespace brinelume
