#include "core/cursors.h"

#include "core/main_window.h"
#include "core/mouse_records.h"
#include "platform/display.h"
#include "platform/files.h"

Tgw_Cursor* GameCursor = nullptr;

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
  if (kind == 0) kind = FollowMouse ? FollowCursor : NormalCursor;
  Kind = kind;
  ScreenCursor = kind;
}

void Tgw_Cursor::Update() {
  if (MouseInfo && MouseInfo->ButtonDown == 0) {
    if (MouseInfo->UIMode == 0)
      SetKind(MouseInfo->WorldCursor);
    else
      SetKind(MouseInfo->UICursor);
  }
  if (ScreenCursor != shownCursor_) {
    shownCursor_ = ScreenCursor;
    shownSince_ = GetTickCount();
  }
  if (TDXDraw* d = GameSurface()) {
    const TAniCursor* c = Current();
    d->SetCursorImage(c ? c->FrameAt(GetTickCount() - shownSince_) : nullptr);
  }
}

const TAniCursor* Tgw_Cursor::Current() const {
  if (ScreenCursor < 1 || ScreenCursor > CursorCount) return nullptr;
  const auto& c = Cursors[size_t(ScreenCursor)];
  return c ? &*c : nullptr;
}

namespace {
TDateTime RestingStart = 0;
uint32_t RestingStepMs = 0;
}  // namespace

void StartRestingMarks(TDateTime start, uint32_t stepMs) {
  RestingStart = start;
  RestingStepMs = stepMs;
}

// The marks have no letter pictures yet: nothing is drawn.
void DrawRestingMarks() {}
