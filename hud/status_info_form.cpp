/*
 * Shows the status of one character, the player or one of the player's followers, and sends off
 * requests to raise its attributes. ShownHuman and Position are set together and name that
 * character, while Figure is the window's own copy, used for the name, portrait and body. Each
 * Draw first drops a shown pointer it no longer knows, then refills Values from the character; the
 * rows, bars, icons and tips all read Values, so collecting has to come first. Frame finds the row
 * under the mouse and shows its tip. Clicks are passed on to the hot key window or to the
 * follower.
 */
#include "hud/status_info_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/account_windows.h"
#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "core/text_tables.h"
#include "core/time_helpers.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "hud/moral_form.h"
#include "hud/skill_form.h"
#include "items/equip_form2.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/partner_info_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/portrait_figure.h"
#include "world/player/player.h"

TPx_StatusInfoForm* Px_StatusInfoForm = nullptr;

// Indexed by the row number that StatusRowAt and the first entries of Values also use, so a label
// can't be moved without moving its row in both.
const std::array<const char*, 15> StatusRowLabels{
    "ระดับ",          "ตำลึง",           "พลังชีวิต",   "skill",      "ค่าประสบการณ์", "คะแนนความสามารถ",
    "ปัญญา",          "พลังโจมตี",        "พลังป้องกัน", "สภาพร่างกาย", "พลังงาน",      "ความว่องไว",
    "ระดับความซื่อสัตย์", "ค่าประสบการณ์รวม", "ตราขุนนาง"};

namespace {
constexpr uint32_t StatusTipFrame = 0xFF0000, StatusTipFill = 0xF98B3D;
constexpr uint8_t FigurePose = 17;
constexpr uint8_t GeneralKind = 4;
// Followers' army values are passed on as at least this much.
constexpr int32_t ArmyValueFloor = 500;
constexpr uint32_t ArrowStepMs = 300;
constexpr uint16_t PrisonMap = 10701;
// Rows 6..11 show INT, ATK, DEF, HPX, SPX, AGI: their attribute numbers (27..32 as 1..6), the
// value indexes of their bonuses, and the boost codes of the first five.
constexpr std::array<size_t, 6> RowAttribute{1, 2, 3, 5, 6, 4};
constexpr std::array<size_t, 6> RowBonusAt{
    TPx_StatusInfoForm::IntBonusAt, TPx_StatusInfoForm::AtkBonusAt, TPx_StatusInfoForm::DefBonusAt,
    TPx_StatusInfoForm::HpxBonusAt, TPx_StatusInfoForm::SpxBonusAt, TPx_StatusInfoForm::AgiBonusAt};
// Row 11 (AGI) has no boost code, so this array is one shorter than the others and code indexing
// it by row checks its size first.
constexpr std::array<uint8_t, 5> RowBoostCode{212, 210, 211, 218, 219};

struct TStatusRow {
  int32_t TextX, TextY;
  TRect Tip;  // window-relative
};
// Turns a width and height into edges: 18, 63, 90, 23 becomes left 18, top 63, right 108, bottom
// 86. RowAt treats the right and bottom edges as outside.
TRect StatusRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return TRect{x, y, x + w, y + h};
}
// Rows 6..11 share the default case, 13 pixels apart: row 8 has its text at 283 + 26 = 309 and its
// tip area from 310. Row 14 has a tip area here, but its icons are placed by DrawNobleIcons with
// the same offsets, so the two must be changed together.
TStatusRow StatusRowAt(int32_t row) {
  switch (row) {
    case 0:
      return {40, 65, StatusRect(18, 63, 90, 23)};
    case 1:
      return {42, 182, StatusRect(18, 180, 90, 23)};
    case 2:
      return {58, 202, StatusRect(18, 202, 115, 15)};
    case 3:
      return {58, 218, StatusRect(18, 218, 115, 15)};
    case 4:
      return {58, 234, StatusRect(18, 234, 115, 15)};
    case 5:
      return {133, 262, StatusRect(93, 264, 115, 15)};
    case 12:
      return {85, 361, StatusRect(53, 362, 115, 12)};
    case 13:
      return {64, 399, StatusRect(32, 400, 162, 12)};
    case 14:
      return {64, 413, StatusRect(32, 413, 162, 12)};
    default:
      return {85, 283 + 13 * (row - 6), StatusRect(53, 284 + 13 * (row - 6), 115, 12)};
  }
}

// Without the message panel the text is dropped.
void StatusSay(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 1200);
}

// Position is the follower's order, not its index in Followers, so it is looked up first. Position
// 0 stands for the player and gives null, as does an order with no slot; callers then fall back to
// the player. The follower stays owned by the player.
TFollowNpc* FollowerAtPosition(uint8_t position) {
  if (!Player || position == 0) return nullptr;
  const int32_t slot = Player->FollowerSlotOfOrder(position);
  return slot != 0 ? Player->Followers[size_t(slot)].get() : nullptr;
}
}  // namespace

TPx_StatusInfoForm::TPx_StatusInfoForm() : Figure(std::make_unique<THuman>(-2)) {
  Name = "Px_StatusInfoForm";
  SetupStrip(*this, "form_status", 50, 80, 228, 480);
  PixelHitTest = false;
  Visible = false;
  SetHint(cp874("สภาวะ[Ctrl+A]"));
  SetupCloseButton(*this, SmallCloseButton, "btn_Close_S", 205, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 79, 436, 70, 25);
  CloseButton.SetHint("[ESC]");
  SetupFixedButton(*this, SkillButton, "btn_skill", 159, 38, 44, 25);
  SkillButton.OnLeftUp = [this] { OpenSkillWindow(); };
  SetupFixedButton(*this, MoralButton, "btn_Moral", 159, 64, 44, 25);
  MoralButton.OnLeftUp = [this] { ToggleMoralForm(); };
  SetupFixedButton(*this, JobButton, "btn_Job", 159, 90, 44, 25);
  JobButton.OnLeftUp = [this] { ArmyDutyClick(&JobButton); };
  SetupFixedButton(*this, PartnerButton, "Btn_partner", 159, 175, 44, 25);
  PartnerButton.TextColor = White;
  PartnerButton.OnLeftUp = [] {
    if (Nz_partnerInfoForm) Nz_partnerInfoForm->TogglePartner();
  };
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 42, 144, 27, 19);
  PreviousButton.OnLeftUp = [this] { ShowPreviousCharacter(); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 155, 144, 27, 19);
  NextButton.OnLeftUp = [this] { ShowNextCharacter(); };
  // Button n belongs to row n + 5, and its top equals the top of that row's tip area. Left starts
  // at 0 because it depends on the length of the row's text; DrawRows sets it.
  for (int32_t n = 1; n <= 6; ++n) {
    TPx_FixedButton& b = RaiseButtons[size_t(n)];
    SetupFixedButton(*this, b, "arrow_upBig1", 0, 284 + 13 * (n - 1), 17, 12);
    b.Tag = n;
    b.OnLeftUpTag = [this](int32_t v) { RaiseAttribute(v); };
  }
  IconButton.Setup("", 115, 50, 28, 28);
  AddChild(&IconButton);
  ArrowPicture = PictureNamed("arrow_up1");
  Figure->Kind = 1;
}

// The widget tree holds the children by value; the figure goes with the window.
TPx_StatusInfoForm::~TPx_StatusInfoForm() = default;

// White text uses text style 2, any other colour style 0.
void TPx_StatusInfoForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

// The one place that changes ShownHuman and Position, which keeps the pair in step. A null human
// clears the selection but leaves Figure as it was, so Draw has to stop on a null ShownHuman
// before it uses the figure. With pose false no action is set after the copy.
void TPx_StatusInfoForm::ShowCharacter(THuman* human, uint8_t position, bool pose) {
  ShownHuman = human;
  Position = position;
  if (!human) return;
  Figure->Assign(*human);
  if (pose) Figure->SetAction(FigurePose);
}

// Falls back to the player with position 0 when no follower has that order, so a stale position
// can't stay selected.
void TPx_StatusInfoForm::SelectCharacter(uint8_t position) {
  TFollowNpc* f = FollowerAtPosition(position);
  if (f)
    ShowCharacter(f, position, true);
  else
    ShowCharacter(Player, 0, true);
}

// Steps through the player and the followers in a ring: with three followers 0, 1, 2, 3, then 0
// again. An order without a follower shows the player.
void TPx_StatusInfoForm::ShowNextCharacter() {
  const uint8_t generals = Player ? Player->FollowerCount : 0;
  uint8_t next = uint8_t(Position + 1);
  if (next > generals) next = 0;
  TFollowNpc* f = FollowerAtPosition(next);
  ShowCharacter(f ? static_cast<THuman*>(f) : Player, f ? next : 0, false);
}

// The same ring backwards: with three followers 0, 3, 2, 1, 0.
void TPx_StatusInfoForm::ShowPreviousCharacter() {
  const uint8_t generals = Player ? Player->FollowerCount : 0;
  const uint8_t previous = Position == 0 ? generals : uint8_t(Position - 1);
  TFollowNpc* f = FollowerAtPosition(previous);
  ShowCharacter(f ? static_cast<THuman*>(f) : Player, f ? previous : 0, false);
}

// Finds the position that belongs to a character and selects it. The argument is only compared by
// address; fields are read from the matching follower or fighter found in the live lists. A null
// clears the window, and a character found nowhere shows the player.
void TPx_StatusInfoForm::ShowHuman(THuman* human) {
  if (!human) return ShowCharacter(nullptr, 0, false);
  if (!Player || human == Player) return SelectCharacter(0);
  // Only characters the window knows are looked into: a pointer a caller kept may outlive
  // its character.
  for (const auto& f : Player->Followers)
    if (f && f.get() == human) return SelectCharacter(f->Present ? f->Order : 0);
  if (FightField)
    for (int32_t place = 0; place < FighterPlaces; ++place) {
      const TFightHum* fighter = FightField->Fighter(place);
      // human is not null here, so an empty place can't match and fighter can be read below.
      if (fighter != human) continue;
      // A fighter is a separate object from the follower it stands for, so a general is traced
      // back by its id. The window then shows the follower, not the fighter. Fighters of any other
      // kind show the player.
      const int32_t slot =
          fighter->Kind == GeneralKind ? Player->FollowerIndexOfId(fighter->Id) : 0;
      return SelectCharacter(slot != 0 ? Player->Followers[size_t(slot)]->Order : 0);
    }
  SelectCharacter(0);
}

// Compares addresses without reading through ShownHuman, which may already be freed. It has to run
// before any other use of the pointer in Show and Draw. When there is no Player, the selection
// becomes null and Draw stops after the empty window.
void TPx_StatusInfoForm::ForgetUnknownShown() {
  if (!ShownHuman) return;
  bool known = ShownHuman == Player;
  if (Player)
    for (const auto& f : Player->Followers) known = known || (f && f.get() == ShownHuman);
  // A character freed with the player it belonged to is not looked into again.
  if (!known) SelectCharacter(0);
}

// Replaces only the picture copy; ShownHuman, Position and so the numbers stay as they are.
void TPx_StatusInfoForm::CopyFigure(const THuman& human) {
  Figure->Assign(human);
  Figure->SetAction(FigurePose);
}

// Both refusals come before the base Show, so a refused call leaves the window and its selection
// untouched.
void TPx_StatusInfoForm::Show() {
  if (Player && Player->WaterWarByte == 2) return StatusSay("ความสามารถนี้ขณะรบทางน้ำใช้ไม่ได้");
  const TFightHum* commanded = FightField && FightField->CommandedFighter >= 0
                                   ? FightField->Fighter(FightField->CommandedFighter)
                                   : nullptr;
  if (commanded && commanded->Kind == 18) return StatusSay("ความสามารถนี้ใช้ไม่ได้");
  TPx_FixedForm::Show();
  ForgetUnknownShown();
  // In states 0, 4 and 12 the window follows the wearer chosen in the open equipment window, or
  // shows the player if that is closed. In other states the commanded fighter decides, and without
  // one the last selection stays.
  const uint8_t fs = Player ? Player->FightState : 0;
  if (fs == 0 || fs == 4 || fs == 12) {
    SelectCharacter(Px_EquipForm2 && Px_EquipForm2->Visible ? Px_EquipForm2->WearerIndex : 0);
  } else if (commanded) {
    // Player is not null here: without a player the state counts as 0 and the first branch is
    // taken.
    const int32_t slot = Player->FollowerIndexOfId(commanded->Id);
    SelectCharacter(slot != 0 ? Player->Followers[size_t(slot)]->Order : 0);
  }
  if (Px_MainStatus) Px_MainStatus->ButtonBlink[1] = false;
}

// The moral and partner windows are opened from this one and close with it.
void TPx_StatusInfoForm::Hide() {
  TPx_FixedForm::Hide();
  if (Px_MoralForm) Px_MoralForm->Hide();
  if (Nz_partnerInfoForm) Nz_partnerInfoForm->Hide();
}

// Refills Values for the shown character and brings the buttons that depend on it up to date. It
// also draws, so it has to run inside Draw, after the base window is painted.
void TPx_StatusInfoForm::CollectValues() {
  if (!ShownHuman) return;
  const THuman& h = *ShownHuman;
  // Null for the player, whose loyalty is then shown as 100.
  const auto* general = Position != 0 ? dynamic_cast<const TFollowNpc*>(&h) : nullptr;
  // Clearing first keeps a boost of the character shown before from staying in the rows, since
  // boosts are written only when they match.
  Values.fill(0);
  Values[LevelAt] = h.Level;
  Values[MoneyAt] = &h == Player ? Player->Money : 0;
  Values[HpAt] = h.Hp;
  Values[SpAt] = h.Sp;
  Values[ExperienceAt] = int32_t(h.Experience);
  // The free attribute points are the character's statistic 38.
  Values[PointsAt] = h.Stat38;
  // The rows are not in attribute order: AGI is attribute 4 but stands last, so row 9 (k = 3)
  // reads attribute 5, HPX.
  for (size_t k = 0; k < RowAttribute.size(); ++k)
    Values[FirstAttributeAt + k] = h.Attributes[RowAttribute[k]];
  Values[LoyaltyAt] = general ? general->Loyalty : 100;
  Values[TotalAt] = int32_t(h.Experience);
  Values[NobleAt] = h.Stat62;
  Values[ElementAt] = h.Element;
  Values[AtkBonusAt] = int32_t(h.Stat210);
  Values[DefBonusAt] = int32_t(h.Stat211);
  Values[IntBonusAt] = int32_t(h.Stat212);
  Values[AgiBonusAt] = int32_t(h.Stat214) + TPlayer::FollowerItemBonus(h);
  Values[HpxBonusAt] = int32_t(h.Stat218);
  Values[SpxBonusAt] = int32_t(h.Stat219);
  // Only the player's own boost counts, and it lands on one row: kind 210 matches k = 1, the ATK
  // row.
  if (&h == Player && h.BonusValue > 0)
    for (size_t k = 0; k < RowBoostCode.size(); ++k)
      if (h.BonusKind == RowBoostCode[k]) Values[FirstBoostAt + k] = h.BonusValue;

  // The job and partner buttons belong to the player alone. Beside each visible one a piece of the
  // window's own picture, 8 by 13 pixels, is drawn again. Losing the partner also closes the
  // partner window.
  if (Position == 0) {
    JobButton.Visible = true;
    const TPoint at = GetScreenPos();
    if (PicDB && PictureIndex >= 0)
      PicDB->DrawRect(PictureIndex, at.X + 205, at.Y + 96, TRect{205, 44, 213, 57}, true);
    const bool partner = Player && Player->PartnerId != 0;
    PartnerButton.Visible = partner;
    if (partner && PicDB && PictureIndex >= 0)
      PicDB->DrawRect(PictureIndex, at.X + 205, at.Y + 182, TRect{205, 44, 213, 57}, true);
    if (!partner && Nz_partnerInfoForm) Nz_partnerInfoForm->Hide();
  } else {
    JobButton.Visible = false;
    PartnerButton.Visible = false;
  }
  // Sent on each draw, so an open moral window follows a change of character or value.
  SendArmyValues();
  DrawAttributeArrow();
}

// Passes entries 1..5 of Stat50 as moral values 0..4. For a general, 320 is sent as 500 and 620
// stays 620; the player's values go unchanged.
void TPx_StatusInfoForm::SendArmyValues() {
  if (!ShownHuman || !Px_MoralForm) return;
  const bool general = ShownHuman->Kind == GeneralKind;
  for (int32_t i = 0; i < 5; ++i) {
    int32_t v = ShownHuman->Stat50[size_t(i + 1)];
    if (general && v <= ArmyValueFloor) v = ArmyValueFloor;
    Px_MoralForm->SetValue(i, v);
  }
}

// The values go first, so the moral window opens with those of the shown character.
void TPx_StatusInfoForm::ToggleMoralForm() {
  SendArmyValues();
  ToggleWindow(Px_MoralForm);
}

void TPx_StatusInfoForm::OpenSkillWindow() {
  if (!Px_SkillForm) return;
  Px_SkillForm->Toggle();
  // The toggle may just have closed the window; it is filled only when it is now open.
  if (!Px_SkillForm->Visible || !ShownHuman) return;
  Px_SkillForm->ShownOrder = int8_t(Position);
  Px_SkillForm->ShowSkillsOf(ShownHuman);
  Px_SkillForm->SelectTab(ShownHuman->Element);
}

// Follows the order of the rows, not of the codes: button 4 (HPX) gives 31 and button 6 (AGI)
// gives 30. RowAttribute holds the same order less 26, so a change to one needs the other. Any
// other button gives 0, which RaiseAttribute ignores.
uint8_t TPx_StatusInfoForm::StatCodeOfButton(int32_t button) {
  static constexpr std::array<uint8_t, 7> Codes{0, 27, 28, 29, 31, 32, 30};
  return button >= 1 && button <= 6 ? Codes[size_t(button)] : 0;
}

// Changes no attribute here: it stores a request for one point and then sends 8/1. There is only
// one PendingRequest, so a new click replaces what it held. The new numbers show once the
// character itself has changed, as CollectValues reads it on each draw.
void TPx_StatusInfoForm::RaiseAttribute(int32_t button) {
  const uint8_t code = StatCodeOfButton(button);
  if (!Player || code == 0) return;
  if (Player->MapNo == PrisonMap) return StatusSay("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
  Player->PendingRequest = TPlayer::TPendingRequest{Position, code, 1, 0};
  if (FConnect) FConnect->Send(8, 1);
}

// Picks the experience table. The player uses 0. A follower with GrowthFlag uses its GrowthKind as
// it stands; without the flag, kind 2 gives 1 and any other gives 0.
uint8_t TPx_StatusInfoForm::ExperienceKind() const {
  const auto* f = Position != 0 ? dynamic_cast<const TFollowNpc*>(ShownHuman) : nullptr;
  if (!f) return 0;
  if (f->GrowthFlag) return f->GrowthKind;
  return f->GrowthKind == 2 ? 1 : 0;
}

// The limit of 255 keeps the cast from wrapping: level 255 would otherwise ask for 256, which
// becomes 0 as a byte. Reads Values, so CollectValues must have run for this character.
int64_t TPx_StatusInfoForm::LevelNeed() const {
  const int32_t level = std::min<int32_t>(Values[LevelAt] + 1, 255);
  return TCalculator::LevelExp(uint8_t(level), ExperienceKind());
}

// The character's experience is a running total, so the amount at which its level began is taken
// off: 1250 with a start of 1000 shows as 250. Followers take that start from their own
// calculation. The result can be negative if the total is below the start.
int64_t TPx_StatusInfoForm::ExperienceInLevel() const {
  if (!ShownHuman) return 0;
  const int64_t floor = Position != 0 ? TCalculator::HumanTotalExp(*ShownHuman)
                                      : TCalculator::TotalExp(ShownHuman->Level, ExperienceKind());
  return int64_t(Values[ExperienceAt]) - floor;
}

// Builds base, bonus and boost as separate parts, for example 120+15+10. A negative bonus brings
// its own minus sign, giving 120-5, and zero parts are left out.
std::string TPx_StatusInfoForm::AttributeText(int32_t row) const {
  const size_t k = size_t(row - 6);
  std::string text = std::to_string(Values[FirstAttributeAt + k]);
  const int32_t bonus = Values[RowBonusAt[k]];
  if (bonus < 0) text += std::to_string(bonus);
  if (bonus > 0) text += "+" + std::to_string(bonus);
  if (k < RowBoostCode.size() && Values[FirstBoostAt + k] > 0)
    text += "+" + std::to_string(Values[FirstBoostAt + k]);
  return text;
}

// Expects a shown character and fresh Values; Draw sees to both. Rows 0 and 1 use the picture
// digits, and row 14 is left to DrawNobleIcons.
void TPx_StatusInfoForm::DrawRows() {
  const TPoint at = GetScreenPos();
  const auto text = [&](int32_t row, const std::string& s) {
    if (!TextRenderer) return;
    const TStatusRow r = StatusRowAt(row);
    TPoint end;
    TextRenderer->TextOut(at.X + r.TextX, at.Y + r.TextY, TextStyle, TextColor, TextBackColor, 100,
                          20, s, nullptr, 0, end);
  };
  for (int32_t row = 0; row <= 1; ++row) {
    const TStatusRow r = StatusRowAt(row);
    DrawNumber(at.X + r.TextX, at.Y + r.TextY, Values[size_t(row)], 11, 9, false, false);
  }
  const int32_t maxHp = Calculator ? Calculator->HumanMaxHP(*ShownHuman) : ShownHuman->MaxHp;
  const int32_t maxSp = Calculator ? Calculator->HumanMaxSP(*ShownHuman) : ShownHuman->MaxSp;
  text(2, std::to_string(Values[HpAt]) + "/" + std::to_string(maxHp));
  text(3, std::to_string(Values[SpAt]) + "/" + std::to_string(maxSp));
  const TStatusRow r4 = StatusRowAt(4);
  DrawTextPieces(at.X + r4.TextX, at.Y + r4.TextY, 10,
                 TPx_MainStatus::ExperienceText(ExperienceInLevel(), LevelNeed()), TextColor,
                 TextStyle);
  text(5, std::to_string(Values[PointsAt]));
  for (int32_t row = 6; row <= 11; ++row) {
    const std::string s = AttributeText(row);
    text(row, s);
    // Puts the raise button just behind the text, counting 8 pixels a character: 120+15 has six,
    // so Left is 48 + 85 + 1 = 134.
    RaiseButtons[size_t(row - 5)].Left = 8 * int32_t(s.size()) + StatusRowAt(row).TextX + 1;
  }
  text(12, std::to_string(Values[LoyaltyAt]));
  text(13, std::to_string(Values[TotalAt]));
}

void TPx_StatusInfoForm::DrawBars() {
  if (!PicDB || !ShownHuman) return;
  const int32_t maxHp = Calculator ? Calculator->HumanMaxHP(*ShownHuman) : ShownHuman->MaxHp;
  const int32_t maxSp = Calculator ? Calculator->HumanMaxSP(*ShownHuman) : ShownHuman->MaxSp;
  const int64_t need = LevelNeed();
  // Each of these is a divisor below; if one is zero, no bar or rail is drawn.
  if (maxHp == 0 || maxSp == 0 || need == 0) return;
  const TPoint at = GetScreenPos();
  const int32_t rail = PictureNamed("icon_Rail1");
  for (int32_t y : {201, 217, 233}) PicDB->Draw(rail, at.X + 46, at.Y + y, true);
  // The bars are 100 pixels long, so the width is the percentage: 450 of 600 gives 75. The clamp
  // holds values above the maximum at a full bar and negative ones at an empty bar, which also
  // covers experience below the level's start.
  const int32_t hpWidth = std::clamp(Values[HpAt] * 100 / maxHp, 0, 100);
  const int32_t spWidth = std::clamp(Values[SpAt] * 100 / maxSp, 0, 100);
  const double share = double(ExperienceInLevel()) / double(need) * 100.0;
  const int32_t expWidth = std::clamp(int32_t(std::trunc(share)), 0, 100);
  PicDB->DrawRect(PictureNamed("icon_HP1"), at.X + 49, at.Y + 204, TRect{0, 0, hpWidth, 10}, true);
  PicDB->DrawRect(PictureNamed("icon_SP1"), at.X + 49, at.Y + 220, TRect{0, 0, spWidth, 10}, true);
  PicDB->DrawRect(PictureNamed("icon_exp1"), at.X + 49, at.Y + 236, TRect{0, 0, expWidth, 10},
                  true);
}

// Seven ranks make one full icon, and the remainder picks the last one. Rank 17 gives two full
// icons and a rest of 3, so icon_HOR2 goes at 64 + 28 = 92. A rest of 6 already looks full, and
// rank 42 gives exactly six icons.
void TPx_StatusInfoForm::DrawNobleIcons() {
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  const int32_t v = std::clamp(Values[NobleAt], 0, 42);
  const int32_t full = v / 7, rest = v % 7;
  for (int32_t i = 0; i < full; ++i)
    PicDB->Draw(PictureNamed("icon_HOR3"), at.X + 64 + 14 * i, at.Y + 413, true);
  const char* last = rest == 0   ? nullptr
                     : rest <= 2 ? "icon_HOR1"
                     : rest <= 5 ? "icon_HOR2"
                                 : "icon_HOR3";
  if (last) PicDB->Draw(PictureNamed(last), at.X + 64 + 14 * full, at.Y + 413, true);
}

// Marks the attribute row picked by the follower's InsightOn, for positions 1..4 only. The numbers
// follow the attributes while the rows put AGI last, so 4 goes to the sixth row, and 5 and 6 move
// up to the fourth and fifth. Any other value draws nothing.
void TPx_StatusInfoForm::DrawAttributeArrow() {
  if (Position < 1 || Position > 4 || !Player || !ShownHuman || !PicDB) return;
  const int32_t slot = Player->FollowerIndexOfId(ShownHuman->Id);
  if (slot == 0) return;
  const uint8_t m = Player->Followers[size_t(slot)]->InsightOn;
  int32_t r = 0;
  if (m >= 1 && m <= 3) r = m;
  if (m == 4) r = 6;
  if (m == 5 || m == 6) r = m - 1;
  if (r == 0) return;
  if (TimePassed(ArrowStepMs, ArrowStamp)) {
    ArrowStamp = Now();
    // Runs 1, 2, 3, 1 and so on; from the starting 0 it goes to 1. The frames lie below each
    // other, 10 pixels high, so frame 2 is cut from 10 to 20.
    ArrowFrame = uint8_t(ArrowFrame % 3 + 1);
  }
  if (ArrowFrame == 0) return;
  const TPoint at = GetScreenPos();
  PicDB->DrawRect(ArrowPicture, at.X + 40, at.Y + 272 + 13 * r,
                  TRect{0, (ArrowFrame - 1) * 10, 9, ArrowFrame * 10}, true);
}

void TPx_StatusInfoForm::Draw() {
  TPx_FixedForm::Draw();
  // Has to stand before the first read through ShownHuman, whose character may have been freed
  // since the last draw.
  ForgetUnknownShown();
  if (!ShownHuman) return;
  CollectValues();
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    uint16_t colour = TextColor;
    // Only a follower's name changes colour, by TaskNpcKind 0 or 2; other kinds and the player
    // keep the window's text colour.
    if (const auto* f = dynamic_cast<const TFollowNpc*>(ShownHuman); f && Position != 0) {
      if (f->TaskNpcKind == 0) colour = 0xFC00;
      if (f->TaskNpcKind == 2) colour = 0xFD1F;
    }
    TPoint end;
    TextRenderer->TextOut(at.X + 20, at.Y + 40, TextStyle, colour, TextBackColor, 138, 20,
                          Figure->Name, nullptr, 0, end);
  }
  DrawPortraitOf(*Figure, at.X + 50, at.Y + 110);
  // The bars go under the texts of their rows, which stand on them.
  DrawBars();
  DrawRows();
  DrawNobleIcons();
  // RaiseHidden remembers which way the buttons were last switched, so their visibility is written
  // only when the free points run out or come back.
  const bool points = Values[PointsAt] > 0;
  if (!points && RaiseHidden == 0) {
    RaiseHidden = 1;
    for (size_t n = 1; n <= 6; ++n) RaiseButtons[n].Visible = false;
  } else if (points && RaiseHidden == 1) {
    RaiseHidden = 0;
    for (size_t n = 1; n <= 6; ++n) RaiseButtons[n].Visible = true;
  }
  if (Figure->Id != 0) {
    Figure->ScreenX = at.X + 107;
    Figure->ScreenY = at.Y + 170;
    DrawWholeFigure(*Figure);
  }
}

// The row areas are window-relative and the mouse point is not, so they are moved to the window's
// present place before each search.
void TPx_StatusInfoForm::BuildTipRects() {
  const TPoint at = GetScreenPos();
  for (int32_t row = 0; row < RowCount; ++row) {
    const TRect r = StatusRowAt(row).Tip;
    TipRects[size_t(row)] = TRect{at.X + r.Left, at.Y + r.Top, at.X + r.Right, at.Y + r.Bottom};
  }
}

// The first match wins where areas overlap: at window height 202 both the money row and the HP row
// match on the left, and the money row is taken. Gives -1 between rows.
int32_t TPx_StatusInfoForm::RowAt(TPoint p) const {
  for (int32_t row = 0; row < RowCount; ++row) {
    const TRect& r = TipRects[size_t(row)];
    if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return row;
  }
  return -1;
}

// Uses the Values of the last draw. For an attribute it gives the sum, 145, where the row itself
// shows 120+15+10.
std::string TPx_StatusInfoForm::TipText(int32_t row) const {
  if (row < 0 || row >= RowCount) return {};
  std::string text = cp874(StatusRowLabels[size_t(row)]);
  if (row == NobleAt) {
    // Ranks 1..42 are entries 0..41 of the names; outside that range the label stands alone.
    if (Player && Player->Stat62 >= 1 && Player->Stat62 <= 42)
      text += " " + OfficerRankNames[size_t(Player->Stat62 - 1)];
    return text;
  }
  if (!ShownHuman) return text;
  if (row >= 6 && row <= 11) {
    const size_t k = size_t(row - 6);
    const int32_t boost = k < RowBoostCode.size() ? Values[FirstBoostAt + k] : 0;
    return text + std::to_string(Values[FirstAttributeAt + k] + Values[RowBonusAt[k]] + boost);
  }
  if (row == ExperienceAt)
    return text + std::to_string(ExperienceInLevel()) + "/" + std::to_string(LevelNeed());
  text += std::to_string(Values[size_t(row)]);
  if (row == HpAt)
    text += "/" + std::to_string(Calculator ? Calculator->HumanMaxHP(*ShownHuman) : 0);
  if (row == SpAt)
    text += "/" + std::to_string(Calculator ? Calculator->HumanMaxSP(*ShownHuman) : 0);
  return text;
}

void TPx_StatusInfoForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  // A tip is shown only while the device's FStopObject belongs to this window, so rows lying under
  // another window's object stay quiet.
  if (!Visible || !Device || !Device->FStopObject || Device->FStopObject->GetRoot() != this) return;
  BuildTipRects();
  const int32_t row = RowAt(Device->GetMousePoint());
  if (row < 0) return;
  const TRect& r = TipRects[size_t(row)];
  DrawTextTip(r.Right, r.Top, TipText(row), StatusTipFill, StatusTipFrame);
}

void TPx_StatusInfoForm::DoClick() {
  TPx_FixedForm::DoClick();
  if (!Player || !ShownHuman) return;
  auto* general = dynamic_cast<TFollowNpc*>(ShownHuman);
  const int32_t slot = general ? Player->FollowerIndexOfId(general->Id) : 0;
  // In mouse mode 15 a click on the figure uses the hot key on the shown character and returns, so
  // it never also asks for a ride.
  if (Figure->MouseOver != 0 && MouseMode == 15) {
    if (!Px_HotKeyForm) return;
    if (Position == 0) return Px_HotKeyForm->UseOnSelf();
    // The hot key window is called after the click index is set, so both refer to the same
    // follower.
    if (HumManage) HumManage->ClickIndex = slot;
    return Px_HotKeyForm->UseOnGeneral(slot);
  }
  // Reached by the clicks that were not a hot key use. The player has slot 0 and is left out, as
  // is a follower that no longer has a slot.
  if (general && slot != 0 && Figure->Kind == GeneralKind) general->AskRide(slot, Player);
}
