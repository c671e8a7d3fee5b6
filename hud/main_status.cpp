/*
 * Runs the player's status bar in three layouts held in StatusMode: 0 normal, 1 fight, 2 ship.
 * SetInFight only starts a slide; Draw advances it one step per call, and halfway through
 * SlideFrame asks SetStatusMode for the other layout. SetStatusMode decides which mode is really
 * allowed, has Layout rebuild the panel and picks or drops the Follower. Frame draws the bars,
 * buffs, rank, ship gauges and tips for that mode, placed relative to Left so that they move with
 * the slide. Button clicks reach ButtonClick, which toggles a window or sets a mouse mode.
 */
#include "hud/main_status.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/text_tables.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "games/apparatus_menu.h"
#include "games/water_manage.h"
#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/money_menu.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/icq_list.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/player/player.h"
#include "world/rights.h"

TPx_MainStatus* Px_MainStatus = nullptr;

namespace {
// Steps 1 to 14 are the moving ones. A slide in comes to rest at 15 and a slide out at 0, so both
// 0 and 15 mean the bar stands still.
constexpr int32_t SlideSteps = 14;
// The layout changes here because SlideOffset is near its peak: at width 244 the bar is 242 pixels
// off to the left, so the swap is hardly seen.
constexpr int32_t LayoutStep = 8;
// The growth kind whose experience table the bar reads for the player; a general's bars follow
// the general's own kind.
constexpr uint8_t BarGrowthKind = 0;
// These bounds must agree with the cases of BuffText and the order of BuffNames, since a kind is
// turned into a picture index by subtracting 65.
constexpr uint8_t FirstBuff = 66, LastBuff = 71;
constexpr uint32_t TipFrame = 0xFF0000, TipFill = 0xF98B3D;

// Indexed by button number, the same number that ButtonClick switches on. SetTeamHint later
// replaces entry 7 on the button.
constexpr std::array<const char*, 9> ButtonHints{"เงินทอง: 0 ตำลึง", "สถานะ",  "สิ่งของ",
                                                 "skill",          "PK",     "เข้าร่วมต่อสู้",
                                                 "ชมการต่อสู้",       "เข้ากลุ่ม", "เข้าสู่สหายสนิท"};

// The message panel's refusals.
void Say(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

// The mouse mode and the world cursor are separate numbers. They are often equal, but modes 16 and
// 18 both use cursor 2.
void PickMode(uint8_t mode, int32_t cursor) {
  if (Form1) Form1->SetupMouse(mode);
  if (MouseInfo) MouseInfo->SetWorldCursor(cursor);
}

// Pads with spaces on the left; text already as wide as the field is returned whole, never cut.
// "120/150" in a field of 11 gets four spaces.
std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The calculator's maximum is preferred; the record's own field serves only while no calculator
// exists.
uint16_t MaxHpOf(const THuman& h) {
  return Calculator ? Calculator->HumanMaxHP(h) : h.MaxHp;
}
uint16_t MaxSpOf(const THuman& h) {
  return Calculator ? Calculator->HumanMaxSP(h) : h.MaxSp;
}
// The player is recognised by address, not by content, so a copy of the player's record would be
// treated as a general.
uint8_t GrowthKindOf(const THuman& h) {
  return &h == Player ? BarGrowthKind : TCalculator::HumanGrowthKind(h);
}
// The experience gained in the level, and the level's need.
int64_t ExperienceInLevel(const THuman& h) {
  // Widened to 64 bits before subtracting, so experience below the level's total gives a negative
  // number instead of wrapping; callers clamp it.
  return int64_t(h.Experience) - TCalculator::TotalExp(h.Level, GrowthKindOf(h));
}
int64_t LevelNeed(const THuman& h) {
  // The cap keeps level 255 asking for 255; without it, 256 would become 0 in the uint8_t cast.
  return TCalculator::LevelExp(uint8_t(std::min<int32_t>(h.Level + 1, 255)), GrowthKindOf(h));
}

// Right and bottom edges are excluded, so an empty rectangle holds no point.
bool Inside(const TRect& r, TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

void DrawName(int32_t x, int32_t y, const std::string& name) {
  DrawWidgetText(x, y, White, 0, 150, 16, name);
}

}  // namespace

// Loads the pictures by name, then wires up the child buttons. The callbacks capture this, so they
// stay tied to this very object.
TPx_MainStatus::TPx_MainStatus() {
  Name = "Px_MainStatus";
  Setup("main_status_1", 0, 0, 244, 78);
  Movable = false;
  EscCloses = false;
  ShowInModalMode = true;
  PixelHitTest = false;

  // Slot 0 means no element or career; the real ones are numbered from 1. BlinkPictures below is
  // counted from 0 instead, to match the button numbers.
  ElementPictures[0] = -1;
  CareerPictures[0] = -1;
  for (size_t i = 1; i <= 4; ++i) {
    ElementPictures[i] = PictureNamed("class_" + std::to_string(i));
    CareerPictures[i] = PictureNamed("Career_" + std::to_string(i));
    BlinkPictures[i - 1] = PictureNamed("btnAnim_00" + std::to_string(i));
  }
  RailPicture = PictureNamed("icon_Rail1");
  HpPicture = PictureNamed("icon_HP1");
  SpPicture = PictureNamed("icon_SP1");
  ExpPicture = PictureNamed("icon_exp1");
  BarsLabel = PictureNamed("icon_HP_SP_EXP");
  RankLabel = PictureNamed("icon_HOR_LV");
  for (size_t i = 1; i <= 3; ++i) RankPictures[i] = PictureNamed("icon_HOR" + std::to_string(i));
  BuffPictures[0] = -1;
  // The order follows buff kinds 66 to 71: the first name lands in slot 1, which DrawBuffs reaches
  // as 66 - 65.
  static constexpr std::array<const char*, 6> BuffNames{"Buff_Def", "Buff_Ack", "Buff_Int",
                                                        "Buff_Eff", "Buff_Imm", "Buff_Cur"};
  for (size_t i = 0; i < BuffNames.size(); ++i) BuffPictures[i + 1] = PictureNamed(BuffNames[i]);

  PortraitButton.Setup("", 4, 0, 47, 55);
  PortraitButton.PixelHitTest = false;
  PortraitButton.OnLeftDown = [this] { PortraitPressed = true; };
  PortraitButton.OnLeftUp = [this] { PortraitPressed = false; };
  AddChild(&PortraitButton);
  static constexpr std::array<std::array<int32_t, 2>, 4> WindowButtons{
      {{4, 52}, {35, 51}, {58, 33}, {65, 4}}};
  // The first four buttons open windows and have hand-placed positions. The rest form a row 29
  // pixels apart, so button 8 sits at 98 + 29 * 4 = 214.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    TPx_FixedButton& b = Buttons[i];
    const std::string picture = "btn_00" + std::to_string(i + 1);
    if (i < 4)
      SetupStrip(b, picture, WindowButtons[i][0], WindowButtons[i][1], 26, 26);
    else
      SetupStrip(b, picture, 98 + 29 * int32_t(i - 4), 2, 24, 24);
    b.Tag = int32_t(i);
    b.SetHint(cp874(ButtonHints[i]));
    b.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
    AddChild(&b);
  }
  GearButton.Setup("Light_Gear03", 710, 472, 68, 70);
  GearButton.SrcWidth = 68;
  GearButton.SrcHeight = 70;
  GearButton.Interval = 150;
  GearButton.Visible = false;
  GearButton.OnLeftUp = [this] {
    if (Tq_ApparatusMenu) Tq_ApparatusMenu->Show();
    GearButton.Visible = false;
  };
  // Clearing HiddenByUser is what keeps the gear away: UpdateGearButton recomputes its visibility
  // at every Draw, so hiding the button alone would not last.
  GearButton.OnRightDown = [this] {
    if (Tq_ApparatusMenu) Tq_ApparatusMenu->HiddenByUser = false;
    GearButton.Visible = false;
  };
  AddChild(&GearButton);
  SetupStrip(RecruitButton, "btn_058", 243, 2, 24, 24);
  // Matches case 58 in ButtonClick.
  RecruitButton.Tag = 58;
  RecruitButton.SetHint(cp874("รับสมัครสมาชิกกลุ่ม"));
  RecruitButton.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
  RecruitButton.SetVisible(false);
  AddChild(&RecruitButton);

  SetupShortcutMirrors();
  ArmyLayout = 1;
  SetArmyButton(false);
  ClearBuffs();
}

// Steps 1 to 14 are spread over half a sine wave, so the offset rises from 0 and falls back to 0.
// For step 8 and width 244, n is 69 of 256, the sine is about 0.992 and the result is 242.
int32_t TPx_MainStatus::SlideOffset(int32_t step, int32_t width) {
  const int32_t n = int32_t(std::lround((step - 1) * 128.0 / 13.0));
  const double s = std::sin(2 * std::numbers::pi * n / 256.0);
  return std::abs(int32_t(std::trunc(s * width)));
}

// Buttons from 4 up belong to the normal layout only, and the recruit button also needs
// ArmyLayout. SrcWidth has to follow Width so that the picture is cut to the new size.
void TPx_MainStatus::Layout() {
  const bool plain = StatusMode == 0;
  if (StatusMode == 0) {
    PictureIndex = PictureNamed(ArmyLayout ? "main_status_3" : "main_status_1");
    Left = 0;
    Width = 244;
  } else {
    PictureIndex = PictureNamed("main_status_2");
    if (StatusMode == 1) Left = 0;
    Width = StatusMode == 1 ? 403 : 244;
  }
  SrcWidth = Width;
  for (size_t i = 4; i < Buttons.size(); ++i) Buttons[i].SetVisible(plain);
  RecruitButton.SetVisible(plain && ArmyLayout);
  ShowShortcutMirrors();
}

void TPx_MainStatus::ClearBuffs() {
  for (auto& group : Buffs) group.fill(TBuff{});
}

void TPx_MainStatus::Reset() {
  SetStatusMode(0);
  ButtonBlink.fill(false);
}

// The requested mode is a wish. Fight mode outside a fight turns into 0, and on a water war map
// outside a fight any change ends in 2. The comparison is repeated after these substitutions so
// that a request resolving to the current mode does not redo the layout or clear the buffs.
void TPx_MainStatus::SetStatusMode(uint8_t mode) {
  if (mode == StatusMode) return;
  const bool inFight = Player && Player->FightState != 0;
  if (mode == 1 && !inFight) mode = 0;
  // On a lake battlefield's head and sea maps the bar keeps its ship layout out of a fight.
  if (!inFight && Player && Player->InWaterWar()) mode = 2;
  if (mode == StatusMode) return;
  StatusMode = mode;
  if (mode > 2) return;
  Layout();
  if (mode == 0) {
    Follower = nullptr;
    ClearBuffs();
  } else if (mode == 1) {
    // The follower is chosen once, on entering fight mode, and the pointer is kept until the mode
    // changes to 0 or 2.
    Follower = Player ? Player->SelectedFollower() : nullptr;
    UpdateShortcutStates();
  } else {
    Follower = nullptr;
    MirrorShortcutSlots();
  }
}

// Only sets the direction and first step; Draw does the rest. Player->FightState must already be
// set when the slide in reaches step 8, or SetStatusMode turns the fight layout back into the
// normal one.
void TPx_MainStatus::SetInFight(bool inFight) {
  SlideIn = inFight;
  SlideStep = inFight ? 1 : SlideSteps;
}

// ArmyLayout is stored as well as applied, because Layout reads it again when the bar returns to
// mode 0.
void TPx_MainStatus::SetArmyButton(bool army) {
  ArmyLayout = army ? 1 : 0;
  PictureIndex = PictureNamed(army ? "main_status_3" : "main_status_1");
  Left = 0;
  Top = 0;
  Width = army ? 244 : 273;
  Height = 78;
  SrcWidth = Width;
  SrcHeight = Height;
  RecruitButton.SetVisible(army);
}

// The hint and TeamButtonMode change together: mode 1 makes button 7 join a team, mode 2 makes it
// invite.
void TPx_MainStatus::SetTeamHint(bool join) {
  TeamHint = join;
  TeamButtonMode = join ? 1 : 2;
  Buttons[7].SetHint(cp874(join ? "เข้ากลุ่ม" : "เชิญเข้ากลุ่ม"));
}

void TPx_MainStatus::SetElement(uint8_t element) {
  ElementIndex = element;
}

void TPx_MainStatus::Hide() {
  TPx_FixedForm::Hide();
  // The element is forgotten on hiding, so SetElement must be called again before the portrait
  // shows one.
  ElementIndex = 0;
}

std::string TPx_MainStatus::BuffText(uint8_t kind, uint16_t value) {
  auto signedText = [value](const char* label) {
    // Signed buffs are stored with 1000 added: 1050 reads "+50" and 970 reads "-30", the minus
    // coming from to_string. The percent kinds carry the plain value, so 20 reads "+20%".
    const int32_t v = int32_t(value) - 1000;
    return cp874(label) + (v >= 0 ? "+" : "") + std::to_string(v);
  };
  auto percent = [value](const char* label) {
    return cp874(label) + "+" + std::to_string(value) + "%";
  };
  switch (kind) {
    case 66:
      return signedText("พลังป้องกัน");
    case 67:
      return signedText("พลังโจมตี");
    case 68:
      return signedText("ปัญญา");
    case 69:
      return percent("พลังทำร้าย");
    case 70:
      return percent("สกิลต่อต้านผนึก");
    case 71:
      return percent("แต่ละรอบSPลดลง");
    default:
      return std::string();
  }
}

// Fighter 0 is the player's own list, group 0. Another index is accepted only if that fighter
// exists and has kind 4, and goes to group 1, drawn beside the follower. Slots 1 to 6 are used.
void TPx_MainStatus::SetBuff(int32_t fighterIndex, uint8_t kind, bool on, uint16_t value) {
  size_t group = 0;
  if (fighterIndex != 0) {
    const THuman* f = FightField ? FightField->Fighter(fighterIndex) : nullptr;
    if (!f || f->Kind != 4) return;
    group = 1;
  }
  std::array<TBuff, 7>& list = Buffs[group];
  if (!on) {
    for (size_t i = 1; i <= 6; ++i) {
      if (list[i].Kind != kind) continue;
      // Later entries move down one place so that the list stays packed and the icons show no gap;
      // the last slot is then emptied.
      for (size_t j = i; j < 6; ++j) list[j] = list[j + 1];
      list[6] = TBuff{};
      return;
    }
    return;
  }
  // A kind already listed is updated in place, so it keeps its position and never appears twice.
  for (size_t i = 1; i <= 6; ++i)
    if (list[i].Kind == kind) {
      list[i].Value = value;
      list[i].Text = BuffText(kind, value);
      return;
    }
  for (size_t i = 1; i <= 6; ++i)
    if (list[i].Kind == 0) {
      list[i] = TBuff{kind, value, BuffText(kind, value)};
      return;
    }
}

// Works in hundredths of a percent with integers, cut off rather than rounded: 1 of 32 gives 312,
// shown as "3.12%". A zero fraction is dropped, so 5 of 100 is "5%". The early return avoids
// dividing by zero.
std::string TPx_MainStatus::ExperienceText(int64_t experience, int64_t levelNeed) {
  if (levelNeed <= 0) return "0%";
  const int64_t hundredths = std::clamp<int64_t>(experience, 0, levelNeed) * 10000 / levelNeed;
  std::string text = std::to_string(hundredths / 100);
  if (hundredths % 100 != 0) {
    char frac[4];
    // Two digits are needed to keep the place value: 1205 hundredths must read 12.05, not 12.5.
    std::snprintf(frac, sizeof frac, "%02d", int(hundredths % 100));
    text += std::string(".") + frac;
  }
  return text + "%";
}

// General refusals come first, then those of each button. Maps 49911 to 49915 ignore clicks
// without a message, and staff ids may use only button 6. A refusal returns at once, leaving mouse
// mode and blinking unchanged.
void TPx_MainStatus::ButtonClick(int32_t v) {
  if (!Player) return;
  const uint16_t map = Player->MapNo;
  if (map >= 49911 && map <= 49915) return;
  if ((v == 7 || v == 8) && map == NoAbilityMapNo)
    return Say("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
  if (v != 6 && IsStaffId(Player->Id)) return Say("ห้ามใช้ความสามารถนี้", 1200);
  const bool member = Player->TeamState == 2;
  switch (v) {
    case 0:
      ToggleWindow(Hx_MoneyMenu);
      break;
    case 1:
      ToggleWindow(Px_StatusInfoForm);
      break;
    case 2:
      ToggleWindow(Px_EquipForm2);
      break;
    case 3:
      ToggleWindow(Px_SkillForm);
      break;
    case 4:
      if (member) return Say("สมาชิกกลุ่มไม่สามารถ pk,มีเพียงหัวหน้ากลุ่มสามารถ PK", 2000);
      if (Player->IsNoPkMap()) return Say("ฉากบำเพ็ญพรตห้าม PK", 1200);
      PickMode(1, 1);
      break;
    case 5:
      if (member) return Say("สมาชิกกลุ่มไม่สามารถเข้าร่วมต่อสู้", 1000);
      PickMode(4, 4);
      break;
    case 6:
      if (member) return Say("สมาชิกกลุ่มไม่สามารถชมการต่อสู้", 1000);
      PickMode(3, 3);
      break;
    case 7:
      // The meaning of this button was set by SetTeamHint. Only joining is refused to a team
      // member here; inviting is passed on.
      if (TeamButtonMode == 2) {
        PickMode(16, 2);
      } else if (TeamButtonMode == 1) {
        if (member) return Say("โปรดออกจากกลุ่มก่อน,จึงจะสามารถเข้าร่วมกลุ่มอื่น", 1000);
        PickMode(2, 2);
      }
      break;
    case 8:
      if (FriendCount < MostFriends) PickMode(5, 5);
      break;
    case 58:
      PickMode(18, 2);
      break;
    default:
      break;
  }
  // A window button stops blinking once its click has been accepted.
  if (v >= 0 && v <= 3) ButtonBlink[size_t(v)] = false;
}

void TPx_MainStatus::SlideFrame() {
  if (SlideStep <= 0 || SlideStep > SlideSteps) return;
  // The mode changes before Left is computed, so the offset already uses the new layout's width.
  // From mode 0 it asks for 1, from any other mode for 0.
  if (SlideStep == LayoutStep) SetStatusMode(StatusMode == 0 ? 1 : 0);
  Left = -SlideOffset(SlideStep, Width);
  SlideStep += SlideIn ? 1 : -1;
}

void TPx_MainStatus::Draw() {
  // Must precede the base Draw, so that the panel is drawn at this step's position.
  SlideFrame();
  TPx_FixedForm::Draw();
  DrawPortrait();
  UpdateGearButton();
}

void TPx_MainStatus::UpdateGearButton() {
  const TTq_ApparatusMenu* box = Tq_ApparatusMenu;
  const bool sliding = SlideStep != 0 && SlideStep != SlideSteps + 1;
  // The gear stands in for the apparatus menu only while the user has put that menu away, and not
  // during a slide.
  GearButton.Visible = box && !box->Visible && box->HiddenByUser && !sliding;
  GearButton.Animate = box && box->Running;
}

void TPx_MainStatus::DrawPortrait() {
  if (!PicDB) return;
  if (!PortraitButton.MouseInside) PortraitPressed = false;
  if (ElementIndex < ElementPictures.size())
    PicDB->Draw(ElementPictures[ElementIndex], Left + 4, 0, true);
}

void TPx_MainStatus::DrawBars(int32_t x, int32_t y, const THuman& who) {
  const int32_t maxHp = MaxHpOf(who), maxSp = MaxSpOf(who);
  const int64_t need = LevelNeed(who);
  // All three values are divisors below, so if one is zero the whole block is left out, labels
  // included.
  if (maxHp == 0 || maxSp == 0 || need == 0 || !PicDB) return;
  const int64_t gained = ExperienceInLevel(who);
  PicDB->Draw(BarsLabel, x, y + 2, true);
  for (int32_t dy : {0, 17, 34}) PicDB->Draw(RailPicture, x + 28, y + dy, true);
  // The fill is up to 100 pixels wide, one per percent: 45 of 180 HP gives 25.
  PicDB->DrawRect(HpPicture, x + 31, y + 3, TRect{0, 0, who.Hp * 100 / maxHp, 10}, true);
  PicDB->DrawRect(SpPicture, x + 31, y + 20, TRect{0, 0, who.Sp * 100 / maxSp, 10}, true);
  // Experience can lie outside the level's range, so it is held between 0 and 100 pixels here.
  // This width is rounded, while the text beside it is cut off.
  const int32_t expWidth = int32_t(std::lround(double(std::max<int64_t>(gained, 0)) * 100 / need));
  PicDB->DrawRect(ExpPicture, x + 31, y + 37, TRect{0, 0, std::min(expWidth, 100), 10}, true);
  DrawWidgetText(x + 40, y, White, 0, 100, 16,
                 RightAligned(std::to_string(who.Hp) + "/" + std::to_string(maxHp), 11));
  DrawWidgetText(x + 40, y + 17, White, 0, 100, 16,
                 RightAligned(std::to_string(who.Sp) + "/" + std::to_string(maxSp), 11));
  DrawWidgetText(x + 40, y + 34, White, 0, 100, 16, RightAligned(ExperienceText(gained, need), 11));
}

void TPx_MainStatus::DrawRankIcons(int32_t x, int32_t y) {
  if (!PicDB || !Player) return;
  PicDB->Draw(RankLabel, x, y, true);
  // Each full icon stands for 7 ranks, up to 6 icons at the cap of 42. Rank 17 gives two full
  // icons and a remainder of 3, so picture 2 follows at x + 58.
  const int32_t r = std::min<int32_t>(Player->Stat62, 42);
  const int32_t full = r / 7;
  for (int32_t k = 0; k < full; ++k) PicDB->Draw(RankPictures[3], x + 30 + 14 * k, y, true);
  const int32_t rest = r % 7;
  const size_t last = rest == 0 ? 0 : rest <= 2 ? 1 : rest <= 5 ? 2 : 3;
  if (last) PicDB->Draw(RankPictures[last], x + 30 + 14 * full, y, true);
  DrawNumber(x + 30, y + 14, Player->Level, 7, 7, false, false);
}

void TPx_MainStatus::DrawBuffs(int32_t x, int32_t y, size_t group, TPoint mouse) {
  if (!PicDB) return;
  for (size_t i = 1; i <= 6; ++i) {
    const TBuff& b = Buffs[group][i];
    if (b.Kind == 0) continue;
    if (b.Kind < FirstBuff || b.Kind > LastBuff) return;
    // Three icons to a row, 20 pixels apart: slot 5 lands in the second column of the second row.
    const int32_t bx = x + 20 * int32_t((i - 1) % 3), by = y + 20 * int32_t((i - 1) / 3);
    PicDB->Draw(BuffPictures[size_t(b.Kind - 65)], bx, by, true);
    if (Inside(TRect{bx, by, bx + 18, by + 18}, mouse))
      DrawTextTip(mouse.X, mouse.Y, b.Text, TipFill, TipFrame);
  }
}

void TPx_MainStatus::DrawTips(TPoint mouse) {
  // Zones are rebuilt on each call, so none survives from another mode. Ship mode defines none and
  // therefore shows no tips.
  TipZones.fill(TRect{});
  const int32_t x = Left;
  auto zone = [](int32_t zx, int32_t zy, int32_t w) { return TRect{zx, zy, zx + w, zy + 15}; };
  if (StatusMode == 0) {
    for (int32_t k = 0; k < 5; ++k) TipZones[size_t(k)] = zone(x + 2, 82 + 17 * k, 115);
  } else if (StatusMode == 1) {
    // With a follower, this right-hand column holds the follower's bars and zones 5 to 7 cover the
    // player's; without one, it holds the player's own.
    for (int32_t k = 0; k < 3; ++k) TipZones[size_t(k)] = zone(631 - x, 35 + 17 * k, 100);
    TipZones[3] = zone(x + 2, 82, 115);
    TipZones[4] = zone(x + 2, 99, 115);
    if (Follower)
      for (int32_t k = 0; k < 3; ++k) TipZones[size_t(5 + k)] = zone(435 - x, 35 + 17 * k, 100);
  }
  if (!Player) return;
  for (size_t z = 0; z < TipZones.size(); ++z) {
    const TRect& r = TipZones[z];
    if (r.Right == r.Left || !Inside(r, mouse)) continue;
    // Folds zones 5 to 7 back onto labels 0 to 2.
    const size_t tip = z % 5;
    std::string text = StatusBarLabels[tip];
    const bool general = Follower && mouse.X > 600 && (Follower->Hp != 0 || Follower->Sp != 0);
    const THuman& who = general ? *Follower : *Player;
    if (tip == 0) text += " " + std::to_string(who.Hp) + "/" + std::to_string(MaxHpOf(who));
    if (tip == 1) text += " " + std::to_string(who.Sp) + "/" + std::to_string(MaxSpOf(who));
    if (tip == 2)
      text += " " + std::to_string(ExperienceInLevel(who)) + "/" + std::to_string(LevelNeed(who));
    if (tip == 3 && Player->Stat62 >= 1 && Player->Stat62 <= 42)
      text += " " + OfficerRankNames[Player->Stat62 - 1];
    // Tips for the player's bars beside a follower are moved left: with the bar at rest, 535
    // becomes 335.
    const int32_t shift = Follower && mouse.X < 600 && tip <= 2 ? -200 : 0;
    DrawTextTip(r.Right + shift, r.Top, text, TipFill, TipFrame);
    return;
  }
}

void TPx_MainStatus::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible || !Player || !PicDB) return;
  if (SlideStep == 0) {
    for (size_t i = 0; i < ButtonBlink.size(); ++i)
      if (ButtonBlink[i]) {
        const TPoint at = Buttons[i].GetScreenPos();
        // The animation strip holds ten frames of 26 pixels stacked downwards; frame 3 is rows 78
        // to 104.
        PicDB->DrawRect(BlinkPictures[i], at.X, at.Y,
                        TRect{0, 26 * BlinkFrame, 26, 26 * BlinkFrame + 26}, true);
      }
    // The second test restarts the timer if the clock has gone backwards; otherwise the blinking
    // would freeze until it caught up.
    if (FrameTime >= BlinkTime + BlinkInterval || FrameTime < BlinkTime) {
      BlinkTime = FrameTime;
      BlinkFrame = (BlinkFrame + 1) % 10;
    }
  }
  const TPoint mouse = Device ? Device->GetMousePoint() : TPoint{-1, -1};
  const int32_t x = Left;
  TPlayer& p = *Player;
  // The ship layout takes its place once the bar stands still, so that its buttons follow.
  const bool still = SlideStep == 0 || SlideStep == SlideSteps + 1;
  if (p.InWaterWar() && p.FightState == 0 && StatusMode != 2 && still) SetStatusMode(2);
  if (p.Level == 0) return;
  if (StatusMode == 1) {
    // The player's block moves to the left column to make room for a follower. Subtracting Left,
    // which is negative during a slide, pushes these blocks right while the panel goes left.
    const int32_t own = Follower ? 435 : 631;
    DrawName(own - x, 15, p.Name);
    DrawBars(own - 28 - x, 35, p);
    DrawBuffs(own + 107 - x, 35, 0, mouse);
    if (Follower) {
      if (Follower->Level == 0) return;
      DrawName(631 - x, 15, Follower->Name);
      DrawBars(603 - x, 35, *Follower);
      DrawBuffs(738 - x, 35, 1, mouse);
    }
    DrawRankIcons(x + 2, 82);
  } else if (StatusMode == 2) {
    DrawShipGauges(x + 2, 82, p);
  } else if (StatusMode == 0) {
    DrawBars(x + 2, 82, p);
    DrawRankIcons(x + 2, 135);
  }
  DrawTips(mouse);
}

// Moves a shown value towards the real one by one step per call. With a maximum of 1000, a gap
// over 200 jumps at once; smaller gaps close by 4, and the final step is shortened so that it
// cannot overshoot. Small maxima still move by at least 1.
int32_t TPx_MainStatus::ApproachValue(int32_t shown, int32_t actual, int32_t maximum) {
  const int32_t distance = std::abs(actual - shown);
  if (distance > maximum / 5) return actual;
  const int32_t step = std::min(std::max(2 * (maximum / 500), 1), distance);
  return shown < actual ? shown + step : shown - step;
}

void TPx_MainStatus::DrawShipGauges(int32_t x, int32_t y, TPlayer& p) {
  if (p.SailorMax == 0 || p.ArmorMax == 0 || p.ArmsMax == 0 || p.JewelMax == 0) return;
  // The eased values are written back to the player's record, as the next frame continues from
  // them.
  p.SailorShown = uint16_t(ApproachValue(p.SailorShown, p.SailorNow, p.SailorMax));
  p.ArmorShown = uint16_t(ApproachValue(p.ArmorShown, p.ArmorNow, p.ArmorMax));
  p.ArmsShown = uint16_t(ApproachValue(p.ArmsShown, p.ArmsNow, p.ArmsMax));
  p.JewelShown = uint8_t(ApproachValue(p.JewelShown, p.JewelNow, p.JewelMax));
  if (WaterManage)
    WaterManage->DrawShipStatus(x, y, p.SailorShown, p.ArmorShown, p.ArmsShown, p.JewelShown,
                                p.SailorMax, p.ArmorMax, p.ArmsMax, p.JewelMax);
}

// n is both the bytes per piece and the pixel distance between lines: 40 bytes with n = 16 give
// three pieces at y, y + 16 and y + 32.
void DrawTextPieces(int32_t x, int32_t y, int32_t n, const std::string& text, uint16_t colour,
                    int32_t style) {
  if (n <= 0 || !TextRenderer) return;
  // A length that is an exact multiple of n, or an empty text, ends with one empty piece.
  const size_t pieces = text.size() / size_t(n) + 1;
  for (size_t i = 0; i < pieces; ++i) {
    const std::string piece = text.substr(std::min(text.size(), i * size_t(n)), size_t(n));
    TPoint end;
    TextRenderer->TextOut(x, y + n * int32_t(i), style, colour, 0, 100, 16, piece, nullptr, 0, end);
  }
}
