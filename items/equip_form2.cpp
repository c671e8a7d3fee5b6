/*
 * Runs the items window: a bag grid beneath five pages for worn equipment, mixing, express
 * delivery and two backpack views. While the window is visible, Frame copies the player's stacks
 * and the wearer's equipment into the cells, so the cells are a view and changes go out through
 * ThingManage and EquipManage. SetPage decides which widgets show and what a release on a bag cell
 * does. Stacks laid out for mixing or delivery mark their bag cell as reserved, and the clearing
 * methods must run to release it. A mixing reply hides the receiving bag cells until the animation
 * has flown the result into them.
 */
#include "items/equip_form2.h"

#include "hud/hot_key_form.h"

#include <algorithm>
#include <string>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "fight/fight_form.h"
#include "fight/fight_hum.h"
#include "games/apparatus_menu.h"
#include "hud/hot_key_form.h"
#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "items/equip_image.h"
#include "items/equip_manage.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/pop_human_info_form.h"
#include "items/thing_manage.h"
#include "items/throw_thing_num_menu.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/button.h"
#include "ui/drag_item.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/portrait_figure.h"
#include "world/player/player.h"

TPx_EquipForm2* Px_EquipForm2 = nullptr;

// The order matches TipRects, since TipAt's result indexes both; DrawTip appends current and
// maximum values to entries 7 and 8.
const std::array<const char*, 9> EquipTipTexts{"ระดับ",      "ส่วนหัว", "ส่วนข้อมือ", "ลำตัว",     "อาวุธ",
                                               "สิ่งของพิเศษ", "ขา",    "พลังชีวิต",  "พลัง skill"};

namespace {
// The followers that carry express deliveries, by courier index 1..18.
constexpr uint16_t LockedScene = 10701;
constexpr int32_t CellSize = 36;

// Item.Dat fields that the window's rules read.
constexpr size_t EquipClassAt = 21, EquipMaxLevelAt = 36, EquipNoCompoundAt = 82,
                 EquipElementAt = 98;

// Takes the text as UTF-8 and converts it to code page 874 for the message panel; without a panel
// the refusal is silent.
void EquipRefusal(const char* utf8, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

// An unknown item or a missing table reads as 0, which the callers' rules treat as a field that is
// not set.
uint8_t ItemField(uint16_t id, size_t at) {
  const TItemRecord* r = FItem ? FItem->Record(id) : nullptr;
  return r ? (*r)[at] : 0;
}

// States 0 and 4 both count as not fighting here. Several rules below test FightState against 0
// directly and so also apply in state 4.
bool InFight() {
  return Player && Player->FightState != 0 && Player->FightState != 4;
}

template <typename Cell>
Cell* EquipCell(TPx_EquipForm2* form, uint8_t kind, uint8_t index, int32_t tag, int32_t left,
                int32_t top, bool shown) {
  // The form is passed as the parent, which takes over ownership of the cell. The cell covers 36
  // pixels while its picture is 32 by 32.
  auto* c = new Cell(form);
  c->Setup("", left, top, CellSize, CellSize, true, 0, 0, 32, 32);
  c->SetKindAndIndex(kind, index);
  c->Tag = tag;
  c->Visible = shown;
  return c;
}

// A cell takes what a stack holds.
void FillCell(THx_EquipImage& cell, const TBaseThing& stack, int32_t slot) {
  ShowStack(cell, stack, slot);
}

// The caller chooses the blank: the "b1000" picture for a waiting cell, or -1 for no picture once
// the result flies off.
void EmptyCompoundCell(TComImage& cell, int32_t blank) {
  cell.CompoundSource = 0;
  cell.SourceSlot = 0;
  cell.PictureIndex = blank;
  cell.Count = 0;
  cell.ItemId = 0;
  cell.SetHint(std::string());
}
}  // namespace

// The comparison is exact: Ctrl plus one of the two buttons. Ctrl with both buttons, or with a
// further key, does not count.
bool CtrlWithButton() {
  const TShiftState s = MouseInfo ? MouseInfo->Shift : 0;
  return s == (ssCtrl | ssLeft) || s == (ssCtrl | ssRight);
}

TPx_EquipForm2::TPx_EquipForm2() : Figure(std::make_unique<THuman>(-2)) {
  Name = "EquipForm2";
  PixelHitTest = false;
  SetupStrip(*this, "Form_Equip", 90, 30, 228, 540);
  Visible = false;
  SetHint(cp874("สิ่งของ [Ctrl+I]"));
  if (PicDB) {
    BarFramePicture = PicDB->GetIndex("icon_transition1");
    BarFillPicture = PicDB->GetIndex("icon_transition2");
    HpPicture = PicDB->GetIndex("icon_HP2");
    SpPicture = PicDB->GetIndex("icon_SP2");
    RailPicture = PicDB->GetIndex("icon_rail2");
    BlankPicture = PicDB->GetIndex("Btn_Blank1");
    for (size_t k = 1; k < CourierPictures.size(); ++k)
      CourierPictures[k] = PicDB->GetIndex(CourierPictureName(k));
  }
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { Hide(); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { Hide(); };
  EquipTab = MakeUnfocusedButton(this, "btn_042", 12, 31, 51, 30);
  EquipTab->OnLeftDown = [this] { ShowEquipPage(); };
  CompoundTab = MakeUnfocusedButton(this, "btn_043", 63, 31, 51, 30);
  CompoundTab->OnLeftDown = [this] { ShowCompoundPage(); };
  DeliveryTab = MakeUnfocusedButton(this, "btn_044", 114, 31, 51, 30);
  DeliveryTab->OnLeftDown = [this] { ShowDeliveryPage(); };
  PackTab = MakeUnfocusedButton(this, "btn_045", 165, 31, 51, 30);
  PackTab->OnLeftDown = [this] { ShowPackPage(); };
  static constexpr int32_t EquipAt[7][2] = {{0, 0},     {98, 106}, {26, 163}, {170, 168},
                                            {170, 106}, {98, 264}, {26, 246}};
  // Cell 0 is built but stays hidden, so that cell numbers equal equipment slot numbers 1 to 6.
  for (uint8_t s = 0; s < 7; ++s) {
    EquipCells[s] = EquipCell<THx_EquipImage>(this, 2, s, s, EquipAt[s][0], EquipAt[s][1], s != 0);
    EquipCells[s]->OnLeftDown = [this] { CellLeftDown(); };
    EquipCells[s]->OnDblClickTag = [this](int32_t slot) { EquipCellDblClick(slot); };
  }
  OkButton = MakeUnfocusedButton(this, "Btn_OK", 38, 264, 70, 25);
  CancelButton = MakeUnfocusedButton(this, "Btn_cancel", 119, 264, 70, 25);
  WearerLeft = MakeUnfocusedButton(this, "Arrow_L2", 43, 207, 19, 27);
  WearerLeft->OnLeftUp = [this] { PrevWearer(); };
  WearerRight = MakeUnfocusedButton(this, "Arrow_R2", 157, 207, 19, 27);
  WearerRight->OnLeftUp = [this] { NextWearer(); };
  PackDown = MakeUnfocusedButton(this, "btn_ArrowDn", 67, 280, 22, 27);
  PackUp = MakeUnfocusedButton(this, "btn_ArrowUp", 138, 280, 27, 27);
  StatusButton = MakeUnfocusedButton(this, "btn_status", 160, 247, 44, 25);
  StatusButton->SetHint(cp874("สถานะ"));
  StatusButton->OnLeftUp = [] {
    if (Px_StatusInfoForm) Px_StatusInfoForm->Toggle();
  };
  SkillButton = MakeUnfocusedButton(this, "btn_skill", 160, 274, 44, 25);
  SkillButton->SetHint("skill");
  // The skill window turns with the button; opened, it shows the wearer's skills on the page of
  // the wearer's element.
  SkillButton->OnLeftUp = [this] {
    if (!Px_SkillForm) return;
    Px_SkillForm->Toggle();
    if (Px_SkillForm->Visible) Px_SkillForm->SelectCharacter(WearerIndex);
  };
  PackPageLeft = MakeUnfocusedButton(this, "Arrow_L2", 43, 65, 19, 27);
  PackPageLeft->OnLeftUp = [this] { ShowPackPage1(); };
  PackPageRight = MakeUnfocusedButton(this, "Arrow_R2", 157, 65, 19, 27);
  PackPageRight->OnLeftUp = [this] { ShowPackPage2(); };
  Pack2Down = MakeUnfocusedButton(this, "Btn_Pack_Dn", 67, 280, 22, 27);
  Pack2Up = MakeUnfocusedButton(this, "btn_ArrowUp", 138, 280, 27, 27);
  for (TPx_FixedButton* b :
       {OkButton, CancelButton, PackDown, PackUp, PackPageLeft, PackPageRight, Pack2Down, Pack2Up})
    b->Visible = false;
  PackUp->OnLeftUp = [this] { BagToPackClick(); };
  PackDown->OnLeftUp = [this] { PackToBagClick(); };
  Pack2Up->OnLeftUp = [this] { BagToPack2Click(); };
  Pack2Down->OnLeftUp = [this] { Pack2ToBagClick(); };
  for (int32_t i = 0; i < 26; ++i) {
    // Adding 25 keeps the dividend positive for the hidden cell 0, which lands in row -1. Cell 1
    // gives column 0, row 0; cell 25 gives 49 % 5 = 4 and 49 / 5 - 5 = 4, the last column of the
    // fifth row.
    const int32_t col = (i - 1 + 25) % 5, row = (i - 1 + 25) / 5 - 5;
    BagCells[size_t(i)] = EquipCell<THx_EquipImage>(this, 1, 255, i, 25 + CellSize * col,
                                                    310 + CellSize * row, i != 0);
    THx_EquipImage* c = BagCells[size_t(i)];
    c->OnLeftDown = [this] { CellLeftDown(); };
    c->OnLeftUpTag = [this](int32_t slot) { BagCellLeftUp(slot); };
    c->OnDblClickTag = [this](int32_t slot) { BagCellDblClick(slot); };
    PackCells[size_t(i)] = EquipCell<THx_EquipImage>(this, 10, 255, i, 25 + CellSize * col,
                                                     98 + CellSize * row, false);
  }
  for (int32_t i = 0; i < 11; ++i) {
    // The same layout for ten cells: cell 10 gives 14 % 5 = 4 and 14 / 5 - 1 = 1, the end of the
    // second row.
    const int32_t col = (i - 1 + 5) % 5, row = (i - 1 + 5) / 5 - 1;
    Pack2Cells[size_t(i)] = EquipCell<THx_EquipImage>(this, 10, 255, i, 25 + CellSize * col,
                                                      98 + CellSize * row, false);
  }
  static constexpr int32_t CompoundAt[4][2] = {{98, 218}, {30, 96}, {98, 96}, {166, 96}};
  const int32_t blank = PicDB ? PicDB->GetIndex("b1000") : -1;
  for (uint8_t i = 0; i < 4; ++i) {
    CompoundCells[i] =
        EquipCell<TComImage>(this, 1, 255, i, CompoundAt[i][0], CompoundAt[i][1], false);
    EmptyCompoundCell(*CompoundCells[i], blank);
  }
  // Cell 0 stands alone above; cells 1 to 5 form a row from x = 27 to x = 171.
  for (uint8_t i = 0; i < 6; ++i)
    DeliveryCells[i] = EquipCell<TDeliverImage>(this, 1, 255, i, i == 0 ? 101 : 27 + 36 * (i - 1),
                                                i == 0 ? 153 : 227, false);
  ReceiverEditor = new TPx_Editor(this);
  ReceiverEditor->Setup("editorBG", 59, 67, 126, 24);
  ReceiverEditor->Visible = false;
  static constexpr int32_t TipAtList[9][4] = {
      {20, 93, 60, 17},  {91, 86, 50, 17},   {160, 87, 50, 17},
      {20, 142, 50, 17}, {162, 148, 50, 17}, {16, 227, 50, 17},
      {90, 244, 50, 17}, {20, 103, 75, 17},  {20, 128, 75, 17}};
  // The table holds left, top, width and height; TRect wants edges, so {20, 93, 60, 17} becomes
  // 20, 93, 80, 110.
  for (size_t i = 0; i < 9; ++i)
    TipRects[i] = TRect{TipAtList[i][0], TipAtList[i][1], TipAtList[i][0] + TipAtList[i][2],
                        TipAtList[i][1] + TipAtList[i][3]};
  Figure->Kind = 1;
  for (auto& f : Flights) f = std::make_unique<TLight>();
  if (PicDB) {
    PicDB->LoadBitmap(AppPath + "pic\\", "Mixed", 0);
    MixedPicture = PicDB->GetIndex("Mixed");
  }
  // This must follow the creation of the cells, buttons and editor, because SetPage uses their
  // pointers without a test.
  SetPage(0);
  if (Px_DragItem)
    Px_DragItem->OnDrop = [this](TPx_DragItem* d, TPx_GrBasic* t) { DropItem(d, t); };
}

// The widget tree frees every cell once; the figure and the flights go with their owners.
TPx_EquipForm2::~TPx_EquipForm2() = default;

void TPx_EquipForm2::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  const auto paint = [Colour](auto& cells) {
    for (auto* c : cells) c->TextColor = Colour;
  };
  paint(BagCells);
  paint(EquipCells);
  paint(CompoundCells);
  paint(DeliveryCells);
  paint(PackCells);
  paint(Pack2Cells);
}

// Slots run from 1 to 25. A non-null result also proves that Player exists, and callers rely on
// that when they go on to use Player->Bag.
const TBaseThing* TPx_EquipForm2::BagStack(int32_t slot) const {
  if (!Player || slot < 1 || slot > 25) return nullptr;
  return &Player->Bag[size_t(slot)];
}

bool TPx_EquipForm2::HasFollower(uint16_t id) const {
  return Player && Player->FollowerIndexOfId(id) != 0;
}

bool TPx_EquipForm2::HasCourier() const {
  return std::any_of(std::begin(CourierIds), std::end(CourierIds),
                     [this](uint16_t id) { return HasFollower(id); });
}

// The one place that switches pages: 0 equipment, 1 mixing, 2 delivery, 3 and 4 the backpacks. The
// number indexes Backgrounds directly, so it must lie in 0..4. It shows and hides widgets but does
// not release reserved stacks; callers that leave the mixing page do that themselves.
void TPx_EquipForm2::SetPage(uint8_t page) {
  Page = page;
  static constexpr const char* Backgrounds[] = {"form_equip", "form_compound", "form_Deliver",
                                                "form_backpack", "form_backpack2"};
  std::string background = Backgrounds[page];
  if (page >= 3) {
    // Both tests run, so with both followers present the second one's background wins.
    if (HasFollower(18022)) background = page == 3 ? "form_Cow" : "form_Cow2";
    if (HasFollower(18023)) background = page == 3 ? "form_Horse" : "form_Horse2";
  }
  if (PicDB) PictureIndex = PicDB->GetIndex(background);
  EquipTab->Pressed = page == 0;
  CompoundTab->Pressed = page == 1;
  DeliveryTab->Pressed = page == 2;
  PackTab->Pressed = page >= 3;
  for (size_t s = 1; s < 7; ++s) EquipCells[s]->Visible = page == 0;
  WearerLeft->Visible = WearerRight->Visible = page == 0;
  StatusButton->Visible = SkillButton->Visible = page == 0;
  for (size_t i = 0; i < 4; ++i) CompoundCells[i]->Visible = page == 1;
  for (size_t i = 0; i < 6; ++i) DeliveryCells[i]->Visible = page == 2;
  ReceiverEditor->Visible = page == 2;
  OkButton->Visible = CancelButton->Visible = page == 1 || page == 2;
  OkButton->Top = CancelButton->Top = page == 2 ? 274 : 264;
  // OK and Cancel are shared by pages 1 and 2, so their handlers are exchanged with the page and
  // emptied on the others.
  OkButton->OnLeftUp = page == 1   ? TPx_Event([this] { CompoundOkClick(); })
                       : page == 2 ? TPx_Event([this] { DeliveryOkClick(); })
                                   : TPx_Event();
  CancelButton->OnLeftUp = page == 1   ? TPx_Event([this] { ClearCompoundCells(); })
                           : page == 2 ? TPx_Event([this] { DeliveryCancelClick(); })
                                       : TPx_Event();
  for (size_t i = 1; i < 26; ++i) PackCells[i]->Visible = page == 3;
  for (size_t i = 1; i < 11; ++i) Pack2Cells[i]->Visible = page == 4;
  PackDown->Visible = PackUp->Visible = page == 3;
  Pack2Down->Visible = Pack2Up->Visible = page == 4;
  // Hidden at first on each page change; Frame shows them again on page 3 if the follower that
  // carries the larger pack is there.
  PackPageLeft->Visible = PackPageRight->Visible = false;
  // Page 4 leaves the release handlers as the previous page set them. Coming from page 3 that is
  // BagCellLeftUp.
  if (page != 4)
    for (size_t i = 1; i < 26; ++i)
      BagCells[i]->OnLeftUpTag =
          page == 1   ? TPx_TagEvent([this](int32_t s) { CompoundBagCellLeftUp(s); })
          : page == 2 ? TPx_TagEvent([this](int32_t s) { DeliveryBagCellLeftUp(s); })
                      : TPx_TagEvent([this](int32_t s) { BagCellLeftUp(s); });
}

void TPx_EquipForm2::ApplyPackTabPicture() {
  if (!PicDB) return;
  std::string name = "btn_045";
  // Later tests override earlier ones, so 18023 takes precedence over 18022, and 18022 over 41187.
  if (HasFollower(41187)) name = "btn_060";
  if (HasFollower(18022)) name = "btn_CowBodo";
  if (HasFollower(18023)) name = "btn_HorseBodo";
  PackTab->PictureIndex = PicDB->GetIndex(name);
}

void TPx_EquipForm2::ShowEquipPage() {
  // Selecting the current index again also handles a follower who has left: SelectWearer then
  // falls back to the player.
  SelectWearer(WearerIndex);
  ClearCompoundCells();
  ClearCellMarks();
  ApplyPackTabPicture();
  SetPage(0);
}

void TPx_EquipForm2::ShowCompoundPage() {
  // The mixing cells are not emptied here, so pressing the tab again keeps the materials already
  // laid out.
  ClearCellMarks();
  ApplyPackTabPicture();
  SetPage(1);
}

void TPx_EquipForm2::ShowDeliveryPage() {
  if (!HasCourier()) {
    EquipRefusal("บนตัวท่านไม่มีปาโต้เยา,ไม่สามารถใช้ความสามารถนี้!", 2000);
    return;
  }
  // The first id in CourierIds that the player leads becomes the courier; CourierIndex counts from
  // 1.
  for (size_t i = 0; i < std::size(CourierIds); ++i)
    if (HasFollower(CourierIds[i])) {
      CourierIndex = uint8_t(i + 1);
      break;
    }
  ClearCompoundCells();
  ClearCellMarks();
  ApplyPackTabPicture();
  SetPage(2);
  // The courier arrows step between the couriers the player leads.
  const auto led = std::count_if(std::begin(CourierIds), std::end(CourierIds),
                                 [this](uint16_t id) { return HasFollower(id); });
  // Set after SetPage, which has just hidden both arrows because this is not page 0.
  WearerLeft->Visible = WearerRight->Visible = led > 1;
}

void TPx_EquipForm2::ShowPackPage() {
  ClearCompoundCells();
  SetPage(3);
}

void TPx_EquipForm2::ShowPackPage1() {
  ShowPackPage();
}

void TPx_EquipForm2::ShowPackPage2() {
  SetPage(4);
  ShowPackAnimal();
}

void TPx_EquipForm2::Show() {
  // The refusals stand before the base Show, so a refused window stays as it was.
  if (Player && Player->WaterWarByte == 2) {
    EquipRefusal("ความสามารถนี้ขณะรบทางน้ำใช้ไม่ได้", 1200);
    return;
  }
  if (FightField && FightField->CommandedFighter >= 0) {
    const TFightHum* f = FightField->Fighter(FightField->CommandedFighter);
    if (f && f->Kind == 18) {
      EquipRefusal("ความสามารถนี้ใช้ไม่ได้", 1200);
      return;
    }
  }
  TPx_FixedForm::Show();
  const uint8_t fs = Player ? Player->FightState : 0;
  // In a fight the window opens on the commanded fighter. Its Id is matched against the followers
  // and their Order becomes the wearer index; a fighter of Kind 1, or one without a match, leaves
  // index 0, the player.
  if (fs != 0 && fs != 4 && fs != 12) {
    const TFightHum* f = FightField && FightField->CommandedFighter >= 0
                             ? FightField->Fighter(FightField->CommandedFighter)
                             : nullptr;
    if (f) {
      uint8_t index = 0;
      if (Player)
        for (size_t s = 1; s < Player->Followers.size(); ++s)
          if (Player->Followers[s] && Player->Followers[s]->Id == f->Id && f->Kind != 1)
            index = Player->Followers[s]->Order;
      SelectWearer(index);
    }
  } else {
    // Outside a fight the window follows the character shown in an open status window, and
    // otherwise the player.
    THuman* chosen =
        Px_StatusInfoForm && Px_StatusInfoForm->Visible ? Px_StatusInfoForm->ShownHuman : nullptr;
    ShowHuman(chosen ? chosen : Player);
  }
  DeliveryTab->Visible = HasCourier();
  PackTab->Visible =
      HasFollower(22029) || HasFollower(18023) || HasFollower(41187) || HasFollower(18022);
  ApplyPackTabPicture();
  if (Page == 4) ShowPackAnimal();
}

void TPx_EquipForm2::Hide() {
  TPx_FixedForm::Hide();
  // Closing releases the bag cells reserved for mixing; otherwise they would stay tinted and could
  // not be dragged.
  ClearCompoundCells();
  if (Ym_PopHumanInfoForm) Ym_PopHumanInfoForm->Hide();
}

// Index 0 is the player. Other values are a follower's Order, not its place in Followers, so they
// are translated first; an order nobody holds gives null.
THuman* TPx_EquipForm2::WearerOf(uint8_t index) const {
  if (!Player) return nullptr;
  if (index == 0) return Player;
  const int32_t slot = Player->FollowerSlotOfOrder(index);
  return slot != 0 ? Player->Followers[size_t(slot)].get() : nullptr;
}

// Figure is a drawn copy of the wearer, not the wearer itself. With a null human the old copy is
// kept, and the drawing methods test ShownHuman before they use it.
void TPx_EquipForm2::ShowWearer(THuman* human, uint8_t index) {
  ShownHuman = human;
  WearerIndex = index;
  if (!human) return;
  Figure->Assign(*human);
  Figure->SetAction(17);
}

void TPx_EquipForm2::ShowHuman(THuman* human) {
  uint8_t index = 0;
  if (auto* f = dynamic_cast<TFollowNpc*>(human)) index = f->Order;
  ShowWearer(human, index);
}

// An index without a follower falls back to the player, so a stale WearerIndex may be passed in.
void TPx_EquipForm2::SelectWearer(uint8_t index) {
  THuman* h = WearerOf(index);
  if (!h) {
    index = 0;
    h = Player;
  }
  ShowWearer(h, index);
}

namespace {
uint8_t GeneralCount() {
  return Player ? Player->FollowerCount : 0;
}
}  // namespace

void TPx_EquipForm2::NextWearer() {
  // The same arrows step through couriers on the delivery page and through wearers elsewhere.
  if (Page == 2) return StepCourier(1);
  if (InFight()) {
    EquipRefusal("สวมใส่บุคคลต่อสู้เท่านั้น", 2000);
    return;
  }
  const uint8_t next = uint8_t(WearerIndex + 1);
  // Wraps round past the last follower: with 3 followers, 3 is followed by 4 > 3 and so by 0, the
  // player.
  SelectWearer(next > GeneralCount() ? 0 : next);
}

void TPx_EquipForm2::PrevWearer() {
  if (Page == 2) return StepCourier(-1);
  if (InFight()) {
    EquipRefusal("ใส่ได้เพียงบุคคลที่ทำการรบ", 2000);
    return;
  }
  // The opposite wrap: from the player (0) to the highest follower order.
  SelectWearer(WearerIndex == 0 ? GeneralCount() : uint8_t(WearerIndex - 1));
}

// Brings the drawn copy up to date. A full Assign happens when the shown follower's Id differs
// from the copy's; otherwise just equipment, name, level and points are copied, so a change of
// equipment shows without restarting the figure.
void TPx_EquipForm2::SyncFigure() {
  if (!ShownHuman) return;
  THuman& w = *ShownHuman;
  if (&w != Player && Figure->Id != w.Id) Figure->Assign(w);
  for (size_t s = 0; s < w.Equipment.size(); ++s) Figure->Equipment[s] = w.Equipment[s];
  Figure->SetName(w.Name);
  Figure->Level = w.Level;
  Figure->Hp = w.Hp;
  Figure->Sp = w.Sp;
  Figure->MaxHp = w.MaxHp;
  Figure->MaxSp = w.MaxSp;
  Figure->Attributes = w.Attributes;
}

void TPx_EquipForm2::ResetCells() {
  ShowEquipPage();
  ClearCompoundCells();
  // Goes through ClearDeliveryCell so that the player's InDelivery marks are removed along with
  // the cells.
  for (size_t i = 1; i < 6; ++i) ClearDeliveryCell(uint8_t(i));
  for (size_t i = 1; i < 26; ++i) {
    BagCells[i]->Sale = 0;
    BagCells[i]->CompoundReserved = 0;
    BagCells[i]->DeliveryReserved = 0;
  }
}

void TPx_EquipForm2::ClearCellMarks() {
  for (auto* c : BagCells) c->Marked = 0;
  for (auto* c : PackCells) c->Marked = 0;
  for (auto* c : Pack2Cells) c->Marked = 0;
  UpArrowOn = DownArrowOn = 0;
}

// TEquip::Clear calls this with its own slot number; numbers past the cells are ignored.
void TPx_EquipForm2::SetEquipPicture(uint8_t slot, int32_t picture) {
  if (slot < EquipCells.size()) EquipCells[slot]->PictureIndex = picture;
}

void TPx_EquipForm2::SetBagPicture(uint8_t slot, int32_t picture) {
  if (slot >= 1 && slot < BagCells.size()) BagCells[slot]->PictureIndex = picture;
}

void TPx_EquipForm2::ClearDeliveryCell(uint8_t cell) {
  if (cell >= DeliveryCells.size()) return;
  TDeliverImage& c = *DeliveryCells[cell];
  // The reservation lives in three places: the bag cell's tint flag, its drag switch and the
  // player's InDelivery. They are released before DeliverySource is zeroed, because that number is
  // what finds them.
  if (c.DeliverySource >= 1 && c.DeliverySource <= 25) {
    BagCells[c.DeliverySource]->DeliveryReserved = 0;
    BagCells[c.DeliverySource]->DragEnabled = true;
    if (Player) Player->Bag[c.DeliverySource].InDelivery = 0;
  }
  c.DeliverySource = 0;
  c.PictureIndex = -1;
  c.Count = 0;
  c.SetHint(std::string());
}

// Copies the player's data into the cells. Frame calls it while the window is open, so a picture
// set from outside lasts until the next pass.
void TPx_EquipForm2::RefreshCells() {
  if (!Player) return;
  THuman* wearer = ShownHuman ? ShownHuman : Player;
  for (size_t s = 1; s < 7; ++s) {
    const TEquip& e = wearer->Equipment[s];
    THx_EquipImage& c = *EquipCells[s];
    c.SetHint(FItem ? FItem->GetName(e.ItemId) : std::string());
    c.ItemId = e.ItemId;
    c.Attributes = {e.A, e.B, e.C, e.D, e.Level};
    c.Extra = e.Points;
    c.PictureIndex = e.ItemId == 0 ? -1 : FItem ? FItem->GetPictureIndex(e.ItemId) : -1;
    c.SourceSlot = int32_t(s);
  }
  for (size_t s = 1; s < 26; ++s) {
    const TThing& stack = Player->Bag[s];
    THx_EquipImage& c = *BagCells[s];
    FillCell(c, stack, int32_t(s));
    c.Sale = stack.ForSale;
    // A stack that has run out must also leave the delivery and mixing cells that point at it, or
    // they would go on showing a stack that no longer exists.
    if (stack.Count == 0) {
      for (size_t d = 1; d < DeliveryCells.size(); ++d)
        if (DeliveryCells[d]->DeliverySource == s) ClearDeliveryCell(uint8_t(d));
      const int32_t k = CompoundCellOfSlot(int32_t(s));
      if (k != 0) ClearCompoundCell(uint8_t(k));
      c.Marked = 0;
    }
  }
  // The pack cells are filled just while their page is shown.
  if (Page == 3)
    for (size_t s = 1; s < 26; ++s) FillCell(*PackCells[s], Player->Backpack[s], int32_t(s));
  SyncFigure();
  if (Page == 4)
    for (size_t s = 1; s < 11; ++s) FillCell(*Pack2Cells[s], Player->SecondPack[s], int32_t(s));
}

void TPx_EquipForm2::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  RefreshCells();
  DeliveryTab->Visible = HasCourier();
  // When the last courier leaves, the delivery page closes itself. The pack pages below do the
  // same when no pack carrier is left.
  if (!DeliveryTab->Visible && Page == 2) ShowEquipPage();
  const bool big = HasFollower(18023) || HasFollower(18022) || HasFollower(41187);
  PackTab->Visible = big || HasFollower(22029);
  if (PackTab->Visible) {
    ApplyPackTabPicture();
    // This makes up for SetPage hiding the page arrows: the second pack page is offered for three
    // of the four carriers, not for 22029 alone.
    if (Page == 3) PackPageLeft->Visible = PackPageRight->Visible = big;
  } else if (Page == 3 || Page == 4) {
    ShowEquipPage();
  }
  TPx_FixedForm::Frame(Device);
  if (Page == 3) {
    if (UpArrowOn != 0) DrawPackArrow(*PackUp);
    if (DownArrowOn != 0) DrawPackArrow(*PackDown);
  }
  // With 22029 as the one remaining carrier, the second pack page falls back to the first.
  if (Page == 4 && !big) ShowPackPage1();
  if (Page == 4) ShowPackAnimal();
  if (Ym_PopHumanInfoForm) {
    if (Figure->MouseOver != 0 && Page == 0) {
      // For a follower the pop-up gets the real character; for the player it gets the figure,
      // which SyncFigure has just brought up to date.
      Ym_PopHumanInfoForm->Fill(ShownHuman && ShownHuman != Player ? *ShownHuman : *Figure);
      Ym_PopHumanInfoForm->Draw();
    } else if (Ym_PopHumanInfoForm->Visible) {
      Ym_PopHumanInfoForm->Hide();
    }
  }
}

void TPx_EquipForm2::Draw() {
  TPx_FixedForm::Draw();
  if (Page == 0) DrawEquipPage();
  if (Page == 2) DrawDeliveryPage();
  if (Page == 4) DrawPackAnimal();
  // These two run whatever the page, so a delivery or a mixing result carries on after the player
  // changes tabs.
  AdvanceDeliveryProgress();
  DrawCompoundAnimation();
}

int32_t TPx_EquipForm2::TipAt(int32_t x, int32_t y) const {
  const TPoint at = GetScreenPos();
  for (size_t i = 0; i < TipRects.size(); ++i) {
    const TRect& r = TipRects[i];
    // The right and bottom edges are outside, so touching rectangles do not overlap; where two do,
    // the lower index wins.
    if (x >= at.X + r.Left && x < at.X + r.Right && y >= at.Y + r.Top && y < at.Y + r.Bottom)
      return int32_t(i);
  }
  return -1;
}

namespace {
// The wearer's maxima: the player's own formulas, or the general ones.
void WearerMaxima(const THuman& w, int32_t& maxHp, int32_t& maxSp) {
  maxHp = w.MaxHp;
  maxSp = w.MaxSp;
  // Without the calculator the maxima stored in the character stand.
  if (!Calculator) return;
  if (&w == Player || w.Kind == 1) {
    maxHp = Calculator->HumanMaxHP(w);
    maxSp = Calculator->HumanMaxSP(w);
  } else {
    maxHp = Calculator->OtherMaxHP(w);
    maxSp = Calculator->OtherMaxSP(w);
  }
}

// A bar's filled width of 40 pixels; an empty maximum draws an empty bar.
int32_t BarWidth(int32_t value, int32_t maximum) {
  if (maximum <= 0) return 0;
  // 150 of 400 gives 150 * 40 / 400 = 15 pixels. The clamp covers a value above its maximum or
  // below zero.
  return std::clamp(value * 40 / maximum, 0, 40);
}
}  // namespace

void TPx_EquipForm2::DrawEquipPage() {
  const TPoint at = GetScreenPos();
  Figure->ScreenX = at.X + 107;
  Figure->ScreenY = at.Y + 230;
  if (ShownHuman) DrawWholeFigure(*Figure);
  const auto* general = dynamic_cast<const TFollowNpc*>(ShownHuman);
  // The player has no EquipRank and counts as 1, the rank that gets neither blanked cells nor a
  // coloured name.
  const uint8_t rank = general ? general->EquipRank : 1;
  // Rank 0 covers the six equipment cells with a blank picture; a double click in the bag likewise
  // equips nothing on such a follower.
  if (general && rank == 0 && PicDB && BlankPicture >= 0)
    for (size_t s = 1; s < 7; ++s) {
      const TPoint c = EquipCells[s]->GetScreenPos();
      PicDB->DrawRect(BlankPicture, c.X, c.Y, TRect{0, 96, 32, 128}, true);
    }
  if (!ShownHuman || !TextRenderer) return;
  const THuman& w = *ShownHuman;
  TPoint end;
  TextRenderer->TextOut(at.X + 20, at.Y + 70, 0, TextColor, 0, 138, 15, w.Name, nullptr, 0, end);
  // The name is drawn a second time over the first, in the colour of rank 0 or rank 2.
  if (general && (rank == 0 || rank == 2))
    TextRenderer->TextOut(at.X + 20, at.Y + 70, 0, rank == 0 ? 0xFC00 : 0xFD1F, 0, 100, 15, w.Name,
                          nullptr, 0, end);
  DrawNumber(at.X + 43, at.Y + 95, w.Level, 11, 9, false, false);
  int32_t maxHp = 0, maxSp = 0;
  WearerMaxima(w, maxHp, maxSp);
  if (PicDB) {
    PicDB->Draw(RailPicture, at.X + 22, at.Y + 110, true);
    PicDB->Draw(RailPicture, at.X + 22, at.Y + 127, true);
    // The bar is the left part of its picture, cut to the computed width and drawn over the rail.
    PicDB->DrawRect(HpPicture, at.X + 22, at.Y + 110, TRect{0, 0, BarWidth(w.Hp, maxHp), 4}, true);
    PicDB->DrawRect(SpPicture, at.X + 22, at.Y + 127, TRect{0, 0, BarWidth(w.Sp, maxSp), 4}, true);
  }
  TextRenderer->TextOut(at.X + 22, at.Y + 113, 0, TextColor, 0, 100, 15,
                        std::to_string(w.Hp) + "/" + std::to_string(maxHp), nullptr, 0, end);
  TextRenderer->TextOut(at.X + 22, at.Y + 130, 0, TextColor, 0, 100, 15,
                        std::to_string(w.Sp) + "/" + std::to_string(maxSp), nullptr, 0, end);
  DrawTip();
}

void TPx_EquipForm2::DrawTip() {
  // The tip needs the pointer on the form itself; over a cell or a button, that widget is the stop
  // object and no tip appears.
  if (!Px_HInputDevice || Px_HInputDevice->FStopObject != this || !ShownHuman) return;
  const int32_t i = TipAt(Px_HInputDevice->MouseX, Px_HInputDevice->MouseY);
  if (i < 0) return;
  std::string text = cp874(EquipTipTexts[size_t(i)]);
  int32_t maxHp = 0, maxSp = 0;
  WearerMaxima(*ShownHuman, maxHp, maxSp);
  if (i == 7) text += std::to_string(ShownHuman->Hp) + "/" + std::to_string(maxHp);
  if (i == 8) text += std::to_string(ShownHuman->Sp) + "/" + std::to_string(maxSp);
  const TPoint at = GetScreenPos();
  const TRect& r = TipRects[size_t(i)];
  DrawTextTip(at.X + r.Right, at.Y + r.Top, text, 0xF98B3D, 0xFF0000);
}

void TPx_EquipForm2::CellLeftDown() {
  if (!Px_DragItem) return;
  // The drag item is shared and holds one drop handler, so a press on a cell claims it again for
  // this window.
  Px_DragItem->OnDrop = [this](TPx_DragItem* d, TPx_GrBasic* t) { DropItem(d, t); };
  Px_DragItem->ExtraMode = 0;
}

// Decides a drop by source and target: bag to bag moves or splits, bag to equipment wears,
// equipment to bag takes off, bag to the shortcut bar assigns, and no target at all means throwing
// away. Kind 1 is a bag cell and Kind 2 an equipment cell. The paths end in ClearSource, so the
// drag item does not keep a source.
void TPx_EquipForm2::DropItem(TPx_DragItem* item, TPx_GrBasic* target) {
  if (!item || !item->Visible || !item->Source) {
    if (item) item->ClearSource();
    return;
  }
  auto* source = dynamic_cast<THx_EquipImage*>(item->Source);
  const bool ctrl = CtrlWithButton();
  if (auto* cell = dynamic_cast<THx_ItemImage*>(target)) {
    auto* to = dynamic_cast<THx_EquipImage*>(cell);
    if (source && to && source->Kind == 1 && to->Kind == 1 && source->Tag != to->Tag &&
        BagStack(source->Tag) && BagStack(to->Tag) && !to->CompoundReserved) {
      const TBaseThing& from = *BagStack(source->Tag);
      const TBaseThing& onto = *BagStack(to->Tag);
      // A stack may be dropped on an empty slot or on the same item, not on a different one.
      if (onto.Id == 0 || onto.Id == from.Id) {
        if (ctrl) {
          if (Hx_ThrowThingNumMenu)
            Hx_ThrowThingNumMenu->OpenForSplit(uint8_t(source->Tag), uint8_t(to->Tag));
        } else if (ThingManage) {
          ThingManage->SendMoveItem(uint8_t(source->Tag), 1, uint8_t(to->Tag));
          // The button release that ends the drag can also reach BagCellLeftUp; KeepCursor stops
          // that call from changing the cursor just reset here.
          KeepCursor = true;
          if (MouseInfo) MouseInfo->SetWorldCursor(0);
        }
        // On the mixing page the same release would lay the stack into a mixing cell, so that one
        // call is skipped.
        if (Page == 1) IgnoreCompoundUp = true;
      }
    } else if (source && to && source->Kind == 1 && to->Kind == 2) {
      // The drop names just the bag slot; which equipment cell was hit is not passed on.
      if (EquipManage) EquipManage->WearFromBag(uint8_t(source->Tag));
    } else if (source && to && source->Kind == 2 && to->Kind == 1) {
      if (EquipManage) EquipManage->TakeOff(source->Index, uint8_t(to->Tag));
    }
  } else if (auto* slot = dynamic_cast<THotKeyImage*>(target)) {
    if (source && source->Kind == 1 && Px_HotKeyForm && slot->Parent == Px_HotKeyForm)
      Px_HotKeyForm->SetItemSlot(uint8_t(slot->Tag), uint16_t(item->ItemId), true);
  } else if (target) {
    // Other widgets take no drop.
  } else if (source) {
    if (source->Kind == 1) {
      if (ctrl) {
        if (Hx_ThrowThingNumMenu) Hx_ThrowThingNumMenu->OpenForThrow(uint8_t(source->Tag));
      } else if (Player && Player->FightState == 0 && BagStack(source->Tag)) {
        Player->Bag[size_t(source->Tag)].ThrowOne();
      }
    } else if (source->Kind == 2 && EquipManage) {
      EquipManage->ThrowEquipped(source->Index);
    }
  }
  item->ClearSource();
}

namespace {
// Tells whether a single click should arm the item for use on a chosen target; either its class or
// its use kind can qualify it.
bool IsTargetItem(uint16_t id) {
  const uint8_t c = ItemField(id, EquipClassAt), u = ItemField(id, TFItem::UseKindAt);
  for (uint8_t k : {16, 17, 18, 19, 50, 52, 63, 64})
    if (c == k) return true;
  for (uint8_t k : {9, 25, 54, 130, 165})
    if (u == k) return true;
  return false;
}
}  // namespace

void TPx_EquipForm2::BagCellLeftUp(int32_t slot) {
  // Set by BagCellDblClick: the release that belongs to a double click is used up here, once, so
  // it does not arm the item again.
  if (IgnoreBagUp) {
    IgnoreBagUp = false;
    return;
  }
  const TBaseThing* stack = BagStack(slot);
  if (!stack) return;
  if (Player->Bag[size_t(slot)].InDelivery != 0) {
    EquipRefusal("สิ่งของนี้กำลังส่งด่วน,ไม่สามารถใช้", 2000);
    return;
  }
  if (stack->Id == 0 || !IsTargetItem(stack->Id)) return;
  // In a fight the click picks the item for the fight field and does not arm the shortcut bar.
  if (Player->FightState != 0) {
    if (FightField && ThingManage && ThingManage->FindBagItem(stack->Id, false) != 0)
      FightField->SelectItem(stack->Id);
    return;
  }
  // The figure's click and the world's pick use what the shortcut bar holds armed: the herb is
  // armed there as a slot of the bar would arm it.
  MouseMode = 15;
  if (Px_HotKeyForm) {
    Px_HotKeyForm->ArmedKind = 1;
    Px_HotKeyForm->ArmedId = stack->Id;
  }
  if (MouseInfo && !KeepCursor) MouseInfo->SetWorldCursor(7);
  KeepCursor = false;
}

void TPx_EquipForm2::BagCellDblClick(int32_t slot) {
  if (Page != 0) return;
  // The first click of the pair may have armed the item, so mouse mode, cursor and shortcut bar
  // are put back before the rules are checked.
  MouseMode = 0;
  if (MouseInfo) MouseInfo->SetWorldCursor(0);
  if (Px_HotKeyForm) {
    Px_HotKeyForm->ArmedKind = 0;
    Px_HotKeyForm->ArmedId = 0;
  }
  // Set before the refusals below, since the release follows even when the item is refused.
  IgnoreBagUp = true;
  const TBaseThing* stack = BagStack(slot);
  if (!stack) return;
  const uint16_t id = stack->Id;
  const uint8_t use = ItemField(id, TFItem::UseKindAt), cls = ItemField(id, EquipClassAt);
  const uint8_t maxLevel = ItemField(id, EquipMaxLevelAt);
  const THuman* wearer = ShownHuman ? ShownHuman : Player;
  // The maximum is inclusive and 0 means no limit: with a maximum of 30, a wearer of level 30
  // passes and one of level 31 is refused.
  if ((use == 60 || use == 92 || use == 93) && maxLevel > 0 && wearer->Level > maxLevel) {
    EquipRefusal("เลเวลสูงเกินไปไม่สามารถใช้ได้", 1500);
    return;
  }
  const TThing& thing = Player->Bag[size_t(slot)];
  if (thing.ForSale != 0) {
    EquipRefusal("สิ่งของขายไม่สามารถใช้ประโยชน์อย่างอื่น", 1500);
    return;
  }
  if (thing.InDelivery != 0) {
    EquipRefusal("สิ่งของนี้กำลังส่งด่วน,ไม่สามารถใช้", 2000);
    return;
  }
  if (cls == 60 || cls == 61) {
    EquipRefusal("อุปกรณ์รบทางน้ำติดตั้งได้บนเรือเท่านั้น", 2000);
    return;
  }
  if (id == 0 || !FItem || FItem->IndexOf(id) == 0) return;
  const uint8_t kind = FItem->GetKind(id);
  // Kinds 1 to 6 are equipment. They are worn and end here, so the rules for usable items below do
  // not see them.
  if (kind >= 1 && kind <= 6) {
    const auto* general = dynamic_cast<const TFollowNpc*>(ShownHuman);
    if ((!general || general->EquipRank == 1 || general->EquipRank == 2) && EquipManage)
      EquipManage->WearFromBag(uint8_t(slot));
    return;
  }
  static constexpr uint8_t Usable[] = {17, 18, 19, 38, 48, 49, 52, 54, 65, 66};
  if (std::find(std::begin(Usable), std::end(Usable), cls) == std::end(Usable)) return;
  constexpr uint16_t MechanismBox = 46164;
  const uint8_t boxLevel = ItemField(MechanismBox, TFItem::RequiredLevelAt);
  // The box is not used up: a double click opens or closes its window, provided the player has
  // reached its required level.
  if (id == MechanismBox) {
    if (boxLevel > Player->Level) {
      EquipRefusal("ระดับไม่พอ ไม่สามารถใช้", 1500);
      return;
    }
    if (Tq_ApparatusMenu) {
      if (Tq_ApparatusMenu->Visible)
        Tq_ApparatusMenu->Hide();
      else
        Tq_ApparatusMenu->Show();
    }
    return;
  }
  // Both use kinds depend on the box: it must be in the bag, its level reached and no fight
  // running. Kind 191 must also match the player's element.
  if (use == 191 || use == 192) {
    if (!ThingManage || ThingManage->FindBagItem(MechanismBox, false) == 0) {
      EquipRefusal("ท่านจำเป็นต้องมีกล่องกลไก จึงจะใช้ไอเท็มนี้ได้", 1200);
      return;
    }
    if (boxLevel > Player->Level) {
      EquipRefusal("ระดับไม่พอ ไม่สามารถใช้", 1500);
      return;
    }
    if (Player->FightState != 0) {
      EquipRefusal("ในระหว่างการต่อสู้ ไม่สามารถใช้", 1500);
      return;
    }
  }
  if (use == 72 || use == 73) return;
  if (use == 191 && ItemField(id, EquipElementAt) != Player->Element) {
    EquipRefusal("ธาตุไม่สอดคล้อง ไม่สามารถใช้", 1200);
    return;
  }
  // A crystal already in the box passes even when its slots are full; a new one needs a free slot.
  if (use == 192 && Tq_ApparatusMenu && Tq_ApparatusMenu->FindCrystal(id) == 0 &&
      Tq_ApparatusMenu->FreeCrystalSlot() == 0) {
    EquipRefusal("ไม่มีที่ว่างสำหรับใส่หินผลึกอื่นแล้ว", 1200);
    return;
  }
  if (use == 194 && Player->IndexOfSkill(14003) == 0) {
    EquipRefusal("ท่านจะต้องเรียน[วิชาค้าขาย]สำเร็จก่อน จึงจะใช้ถุงแพรค้าขายได้", 1200);
    return;
  }
  // At this point Ctrl alone is expected, without a button bit, unlike in CtrlWithButton. It asks
  // for the number of pieces.
  if (MouseInfo && MouseInfo->Shift == ssCtrl) {
    if (Hx_ThrowThingNumMenu) Hx_ThrowThingNumMenu->OpenForUse(uint8_t(slot));
    return;
  }
  if (InFight()) {
    // The item is the commanded fighter's choice, given on that fighter as its click would.
    TFightHum* commanded = FightField ? FightField->Fighter(FightField->CommandedFighter) : nullptr;
    if (commanded) {
      FightField->SelectItem(id);
      commanded->Click();
    }
    return;
  }
  // Outside a fight one piece is used on the character now shown, not necessarily on the player.
  if (ThingManage) ThingManage->UseItem(slot, 1, WearerIndex, 0);
}

void TPx_EquipForm2::EquipCellDblClick(int32_t slot) {
  if (Page != 0 || slot < 1 || slot > 6 || !ThingManage || !EquipManage) return;
  // With a full bag the result is 0 and the piece stays on.
  const uint8_t free = ThingManage->FirstFreeBagSlot();
  if (free != 0) EquipManage->TakeOff(uint8_t(slot), free);
}

void TPx_EquipForm2::DoClick() {
  TPx_FixedForm::DoClick();
  // An armed item takes precedence over riding: mode 15 uses it on the shown follower, or on the
  // player when no follower slot is found, and returns before the ride request.
  if (Figure->MouseOver != 0 && MouseMode == 15) {
    const auto* shown = dynamic_cast<TFollowNpc*>(ShownHuman);
    const int32_t slot = shown && Player ? Player->FollowerIndexOfId(shown->Id) : 0;
    if (!Px_HotKeyForm) return;
    if (slot != 0)
      Px_HotKeyForm->UseOnGeneral(slot);
    else
      Px_HotKeyForm->UseOnSelf();
    return;
  }
  auto* general = dynamic_cast<TFollowNpc*>(ShownHuman);
  if (Page == 0 && general && Player && Figure->MouseOver != 0) {
    const int32_t slot = Player->FollowerIndexOfId(general->Id);
    if (slot != 0) general->AskRide(slot, Player);
  }
}

// The compound panel.

int32_t TPx_EquipForm2::CompoundCellOfSlot(int32_t slot) const {
  // Empty mixing cells hold source 0, so without this test slot 0 would match the first empty
  // cell.
  if (slot == 0) return 0;
  for (size_t k = 1; k < 4; ++k)
    if (CompoundCells[k]->CompoundSource == slot) return int32_t(k);
  return 0;
}

void TPx_EquipForm2::ClearCompoundCell(uint8_t cell) {
  if (cell >= CompoundCells.size()) return;
  TComImage& c = *CompoundCells[cell];
  // Releases the bag cell first, while CompoundSource still names it. Cells without a source, such
  // as the result cell, skip this and are just blanked.
  if (c.CompoundSource >= 1 && c.CompoundSource <= 25) {
    BagCells[size_t(c.CompoundSource)]->CompoundReserved = 0;
    BagCells[size_t(c.CompoundSource)]->DragEnabled = true;
  }
  EmptyCompoundCell(c, PicDB ? PicDB->GetIndex("b1000") : -1);
}

void TPx_EquipForm2::ClearCompoundCells() {
  for (uint8_t k = 0; k < 4; ++k) ClearCompoundCell(k);
}

// Lays a stack, or part of it, into one of the material cells 1 to 3. The bag itself is unchanged;
// its cell is tinted and locked against dragging until ClearCompoundCell releases it.
void TPx_EquipForm2::PutIntoCompoundCell(uint8_t slot, uint8_t cell, int32_t count) {
  const TBaseThing* stack = BagStack(slot);
  if (!stack || cell < 1 || cell > 3) return;
  BagCells[slot]->CompoundReserved = 1;
  BagCells[slot]->DragEnabled = false;
  TComImage& c = *CompoundCells[cell];
  c.CompoundSource = slot;
  c.SourceSlot = slot;
  c.PictureIndex = stack->GetPictureIndex();
  c.ItemId = stack->Id;
  c.Count = count;
  std::string name;
  stack->GetItemName(name);
  c.SetHint(name);
}

// Reports the reason itself and returns true if the stack must stay out: for sale, in delivery, or
// barred by the item table through either of two fields.
bool CompoundRefused(const TThing& thing) {
  if (thing.ForSale != 0) {
    EquipRefusal("สิ่งของขายไม่สามารถหลอมรวม", 1500);
    return true;
  }
  if (thing.InDelivery != 0) {
    EquipRefusal("สิ่งของนี้กำลังส่งด่วน,ไม่สามารถหลอมรวม", 1200);
    return true;
  }
  if (ItemField(thing.Id, EquipNoCompoundAt) != 0 ||
      (ItemField(thing.Id, TFItem::RestrictionsAt) & 0x04) != 0) {
    EquipRefusal("สิ่งของนี้ไม่สามารถหลอมรวม", 1500);
    return true;
  }
  return false;
}

void TPx_EquipForm2::CompoundBagCellLeftUp(int32_t slot) {
  if (IgnoreCompoundUp) {
    IgnoreCompoundUp = false;
    return;
  }
  const TBaseThing* stack = BagStack(slot);
  if (!stack || stack->Id == 0) return;
  if (CompoundRefused(Player->Bag[size_t(slot)])) return;
  // A second click on a reserved stack takes it out again.
  if (BagCells[size_t(slot)]->CompoundReserved != 0) {
    ClearCompoundCell(uint8_t(CompoundCellOfSlot(slot)));
    return;
  }
  uint8_t cell = 0;
  for (uint8_t k = 1; k < 4 && cell == 0; ++k)
    if (CompoundCells[k]->CompoundSource == 0) cell = k;
  // With the three material cells taken the click does nothing.
  if (cell == 0) return;
  if (CtrlWithButton()) {
    if (Hx_ThrowThingNumMenu) Hx_ThrowThingNumMenu->OpenForCompound(uint8_t(slot), cell);
    return;
  }
  PutIntoCompoundCell(uint8_t(slot), cell, stack->Count);
}

void TPx_EquipForm2::CompoundOkClick() {
  if (Player && Player->MapNo == LockedScene) {
    EquipRefusal("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
    return;
  }
  int32_t whole = 0, held = 0;
  for (size_t k = 1; k < 4; ++k) {
    const TComImage& c = *CompoundCells[k];
    if (c.CompoundSource == 0) continue;
    ++held;
    const TBaseThing* stack = BagStack(c.CompoundSource);
    // A material used up whole frees its own bag slot for the product. With a full bag, 5 pieces
    // of a stack of 5 may be mixed, while 3 of 5 are refused.
    if (stack && c.Count == stack->Count) ++whole;
  }
  if (whole == 0 && (!ThingManage || ThingManage->FirstFreeBagSlot() == 0)) {
    EquipRefusal("บนตัวไม่มีที่ว่างสามารถเก็บวางสิ่งของที่หลอมรวมแล้ว", 1200);
    return;
  }
  if (held > 0 && ThingManage) {
    // The three places are written each time, empty ones as 0, so nothing remains from an earlier
    // request.
    for (size_t k = 1; k < 4; ++k) {
      ThingManage->CompoundSlots[k - 1] = uint8_t(CompoundCells[k]->CompoundSource);
      ThingManage->CompoundCounts[k - 1] = uint8_t(CompoundCells[k]->Count);
    }
    ThingManage->SendCompound();
  }
  // The cells are released right after sending, without waiting for the reply.
  for (uint8_t k = 1; k < 4; ++k) ClearCompoundCell(k);
}

void TPx_EquipForm2::RevCompoundResult(const std::string& body) {
  // A new result can arrive while an earlier one is still flying; its hidden bag cells are shown
  // again before the targets are overwritten.
  for (size_t k = 0; k < 2; ++k)
    if (FlightTargets[k] >= 1 && FlightTargets[k] <= 25) {
      BagCells[size_t(FlightTargets[k])]->Visible = true;
      FlightTargets[k] = 0;
    }
  TBodyReader in(body);
  in.Skip(1);
  // After one leading byte come groups of four bytes: a body of 9 bytes gives (9 - 1) / 4 = 2
  // groups, and an incomplete last group is dropped.
  const size_t groups = body.empty() ? 0 : (body.size() - 1) / 4;
  // The window keeps two results; further groups are not shown.
  for (size_t k = 0; k < groups && k < 2; ++k) {
    ResultIds[k] = in.U16();
    in.Skip(1);
    const uint8_t slot = in.U8();
    // Target 0 means that nothing flies, so a slot outside 1..25 hides no bag cell.
    FlightTargets[k] = slot >= 1 && slot <= 25 ? slot : 0;
    if (FlightTargets[k] != 0) BagCells[slot]->Visible = false;
  }
  MixStart = GetTickCount();
  MixFrameStamp = MixStart;
  Mixing = true;
  TComImage& result = *CompoundCells[0];
  result.Count = 0;
  result.PictureIndex = -1;
  result.SetHint(std::string());
  for (uint8_t k = 1; k < 4; ++k) ClearCompoundCell(k);
}

// Runs in two phases. While Mixing is set, the picture turns until MixDuration has passed, then
// the flights start; after that, later calls move the flights and show each bag cell when its
// light arrives.
void TPx_EquipForm2::DrawCompoundAnimation() {
  const TPoint r = CompoundCells[0]->GetScreenPos();
  const uint32_t now = GetTickCount();
  if (Mixing) {
    // The unsigned difference stays right when the tick counter wraps round. Frames count down
    // from 5 to 0 and start again at 5.
    if (now - MixFrameStamp >= 50) {
      MixFrameStamp = now;
      MixFrame = MixFrame <= 0 ? 5 : MixFrame - 1;
    }
    if (PicDB && MixedPicture >= 0)
      PicDB->DrawRect(MixedPicture, r.X - 10, r.Y - 10,
                      TRect{0, MixFrame * 45, 55, MixFrame * 45 + 45}, true);
    if (now - MixStart < MixDuration) return;
    // Nothing the item table knows came back: the mixing stops and the bag shows its cells again
    // rather than turn for ever over a hidden cell.
    bool flies = false;
    for (size_t k = 0; k < 2; ++k)
      flies = flies || (FlightTargets[k] != 0 && FItem && FItem->IndexOf(ResultIds[k]) != 0);
    if (!flies) {
      Mixing = false;
      for (int32_t& t : FlightTargets) {
        if (t >= 1 && t <= 25) BagCells[size_t(t)]->Visible = true;
        t = 0;
      }
      AddMemoLine("Compound result without a known item: nothing flies into the bag");
      return;
    }
    for (size_t k = 0; k < 2; ++k) {
      if (FlightTargets[k] == 0 || !FItem || FItem->IndexOf(ResultIds[k]) == 0) continue;
      std::string picture = std::to_string(FItem->GetPictureNumber(ResultIds[k]));
      // A picture missing from the store is replaced by "1000", so the flight still has something
      // to show.
      if (PicDB && PicDB->GetIndex(picture) < 0) picture = "1000";
      THx_EquipImage& target = *BagCells[size_t(FlightTargets[k])];
      target.Visible = false;
      EmptyCompoundCell(*CompoundCells[0], -1);
      const TPoint to = target.GetScreenPos();
      // The offset of 16 is half a 32-pixel picture, so the flight goes from cell centre to cell
      // centre.
      Flights[k]->StartByName(picture, 0, 1, 1, 1, 3, r.X + 16, r.Y + 16, 255, true, 0, to.X + 16,
                              to.Y + 16, 0.12, 0);
      Mixing = false;
      PlayEffect(AppPath + "sound\\WA0014.wav");
    }
    return;
  }
  for (size_t k = 0; k < 2; ++k) {
    if (FlightTargets[k] == 0) continue;
    THx_EquipImage& target = *BagCells[size_t(FlightTargets[k])];
    const TPoint to = target.GetScreenPos();
    TLight& f = *Flights[k];
    // The target is worked out anew on each call, so the flight still hits the cell if the window
    // is moved meanwhile.
    f.TargetX = to.X + 16;
    f.TargetY = to.Y + 16;
    f.Update();
    f.Draw(false);
    // A light that has stopped without arriving counts as well, otherwise the bag cell would stay
    // hidden.
    if (f.Arrived || f.Active == 0) {
      target.Visible = true;
      FlightTargets[k] = 0;
      ClearCompoundCell(0);
    }
  }
}

// The cells.

void THx_EquipImage::Draw() {
  TPx_ItemImage::Draw();
  // An empty cell gets no tint, even if a flag is still set.
  if (PictureIndex == -1) return;
  const TPoint at = GetScreenPos();
  const TRect box{at.X, at.Y, at.X + SrcWidth, at.Y + SrcHeight};
  // The tints are separate passes, so a cell that is both reserved and marked shows one over the
  // other.
  if (CompoundReserved != 0 || DeliveryReserved != 0) FillAlphaRect(box, 0x016CFF, 80);
  if (Sale != 0) FillAlphaRect(box, 0x00FF00, 80);
  if (Marked != 0) FillAlphaRect(box, 0x00FF00, 80);
}

void THx_EquipImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (Player && Player->MapNo == LockedScene) {
    EquipRefusal("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
    return;
  }
  auto* form = dynamic_cast<TPx_EquipForm2*>(Parent);
  // On the backpack pages a press marks or unmarks a filled cell for the transfer arrows. Bag
  // cells whose item has restriction bit 0x20 are refused, and the base press is then skipped too,
  // so no drag begins.
  if (form && (form->Page == 3 || form->Page == 4) && PictureIndex != -1) {
    if (Kind == 1 && (ItemField(uint16_t(ItemId), TFItem::RestrictionsAt) & 0x20) != 0) {
      EquipRefusal("สิ่งของนี้ไม่สามารถเก็บวางที่ในเป้หลัง", 1200);
      return;
    }
    Marked = Marked != 0 ? 0 : 1;
  }
  TPx_ItemImage::LeftDown(Shift, X, Y);
}

void THx_EquipImage::DblClick() {
  if (Player && Player->MapNo == LockedScene) {
    EquipRefusal("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
    return;
  }
  // The victory technique is given only through its confirmation. The bag's own cells alone
  // hold it: a worn piece's cell shares its number with a bag slot, not its item.
  auto* form = dynamic_cast<TPx_EquipForm2*>(Parent);
  constexpr uint16_t InstantVictoryItem = 46301;
  const bool bagCell = form && Player && Tag >= 1 && Tag < int32_t(form->BagCells.size()) &&
                       form->BagCells[size_t(Tag)] == this;
  if (bagCell && Player->Bag[size_t(Tag)].Id == InstantVictoryItem) {
    if (Tq_FightForm) Tq_FightForm->Show();
    return;
  }
  TPx_ItemImage::DblClick();
}
