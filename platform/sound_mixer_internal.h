#pragma once
// Inside the sound output: the decoded sources, the voices the players drive
// and the one mixer they all play on. Only the sound_mixer*.cpp files see it.
#include <SDL_audio.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One opened sound file, read frame by frame from any position.
class TPcmSource {
 public:
  virtual ~TPcmSource() = default;
  // Frames copied into out (room for frames of BytesPerFrame); 0 at the end.
  virtual size_t Read(uint8_t* out, size_t frames) = 0;
  virtual void Seek(uint64_t frame) = 0;

  SDL_AudioFormat Format = AUDIO_S16SYS;
  int Rate = 44100;
  int Channels = 2;
  int BytesPerFrame = 4;
  uint64_t LengthFrames = 0;
  // In whole milliseconds, so that a position at the end reads as the length.
  double LengthMs() const { return std::round(double(LengthFrames) * 1000.0 / double(Rate)); }
};

// The file's sound, WAV or (when allowed) MP3, told apart by its contents;
// raises ESoundError when it is missing or not a sound this output can play.
std::unique_ptr<TPcmSource> OpenPcmSource(const std::string& fileName, bool mp3Allowed);
std::unique_ptr<TPcmSource> OpenWavSource(std::vector<uint8_t> bytes);
std::unique_ptr<TPcmSource> OpenMp3Source(const std::string& path);

// What a player plays. Every field is guarded by the mixer's lock.
struct TVoice {
  ~TVoice();

  std::unique_ptr<TPcmSource> Source;
  std::string FileName;
  bool Media = false;
  int32_t Volume = 0;
  int32_t Pan = 0;
  bool Looped = false;
  bool Playing = false;
  double PositionMs = 0;
  // A play reached the end of the file since the last look.
  bool Ended = false;

  // Real back end: the conversion into the device's format, and whether the
  // source has been read to its end for this pass.
  SDL_AudioStream* Stream = nullptr;
  bool SourceDone = false;

  double LengthMs() const { return Source ? Source->LengthMs() : 0.0; }
};

class TAudioDevice;

class TSoundMixer {
 public:
  // The program's one sound output, opened on first use and closed when the
  // last user lets go; null when there is no audio device.
  static std::shared_ptr<TSoundMixer> Acquire();
  static std::shared_ptr<TSoundMixer> Live();

  TSoundMixer();
  ~TSoundMixer();
  TSoundMixer(const TSoundMixer&) = delete;
  TSoundMixer& operator=(const TSoundMixer&) = delete;

  std::mutex Lock;
  std::vector<TVoice*> Voices;

  // Everything below is called with Lock held.
  void Add(TVoice* voice);
  void Remove(TVoice* voice);
  // Headless: moves every playing voice on to the clock's now.
  void CatchUp();
  // A new source for the voice: position 0, the conversion made anew.
  // Raises ESoundError when the device cannot convert the source's format.
  void Replace(TVoice& voice, std::unique_ptr<TPcmSource> source, const std::string& fileName);
  void Seek(TVoice& voice, double ms);

  bool Real() const { return device_ != nullptr; }
  void SetDevice(std::unique_ptr<TAudioDevice> device);

 private:
  std::unique_ptr<TAudioDevice> device_;
  uint32_t lastTick_ = 0;
};

// Gains applied by the mix.
struct TVoiceGains {
  double Left = 0;
  double Right = 0;
};
TVoiceGains GainsOf(int32_t volume, int32_t pan);
double WaveOutLeftGain();
double WaveOutRightGain();

// The SDL audio device (sound_mixer_sdl.cpp).
class TAudioDevice {
 public:
  static constexpr int Rate = 44100;
  static constexpr int Channels = 2;

  // Null when there is no usable device.
  static std::unique_ptr<TAudioDevice> Open(TSoundMixer& mixer);
  ~TAudioDevice();
  TAudioDevice(const TAudioDevice&) = delete;
  TAudioDevice& operator=(const TAudioDevice&) = delete;

  // Called with the mixer's lock held.
  bool MakeStream(TVoice& voice);
  void ClearStream(TVoice& voice);
  static void DropStream(TVoice& voice);

 private:
  explicit TAudioDevice(TSoundMixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, Uint8* out, int len);
  void Render(Uint8* out, int len);

  TSoundMixer& mixer_;
  SDL_AudioDeviceID id_ = 0;
  std::vector<float> mix_;
  std::vector<uint8_t> feed_;
  std::vector<int16_t> pcm_;
};
