#include "items/trade_fnpc_menu.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/body_reader.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "fight/skill_table.h"
#include "games/sport_manage.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/portrait_figure.h"
#include "world/npc_table.h"
#include "world/player/player.h"

THx_TradeFNpcMenu* Hx_TradeFNpcMenu = nullptr;

namespace {
constexpr uint16_t GeneralTradeTicket = 46181;
constexpr std::array<const char*, 4> GeneralCounterPictures{"", "6064", "4083", "4086"};
constexpr size_t GeneralEquipEntry = 10;
constexpr uint8_t GeneralPose = 17;

THx_ItemImage* GeneralCell(THx_TradeFNpcMenu* form, int32_t left, int32_t top,
                           const char* picture = "") {
  auto* c = new THx_ItemImage(form);
  c->Setup(picture, left, top, 34, 34, true, 0, 0, 32, 32);
  c->DragEnabled = false;
  return c;
}

void GeneralEmpty(THx_ItemImage& c) {
  c.ItemId = 0;
  c.PictureIndex = -1;
  c.Count = 0;
  c.SetHint(std::string());
}

// A counter that is not 0 shows its picture with the count; 0 empties the cell.
void GeneralCounter(THx_ItemImage& c, size_t k, uint8_t counter) {
  if (counter == 0) return GeneralEmpty(c);
  c.PictureIndex = PicDB ? PicDB->GetIndex(GeneralCounterPictures[k]) : -1;
  c.Count = counter;
  c.ItemId = 0;
  c.SetHint(cp874("ของใช้ไปแล้ว:") + std::to_string(counter));
}

uint8_t TradedGeneralCount() {
  if (!Player) return 0;
  uint8_t n = 0;
  for (size_t k = 1; k < Player->Followers.size(); ++k)
    if (Player->Followers[k] && Player->Followers[k]->Id != 0) ++n;
  return n;
}

// The follower slot whose general stands at the order, 0 when none.
uint8_t GeneralSlotOfOrder(uint8_t order) {
  if (!Player || order == 0) return 0;
  for (size_t k = 1; k < Player->Followers.size(); ++k)
    if (Player->Followers[k] && Player->Followers[k]->Id != 0 &&
        Player->Followers[k]->Order == order)
      return uint8_t(k);
  return 0;
}

uint16_t GeneralBlockWord(const std::string& b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

std::string GeneralElementName(uint8_t e) {
  static constexpr std::array<const char*, 6> names{"", "ดิน", "น้ำ", "ไฟ", "ลม", "จิต"};
  return e >= 1 && e < names.size() ? cp874(names[e]) : std::string();
}
}  // namespace

// The pop-up.

THx_PopFNpcInfoForm::THx_PopFNpcInfoForm() {
  Name = "PopFNpcInfoForm";
  Setup("panel4", 0, 0, 150, 50, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);
  PixelHitTest = false;
  SetHint("角色訊息");
  Visible = false;
}

void THx_PopFNpcInfoForm::SetInfo(const std::string& block) {
  Lines.clear();
  if (block.size() < THx_TradeFNpcMenu::InfoBlockSize) return;
  const uint16_t npcId = GeneralBlockWord(block, 0);
  const size_t nameLength = std::min<size_t>(uint8_t(block[2]), 14);
  const std::string name = block.substr(3, nameLength);
  const auto word = [&](size_t at) { return std::to_string(GeneralBlockWord(block, at)); };
  Lines.push_back("[" + name + "]");
  Lines.push_back("LV: " + std::to_string(uint8_t(block[33])));
  Lines.push_back("HP: " + word(17));
  Lines.push_back("SP: " + word(19));
  Lines.push_back(cp874("HP สูงสุด: ") + std::to_string(Figure ? Figure->MaxHp : 0));
  Lines.push_back(cp874("SP สูงสุด: ") + std::to_string(Figure ? Figure->MaxSp : 0));
  Lines.push_back(cp874("พลังโจมตี: ") + word(23));
  Lines.push_back(cp874("พลังป้องกัน: ") + word(25));
  Lines.push_back(cp874("ปัญญา: ") + word(21));
  Lines.push_back(cp874("ความว่องไว: ") + word(27));
  Lines.push_back(cp874("คุณสมบัติ: ") + GeneralElementName(FNpc ? FNpc->GetElement(npcId) : 0));
  if (FNpc && FNpc->IndexOfId(npcId) != 0) {
    TNpcRecordBytes r{};
    FNpc->GetRecord(npcId, r);
    std::string skills = "skill: ";
    for (size_t at : {66, 68, 70}) {
      const uint16_t skill = NpcRecordWord(r, at);
      if (skill != 0) skills += (FSkill ? FSkill->GetName(skill) : std::string()) + " ";
    }
    Lines.push_back(skills);
  }
}

void THx_PopFNpcInfoForm::Draw() {
  Height = 20 * int32_t(Lines.size()) + 30;
  Width = 150;
  Left = Px_HInputDevice ? Px_HInputDevice->MouseX : 0;
  Top = Px_HInputDevice ? Px_HInputDevice->MouseY : 0;
  if (Left + Width > 800) Left = 800 - Width;
  if (Top + Height > 600) Top = 600 - Height;
  TPx_Form::Draw();
  if (!TextRenderer) return;
  for (size_t i = 0; i < Lines.size(); ++i) {
    TPoint end;
    TextRenderer->TextOut(Left + 10, Top + 10 + 20 * int32_t(i), 2, 0xFFE0, 0, 130, 20, Lines[i],
                          nullptr, 0, end);
  }
}

// The window.

THx_TradeFNpcMenu::THx_TradeFNpcMenu() {
  Name = "TradeFNpcMenu";
  SetupStrip(*this, "Form_TradeFNpc", 360, 450, 422, 360);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->ReleaseSound = true;
  CloseSmall->OnLeftUp = [this] { CancelClick(); };
  PartnerName = MakeValueField(this, 20, 40, 160, 20, 0x0841, false);
  OwnName = MakeValueField(this, 220, 40, 160, 20, 0x0841, false);
  PartnerGeneralName = MakeValueField(this, 31, 222, 160, 20, 0x0841, false);
  OwnGeneralName = MakeValueField(this, 223, 222, 128, 24, 0x0841, false);
  for (int32_t i = 1; i <= 6; ++i) {
    const bool sixth = i == 6;
    OwnEquip[size_t(i)] = GeneralCell(this, sixth ? 222 : 222 + 37 * (i - 1), sixth ? 145 : 179);
    PartnerEquip[size_t(i)] = GeneralCell(this, sixth ? 21 : 21 + 37 * (i - 1), sixth ? 145 : 179);
  }
  constexpr std::array<TPoint, 4> ownAt{TPoint{}, TPoint{366, 145}, TPoint{366, 59},
                                        TPoint{334, 59}};
  for (size_t k = 1; k <= 3; ++k) {
    OwnCounters[k] = GeneralCell(this, ownAt[k].X, ownAt[k].Y, "1001");
    PartnerCounters[k] = GeneralCell(this, ownAt[k].X - 201, ownAt[k].Y, "1001");
  }
  PartnerMoney = MakeValueField(this, 45, 277, 128, 24, 0xFFFF, true);
  PartnerMoney->ReadOnly = true;
  OwnMoney = MakeValueField(this, 248, 277, 128, 24, 0xFFFF, true);
  PreviousGeneral = MakeUnfocusedButton(this, "Arrow_L2", 237, 110, 27, 19);
  PreviousGeneral->OnLeftUp = [this] { StepGeneral(-1); };
  NextGeneral = MakeUnfocusedButton(this, "Arrow_R2", 360, 110, 27, 19);
  NextGeneral->OnLeftUp = [this] { StepGeneral(1); };
  BothOkButton = MakeUnfocusedButton(this, "btn_BothOk", 79, 316, 70, 25);
  BothOkButton->TextColor = 0xFFFF;
  BothOkButton->OnLeftUp = [this] { ConfirmClick(); };
  TradeButton = MakeUnfocusedButton(this, "btn_Trade", 177, 316, 70, 25);
  TradeButton->TextColor = 0xFFFF;
  TradeButton->Visible = false;
  TradeButton->OnLeftUp = [this] { TradeClick(); };
  CancelButton = MakeUnfocusedButton(this, "btn_Cancel", 275, 316, 70, 25);
  CancelButton->TextColor = 0xFFFF;
  CancelButton->ReleaseSound = true;
  CancelButton->OnLeftUp = [this] { CancelClick(); };
  // The pop-up is drawn by this window's frame pass, never shown as a window of its own.
  PopUp = new THx_PopFNpcInfoForm;
}

THx_TradeFNpcMenu::~THx_TradeFNpcMenu() {
  delete PopUp;
}

void THx_TradeFNpcMenu::Open(int32_t partnerId) {
  const int32_t slot = HumManage ? HumManage->IndexOfId(partnerId) : 0;
  const TPlayers* partner = slot != 0 ? Players[size_t(slot)] : nullptr;
  if (!partner) return;
  PartnerSlot = slot;
  PartnerName->SetText(partner->Name);
  Show();
}

void THx_TradeFNpcMenu::Show() {
  TPx_Form::Show();
  OwnName->SetText(Player ? Player->Name : std::string());
  OwnGeneralName->SetText("");
  OwnMoney->SetText("0");
  OwnFigure = std::make_unique<TFollowNpc>(-2);
  PartnerFigure = std::make_unique<TFollowNpc>(-2);
  PopUp->Figure = PartnerFigure.get();
  PartnerGeneralName->SetText("");
  PartnerMoney->SetText("0");
  Confirmed = 0;
  BothOkButton->Visible = true;
  TradeButton->Visible = false;
  ChosenGeneral = 0;
  for (size_t i = 1; i <= 6; ++i) {
    GeneralEmpty(*OwnEquip[i]);
    GeneralEmpty(*PartnerEquip[i]);
  }
  for (size_t k = 1; k <= 3; ++k) {
    GeneralEmpty(*OwnCounters[k]);
    GeneralEmpty(*PartnerCounters[k]);
  }
}

void THx_TradeFNpcMenu::Hide() {
  TPx_Form::Hide();
  if (PartnerFigure) PartnerFigure->MouseOver = 0;
}

void THx_TradeFNpcMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  OwnName->TextColor = PartnerName->TextColor = Colour;
  OwnGeneralName->TextColor = PartnerGeneralName->TextColor = Colour;
  PartnerMoney->TextColor = Colour;
  for (size_t k = 1; k <= 3; ++k)
    OwnCounters[k]->TextColor = PartnerCounters[k]->TextColor = Colour;
}

void THx_TradeFNpcMenu::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  TPx_Form::Frame(Device);
  // The partner's figure stands on its feet at (85, 160); the mouse over its frame's box
  // marks it, as the figures of the map are marked.
  if (PartnerFigure && Device) {
    int32_t w = 0, h = 0;
    PartnerFigure->CurrentFrameSize(w, h);
    // A figure whose animation is missing still has a body's room.
    w = std::max(w, 40);
    h = std::max(h, 60);
    const TPoint at = GetScreenPos();
    const int32_t x = at.X + 85, y = at.Y + 160;
    const bool over = PartnerFigure->Id != 0 && Device->MouseX >= x - w / 2 &&
                      Device->MouseX < x + w / 2 && Device->MouseY >= y - h && Device->MouseY < y;
    PartnerFigure->MouseOver = over ? 1 : 0;
  }
  if (PartnerFigure && PartnerFigure->MouseOver != 0) PopUp->Draw();
}

void THx_TradeFNpcMenu::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  TPoint end;
  const auto general = [&](TFollowNpc& f, int32_t figureX, int32_t levelX, int32_t lifeX) {
    // The ready pose, as the status and items windows show a general.
    f.SetAction(GeneralPose);
    f.ScreenX = at.X + figureX;
    f.ScreenY = at.Y + 160;
    DrawNpcSetFigure(f);
    if (!TextRenderer) return;
    TextRenderer->TextOut(at.X + levelX, at.Y + 245, 0, TextColor, 0, 100, 12,
                          std::to_string(f.Level), nullptr, 0, end);
    TextRenderer->TextOut(at.X + lifeX, at.Y + 245, 0, TextColor, 0, 100, 12,
                          std::to_string(f.Hp) + "/" + std::to_string(f.MaxHp), nullptr, 0, end);
  };
  if (ChosenGeneral != 0 && OwnFigure) general(*OwnFigure, 300, 252, 320);
  if (PartnerFigure && PartnerFigure->Id != 0) general(*PartnerFigure, 85, 51, 115);
}

void THx_TradeFNpcMenu::StepGeneral(int32_t step) {
  if (Confirmed != 0) return;
  const uint8_t count = TradedGeneralCount();
  if (step > 0)
    GeneralOrder = GeneralOrder + 1 > count ? 0 : uint8_t(GeneralOrder + 1);
  else
    GeneralOrder = GeneralOrder == 0 ? count : uint8_t(GeneralOrder - 1);
  ChosenGeneral = GeneralSlotOfOrder(GeneralOrder);
  if (ChosenGeneral == 0) {
    GeneralOrder = 0;
    OwnGeneralName->SetText("");
  } else {
    const TFollowNpc& g = *Player->Followers[ChosenGeneral];
    OwnFigure->LoadNpcRecord(uint16_t(g.NpcNumberOf()), false);
    OwnFigure->SetName(g.Name);
    OwnGeneralName->SetText(OwnFigure->Name);
    OwnGeneralName->TextColor = g.TaskNpcKind == 0   ? 0xFC00
                                : g.TaskNpcKind == 2 ? 0xFD1F
                                                     : TextColor;
  }
  RefreshOwnGeneral();
}

void THx_TradeFNpcMenu::RefreshOwnGeneral() {
  const TFollowNpc* g =
      ChosenGeneral != 0 && Player ? Player->Followers[ChosenGeneral].get() : nullptr;
  if (!g) {
    for (size_t i = 1; i <= 6; ++i) GeneralEmpty(*OwnEquip[i]);
    for (size_t k = 1; k <= 3; ++k) GeneralEmpty(*OwnCounters[k]);
    return;
  }
  for (size_t i = 1; i <= 6; ++i) {
    const TEquip& e = g->Equipment[i];
    THx_ItemImage& c = *OwnEquip[i];
    c.ItemId = e.ItemId;
    c.SetHint(FItem && e.ItemId != 0 ? FItem->GetName(e.ItemId) : std::string());
    c.PictureIndex = e.ItemId != 0 ? e.PictureIndex : -1;
    c.Attributes = {e.A, e.B, e.C, e.D, e.Level};
    c.Extra = e.Points;
  }
  OwnFigure->Level = g->Level;
  OwnFigure->MaxHp = Calculator ? Calculator->OtherMaxHP(*g) : g->MaxHp;
  OwnFigure->Hp = g->Hp;
  OwnFigure->MaxSp = Calculator ? Calculator->OtherMaxSP(*g) : g->MaxSp;
  OwnFigure->Sp = g->Sp;
  for (size_t k = 1; k <= 3; ++k) GeneralCounter(*OwnCounters[k], k, g->UsedCounters[k]);
}

void THx_TradeFNpcMenu::RevOffer(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  PartnerMoney->SetText(std::to_string(r.I32()));
  const uint16_t npcId = r.U16();
  if (!PartnerFigure) PartnerFigure = std::make_unique<TFollowNpc>(-2);
  TFollowNpc& f = *PartnerFigure;
  f.LoadNpcRecord(npcId, false);
  f.Level = r.U8();
  f.MaxHp = r.U16();
  f.Hp = r.U16();
  f.MaxSp = r.U16();
  f.Sp = r.U16();
  const uint8_t nameLength = r.U8();
  std::string name;
  for (uint8_t i = 0; i < nameLength && r.Remaining() > 0; ++i) name += char(r.U8());
  const uint8_t baseLoyalty = r.U8();
  const uint8_t generalLevel = FNpc ? FNpc->GetLevel(npcId) : 0;
  f.Loyalty =
      uint8_t(TCalculator::LevelGapValue(Player ? Player->Level : 0, generalLevel, baseLoyalty));
  PartnerGeneralName->SetText(name);
  if (npcId != 0)
    PartnerGeneralName->SetText(name + cp874("ความซื่อสัตย์:") + std::to_string(f.Loyalty));
  for (size_t k = 1; k <= 3; ++k) {
    f.UsedCounters[k] = r.U8();
    GeneralCounter(*PartnerCounters[k], k, f.UsedCounters[k]);
  }
  const uint8_t entries = r.U8();
  for (uint8_t j = 0; j < entries && r.Remaining() >= GeneralEquipEntry; ++j) {
    const uint16_t id = r.U16();
    std::array<uint8_t, 4> a{};
    for (uint8_t& b : a) b = r.U8();
    const uint32_t points = r.U32();
    const uint8_t kind = FItem ? FItem->GetKind(id) : 0;
    // A kind outside the six equipment cells (0 among them) has no cell.
    if (kind < 1 || kind > 6) continue;
    THx_ItemImage& c = *PartnerEquip[kind];
    c.ItemId = id;
    c.PictureIndex = FItem ? FItem->GetPictureIndex(id) : -1;
    c.SetHint(FItem ? FItem->GetName(id) : std::string());
    c.Attributes = {a[0], a[1], a[2], a[3], TCalculator::SkillLevelFromPoints(id, 0, points)};
    c.Extra = points;
  }
  // The block follows the entries the message counts, whole or not at all.
  PartnerInfo.clear();
  if (r.Remaining() >= InfoBlockSize)
    for (size_t i = 0; i < InfoBlockSize; ++i) PartnerInfo += char(r.U8());
  PopUp->Figure = &f;
  PopUp->SetInfo(PartnerInfo);
}

void THx_TradeFNpcMenu::ConfirmClick() {
  if (!Player) return;
  if (ChosenGeneral != 0) {
    const TFollowNpc* g = Player->Followers[ChosenGeneral].get();
    if (!g) return;
    if (g->TaskNpcKind == 0 || g->TaskNpcKind == 2)
      return ServiceNotice("Npc ภารกิจ ซื้อขายไม่ได้", 1200);
    if (Player->GeneralDiedInCityWar[size_t(ChosenGeneral)] != 0)
      return ServiceNotice("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วซื้อขายไม่ได้", 1200);
    if (ChosenGeneral == Player->ChildFollowerSlot() && g->SkillSource == 4)
      return ServiceNotice("นักรบรุ่นที่สองค้าขายไม่ได้", 1200);
    const uint8_t kind = FNpc ? FNpc->GetKind(uint16_t(g->NpcNumberOf())) : 0;
    const TPlayers* partner = Players[size_t(PartnerSlot)];
    const uint8_t cart = partner ? partner->CartKind : 0;
    if ((kind == 32 && cart < 1) || (kind == 36 && cart < 2))
      return ServiceNotice("คุณสมบัติของผู้ซื้อขายกับท่านไม่สอดคล้องเงื่อนไข", 1200);
    if (kind == 53) return ServiceNotice("นักรบรุ่นที่สองค้าขายไม่ได้ ", 1200);
    if ((kind == 32 || kind == 36) &&
        (!ThingManage || ThingManage->FindBagItem(GeneralTradeTicket, false) == 0)) {
      if (Px_MsgPanel)
        Px_MsgPanel->ShowMessage(
            cp874("บนตัวจำเป็นต้องมี") + (FItem ? FItem->GetName(GeneralTradeTicket) : ""), 1200);
      return;
    }
  }
  if (OwnMoney->Text.empty()) OwnMoney->SetText("0");
  // A money text that is no 32-bit number stops the action without a word.
  const std::optional<int32_t> money = OwnMoney->Number();
  if (!money) return;
  if (*money > Player->Money) return ServiceNotice("เงินทองบนตัวไม่พอ", 1200);
  OfferedMoney = *money;
  if (FConnect) FConnect->Send(25, 11);
  Confirmed = 1;
  BothOkButton->Visible = false;
  TradeButton->Visible = true;
}

void THx_TradeFNpcMenu::TradeClick() {
  if (SportManage && SportManage->Kind != 0) return ServiceNotice("ขณะนี้งดใช้ Function นี้", 1200);
  Decision = 1;
  if (FConnect) FConnect->Send(25, 12);
}

void THx_TradeFNpcMenu::CancelClick() {
  Decision = 2;
  if (FConnect) FConnect->Send(25, 12);
}
