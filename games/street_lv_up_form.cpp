/*
 * Shows one building of the city the player stands in and asks the server to build, raise or
 * demolish it. Choosing a kind goes through SetKind to Refresh, which takes city, level and
 * picture, rebuilds the text lines and then sets the buttons; Draw only paints what Refresh left,
 * after checking that the player is still in a city. The build and demolish clicks change nothing
 * locally: each asks for confirmation first and sends its request from the answer's callback.
 */
#include "games/street_lv_up_form.h"

#include <array>

#include "core/protocol.h"
#include "media/number_strips.h"
#include "platform/codepage.h"
#include "social/army_weapons.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TNz_StreetLvUpForm* Nz_StreetLvUpForm = nullptr;

namespace {
constexpr uint8_t StreetCityMapKind = 2;
constexpr uint32_t StreetRefusalMs = 1200;
constexpr uint8_t StreetAllResources = 6;

// Entry 0 is a filler so that kinds 1 to 6 index the table directly; the resource names below do
// the same for 1 to 5.
constexpr std::array<const char*, 7> StreetBuildingNames = {
    "", "ร้านค้า", "คลังเสบียง", "ลานกว้าง", "ลานตัดไม้", "ร้านผ้า", "ห้องช่างฝีมือ",
};
constexpr std::array<const char*, 6> StreetResourceNames = {
    "", "ทอง", "เสบียง", "แร่", "ไม้", "ผ้า",
};
// What each level adds to the donations, as the lines write it: 1 + the level's factor
// (0.2, 0.5, 1.0).
constexpr std::array<const char*, 4> StreetLevelGains = {"", "1.2", "1.5", "2"};
constexpr std::array<const char*, 4> StreetWorkLines = {
    "",
    ":เพิ่มความเร็วการก่อสร้างและการเพาะปลูก",
    ":แล้วเพิ่มความเร็วบุกเบิกผืนดิน,ตัดไม้และเลี้ยงสัตว์อีก",
    ":แล้วเพิ่มความเร็วรับสมัครทหารเพิ่มอีก",
};

void StreetSay(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), int32_t(StreetRefusalMs));
}

// Whether the army's stock holds `cost` of what a building of `kind` is paid with.
bool StreetArmyAffords(uint8_t kind, int32_t cost) {
  if (!OrganManage) return false;
  const auto& stock = OrganManage->Resources;
  // Kinds 1 to 5 double as the index of the resource they are paid with. Kind 6 is paid with all
  // five, so each of them must hold the full cost, not their sum.
  if (kind != StreetAllResources) return stock[kind] >= cost;
  for (size_t k = 1; k <= 5; ++k)
    if (stock[k] < cost) return false;
  return true;
}
}  // namespace

// Returns 0 when either the player or the city manager is missing, so a result other than 0 lets
// callers use CityManage without testing it again.
uint8_t StreetOwnCity() {
  if (!Player || !CityManage) return 0;
  return CityManage->FindCity(Player->MapNo, StreetCityMapKind);
}

std::string StreetBuildingName(uint8_t kind) {
  return kind < StreetBuildingNames.size() ? cp874(StreetBuildingNames[kind]) : std::string();
}

std::string StreetResourceName(uint8_t kind) {
  return kind < StreetResourceNames.size() ? cp874(StreetResourceNames[kind]) : std::string();
}

TNz_StreetLvUpForm::TNz_StreetLvUpForm() {
  Name = "Nz_StreetLvUpForm";
  Setup("form_module", 400, 100, 330, 400, true, 0, 0, 200, 180);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  InfoPanel.Setup("panel13", 25, 216, 285, 132, true, 0, 0, 50, 50);
  InfoPanel.SetMargins(7, 7, 7, 7);
  AddChild(&InfoPanel);
  SetupCloseButton(*this, CloseButton, "btn_close", Width / 2 - 30, Height - 42, 70, 25);
  CloseButton.SetHint(cp874("ปุ่มปิด"));
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SmallCloseButton.SetHint(cp874("ปุ่มปิด"));
  SetupFixedButton(*this, PrevButton, "Arrow_L2", 50, 150, 27, 19);
  PrevButton.SetHint(cp874("หน้าที่แล้ว"));
  PrevButton.OnLeftUp = [this] { PrevKind(); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", Width - 78, 150, 27, 19);
  NextButton.SetHint(cp874("หน้าถัดไป"));
  NextButton.OnLeftUp = [this] { NextKind(); };
  SetupFixedButton(*this, BuildButton, "Btn_Build", Width / 2 - 130, Height - 42, 70, 25);
  BuildButton.OnLeftUp = [this] { BuildClick(); };
  BuildButton.Visible = false;
  SetupFixedButton(*this, DemolishButton, "Btn_Demolish", Width / 2 - 30, Height - 42, 70, 25);
  DemolishButton.OnLeftUp = [this] { DemolishClick(); };
  DemolishButton.Visible = false;
  LevelIcon = PictureNamed("Icon_LV");
  SetTextColor(TextColor);
}

void TNz_StreetLvUpForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TNz_StreetLvUpForm::SetKind(uint8_t kind) {
  // A kind outside 1 to 6 is ignored and the building shown stays. This keeps Kind valid for the
  // name tables and the stock index.
  if (kind < 1 || kind > KindCount) return;
  Kind = kind;
  Refresh();
}

void TNz_StreetLvUpForm::NextKind() {
  // Wraps round: after 6 comes 1, and PrevKind goes from 1 to 6.
  SetKind(Kind >= KindCount ? 1 : uint8_t(Kind + 1));
}

void TNz_StreetLvUpForm::PrevKind() {
  SetKind(Kind <= 1 ? KindCount : uint8_t(Kind - 1));
}

void TNz_StreetLvUpForm::Show() {
  TPx_Form::Show();
  UpdateButtons();
}

void TNz_StreetLvUpForm::Refresh() {
  City = StreetOwnCity();
  if (City == 0) return Hide();
  Level = CityManage->GetCityValue(City, Kind);
  // The name is the kind followed by the level: kind 3 at level 2 gives "Station32". An unbuilt
  // building borrows the picture of level 1, so kind 3 at level 0 gives "Station31".
  BuildingPicture =
      PictureNamed("Station" + std::to_string(Kind) + std::to_string(Level == 0 ? 1 : Level));
  // Both steps use the Kind and Level just taken, so they come last.
  RebuildLines();
  UpdateButtons();
}

// Either branch yields five lines: a heading, one for each of the three levels and a closing
// remark. Draw sets them 20 apart from 222, so the last one starts at 302, inside InfoPanel, which
// spans 216 to 348. More lines would need a taller panel.
void TNz_StreetLvUpForm::RebuildLines() {
  InfoLines.clear();
  const std::string name = StreetBuildingName(Kind);
  if (Kind == StreetAllResources) {
    InfoLines.push_back(name + cp874("ก่อสร้างแล้ว เพิ่มความเร็วของสกิลทำงาน"));
    for (size_t i = 1; i <= TopLevel; ++i)
      InfoLines.push_back("LV" + std::to_string(i) + cp874(StreetWorkLines[i]));
    InfoLines.push_back(cp874("จะมีประสิทธิภาพเฉพาะในเมืองนั้น"));
    return;
  }
  const std::string resource = StreetResourceName(Kind);
  InfoLines.push_back(name + cp874("ก่อสร้างแล้ว ทำให้สามัคคีบริจาค") + resource + cp874("เพิ่มส่วน"));
  for (size_t i = 1; i <= TopLevel; ++i)
    InfoLines.push_back("LV" + std::to_string(i) + cp874(":สามัคคีบริจาค1") + resource + "," +
                        cp874("กองทัพ") + resource + cp874("เพิ่มขึ้น") + StreetLevelGains[i] +
                        cp874("กC"));
  InfoLines.push_back(cp874("มี2เมืองขึ้นไป") + name +
                      cp874("นั้น,จะคิดตามLVสูงสุด แต่LVไม่ถึงLV3 จะมีส่วนเพิ่มให้พิเศษ"));
}

void TNz_StreetLvUpForm::UpdateButtons() {
  // Looks the city up again instead of using City, because Show also calls this without a Refresh
  // before it.
  const TCityState* city = CityManage ? CityManage->City(StreetOwnCity()) : nullptr;
  bool builder = false;
  if (city && Player)
    for (size_t k = 1; k <= 4; ++k)
      if (city->SideA[k] != 0 && city->SideA[k] == uint32_t(Player->Id)) builder = true;
  const int32_t y = Height - 42;
  if (!builder) {
    BuildButton.Visible = false;
    DemolishButton.Visible = false;
    // Without the builder's buttons, Close takes the middle place, the same spot DemolishButton
    // occupies; for a builder it moves 100 to the right to clear it.
    CloseButton.SetPosition(Width / 2 - 30, y);
    return;
  }
  // The same button serves for building and raising, so its strip is changed with the level. At
  // level 0 only Build shows, at 1 and 2 both raise and demolish, at 3 only demolish.
  if (Level < TopLevel)
    SetupStrip(BuildButton, Level == 0 ? "Btn_Build" : "Btn_LvUP", Width / 2 - 130, y, 70, 25);
  BuildButton.Visible = Level < TopLevel;
  DemolishButton.Visible = Level != 0;
  CloseButton.SetPosition(Width / 2 + 70, y);
}

void TNz_StreetLvUpForm::BuildClick() {
  if (City == 0 || !CityManage) return;
  // Read anew from the city, as Level dates from the last Refresh and the building may have
  // changed since.
  const uint8_t level = CityManage->GetCityValue(City, Kind);
  if (level >= TopLevel) return;
  // A city may have two more developed buildings than its own level. At city level 1 with three
  // developed, 3 + 1 > 1 + 2 refuses a fourth. Raising an existing building adds none to the
  // count, so only level 0 is tested.
  if (level == 0 && CityManage->CountDeveloped(City) + 1 > CityManage->GetCityLevel(City) + 2)
    return StreetSay("ขนาดปัจจุบันถึงขีดจำกัดบนแล้ว");
  // The price grows with the level to be reached: from level 0 it is 1000000, from level 2 it is
  // 3000000. For kind 6 that amount is due in each of the five resources.
  const int32_t cost = (level + 1) * LevelCost;
  if (!StreetArmyAffords(Kind, cost)) return StreetSay("ทรัพยากรไม่พอ ไม่สามารถสร้าง");
  const std::string verb = cp874(level == 0 ? "สร้าง" : "LV เพิ่ม");
  const std::string amount = std::to_string(cost);
  const std::string price = Kind == StreetAllResources
                                ? cp874("ทรัพยากรกองทัพทองกBเสบียงกBแร่กBแร่กBผ้าต่าง") + amount
                                : amount + cp874("กองทัพ") + "(" + StreetResourceName(Kind) + ")";
  if (!Px_AskPanel) return;
  Px_AskPanel->Ask(
      verb + cp874("ต้องการ") + price + cp874("ยืนยันต้องการ") + verb + cp874("หรือไม่?"), true,
      [] {
        // The connection is tested when the answer comes, not when the question is put, since it
        // may have gone in between.
        if (FConnect) FConnect->Send(39, 55);
      },
      [] {});
}

void TNz_StreetLvUpForm::DemolishClick() {
  if (Level == 0 || !Px_AskPanel) return;
  Px_AskPanel->Ask(
      cp874("รื้อถอนแล้วการก่อสร้างนี้จะไม่มีผล ยืนยันต้องการรื้อถอนหรือไม่?"), true,
      [] {
        if (FConnect) FConnect->Send(39, 56);
      },
      [] {});
}

void TNz_StreetLvUpForm::Draw() {
  // Checked every frame, so leaving the city's map hides the window before anything is painted.
  City = StreetOwnCity();
  if (City == 0) return Hide();
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(LevelIcon, at.X + 30, at.Y + 80, true);
  DrawNumber(at.X + 53, at.Y + 80, Level, 11, 9, false, false);
  if (PicDB && BuildingPicture >= 0) PicDB->Draw(BuildingPicture, at.X + 110, at.Y + 100, true);
  DrawArmyText(at.X + 30, at.Y + 50, TextStyle, TextColor, 150, StreetBuildingName(Kind));
  for (size_t i = 0; i < InfoLines.size(); ++i)
    DrawArmyText(at.X + 32, at.Y + 222 + 20 * int32_t(i), TextStyle, TextColor, 280, InfoLines[i]);
}
