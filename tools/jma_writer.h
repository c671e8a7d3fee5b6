#pragma once
// Writes character animation file pairs for tests: the .jma (header with the
// directory count, 28-byte directory entries, action blocks of header, 40-byte
// frame records, palette and padded pixel rows) and the matching .jxa
// (header, then 80 attribute bytes per directory entry).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct JmaFrameSpec {
  uint16_t canvasWidth = 64;
  uint16_t canvasHeight = 128;
  uint16_t anchorX = 0;
  uint16_t anchorY = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  // width x height palette indexes, top row first; rows are padded on writing.
  std::vector<uint8_t> pixels;
};

struct JmaAction {
  // The directory name; its part before the first "." is the action id.
  std::string name;
  // Frames per pose; the pose count (attribute 79) is their number unless poseLimit is set.
  std::vector<uint8_t> framesPerPose;
  int32_t poseLimit = -1;
  std::vector<JmaFrameSpec> frames;  // all frames of pose 0, then pose 1, ...
  // 256 entries as 0x00RRGGBB, written blue, green, red, unused.
  std::array<uint32_t, 256> palette{};
};

struct JmaFiles {
  std::vector<uint8_t> jma;
  std::vector<uint8_t> jxa;
};

JmaFiles EncodeJma(const std::vector<JmaAction>& actions);
// One action "<id>.act" of one pose and one frame of the given size, every pixel index 1.
JmaAction SolidJmaAction(int32_t id, uint32_t width, uint32_t height, uint32_t colour);
// The same frame in each of the 63 poses, as a figure that every action and heading draws.
JmaAction SolidJmaFigure(int32_t id, uint32_t width, uint32_t height, uint32_t colour);
// The same frame in each of the 63 poses, frames times over, as a figure whose every action
// runs through that many frames.
JmaAction AnimatedJmaFigure(int32_t id, uint32_t width, uint32_t height, uint32_t colour,
                            uint8_t frames);
// Makes the record of the first frame of the first action claim another
// width and height than its pixels have, as a damaged or hostile file does.
void SetFirstFrameSize(JmaFiles& files, uint32_t width, uint32_t height);
// A .jma of no actions (header only) for each of the character animation
// sets the start-up loader makes, under their relative names ("jma/001.jma"):
// the loader needs every one of them to exist.
std::vector<std::pair<std::string, std::string>> EmptyRoleSetFiles();
