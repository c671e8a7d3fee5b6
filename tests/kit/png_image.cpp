#include "tests/kit/png_image.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

bool ReadPng(const std::string& path, TPngImage& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return false;
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return false;
  }
  image.Width = int32_t(png.width);
  image.Height = int32_t(png.height);
  image.Rgb = std::move(rgb);
  return true;
}

bool WritePng(const std::string& path, const TPngImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Rgb.size() != size_t(image.Width) * size_t(image.Height) * 3) {
    return false;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.Width);
  png.height = png_uint_32(image.Height);
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, path.c_str(), 0, image.Rgb.data(), 0, nullptr) != 0;
}

TPngImage ImageFromPixels16(const uint16_t* bits, int32_t pitch, int32_t width, int32_t height,
                            bool rgb555) {
  TPngImage image;
  image.Width = width;
  image.Height = height;
  image.Rgb.reserve(size_t(width) * size_t(height) * 3);
  const auto widen5 = [](uint32_t v) { return uint8_t(v << 3 | v >> 2); };
  const auto widen6 = [](uint32_t v) { return uint8_t(v << 2 | v >> 4); };
  for (int32_t y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(bits) + y * pitch);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      if (rgb555) {
        image.Rgb.push_back(widen5(p >> 10 & 31));
        image.Rgb.push_back(widen5(p >> 5 & 31));
      } else {
        image.Rgb.push_back(widen5(p >> 11 & 31));
        image.Rgb.push_back(widen6(p >> 5 & 63));
      }
      image.Rgb.push_back(widen5(p & 31));
    }
  }
  return image;
}

int64_t CountDifferentPixels(const TPngImage& a, const TPngImage& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Rgb.size() != b.Rgb.size()) return -1;
  int64_t different = 0;
  for (size_t i = 0; i + 2 < a.Rgb.size(); i += 3) {
    if (a.Rgb[i] != b.Rgb[i] || a.Rgb[i + 1] != b.Rgb[i + 1] || a.Rgb[i + 2] != b.Rgb[i + 2]) {
      ++different;
    }
  }
  return different;
}

bool UpdateExpectedRequested() {
  if (const char* flag = std::getenv("CLIENT_UPDATE_GOLDEN");
      flag != nullptr && *flag != '\0' && std::strcmp(flag, "0") != 0) {
    return true;
  }
  // The test program's own arguments, zero-separated.
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  const std::string args((std::istreambuf_iterator<char>(cmdline)),
                         std::istreambuf_iterator<char>());
  size_t start = 0;
  while (start < args.size()) {
    const size_t end = args.find('\0', start);
    const std::string arg = args.substr(start, end == std::string::npos ? end : end - start);
    if (arg == "--update_expected") return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}
