#include "tools/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, uint16_t(v));
  Put16(out, uint16_t(v >> 16));
}

void PutText(std::vector<uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + std::strlen(text));
}

void PutField(std::vector<uint8_t>& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

constexpr double Pi = 3.14159265358979323846;
// MPEG-1 Layer III, 128 kbit/s, 44,100 Hz, no padding, no CRC, stereo.
constexpr uint8_t FrameHeader[4] = {0xFF, 0xFB, 0x90, 0x04};
constexpr size_t FrameBytes = 144 * 128000 / 44100;
constexpr uint32_t SamplesPerFrame = 1152;

}  // namespace

std::vector<uint8_t> MakeWav(const WavShape& shape) {
  const uint32_t frames = uint32_t(uint64_t(shape.SampleRate) * shape.LengthMs / 1000);
  const uint16_t bytesPerSample = shape.BitsPerSample / 8;
  const uint32_t dataBytes = frames * shape.Channels * bytesPerSample;
  std::vector<uint8_t> out;
  PutText(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, shape.Channels);
  Put32(out, shape.SampleRate);
  Put32(out, shape.SampleRate * shape.Channels * bytesPerSample);
  Put16(out, uint16_t(shape.Channels * bytesPerSample));
  Put16(out, shape.BitsPerSample);
  PutText(out, "data");
  Put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const double s = shape.Amplitude * std::sin(2 * Pi * shape.Frequency * i / shape.SampleRate);
    for (uint16_t c = 0; c < shape.Channels; ++c) {
      if (bytesPerSample == 1)
        out.push_back(uint8_t(std::clamp(128.0 + s * 127.0, 0.0, 255.0)));
      else
        Put16(out, uint16_t(int16_t(std::lround(s * 32767.0))));
    }
  }
  return out;
}

std::vector<uint8_t> MakeMp3(const Mp3Shape& shape) {
  std::vector<uint8_t> out;
  for (uint32_t f = 0; f < shape.Frames; ++f) {
    out.insert(out.end(), FrameHeader, FrameHeader + 4);
    // All-zero side information and main data: every granule is silence.
    out.resize(out.size() + FrameBytes - 4, 0);
  }
  if (!shape.Title.empty() || !shape.Artist.empty()) {
    PutText(out, "TAG");
    PutField(out, shape.Title, 30);
    PutField(out, shape.Artist, 30);
    PutField(out, "", 30 + 4 + 30);
    out.push_back(255);
  }
  return out;
}

uint32_t Mp3FramesMs(uint32_t frames) {
  return uint32_t(uint64_t(frames) * SamplesPerFrame * 1000 / 44100);
}
