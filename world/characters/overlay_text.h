#pragma once
// The overlay text style shared by the texts over characters and the screen
// counters: 8 pixels a character with a shadow, onto the back surface.
#include <cstdint>
#include <string>

// The colours the overlays write in.
constexpr uint16_t OverlayWhite = 65535;
constexpr uint16_t OverlayYellow = 65504;
constexpr uint16_t OverlayOrange = 64512;
constexpr uint16_t OverlayPink = 64799;
constexpr uint16_t OverlayRed = 64299;
constexpr uint16_t OverlayPurple = 63519;
constexpr uint16_t OverlayBlue = 21951;
constexpr uint16_t OverlayCyan = 2047;
constexpr uint16_t OverlayDark = 2113;

// The text beginning at x.
void OverlayTextFrom(int32_t x, int32_t y, uint16_t colour, const std::string& text);
// The text centred on x, 4 pixels a character to the left.
void OverlayText(int32_t x, int32_t y, uint16_t colour, const std::string& text);

// True while the local player fights.
bool LocalInFight();
// The side of an organisation in the current siege war: 1 the defenders and their ally,
// 2 any other; 0 while nothing is known.
uint8_t WarSideOf(int32_t organ);
