/*
 * Converts between 0xRRGGBB pixels and JPEG files in memory through libjpeg, one row at a time.
 * EncodeJpeg compresses a picture, BlockPattern makes one whose regions can be recognised, and
 * DecodeJpegWhole turns a file back into pixels. The library's calls depend on their order, since
 * each stage fixes or resets settings for the next.
 */
#include "tools/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

std::vector<uint8_t> EncodeJpeg(const JpegPicture& p) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  // A null buffer of size 0 makes the library allocate the output itself, and the caller has to
  // free it.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = JDIMENSION(p.width);
  info.image_height = JDIMENSION(p.height);
  info.input_components = p.components;
  info.in_color_space = p.components == 1 ? JCS_GRAYSCALE : p.components == 4 ? JCS_CMYK : JCS_RGB;
  // Needs the input colour space set above, and resets the other parameters, so quality,
  // progression and sampling must follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, p.quality, TRUE);
  if (p.progressive) jpeg_simple_progression(&info);
  // The defaults for colour input sample luma at 2 x 2 against 1 x 1 for chroma; equal factors
  // keep chroma at full resolution. Grey has no second or third component to set.
  if (p.components == 3 && p.fullChroma)
    for (int c = 0; c < 3; ++c)
      info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(size_t(p.width) * size_t(p.components));
  // Writing a row advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    const size_t y = info.next_scanline;
    for (size_t x = 0; x < size_t(p.width); ++x) {
      const uint32_t v = p.pixels.at(y * size_t(p.width) + x);
      JSAMPLE* s = &row[x * size_t(p.components)];
      if (p.components == 1) {
        s[0] = JSAMPLE(v >> 16);
      } else {
        s[0] = JSAMPLE(v >> 16);
        s[1] = JSAMPLE(v >> 8);
        s[2] = JSAMPLE(v);
        if (p.components == 4) s[3] = 0;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Flushes the remaining data and sets the final out and outSize, so the copy must come after it.
  jpeg_finish_compress(&info);
  std::vector<uint8_t> file(out, out + outSize);
  jpeg_destroy_compress(&info);
  // Destroying the compressor does not release the output buffer.
  std::free(out);
  return file;
}

JpegPicture BlockPattern(int32_t width, int32_t height) {
  JpegPicture p;
  p.width = width;
  p.height = height;
  p.pixels.resize(size_t(width) * size_t(height));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // Pixel (17, 9) lies in block (2, 1) and gets red 114, green 113, blue 167, or 0x7271A7. As
      // 37 and 53 are odd, red and green repeat only after 256 blocks, so no two blocks share a
      // colour up to 2048 pixels each way.
      const uint32_t bx = uint32_t(x / 8), by = uint32_t(y / 8);
      const uint32_t r = (bx * 37 + 40) & 0xFF, g = (by * 53 + 60) & 0xFF,
                     b = ((bx + by) * 29 + 80) & 0xFF;
      p.pixels[size_t(y) * size_t(width) + size_t(x)] = r << 16 | g << 8 | b;
    }
  return p;
}

std::vector<uint32_t> DecodeJpegWhole(const std::vector<uint8_t>& file, int32_t& width,
                                      int32_t& height) {
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    throw std::runtime_error("not a JPEG file");
  }
  // Has to stand between reading the header, which picks a default, and the start. It makes a grey
  // file come out as three equal bytes too, so a row is always width * 3 samples.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output size is read only once decompression has started, as that call settles it.
  width = int32_t(info.output_width);
  height = int32_t(info.output_height);
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  std::vector<JSAMPLE> row(size_t(width) * 3);
  while (info.output_scanline < info.output_height) {
    // Kept before the read, which moves output_scanline on to the next row.
    const size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (size_t x = 0; x < size_t(width); ++x)
      pixels[y * size_t(width) + x] =
          uint32_t(row[3 * x]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pixels;
}
