#pragma once
// Sound fixtures for tests: PCM WAV files of a given length (a quiet sine,
// so that a real mix is not silent), and MP3 files made of silent MPEG-1
// Layer III frames, which libmpg123 decodes and TagLib reads.
#include <cstdint>
#include <string>
#include <vector>

struct WavShape {
  uint32_t SampleRate = 22050;
  uint16_t Channels = 1;
  uint16_t BitsPerSample = 16;  // 8 or 16
  uint32_t LengthMs = 1000;
  double Frequency = 440.0;
  double Amplitude = 0.25;  // of full scale
};

std::vector<uint8_t> MakeWav(const WavShape& shape);

// Where an MP3 file's title and artist are written: an ID3v1 tag after the
// frames, or an ID3v2.3 tag before them with its texts as Latin-1 bytes or
// as UTF-16 (the texts given as UTF-8).
enum class Mp3TagKind { Id3v1, Id3v2Latin1, Id3v2Utf16 };

// About 26 ms a frame at 44,100 Hz; Title, Artist and Album go into a tag of
// the given kind when any is given.
struct Mp3Shape {
  uint32_t Frames = 40;
  std::string Title;
  std::string Artist;
  Mp3TagKind Tag = Mp3TagKind::Id3v1;
  std::string Album{};
};

std::vector<uint8_t> MakeMp3(const Mp3Shape& shape);
// Length in milliseconds of that many frames.
uint32_t Mp3FramesMs(uint32_t frames);
