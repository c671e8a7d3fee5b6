// The debug view of a map's event zones, drawn over the world on the main
// window's test command.
#include <algorithm>

#include "platform/text_output.h"
#include "ui/gr_basic.h"
#include "world/events/event_objects.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

constexpr int32_t CellSize = 20;
constexpr int32_t HatchStep = 8;  // a cross-hatch brush's period

}  // namespace

void TZone::DrawCells(uint32_t Colour) const {
  if (!Player) return;
  // A zone of no columns or rows still shows one cell across.
  const int64_t columns = std::max(Columns, 1);
  const int64_t rows = std::max(Rows, 1);
  const int64_t left = int64_t(X) - Player->X + Player->ScreenX;
  const int64_t top = int64_t(Y) - Player->Y + Player->ScreenY;
  // Only the cells on the 800 x 600 screen are drawn.
  const auto first = [](int64_t origin) { return std::max<int64_t>(0, -origin / CellSize - 1); };
  const auto last = [](int64_t origin, int64_t count, int64_t side) {
    return std::min<int64_t>(count, (side - origin) / CellSize + 1);
  };
  for (int64_t c = first(left); c < last(left, columns, 800); ++c)
    for (int64_t r = first(top); r < last(top, rows, 600); ++r) {
      const int32_t x = int32_t(left + CellSize * c), y = int32_t(top + CellSize * r);
      OutlineBox(TRect{x, y, x + CellSize, y + CellSize}, Colour, 1);
    }
}

void TRole::DrawFrame() const {
  if (!Map) return;
  const auto screenX = [](int64_t x) {
    return std::clamp<int64_t>(x + Map->OffsetX - Map->ViewX, -8, 808);
  };
  const auto screenY = [](int64_t y) {
    return std::clamp<int64_t>(y + Map->OffsetY - Map->ViewY, -8, 608);
  };
  const TRect box{
      int32_t(screenX(int64_t(X) - ZoneRadius)), int32_t(screenY(int64_t(Y) - ZoneRadius)),
      int32_t(screenX(int64_t(X) + ZoneRadius)), int32_t(screenY(int64_t(Y) + ZoneRadius))};
  const uint32_t purple = TextRgb(128, 0, 128);
  for (int32_t x = box.Left + 1; x < box.Right - 1; ++x)
    if (x % HatchStep == 0) FillBox(TRect{x, box.Top, x + 1, box.Bottom}, purple);
  for (int32_t y = box.Top + 1; y < box.Bottom - 1; ++y)
    if (y % HatchStep == 0) FillBox(TRect{box.Left, y, box.Right, y + 1}, purple);
  // The pen of width 3 straddles the outline.
  OutlineBox(TRect{box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1}, TextRgb(0, 0, 255),
             3);
}

void TEventTables::DrawDebugView() const {
  for (size_t i = 1; i <= DoorCount && i < Doors.size(); ++i)
    if (Doors[i]) Doors[i]->DrawCells(TextRgb(0, 128, 128));
  for (size_t i = 1; i <= MineCount && i < Mines.size(); ++i)
    if (Mines[i]) Mines[i]->DrawCells(TextRgb(128, 0, 0));
  for (int32_t i = 1; i <= RoleCount && size_t(i) < Roles.size(); ++i)
    if (Roles[size_t(i)] && Roles[size_t(i)]->HasZone()) Roles[size_t(i)]->DrawFrame();
}
