#pragma once
// All sound of the client goes through the one sound object: background
// music, short effects, and looping sounds placed in the world that follow
// the listener. Music takes one of two roads: a streaming channel playing
// ".wav" files, or the main window's media player playing ".mp3" files.
// Every routine here does nothing while SoundReady is 0 and swallows what
// the sound output raises, ending at that point.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound_mixer.h"

constexpr int SoundChannelCount = 16;
constexpr int MusicChannel = 0;
constexpr int FirstSpotChannel = 2;
constexpr int LastSpotChannel = 7;
constexpr int FirstEffectChannel = 8;
constexpr int LastEffectChannel = 15;

class Tsound {
 public:
  // Makes the 16 channels on the sound component; musicPlayer is the main
  // window's second media player, the player road of the music.
  Tsound(TDXSound& output, TMediaPlayer& musicPlayer);
  ~Tsound();
  Tsound(const Tsound&) = delete;
  Tsound& operator=(const Tsound&) = delete;

  int32_t MusicVolume = 0;
  int32_t EffectVolume = 0;
  uint32_t ResumePosition = 0;
  std::string ResumeFile;
  // 0 music on the stream road; 1 unused; 2 to 7 placed sounds; 8 to 15 effects.
  std::array<std::unique_ptr<TStreamWavePlayer>, SoundChannelCount> Channels;
  uint32_t PausedPosition = 0;
  std::string PausedFile;

  TMediaPlayer& MusicPlayer() const { return *musicPlayer_; }

 private:
  TMediaPlayer* musicPlayer_;
};

struct TSoundSpot {
  int32_t SourceX = 0;
  int32_t SourceY = 0;
  int32_t Radius = 0;
};

extern Tsound* Sound;
extern uint8_t SoundReady;
extern uint8_t SoundMode;
extern std::string CurrentMusic;
// The placed sound of channels 2 to 7 (index 0 is channel 2).
extern std::array<TSoundSpot, LastSpotChannel - FirstSpotChannel + 1> SoundSpots;

// Called once by the main window's creation with its sound component and
// its second media player; SoundReady tells whether sound could start.
void InitSound(TDXSound& DXSound1, TMediaPlayer& MediaPlayer2);
void FreeSound();

// True on the stream road (channel 0 plays the music), false on the player road.
bool MusicOnStream();
// The key of the music now playing, from the road it takes: what a short interruption of the
// music starts again afterwards. Empty while sound is not ready.
std::string PlayingMusic();

// Callers pass 0 for the flag, which changes nothing.
void PlayEffect(const std::string& FileName, int32_t Flag = 0);
// The file on one channel of its own: an idle channel plays it, the same file starts again from
// the beginning, another file playing there is left alone. Nothing while effect sounds are off.
void PlayEffectOnChannel(const std::string& FileName, int Channel);
void PlayMapMusic(const std::string& FileName);
std::string ResolveMusicFile(const std::string& FileName);
bool IsFightMusic(const std::string& FileName);
void SetMusicLoop(bool Looped);
void StopAllSound();
void PauseGameSound();
void ResumeGameSound();
void RefreshMusic();
void LoopMediaMusic();
void ReactivateMusic();
void PlaySoundAt(const std::string& FileName, int32_t ListenerX, int32_t ListenerY, int32_t SourceX,
                 int32_t SourceY, int32_t Radius);
void UpdateSoundPositions(int32_t ListenerX, int32_t ListenerY);
void StopPositionalSounds();

// The names some callers know these routines by.
inline void MuteSound() {
  RefreshMusic();
}
inline void DipAmbientVolume() {
  ReactivateMusic();
}
