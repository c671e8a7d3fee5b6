#include "platform/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

// libjpeg reports fatal errors through a callback that must not return; it
// jumps back to the read that started the decoding. No object with a
// destructor lives in the frames between the jump and its target: the work
// memory belongs to libjpeg's own pools, freed by jpeg_destroy_decompress.

namespace {

struct TErrorManager {
  jpeg_error_mgr Pub;
  std::jmp_buf Jump;
  int32_t Result = ijlOk;
  bool Truncated = false;
  // A region decode stops at the first sign of missing data rather than
  // decoding the rest of a lying picture as empty.
  bool StopWhenTruncated = false;
};

TErrorManager& Manager(j_common_ptr info) {
  return *reinterpret_cast<TErrorManager*>(info->err);
}

void ErrorExit(j_common_ptr info) {
  TErrorManager& err = Manager(info);
  switch (err.Pub.msg_code) {
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE:
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
      err.Result = ijlErrTooLarge;
      break;
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_J_COLORSPACE:
      err.Result = ijlErrUnsupported;
      break;
    default:
      err.Result = ijlErrBadData;
  }
  std::longjmp(err.Jump, 1);
}

// Warnings are counted, not printed; the end of the data before the picture
// is complete fails the decode that needed the missing part.
void EmitMessage(j_common_ptr info, int level) {
  TErrorManager& err = Manager(info);
  if (level >= 0) return;
  ++err.Pub.num_warnings;
  if (err.Pub.msg_code != JWRN_JPEG_EOF && err.Pub.msg_code != JWRN_HIT_MARKER) return;
  err.Truncated = true;
  if (err.StopWhenTruncated) {
    err.Result = ijlErrTruncated;
    std::longjmp(err.Jump, 1);
  }
}

void OutputMessage(j_common_ptr) {}

// Pixels decoded around a region: the largest iMCU (4:2:0 sampling) wide.
constexpr int32_t Margin = 16;

void Prepare(jpeg_decompress_struct& info, TErrorManager& err) {
  info.err = jpeg_std_error(&err.Pub);
  err.Pub.error_exit = ErrorExit;
  err.Pub.emit_message = EmitMessage;
  err.Pub.output_message = OutputMessage;
}

bool Oversized(const jpeg_decompress_struct& info) {
  return info.image_width == 0 || info.image_height == 0 ||
         info.image_width > JDIMENSION(JpegMaxSide) || info.image_height > JDIMENSION(JpegMaxSide);
}

int32_t ReadParams(TIjlProperties* p) {
  jpeg_decompress_struct info;
  TErrorManager err;
  Prepare(info, err);
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&info);
    return err.Result;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = JpegMaxWorkBytes;
  jpeg_mem_src(&info, p->InputBytes, p->InputSize);
  jpeg_read_header(&info, TRUE);
  int32_t result = ijlOk;
  if (Oversized(info)) {
    result = ijlErrTooLarge;
  } else {
    p->Width = int32_t(info.image_width);
    p->Height = int32_t(info.image_height);
    p->Channels = info.num_components;
  }
  jpeg_destroy_decompress(&info);
  return result;
}

bool RegionMatchesOutput(const TIjlProperties* p) {
  const TRect& r = p->Region;
  return r.Left < r.Right && r.Top < r.Bottom && p->OutputBytes != nullptr &&
         p->OutputPadding >= 0 && int64_t{r.Right} - r.Left == p->OutputWidth &&
         int64_t{r.Bottom} - r.Top == p->OutputHeight &&
         (p->OutputColour == ijlBgr || p->OutputColour == ijlRgb565);
}

// The decoder's error jump returns from this function at once, so no local
// is read after it: the optimiser's warning about locals a longjmp might
// clobber does not apply here. Clang has no such warning.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wclobbered"
#endif
int32_t ReadRegion(TIjlProperties* p) {
  if (!RegionMatchesOutput(p)) return ijlErrBadRegion;
  const TRect region = p->Region;
  const size_t pixelBytes = p->OutputColour == ijlBgr ? 3 : 2;
  const size_t outRowBytes = size_t(p->OutputWidth) * pixelBytes;
  const size_t outPitch = outRowBytes + size_t(p->OutputPadding);

  jpeg_decompress_struct info;
  TErrorManager err;
  Prepare(info, err);
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&info);
    return err.Result;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = JpegMaxWorkBytes;
  jpeg_mem_src(&info, p->InputBytes, p->InputSize);
  jpeg_read_header(&info, TRUE);

  int32_t result = ijlOk;
  if (Oversized(info)) {
    result = ijlErrTooLarge;
  } else if (region.Left < 0 || region.Top < 0 || JDIMENSION(region.Right) > info.image_width ||
             JDIMENSION(region.Bottom) > info.image_height) {
    result = ijlErrBadRegion;
  } else if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    result = ijlErrUnsupported;
  }
  if (result != ijlOk) {
    jpeg_destroy_decompress(&info);
    return result;
  }

  err.StopWhenTruncated = true;
  info.out_color_space = p->OutputColour == ijlBgr ? JCS_EXT_BGR : JCS_RGB565;
  info.dither_mode = JDITHER_NONE;
  info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&info);

  // Upsampled colour at the edge of a crop or a skip is not what the whole
  // picture has there, so the decoded part reaches one iMCU past the region
  // on every side where the picture goes on; the crop itself starts at the
  // iMCU column at or left of what it is asked for.
  const JDIMENSION left = JDIMENSION(std::max(0, region.Left - Margin));
  const JDIMENSION right = std::min(JDIMENSION(region.Right) + Margin, info.output_width);
  JDIMENSION cropLeft = left;
  JDIMENSION cropWidth = right - left;
  if (cropWidth < info.output_width) jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
  const JDIMENSION top = JDIMENSION(std::max(0, region.Top - Margin));
  if (top > 0) jpeg_skip_scanlines(&info, top);

  const size_t inRowBytes = size_t(info.output_width) * pixelBytes;
  JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                             JDIMENSION(inRowBytes), 1);
  const size_t skip = (size_t(region.Left) - cropLeft) * pixelBytes;
  for (JDIMENSION y = top; y < JDIMENSION(region.Bottom); ++y) {
    if (jpeg_read_scanlines(&info, row, 1) != 1) {
      err.Truncated = true;
      break;
    }
    if (y >= JDIMENSION(region.Top))
      std::memcpy(p->OutputBytes + size_t(y - JDIMENSION(region.Top)) * outPitch, row[0] + skip,
                  outRowBytes);
  }
  if (err.Truncated) result = ijlErrTruncated;
  jpeg_destroy_decompress(&info);
  return result;
}
#pragma GCC diagnostic pop

}  // namespace

int32_t ijlInit(TIjlProperties* properties) {
  if (!properties) return ijlErrBadArgument;
  *properties = TIjlProperties{};
  properties->Initialised = true;
  return ijlOk;
}

int32_t ijlFree(TIjlProperties* properties) {
  if (!properties) return ijlErrBadArgument;
  *properties = TIjlProperties{};
  return ijlOk;
}

int32_t ijlRead(TIjlProperties* properties, int32_t ioType) {
  if (!properties) return ijlErrBadArgument;
  if (!properties->Initialised) return ijlErrNotInitialised;
  if (!properties->InputBytes || properties->InputSize == 0) return ijlErrNoInput;
  switch (ioType) {
    case ijlReadParams:
      return ReadParams(properties);
    case ijlReadRegion:
      return ReadRegion(properties);
    default:
      return ijlErrBadArgument;
  }
}

const char* ijlErrorStr(int32_t code) {
  switch (code) {
    case ijlOk:
      return "No error";
    case ijlErrNotInitialised:
      return "The decoder was not initialised";
    case ijlErrBadArgument:
      return "Bad argument";
    case ijlErrNoInput:
      return "No JPEG data";
    case ijlErrBadData:
      return "The data is not a readable JPEG picture";
    case ijlErrTruncated:
      return "The JPEG data ends before the picture";
    case ijlErrTooLarge:
      return "The JPEG picture is too large";
    case ijlErrBadRegion:
      return "The region lies outside the picture or does not match the output";
    case ijlErrUnsupported:
      return "The picture's colour space cannot be converted";
    default:
      return "Unknown error";
  }
}
