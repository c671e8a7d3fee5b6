/*
 * Wraps each added text into coloured lines of the base list and keeps the text itself, so that
 * SetBounds can build the lines anew when the width in characters changes. SetBounds must come
 * before the first AddText, since WrapChars starts at 0. LineCount ties a kept text to its lines,
 * and Delete lowers it as they go.
 */
#include "ui/select_text_plus.h"

#include <algorithm>

#include "ui/scroll_button.h"
#include "ui/wrap_text.h"

void TPx_SelectTextPlus::AddText(const std::string& Text, uint16_t Colour, bool Indent,
                                 int32_t Value) {
  if (Text.empty()) return;
  Messages.push_back(Text);
  MessageInfo.push_back(TPx_MessageInfo{0, Colour, Value});
  if (Messages.size() > MaxMessages) {
    Messages.erase(Messages.begin());
    MessageInfo.erase(MessageInfo.begin());
  }
  const int32_t before = GetCount();
  for (const std::string& line : WrappedLines(Text, WrapChars - 1, Indent))
    AddColored(line, Colour);
  // Counted from the list, because AddColored drops empty lines. The field is one byte: uncapped,
  // 300 lines would be stored as 44.
  MessageInfo.back().LineCount = uint8_t(std::min(GetCount() - before, 255));
}

void TPx_SelectTextPlus::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TPx_SelectText::SetBounds(ALeft, ATop, AWidth, AHeight);
  const int32_t chars = Width / 8;
  if (chars == WrapChars) return;
  WrapChars = chars;
  if (Messages.empty()) return;
  // Copies, as Clear empties both lists and AddText fills them again.
  const std::vector<std::string> texts = Messages;
  const std::vector<TPx_MessageInfo> infos = MessageInfo;
  Clear();
  if (ScrollBar) ScrollBar->Reset();
  TopIndex = 0;
  for (size_t i = 0; i < texts.size(); ++i)
    AddText(texts[i], infos[i].Colour, true, infos[i].Value);
}

// The kept texts own the last lines of the list, newest last; lines of
// forgotten texts before them belong to none.
void TPx_SelectTextPlus::Delete(int32_t Index) {
  if (Index < 0 || Index >= GetCount()) return;
  int32_t end = GetCount();
  for (size_t m = MessageInfo.size(); m-- > 0;) {
    const int32_t start = end - MessageInfo[m].LineCount;
    if (Index >= start && Index < end) {
      if (--MessageInfo[m].LineCount == 0) {
        Messages.erase(Messages.begin() + std::ptrdiff_t(m));
        MessageInfo.erase(MessageInfo.begin() + std::ptrdiff_t(m));
      }
      break;
    }
    end = start;
  }
  TPx_SelectText::Delete(Index);
}

void TPx_SelectTextPlus::Clear() {
  TPx_SelectText::Clear();
  Messages.clear();
  MessageInfo.clear();
}

void TPx_SelectTextPlus::Draw() {
  const TPoint at = GetScreenPos();
  // Without TopAligned a short list sits at the bottom: 3 lines in 5 rows start at row 2.
  const int32_t shift = GetCount() < VisibleLines && !TopAligned ? VisibleLines - GetCount() : 0;
  for (int32_t row = 0; row < VisibleLines; ++row)
    DrawLine(TopIndex + row, at.X + 2, at.Y + (row + shift) * RowPitch, Width);
}

bool TPx_SelectTextPlus::HitTest(int32_t X, int32_t Y) {
  if (PixelHitTest) return false;
  const TPoint at = GetScreenPos();
  return X >= at.X && X < at.X + 50 && Y >= at.Y && Y < at.Y + Height;
}
