/*
 * Turns messages into coloured rows and keeps both forms: AddMessage filters a text, stores it in
 * Messages, wraps it and passes each piece to AddLine, while Draw works on the lines alone.
 * Messages lets SetBounds wrap everything again when the width in characters changes. Lines,
 * Colors, Channels and SpeakerIds run in step, so lines must be added and removed through this
 * class's methods. FirstRowY gives Draw and Frame the same start when the list fills from the
 * bottom.
 */
#include "ui/char_msg.h"

#include <algorithm>
#include <exception>

#include "core/input_device.h"
#include "core/wire_transport.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/swallowed_exceptions.h"
#include "ui/scroll_button.h"
#include "ui/wrap_text.h"

namespace {
constexpr int32_t RowHeight = 20;
constexpr int32_t NameStripWidth = 80;
constexpr int32_t CharShadowStyle = 2;

// What the speaker said: the part after the line's first ":", or the whole
// line when it has none.
std::string SaidPart(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(colon + 1);
}
}  // namespace

TPx_CharMsg::TPx_CharMsg(TPx_GrBasic* AParent) : TPx_SelectText(AParent) {
  TopAligned = true;
}

void TPx_CharMsg::AddMessage(const std::string& Text, uint8_t Channel, bool Indent,
                             int32_t SpeakerId) {
  // With a ":" in the line only the said part is tested, so the speaker's name cannot get a
  // message dropped.
  if (Text.empty() || !TFCtrl::IsNotTaboo(SaidPart(Text))) return;
  try {
    Messages.push_back({Channel, SpeakerId, Text});
    // The 101st message cuts the list to 50; the wrapped lines of the dropped ones stay in Lines
    // until the next clear.
    if (Messages.size() > MaxMessages)
      Messages.erase(Messages.begin(), Messages.end() - KeptMessages);
    for (const std::string& line : WrappedLines(Text, WrapChars - 1, Indent))
      AddLine(line, Channel, SpeakerId);
  } catch (const std::exception&) {
    // A failure while wrapping or adding lines leaves the message kept and the lines added so far
    // in place.
    NoteSwallowed("TPx_CharMsg::AddMessage", std::current_exception());
    ShowMessage(Name + cp874(" คำเตือน!! การกระทำข้างต้นอาจทำให้ระบบไม่เสถียร!"));
  }
}

void TPx_CharMsg::AddLine(const std::string& Text, uint8_t Channel, int32_t SpeakerId) {
  Lines.push_back(Text);
  Colors.push_back(TextColor);
  Channels.push_back(Channel);
  SpeakerIds.push_back(SpeakerId);
  SetBarTotal();
}

// Index may equal the count, which appends; Channels and SpeakerIds must already be as long as the
// lines.
void TPx_CharMsg::InsertLine(const std::string& Text, int32_t Index, uint16_t Id) {
  if (Index < 0 || Index > GetCount()) return;
  SpeakerIds.insert(SpeakerIds.begin() + Index, Id);
  Channels.insert(Channels.begin() + Index, 0);
  TPx_SelectText::Insert(Index, Text);
}

void TPx_CharMsg::Delete(int32_t Index) {
  if (Index < 0 || Index >= GetCount()) return;
  if (size_t(Index) < Channels.size()) Channels.erase(Channels.begin() + Index);
  if (size_t(Index) < SpeakerIds.size()) SpeakerIds.erase(SpeakerIds.begin() + Index);
  TPx_SelectText::Delete(Index);
}

// Messages stay, so the next change of WrapChars brings their lines back; ClearMessages drops
// both.
void TPx_CharMsg::Clear() {
  TPx_SelectText::Clear();
  Channels.clear();
  SpeakerIds.clear();
}

void TPx_CharMsg::ClearMessages() {
  Clear();
  Messages.clear();
  TopIndex = 0;
  if (ScrollBar) ScrollBar->Reset();
}

void TPx_CharMsg::SetChannelColor(uint8_t Channel, uint16_t Colour) {
  if (Channel < ChannelCount) ChannelColors[Channel] = Colour;
}

// A new width in characters wraps every kept message anew.
void TPx_CharMsg::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TPx_SelectText::SetBounds(ALeft, ATop, AWidth, AHeight);
  const int32_t chars = Width / 8;
  // Widths of 400 to 407 all give 50 characters and keep the wrapping.
  if (chars != WrapChars) {
    WrapChars = chars;
    if (!Messages.empty()) {
      // A copy is needed because ClearMessages empties Messages and AddMessage fills it again.
      const std::vector<TMessage> kept = Messages;
      ClearMessages();
      for (const TMessage& m : kept) AddMessage(m.Text, m.Channel, true, m.SpeakerId);
    }
  }
  if (ScrollBar) ScrollBar->SetRange(GetCount(), VisibleLines);
  ScrollToEnd();
}

bool TPx_CharMsg::HitTest(int32_t X, int32_t Y) {
  if (PixelHitTest) return false;
  const TPoint at = GetScreenPos();
  return X >= at.X && X < at.X + NameStripWidth && Y >= at.Y && Y < at.Y + Height;
}

int32_t TPx_CharMsg::FirstRowY() const {
  const int32_t y = GetScreenPos().Y;
  // With TopIndex 0, three lines in a box at y 100 of height 200 start at 100 + 200 - 60 = 240.
  return FillsFromBottom() ? y + Height - (GetCount() - TopIndex) * RowHeight : y;
}

// Lines standing at the bottom are picked where they are drawn, not from
// the list's top.
void TPx_CharMsg::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  TPx_SelectText::Frame(Device);
  if (!FillsFromBottom() || Device->FStopObject != this) return;
  const int32_t dy = Device->MouseY - FirstRowY();
  // Division rounds towards zero, so a dy of -5 would give row 0; hence the test for negatives
  // first.
  HoverRow = dy < 0 ? -1 : dy / RowHeight;
  if (HoverRow >= 0 && TopIndex + HoverRow >= GetCount()) HoverRow = -1;
}

void TPx_CharMsg::Draw() {
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  const int32_t style = Shadow ? CharShadowStyle : 0;
  auto line = [&](int32_t index, int32_t y) {
    const std::string& text = Lines[size_t(index)];
    if (text.empty()) return;
    const uint8_t channel = size_t(index) < Channels.size() ? Channels[size_t(index)] : 0;
    // Channel numbers past the table draw in TextColor.
    const uint16_t colour = channel < ChannelCount ? ChannelColors[channel] : TextColor;
    TPoint end;
    TextRenderer->TextOut(at.X, y, style, colour, TextBackColor, Width, TextLineHeight, text,
                          nullptr, 0, end);
  };
  if (FillsFromBottom()) {
    const int32_t top = FirstRowY();
    for (int32_t i = std::max(0, TopIndex); i < GetCount(); ++i)
      line(i, top + (i - TopIndex) * RowHeight);
    return;
  }
  for (int32_t row = 0; row < VisibleLines; ++row) {
    const int32_t index = TopIndex + row;
    if (index < 0 || index >= GetCount()) break;
    line(index, at.Y + row * RowHeight);
  }
}
