#include "fight/lv_talk_msg_form_plus.h"

#include <algorithm>

#include "media/text_system.h"

TLv_TalkMsgFormPlus* Lv_TalkMsgFormPlus = nullptr;

TLv_TalkMsgFormPlus::TLv_TalkMsgFormPlus() {
  Setup("panel13", 250, 210, 300, 145, true, 0, 0, 50, 50);
  SetMargins(10, 10, 10, 10);
  // The conditions come in lines of their own: only their carriage returns break them.
  WrapChars = 0;
}

void TLv_TalkMsgFormPlus::Layout() {
  TPx_TalkMsgFormPlus::Layout();
  // The renderer breaks a line that its byte count says is wider than the room, and draws the
  // rest over the next line; a condition naming a general is long enough for that.
  size_t longest = 0;
  for (const std::string& line : Lines) longest = std::max(longest, line.size());
  const int32_t needed = int32_t(longest) * WrapPixelsPerByte + MarginLeft + MarginRight;
  if (OpenWidth >= needed || needed > ScreenSpan) return;
  OpenWidth = needed;
  ColStep = ColSteps > 1 ? OpenWidth / (ColSteps - 1) : OpenWidth;
  if (!FixedPosition) OpenLeft = (ScreenSpan - OpenWidth) / 2;
}
