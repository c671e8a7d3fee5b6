#include "games/zm_chess_main.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "games/sg_help.h"
#include "games/zm_chess_back_grd.h"
#include "games/zm_chess_player.h"
#include "games/zm_chess_result.h"
#include "games/zm_chess_wait.h"
#include "hud/main_status.h"
#include "media/number_strips.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/gr_basic.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TOy_ZMChessMain* Oy_ZMChessMain = nullptr;

namespace {
constexpr int32_t ZMCCountdownStart = 5;
constexpr int32_t ZMCNoticeMs = 1500;
constexpr int32_t ZMCEffectMs = 1000;
constexpr int32_t ZMCDefaultLook = 444444444;

void ZMCSound(const char* name) {
  PlayEffect(AppPath + name);
}

void ZMCSay(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ZMCNoticeMs);
}

// The text of a picture column: the picture's index in decimal.
std::string ZMCPicture(const std::string& name) {
  return std::to_string(PictureNamed(name));
}

std::string ZMCBingo(int32_t n) {
  return ZMCPicture("ZMC_Bingo" + std::to_string(n));
}

std::string ZMCRightAligned(const char* format, const std::string& text) {
  char out[64];
  std::snprintf(out, sizeof out, format, text.c_str());
  return out;
}

const char* const ZMCRulesLines[] = {
    " อธิบายเกมหยิบไพ่:",
    "  1.เกมดำเนินแบบทวนเข็มนาฬิกา",
    "  2.เมื่อเริ่มเกม คอมพิวเตอร์จะแจกไพ่ให้ผู้เล่น 4 คน",
    "     แล้วเจ้ามือหยิบไพ่ขึ้นมาก่อน 1 ใบ",
    "  3.นอกจากเวลาที่ผู้เล่นหยิบไพ่แล้ว ",
    "     ปกติไพ่บนมือผู้เล่นแต่ละคนจะมี 4 ใบเสมอ",
    "  4. ในการเล่น ผู้เล่นสามารถเลือก[กินไพ่]หรือ[หยิบไพ่]",
    "     เมื่อผู้เล่นทิ้งไพ่ลงมา 1 ใบ(ไพ่ใบที่ไม่ต้องการ)",
    "     ผู้เล่นคนถัดไปสามารถเลือกกินหรือไม่กินไพ่ที่ถูกทิ้งนั้น",
    "     ถ้าเลือกกินไพ่ใบที่ถูกทิ้งลงมา หลังจากกินแล้วก็ไม่สามารถ",
    "     หยิบไพ่หรือกินไพ่ซ้ำอีก ต้องให้ผู้เล่นคนถัดไปหยิบไพ่หรือกินไพ่ต่อ",
    "     กินไพ่เหมือนกับหยิบไพ่ จะต้องกิน 1 ใบ ทิ้ง ",
    "     (ไม่สามารถทิ้งหรือกินไพ่ที่เหมือนกัน)",
    "  5.ผู้เล่นกินได้เพียงไพ่ที่ผู้เล่นคนก่อนหน้าทิ้งออกมาเท่านั้น",
    "  6.เวลาทิ้งไพ่ให้ใช้เมาส์เคลื่อนไปบนไพ่แล้วคลิกซ้าย",
    "     ก็จะทิ้งไพ่ใบนั้นออกมา",
    "  7.เมื่อถึงตาผู้เล่น คอมพิวเตอร์จะถามผู้เล่นว่าจะกินไพ่หรือ",
    "     หยิบไพ่ และเริ่มคำนวณเวลา ถ้าเวลาครบแล้ว แต่ผู้เล่นยังไม่เลือก",
    "      คอมพิวเตอร์ก็จะหยิบไพ่ทิ้งไพ่โดยอัตโนมัติ",
};
}  // namespace

TOy_ZMChessMain::TOy_ZMChessMain() : Player(std::make_unique<TOy_ZMChessPlayer>()) {
  if (Oy_SGHelp) {
    std::string rules;
    for (const char* line : ZMCRulesLines) rules += cp874(line) + "\r";
    Oy_SGHelp->SetRules(rules);
  }
  if (Oy_ZMChessBackGrd) {
    Oy_ZMChessBackGrd->Hide();
    Oy_ZMChessBackGrd->Show();
  }
  if (Px_MainStatus) Px_MainStatus->Hide();
}

TOy_ZMChessMain::~TOy_ZMChessMain() {
  if (Oy_ZMChessResult) {
    if (Oy_ZMChessResult->Visible && Oy_ZMChessResult->Mode == 1) Oy_ZMChessResult->CollectBill();
    Oy_ZMChessResult->Hide();
  }
  if (Oy_ZMChessBackGrd) Oy_ZMChessBackGrd->Hide();
  if (Oy_ZMChessWait) Oy_ZMChessWait->Hide();
  if (Px_MsgPanel) Px_MsgPanel->Hide();
  if (Px_MainStatus) Px_MainStatus->Show();
}

uint8_t TOy_ZMChessMain::OwnSeat() const {
  return uint8_t(Player->Seat);
}

int32_t TOy_ZMChessMain::RelativePosition(int32_t seat, int32_t ownSeat) {
  int32_t place = seat - ownSeat + 1;
  if (ownSeat > seat) place += 4;
  return place == 0 ? 4 : place;
}

void TOy_ZMChessMain::PrepareFigure(uint8_t seat) {
  if (!SeatValid(seat) || !Oy_ZMChessBackGrd || !Oy_ZMChessBackGrd->Figure) return;
  THuman& figure = *Oy_ZMChessBackGrd->Figure;
  const int32_t id = SeatIds[seat];
  if (::Player && id == ::Player->Id) {
    figure.Dyes = ::Player->Dyes;
    figure.BodyType = ::Player->BodyType;
    figure.LookNo = ::Player->LookNo;
  } else if (const TWorldPlayer* known = WHumManage ? WHumManage->GetById(id) : nullptr) {
    figure.Dyes = known->Dyes;
    figure.BodyType = known->BodyType;
    figure.LookNo = known->LookNo;
  } else {
    TWHumManage::SplitLook(figure.Dyes, ZMCDefaultLook, ZMCDefaultLook);
  }
}

std::string TOy_ZMChessMain::SeatName(uint8_t seat) const {
  return SeatValid(seat) ? SeatNames[seat] : std::string();
}

void TOy_ZMChessMain::EnterSeat(uint8_t seat, int32_t id, int32_t cash) {
  if (!SeatValid(seat)) return;
  std::string name;
  if (::Player && id == ::Player->Id) {
    name = ::Player->Name;
  } else if (HumManage) {
    const int32_t slot = HumManage->IndexOfId(id);
    if (slot > 0 && Players[size_t(slot)]) name = Players[size_t(slot)]->Name;
  }
  if (name.empty()) name = cp874("ผู้เล่น") + std::to_string(seat);
  SeatIds[seat] = id;
  SeatCash[seat] = cash;
  SeatNames[seat] = name;
  PrepareFigure(seat);
  SeatState[seat] = 1;
}

void TOy_ZMChessMain::ReadCounts(const std::string& data) {
  TBodyReader r = BodyAt(data, 4);
  for (size_t s = 1; s <= 4; ++s) SeatPieceCounts[s] = std::min<uint8_t>(r.U8(), 5);
}

void TOy_ZMChessMain::CopyHand() {
  const uint8_t own = OwnSeat();
  if (SeatValid(own)) SeatHands[own] = Player->Pieces;
  if (!Oy_ZMChessBackGrd) return;
  for (size_t i = 1; i <= 5; ++i) {
    TOy_SGBtn& s = Oy_ZMChessBackGrd->HandSprites[i];
    s.Value = Player->Pieces[i];
    s.Visible = Player->Pieces[i] != 0;
  }
}

void TOy_ZMChessMain::HideActionButtons() {
  if (!Oy_ZMChessBackGrd) return;
  for (size_t a = 1; a <= 4; ++a) Oy_ZMChessBackGrd->ActionButtons[a].Visible = 0;
}

void TOy_ZMChessMain::WithdrawActions() {
  Player->ActionState.fill(2);
  HideActionButtons();
  if (Oy_ZMChessBackGrd) Oy_ZMChessBackGrd->ActionButtons[5].Visible = 0;
}

void TOy_ZMChessMain::ChangeTurn(uint8_t next) {
  const uint8_t previous = TurnSeat;
  TurnSeat = next;
  if (previous != next) {
    const TDateTime now = Now();
    if (previous <= 4) SeatTurnStamps[previous] = now;
    if (next <= 4) SeatTurnStamps[next] = now;
    TurnLight = 1;
    if (next == OwnSeat()) {
      TurnStamp = now;
      Countdown = ZMCCountdownStart;
    }
  }
  Player->LastAction = 0;
  Player->DiscardSlot = 0;
}

void TOy_ZMChessMain::QueueEffect(uint8_t kind, uint8_t seat, int32_t duration, bool startNow) {
  for (size_t i = 1; i < Effects.size(); ++i) {
    if (Effects[i].Kind != 0) continue;
    Effects[i] = TEffect{kind, seat, startNow ? Now() : 0, duration};
    ++EffectCount;
    return;
  }
}

void TOy_ZMChessMain::StartEffects() {
  const TDateTime now = Now();
  for (size_t i = 1; i < Effects.size(); ++i)
    if (Effects[i].Kind != 0) Effects[i].Start = now;
}

void TOy_ZMChessMain::RevMyMove(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const uint8_t b3 = r.U8();
  TBodyReader at8 = BodyAt(data, 8);
  const uint8_t b8 = at8.U8(), b9 = at8.U8(), b10 = at8.U8();
  const uint8_t own = OwnSeat();
  switch (kind) {
    case 1:
    case 3: {
      if (kind == 1)
        DiscardCount = std::min<uint8_t>(b3, 32);
      else
        PileCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      if (SeatValid(own)) Player->PieceCount = SeatPieceCounts[own];
      if (Player->PieceCount >= 1) Player->Pieces[Player->PieceCount] = b8;
      Player->LastAction = kind;
      CopyHand();
      TurnStamp = Now();
      Countdown = ZMCCountdownStart;
      break;
    }
    case 2: {
      if (!Oy_ZMChessResult) break;
      const int32_t page = Oy_ZMChessResult->AddPage(0);
      WriteBill(own, b3, page, data);
      Oy_ZMChessResult->CurrentPage = 1;
      break;
    }
    case 4:
      Player->WinKinds = {};
      Player->MeldCode = 0;
      Player->PairCode = 0;
      break;
    case 5:
      DiscardCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      if (SeatValid(own)) Player->PieceCount = SeatPieceCounts[own];
      if (DiscardCount >= 1) Discards[DiscardCount] = b8;
      Player->LastAction = 5;
      Player->DiscardSlot = b10;
      if (b10 >= 1 && b10 <= 5) Player->Pieces[b10] = 0;
      CopyHand();
      SortHand(Player->Pieces);
      DealStamp = Now();
      PrevTurnSeat = TurnSeat;
      ChangeTurn(b9);
      ZMCSound("Sound\\WB0007.wav");
      break;
    case 7: {
      TurnSeat = DealSeat = b3;
      TBodyReader p = BodyAt(data, 4);
      for (size_t i = 1; i <= 4; ++i) Player->Pieces[i] = p.U8();
      DealStamp = Now();
      break;
    }
    case 9:
      Player->Seat = b3;
      break;
    case 11: {
      Player->Seat = b3;
      if (SeatValid(b3) && ::Player && SeatState[b3] != 1) {
        EnterSeat(b3, ::Player->Id, ::Player->Money);
        ++SeatedCount;
      }
      for (size_t at = 4, n = 0; at <= data.size() && n < 4; at += 9, ++n) {
        TBodyReader rec = BodyAt(data, at);
        const uint8_t seat = rec.U8();
        if (!SeatValid(seat)) break;
        const int32_t id = rec.I32();
        const int32_t cash = rec.I32();
        const bool already = SeatState[seat] == 1;
        EnterSeat(seat, id, cash);
        if (!already) ++SeatedCount;
      }
      break;
    }
    default:
      return;
  }
  if (kind == 5)
    HideActionButtons();
  else
    OfferActions();
  if (kind >= 1 && kind <= 5) Player->ActionSent = 0;
}

void TOy_ZMChessMain::RevSeat(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const uint8_t b3 = r.U8();
  const uint8_t b4 = BodyAt(data, 4).U8();
  TBodyReader at8 = BodyAt(data, 8);
  const uint8_t b8 = at8.U8(), b9 = at8.U8();
  const uint8_t own = OwnSeat();
  switch (kind) {
    case 1:
      DiscardCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      if (SeatValid(TurnSeat)) SeatHands[TurnSeat][5] = 1;
      return;
    case 2: {
      if (!Oy_ZMChessResult) return;
      const int32_t page = Oy_ZMChessResult->AddPage(0);
      WriteBill(b3, b4, page, data);
      Oy_ZMChessResult->CurrentPage = 1;
      return;
    }
    case 3:
      PileCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      if (SeatValid(TurnSeat)) SeatHands[TurnSeat][5] = 1;
      WithdrawActions();
      return;
    case 5:
      DiscardCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      if (SeatValid(own)) Player->PieceCount = SeatPieceCounts[own];
      if (DiscardCount >= 1) Discards[DiscardCount] = b8;
      DealStamp = Now();
      if (SeatValid(TurnSeat) && TurnLight >= 1 && TurnLight <= 5)
        SeatHands[TurnSeat][TurnLight] = 0;
      PrevTurnSeat = TurnSeat;
      ChangeTurn(b9);
      ZMCSound("Sound\\WB0007.wav");
      break;
    case 7:
      PileCount = std::min<uint8_t>(b3, 32);
      ReadCounts(data);
      for (uint8_t s = 1; s <= 4; ++s) {
        const uint8_t n = SeatPieceCounts[s];
        if (s != own && n > 0) SeatHands[s][n] = 1;
      }
      ZMCSound("Sound\\WA0017.wav");
      break;
    case 9: {
      TBodyReader rec = BodyAt(data, 4);
      const int32_t id = rec.I32();
      const int32_t cash = rec.I32();
      if (!SeatValid(b3)) return;
      EnterSeat(b3, id, cash);
      ZMCSay(SeatName(b3) + cp874(" เข้าสู่กระดานหมาก"));
      ++SeatedCount;
      return;
    }
    case 10:
      if (!SeatValid(b3)) return;
      SeatState[b3] = 2;
      ZMCSay(SeatName(b3) + cp874(" ออกจากกระดานหมาก"));
      if (SeatedCount > 0) --SeatedCount;
      return;
    default:
      return;
  }
  OfferActions();
}

void TOy_ZMChessMain::ReadFinalHands(const std::string& data, size_t at, bool allRows) {
  const uint8_t own = OwnSeat();
  const uint8_t last = DiscardCount >= 1 ? Discards[DiscardCount] : 0;
  for (uint8_t s = 1; s <= 4; ++s) {
    TBodyReader r = BodyAt(data, at);
    const uint8_t count = r.U8();
    std::array<uint8_t, 6> hand{};
    for (size_t i = 1; i <= count; ++i) {
      const uint8_t p = r.U8();
      if (i <= 5) hand[i] = p;
    }
    at += 1 + count;
    uint8_t held = std::min<uint8_t>(count, 5);
    if (SeatWinKinds[s][1] == 6) {
      hand[5] = last;
      held = 5;
    }
    if (s == own && !allRows) {
      Player->Pieces = hand;
      Player->PieceCount = held;
    } else {
      SeatHands[s] = hand;
    }
  }
  if (allRows && SeatValid(own)) SeatHands[own] = Player->Pieces;
  // The table shows the own final hand from its row, as it shows the others'.
  if (!allRows) CopyHand();
}

void TOy_ZMChessMain::PlayResultSound() const {
  switch (ResultSound) {
    case 2:
      return ZMCSound("Sound\\WB0020.wav");
    case 3:
      return ZMCSound("Sound\\WA0064.wav");
    case 4:
      return ZMCSound("Sound\\WA0035.wav");
    case 5:
      return ZMCSound("Sound\\WB0003.wav");
    case 6:
      return ZMCSound("Sound\\WB0015.wav");
    default:
      return ZMCSound("Sound\\WA0012.wav");
  }
}

void TOy_ZMChessMain::RevGame(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t state = r.U8();
  const uint8_t b3 = r.U8();
  if (state < 1 || state > 9) return;
  State = state;
  StateIsNew = 1;
  const uint8_t own = OwnSeat();
  switch (state) {
    case 1:
    case 7:
      Waiting = 0;
      if (state == 7) PrepareNextGame();
      if (Oy_ZMChessResult) Oy_ZMChessResult->SetMode(1);
      BankerSeat = b3;
      Effects = {};
      EffectCount = 0;
      QueueEffect(1, 0, ZMCEffectMs, true);
      if (Oy_ZMChessBackGrd) {
        Oy_ZMChessBackGrd->Hide();
        Oy_ZMChessBackGrd->Show();
      }
      for (size_t s = 1; s <= 4; ++s) SeatHands[s] = {};
      return;
    case 3: {
      PrevTurnSeat = TurnSeat;
      ChangeTurn(b3);
      if (b3 == own) {
        TurnStamp = Now();
        Countdown = ZMCCountdownStart;
      }
      if (Oy_ZMChessBackGrd && Oy_ZMChessBackGrd->HandSprites[1].Value == 5) {
        for (size_t i = 1; i <= std::min<size_t>(Player->PieceCount, 5); ++i) {
          TOy_SGBtn& s = Oy_ZMChessBackGrd->HandSprites[i];
          s.Place(s.X - 2, s.Y - 5, s.W, s.H);
          s.Mode = 2;
        }
      }
      CopyHand();
      OfferActions();
      return;
    }
    case 5:
    case 6:
      for (size_t s = 1; s <= 4; ++s) SeatHands[s] = {};
      if (state == 5) WriteResultList();
      if (state == 6) {
        QueueEffect(4, 0, ZMCEffectMs, false);
        ResultSound = 7;
      }
      StartEffects();
      HideActionButtons();
      ReadFinalHands(data, 3, false);
      PlayResultSound();
      return;
    case 8: {
      if (!SeatValid(b3) || b3 == own) return;
      if (Oy_ZMChessResult) {
        Oy_ZMChessResult->AddPage(0);
        Oy_ZMChessResult->CurrentPage = 1;
      }
      PenaltyLine(b3);
      StartEffects();
      HideActionButtons();
      ReadFinalHands(data, 4, true);
      WriteResultList();
      return;
    }
    case 9:
      for (uint8_t s = 1; s <= 4; ++s) {
        SeatPieceCounts[s] = 4;
        if (s != own)
          for (size_t i = 0; i <= 4; ++i) SeatHands[s][i] = 1;
      }
      Player->PieceCount = 4;
      PileCount = 16;
      if (Oy_ZMChessBackGrd && Oy_ZMChessBackGrd->HandSprites[1].Value != 5) {
        AnimStamp = Now();
        SortHand(Player->Pieces);
        CopyHand();
        for (size_t i = 1; i <= 4; ++i) {
          TOy_SGBtn& s = Oy_ZMChessBackGrd->HandSprites[i];
          s.Place(s.X + 2, s.Y + 5, s.W, s.H);
          s.Value = 5;
          s.Mode = 0;
        }
      }
      return;
    default:
      return;
  }
}

void TOy_ZMChessMain::RevRegister(const std::string& data) {
  struct TZMCRegisterText {
    uint8_t result;
    const char* text;
  };
  static const TZMCRegisterText texts[] = {
      {1, "การสมัครสำเร็จ"},
      {2, "อยู่ในรายการสมัครแล้ว"},
      {3, "อยู่ในวงไพ่ใดๆ แล้ว"},
      {4, "เงินสดไม่พอ อย่างน้อยมีเงินวาง 30 เท่า"},
      {5, "เงินสดมากเกินไป"},
      {6, "เกมหยิบไพ่งดใช้ชั่วคราว"},
      {11, "จำนวนคนของทีมเกิน 4 คน"},
      {12, "ในกลุ่มมีผู้เล่นอยู่ในรายการสมัครแล้ว"},
      {13, "ในกลุ่มมีผู้เล่นอยู่ในวงไพ่ใดๆ แล้ว"},
      {14, "ในกลุ่มมีผู้เล่นเงินสดไม่พอ อย่างน้อยมีเงินวาง 30 เท่า"},
      {15, "ในกลุ่มมีผู้เล่นเงินสดมากเกินไป"},
      {16, "ตั้งกลุ่มไม่สามารถสมัคร"},
      {255, "การสมัครล้มเหลว"},
  };
  const uint8_t result = BodyAt(data, 2).U8();
  for (const TZMCRegisterText& t : texts)
    if (t.result == result) return ZMCSay(cp874(t.text));
}

void TOy_ZMChessMain::PrepareNextGame() {
  Countdown = 0;
  DiscardCount = 0;
  BankerSeat = 0;
  AnimStamp = 0;
  TurnLight = 0;
  PrevTurnSeat = 0;
  StateIsNew = 0;
  DealStamp = 0;
  ResultSound = 0;
  DealSeat = 0;
  DealtCount = 0;
  PileCount = 32;
  WonByDiscard = 0;
  const int32_t seat = Player->Seat;
  Player = std::make_unique<TOy_ZMChessPlayer>();
  Player->Seat = seat;
  Discards = {};
  SeatPieceCounts = {};
  SeatWins = {};
  SeatTurnStamps = {};
  SeatWinKinds = {};
  if (Oy_ZMChessBackGrd)
    for (size_t i = 1; i <= 5; ++i) {
      TOy_SGBtn& s = Oy_ZMChessBackGrd->HandSprites[i];
      s.Place(s.X, 460, s.W, s.H);
    }
}

void TOy_ZMChessMain::OfferActions() {
  if (State != 3) return;
  WithdrawActions();
  TOy_ZMChessPlayer& p = *Player;
  const uint8_t own = OwnSeat();
  bool win = false;
  if (p.LastAction != 4) {
    EvaluateHand(p, DiscardCount, own, Discards[std::min<size_t>(DiscardCount, 32)], TurnSeat,
                 BankerSeat, PileCount);
    if (p.WinKinds[1] != 0) {
      p.ActionState[2] = p.ActionState[4] = 1;
      win = true;
      ZMCSound("Sound\\WA0044.wav");
    }
  }
  bool any = win;
  if (!win) {
    if (p.PieceCount == 5) {
      p.ActionState[5] = 1;
      any = true;
    } else if (p.PieceCount == 4 && TurnSeat == own && PileCount > 0) {
      if (DiscardCount > 0 && p.LastAction != 4) p.ActionState[1] = 1;
      p.ActionState[3] = 1;
      any = true;
    }
  }
  if (!any || !Oy_ZMChessBackGrd) return;
  for (size_t a = 1; a <= 5; ++a) {
    TOy_SGBtn& b = Oy_ZMChessBackGrd->ActionButtons[a];
    b.Visible = 1;
    if (p.ActionState[a] == 1) {
      b.Mode = 1;
    } else {
      b.Mode = 0;
      b.Frame = 3;
    }
  }
}

void TOy_ZMChessMain::SendAction(uint8_t, uint8_t action) {
  if (Player->ActionSent) return;
  Player->ActionSent = 1;
  Player->LastAction = action;
  Request = std::string(1, char(action));
  if (action == 5) Request += char(Player->DiscardSlot);
  if (FConnect) FConnect->Send(60, 1);
  Request.clear();
}

void TOy_ZMChessMain::DiscardClick(uint8_t slot) {
  if (!Oy_ZMChessBackGrd || !Oy_ZMChessBackGrd->ActionButtons[5].Visible) return;
  if (Player->ActionState[5] == 2 || Player->PieceCount != 5 || slot < 1 || slot > 5) return;
  if (Player->LastAction == 1 && (slot == 5 || Player->Pieces[slot] == Player->Pieces[5])) return;
  Player->DiscardSlot = slot;
  SendAction(1, 5);
}

void TOy_ZMChessMain::WriteBill(uint8_t winner, uint8_t payer, int32_t page,
                                const std::string& data) {
  TOy_Page* bill = Oy_ZMChessResult ? Oy_ZMChessResult->Page(page) : nullptr;
  if (!bill || !SeatValid(winner)) return;
  const bool picked = payer == 0;
  const uint8_t own = OwnSeat();
  if (!picked) WonByDiscard = 1;
  bill->SetLine(SeatName(winner), ZMCBingo(6), 1, "");
  QueueEffect(picked ? 2 : 5, winner, ZMCEffectMs, false);
  int32_t line = 2;
  if (!picked) {
    bill->SetLine(SeatName(payer), ZMCBingo(7), line++, "");
    if (EffectCount < 2) QueueEffect(3, payer, ZMCEffectMs, false);
  }
  bill->SetLine("", "", line++, "");
  std::array<uint8_t, 4> kinds{};
  if (winner == own) {
    kinds = Player->WinKinds;
  } else {
    TBodyReader r = BodyAt(data, 5);
    for (size_t i = 1; i <= 3; ++i) kinds[i] = r.U8();
  }
  kinds[0] = 0;
  SeatWinKinds[winner] = kinds;
  if (winner == own)
    ResultSound = picked ? 3 : 4;
  else if (payer == own || picked)
    ResultSound = 2;
  if (page == 2 && ResultSound != 2) ResultSound = 5;
  if (page == 3 && ResultSound != 2) ResultSound = 6;
  for (size_t i = 1; i <= 3 && kinds[i] != 0; ++i) {
    if (kinds[i] == 5) bill->Lines[1][1] = ZMCBingo(5);
    if (kinds[i] == 4 && i > 1)
      bill->Lines[size_t(line - 1)][2] = ZMCBingo(4);
    else
      bill->SetLine(ZMCBingo(kinds[i]), "", line++, "");
  }
  const int32_t points = WinPoints(kinds);
  const int32_t payers = PayerCount(kinds);
  int32_t fee = 0;
  const int32_t amount = points * Stake;
  if (picked) {
    fee = Stake == 100 ? 50 : Stake == 1000 ? 500 : 0;
    for (uint8_t s = 1; s <= 4; ++s)
      if (s != winner) SeatWins[s] -= amount;
  } else if (SeatValid(payer)) {
    SeatWins[payer] -= amount;
  }
  SeatWins[winner] += amount * payers - fee;
  const std::string total = ZMCRightAligned("%10s", std::to_string(amount) + cp874(" ทอง"));
  bill->SetLine(cp874("ทั้งหมด"), "", picked ? 9 : 10, total);
  if (picked)
    bill->SetLine(cp874("เงินเจ้ามือ"), "", 10,
                  ZMCRightAligned("%8s", std::to_string(fee) + cp874(" ทอง")));
}

void TOy_ZMChessMain::PenaltyLine(uint8_t seat) {
  if (!SeatValid(seat)) return;
  if (Oy_ZMChessResult)
    if (TOy_Page* bill = Oy_ZMChessResult->Page(Oy_ZMChessResult->PageCount))
      bill->SetLine(SeatName(seat) + cp950(" 違規離線"), "", 1, "");
  for (uint8_t s = 1; s <= 4; ++s)
    if (s != seat) SeatWins[s] += Stake;
  SeatWins[seat] -= 3 * Stake;
}

void TOy_ZMChessMain::WriteResultList() {
  if (!Oy_ZMChessResult) return;
  TOy_Page& list = Oy_ZMChessResult->ListPage;
  int32_t line = 1;
  for (uint8_t s = 1; s <= 4; ++s)
    if (SeatWins[s] > 0)
      list.SetLine(SeatNames[s], cp874("ชนะแล้ว"), line++, std::to_string(SeatWins[s]));
  for (uint8_t s = 1; s <= 4; ++s)
    if (SeatWins[s] < 0)
      list.SetLine(SeatNames[s], cp874("แพ้แล้ว"), line++, std::to_string(SeatWins[s]));
  list.SetLine("", "", line++, "");
  for (uint8_t s = 1; s <= 4; ++s)
    if (SeatCash[s] >= 0)
      list.SetLine(SeatNames[s], ":", line++, std::to_string(int64_t(SeatCash[s]) + SeatWins[s]));
}

void TOy_ZMChessMain::Update() {
  const uint8_t own = OwnSeat();
  if (SeatValid(own) && ::Player) SeatCash[own] = ::Player->Money;
  if (State == 2) {
    while (DealtCount < 16 && DealStamp != 0 && TimePassed(200, DealStamp)) {
      ++DealtCount;
      if (PileCount > 0) --PileCount;
      if (!SeatValid(DealSeat)) DealSeat = 1;
      const uint8_t n = std::min<uint8_t>(uint8_t(SeatPieceCounts[DealSeat] + 1), 5);
      SeatPieceCounts[DealSeat] = n;
      if (DealSeat == own) {
        Player->PieceCount = n;
        SeatHands[DealSeat][n] = Player->Pieces[n];
      } else {
        SeatHands[DealSeat][n] = 1;
      }
      DealSeat = DealSeat >= 4 ? 1 : uint8_t(DealSeat + 1);
      DealStamp = Now();
    }
  }
  if ((State == 5 || State == 6 || State == 8) && EffectCount == 0 && StateIsNew) {
    if (State == 6 && Oy_ZMChessResult) {
      Oy_ZMChessResult->ListPage.SetLine("", ZMCPicture("ZMC_Eff4"), 2, "");
      Oy_ZMChessResult->CollectBill();
    }
    if (Oy_ZMChessResult) Oy_ZMChessResult->Show();
    StateIsNew = 0;
  }
}

void TOy_ZMChessMain::Draw() {
  if (State == 3) {
    if (TurnLight == 0) TurnLight = 1;
    if (TimePassed(250, AnimStamp)) {
      TurnLight = TurnLight >= 4 ? 1 : uint8_t(TurnLight + 1);
      AnimStamp = Now();
    }
  } else {
    TurnLight = 0;
  }
  if (Oy_ZMChessBackGrd) Oy_ZMChessBackGrd->DrawTable();
  if (EffectCount > 0) {
    const uint8_t toDraw = EffectCount;
    uint8_t drawn = 0;
    for (size_t i = 1; i < Effects.size() && drawn < toDraw; ++i) {
      TEffect& e = Effects[i];
      if (e.Kind == 0 || e.Start == 0) continue;
      if (TimePassed(uint32_t(std::max(e.Duration, 0)), e.Start)) {
        e = TEffect{};
        --EffectCount;
      } else {
        ++drawn;
        if (Oy_ZMChessBackGrd) Oy_ZMChessBackGrd->DrawEffect(e.Kind, e.Seat);
      }
    }
  }
  if (State == 3 && TurnSeat == OwnSeat()) {
    if (Countdown >= 0 && TimePassed(1000, TurnStamp)) {
      --Countdown;
      if (Countdown >= 0 && Countdown <= 3) ZMCSound("Sound\\WA0045.wav");
      TurnStamp = Now();
    }
    if (Countdown >= 0) DrawNumber(390, 290, Countdown, 4, 5, false, false);
  }
  if (Oy_ZMChessWait) {
    if (Waiting && !Oy_ZMChessWait->Visible)
      Oy_ZMChessWait->Show();
    else if (!Waiting && Oy_ZMChessWait->Visible)
      Oy_ZMChessWait->Hide();
  }
}

void TOy_ZMChessMain::DrawOver() {
  if (Oy_ZMChessBackGrd) Oy_ZMChessBackGrd->DrawOver();
}

void TOy_ZMChessMain::MouseDown(TMouseButton button, TShiftState, int32_t, int32_t) {
  if (button != mbLeft || !Oy_ZMChessBackGrd) return;
  MousePressed = 1;
  for (TOy_SGBtn* s : Oy_ZMChessBackGrd->Clickables)
    if (s->Visible && s->Hovered) s->Pressed = 1;
}

void TOy_ZMChessMain::MouseUp(TMouseButton button, TShiftState, int32_t, int32_t) {
  if (button != mbLeft || !Oy_ZMChessBackGrd) return;
  MousePressed = 0;
  for (TOy_SGBtn* s : Oy_ZMChessBackGrd->Clickables) s->Pressed = 0;
}

void TOy_ZMChessMain::MouseMove(TShiftState, int32_t x, int32_t y) {
  if (!Oy_ZMChessBackGrd) return;
  for (TOy_SGBtn* s : Oy_ZMChessBackGrd->Clickables) {
    if (!s->Visible) continue;
    s->Hovered = s->Pressed = 0;
    if (s->HitTest(x, y)) {
      s->Hovered = 1;
      s->Pressed = MousePressed;
    }
  }
}

void TOy_ZMChessMain::Click() {
  if (!Oy_ZMChessBackGrd) return;
  std::vector<TOy_SGBtn*> hovered;
  for (TOy_SGBtn* s : Oy_ZMChessBackGrd->Clickables)
    if (s->Hovered) hovered.push_back(s);
  for (TOy_SGBtn* s : hovered)
    if (s->OnClick) s->OnClick();
}
