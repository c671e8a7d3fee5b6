/*
 * Mirrors the player's child record in a window and lets bag items be used on the child. While the
 * window is visible, Frame refreshes the item cells, the figure's attributes and the mood before
 * the base form runs; Draw then paints from them and places the figure. Cell numbers equal bag
 * slot numbers, which is what lets UseItem go from a double-clicked cell back to its stack. The
 * mood runs on a clock of its own and affects both the figure's pose and the mood picture.
 */
#include "social/child_form.h"

#include <cstdio>
#include <string>

#include "core/input_device.h"
#include "fight/calculator.h"
#include "items/base_thing.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/portrait_figure.h"
#include "world/player/player.h"

TPx_ChildForm* Px_ChildForm = nullptr;

namespace {
// The full value of satiety and of fatigue alike; one percent of it is 28.8.
constexpr uint16_t ChildFull = 2880;
// Item record bytes: the category letter ("A" child items) and the kind letter ("H" toys and
// rest, "I" food).
constexpr size_t ChildCategoryAt = 25, ChildKindAt = 53;
// The character records of the two child looks, and the figure's pose for each mood 0..4.
constexpr uint16_t ChildRecordOfLook[3] = {0, 15428, 15429};
// Indexed by Mood, so it must keep five entries to match the range test in PlaceFigure.
constexpr uint8_t ChildMoodPoses[5] = {13, 43, 35, 5, 27};
constexpr uint8_t ChildFirstAction = 13;

// Returns 0 for an empty slot, a missing item table or an unknown id. No letter equals 0, so
// callers can compare the result without a check of their own.
uint8_t ChildItemByte(uint16_t id, size_t at) {
  const TItemRecord* r = FItem && id != 0 ? FItem->Record(id) : nullptr;
  return r ? (*r)[at] : 0;
}

void ChildNotice(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

void ChildText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(x, y, 0, colour, 0, 138, 20, text, nullptr, 0, end);
}
}  // namespace

TPx_ChildForm::TPx_ChildForm() : Figure(std::make_unique<TFollowNpc>(-2)) {
  Name = "Px_ChildForm";
  Setup("form_module", 50, 80, 228, 440, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", Width / 2 - 35, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  // Element numbers start at 1, giving "icon_01" to "icon_04"; entry 0 stays -1 and is not drawn.
  for (size_t e = 1; e <= 4; ++e) ElementIcons[e] = PictureNamed("icon_0" + std::to_string(e));
  // The order is that of MoodIndex, from 0 for a child with no satiety to 3 for a well-fed one.
  const char* moods[] = {"Emot_death", "Emot_near-death", "Emot_Weak", "E108"};
  for (size_t m = 0; m < MoodPictures.size(); ++m) MoodPictures[m] = PictureNamed(moods[m]);
  TitlePicture = PictureNamed("title_Child");
  AbilityPanel = PictureNamed("Panel_Ability");
  GridIcon = PictureNamed("icon_ItemGrids");
  for (int32_t i = 1; i <= 25; ++i) {
    THx_EquipImage& cell = ItemCells[size_t(i)];
    // Five cells a row, 36 pixels apart: cell 7 is the second of the second row, at (63, 241).
    SetupItemCell(cell, i, 27 + 36 * ((i - 1) % 5), 205 + 36 * ((i - 1) / 5), 36);
    cell.SetKindAndIndex(1, 255);
    cell.OnDblClickTag = [this](int32_t n) { UseItem(n); };
    AddChild(&cell);
  }
  Figure->Level = 1;
  Figure->SetAction(ChildFirstAction);
}

// Defined here because the header only declares TFollowNpc, and unique_ptr needs the complete type
// to delete the figure.
TPx_ChildForm::~TPx_ChildForm() = default;

uint16_t TPx_ChildForm::Satiety() {
  return Player ? Player->ChildGrowth : 0;
}

uint16_t TPx_ChildForm::Fatigue() {
  return Player ? Player->ChildWord : 0;
}

int32_t TPx_ChildForm::SatietyPercent() {
  const int32_t s = Satiety();
  // Whole-number division rounds down: satiety 720 gives 25, while 20 gives 0 and is raised to 1
  // below, so that 0 is left to mean an empty child.
  const int32_t p = s * 100 / ChildFull;
  return s > 0 && p < 1 ? 1 : p;
}

int32_t TPx_ChildForm::MoodIndex() const {
  // Mood 5 shows the best picture whatever the satiety is.
  if (Mood == 5) return 3;
  const int32_t p = SatietyPercent();
  if (p <= 0) return 0;
  // The limits apply to the rounded-down percentage: satiety 892 still counts as 30 and gives
  // picture 1, while 893 counts as 31 and gives picture 2.
  if (p <= 30) return 1;
  if (p <= 60) return 2;
  return 3;
}

void TPx_ChildForm::Show() {
  TPx_Form::Show();
  // Opens against the right edge of the equipment window; without that window it keeps its own
  // position.
  if (Px_EquipForm2) Left = Px_EquipForm2->GetRight();
}

void TPx_ChildForm::RefreshCells() {
  for (int32_t i = 1; i <= 25; ++i) {
    THx_EquipImage& cell = ItemCells[size_t(i)];
    // Each cell is emptied first, so a slot whose item is gone or is not a child item does not
    // keep its old picture.
    ShowNoStack(cell);
    cell.Sale = 0;
    cell.SetTextColor(TextColor);
    if (!Player) continue;
    const TThing& stack = Player->Bag[size_t(i)];
    const uint8_t kind = ChildItemByte(stack.Id, ChildKindAt);
    // Other items leave their cell blank instead of being packed together, which keeps cell i
    // equal to bag slot i.
    if (ChildItemByte(stack.Id, ChildCategoryAt) != 'A' || (kind != 'H' && kind != 'I')) continue;
    ShowStack(cell, stack, i);
    cell.Sale = stack.ForSale;
  }
}

void TPx_ChildForm::CopyAttributes() {
  if (!Player) return;
  // Both arrays use indices 1 to 6 here. Draw's maximum HP and SP are computed from the figure, so
  // they rest on this copy being current.
  for (size_t a = 1; a <= 6; ++a) Figure->Attributes[a] = Player->ChildStats[a];
}

void TPx_ChildForm::PlaceFigure() {
  const uint8_t look = Player ? Player->ChildByteA : 0;
  // The record is read once for each look the child takes, not every frame.
  if ((look == 1 || look == 2) && look != FigureLook) {
    Figure->LoadNpcRecord(ChildRecordOfLook[look], false);
    FigureLook = look;
  }
  // A mood pose is a whole pose, its facing within it: the figure shows it as it is.
  if (Mood >= 0 && Mood <= 4) {
    // Mood 5 has no pose in the table, so the figure keeps the one it had.
    const uint8_t pose = ChildMoodPoses[size_t(Mood)];
    Figure->Action = THuman::PoseGroup(pose);
    Figure->Pose = pose;
  }
  if (Figure->Id == 0) return;
  const TPoint at = GetScreenPos();
  Figure->ScreenX = at.X + 50;
  Figure->ScreenY = at.Y + 170;
  DrawWholeFigure(*Figure);
}

// Alternates between starting a phase and waiting for its end. A mood set together with phase 0 is
// kept for a child that is not busy, as the start only stamps the time; after 4000 ms it goes back
// to rest, and the next call starts a new phase.
void TPx_ChildForm::UpdateMood() {
  const uint32_t now = GetTickCount();
  const bool busy = Player && Player->ChildState == 2;
  if (MoodPhase == 0) {
    MoodPhase = 1;
    MoodStamp = now;
    if (busy) Mood = 4;
  } else if (now - MoodStamp >= 4000) {
    MoodPhase = 0;
    Mood = busy ? 4 : 0;
  }
}

// Runs the refusals in a fixed order and the first that applies decides the message: for sale, in
// delivery, the child's state, then tiredness or fullness. An item is used only in state 1.
void TPx_ChildForm::UseItem(int32_t n) {
  if (n < 1 || n > 25 || !Player) return;
  const THx_EquipImage& cell = ItemCells[size_t(n)];
  if (cell.ItemId == 0) return;
  // The sale and delivery marks are read from the bag itself, while the item id comes from the
  // cell as last refreshed.
  const TThing& stack = Player->Bag[size_t(n)];
  if (stack.ForSale != 0) return ChildNotice("สิ่งของขายไม่สามารถใช้ประโยชน์อย่างอื่น", 1500);
  if (stack.InDelivery != 0) return ChildNotice("สิ่งของนี้กำลังส่งด่วน,ไม่สามารถใช้", 2000);
  const uint16_t id = uint16_t(cell.ItemId);
  if (ChildItemByte(id, ChildCategoryAt) != 'A') return;
  const uint8_t kind = ChildItemByte(id, ChildKindAt);
  switch (Player->ChildState) {
    case 3:
      return ChildNotice("ลูกของท่านไม่ต้องการของพวกนี้ โปรดหาวิธีทำให้เขาเป็นขุนนาง!", 2000);
    case 0:
      return ChildNotice("ข้างตัวท่านไม่มีคนที่ใช้ของสิ่งนี้ได้", 2000);
    case 1:
      // Less than one percent of room left counts as tired: at fatigue 2851 there are 29 left and
      // a toy is accepted, at 2852 there are 28 and it is refused.
      if (double(ChildFull - Fatigue()) < 28.8 && kind == 'H')
        return ChildNotice("ตอนนี้ลูกของท่านอยากพักผ่อน!", 2000);
      // Food is refused only at the full 2880, so at 2879 the child still eats.
      if (Satiety() >= ChildFull && kind == 'I') return ChildNotice("ตอนนี้ลูกของท่านไม่หิว!", 2000);
      // Passes the bag slot on. Nothing is changed here, so the cells and the satiety follow once
      // the player's record changes.
      if (ThingManage) ThingManage->UseItem(n, 1, 0, 0);
      return;
    default:
      return ChildNotice("ลูกของท่านรับอะไรไม่ไหวแล้ว!", 2000);
  }
}

void TPx_ChildForm::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // These three steps keep the window in line with the player's record by reading it again on each
  // frame, so no other code has to announce a change.
  RefreshCells();
  CopyAttributes();
  UpdateMood();
  TPx_Form::Frame(Device);
  // The satiety in percent over the mood picture, in the friend list's tip colours (red on
  // orange, canvas colours).
  const TPoint at = GetScreenPos();
  // The mouse is made relative to the window and tested against the 32 by 32 square where Draw
  // puts the mood picture; the two positions must be changed together.
  const int32_t mx = Device->MouseX - at.X, my = Device->MouseY - at.Y;
  if (mx >= 150 && mx < 182 && my >= 37 && my < 69) {
    char tip[16];
    std::snprintf(tip, sizeof tip, "%d%%", SatietyPercent());
    DrawTextTip(at.X + 150, at.Y + 37, tip, 0x0000FF, 0x3D8BF9);
  }
}

void TPx_ChildForm::Draw() {
  TPx_Form::Draw();
  // Without the picture store the texts and the figure are left out too, not only the pictures.
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  PicDB->Draw(TitlePicture, at.X, at.Y, true);
  PicDB->Draw(AbilityPanel, at.X + 86, at.Y + 77, true);
  PicDB->Draw(GridIcon, at.X + 22, at.Y + 200, true);
  ChildText(at.X + 20, at.Y + 40, TextColor, Figure->Name);
  const uint8_t element = Player ? Player->ChildByteB : 0;
  if (element >= 1 && element <= 4) PicDB->Draw(ElementIcons[element], at.X + 20, at.Y + 65, true);
  PlaceFigure();
  // The figure's maximum HP and SP by the followers' formulas, then attributes 1, 2, 3, 5, 6 and
  // 4 with their percentages.
  if (Calculator) {
    ChildText(at.X + 120, at.Y + 76, TextColor, std::to_string(Calculator->OtherMaxHP(*Figure)));
    ChildText(at.X + 120, at.Y + 89, TextColor, std::to_string(Calculator->OtherMaxSP(*Figure)));
  }
  // Attribute 4 goes last. The lines follow the two for HP and SP, so they run from y 102 to y 167
  // in steps of 13.
  constexpr std::array<size_t, 6> order = {1, 2, 3, 5, 6, 4};
  for (size_t k = 0; k < order.size() && Player; ++k) {
    char line[32];
    // The value is padded to three places so that the percentages start at the same character: 45
    // and 12 give "45  12%".
    std::snprintf(line, sizeof line, "%-3d %d%%", int(Player->ChildStats[order[k]]),
                  int(Player->ChildStatBytes[order[k]]));
    ChildText(at.X + 120, at.Y + 76 + 13 * int32_t(k + 2), TextColor, line);
  }
  const uint32_t now = GetTickCount();
  // The animation goes by time and not by frame rate: one step per 200 ms at most, so a round of
  // four takes at least 800 ms.
  if (now - FrameStamp >= 200) {
    FrameStamp = now;
    MoodFrame = uint8_t((MoodFrame + 1) % 4);
  }
  // The frames lie one below another in the picture, 32 pixels each: frame 2 is cut from rows 64
  // to 96.
  PicDB->DrawRect(MoodPictures[size_t(MoodIndex())], at.X + 150, at.Y + 37,
                  TRect{0, 32 * MoodFrame, 32, 32 * MoodFrame + 32}, true);
}
