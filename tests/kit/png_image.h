#pragma once
// PNG pictures for pixel goldens: 8-bit RGB, read and written with libpng.
//
// A golden is regenerated only on purpose: set CLIENT_UPDATE_GOLDEN=1 in the
// environment or pass --update_expected to the test program, and the test
// writes the picture it drew instead of comparing with the stored one.
#include <cstdint>
#include <string>
#include <vector>

struct TPngImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Rgb;  // Width x Height x 3, rows top to bottom

  bool operator==(const TPngImage&) const = default;
};

bool ReadPng(const std::string& path, TPngImage& image);
bool WritePng(const std::string& path, const TPngImage& image);

// 16-bit pixels (pitch in bytes) to RGB, each channel widened so that white
// stays 255.
TPngImage ImageFromPixels16(const uint16_t* bits, int32_t pitch, int32_t width, int32_t height,
                            bool rgb555);

// Number of pixels that differ, or -1 when the sizes differ.
int64_t CountDifferentPixels(const TPngImage& a, const TPngImage& b);

bool UpdateExpectedRequested();
