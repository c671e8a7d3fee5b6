/*
 * Turns chat into prefixed lines in a scrolling list and feeds system announcements to a ticker at
 * the bottom of the screen. AddTalk fills both: the list at once, the ticker through
 * AnnounceQueue, from which TickerFrame takes one text per run. Frame steps the ticker before it
 * tests Visible, so the ticker does not depend on the window being shown. The places of the scroll
 * widgets and buttons follow the window's size and position, so LayoutAfterResize and Frame keep
 * setting them.
 */
#include "ui/talk_msg_form.h"

#include <algorithm>
#include <utility>

#include "core/input_device.h"
#include "hud/block_msg_list.h"
#include "hud/input_bar.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/char_msg.h"
#include "ui/scroll_button.h"
#include "ui/size_btn.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TTalkMsgForm* TalkMsgForm = nullptr;

namespace {
constexpr int32_t Edge = 13;
constexpr uint8_t SystemChannel = 0;
constexpr uint8_t AllChannel = 1;
constexpr uint8_t GmChannel = 4;
constexpr uint8_t AnnouncePartChannel = 11;
constexpr uint16_t WhisperShownToAllMap = 23100;
constexpr size_t TickerWidth = 60;
constexpr uint16_t TickerColour = 63488;
constexpr uint32_t SizeOutlineColour = 0xFF0000;  // canvas value: blue

// Speakers 100 to 400 are the game's staff: their lines take the
// game-master colour and never reach the ticker.
bool IsGmSpeaker(int32_t id) {
  return id >= 100 && id <= 400;
}

// The text colour number each channel starts with; channel 9 has none.
constexpr std::array<int, TPx_CharMsg::ChannelCount> StartColours = {7, 1, 9, 0,  10, 6,
                                                                     4, 5, 2, -1, 7,  7};

// The player's own name comes first, then the character registry; an id found in neither gives an
// empty name.
std::string SpeakerName(int32_t id) {
  if (Player && id == Player->Id) return Player->Name;
  const TWorldPlayer* entry = WHumManage ? WHumManage->GetById(id) : nullptr;
  return entry ? entry->Name : std::string();
}

bool IsOwnId(int32_t id) {
  return Player && id == Player->Id;
}

}  // namespace

TTalkMsgForm::TTalkMsgForm() {
  Setup("", 0, 321, 400, 230, true, 0, 0, 50, 50);
  SetMargins(Edge, Edge, Edge, Edge);
  if (PicDB)
    Backgrounds = {PicDB->GetIndex("panel4"), PicDB->GetIndex("panel12"),
                   PicDB->GetIndex("panel10")};
  // ViewMode is already 1 through its initialiser, so this only records the number; the picture
  // appears when CycleViewMode reaches mode 0.
  SetBackground(0);
  Name = "TTalkMsgForm";
  ShowInModalMode = true;
  EscCloses = false;
  PixelHitTest = true;
  const int32_t w = Width;
  const int32_t h = Height;

  SizeButton = new TPx_SizeBtn(this);
  SizeButton->Setup("btn_size", w - Edge, 0, Edge, Edge, true, 0, 0, Edge, Edge);
  SizeButton->Hide();
  SizeButton->OnSized = [this] { LayoutAfterResize(); };
  SizeButton->SetHint(cp874("เปลี่ยนขนาดของหน้าต่างสนทนา"));

  ModeButton = MakeFixedButton(this, "btn_046", 0, h - Edge, Edge, Edge);
  ModeButton->OnLeftUp = [this] { CycleViewMode(); };
  ModeButton->SetHint(cp874("สลับหน้าจอสนทนา 3 ส่วน"));

  List = new TPx_CharMsg(this);
  List->SetBounds(Edge, Edge, w - 2 * Edge, h - 2 * Edge);
  List->SetTextColor(65535);
  List->OnDblSelect = [this](int32_t index) { WhisperToLine(index); };
  List->TopAligned = false;
  List->PixelHitTest = true;
  List->SetHint(cp874("คลิก2ครั้งที่ชื่อสามารถคุยกับส่วนตัวกับเขาได้"));

  ScrollUpButton = MakeFixedButton(this, "Btn_scrollUp_S", 0, Edge, 16, Edge);
  ScrollUpButton->OnLeftUp = [this] { List->ScrollUp(); };
  ScrollDownButton = MakeFixedButton(this, "Btn_scrollDn_S", 0, h - 29, 16, Edge);
  ScrollDownButton->OnLeftUp = [this] { List->ScrollDown(); };

  ScrollBar = new TPx_ScrollButton(this);
  ScrollBar->Setup("rail_H4", 0, 29, Edge, h - 58, true, 0, 0, Edge, 152);
  ScrollBar->SetPicture("bar_H4", 0, 0, 9, 100);
  ScrollBar->SetEndSizes(11, 16);
  ScrollBar->CanFocus = false;
  ScrollBar->Reset();
  List->SetScrollBar(ScrollBar);

  ViewMode = 1;
  for (size_t c = 0; c < StartColours.size(); ++c) {
    // The -1 has to be skipped: cast to uint8_t it would be stored as colour number 255.
    if (StartColours[c] < 0) continue;
    SetChannelColor(uint8_t(c), uint8_t(StartColours[c]));
  }
}

TTalkMsgForm::~TTalkMsgForm() {
  if (TalkMsgForm == this) TalkMsgForm = nullptr;
}

void TTalkMsgForm::AddTalk(int32_t SpeakerId, const std::string& Text, uint8_t Channel) {
  const std::string name = SpeakerName(SpeakerId);
  if (IsBlockedSender(SpeakerId)) return;
  const bool gm = IsGmSpeaker(SpeakerId);
  const std::string id = std::to_string(SpeakerId);
  uint8_t shownChannel = Channel;
  std::string line;
  switch (Channel) {
    case 0:
      line = cp874("(ระบบประกาศ):") + Text;
      break;
    case 1:
      if (gm) {
        line = cp874("(เทพ)เทพสวรรค์") + id + cp874("พูดว่า") + ":" + Text;
        if (Px_InputBar) Px_InputBar->StartGmNotice();
      } else {
        line = cp874("(ทั้งหมด)") + name + ":" + Text;
      }
      break;
    case 2:
      if (gm) {
        line = cp874("(กระซิบ)เทพสวรรค์") + id + cp874("กระซิบ") + ":" + Text;
      } else if (IsOwnId(SpeakerId) && Player->MapNo == WhisperShownToAllMap) {
        line = cp874("(ทั้งหมด)") + name + ":" + Text;
        shownChannel = AllChannel;
      } else {
        line = cp874("(กระซิบ)") + name + ":" + Text;
      }
      break;
    case 3:
      if (SpeakerId == 100) {
        line = cp874("ระบบ:") + Text;
      } else if (gm) {
        line = cp874("(GM)เทพสวรรค์") + id + cp874(" พูดเบาๆ") + ":" + Text;
      } else {
        line = cp874("(ส่วนตัว)") + name + ":" + Text;
        // The other side of a private talk goes to the input bar as a partner; the player's own
        // line must not add the player.
        if (!IsOwnId(SpeakerId) && Px_InputBar) Px_InputBar->AddPartner(name, false);
      }
      break;
    case 4:
      line = cp874("(GM)") + name + ":" + Text;
      break;
    case 5:
      line = cp874("(กลุ่ม)") + name + ":" + Text;
      break;
    case 6:
      line = cp874("(กองทัพ)") + name + ":" + Text;
      break;
    case 7:
      line = cp874("(พันธมิตร)") + name + ":" + Text;
      break;
    case 10:
      line = Text;
      break;
    case AnnouncePartChannel:
      if (!AnnouncePrefixed) {
        line = cp874("(ระบบประกาศ):") + Text;
        AnnouncePrefixed = true;
        Announcement.clear();
      } else {
        line = Text;
      }
      break;
    default:
      break;  // channels 8, 9 and above 11 have no line
  }
  if (gm) {
    // A staff line enters the list as channel 4, whatever channel it came in on.
    List->AddMessage(line, GmChannel, true, SpeakerId);
  } else {
    if (Channel == AnnouncePartChannel) {
      // The marker ends a multi-part text and is cut off with all that follows it: parts "abc" and
      // "def#endxyz" queue "abcdef", and the list gets "def" for the second part.
      const size_t end = line.find("#end");
      if (end == std::string::npos) {
        Announcement += line;
      } else {
        line.resize(end);
        Announcement += line;
        // The exchange leaves the buffer empty for the first part of the next announcement.
        AnnounceQueue.push_back(std::exchange(Announcement, std::string()));
      }
    } else if (Channel == SystemChannel) {
      AnnounceQueue.push_back(line);
    }
    List->AddMessage(line, shownChannel, true, SpeakerId);
  }
  // While the user holds the thumb the list keeps its place; otherwise a new line pulls it to the
  // end.
  if (!ScrollBar->ThumbDragging) List->ScrollToEnd();
}

void TTalkMsgForm::ClearLines() {
  List->ClearMessages();
}

void TTalkMsgForm::ClearAll() {
  ClearLines();
  Announcement.clear();
  TickerSource.clear();
  TickerText.clear();
  AnnounceQueue.clear();
  // A count left at 1 would make the next announcement run once instead of twice. NextPos needs no
  // reset, because an empty TickerText makes TickerFrame start again at 1.
  ShowCount = 0;
}

void TTalkMsgForm::SetBackground(uint8_t N) {
  if (N >= Backgrounds.size()) return;
  Background = N;
  // The number is kept in every view mode, but only the framed one shows a picture; CycleViewMode
  // reads Background when it gets there.
  if (PictureIndex != -1 && ViewMode == 0) PictureIndex = Backgrounds[N];
}

void TTalkMsgForm::SetChannelColor(uint8_t Channel, uint8_t ColourNumber) {
  if (Channel < ColourNumbers.size()) ColourNumbers[Channel] = ColourNumber;
  if (ColourNumber < TextColors.size()) List->SetChannelColor(Channel, TextColors[ColourNumber]);
}

// From the starting mode 1 the order is 2, 0, 1. Only mode 0 has a background picture and the
// resize button.
void TTalkMsgForm::CycleViewMode() {
  ViewMode = uint8_t((ViewMode + 1) % 3);
  List->PixelHitTest = ViewMode != 0;
  List->SetVisible(ViewMode != 2);
  if (ViewMode == 0) {
    SizeButton->Show();
    PictureIndex = Backgrounds[Background];
    PixelHitTest = false;
  } else {
    SizeButton->Hide();
    PictureIndex = -1;
    PixelHitTest = true;
  }
}

void TTalkMsgForm::WhisperToLine(int32_t Index) {
  if (Index < 0 || size_t(Index) >= List->SpeakerIds.size()) return;
  WhisperId = List->SpeakerIds[size_t(Index)];
  // Id 0 marks a line without a speaker to answer. The player's own id is put back to 0 below, so
  // nobody whispers to himself.
  if (WhisperId == 0) return;
  if (IsOwnId(WhisperId)) {
    WhisperId = 0;
    return;
  }
  if (Px_InputBar) Px_InputBar->SetWhisperTarget(WhisperId);
}

// Uses the constructor's arithmetic: 58 keeps 29 pixels free above and below the bar, so a window
// 230 high has a bar of 172.
void TTalkMsgForm::LayoutAfterResize() {
  ScrollBar->SetHeight(Height - 58);
  List->SetBounds(Edge, Edge, Width - 2 * Edge, Height - 2 * Edge);
  ModeButton->Top = Height - Edge;
  ScrollDownButton->Top = Height - 29;
}

void TTalkMsgForm::Draw() {
  if (SizeButton->Dragging) {
    const TPoint s = SizeButton->GetScreenPos();
    // Previews the new size during a drag, from the window's left and bottom to the button, before
    // ApplySize rounds and limits it. The window itself keeps its old geometry until then.
    OutlineDashDot(TRect{Left, s.Y, s.X + SizeButton->Width, GetBottom()}, SizeOutlineColour);
  }
  TPx_Form::Draw();
}

void TTalkMsgForm::Frame(TPx_HInputDevice* Device) {
  TickerFrame();
  TPx_Form::Frame(Device);
  if (!Visible) return;
  PlaceScrollStrip();
  if (ViewMode != 2) {
    // The scroll widgets show only while the mouse is over their strip. For a window at (0, 321)
    // sized 400 x 230 the strip covers x 0 to 12 and y 334 to 537, as the right and bottom borders
    // are exclusive.
    const TRect strip = GetRight() == 800 && Left != 0
                            ? TRect{GetRight() - Edge, Top, GetRight(), GetBottom()}
                            : TRect{Left, Top + Edge, Left + Edge, GetBottom() - Edge};
    MouseOnStrip = Device->MouseX >= strip.Left && Device->MouseX < strip.Right &&
                   Device->MouseY >= strip.Top && Device->MouseY < strip.Bottom;
    if (MouseOnStrip != ScrollBar->Visible) {
      for (TPx_GrBasic* w :
           {static_cast<TPx_GrBasic*>(ScrollBar), static_cast<TPx_GrBasic*>(ScrollUpButton),
            static_cast<TPx_GrBasic*>(ScrollDownButton)})
        w->SetVisible(MouseOnStrip);
    }
  }
  ModeButton->Top = GetBottom() > 450 ? Height - ModeButton->Height : 0;
}

// The scroll widgets stand at the right edge while the window lies against
// the screen's right side, else at the left.
void TTalkMsgForm::PlaceScrollStrip() {
  // The test of Left keeps a window that spans the whole screen, 0 to 800, on the left side.
  const int32_t x = GetRight() == 800 && Left != 0 ? Width - Edge : 0;
  ScrollBar->Left = x;
  ScrollUpButton->Left = x;
  ScrollDownButton->Left = x;
}

// A run scrolls the announcement in from the right end of a 60-character
// field and out at the left; each queued announcement runs twice.
void TTalkMsgForm::TickerFrame() {
  if (AnnounceQueue.empty() && TickerText.empty()) return;
  if (TickerText.empty()) {
    TickerText.assign(TickerWidth, ' ');
    // The cut to 65533 bytes keeps NextPos, which may reach the size plus 1, inside 16 bits.
    TickerSource = AnnounceQueue.front().substr(0, UINT16_MAX - 2);
    NextPos = 1;
    // The first run leaves the entry queued; the second makes the count 2, resets it and removes
    // the entry. TickerSource holds its own copy, so the text scrolls on after the removal.
    if (++ShowCount > 1) {
      ShowCount = 0;
      AnnounceQueue.pop_front();
    }
  }
  TickerStep();
  // The step may have just emptied the field, which ends the run; the next frame starts another if
  // the queue has one.
  if (TickerText.empty() || !TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(4, 550, 2, TickerColour, TextBackColor, 500, 15, TickerText, nullptr, 0,
                        end);
}

// A byte of 0x80 or more starts a two-byte character: it leaves and enters
// the field with the byte after it, and takes twice the time.
void TTalkMsgForm::TickerStep() {
  const uint32_t now = timeGetTime();
  // The unsigned difference stays right when the tick count wraps: a stamp 5 before the wrap and a
  // time 5 after it give 10.
  if (uint32_t(now - LastTick) <= TickInterval || TickerText.empty()) return;
  const bool wideLeft = uint8_t(TickerText[0]) >= 0x80;
  TickerText.erase(0, wideLeft ? 2 : 1);
  TickInterval = wideLeft ? 2 * BaseInterval : BaseInterval;
  const auto byteAt = [this](size_t pos) { return uint8_t(TickerSource[pos - 1]); };
  const auto take = [this](size_t count) {
    TickerText += TickerSource.substr(NextPos - 1, count);
    // Stops at one past the last byte, even when a two-byte character is cut short at the end of
    // the text.
    NextPos = uint16_t(std::min<size_t>(NextPos + count, TickerSource.size() + 1));
  };
  // The field can briefly hold 61 bytes, when one byte leaves and a two-byte character enters. The
  // next step then only removes, which brings it back to 60. Once the source is used up nothing
  // refills the field and it shrinks to empty.
  if (TickerText.size() < TickerWidth && NextPos <= TickerSource.size()) {
    if (byteAt(NextPos) < 0x80) {
      take(1);
      // Two bytes left, so a second single-byte character may enter; a two-byte one waits for the
      // next step and is not split.
      if (wideLeft && NextPos <= TickerSource.size() && byteAt(NextPos) < 0x80) take(1);
    } else {
      take(2);
    }
  }
  LastTick = now;
}
