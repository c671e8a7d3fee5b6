#pragma once
// TSportDemo: the demonstration scene (mini-game kind 255), a full-screen picture with one
// figure standing on its shadow; kept in SportDemo while it runs.
#include <cstdint>
#include <memory>

#include "games/base_sport.h"
#include "platform/types.h"

class TDemoHum;

// The scene's background JPEG, its shadow picture, and the NPC the figure is dressed as.
constexpr const char* SportDemoBack = "51007";
constexpr const char* SportDemoShadow = "Shadow";
constexpr uint16_t SportDemoNpc = 10001;
// Where the figure stands, on the screen.
constexpr int32_t SportDemoSpot = 300;

class TSportDemo : public TBaseSport {
 public:
  TSportDemo();
  ~TSportDemo() override;

  void Update();
  void Draw();
  void DrawOver();

  int32_t BackIndex = -1;
  int32_t ShadowIndex = -1;
  std::unique_ptr<TDemoHum> Figure;
  TRect ShadowRect{0, 0, 23, 11};
};

extern TSportDemo* SportDemo;
