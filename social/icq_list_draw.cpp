// The friend list's frame: the window picture, the rows of the page shown with their figures,
// levels, presence and hearts, the army page's header and emblem, the got-mail frames and the
// level tip.
#include <algorithm>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/time_helpers.h"
#include "hud/input_bar.h"
#include "media/emblems.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/friend_figure.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
// Marks the name of a record whose Highlight is set, on the friends page as on the army page.
constexpr uint16_t IcqHighlightColour = 0xF81F;
constexpr uint16_t IcqArmyNameColour = 0xFC00;
// Row pitch in pixels. Five rows make the 290 pixel strip height used below, four rows the 232 of
// the first army page.
constexpr int32_t IcqStep = 58;

// The callers pass names and labels unchecked: an empty text or a missing renderer draws nothing,
// and the end point TextOut reports is dropped.
void IcqText(int32_t x, int32_t y, int32_t style, uint16_t colour, int32_t width,
             const std::string& text) {
  if (!TextRenderer || text.empty()) return;
  TPoint end;
  TextRenderer->TextOut(x, y, style, colour, 0, width, 16, text, nullptr, 0, end);
}

// An index of -1 stands for a picture not found, so callers need no test of their own. Calls to
// PicDB->DrawRect bypass this and must test both PicDB and the index.
void IcqPicture(int32_t index, int32_t x, int32_t y) {
  if (PicDB && index >= 0) PicDB->Draw(index, x, y, true);
}

// Relies on digits at positions 5-6 and 8-9, since std::stoi throws on other text. "2008/03/05
// 14:20" gives "2008/3/5".
std::string FoundingDateText(double date) {
  // "yyyy/mm/dd hh:mm", the month and day then without their leading zeros.
  const std::string t = DateTimeMinutesText(date);
  // Keeps both two-character cuts inside the string; a shorter text shows as no date.
  if (t.size() < 10) return std::string();
  return t.substr(0, 4) + "/" + std::to_string(std::stoi(t.substr(5, 2))) + "/" +
         std::to_string(std::stoi(t.substr(8, 2)));
}

// Counts decimal digits by repeated division: 7 gives 1, 120 gives 3. Zero and negative values
// give 1, as the loop is not entered.
int32_t DigitsOf(int32_t value) {
  int32_t n = 1;
  while (value >= 10) {
    value /= 10;
    ++n;
  }
  return n;
}

// The state picture of a person: offline when not cached, else by the presence it chose.
int32_t StatePicture(const TVu_ICQList& w, bool cached, int32_t state) {
  // Tested before the state, because callers pass state 0 when they have no record, and 0 would
  // otherwise show as online.
  if (!cached) return w.OfflinePicture;
  if (state == 1) return w.AwayPicture;
  if (state == 2) return w.BusyPicture;
  return w.OnlinePicture;
}
}  // namespace

// Flips the got-mail picture between its two frames once BlinkInterval has passed, while the
// window is visible. The base Frame runs in either case, hidden or not.
void TVu_ICQList::Frame(TPx_HInputDevice* Device) {
  if (Visible && TicksPassed(uint32_t(BlinkInterval), BlinkStamp, FrameTime)) {
    BlinkFrame = BlinkFrame == 0 ? 1 : 0;
    BlinkStamp = FrameTime;
  }
  TPx_FixedForm::Frame(Device);
}

// Paints back to front: the base form's picture, the title icon, the rows, the mail frames over
// them and the level tip last, so that nothing here covers it.
void TVu_ICQList::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  IcqPicture(TitleIcon, at.X + 15, at.Y + 7);
  if (PageKind == 0)
    DrawFriendRows();
  else
    DrawArmyPage();
  DrawGotMail();
  // The two readers share one blink on the input bar, so it is cleared when neither the friends'
  // nor the army's queue holds mail.
  const bool queued = (Px_ReadMailForm && Px_ReadMailForm->QueueCount > 0) ||
                      (Px_ArmyReadMailForm && Px_ArmyReadMailForm->QueueCount > 0);
  if (!queued && Px_InputBar) Px_InputBar->ClearMailBlink();
  DrawLevelTip();
}

void TVu_ICQList::DrawPageLine(int32_t Count, int32_t Page) {
  const TPoint at = GetScreenPos();
  const int32_t y = at.Y + 345 + RowShift, mid = at.X + Width / 2;
  // Right-aligns the page number against the slash at 10 pixels a digit: page 7 starts at mid -
  // 17, page 12 at mid - 27. Pages are stored from 0 and shown from 1.
  IcqText(mid - 7 - 10 * DigitsOf(Page + 1), y, TextStyle, TextColor, 40, std::to_string(Page + 1));
  IcqText(mid - 5, y, TextStyle, TextColor, 10, "/");
  // Record 0 takes a row too, so Count entries need Count + 1 rows: 4 friends fit on one page, 5
  // need a second.
  IcqText(mid + 5, y, TextStyle, TextColor, 40, std::to_string(Count / FriendRows + 1));
}

void TVu_ICQList::DrawFriendRows() {
  const TPoint at = GetScreenPos();
  const int32_t s = RowShift;
  // Copies a strip 2 pixels wide out of the window's own picture to x 72, as tall as the five
  // rows.
  if (WideLayout != 0 && PicDB && PictureIndex >= 0)
    PicDB->DrawRect(PictureIndex, at.X + 72, at.Y + 65, TRect{16, 65, 18, 65 + 290}, true);
  // Bounds the index below to the table, which has MostFriends + 1 records.
  const int32_t count = std::clamp(FriendCount, 0, MostFriends);
  for (int32_t r = 0; r < FriendRows; ++r) {
    const int32_t i = FriendPage * FriendRows + r;
    // Index count is itself a valid record, as friends start at 1. With 7 friends, page 1 draws
    // indexes 5, 6 and 7 and stops at 8.
    if (i > count) break;
    const TFriendRecord& f = FriendList[size_t(i)];
    const int32_t y = at.Y + IcqStep * r + s;
    IcqText(at.X + 81, y + 44, TextStyle, f.Highlight != 0 ? IcqHighlightColour : TextColor, 200,
            f.Name);
    // The mailbox row ends here with its own picture: it has no figure, level, presence or heart.
    if (f.Id == GmMailboxId) {
      IcqPicture(GmPicture, at.X + 15, y + 41);
      continue;
    }
    if (f.Element >= 1 && f.Element <= 4 && PicDB && ElementPictures[f.Element] >= 0)
      PicDB->DrawRect(ElementPictures[f.Element], at.X + 165, y + 64, TRect{0, 56, 28, 84}, true);
    DrawRecordFigure({f.Id, f.BodyKind, f.Figure, f.Look1, f.Look2}, at.X + 46, y + 66, false);
    const TWorldPlayer* cached =
        WHumManage && f.Id != 0 ? WHumManage->GetById(int32_t(f.Id)) : nullptr;
    // A player in the world cache shows the level held there; the one stored in the table serves
    // while the player is not cached.
    const uint8_t level = cached ? cached->StatByteB : f.Level;
    IcqPicture(LevelIcon, at.X + 81, y + 77);
    if (level > 0 && f.BodyKind != 0) DrawNumber(at.X + 100, y + 77, level, 11, 9, false, false);
    // RowCached decides between offline and a presence, and the cache record says which presence.
    // Without a record the state passed is 0.
    IcqPicture(StatePicture(*this, RowCached[size_t(r)] != 0, cached ? cached->ExtraByte : 0),
               at.X + 80, y + 62);
    // The test for 0 keeps a player without a partner from matching an empty record, whose Id is 0
    // as well.
    if (Player && Player->PartnerId != 0 && uint32_t(Player->PartnerId) == f.Id)
      IcqPicture(HeartIcon, at.X + 128, y + 62);
  }
  DrawPageLine(count, FriendPage);
}

void TVu_ICQList::DrawArmyPage() {
  if (!OrganManage) return;
  const THx_OrganManage& o = *OrganManage;
  const TPoint at = GetScreenPos();
  const int32_t s = RowShift;
  const int32_t count = std::clamp(o.ArmyMemberCount, 0, ArmyMemberSlots - 1);
  IcqText(at.X + 25, at.Y + 70, TextStyle, IcqArmyNameColour, 150, o.ArmyName);
  // The three deputy posts at indexes 2 to 4 count towards ArmyMemberCount whether filled or not,
  // so they are taken off and the filled ones added: a count of 10 with 2 deputies shows 9.
  IcqText(at.X + 20, at.Y + 87, TextStyle, TextColor, 150,
          cp874("คนในกองทัพ:") + std::to_string(o.ArmyMemberCount - 3 + o.DeputyCount));
  // Starts at one, not zero. The own row below is likewise shown with a presence without asking
  // the cache.
  int32_t online = 1;
  for (const TArmyMember& m : o.ArmyMembers)
    if (m.Id != 0 && WHumManage && WHumManage->GetById(int32_t(m.Id))) ++online;
  IcqText(at.X + 140, at.Y + 87, TextStyle, TextColor, 150,
          cp874("คนที่ online:") + std::to_string(online));
  IcqText(at.X + 20, at.Y + 104, TextStyle, TextColor, 200,
          cp874("เวลาที่ก่อตั้ง:") + FoundingDateText(o.FoundingDate));
  if (PicDB && PictureIndex >= 0) {
    // The first page gives its top row to the header, so the strip starts one row lower and is one
    // row shorter. Both end at the same height: 97 + 232 and 39 + 290 are 329.
    if (ArmyPage == 0)
      PicDB->DrawRect(PictureIndex, at.X + 72, at.Y + 97 + s, TRect{16, 65, 18, 65 + 232}, true);
    else
      PicDB->DrawRect(PictureIndex, at.X + 72, at.Y + 39 + s, TRect{16, 65, 18, 65 + 290}, true);
  }
  if (ArmyPage == 0 && EmblemSurface) {
    if (TDirectDrawSurface* back = BackSurface())
      back->Draw(at.X + 247, at.Y + 68, EmblemSurface.get(), true);
  }
  const int32_t own = Player ? Player->Id : 0;
  // On the first page, row 0 would put its name at y 70 with RowShift 26, the line of the army's
  // name. A record 0 without an id leaves that line to the header.
  for (int32_t r = 0; r < FriendRows; ++r) {
    const int32_t i = ArmyPage * FriendRows + r;
    if (i > count) break;
    const TArmyMember& m = o.ArmyMembers[size_t(i)];
    const int32_t y = at.Y + IcqStep * r + s;
    std::string label;
    if (ArmyPage == 0 && r == 1) label = cp874("แม่ทัพ:");
    if (ArmyPage == 0 && r >= 2) label = cp874("รองแม่ทัพ:");
    // An empty record skips its row without ending the loop, since filled ones may follow. A
    // vacant deputy post still shows its title and the level icon.
    if (m.Id == 0) {
      if (ArmyPage == 0 && r >= 2) {
        IcqText(at.X + 81, y + 44, TextStyle, TextColor, 200, label);
        IcqPicture(LevelIcon, at.X + 81, y + 77);
      }
      continue;
    }
    IcqText(at.X + 81, y + 44, TextStyle, m.Highlight != 0 ? IcqHighlightColour : TextColor, 200,
            label + m.Name);
    if (m.Element >= 1 && m.Element <= 4 && PicDB && ElementPictures[m.Element] >= 0)
      PicDB->DrawRect(ElementPictures[m.Element], at.X + 165, y + 64, TRect{0, 56, 28, 84}, true);
    DrawRecordFigure({m.Id, m.BodyKind, m.Figure, m.Look1, m.Look2}, at.X + 46, y + 66, false);
    const TWorldPlayer* cached = WHumManage ? WHumManage->GetById(int32_t(m.Id)) : nullptr;
    const uint8_t level = cached ? cached->StatByteB : m.Level;
    IcqPicture(LevelIcon, at.X + 81, y + 77);
    if (level > 0 && m.BodyKind != 0) DrawNumber(at.X + 100, y + 77, level, 11, 9, false, false);
    const bool self = int32_t(m.Id) == own;
    // The own presence comes from MyState, so the row does not depend on the own player being in
    // the world cache.
    const uint8_t state = self ? MyState : cached ? cached->ExtraByte : 0;
    IcqPicture(StatePicture(*this, self || RowCached[size_t(r)] != 0, state), at.X + 80, y + 62);
    if (Player && Player->PartnerId != 0 && uint32_t(Player->PartnerId) == m.Id)
      IcqPicture(HeartIcon, at.X + 128, y + 62);
  }
  DrawPageLine(count, ArmyPage);
}

void TVu_ICQList::DrawGotMail() {
  if (!PicDB || GotMailPicture < 0) return;
  const TPoint at = GetScreenPos();
  for (int32_t r = 0; r < FriendRows; ++r) {
    // Must match the row-to-index rule of the page drawn, or the frame would land beside another
    // name.
    const int32_t i = (PageKind == 0 ? FriendPage : ArmyPage) * FriendRows + r;
    uint8_t unread = 0;
    // An empty record shows no frame, whatever its Unread holds.
    if (PageKind == 0 && i <= std::clamp(FriendCount, 0, MostFriends))
      unread = FriendList[size_t(i)].Id != 0 ? FriendList[size_t(i)].Unread : 0;
    // The first bound keeps the index inside the array, the second inside the filled part of it.
    if (PageKind == 1 && OrganManage && i < ArmyMemberSlots && i <= OrganManage->ArmyMemberCount)
      unread = OrganManage->ArmyMembers[size_t(i)].Unread;
    if (unread == 0) continue;
    const int32_t y = at.Y + (PageKind == 0 ? 44 : 69) + IcqStep * r + RowShift;
    // The two blink frames lie one above the other in the picture, 70 by 25 each: frame 0 takes
    // rows 0 to 25, frame 1 rows 25 to 50.
    PicDB->DrawRect(GotMailPicture, at.X + 200, y,
                    TRect{0, 25 * BlinkFrame, 70, 25 * BlinkFrame + 25}, true);
  }
}

void TVu_ICQList::DrawLevelTip() {
  if (!MouseInside || !Px_HInputDevice) return;
  const TPoint at = GetScreenPos();
  // RowShift is taken off the mouse position here and added again when the tip is drawn, so the
  // boxes stay free of it. Row 1's box runs from 134 to 150, which a shift of 26 puts at 160 to
  // 176 in the window.
  const int32_t mx = Px_HInputDevice->MouseX - at.X, my = Px_HInputDevice->MouseY - at.Y - RowShift;
  for (int32_t r = 0; r < FriendRows; ++r) {
    RowRects[size_t(r)] = TRect{78, 76 + IcqStep * r, 78 + 100, 76 + IcqStep * r + 16};
    const TRect& box = RowRects[size_t(r)];
    // Right and bottom edges lie outside the box.
    if (mx < box.Left || mx >= box.Right || my < box.Top || my >= box.Bottom) continue;
    // Red and orange as canvas colours: red in the low byte.
    DrawTextTip(at.X + box.Left, at.Y + box.Bottom + RowShift, cp874("ระดับ"), 0x0000FF, 0x3D8BF9);
  }
}
