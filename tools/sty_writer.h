#pragma once
// Story scene files (sty\<name>.sty) made at test time: the 25-byte header,
// the main role, the roles, the pictures, the ground, the timeline's hold
// times and effect bytes, then the talks (record 0 written blank). Each
// record's last step number is its step count less one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StyRoleStep {
  int32_t x = 0;
  int32_t y = 0;
  int32_t speed = 2;
  int32_t action = 0;
  int32_t holdFrame = 0;
  uint8_t drawMode = 0;
  uint8_t sound = 0;
};

struct StyRole {
  int32_t npcId = 0;
  int32_t startFrame = 0;
  int32_t direction = 0;
  std::vector<StyRoleStep> steps;  // at least one
};

struct StyPictureStep {
  int32_t x = 0;
  int32_t y = 0;
  int32_t speed = 2;
  int32_t holdFrame = 0;
  uint8_t sound = 0;
};

struct StyPicture {
  std::string name;  // cut to 13 characters
  int32_t startFrame = 0;
  int32_t keyColour = 0x07E0;
  int32_t level = 255;
  int32_t rows = 1;
  int32_t columns = 1;
  int32_t frameInterval = 200;
  std::vector<StyPictureStep> steps;
};

struct StyGroundStep {
  int32_t x = 400;  // the scene point at the screen's centre
  int32_t y = 300;
  int32_t speed = 2;
};

struct StyGround {
  std::string name;
  int32_t startFrame = 0;
  std::vector<StyGroundStep> steps;
};

struct StyFrame {
  uint32_t hold = 0;  // ms
  uint8_t a = 0, b = 0, c = 0, d = 0;
};

struct StyTalk {
  uint32_t speaker = 65535;
  uint32_t textId = 0;
  int32_t startFrame = 0;
  int32_t duration = 0;
};

struct StyScene {
  std::optional<StyRole> mainRole;
  std::vector<StyRole> roles;
  std::vector<StyPicture> pictures;
  std::optional<StyGround> ground;
  // Frames 0..FrameCount; with fewer than two the file has FrameCount 0 and no timeline.
  std::vector<StyFrame> frames;
  std::vector<StyTalk> talks;  // talks 1..TalkCount
};

std::vector<uint8_t> EncodeSty(const StyScene& scene);
