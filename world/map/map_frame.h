#pragma once
// Tpx_MapFrame: the mini-map frame (global px_MapFrame, made by the start-up
// loader). It shows the explored image of TPx_SmallMap with the screen's
// rectangle, the party's and the player's points and the ping; it follows the
// player or is scrolled with its eight arrows.
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "world/map/small_map.h"

class TMap;
class TPx_FixedButton;

// The small layout at the top right of the screen; the image is shown inside
// its 3-pixel border.
constexpr int32_t MapFrameLeft = 640;
constexpr int32_t MapFrameTop = 0;
constexpr int32_t MapFrameWidth = 160;
constexpr int32_t MapFrameHeight = 130;
constexpr int32_t MapFrameBorder = 3;
constexpr int32_t MapFrameInnerWidth = MapFrameWidth - 2 * MapFrameBorder;
constexpr int32_t MapFrameInnerHeight = MapFrameHeight - 2 * MapFrameBorder;
// Pixels per frame that a held arrow scrolls.
constexpr int32_t MapFrameScrollSpeed = 2;

class Tpx_MapFrame : public TPx_Form {
 public:
  Tpx_MapFrame();

  TPx_SmallMap SmallMap;
  bool Follow = true;
  int32_t SpeedX = 0;
  int32_t SpeedY = 0;
  bool Large = false;
  int32_t GpsIcon = -1;
  TPx_FixedButton* FollowButton = nullptr;
  // nW, n, nE, w, e, SW, s, sE.
  std::array<TPx_FixedButton*, 8> Arrows{};

  int32_t InnerWidth() const { return Width - 2 * MapFrameBorder; }
  int32_t InnerHeight() const { return Height - 2 * MapFrameBorder; }
  // The map the mini-map shows, null when none.
  TMap* ShownMap() const { return SmallMap.SourceMap; }

  // Entering the world and each scene change while the mini-map is on.
  void SetMap(TMap* map);
  // The game state is rebuilt: the explored cells are saved.
  void SaveAndClear();
  // The small layout; the arrows go and the map is saved and let go.
  void ShowSmall();
  // Each frame of the world while the mini-map is on.
  void DrawSmallMap();
  // Message 64/2: u32 id at body byte 2, the player the ping pulses over.
  void ReceivePing(const std::string& data);

  void Draw() override;
  void Update() override;

 private:
  void SetArrowsVisible(bool Flag);
  void DrawImage(int32_t x, int32_t y);
  void DrawScreenRect(int32_t x, int32_t y);
  void DrawPoint(int32_t icon, const TRect& src, int32_t worldX, int32_t worldY, int32_t x,
                 int32_t y);
  void DrawPartyPoints(int32_t x, int32_t y);
};

extern Tpx_MapFrame* px_MapFrame;
