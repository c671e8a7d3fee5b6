/*
 * Runs the slot machine from two sides: server messages set its state, and Draw moves it on frame
 * by frame. A button sends a request; RevWin starts the spin, SpinFrame turns the wheel, StopWheel
 * tells the held notices and starts the clearing, and ClearFrame empties the ring and then puts in
 * the waiting prize set. Spinning and Clearing mark these phases, and a prize set that arrives
 * during either waits in PendingList. The spin and the clearing advance only from Draw, so they
 * stand still while the window isn't drawn.
 */
#include "games/slot_form.h"

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "games/slot_help.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "items/thing_sale_form.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

TNz_Slotform* Nz_Slotform = nullptr;

namespace {
constexpr int32_t SlotRingCells = 16;
constexpr uint32_t SlotRankFill = 0xFFB866;    // R 102, G 184, B 255
constexpr uint32_t SlotCursorFill = 0xB17CF8;  // R 248, G 124, B 177
constexpr uint8_t SlotFillAlpha = 150;
constexpr int32_t SlotClearStepMs = 100;
constexpr int32_t SlotSlowestMs = 750;
constexpr const char* SlotBusyText = "กำลังหมุน โปรดรอซักครู่";
constexpr const char* SlotNoCoinText = "โปรดหยอดเหรียญชิงโชค QX";

// The ring's cells clockwise: 1..5 along the top, 6..9 down the right, 10..13 back along the
// bottom, 14..16 up the left.
constexpr std::array<TPoint, 17> SlotCellPlaces{{{0, 0},
                                                 {102, 155},
                                                 {138, 155},
                                                 {174, 155},
                                                 {210, 155},
                                                 {246, 155},
                                                 {246, 191},
                                                 {246, 227},
                                                 {246, 263},
                                                 {246, 299},
                                                 {210, 299},
                                                 {174, 299},
                                                 {138, 299},
                                                 {102, 299},
                                                 {102, 263},
                                                 {102, 227},
                                                 {102, 191}}};

void SlotSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

void SlotAnnounce(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

std::string SlotItemName(uint16_t id) {
  return FItem ? FItem->GetName(id) : std::string();
}

// TDateTime counts days, so the difference is scaled to milliseconds. A stamp of 0 lies so far
// back that any interval has passed.
double SlotMsSince(TDateTime stamp) {
  return (Now() - stamp) * MSecsPerDay;
}

bool SlotBagSlot(uint8_t slot) {
  return slot >= 1 && slot <= 25;
}

// The bag slot's cell in the items window, the item bank window and the sell-to-NPC window.
void SlotShowBagCell(uint8_t slot, bool shown) {
  // Slot 0 stands for no slot, so callers may pass an unset BagSlotA or BagSlotB.
  if (!SlotBagSlot(slot)) return;
  const auto set = [shown](TPx_GrBasic* cell) {
    if (cell) cell->Visible = shown;
  };
  if (Px_EquipForm2) set(Px_EquipForm2->BagCells[slot]);
  if (ThingAccountForm) set(ThingAccountForm->BagCells[slot]);
  if (ThingSaleForm) set(ThingSaleForm->Cells[slot]);
}

// Without the bag manager the count is 0, which makes PlayAllowed refuse.
uint8_t SlotFreeBagSlots() {
  return ThingManage ? ThingManage->CountFreeBagSlots() : 0;
}
}  // namespace

TNz_Slotform::TNz_Slotform() {
  Name = "Slotform";
  SetupStrip(*this, "form_Slot", 120, 100, 490, 490);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] {
    // The wheel must come to rest first, because StopWheel is what tells the prize and shows the
    // hidden bag cells again.
    if (Spinning) return SlotSay(SlotBusyText, 2000);
    Hide();
  });
  CloseButton->SetHint(cp874("ปุ่มปิด"));
  SetupFixedButton(*this, HelpButton, "btn_SlotHelp", 391, 114, 70, 25);
  HelpButton.OnLeftUp = [] { ToggleWindow(Nz_SlotHelp); };
  SetupFixedButton(*this, InsertButton, "btn_Putin", 315, 260, 58, 58);
  InsertButton.OnLeftUp = [this] { InsertCoin(); };
  SetupFixedButton(*this, ExchangeButton, "btn_SlotExchange", 350, 210, 70, 25);
  ExchangeButton.OnLeftUp = [this] { ExchangePrizes(); };
  SetupFixedButton(*this, PlayButton, "btn_SoltPlay", 380, 260, 70, 25);
  PlayButton.OnLeftUp = [this] { Play(); };
  SetupFixedButton(*this, DoubleButton, "btn_Double", 380, 300, 70, 25);
  DoubleButton.OnLeftUp = [this] { PlayDouble(); };
  for (TPx_FixedButton* b :
       {&HelpButton, &InsertButton, &ExchangeButton, &PlayButton, &DoubleButton})
    b->TextColor = 65535;
  if (PicDB) {
    CellIcon = PicDB->GetIndex("Icon_Slot");
    for (size_t g = 1; g <= 4; ++g) BulbIcons[g] = PicDB->GetIndex("Icon_Bulb" + std::to_string(g));
  }
  for (int32_t c = 1; c <= SlotRingCells; ++c) {
    THx_ItemImage& cell = Cells[size_t(c)];
    SetupItemCell(cell, c, SlotCellPlaces[size_t(c)].X, SlotCellPlaces[size_t(c)].Y);
    cell.HighlightOn = false;
    cell.HighlightColor = 0xFFFFFF;
    cell.HighlightAlpha = 0;
    AddChild(&cell);
  }
  // Comes last, because it gives each cell the empty picture and so needs CellIcon to be looked up
  // already.
  Reset();
}

// Clearing Value1 takes away the rank as well, so Draw no longer tints the cell.
void TNz_Slotform::EmptyCell(THx_ItemImage& cell) const {
  cell.ItemId = 0;
  cell.Count = 0;
  cell.Value1 = 0;
  cell.PictureIndex = CellIcon;
  cell.SetHint(std::string());
}

void TNz_Slotform::ShowBagSlots(bool shown) const {
  SlotShowBagCell(BagSlotA, shown);
  SlotShowBagCell(BagSlotB, shown);
}

void TNz_Slotform::Reset() {
  // Must run before BagSlotA and BagSlotB are zeroed below; otherwise the cells hidden for a spin
  // could no longer be found and would stay hidden.
  ShowBagSlots(true);
  SpinSteps = 0;
  Cursor = 1;
  Target = 0;
  SpinInterval = 30;
  Spinning = false;
  Slowing = false;
  ItemNoticeOff = false;
  BagSlotA = 0;
  BagSlotB = 0;
  Coins = 0;
  BulbBase = 500;
  PendingList.clear();
  JackpotNotice.clear();
  WinNotice.clear();
  ClearCount = 0;
  ClearStamp = Now();
  ClearPos = 0;
  Clearing = false;
  for (int32_t c = 1; c <= SlotRingCells; ++c) EmptyCell(Cells[size_t(c)]);
  for (std::string& n : PrizeNames) n.clear();
  WonName.clear();
  for (TSlotBulb& b : Bulbs) b = TSlotBulb{1, 60, Now()};
}

void TNz_Slotform::SetTextColor(uint16_t Colour) {
  // The value 65535 leaves the present colours of the window and its cells alone.
  if (Colour == 65535) return;
  TextColor = Colour;
  for (int32_t c = 1; c <= SlotRingCells; ++c) Cells[size_t(c)].SetTextColor(Colour);
}

void TNz_Slotform::InsertCoin() {
  PlaySlotSound("sound\\WA0005.wav");
  if (FConnect) FConnect->Send(72, 4);
}

void TNz_Slotform::ExchangePrizes() {
  // A click during the clearing is dropped without a text, since the ring is about to change
  // anyway.
  if (Clearing) return;
  if (Spinning) return SlotSay(SlotBusyText, 2000);
  if (Coins == 0) return SlotSay(SlotNoCoinText, 2000);
  if (FConnect) FConnect->Send(72, 1);
}

// The first failed test decides the text, so a running spin is reported before missing coins or a
// full bag. Each refusal uses the comma operator to show its text and still return false.
bool TNz_Slotform::PlayAllowed(uint16_t coinsNeeded, uint8_t freeSlotsNeeded) const {
  if (Spinning) return SlotSay(SlotBusyText, 2000), false;
  if (Clearing) return SlotSay("กำลังเตรียมการอยู่ โปรดรอซักครู่", 2000), false;
  if (Coins < coinsNeeded) return SlotSay(SlotNoCoinText, 2000), false;
  if (SlotFreeBagSlots() < freeSlotsNeeded)
    return SlotSay("โปรดจัดช่องเก็บอุปกรณ์ของท่านก่อนค่อยเล่นวงล้อแห่งโชค อาจมีรางวัลที่คาดไม่ถึงด้วยนะ!", 1200),
           false;
  return true;
}

void TNz_Slotform::Play() {
  // A single spin needs one coin and one free bag slot. The coin count isn't lowered here; it
  // changes when RevCoins brings the new number.
  if (PlayAllowed(1, 1) && FConnect) FConnect->Send(72, 2);
}

void TNz_Slotform::PlayDouble() {
  // The double spin needs two coins and two free bag slots.
  if (PlayAllowed(2, 2) && FConnect) FConnect->Send(72, 3);
}

// Fills the ring from sixteen four-byte records: item id (two bytes), count and ring cell. The
// ring is emptied first, so a cell that no record names stays empty.
void TNz_Slotform::ApplyPrizeSet(const std::string& data) {
  for (int32_t c = 1; c <= SlotRingCells; ++c) EmptyCell(Cells[size_t(c)]);
  // An empty list reaches this point when no new set came during a spin: the ring is left empty
  // and the prize names stay as they were.
  if (data.size() <= 1) return;
  TBodyReader r = BodyAt(data, 2);
  for (int32_t k = 1; k <= SlotRingCells; ++k) {
    const uint16_t id = r.U16();
    const uint8_t count = r.U8();
    const uint8_t cell = r.U8();
    // The first six records also supply the names listed under the ring, even when their cell
    // number is out of range and skipped below.
    if (k <= 6) PrizeNames[size_t(k)] = SlotItemName(id);
    if (cell < 1 || cell > SlotRingCells) continue;
    THx_ItemImage& c = Cells[cell];
    c.ItemId = id;
    c.Count = count;
    // The rank is the record's place in the list, not the cell's: if record 2 names cell 9, cell 9
    // gets rank 2 and Draw tints it with the top three.
    c.Value1 = k;
  }
  for (int32_t c = 1; c <= SlotRingCells; ++c) {
    THx_ItemImage& cell = Cells[size_t(c)];
    if (cell.ItemId == 0) continue;
    cell.PictureIndex = FItem ? FItem->GetPictureIndex(uint16_t(cell.ItemId)) : -1;
    cell.SetHint(SlotItemName(uint16_t(cell.ItemId)));
  }
}

void TNz_Slotform::RevPrizeSet(const std::string& data) {
  // Stored before the test, so a set that arrives during a spin or clearing waits for ClearFrame;
  // a later one replaces it.
  PendingList = data;
  if (Spinning || Clearing) return;
  ApplyPrizeSet(PendingList);
  PendingList.clear();
}

// Puts the wheel into its fast run with no target yet. RevWin calls it before reading the message,
// so the fields cleared here can be filled for the new spin.
void TNz_Slotform::StartSpin() {
  // 32 steps are two full turns of the ring; the random part varies the cell where the fast run
  // ends.
  SpinSteps = 32 + Random(16);
  Target = 0;
  // The prize comes into the bag while the wheel turns: its notice would tell it early.
  ItemNoticeOff = true;
  SpinInterval = 30;
  Spinning = true;
  Slowing = false;
  BulbBase = 500;
  JackpotNotice.clear();
  WinNotice.clear();
  Clearing = false;
  // Shows the cells of the previous spin while BagSlotA and BagSlotB still name them; RevWin
  // overwrites both afterwards.
  ShowBagSlots(true);
  WonName.clear();
}

// Starts the spin and works out which cell it must stop on. The prize text is only stored here,
// and StopWheel announces it.
void TNz_Slotform::RevWin(const std::string& data) {
  StartSpin();
  TBodyReader r = BodyAt(data, 2);
  const uint8_t won = r.U8();
  // Without a valid cell the wheel still makes its fast run, then rests with Target 0 and no win
  // notice.
  if (won < 1 || won > SlotRingCells) return;
  BagSlotA = r.U8();
  BagSlotB = r.U8();
  const uint16_t item = r.U16();
  const uint8_t count = r.U8();
  // A filled ring cell can be the target directly, and the message itself gives the item and count
  // for the notice.
  if (Cells[won].ItemId != 0) {
    WonName = SlotItemName(item);
    Target = won;
    WinNotice = cp874("ขอแสดงความยินดีท่านได้รับ") + WonName + std::to_string(count) + cp874(" อัน");
  }
  // Otherwise the prize is read from the first bag slot it went into, and the ring is searched for
  // a cell with the same item and count.
  if (WonName.empty() && Player && SlotBagSlot(BagSlotA)) {
    const TThing& prize = Player->Bag[BagSlotA];
    WonName = SlotItemName(prize.Id);
    WinNotice =
        cp874("ขอแสดงความยินดีท่านได้รับ") + WonName + std::to_string(prize.Count) + cp874(" อัน");
    // The test for id 0 keeps an empty bag slot from matching an empty ring cell.
    for (int32_t c = 1; c <= SlotRingCells && prize.Id != 0; ++c) {
      const THx_ItemImage& cell = Cells[size_t(c)];
      if (cell.ItemId == prize.Id && cell.Count == prize.Count) {
        Target = uint8_t(c);
        break;
      }
    }
  }
  // Hides the bag cells that received the prize, so the open bag windows don't give it away before
  // the wheel stops.
  ShowBagSlots(false);
}

void TNz_Slotform::RevExchangeLimit(const std::string& data) {
  const uint8_t kind = BodyAt(data, 2).U8();
  // Kind 1 silences item notices without starting a spin; in this class StopWheel and Reset turn
  // them on again.
  if (kind == 1) ItemNoticeOff = true;
  if (kind == 2) SlotSay("เปลี่ยนเกินจำนวนครั้งที่กำหนดแล้ว", 3000);
}

void TNz_Slotform::RevJackpot(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t who = r.I32();
  const uint16_t item = r.U16();
  const uint8_t count = r.U8();
  const std::string prize = SlotItemName(item) + std::to_string(count) + cp874("อัน");
  // Another player's win is announced at once. The player's own is kept until StopWheel, and since
  // StartSpin empties JackpotNotice, it survives only if it arrives after the spin's 72/2.
  if (!Player || who != Player->Id) {
    SlotAnnounce(cp874("ขอแสดงความยินดี") + GetWorldPlayerName(who) +
                 cp874("ได้รางวัลใหญ่จากวงล้อแห่งโชค") + prize);
    return;
  }
  // The cuts count bytes, which are characters in this single-byte code page. The prize is added
  // after the second cut, so a long player name can't push it out.
  std::string head = (cp874("ขอแสดงความยินดี") + Player->Name).substr(0, 32);
  head = (head + cp874("ได้รางวัลใหญ่จากวงล้อแห่งโชค")).substr(0, 60);
  JackpotNotice = head + prize;
}

void TNz_Slotform::RevCoins(const std::string& data) {
  Coins = BodyAt(data, 2).U16();
}

int32_t TNz_Slotform::CellBefore(int32_t cell, int32_t n) {
  if (cell < 1 || cell > SlotRingCells) return cell;
  // Wraps past cell 1: eight places before cell 3 is 3 + 16 - 8 = 11. The result stays on the ring
  // for n from 0 to 16.
  return cell - n > 0 ? cell - n : cell + SlotRingCells - n;
}

void TNz_Slotform::PlaySlotSound(const std::string& file) {
  PlayEffectOnChannel(AppPath + file, LastEffectChannel);
}

// Ends the spin: shows the bag cells, allows item notices again, tells the stored wins and hands
// the ring over to ClearFrame. Clearing is set before Spinning is dropped, and it keeps new plays
// refused until the ring is refilled.
void TNz_Slotform::StopWheel() {
  ShowBagSlots(true);
  ItemNoticeOff = false;
  if (!WinNotice.empty()) SlotAnnounce(WinNotice);
  if (!JackpotNotice.empty()) SlotAnnounce(JackpotNotice);
  ClearCount = 0;
  ClearStamp = Now();
  ClearPos = uint8_t(Cursor);
  Clearing = true;
  SpinSteps = 0;
  Target = 0;
  Spinning = false;
  // Leaves the bulbs' interval at its 100 ms minimum, so they flicker faster until the next spin
  // sets 500 again.
  BulbBase = 1;
}

// Moves the wheel by at most one cell per call. The fast run takes a step every frame without
// looking at the clock; after it, steps wait for SpinInterval.
void TNz_Slotform::SpinFrame() {
  const auto next = [this] { Cursor = Cursor >= SlotRingCells ? 1 : Cursor + 1; };
  if (SpinSteps > 0) {
    next();
    PlaySlotSound("sound\\WA0094.wav");
    --SpinSteps;
    return;
  }
  if (!Spinning || SlotMsSince(SpinStamp) < SpinInterval) return;
  SpinStamp = Now();
  // A win that names no cell of the ring gives the wheel nothing to stop on: it comes to rest
  // where the fast run ended, and the notice still tells the prize.
  if (Target == 0) return StopWheel();
  next();
  // Slowing starts 8 to 10 cells before the target. The distance is drawn anew at each step, so
  // the wheel can miss all three chances and go round once more.
  if (!Slowing && Cursor == CellBefore(Target, 8 + Random(3))) Slowing = true;
  const bool stops = Slowing && Cursor == Target;
  PlaySlotSound(stops ? "sound\\WA0095.wav" : "sound\\WA0094.wav");
  // From 30 ms, nine steps of 80 reach exactly 750. Slowing that starts 8 cells ahead makes those
  // nine additions by the time the wheel stops.
  if (Slowing && SpinInterval < SlotSlowestMs) SpinInterval += 80;
  if (stops) StopWheel();
}

// Each bulb runs on its own timer and picks a new random frame and interval when it is due, so the
// 24 bulbs don't blink together.
void TNz_Slotform::DrawBulbs(const TPoint& at) {
  for (size_t group = 1; group <= 4; ++group) {
    for (int32_t i = 1; i <= 6; ++i) {
      // Six bulbs a group, counted from 1: bulb 2 of group 3 is Bulbs[14].
      TSlotBulb& b = Bulbs[(group - 1) * 6 + size_t(i)];
      if (SlotMsSince(b.Stamp) >= b.Interval) {
        b.Interval = 100 + Random(BulbBase);
        b.Frame = uint8_t(1 + Random(5));
        b.Stamp = Now();
      }
      if (!PicDB) continue;
      const bool across = group <= 2;
      const int32_t w = across ? 60 : 95, h = across ? 12 : 19;
      // Frames are stacked in the picture: frame 3 of a 12 high bulb covers rows 24 to 36.
      const TRect src{0, (b.Frame - 1) * h, w, b.Frame * h};
      // Groups 1 and 2 run along the top and bottom, 3 and 4 down the right and left.
      const int32_t x = across ? 75 + 30 * i : (group == 3 ? 287 : 80);
      const int32_t y = across ? (group == 1 ? 134 : 340) : 128 + 30 * i;
      PicDB->DrawRect(BulbIcons[group], at.X + x, at.Y + y, src, true);
    }
  }
}

// Empties one cell every 100 ms, going backwards from where the wheel stopped, then loads the
// waiting prize set.
void TNz_Slotform::ClearFrame() {
  if (!Clearing || ClearCount >= SlotRingCells || ClearPos < 1 || ClearPos > SlotRingCells) return;
  if (SlotMsSince(ClearStamp) < SlotClearStepMs) return;
  // Steps before emptying, so the winning cell goes last: from cell 5 the order is 4, 3, 2, 1, 16
  // and so on down to 5.
  ClearPos = uint8_t(CellBefore(ClearPos, 1));
  EmptyCell(Cells[ClearPos]);
  ++ClearCount;
  ClearStamp = Now();
  if (ClearCount < SlotRingCells) return;
  ApplyPrizeSet(PendingList);
  PendingList.clear();
  ClearPos = 0;
  Clearing = false;
}

void TNz_Slotform::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  for (int32_t c = 1; c <= SlotRingCells; ++c) {
    const THx_ItemImage& cell = Cells[size_t(c)];
    if (cell.Value1 >= 1 && cell.Value1 <= 3)
      FillAlphaRect(cell.GetScreenRect(), SlotRankFill, SlotFillAlpha);
  }
  // The cursor is painted before SpinFrame moves it, so a step becomes visible in the next frame.
  if (Cursor >= 1 && Cursor <= SlotRingCells)
    FillAlphaRect(Cells[size_t(Cursor)].GetScreenRect(), SlotCursorFill, SlotFillAlpha);
  SpinFrame();
  if (TextRenderer) {
    const auto text = [&](int32_t x, int32_t y, const std::string& t) {
      TPoint end;
      TextRenderer->TextOut(at.X + x, at.Y + y, 0, TextColor, 0, 8 * int32_t(t.size()), 12, t,
                            nullptr, 0, end);
    };
    for (size_t n = 0; n < 3; ++n) {
      const int32_t y = n == 0 ? 370 : n == 1 ? 396 : 419;
      text(124, y, PrizeNames[n + 1]);
      text(344, y, PrizeNames[n + 4]);
    }
    // RevWin sets the name as the spin begins, so it is held back until the wheel has stopped.
    if (!WonName.empty() && !Spinning) text(284, 66, WonName);
  }
  DrawBulbs(at);
  ClearFrame();
  const int32_t digits = int32_t(std::to_string(Coins).size());
  // Right-aligns the coins at 435 with 9 pixels a digit: 120 has three digits and starts at 408.
  DrawNumber(at.X + 435 - 9 * digits, at.Y + 180, Coins, 11, 9, false, false);
  // A fight closes the window only when no spin is running, so the spin can finish; a cross-server
  // number closes it at once.
  if ((Player && Player->FightState != 0 && !Spinning) || IsCrossServerNumber(ServerNo)) Hide();
}
