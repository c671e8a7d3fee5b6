/*
 * Runs the panel of the automatic fighting box: thresholds, actions, walking, crystals and running
 * time. The buttons only send requests under command 65; Running changes when RevStarted,
 * RevStopped or Reset is called. While the panel is visible, Draw first calls UpdateFrame, which
 * reapplies the lock, hints, crystals, figure and countdown from the shared state and hides the
 * panel once the box item is unusable. RemainingTime and EndTime are in days, on the same scale as
 * Now(). Rows and slots count from 1, leaving entry 0 unused.
 */
#include "games/apparatus_menu.h"

#include <cmath>
#include <cstdio>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "games/look_preview.h"
#include "games/my_scroll_button.h"
#include "games/no_shake_light.h"
#include "games/return_condition_menu.h"
#include "games/tq_item_image.h"
#include "games/warp_menu.h"
#include "hud/input_bar.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/player/player.h"

TTq_ApparatusMenu* Tq_ApparatusMenu = nullptr;

namespace {
// Bytes per crystal record: one for the slot, two for the item id and two for the uses, as
// RevCrystals reads them.
constexpr size_t ApparatusCrystalRecord = 5;
// The item whose picture a used-up stone shows.
constexpr uint16_t ApparatusSpentCrystal = 23024;
constexpr uint8_t ApparatusSliderStart = 60;
// The cells' places in the box, for a stone with uses left and for a used-up one.
constexpr TPoint ApparatusCrystalAt[4] = {{}, {26, -23}, {-71, 59}, {-72, 119}};
// A used-up stone sits one or two pixels further right and down than a usable one, so
// UpdateCrystalIcons moves the icon together with its picture.
constexpr TPoint ApparatusSpentAt[4] = {{}, {28, -21}, {-69, 60}, {-71, 121}};
constexpr TPoint ApparatusCrystalBoxAt[4] = {{}, {35, -10}, {-62, 70}, {-62, 131}};
// The order must follow the action values from ActionAttack up, because ChooseAction finds a
// picture by subtracting ActionAttack from the action.
constexpr const char* ApparatusActionPictures[3] = {"Btn_Attack", "Btn_Skill2", "Btn_Defense"};
constexpr const char* ApparatusActionHints[3] = {"หลังเข้าสู่การต่อสู้จะโจมตีธรรมดาโดยอัตโนมัติ",
                                                 "หลังเข้าสู่การต่อสู้จะใช้สกิล F1 โดยอัตโนมัติ",
                                                 "หลังเข้าสู่การต่อสู้จะใช้การป้องกันโดยอัตโนมัติ"};
constexpr const char* ApparatusNeedsTime = "กล่องกลไกจำเป็นต้องมีจำนวนเวลาจึงจะใช้ได้";
constexpr const char* ApparatusLevelLow = "ระดับไม่พอ ไม่สามารถใช้";

void ApparatusSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

// Sub code 1 asks to start, 2 asks to stop and 3 is sent when the countdown has run out.
void ApparatusSend(uint8_t subCode) {
  if (FConnect) FConnect->Send(65, subCode);
}

// Whether the box item's level byte is above the own player's level (an unknown item is not).
bool ApparatusLevelTooHigh() {
  return FItem && Player && FItem->IndexOf(TTq_ApparatusMenu::BoxItem) != 0 &&
         FItem->GetRequiredLevel(TTq_ApparatusMenu::BoxItem) > Player->Level;
}

TPx_Button* ApparatusButton(TPx_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                            int32_t width, int32_t height, const char* hint = nullptr) {
  auto* b = new TPx_Button(parent);
  b->Setup(picture, left, top, width, height);
  if (hint) b->SetHint(cp874(hint));
  return b;
}

// The threshold as an absolute value: the maximum times the percentage, halves to even.
std::string ApparatusThreshold(uint16_t maximum, int32_t percent) {
  // With a maximum of 250, 45 percent is 112.5 and gives 112; with 350 it is 157.5 and gives 158.
  return std::to_string(int64_t(std::nearbyint(double(maximum) * percent / 100.0)));
}
}  // namespace

TTq_ApparatusMenu::TTq_ApparatusMenu() {
  Name = "Tq_ApparatusMenu";
  Setup("form_AutomaticBox", 566, 96, 234, 454);
  Visible = false;
  WarpIcon = PictureNamed("icon_Warp");
  for (uint8_t r = 1; r <= 2; ++r) {
    for (uint8_t line = 0; line < 2; ++line) {
      const int32_t y = 45 * r + 30 + 20 * line;
      MinusButtons[r][line] = ApparatusButton(this, "btn_Arrowhead_Subtract", 75, y, 13, 13);
      // The row and line are captured by value, since the loop variables are gone by the time a
      // button is pressed.
      MinusButtons[r][line]->OnLeftUp = [this, r, line] { Step(r, line, -1); };
      auto* s = new TTq_MyScrollButton(this);
      s->Setup("icon_rail1", 90, y - 1, 106, 16);
      s->SetPicture("btn_Ball", 0, 0, 14, 14);
      s->SetEndSizes(8, 7);
      s->SetVertical(false);
      // The 101 positions are the percentages 0 to 100, the same range that Step enforces.
      s->SetRange(101, 1);
      s->SetFillPicture(line == 0 ? "icon_HP1" : "icon_SP1");
      s->SetPosition(ApparatusSliderStart);
      Sliders[r][line] = s;
      PlusButtons[r][line] = ApparatusButton(this, "btn_Arrowhead_Add", 198, y, 13, 13);
      PlusButtons[r][line]->OnLeftUp = [this, r, line] { Step(r, line, 1); };
    }
    for (uint8_t a = 0; a < 3; ++a) {
      TPx_Button* b = ApparatusButton(this, ApparatusActionPictures[a], 60 + 52 * a, 35 * r + 238,
                                      44, 25, ApparatusActionHints[a]);
      b->OnLeftUp = [this, r, a] { ChooseAction(r, uint8_t(ActionAttack + a)); };
      ActionButtons[r][a] = b;
    }
  }
  WalkButton =
      ApparatusButton(this, "Btn_Off_Gray", 145, 164, 44, 25, "ตัวละครเดินเองโดยอัตโนมัติในฉาก");
  WalkButton->OnLeftUp = [this] { ToggleWalk(); };
  WarpButton = ApparatusButton(this, "btn_Set_Up", 145, 199, 44, 25);
  WarpButton->Visible = false;
  WarpButton->OnLeftUp = [this] { WarpPressed(); };
  ReturnButton = ApparatusButton(this, "btn_Set_Up", 145, 342, 44, 25);
  ReturnButton->OnLeftUp = [this] { ToggleReturnWindow(); };
  StartButton = MakeFixedButton(this, "Btn_Start", Width / 3 - 22, 406, 44, 25);
  StartButton->OnLeftUp = [this] { StartPressed(); };
  // Start and Pause share one place, and SetLocked keeps exactly one of them visible.
  PauseButton = MakeFixedButton(this, "Btn_Pause", Width / 3 - 22, 406, 44, 25);
  PauseButton->Visible = false;
  PauseButton->OnLeftUp = [this] { PausePressed(); };
  HideButton = MakeFixedButton(this, "Btn_Hide", 2 * (Width / 3) - 22, 406, 44, 25);
  // Unlike the close button, this one also sets HiddenByUser. The next Show clears it again.
  HideButton->OnLeftUp = [this] {
    Hide();
    HiddenByUser = true;
  };
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
  PetBox =
      ApparatusButton(this, "btn_PetBox", -73, -28, 73, 68, "สามารถใส่สัตว์เลี้ยงเพื่อทำให้กล่องกลไกทำงาน");
  for (size_t slot = 1; slot < CrystalBoxes.size(); ++slot)
    CrystalBoxes[slot] = ApparatusButton(this, "btn_SparBox", ApparatusCrystalBoxAt[slot].X,
                                         ApparatusCrystalBoxAt[slot].Y, 14, 11,
                                         "สามารถเลี่ยมหินผลึกเพื่อทำให้กล่องกลไกบังเกิดประสิทธิภาพพิเศษ");
  for (size_t slot = 1; slot < CrystalIcons.size(); ++slot) {
    auto* icon = new TTq_ItemImage(this);
    icon->Setup("", ApparatusCrystalAt[slot].X, ApparatusCrystalAt[slot].Y, 30, 30);
    icon->DragEnabled = false;
    icon->HighlightColor = 0xFFFFFF;
    icon->HighlightAlpha = 0;
    icon->Visible = false;
    CrystalIcons[slot] = icon;
  }
  // Entry 0 stays null, and the gear loops start at 1.
  for (size_t gear = 1; gear < Gears.size(); ++gear)
    Gears[gear] = std::make_unique<TTq_NoShakeLight>();
  // Reset dereferences the sliders, buttons and boxes, so it has to come after all of them are
  // created.
  Reset();
}

TTq_ApparatusMenu::~TTq_ApparatusMenu() = default;

void TTq_ApparatusMenu::Show() {
  TPx_FixedForm::Show();
  HiddenByUser = false;
}

// The return and warp windows belong to this panel's settings, so they close with it and do not
// stay open on their own.
void TTq_ApparatusMenu::Hide() {
  if (Tq_ReturnConditionMenu) Tq_ReturnConditionMenu->Hide();
  if (Ub_WarpMenu) Ub_WarpMenu->Hide();
  TPx_FixedForm::Hide();
}

// Puts the settings back locally without sending anything. The sliders return to 60 percent, no
// action stays marked and all four return conditions are on.
void TTq_ApparatusMenu::Reset() {
  Rows = {};
  WalkOn = false;
  Crystals = {};
  // Entry 0 is unused; the four real flags must agree with SetAllOn in the window that shows them.
  ReturnFlags = {false, true, true, true, true};
  if (Tq_ReturnConditionMenu) Tq_ReturnConditionMenu->SetAllOn();
  WalkButton->PictureIndex = PictureNamed("Btn_Off_Gray");
  for (uint8_t r = 1; r <= 2; ++r) {
    for (TTq_MyScrollButton* s : Sliders[r]) s->SetPosition(ApparatusSliderStart);
    for (uint8_t a = 0; a < 3; ++a)
      ActionButtons[r][a]->PictureIndex = PictureNamed(ApparatusActionPictures[a]);
  }
  StopGears();
  Running = false;
  HiddenByUser = false;
  Figure.reset();
  // While EndTime is 0, UpdateFigure makes no new figure; RevRemainingTime sets it again.
  EndTime = 0;
  PetBox->Visible = true;
  for (size_t slot = 1; slot < CrystalBoxes.size(); ++slot) CrystalBoxes[slot]->Visible = true;
  if (ThingManage && ThingManage->FindBagItem(BoxItem, false) != 0) {
    SetBagIconDraggable(true);
    WalkActive = false;
  }
}

// The box's bag cell is locked against dragging while the box runs and released when it stops.
// Slot 0 means the item is not in the bag, and then nothing is changed.
void TTq_ApparatusMenu::SetBagIconDraggable(bool on) {
  const uint8_t slot = ThingManage ? ThingManage->FindBagItem(BoxItem, false) : 0;
  if (slot == 0 || !Px_EquipForm2 || slot >= Px_EquipForm2->BagCells.size()) return;
  if (Px_EquipForm2->BagCells[slot]) Px_EquipForm2->BagCells[slot]->DragEnabled = on;
}

// Without a fight manager there is no rule to ask, so the place counts as allowed.
bool TTq_ApparatusMenu::AllowedHere() {
  return !FightManage || FightManage->AutoFightAllowedHere();
}

void TTq_ApparatusMenu::Step(uint8_t row, uint8_t line, int32_t delta) {
  TTq_MyScrollButton& s = *Sliders[row][line];
  const int32_t p = s.Position + delta;
  // A step past either end is dropped: at 100, a step of +1 would give 101 and the slider stays
  // where it is.
  if (p >= 0 && p <= 100) s.SetPosition(p);
}

void TTq_ApparatusMenu::ChooseAction(uint8_t row, uint8_t action) {
  TRow& r = Rows[row];
  if (r.Action == action) return;
  // A row with no earlier choice has no picture to restore; the range test also keeps the index
  // within the three pictures.
  if (r.Action >= ActionAttack && r.Action <= ActionDefend) {
    const uint8_t was = uint8_t(r.Action - ActionAttack);
    ActionButtons[row][was]->PictureIndex = PictureNamed(ApparatusActionPictures[was]);
  }
  r.Action = action;
  const uint8_t now = uint8_t(action - ActionAttack);
  // The chosen button's picture is its plain name with "_Red" added, so each action picture needs
  // such a partner.
  ActionButtons[row][now]->PictureIndex =
      PictureNamed(std::string(ApparatusActionPictures[now]) + "_Red");
}

void TTq_ApparatusMenu::ToggleWalk() {
  WalkOn = !WalkOn;
  WalkButton->PictureIndex = PictureNamed(WalkOn ? "Btn_On_Red" : "Btn_Off_Gray");
}

void TTq_ApparatusMenu::ToggleReturnWindow() {
  if (Tq_ReturnConditionMenu) Tq_ReturnConditionMenu->Toggle();
}

void TTq_ApparatusMenu::WarpPressed() {
  if (!Ub_WarpMenu) return;
  // Closing comes before the time test, so an open window can still be closed after the time has
  // run out. Only opening needs time left.
  if (Ub_WarpMenu->Visible) return Ub_WarpMenu->Hide();
  if (Now() > EndTime) return ApparatusSay(ApparatusNeedsTime, 1200);
  Ub_WarpMenu->Left = Left;
  Ub_WarpMenu->Top = Top;
  Ub_WarpMenu->Show();
}

// Refuses a forbidden place first, then a level that is too low. The slider positions are copied
// into Rows only here, so moving a slider has no effect on the stored thresholds until the next
// start. Running is left alone until RevStarted.
void TTq_ApparatusMenu::StartPressed() {
  if (!AllowedHere()) return ApparatusSay("สิ่งของนี้ห้ามใช้ที่นี่", 1200);
  if (ApparatusLevelTooHigh()) return ApparatusSay(ApparatusLevelLow, 1500);
  for (uint8_t r = 1; r <= 2; ++r) {
    Rows[r].HpPercent = uint8_t(Sliders[r][0]->Position);
    Rows[r].SpPercent = uint8_t(Sliders[r][1]->Position);
  }
  ApparatusSend(1);
}

void TTq_ApparatusMenu::PausePressed() {
  ApparatusSend(2);
}

// Carries out an accepted start: turns the gears, locks the bag icon, begins the walk if it was
// chosen and, in the middle of a fight, hands the commands to the box at once.
void TTq_ApparatusMenu::RevStarted(const std::string&) {
  Running = true;
  StartGears();
  SetBagIconDraggable(false);
  if (WalkOn && Player) {
    // Wandering starts from where the player stands now, at the first step, not from the anchor of
    // an earlier run.
    Player->WanderAnchor = {Player->X, Player->Y};
    Player->WanderIndex = 0;
    WalkActive = true;
  }
  if (Player && Player->FightState != 0 && FightField) {
    FightField->AutoPlay = 1;
    // The box commands the fight from now on: the player's buttons go.
    if (Px_InputBar) Px_InputBar->SetFightButtons(false);
    FightField->AutoCommand();
  }
  if (Tq_ReturnConditionMenu) Tq_ReturnConditionMenu->Hide();
}

// The counterpart of RevStarted. The automatic fight is stopped only if the player is in one; the
// bag icon, gears and flags are put back in any case.
void TTq_ApparatusMenu::RevStopped(const std::string&) {
  if (Player && Player->FightState != 0 && FightField) {
    FightField->StopAutoFight();
    if (Px_InputBar) Px_InputBar->SetFightButtons(false);
  }
  SetBagIconDraggable(true);
  StopGears();
  Running = false;
  WalkActive = false;
}

void TTq_ApparatusMenu::RevShow(const std::string&) {
  // Show also clears HiddenByUser, so this brings back a panel that the user had hidden. A visible
  // panel is left as it is.
  if (!Visible) Show();
}

void TTq_ApparatusMenu::RevCrystals(const std::string& data) {
  // One leading byte comes before the records, so 16 bytes hold (16 - 1) / 5 = 3 of them, and an
  // incomplete record at the end is dropped. The empty test keeps the unsigned subtraction from
  // wrapping.
  const size_t count = data.empty() ? 0 : (data.size() - 1) / ApparatusCrystalRecord;
  TBodyReader in = BodyAt(data, 2);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t slot = in.U8();
    const uint16_t id = in.U16();
    const uint16_t uses = in.U16();
    // The slot is tested only after the whole record is read, so a bad one is skipped and the next
    // record still starts at the right byte. Slots that are not named keep their contents.
    if (slot < 1 || slot > 3) continue;
    Crystals[slot] = {id, uses};
  }
}

// Reason 1 says the crystal is already at its highest strength, reason 2 that the box needs time;
// any other value shows nothing.
void TTq_ApparatusMenu::RevCrystalFull(const std::string& data) {
  const uint8_t reason = BodyAt(data, 2).U8();
  if (reason == 1)
    ApparatusSay("ระดับแข็งแกร่งของหินผลึกนี้ถึงระดับสูงสุดแล้ว ไม่สามารถเพิ่มความแข็งแกร่งได้อีก", 1200);
  if (reason == 2) ApparatusSay(ApparatusNeedsTime, 1200);
}

// The time comes as a double in days, so 1.5 is 36 hours. EndTime fixes it to the clock, so time
// spent with the panel hidden counts as well.
void TTq_ApparatusMenu::RevRemainingTime(const std::string& data) {
  RemainingTime = BodyAt(data, 2).Double();
  EndTime = Now() + RemainingTime;
}

// Matches by item id alone, so a used-up stone is found too. Since 0 means not found, callers
// should pass a real id: id 0 would match an empty slot.
uint8_t TTq_ApparatusMenu::FindCrystal(uint16_t id) const {
  for (uint8_t slot = 1; slot <= 3; ++slot)
    if (Crystals[slot].ItemId == id) return slot;
  return 0;
}

// A slot is free when no uses are left, so a used-up stone's slot counts as free although its item
// id is still set and its icon still shows.
uint8_t TTq_ApparatusMenu::FreeCrystalSlot() const {
  for (uint8_t slot = 1; slot <= 3; ++slot)
    if (Crystals[slot].Uses == 0) return slot;
  return 0;
}

void TTq_ApparatusMenu::UpdateCrystalIcons() {
  for (size_t slot = 1; slot < CrystalIcons.size(); ++slot) {
    TTq_ItemImage& icon = *CrystalIcons[slot];
    const TCrystal& c = Crystals[slot];
    // Three cases: no item hides the icon, an item with uses shows its own picture and name, and
    // an item without uses shows the spent picture, place and hint.
    icon.Visible = c.ItemId != 0;
    if (c.ItemId == 0) continue;
    icon.ItemId = c.ItemId;
    const bool spent = c.Uses == 0;
    const TPoint at = spent ? ApparatusSpentAt[slot] : ApparatusCrystalAt[slot];
    icon.Left = at.X;
    icon.Top = at.Y;
    icon.PictureIndex =
        FItem ? FItem->GetPictureIndex(spent ? ApparatusSpentCrystal : c.ItemId) : -1;
    icon.SetHint(spent ? cp874("หินผลึกที่เสียหาย") : FItem ? FItem->GetName(c.ItemId) : std::string());
  }
}

// Called every frame with Running, so the settings cannot be changed during a run and open up
// again by themselves once it ends. The return condition window is locked in the same way.
void TTq_ApparatusMenu::SetLocked(bool locked) {
  for (uint8_t r = 1; r <= 2; ++r) {
    for (uint8_t line = 0; line < 2; ++line) {
      MinusButtons[r][line]->Enabled = !locked;
      PlusButtons[r][line]->Enabled = !locked;
      Sliders[r][line]->InputEnabled = !locked;
      Sliders[r][line]->Enabled = !locked;
    }
    for (TPx_Button* b : ActionButtons[r]) b->Enabled = !locked;
  }
  WalkButton->Enabled = !locked;
  WarpButton->Enabled = !locked;
  if (Tq_ReturnConditionMenu) {
    if (locked)
      Tq_ReturnConditionMenu->LockButtons();
    else
      Tq_ReturnConditionMenu->UnlockButtons();
  }
  StartButton->Visible = !locked;
  PauseButton->Visible = locked;
}

// Shows each percentage as points: a maximum of 800 at 60 percent reads 480. Row 1 uses the
// player's maxima and row 2 the selected follower's; without one the hint is 0. The slider and
// both its arrows share the hint.
void TTq_ApparatusMenu::UpdateHints() {
  const TFollowNpc* follower = Player ? Player->SelectedFollower() : nullptr;
  for (uint8_t r = 1; r <= 2; ++r) {
    for (uint8_t line = 0; line < 2; ++line) {
      uint16_t maximum = 0;
      if (r == 1 && Player) maximum = line == 0 ? Player->MaxHp : Player->MaxSp;
      if (r == 2 && follower) maximum = line == 0 ? follower->MaxHp : follower->MaxSp;
      const std::string hint = ApparatusThreshold(maximum, Sliders[r][line]->Position);
      Sliders[r][line]->SetHint(hint);
      MinusButtons[r][line]->SetHint(hint);
      PlusButtons[r][line]->SetHint(hint);
    }
  }
}

void TTq_ApparatusMenu::Countdown() {
  // Zero means there is no time to count, so nothing is sent.
  if (RemainingTime == 0) return;
  const double left = EndTime - Now();
  // More time left than at the last frame can only come from the clock. With 0.5 days left and the
  // clock set back an hour, the difference is about 0.54, so EndTime is moved to leave 0.5 again.
  if (left > RemainingTime)
    EndTime = Now() + RemainingTime;  // the clock went back
  else if (left <= 0)
    ApparatusSend(3);
  else
    RemainingTime = left;
}

// Both gears on their pictures, 6 frames of 150 ms, still in place: turning while the box runs,
// else showing their first frame.
void TTq_ApparatusMenu::StartGears() {
  for (size_t gear = 1; gear < Gears.size(); ++gear)
    if (Gears[gear])
      Gears[gear]->StartByName("Light_Gear0" + std::to_string(gear), 150, 1, 6, 6, 0,
                               Gears[gear]->X, Gears[gear]->Y, 255, true, 52, 0, 0, 0.36, 1);
}

void TTq_ApparatusMenu::StopGears() {
  for (size_t gear = 1; gear < Gears.size(); ++gear)
    if (Gears[gear])
      Gears[gear]->StartByName("Light_Gear0" + std::to_string(gear), 150, 1, 1, 6, 0,
                               Gears[gear]->X, Gears[gear]->Y, 255, false, 52, 0, 0, 0.36, 1);
}

// The places are worked out from the panel's position every frame, so the gears follow it when it
// moves. They are set before Update and Draw so that the same frame uses them.
void TTq_ApparatusMenu::DrawGears() {
  const std::array<TPoint, 3> at{TPoint{}, TPoint{Left + 45, Top + 5},
                                 TPoint{Left - 51, Top + 402}};
  for (size_t gear = 1; gear < Gears.size(); ++gear) {
    if (!Gears[gear]) continue;
    Gears[gear]->X = at[gear].X;
    Gears[gear]->Y = at[gear].Y;
    Gears[gear]->Update();
    Gears[gear]->Draw();
  }
}

// The companion stands while the box waits, works while it runs and lies spent once the running
// time is over.
void TTq_ApparatusMenu::UpdateFigure() {
  // The figure is made once, on the first frame after a running time is known, and kept until
  // Reset. Its record depends on the player's element, or 0 without a player.
  if (EndTime != 0 && !Figure) {
    Figure = MakePreviewFigure(5);
    Figure->LoadNpcRecord(FigureNo(Player ? Player->Element : 0), false);
    Figure->SetAction(16);
  }
  if (!Figure) return;
  // The end of the time outranks Running: a box that is still marked as running shows action 26
  // once EndTime is reached.
  const uint8_t action = Now() >= EndTime ? 26 : Running ? 0 : 16;
  // The action is set only when it differs, not anew on every frame.
  if (Figure->Action != action) Figure->SetAction(action);
  const TPoint p = GetScreenPos();
  Figure->ScreenX = p.X - 36;
  Figure->ScreenY = p.Y + 6;
}

// Brings the controls in line with the state before they are drawn. UpdateFigure must come before
// the PetBox line, which hides the empty pet cell as soon as there is a figure.
void TTq_ApparatusMenu::UpdateFrame() {
  SetLocked(Running);
  UpdateHints();
  for (size_t slot = 1; slot < CrystalBoxes.size(); ++slot)
    CrystalBoxes[slot]->Visible = Crystals[slot].ItemId == 0;
  UpdateFigure();
  PetBox->Visible = !Figure;
  Countdown();
  UpdateCrystalIcons();
  // Losing the box item or not meeting its level closes the panel and, during a run, asks for a
  // stop; Running itself stays set until the answer.
  if (!ApparatusItemUsable()) {
    Hide();
    if (Running) ApparatusSend(2);
  }
}

void TTq_ApparatusMenu::Draw() {
  if (!Visible) return;
  UpdateFrame();
  // UpdateFrame may just have hidden the panel, so visibility is tested a second time before
  // drawing.
  if (!Visible) return;
  TPx_FixedForm::Draw();
  DrawGears();
  if (Figure && Figure->Visible) {
    DrawPreviewFigure(*Figure, Figure->ScreenX, Figure->ScreenY);
    char clock[16];
    const double fraction = RemainingTime - std::floor(RemainingTime);
    // The part below one day becomes seconds: 2.25 days gives 0.25 * 86400 = 21600, shown as 2
    // days and 06:00:00. The remainder turns a fraction that rounds up to 86400 into 00:00:00
    // instead of 24:00:00.
    const int32_t seconds = int32_t(std::lround(fraction * 86400)) % 86400;
    std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    const std::string format = cp874("เหลือเวลา :%dวัน");
    // The day count is put in by cutting the text around "%d", so the text must keep that mark.
    const size_t at = format.find("%d");
    const std::string text = format.substr(0, at) +
                             std::to_string(int64_t(std::floor(RemainingTime))) +
                             format.substr(at + 2) + clock;
    const TPoint p = GetScreenPos();
    TPoint end;
    if (TextRenderer)
      TextRenderer->TextOut(p.X + 22, p.Y + 36, 0, TextColor, 0, 8 * int32_t(text.size()), 20, text,
                            nullptr, 0, end);
  }
  bool warp = false;
  for (uint8_t slot = 1; slot <= 3; ++slot) {
    if (Crystals[slot].ItemId != WarpCrystal) continue;
    // A warp crystal with no uses left does not bring up the warp button or its icon.
    warp = Crystals[slot].Uses != 0;
  }
  WarpButton->Visible = warp;
  if (warp && PicDB && WarpIcon != -1) PicDB->Draw(WarpIcon, Left + 22, Top + 194, true);
}

// The box must be in the bag and its required level must not be above the player's. Without the
// item manager it counts as not usable.
bool ApparatusItemUsable() {
  if (!ThingManage || ThingManage->FindBagItem(TTq_ApparatusMenu::BoxItem, false) == 0)
    return false;
  return !ApparatusLevelTooHigh();
}

// Makes the same test without the panel being drawn, which matters while it is hidden, as
// UpdateFrame does not run then. An unusable box loses its hidden mark, and a running one is asked
// to stop.
void CheckApparatusItem() {
  if (!Tq_ApparatusMenu || ApparatusItemUsable()) return;
  Tq_ApparatusMenu->HiddenByUser = false;
  if (Tq_ApparatusMenu->Running) ApparatusSend(2);
}
