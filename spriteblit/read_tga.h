#pragma once
// TTgaLoader: reads a TGA picture into 16-bit pixels of the library's format
// and alpha bytes on the 0..31 scale of the alpha-map blends.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TTgaLoader {
 public:
  // Both read fileName into pixels and alpha (width x height entries each,
  // top row first) and set width and height. A failure throws (a
  // std::runtime_error naming the fault) with width and height set to 0 and
  // the buffers untouched. A picture with more pixels than either buffer holds is a
  // failure. What a damaged file does not supply reads as pixel 0, alpha 0.
  void LoadAs565(const std::string& fileName, std::span<uint16_t> pixels, std::span<uint8_t> alpha,
                 uint16_t& width, uint16_t& height);
  void LoadAs555(const std::string& fileName, std::span<uint16_t> pixels, std::span<uint8_t> alpha,
                 uint16_t& width, uint16_t& height);

  // The same from a file already in memory.
  void Decode(std::span<const uint8_t> file, bool as565, std::span<uint16_t> pixels,
              std::span<uint8_t> alpha, uint16_t& width, uint16_t& height);

 private:
  void Load(const std::string& fileName, bool as565, std::span<uint16_t> pixels,
            std::span<uint8_t> alpha, uint16_t& width, uint16_t& height);

  // Receives the whole file at each load.
  std::vector<uint8_t> Stream;
};
