/*
 * Offers a list of siege-weapon units and reports which one the player took. The window is filled
 * by ClearList, SetCaption and one AddUnit per unit; Show then highlights the first line. Draw
 * looks up the highlighted line in UnitKinds and UnitPictures, which run parallel to the list. A
 * selection ends in UnitChosen and a close button in Cancel, and both call their event before
 * hiding the window.
 */
#include "social/army_recruit.h"

#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/army_weapons.h"
#include "ui/window_parts.h"
#include "world/npc_table.h"

TPx_ArmyRecruit* Px_ArmyRecruit = nullptr;

TPx_ArmyRecruit::TPx_ArmyRecruit() {
  Name = "Px_ArmyRecruit";
  Setup("form_module", 572, 0, 228, 430, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;

  ListPanel.Setup("panel8", 16, 216, 182, 156, true, 0, 0, 50, 50);
  ListPanel.SetMargins(8, 8, 8, 8);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  UnitList.SetBounds(8, 9, 166, 140);
  UnitList.SetLineHeight(20);
  UnitList.SetTextColor(White);
  // The costs follow the line under the highlight, which stays when the pointer leaves.
  UnitList.KeepSelection = true;
  UnitList.OnSelect = [this](int32_t index) { UnitChosen(index); };
  ListPanel.AddChild(&UnitList);
  ScrollBar.Setup("rail_H3", ListPanel.Width - 15, 0, 15, ListPanel.Height, true, 0, 0, 15, 50);
  ScrollBar.SetPicture("bar_H3", 0, 0, 15, 30);
  ScrollBar.SetEndSizes(10, 16);
  ScrollBar.CanFocus = false;
  ListPanel.AddChild(&ScrollBar);
  UnitList.SetScrollBar(&ScrollBar);

  SetupStrip(CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupStrip(CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  for (TPx_FixedButton* b : {&CloseTopButton, &CloseBottomButton}) {
    b->CanFocus = false;
    // Both buttons go through Cancel rather than just hiding, so that OnCancel runs and the event
    // learns that nothing was chosen.
    b->OnLeftUp = [this] { Cancel(); };
    AddChild(b);
  }
  SetTextColor(White);
}

void TPx_ArmyRecruit::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

// The three lists share one index and must be emptied together. SelectedArmyType is kept, as it
// outlives the offer.
void TPx_ArmyRecruit::ClearList() {
  UnitList.Clear();
  UnitKinds.clear();
  UnitPictures.clear();
  UnitList.SetScrollBar(&ScrollBar);
}

void TPx_ArmyRecruit::SetCaption(const std::string& text) {
  Caption = text;
}

void TPx_ArmyRecruit::AddUnit(uint16_t npcId) {
  UnitKinds.push_back(ArmyWeaponKindOf(npcId));
  UnitPictures.push_back(ArmyWeaponPicture(npcId));
  // A line is added even without the NPC table, with an empty name, so the list stays in step with
  // the two vectors.
  UnitList.Add(FNpc ? FNpc->RecordName(FNpc->IndexOfId(npcId)) : std::string());
  UnitList.SetScrollBar(&ScrollBar);
}

void TPx_ArmyRecruit::UnitChosen(int32_t index) {
  if (index < 0 || size_t(index) >= UnitKinds.size()) return;
  // Stored before OnChoose runs, so the handler can already read the new kind; the handler itself
  // receives the line number.
  SelectedArmyType = UnitKinds[size_t(index)];
  if (OnChoose) OnChoose(index);
  Hide();
}

void TPx_ArmyRecruit::Cancel() {
  if (OnCancel) OnCancel();
  Hide();
}

void TPx_ArmyRecruit::Show() {
  TPx_Form::Show();
  UnitList.ScrollToTop();
  UnitList.HoverRow = 0;
  UnitList.SetItemIndex(0);
}

void TPx_ArmyRecruit::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  DrawArmyText(at.X + 20, at.Y + 50, TextStyle, TextColor, 200, Caption);
  const int32_t s = UnitList.GetItemIndex();
  if (s < 0 || size_t(s) >= UnitKinds.size()) return;
  const int32_t k = UnitKinds[size_t(s)];
  const int32_t picture = UnitPictures[size_t(s)];
  if (PicDB && picture >= 0)
    PicDB->Draw(picture, at.X + 20 + (90 - PicDB->GetWidth(picture)) / 2,
                at.Y + 150 - PicDB->GetHeight(picture) / 2, true);
  // Kind 0 is no siege weapon and has no cost row, so only its picture is shown.
  if (k < 1 || k > ArmyWeaponKinds) return;
  for (int32_t r = 1; r <= 5; ++r)
    DrawArmyText(at.X + 124, at.Y + 80 + 20 * r, TextStyle, TextColor, 200,
                 cp874(ArmyResourceNames[size_t(r)]) + ":" +
                     std::to_string(ArmyWeaponCosts[size_t(k)][size_t(r)]));
  // Kinds 12 to 22 also cost one weapon of the kind 11 below: 12 needs one of kind 1, 22 one of
  // kind 11. The line sits at y 80, just above the first resource at 100.
  if (k >= 12)
    DrawArmyText(at.X + 124, at.Y + 80, TextStyle, TextColor, 200,
                 cp874(ArmyWeaponNames[size_t(k - 11)]) + ":1");
}
