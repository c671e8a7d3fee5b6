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

// UTF-8 to UTF-16 little-endian with its byte-order mark; the fixtures' texts
// stay within the basic plane.
std::vector<uint8_t> Utf16(const std::string& utf8) {
  std::vector<uint8_t> out{0xFF, 0xFE};
  for (size_t i = 0; i < utf8.size();) {
    const uint8_t c = uint8_t(utf8[i]);
    uint32_t code = c;
    size_t more = 0;
    if (c >= 0xE0) {
      code = c & 0x0F;
      more = 2;
    } else if (c >= 0xC0) {
      code = c & 0x1F;
      more = 1;
    }
    for (size_t k = 1; k <= more && i + k < utf8.size(); ++k)
      code = code << 6 | (uint8_t(utf8[i + k]) & 0x3F);
    i += 1 + more;
    Put16(out, uint16_t(code));
  }
  return out;
}

// A 28-bit size in four bytes of seven bits, as the tag's header holds it.
void PutSyncsafe(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift : {21, 14, 7, 0}) out.push_back(uint8_t((v >> shift) & 0x7F));
}

void PutTextFrame(std::vector<uint8_t>& out, const char* id, const std::string& text, bool utf16) {
  if (text.empty()) return;
  const std::vector<uint8_t> bytes =
      utf16 ? Utf16(text) : std::vector<uint8_t>(text.begin(), text.end());
  PutText(out, id);
  const uint32_t size = uint32_t(bytes.size() + 1);
  for (int shift : {24, 16, 8, 0}) out.push_back(uint8_t(size >> shift));
  out.push_back(0);
  out.push_back(0);
  out.push_back(utf16 ? 1 : 0);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> Id3v2Tag(const Mp3Shape& shape) {
  const bool utf16 = shape.Tag == Mp3TagKind::Id3v2Utf16;
  std::vector<uint8_t> frames;
  PutTextFrame(frames, "TIT2", shape.Title, utf16);
  PutTextFrame(frames, "TPE1", shape.Artist, utf16);
  PutTextFrame(frames, "TALB", shape.Album, utf16);
  std::vector<uint8_t> out;
  PutText(out, "ID3");
  out.push_back(3);
  out.push_back(0);
  out.push_back(0);
  PutSyncsafe(out, uint32_t(frames.size()));
  out.insert(out.end(), frames.begin(), frames.end());
  return out;
}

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
  const bool tagged = !shape.Title.empty() || !shape.Artist.empty() || !shape.Album.empty();
  std::vector<uint8_t> out;
  if (tagged && shape.Tag != Mp3TagKind::Id3v1) out = Id3v2Tag(shape);
  for (uint32_t f = 0; f < shape.Frames; ++f) {
    out.insert(out.end(), FrameHeader, FrameHeader + 4);
    // All-zero side information and main data: every granule is silence.
    out.resize(out.size() + FrameBytes - 4, 0);
  }
  if (tagged && shape.Tag == Mp3TagKind::Id3v1) {
    PutText(out, "TAG");
    PutField(out, shape.Title, 30);
    PutField(out, shape.Artist, 30);
    PutField(out, shape.Album, 30);
    PutField(out, "", 4 + 30);
    out.push_back(255);
  }
  return out;
}

uint32_t Mp3FramesMs(uint32_t frames) {
  return uint32_t(uint64_t(frames) * SamplesPerFrame * 1000 / 44100);
}
