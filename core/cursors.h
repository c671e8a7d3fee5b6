#pragma once
// Tgw_Cursor: the animated cursor set (global GameCursor, made by the
// start-up loader): twelve cursors from the files under cursor\, and the
// per-frame choice of the one in force from the mouse records. A cursor
// file that is missing or damaged leaves its number empty, and the standard
// arrow shows for that kind. Also the resting marks drawn during an inn rest.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/ani_cursor.h"
#include "platform/clock.h"

constexpr int32_t CursorCount = 12;
constexpr int32_t NormalCursor = 12;
constexpr int32_t FollowCursor = 9;

// The file of each screen cursor number 1 to 12.
extern const std::array<const char*, CursorCount + 1> CursorFiles;

class Tgw_Cursor {
 public:
  Tgw_Cursor();
  ~Tgw_Cursor();
  Tgw_Cursor(const Tgw_Cursor&) = delete;
  Tgw_Cursor& operator=(const Tgw_Cursor&) = delete;

  int32_t Kind = 0;
  // The screen cursor number in force; 0 is the standard arrow.
  int32_t ScreenCursor = 0;
  // Index 1 to 12; an empty entry shows the standard arrow.
  std::array<std::optional<TAniCursor>, CursorCount + 1> Cursors;

  void SetKind(int32_t kind);
  void Update();
  // The picture of the cursor in force, none for the standard arrow.
  const TAniCursor* Current() const;

 private:
  // The screen cursor on the surface and when it was put there: its
  // animation runs from that moment.
  int32_t shownCursor_ = -1;
  uint32_t shownSince_ = 0;
};

extern Tgw_Cursor* GameCursor;

// The clock of the resting marks: their counter starts at 0 and steps
// every stepMs.
void StartRestingMarks(TDateTime start, uint32_t stepMs);
// During an inn rest: steps the counter when its time has come (6 goes back
// to 0), then draws that many "Z" letters rising to the right above the
// player's figure, into the picture store's target buffer.
void DrawRestingMarks();
