#include "ui/editor.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/time_helpers.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "platform/virtual_keys.h"
#include "platform/wipe_text.h"

namespace {

constexpr uint16_t VkV = 86;
// The caret toggles once more than this has passed since the last toggle.
constexpr uint32_t EditorBlinkMs = 300;

constexpr uint8_t Nikhahit = 0xED, SaraAa = 0xD2, SaraAm = 0xD3, MaiEk = 0xE8, MaiTho = 0xE9,
                  MaiTri = 0xEA;

struct TEditorFontMetrics {
  int32_t CharWidth;
  int32_t LineHeight;
  int32_t Points;
};
constexpr std::array<TEditorFontMetrics, 3> FontSizes{{{8, 15, 10}, {10, 19, 12}, {12, 24, 14}}};

const TEditorFontMetrics& MetricsOf(uint8_t FontSize) {
  return FontSizes[FontSize < FontSizes.size() ? FontSize : 0];
}

// b is the byte before the caret, -1 at the start of the text.
bool Consonant(int b) {
  return b >= 0xA1 && b <= 0xCE;
}
bool AboveOrBelowVowel(int b) {
  return b == 0xD1 || (b >= 0xD4 && b <= 0xDA) || b == 0xE7;
}
bool NotThai(int b) {
  return b < 0x80;
}

// Which Thai byte may follow which: a vowel sign or a tone mark needs a
// letter to stack on, so that no mark stands alone or on another mark of
// its kind.
bool ThaiMayFollow(int b, uint8_t c) {
  switch (c) {
    case 0xD0:
    case 0xD2:
      return b >= 0x80;
    case 0xD1:
    case 0xD4:
    case 0xD5:
    case 0xD6:
    case 0xD7:
    case 0xD8:
    case 0xD9:
      return Consonant(b);
    case 0xDA:
    case 0xE7:
      return Consonant(b) || NotThai(b);
    case 0xEC:
    case 0xED:
      return Consonant(b) || AboveOrBelowVowel(b);
    case 0xEE:
      return Consonant(b) || AboveOrBelowVowel(b) || NotThai(b);
    case 0xE8:
    case 0xE9:
    case 0xEA:
      return Consonant(b) || AboveOrBelowVowel(b) || b == Nikhahit;
    case 0xEB:
      return Consonant(b) || AboveOrBelowVowel(b) || b == Nikhahit || NotThai(b);
    default:
      return true;
  }
}

// The consonants on which SARA AM may follow a tone mark: the mark then
// moves above the NIKHAHIT of the vowel.
bool SaraAmAfterTone(int consonant, int tone) {
  static constexpr uint8_t afterEk[] = {0xA4, 0xA7, 0xA9, 0xAA, 0xAB, 0xB4, 0xB5, 0xB9, 0xBB,
                                        0xC1, 0xC2, 0xC3, 0xC5, 0xC7, 0xCA, 0xCB, 0xCD};
  static constexpr uint8_t afterTho[] = {0xA1, 0xA4, 0xA7, 0xA8, 0xAA, 0xAB, 0xB6, 0xB9,
                                         0xBB, 0xC0, 0xC2, 0xC5, 0xCA, 0xCB, 0xCD};
  auto in = [consonant](const auto& list) {
    return std::find(std::begin(list), std::end(list), consonant) != std::end(list);
  };
  if (tone == MaiEk) return in(afterEk);
  if (tone == MaiTho) return in(afterTho);
  return tone == MaiTri && consonant == 0xBB;
}

// A copy of an editor's text, which may be a password or a card number: its bytes are
// overwritten when it goes, so that no freed buffer keeps them.
struct TWipedCopy {
  explicit TWipedCopy(const std::string& s) : Text(s) {}
  // A temporary is taken over, and what its move leaves in it is overwritten too.
  explicit TWipedCopy(std::string&& s) : Text(std::move(s)) { WipeText(s); }
  ~TWipedCopy() { WipeText(Text); }
  TWipedCopy(const TWipedCopy&) = delete;
  TWipedCopy& operator=(const TWipedCopy&) = delete;
  std::string Text;
};

// The editor's text replaced: the old bytes are overwritten first.
void ReplaceText(std::string& text, std::string&& with) {
  WipeText(text);
  text = std::move(with);
  WipeText(with);
}

bool KindAccepts(uint8_t Kind, uint8_t c) {
  const bool digit = c >= '0' && c <= '9';
  if (Kind == 1) return digit;
  if (Kind == 2) return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return true;
}

}  // namespace

TPx_Editor::TPx_Editor(TPx_GrBasic* AParent) : TPx_panel(AParent) {
  TextColor = 65535;
  TextBackColor = 0;
  CaptionColor = 0;
  Name = "editor";
  PictureIndex = -1;
  SetMargins(4, 4, 4, 4);
  CanFocus = false;
  HoverStates = false;
  ClickSound = 255;
  CaretPicture = PicDB ? PicDB->GetIndex("inputCursor") : -1;
  SetFontSize(0);
}

void TPx_Editor::Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
                       int32_t AHeight, bool UseSrc, int32_t ASrcLeft, int32_t ASrcTop,
                       int32_t ASrcWidth, int32_t ASrcHeight) {
  TPx_panel::Setup(PicName, ALeft, ATop, AWidth, AHeight, UseSrc, ASrcLeft, ASrcTop, ASrcWidth,
                   ASrcHeight);
  UpdateLayout();
}

void TPx_Editor::UpdateLayout() {
  const int32_t cap = int32_t(Caption.size()) * CharWidth + 4;
  CaptionX = Left + 2;
  const int32_t room = std::max(Width - cap - 2, 0);
  VisibleCells = room / CharWidth;
  const int32_t rest = room % CharWidth + 2;
  if (Alignment == 2) {
    TextX = Left + Width - rest;
    CaretPos = TextLength;
    CaretColumn = VisibleCells;
  } else {
    TextX = Left + cap;
    CaretPos = 0;
    CaretColumn = 0;
  }
  TextY = Top + (Height - LineHeight) / 2;
  CaptionY = TextY;
  // The caret of a right-aligned field stands at the end of the text, where
  // CaretPos puts it, so that typing goes there too.
  if (Alignment == 2)
    Plot.CaretEnd();
  else
    Plot.ResetCaret();
}

void TPx_Editor::SetText(const std::string& AText) {
  ReplaceText(Text, std::string(AText));
  TextLength = int32_t(Text.size());
  uint16_t key = vkEnd;
  settingText_ = true;
  KeyDown(key, 0);
  settingText_ = false;
}

std::optional<int32_t> TPx_Editor::Number() const {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
  if (error != std::errc() || end != Text.data() + Text.size() || Text.empty()) return std::nullopt;
  return value;
}

void TPx_Editor::Clear() {
  // A password or a card number must not stay behind in the bytes the text
  // leaves: its whole buffer is overwritten, what lay past the end included,
  // and so is the string's own small buffer, which keeps the first bytes of
  // a text that outgrew it.
  WipeText(Text);
  std::string zeros(std::string().capacity(), '\0');
  Text.swap(zeros);
  Text.clear();
  TextLength = 0;
  UpdateLayout();
  Plot.Clear();
}

void TPx_Editor::SetMaxLength(int32_t N) {
  MaxLength = N;
  if (N > 0) LengthLimited = true;
  if (N == 0) LengthLimited = false;
}

void TPx_Editor::SetAlignment(uint8_t A) {
  Alignment = A;
  UpdateLayout();
}

void TPx_Editor::SetFontSize(uint8_t N) {
  FontSize = N;
  CharWidth = MetricsOf(N).CharWidth;
  LineHeight = MetricsOf(N).LineHeight;
}

void TPx_Editor::FollowText() {
  if (TextLength != int32_t(Text.size())) TextLength = int32_t(Text.size());
  CaretPos = std::clamp(CaretPos, 0, TextLength);
}

void TPx_Editor::FollowTextForKeys() {
  FollowText();
  // A key that comes before the first focused frame after a text was set (a click and the
  // typing in one batch) finds the cells as that frame would have left them, so that the
  // typing goes where the caret is shown: "100" typed into a "0" must not become 1000.
  if (!settingText_ && !ReadOnly && Plot.TotalBytes != TextLength) RebuildPlot();
}

int32_t TPx_Editor::BytesBeforeCaret() const {
  return std::min(Plot.BytesBeforeCaret(), int32_t(Text.size()));
}

std::string TPx_Editor::Displayed(const std::string& Stored) const {
  return Password ? std::string(Stored.size(), '*') : Stored;
}

int32_t TPx_Editor::MeasureWidth(const std::string& Shown) const {
  // The renderer of the field's size draws bold once any text has been
  // drawn, so the cells are measured in that weight.
  const TTextFont font{MetricsOf(FontSize).Points, true};
  if (!Secret || Password) return MeasureText(Shown, font).Width;
  int32_t width = 0;
  for (const char c : Shown) width += MeasureText(std::string(1, c), font).Width;
  return width;
}

void TPx_Editor::InputChar(uint8_t Ch) {
  FollowTextForKeys();
  TypeByte(Ch);
}

bool TPx_Editor::TypeByte(uint8_t Ch) {
  if (ReadOnly || SuppressChar) return false;
  if (Ch == 8 || Ch == 9 || Ch == 13 || Ch == 27) return false;
  if (!KindAccepts(InputKind, Ch)) return false;
  const int32_t before = BytesBeforeCaret();
  if (Ch == SaraAm) return TypeSaraAm(before);
  if (Ch > 0x80 && !ThaiMayFollow(before > 0 ? uint8_t(Text[size_t(before) - 1]) : -1, Ch))
    return false;
  return StoreByte(Ch);
}

// SARA AM is stored as NIKHAHIT and SARA AA, so that a tone mark can sit
// between them. By choice the sequence is stored whole or not at all: a
// length limit that stops it half-way gives back the text as it was, rather
// than leave a NIKHAHIT without its SARA AA.
bool TPx_Editor::TypeSaraAm(int32_t Before) {
  const int b = Before > 0 ? uint8_t(Text[size_t(Before) - 1]) : -1;
  const int a = Before > 1 ? uint8_t(Text[size_t(Before) - 2]) : -1;
  const bool afterTone = b >= MaiEk && b <= MaiTri && SaraAmAfterTone(a, b);
  if (!Consonant(b) && !afterTone) return false;

  TWipedCopy text(Text);
  const int32_t length = TextLength, caretPos = CaretPos, caretColumn = CaretColumn;
  const TOy_EditorPlot plot = Plot;
  heldChanges_ = 0;
  bool stored;
  if (afterTone) {
    uint16_t key = vkBack;
    KeyDown(key, 0);
    stored = StoreByte(Nikhahit) && TypeByte(uint8_t(b)) && TypeByte(SaraAa);
  } else {
    stored = StoreByte(Nikhahit) && TypeByte(SaraAa);
  }
  const int32_t changes = heldChanges_;
  heldChanges_ = -1;
  if (!stored) {
    ReplaceText(Text, std::string(text.Text));
    TextLength = length;
    CaretPos = caretPos;
    CaretColumn = caretColumn;
    Plot = plot;
    return false;
  }
  for (int32_t i = 0; i < changes; ++i)
    if (OnChange) OnChange();
  return true;
}

bool TPx_Editor::StoreByte(uint8_t Ch) {
  const int32_t before = BytesBeforeCaret();
  // Overwriting replaces the cell after the caret with all its marks.
  const int32_t replaced = std::min(Plot.BytesAfterCaret(), TextLength - before);
  const bool insert = InsertMode || CaretPos == TextLength || replaced < 1;
  if (insert && LengthLimited && TextLength + 1 > MaxLength) return false;
  if (!insert && LengthLimited && TextLength > MaxLength) return false;
  TWipedCopy text(Text);
  if (insert)
    text.Text.insert(size_t(before), 1, char(Ch));
  else
    text.Text.replace(size_t(before), size_t(replaced), 1, char(Ch));
  const TWipedCopy shownCopy(Displayed(text.Text));
  const std::string& shown = shownCopy.Text;
  const int32_t width = MeasureWidth(shown);
  const bool overwrite = !insert || !InsertMode;
  if (!Plot.CanTake(int32_t(shown.size()), width, overwrite)) {
    cellsFull_ = true;
    return false;
  }

  ReplaceText(Text, std::move(text.Text));
  TextLength = int32_t(Text.size());
  CaretPos = before + 1;
  const uint16_t caret = Plot.Caret;
  Plot.Update(shown, width, overwrite);
  if (!insert)
    ++CaretColumn;
  else if (Alignment != 2 && Plot.Caret != caret)
    ++CaretColumn;
  if (heldChanges_ >= 0)
    ++heldChanges_;
  else if (OnChange)
    OnChange();
  return true;
}

void TPx_Editor::TypeRun(const std::string& Bytes) {
  cellsFull_ = false;
  for (const char c : Bytes) {
    TypeByte(uint8_t(c));
    if (cellsFull_) break;
  }
  cellsFull_ = false;
}

void TPx_Editor::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (ReadOnly) return;
  FollowTextForKeys();
  SuppressChar = false;
  if (Key == VkV && Shift == ssCtrl) {
    if (AllowPaste) {
      const TWipedCopy pasted(GetClipboardText());
      if (Password) EmptyClipboard();
      TypeRun(pasted.Text);
    }
    SuppressChar = true;
    return;
  }
  const int32_t before = BytesBeforeCaret();
  switch (Key) {
    case vkBack:
      if (TextLength > 0 && before > 0) {
        Text.erase(size_t(before) - 1, 1);
        WipeTail(Text);
        TextLength = int32_t(Text.size());
        CaretPos = before - 1;
        const uint16_t caret = Plot.Caret;
        Plot.DeleteBefore();
        if (Alignment != 2 && Plot.Caret != caret) --CaretColumn;
      }
      break;
    case vkDelete:
      if (TextLength > 0 && Plot.Caret != Plot.CellCount) {
        const int32_t cell = std::min(Plot.BytesAfterCaret(), TextLength - before);
        Text.erase(size_t(before), size_t(cell));
        WipeTail(Text);
        TextLength = int32_t(Text.size());
        if (Alignment == 2) ++CaretColumn;
        Plot.DeleteAt();
      }
      break;
    case vkReturn:
      if (OnEnter) OnEnter();
      break;
    case vkEscape:
      Clear();
      break;
    case vkPrior:
    case vkUp:
      if (OnUp) OnUp();
      break;
    case vkNext:
    case vkDown:
      if (OnDown) OnDown();
      break;
    case vkEnd:
      if (CaretPos != TextLength) {
        CaretPos = TextLength;
        CaretColumn = Alignment == 2 ? VisibleCells : std::min(TextLength, VisibleCells);
        Plot.CaretEnd();
      }
      break;
    case vkHome:
      if (CaretPos != 0) {
        CaretPos = 0;
        if (Alignment == 2)
          CaretColumn = TextLength <= VisibleCells ? VisibleCells - TextLength : 0;
        else
          CaretColumn = 0;
        Plot.CaretHome();
      }
      break;
    case vkLeft:
      if (Plot.Caret > 0) {
        --CaretColumn;
        Plot.CaretLeft();
        CaretPos = BytesBeforeCaret();
      }
      break;
    case vkRight:
      if (Plot.Caret < Plot.CellCount) {
        ++CaretColumn;
        Plot.CaretRight();
        CaretPos = BytesBeforeCaret();
      }
      break;
    case vkInsert:
      InsertMode = !InsertMode;
      break;
    default:
      break;
  }
}

void TPx_Editor::KeyUp(uint16_t& Key, TShiftState) {
  if (Key == vkTab && ShownWithRoot() && OnTab) OnTab();
}

void TPx_Editor::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_panel::LeftDown(Shift, X, Y);
  LastBlink = FrameTime;
  CaretShown = true;
}

bool TPx_Editor::HitTest(int32_t X, int32_t Y) {
  // A field without a skin takes the mouse on its whole rectangle.
  if (PictureIndex == -1) return TPx_GrBasic::HitTest(X, Y);
  return TPx_panel::HitTest(X, Y);
}

void TPx_Editor::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  if (HitTest(Device->MouseX, Device->MouseY)) Device->FStopObject = this;
  if (ReadOnly)
    Focused = false;
  else if (!IsBlockedByModal())
    Focused = Device->FFocusedObject == this;
  Draw();
  FrameChildren(Device);
}

void TPx_Editor::ClampCaretColumn() {
  CaretColumn = std::clamp(CaretColumn, 0, VisibleCells);
  if (Plot.CellCount >= VisibleCells && Plot.Caret != CaretColumn)
    CaretColumn = std::min<int32_t>(Plot.Caret, VisibleCells);
}

std::string TPx_Editor::ShownPart() const {
  if (Password) return std::string(size_t(TextLength), '*');
  if (Plot.CellCount < VisibleCells) return Text;
  const auto part = [this](int32_t from, int32_t bytes) {
    const size_t at = std::min(size_t(std::max(from, 0)), Text.size());
    return Text.substr(at, size_t(std::max(bytes, 0)));
  };
  // A text that fills the box scrolls with the caret, which then stands at
  // the right edge with what follows it hidden.
  if (Plot.Caret > VisibleCells) {
    const int32_t first = Plot.Caret - VisibleCells;
    return part(Plot.BytesOf(1, first), Plot.BytesOf(first + 1, Plot.Caret));
  }
  return part(0, Plot.BytesOf(1, VisibleCells));
}

int32_t TPx_Editor::CaretScreenX() const {
  const int32_t x = GetOrigin().X + TextX;
  if (Alignment == 2) return x - (VisibleCells - CaretColumn) * CharWidth;
  const int32_t column = std::min<int32_t>(CaretColumn, Plot.Caret);
  return x + Plot.WidthOf(Plot.Caret - column + 1, Plot.Caret);
}

namespace {

TPoint RenderText(uint8_t FontSize, int32_t X, int32_t Y, uint8_t Style, uint16_t Fore,
                  uint16_t Back, int32_t MaxWidth, int32_t LineHeight, const std::string& Text) {
  TPoint end{X, Y};
  if (!TextRenderer || Text.empty()) return end;
  if (FontSize == 1)
    TextRenderer->TextOut12(X, Y, Style, Fore, Back, MaxWidth, LineHeight, Text, nullptr, 0, end);
  else if (FontSize == 2)
    TextRenderer->TextOut14(X, Y, Style, Fore, Back, MaxWidth, LineHeight, Text, nullptr, 0, end);
  else
    TextRenderer->TextOut(X, Y, Style, Fore, Back, MaxWidth, LineHeight, Text, nullptr, 0, end);
  return end;
}

// A secret a character at a time, each where the one before it ended.
void RenderSecret(uint8_t FontSize, int32_t X, int32_t Y, uint8_t Style, uint16_t Fore,
                  uint16_t Back, int32_t MaxWidth, int32_t LineHeight, const std::string& Text) {
  for (const char c : Text)
    X = RenderText(FontSize, X, Y, Style, Fore, Back, MaxWidth, LineHeight, std::string(1, c)).X;
}

}  // namespace

void TPx_Editor::Draw() {
  FollowText();
  const TPoint o = GetOrigin();
  if (PictureIndex != -1) TPx_panel::Draw();
  TWipedCopy shownCopy{std::string()};
  std::string& shown = shownCopy.Text;
  if (Password) {
    MaskedText.assign(size_t(TextLength), '*');
    shown = MaskedText;
  } else {
    RenderText(FontSize, o.X + CaptionX, o.Y + CaptionY, TextStyle, CaptionColor, 0, Width,
               LineHeight, Caption);
    if (!Text.empty()) {
      ClampCaretColumn();
      shown = ShownPart();
    }
  }
  if (!shown.empty()) {
    const int32_t x = Alignment == 2 ? TextX - int32_t(shown.size()) * CharWidth : TextX;
    if (Secret && !Password)
      RenderSecret(FontSize, o.X + x, o.Y + TextY, TextStyle, TextColor, TextBackColor, Width,
                   LineHeight, shown);
    else
      RenderText(FontSize, o.X + x, o.Y + TextY, TextStyle, TextColor, TextBackColor, Width,
                 LineHeight, shown);
  }
  if (!Focused) return;
  // Measured on the 32-bit frame time, so that the caret goes on blinking
  // when the millisecond clock wraps.
  if (TicksPassed(EditorBlinkMs + 1, LastBlink, FrameTime)) {
    LastBlink = FrameTime;
    CaretShown = !CaretShown;
  }
  if (CaretShown && PicDB && CaretPicture != -1) {
    if (Alignment != 2 && Plot.Caret < CaretColumn) CaretColumn = Plot.Caret;
    PicDB->DrawRect(CaretPicture, CaretScreenX(), o.Y + TextY, TRect{0, 0, 7, LineHeight}, true, 0);
  }
  if (Plot.TotalBytes != TextLength) RebuildPlot();
}

// A text set from outside is taken into the cells again: digits are one
// cell each; any other text is typed anew, so that the filters and the
// limits apply to it as to typing. A text longer than the cells hold is cut
// where they end.
void TPx_Editor::RebuildPlot() {
  if (InputKind == 1) {
    if (TextLength > EditorPlotCells) {
      Text.resize(EditorPlotCells);
      WipeTail(Text);
      TextLength = EditorPlotCells;
      CaretPos = std::min(CaretPos, TextLength);
    }
    Plot.Clear();
    Plot.TotalBytes = TextLength;
    Plot.TotalWidth = TextLength * CharWidth;
    Plot.Caret = uint16_t(CaretPos);
    Plot.CellCount = uint16_t(TextLength);
    for (int32_t i = 1; i <= TextLength; ++i) {
      Plot.CellWidth[size_t(i)] = uint8_t(CharWidth);
      Plot.CellBytes[size_t(i)] = 1;
    }
    return;
  }
  const TWipedCopy typed(Text);
  // A pending Ctrl+V must not drop the text being taken in.
  const bool suppress = SuppressChar;
  SuppressChar = false;
  Clear();
  TypeRun(typed.Text);
  SuppressChar = suppress;
  if (Alignment == 2) {
    CaretColumn = VisibleCells;
  } else {
    CaretPos = 0;
    Plot.Caret = 0;
    CaretColumn = 0;
  }
}
