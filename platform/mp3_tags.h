#pragma once
// The tags of an MP3 file (title, artist, playing time), for the music
// player's list. Texts come back in code page 874: tags stored as Latin-1
// are taken byte for byte (the players' Thai tags are code-page bytes
// declared as Latin-1), Unicode tags are converted.
#include <cstdint>
#include <string>

struct TMp3Tags {
  // The file has an ID3 tag (version 1 or 2); without one the texts are empty.
  bool Tagged = false;
  std::string Title;
  std::string Artist;
  std::string Album;
  uint32_t LengthMs = 0;
};

// False when the file is missing or not an MP3 file; tags is then left empty.
bool ReadMp3Tags(const std::string& fileName, TMp3Tags& tags);
