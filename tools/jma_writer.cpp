/*
 * Lays out animation files by reserving zeroed headers and tables first, filling them in place,
 * and appending the variable data behind them. EncodeJma builds the directory and attributes and
 * takes each action's block from EncodeBlock. The Solid and Animated makers prepare input for it,
 * while SetFirstFrameSize alters bytes already encoded and so depends on the same offsets.
 */
#include "tools/jma_writer.h"

#include <algorithm>
#include <cstddef>

#include "core/role_sets.h"

namespace {

// Overwrites bytes in place, low byte first, and never grows the vector: the position must already
// exist.
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = uint8_t(v);
  out[at + 1] = uint8_t(v >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> EncodeBlock(const JmaAction& a) {
  const size_t records = a.frames.size();
  // Pixels start after the 14-byte header, the records and 256 palette entries of 4 bytes: at 1078
  // for one frame.
  const size_t pixelsAt = 14 + records * 40 + 1024;
  std::vector<uint8_t> block(pixelsAt, 0);
  Put32(block, 10, uint32_t(records));
  for (size_t i = 0; i < 256; ++i) {
    block[14 + records * 40 + i * 4] = uint8_t(a.palette[i]);
    block[14 + records * 40 + i * 4 + 1] = uint8_t(a.palette[i] >> 8);
    block[14 + records * 40 + i * 4 + 2] = uint8_t(a.palette[i] >> 16);
  }
  for (size_t f = 0; f < records; ++f) {
    const JmaFrameSpec& frame = a.frames[f];
    // Rows are rounded up to a multiple of 4 bytes: width 5 gives 8, width 8 stays 8.
    const uint32_t stride = (frame.width + 3) & ~3u;
    const size_t at = 14 + f * 40;
    Put16(block, at + 12, frame.canvasWidth);
    Put16(block, at + 14, frame.canvasHeight);
    Put16(block, at + 16, frame.anchorX);
    Put16(block, at + 18, frame.anchorY);
    Put32(block, at + 20, stride * frame.height);
    // Taken before this frame's rows are appended, so it is where they will start, counted from
    // the block and not the file. With two frames the first starts at 1118; if that one is 5 x 3
    // it takes 24 bytes and the second starts at 1142.
    Put32(block, at + 24, uint32_t(block.size()));
    Put32(block, at + 28, frame.width);
    Put32(block, at + 32, frame.height);
    for (uint32_t y = 0; y < frame.height; ++y) {
      for (uint32_t x = 0; x < stride; ++x) {
        // In the padding this index already runs into the next row, so the width test below has to
        // come first. Pixels missing from a short list become 0xEE too, which keeps the data as
        // long as the record says.
        const size_t i = size_t(y) * frame.width + x;
        block.push_back(x < frame.width && i < frame.pixels.size() ? frame.pixels[i] : 0xEE);
      }
    }
  }
  return block;
}

}  // namespace

JmaFiles EncodeJma(const std::vector<JmaAction>& actions) {
  JmaFiles files;
  files.jma.assign(14 + actions.size() * 28, 0);
  files.jma[0] = 'J';
  files.jma[1] = 'M';
  files.jma[2] = 'A';
  Put16(files.jma, 10, uint16_t(actions.size()));
  files.jxa.assign(14 + actions.size() * 80, 0);
  for (size_t i = 0; i < actions.size(); ++i) {
    const JmaAction& a = actions[i];
    const std::vector<uint8_t> block = EncodeBlock(a);
    const size_t entry = 14 + i * 28;
    // The length byte and 19 characters fill the 20 bytes before the offset field; longer names
    // are cut.
    const size_t length = std::min<size_t>(a.name.size(), 19);
    files.jma[entry] = uint8_t(length);
    std::copy_n(a.name.begin(), length, files.jma.begin() + ptrdiff_t(entry + 1));
    // Must be read before the insert below, while the file's size is still the block's start: 42
    // for the first of one action.
    Put32(files.jma, entry + 20, uint32_t(files.jma.size()));
    Put32(files.jma, entry + 24, uint32_t(block.size()));
    files.jma.insert(files.jma.end(), block.begin(), block.end());

    const size_t attributes = 14 + i * 80;
    // Only 79 poses fit, because the last of the 80 bytes holds the pose count. A poseLimit of 0
    // counts as set.
    for (size_t p = 0; p < std::min<size_t>(a.framesPerPose.size(), 79); ++p)
      files.jxa[attributes + p] = a.framesPerPose[p];
    files.jxa[attributes + 79] =
        uint8_t(a.poseLimit >= 0 ? a.poseLimit : int32_t(a.framesPerPose.size()));
  }
  return files;
}

JmaAction SolidJmaAction(int32_t id, uint32_t width, uint32_t height, uint32_t colour) {
  JmaAction a;
  a.name = std::to_string(id) + ".act";
  a.framesPerPose = {1};
  JmaFrameSpec frame;
  frame.canvasWidth = uint16_t(width);
  frame.canvasHeight = uint16_t(height);
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(size_t(width) * height, 1);
  a.frames.push_back(frame);
  // Every other index is grey, so only index 1 shows the given colour.
  a.palette.fill(0x808080);
  a.palette[1] = colour;
  return a;
}

JmaAction SolidJmaFigure(int32_t id, uint32_t width, uint32_t height, uint32_t colour) {
  JmaAction a = SolidJmaAction(id, width, height, colour);
  a.framesPerPose.assign(63, 1);
  a.frames.assign(63, a.frames[0]);
  return a;
}

JmaAction AnimatedJmaFigure(int32_t id, uint32_t width, uint32_t height, uint32_t colour,
                            uint8_t frames) {
  JmaAction a = SolidJmaAction(id, width, height, colour);
  // The entries must add up to the number of frames: 4 frames a pose need 63 * 4 = 252 records.
  a.framesPerPose.assign(63, frames);
  a.frames.assign(size_t(63) * frames, a.frames[0]);
  return a;
}

void SetFirstFrameSize(JmaFiles& files, uint32_t width, uint32_t height) {
  // After the file header, the first directory entry and the action header.
  const size_t record = 14 + 28 + 14;
  // The record's data size and offset keep their old values, so they no longer agree with the
  // claimed size.
  Put32(files.jma, record + 28, width);
  Put32(files.jma, record + 32, height);
}

std::vector<std::pair<std::string, std::string>> EmptyRoleSetFiles() {
  // With no actions the file is 14 bytes, the signature and a count of 0, and the same bytes serve
  // every name.
  const JmaFiles empty = EncodeJma({});
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : RoleSetNames())
    files.emplace_back("jma/" + name + ".jma", std::string(empty.jma.begin(), empty.jma.end()));
  return files;
}
