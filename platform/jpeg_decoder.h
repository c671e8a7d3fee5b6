#pragma once
// The JPEG decoder the picture code was written against: a properties record
// passed to every call, one call that reads a picture's parameters from a
// whole JPEG file in memory and one that decodes a rectangle of it. Results
// below 0 are failures; ijlErrorStr names them.
//
// Pictures wider or higher than JpegMaxSide are refused when their parameters
// are read, so that a few bytes of header cannot make the decoder allocate
// for a picture the data cannot hold; the decoder's own working memory is
// limited to JpegMaxWorkBytes (a progressive picture keeps all its
// coefficients while it is decoded).
#include <cstdint>

#include "platform/types.h"

constexpr int32_t JpegMaxSide = 16384;
constexpr long JpegMaxWorkBytes = 256L * 1024 * 1024;

// What ijlRead does.
enum TIjlIoType : int32_t {
  ijlReadParams = 1,  // fill Width, Height and Channels from the header
  ijlReadRegion = 7,  // decode Region into the output buffer
};

// How ijlReadRegion lays out each output pixel.
enum TIjlColour : int32_t {
  ijlBgr = 2,      // three bytes: blue, green, red
  ijlRgb565 = 16,  // one little-endian RGB565 word, channels cut to 5, 6 and 5 bits
};

enum TIjlResult : int32_t {
  ijlOk = 0,
  ijlErrNotInitialised = -1,
  ijlErrBadArgument = -2,
  ijlErrNoInput = -3,
  ijlErrBadData = -4,      // not a JPEG file, or damaged
  ijlErrTruncated = -5,    // the data ends before the picture does
  ijlErrTooLarge = -6,     // wider or higher than JpegMaxSide, or out of work memory
  ijlErrBadRegion = -7,    // the region is empty, outside the picture or unlike the output
  ijlErrUnsupported = -8,  // the picture's colours cannot be turned into the output's
};

struct TIjlProperties {
  bool Initialised = false;

  // The whole JPEG file; the caller keeps it alive while the record is used.
  const uint8_t* InputBytes = nullptr;
  uint32_t InputSize = 0;

  // Filled by ijlReadParams.
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Channels = 0;  // 1 grey, 3 colour, 4 CMYK or YCCK

  // For ijlReadRegion: the rectangle in picture pixels, and the caller's
  // buffer of OutputHeight rows, each of OutputWidth pixels followed by
  // OutputPadding bytes. OutputWidth and OutputHeight must be the region's
  // width and height. Grey pictures come out as colours with equal channels.
  TRect Region;
  uint8_t* OutputBytes = nullptr;
  int32_t OutputWidth = 0;
  int32_t OutputHeight = 0;
  int32_t OutputPadding = 0;
  TIjlColour OutputColour = ijlBgr;
};

// Prepares the record: every field back to its default, then Initialised.
int32_t ijlInit(TIjlProperties* properties);
int32_t ijlRead(TIjlProperties* properties, int32_t ioType);
// Forgets what the record held; it must be initialised again before a read.
int32_t ijlFree(TIjlProperties* properties);
// A text for any result code, never null.
const char* ijlErrorStr(int32_t code);
