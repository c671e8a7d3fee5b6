/*
 * Keeps one siege-weapon kind loaded at a time and paints it. ShowWeapon and both arrows go
 * through Load, which copies the kind's data into the window's fields; Draw works from those
 * fields alone and does not look at the NPC table again. A change to a record therefore shows only
 * after the next Load of that kind.
 */
#include "social/army_weapon_info.h"

#include "media/picture_store.h"
#include "social/army_weapons.h"
#include "ui/window_parts.h"
#include "world/npc_table.h"

TPx_ArmyWeaponInfo* Px_ArmyWeaponInfo = nullptr;

TPx_ArmyWeaponInfo::TPx_ArmyWeaponInfo() {
  Name = "Px_ArmyWeaponInfo";
  Setup("form_module", 572, 0, 228, 363, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  LevelIcon = PictureNamed("icon_LV");
  StatusPicture = PictureNamed("form_status");
  SetupFixedButton(*this, PrevKindButton, "Arrow_L2", 40, 140, 27, 19);
  PrevKindButton.OnLeftUp = [this] { PrevKind(); };
  // Width - 67 is 161, so the arrow ends at 188 and leaves the same 40 pixels at the right edge as
  // PrevKindButton leaves at the left.
  SetupFixedButton(*this, NextKindButton, "Arrow_R2", Width - 67, 140, 27, 19);
  NextKindButton.OnLeftUp = [this] { NextKind(); };
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  SetTextColor(White);
}

void TPx_ArmyWeaponInfo::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_ArmyWeaponInfo::Load(int32_t kind) {
  if (kind < 1 || kind > ArmyWeaponKinds) return;
  Kind = uint8_t(kind);
  const uint16_t npcId = ArmyWeaponNpcIds[size_t(kind)];
  UnitPicture = ArmyWeaponPicture(npcId);
  const uint16_t record = FNpc ? FNpc->IndexOfId(npcId) : 0;
  // Index 0 counts as not found. The fields are emptied so that the name and values of the kind
  // shown before do not stay beside the new picture.
  if (!FNpc || record == 0 || record >= FNpc->Records.size()) {
    UnitName.clear();
    UnitLevel = 0;
    UnitValues = {};
    return;
  }
  const TNpcRecord& r = FNpc->Records[record];
  UnitName = r.Name;
  UnitLevel = r.Level;
  // The values at record offsets 54, 56, 58, 50, 52, 60.
  constexpr std::array<size_t, 6> order = {2, 3, 4, 0, 1, 5};
  // UnitValues[0] takes Stats[2] and UnitValues[3] takes Stats[0]; Draw prints them in this new
  // order, 13 pixels apart.
  for (size_t i = 0; i < order.size(); ++i) UnitValues[i] = r.Stats[order[i]];
}

void TPx_ArmyWeaponInfo::ShowWeapon(int32_t kind) {
  // Load refuses a bad kind silently, so without this check Show would open the window on the kind
  // loaded earlier.
  if (kind < 1 || kind > ArmyWeaponKinds) return;
  Load(kind);
  Show();
}

void TPx_ArmyWeaponInfo::NextKind() {
  // The arrows stop at the ends instead of wrapping: at kind 22 the sum is 23 and nothing is
  // loaded.
  if (Kind + 1 <= ArmyWeaponKinds) Load(Kind + 1);
}

void TPx_ArmyWeaponInfo::PrevKind() {
  if (Kind - 1 >= 1) Load(Kind - 1);
}

void TPx_ArmyWeaponInfo::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  DrawArmyText(at.X + 20, at.Y + 44, TextStyle, TextColor, 200, UnitName);
  if (PicDB) PicDB->Draw(LevelIcon, at.X + 20, at.Y + 66, true);
  DrawArmyText(at.X + 40, at.Y + 65, TextStyle, TextColor, 200, std::to_string(UnitLevel));
  if (PicDB) PicDB->DrawRect(StatusPicture, at.X + 52, at.Y + 221, TRect{52, 283, 169, 362}, true);
  for (size_t i = 0; i < UnitValues.size(); ++i)
    DrawArmyText(at.X + 90, at.Y + 221 + 13 * int32_t(i), TextStyle, TextColor, 200,
                 std::to_string(UnitValues[i]));
  // Centred on the window's width and on y 150: a picture 100 wide and 60 high lands at (64, 120).
  if (PicDB && UnitPicture >= 0)
    PicDB->Draw(UnitPicture, at.X + (Width - PicDB->GetWidth(UnitPicture)) / 2,
                at.Y + 150 - PicDB->GetHeight(UnitPicture) / 2, true);
}
