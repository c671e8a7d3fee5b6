/*
 * Loads the cursor set, picks the cursor in force from the mouse records and hands its current
 * frame to the drawing surface. SetKind decides the number, Current turns it into a loaded cursor
 * or none, and Update joins the two and runs the animation clock. The resting marks keep a
 * separate clock and counter, started by StartRestingMarks and stepped by the drawing itself.
 */
#include "core/cursors.h"

#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/time_helpers.h"
#include "media/number_strips.h"
#include "platform/display.h"
#include "platform/files.h"
#include "world/player/player.h"

Tgw_Cursor* GameCursor = nullptr;

// Indexed by cursor number, so entry 0 is a filler. Numbers 1 and 6 share a file, as do 2 and 5.
const std::array<const char*, CursorCount + 1> CursorFiles = {
    nullptr,
    "cursor\\cursor3.ani",
    "cursor\\cursor4.ani",
    "cursor\\cursor5.ani",
    "cursor\\cursor11.ani",
    "cursor\\cursor4.ani",
    "cursor\\cursor3.ani",
    "cursor\\cursor6.ani",
    "cursor\\cursor8.ani",
    "cursor\\cursor2.ani",
    "cursor\\cursor9.ani",
    "cursor\\cursor10.ani",
    "cursor\\cursor1.ani",
};

Tgw_Cursor::Tgw_Cursor() {
  const int32_t order[CursorCount] = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int32_t n : order) {
    TAniCursor cursor;
    if (LoadAniCursor(ResolvePath(AppPath + CursorFiles[size_t(n)]), cursor))
      Cursors[size_t(n)] = std::move(cursor);
  }
  ScreenCursor = NormalCursor;
}

namespace {
TDXDraw* GameSurface() {
  return Form1 ? Form1->DXDraw1.get() : nullptr;
}
}  // namespace

Tgw_Cursor::~Tgw_Cursor() {
  ScreenCursor = 0;
  // The frames shown belong to this set: the surface gets the arrow back.
  if (TDXDraw* d = GameSurface()) d->SetCursorImage(nullptr);
}

void Tgw_Cursor::SetKind(int32_t kind) {
  if (kind == Kind) return;
  // Kind stores the resolved number, 9 or 12, not 0. A repeated request for 0 therefore passes the
  // test above and follows a change of FollowMouse.
  if (kind == 0) kind = FollowMouse ? FollowCursor : NormalCursor;
  Kind = kind;
  ScreenCursor = kind;
}

void Tgw_Cursor::Update() {
  // While a mouse button is held the kind stays as it was, though the animation below goes on.
  if (MouseInfo && MouseInfo->ButtonDown == 0) {
    if (MouseInfo->UIMode == 0)
      SetKind(MouseInfo->WorldCursor);
    else
      SetKind(MouseInfo->UICursor);
  }
  // A change of cursor restarts its animation at the first frame. shownCursor_ starts at -1, which
  // differs from the 12 set in the constructor, so the first update starts the clock too.
  if (ScreenCursor != shownCursor_) {
    shownCursor_ = ScreenCursor;
    shownSince_ = GetTickCount();
  }
  if (TDXDraw* d = GameSurface()) {
    const TAniCursor* c = Current();
    // The unsigned difference stays right when the tick count wraps round to 0.
    d->SetCursorImage(c ? c->FrameAt(GetTickCount() - shownSince_) : nullptr);
  }
}

const TAniCursor* Tgw_Cursor::Current() const {
  if (ScreenCursor < 1 || ScreenCursor > CursorCount) return nullptr;
  const auto& c = Cursors[size_t(ScreenCursor)];
  return c ? &*c : nullptr;
}

namespace {
// The counter of the marks shown, 0 to 6, and when it last stepped.
TDateTime RestingStart = 0;
uint32_t RestingStepMs = 0;
int32_t RestingCount = 0;

struct TRestingMark {
  int32_t DX, DY;
  float Scale;
};
// Each "Z" a little higher, further right and larger than the one before.
constexpr std::array<TRestingMark, 6> RestingMarks{{
    {0, 0, 0.4f},
    {10, -15, 0.6f},
    {25, -35, 0.8f},
    {45, -60, 1.0f},
    {70, -90, 1.2f},
    {100, -125, 1.4f},
}};
}  // namespace

void StartRestingMarks(TDateTime start, uint32_t stepMs) {
  RestingStart = start;
  RestingStepMs = stepMs;
  RestingCount = 0;
}

void DrawRestingMarks() {
  if (TimePassed(RestingStepMs, RestingStart)) {
    // The count runs 0 to 6 and back to 0, so one step in seven shows no mark.
    RestingCount = RestingCount == int32_t(RestingMarks.size()) ? 0 : RestingCount + 1;
    RestingStart = Now();
  }
  if (!Player) return;
  // Drawn into the world picture, which is copied to the screen afterwards.
  const int32_t x = Player->ScreenX, y0 = Player->ScreenY - Player->FigureHeight;
  // The count is also how many marks are drawn: at 3, those with offsets 0, 10 and 25 to the
  // right.
  for (int32_t i = 0; i < RestingCount; ++i) {
    const TRestingMark& m = RestingMarks[size_t(i)];
    DrawLetterText(x + m.DX, y0 + m.DY, "Z", 0, m.Scale, 0, 0, false, true);
  }
}
