#pragma once
// The sound output of the client: the main window's sound component with its
// streaming wave players, the media players, and the wave-out volume, all
// mixed onto one audio device.
//
// Units are the ones the game code was written for: Volume is attenuation in
// hundredths of a decibel (0 full, -10,000 silent), Pan runs from -10,000
// (right channel silent) to 10,000 (left channel silent), positions and
// lengths are milliseconds into the sound. Values outside those ranges are
// clamped to them.
//
// Real back end: SDL's audio device, opened once for everyone, mixing in
// 44,100 Hz 16-bit stereo; WAV files are decoded by SDL, MP3 by libmpg123.
// A machine without a usable device (no driver, or SDL's dummy driver) has no
// sound output: Initialize and Open raise, and the players stay silent.
// Headless back end: a silent mixer that decodes the files the same way and
// moves every playing sound on with the clock (platform/clock.h), so a fake
// clock drives it; AudibleVoices tells what would be heard.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class ESoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by the media players, as the MCI device errors were.
class EMediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int32_t SoundVolumeSilent = -10000;
constexpr int32_t SoundVolumeFull = 0;
constexpr int32_t SoundPanLeft = -10000;
constexpr int32_t SoundPanRight = 10000;

class TSoundMixer;
struct TVoice;

// The main window's sound component. Initialize opens the audio output and
// raises ESoundError when there is none.
class TDXSound {
 public:
  TDXSound();
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  void Initialize();
  void Finalize();
  bool Initialized() const { return mixer_ != nullptr; }

  // The primary buffer's format. Every sound is converted to the device's
  // own format while it is mixed, so this records the wish and changes
  // nothing that can be heard.
  void SetPrimaryFormat(uint32_t samplesPerSec, uint16_t bitsPerSample, uint16_t channels);
  uint32_t PrimarySamplesPerSec() const { return samplesPerSec_; }
  uint16_t PrimaryBitsPerSample() const { return bitsPerSample_; }
  uint16_t PrimaryChannels() const { return channels_; }

  const std::shared_ptr<TSoundMixer>& Mixer() const { return mixer_; }

 private:
  std::shared_ptr<TSoundMixer> mixer_;
  uint32_t samplesPerSec_ = 22050;
  uint16_t bitsPerSample_ = 8;
  uint16_t channels_ = 2;
};

// A streaming wave player (a channel), made on an initialised sound
// component. Setting FileName loads the file and raises ESoundError when it
// is missing or not a WAV file; the player then keeps what it had. A new
// file starts at position 0 and keeps the player playing if it was; the
// same name again changes nothing.
class TStreamWavePlayer {
 public:
  explicit TStreamWavePlayer(TDXSound& output);
  ~TStreamWavePlayer();
  TStreamWavePlayer(const TStreamWavePlayer&) = delete;
  TStreamWavePlayer& operator=(const TStreamWavePlayer&) = delete;

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name);

  uint32_t Position() const;
  void SetPosition(uint32_t ms);
  uint32_t Length() const;

  int32_t Volume() const;
  void SetVolume(int32_t value);
  int32_t Pan() const;
  void SetPan(int32_t value);

  // May change while playing: a looping sound that is unlooped ends at the
  // end of its current pass.
  bool Looped() const;
  void SetLooped(bool value);

  bool Playing() const;
  // Plays from the current position; a sound that has played to its end
  // starts again from the beginning. Nothing without a file.
  void Play();
  // Stops where it is; Play goes on from there.
  void Stop();

  // Streaming settings of the component; the mixer needs neither.
  bool AutoUpdate = false;
  uint32_t BufferLength = 1000;

 private:
  std::shared_ptr<TSoundMixer> mixer_;
  std::unique_ptr<TVoice> voice_;
  std::string fileName_;
};

// A media player over the audio device, in the shape of the VCL component
// over MCI: Open the FileName (WAV or MP3, told apart by its contents), Play,
// Stop, Position and Length in milliseconds, Start the first position.
// Opening a file that is missing or not a sound raises EMediaError and
// leaves the player closed; Play and seeking on a player that is not open
// raise it too, as MCI's "device not open" did, while Stop does nothing and
// Position and Length read 0. A play runs to the end of the file and stops
// there, with Position equal to Length; OnNotify then runs on the main
// thread (Application's loop) when Notify is set.
class TMediaPlayer {
 public:
  TMediaPlayer();
  ~TMediaPlayer();
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;

  std::string FileName;
  bool Enabled = true;
  bool Visible = false;
  bool Notify = true;
  std::function<void(TMediaPlayer& Sender)> OnNotify;

  void Open();
  void Close();
  bool IsOpen() const { return voice_ != nullptr; }
  void Play();
  void Stop();
  uint32_t Position() const;
  // Seeking stops the player at the new position, as MCI's seek does.
  void SetPosition(uint32_t ms);
  uint32_t Length() const;
  uint32_t Start() const { return 0; }
  bool Playing() const;

  // MCI's audio volume of the device, 0 (silent) to 1000 (full), linear in
  // amplitude; kept from file to file, clamped to that range, 1000 until it
  // is set.
  int32_t AudioVolume() const { return audioVolume_; }
  void SetAudioVolume(int32_t value);

  // Runs OnNotify when the play has ended since the last look; the main
  // loop calls it every turn, tests may call it themselves.
  void CheckNotify();

 private:
  // How long the loop may sleep before the play ends (-1: it will not end
  // by itself).
  int32_t MillisecondsToEnd() const;
  void RequireOpen(const char* command) const;

  std::shared_ptr<TSoundMixer> mixer_;
  std::unique_ptr<TVoice> voice_;
  int eventSource_ = 0;
  void* eventApplication_ = nullptr;
  int32_t audioVolume_ = 1000;
};

// The wave-out volume of the whole program, both channels 0..0xFFFF, put
// over everything that plays. False when there is no sound output.
bool SetWaveOutVolume(uint16_t left, uint16_t right);
uint16_t WaveOutVolumeLeft();
uint16_t WaveOutVolumeRight();

// Headless back end: whether the silent mixer acts as if an audio device is
// there (the default) or as a machine without one.
void SetHeadlessAudioDevice(bool present);

// What would be heard now: every playing sound of the output, in the order
// the players were made.
struct TAudibleVoice {
  std::string FileName;
  bool MediaPlayer = false;
  uint32_t Position = 0;
  uint32_t Length = 0;
  int32_t Volume = 0;
  int32_t Pan = 0;
  bool Looped = false;
  // Linear gains of the two channels after volume, pan and wave-out volume.
  double LeftGain = 0;
  double RightGain = 0;
};
std::vector<TAudibleVoice> AudibleVoices();

// The linear gain of an attenuation in hundredths of a decibel; 0 at -10,000.
double GainOfAttenuation(int32_t hundredthsDb);
