#pragma once
// The choice of the current map's background music: a track number 1..23
// from the local player's map number and scene mode, the sound mode, the
// map's first ground picture and the siege cities, and the track's file,
// played through the sound layer's map music.
#include <cstdint>
#include <string>

constexpr int32_t MapTrackCount = 23;
// No track: the map's music is the plain wave "Sound\WC0003.wav" played
// directly (the maps whose first piece is 10801 or 10851).
constexpr int32_t MapTrackOwnWave = -1;

// What the choice reads, gathered so that the rules are one function of it.
struct TMapMusicFacts {
  uint8_t SoundMode = 0;
  uint16_t MapNo = 0;
  uint8_t SceneMode = 0;
  int32_t FirstPiece = 0;      // the number of the map's first piece, 0 when none
  bool SiegeCityOpen = false;  // the map is a siege city's whose state byte is 1
};

// The track the rules give, 0 for no music, MapTrackOwnWave for the plain wave.
int32_t ChooseMapTrack(const TMapMusicFacts& facts);
// The track's file under the program folder ("Mp3s\WM0013.mp3"), empty for
// a track without a file in that sound mode or outside 1..23.
std::string MapTrackFile(uint8_t soundMode, int32_t track);

// Chooses the current map's track from the local player and the map, and plays it.
void ChooseMapMusic();
// Plays the track's file as map music; a track without a file does nothing.
void PlayTrack(uint8_t soundMode, int32_t track);
