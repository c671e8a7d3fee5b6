#pragma once
// The frame's globals that the main window sets and the drawing code of every
// subsystem reads: the screen's size and centre, the world's frame buffer and
// its tiles, the tick of the frame being drawn, the mouse mode; and the two
// parts of the main window that drawing and text wrapping need, reached
// without the window itself.
#include <array>
#include <cstdint>

class TDirectDrawSurface;
struct TTEBreak;

// Globals set by the main window's creation.
extern uint8_t Rgb555Display;
extern std::array<int8_t, 256> CursorTable;
extern uint16_t ScreenWidth;
extern uint16_t ScreenHeight;
extern uint16_t ScreenCenterX;
extern uint16_t ScreenCenterY;
extern TDirectDrawSurface* RoleFrameSurface;

// The frame buffer of the world (ScreenWidth x ScreenHeight 16-bit pixels),
// its frozen copy, and the 20 x 15 tiles of 40 x 40 pixels cut from it.
extern uint16_t* StillBuf;
extern uint16_t* FrozenBuf;
// Makes StillBuf, all 0, of the screen's size; frees it and nulls StillBuf.
void MakeStillBuf();
void FreeStillBuf();
constexpr int GridColumns = 20;
constexpr int GridRows = 15;
constexpr int GridTileSize = 40;
extern std::array<std::array<uint16_t*, GridRows>, GridColumns> GridBuf;
// Pixels per step of each tile while the tiles fall or drop in.
extern std::array<std::array<int32_t, GridRows>, GridColumns> TileSpeed;
// timeGetTime at the start of every drawn tick.
extern uint32_t FrameTime;
// The mouse mode of the picking action in force (0 none), which the main
// window's input sets and the characters' clicks read.
extern uint8_t MouseMode;

// The display's back surface, which the frame is drawn on; null while the
// main window or its display does not exist.
TDirectDrawSurface* BackSurface();
// The main window's word breaker, null while there is none (the break
// functions then break nothing).
TTEBreak* WordBreakHandle();
