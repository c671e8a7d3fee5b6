#include "games/zm_chess_back_grd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/frame_globals.h"
#include "core/time_helpers.h"
#include "games/sg_help.h"
#include "games/sport_manage.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"
#include "games/zm_chess_result.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "ui/gr_basic.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"
#include "world/player/player.h"

TOy_ZMChessBackGrd* Oy_ZMChessBackGrd = nullptr;

namespace {
constexpr int32_t ZMCTableHandY = 460;
constexpr int32_t ZMCGapMs = 750;
constexpr int32_t ZMCNewDiscardMs = 500;
constexpr int32_t ZMCBigDiscard = 93;  // 150 % of a piece
constexpr uint16_t ZMCSeatTextColour = 21;
constexpr int32_t ZMCSeatBoxW = 140, ZMCSeatBoxH = 24;

// Slots 1..5 of the other places' hands: place 2 (right), 3 (top), 4 (left).
constexpr TPoint ZMCOtherSlots[3][5] = {
    {{647, 348}, {634, 296}, {622, 249}, {610, 207}, {595, 150}},
    {{460, 100}, {406, 100}, {352, 100}, {298, 100}, {217, 100}},
    {{141, 163}, {129, 203}, {117, 248}, {105, 298}, {90, 363}},
};

bool ZMCGameOver(uint8_t state) {
  return state == 5 || state == 6 || state == 8;
}

int32_t ZMCTablePicture(const std::string& name) {
  return SportPicture(name, PackKindBitmap);
}
}  // namespace

TOy_ZMChessBackGrd::TOy_ZMChessBackGrd() {
  Name = "ZMChessBackGrd";
  Visible = false;
  Movable = false;
  BingoIndex.fill(-1);
  EffectIndex.fill(-1);
  Figure = std::make_unique<THuman>(-2);
  Figure->PickId = -2;
  for (int32_t i = 1; i <= 5; ++i) {
    TOy_SGBtn& s = HandSprites[size_t(i)];
    s.Setup("ZMC_Piece", 160 + PieceSize * i + (i == 5 ? 31 : 0), ZMCTableHandY, PieceSize,
            PieceSize, TRect{0, 0, PieceSize, PieceSize});
    s.Mode = 2;
    s.HoverOffset = TPoint{0, -15};
    s.Visible = 1;
    s.OnClick = [i] {
      if (Oy_ZMChessMain) Oy_ZMChessMain->DiscardClick(uint8_t(i));
    };
    Clickables.push_back(&s);
  }
  const int32_t xs[] = {0, 255, 327, 395, 473}, ws[] = {0, 72, 68, 72, 78};
  for (size_t a = 1; a <= 4; ++a) {
    ActionButtons[a].Setup("ZMC_Btn" + std::to_string(a), xs[a], 370, ws[a], 90,
                           TRect{0, 0, ws[a], 90});
    ActionButtons[a].OnClick = [this, a] {
      TOy_ZMChessMain* game = Oy_ZMChessMain;
      if (game && ActionButtons[a].Visible && game->Player->ActionState[a] != 2)
        game->SendAction(1, uint8_t(a));
    };
    Clickables.push_back(&ActionButtons[a]);
  }
  ReadmeButton.Setup("btn_readme", 720, 100, 70, 25, TRect{0, 0, 70, 25});
  ReadmeButton.Visible = 1;
  ReadmeButton.OnClick = [] {
    if (Oy_SGHelp) Oy_SGHelp->Show();
  };
  Clickables.push_back(&ReadmeButton);
}

TOy_ZMChessBackGrd::~TOy_ZMChessBackGrd() = default;

// The pictures come with the game's packs, which may be found only once the game is first shown.
void TOy_ZMChessBackGrd::LookUpPictures() {
  PieceIndex = ZMCTablePicture("ZMC_Piece");
  StatusIndex = ZMCTablePicture("ZMC_Status");
  for (size_t n = 1; n <= 7; ++n) BingoIndex[n] = ZMCTablePicture("ZMC_Bingo" + std::to_string(n));
  for (size_t n = 1; n <= 6; ++n) EffectIndex[n] = ZMCTablePicture("ZMC_Eff" + std::to_string(n));
  for (size_t i = 1; i <= 5; ++i) HandSprites[i].Picture = PieceIndex;
  for (size_t a = 1; a <= 4; ++a)
    ActionButtons[a].Picture = ZMCTablePicture("ZMC_Btn" + std::to_string(a));
  ReadmeButton.Picture = ZMCTablePicture("btn_readme");
}

void TOy_ZMChessBackGrd::Show() {
  TPx_Form::Show();
  for (size_t i = 1; i <= 5; ++i) HandSprites[i].Value = 0;
  for (size_t a = 1; a <= 4; ++a) ActionButtons[a].Visible = 0;
  BackIndex = -1;
  BackIndex = SportPicture("ZMChess", PackKindJpeg);
  LookUpPictures();
  if (Oy_ZMChessResult) Oy_ZMChessResult->ClearPages();
}

int32_t TOy_ZMChessBackGrd::PerspectiveScale(int32_t y) {
  if (y <= ZMCTableHandY) return 100 - (ZMCTableHandY - y) * 4 / 100;
  return 100 - ((y - ZMCTableHandY) * 4 + 100) / 100;
}

TRect TOy_ZMChessBackGrd::PilePlace(int32_t i) {
  const bool low = i <= 16;
  const int32_t x = low ? 150 + PieceSize * ((i - 1) / 2) : 177 + 55 * ((i - 17) / 2);
  const int32_t base = low ? 360 : 200;
  const int32_t y = base + (i % 2 == 1 ? 13 : 0);
  const int32_t size = PieceSize * PerspectiveScale(base) / 100;
  return TRect{x, y, x + size, y + size};
}

TRect TOy_ZMChessBackGrd::PieceCell(uint8_t style, uint8_t code) {
  int32_t column = 0, row = 0;
  const int32_t kind = code % 10, colour = code / 10;
  const bool piece = kind >= 1 && kind <= 7 && colour >= 1 && colour <= 2;
  switch (style) {
    case 1:
    case 6:
      if (!piece) return TRect{};
      column = kind - 1;
      row = style == 1 ? colour - 1 : colour + 1;
      break;
    case 2:
      column = 3, row = 4;
      break;
    case 3:
      column = 1, row = 4;
      break;
    case 4:
      column = 2, row = 4;
      break;
    case 5:
      column = 0, row = 4;
      break;
    default:
      return TRect{};
  }
  return TRect{column * PieceSize, row * PieceSize, (column + 1) * PieceSize,
               (row + 1) * PieceSize};
}

TPoint TOy_ZMChessBackGrd::PanelPlace(int32_t place) {
  switch (place) {
    case 2:
      return {620, 70};
    case 3:
      return {315, 30};
    case 4:
      return {5, 70};
    default:
      return {620, 455};
  }
}

void TOy_ZMChessBackGrd::DrawPiece(uint8_t style, uint8_t code, int32_t x, int32_t y,
                                   int32_t scaleY) {
  const TRect cell = PieceCell(style, code);
  if (!PicDB || PieceIndex == -1 || cell.Right <= cell.Left) return;
  const int32_t size = PieceSize * PerspectiveScale(scaleY) / 100;
  PicDB->DrawScaledColorKey(PieceIndex, TRect{x, y, x + size, y + size}, cell);
}

void TOy_ZMChessBackGrd::DrawOwnHand() {
  TOy_ZMChessMain& game = *Oy_ZMChessMain;
  const int32_t own = game.Player->Seat;
  if (own < 1 || own > 4) return;
  std::array<uint8_t, 6>& hand = game.SeatHands[size_t(own)];
  TDateTime& stamp = game.SeatTurnStamps[size_t(own)];
  if (stamp != 0 && TimePassed(ZMCGapMs, stamp) &&
      std::any_of(hand.begin() + 1, hand.begin() + 5, [](uint8_t p) { return p == 0; })) {
    game.CopyHand();
    stamp = 0;
  }
  for (size_t i = 1; i <= 5; ++i) {
    TOy_SGBtn& s = HandSprites[i];
    s.Visible = hand[i] != 0;
    if (!s.Visible) continue;
    const uint8_t style = ZMCGameOver(game.State) ? 6 : s.Value == 5 ? 5 : 1;
    s.PieceRect = PieceCell(style, hand[i]);
    s.Draw();
  }
}

void TOy_ZMChessBackGrd::DrawOtherHands() {
  TOy_ZMChessMain& game = *Oy_ZMChessMain;
  const int32_t own = game.Player->Seat;
  const bool over = ZMCGameOver(game.State);
  for (int32_t seat = 1; seat <= 4; ++seat) {
    if (seat == own) continue;
    const int32_t place = TOy_ZMChessMain::RelativePosition(seat, own);
    if (place < 2 || place > 4) continue;
    std::array<uint8_t, 6>& hand = game.SeatHands[size_t(seat)];
    const TDateTime stamp = game.SeatTurnStamps[size_t(seat)];
    if (stamp != 0 && TimePassed(ZMCGapMs, stamp) && hand[5] != 0) {
      const auto gap = std::find(hand.begin() + 1, hand.begin() + 5, uint8_t(0));
      if (gap != hand.begin() + 5) {
        *gap = 1;
        hand[5] = 0;
      }
    }
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (hand[slot] == 0) continue;
      TPoint at = ZMCOtherSlots[place - 2][slot - 1];
      const int32_t scaleY = at.Y;
      if (game.TurnSeat == seat && game.TurnLight == slot) at.Y -= 15;
      if (over && place == 2) at.X += 20;
      if (over && place == 4) at.X -= 15;
      DrawPiece(over ? 6 : 5, hand[slot], at.X, at.Y, scaleY);
    }
  }
}

void TOy_ZMChessBackGrd::DrawDiscards() {
  TOy_ZMChessMain& game = *Oy_ZMChessMain;
  const int32_t own = game.Player->Seat;
  const int32_t count = std::min<int32_t>(game.DiscardCount, 32);
  const int32_t thrower = game.PrevTurnSeat;
  const bool fresh = thrower >= 1 && thrower <= 4 && game.SeatTurnStamps[size_t(thrower)] != 0 &&
                     !TimePassed(ZMCNewDiscardMs, game.SeatTurnStamps[size_t(thrower)]);
  for (int32_t i = 1; i <= count; ++i) {
    const uint8_t code = game.Discards[size_t(i)];
    if (i == count && fresh) {
      const int32_t sw = ScreenWidth, sh = ScreenHeight;
      TPoint at{(sw - 155) / 2, 380};
      switch (TOy_ZMChessMain::RelativePosition(thrower, own)) {
        case 2:
          at = {550, (sh - 155) / 2};
          break;
        case 3:
          at = {(sw - 155) / 2, 150};
          break;
        case 4:
          at = {170, (sh - 155) / 2};
          break;
        default:
          break;
      }
      const TRect cell = PieceCell(6, code);
      if (PicDB && PieceIndex != -1 && cell.Right > cell.Left)
        PicDB->DrawScaledColorKey(
            PieceIndex, TRect{at.X, at.Y, at.X + ZMCBigDiscard, at.Y + ZMCBigDiscard}, cell);
      continue;
    }
    // A win on the newest discard shows it in the winner's hand instead.
    if (i == count && game.State == 5 && game.WonByDiscard) continue;
    const int32_t row = (i - 1) / 6;
    const int32_t base = 200 + 49 * row;
    const int32_t y = base - (row == 1 ? 4 : 0);
    const int32_t column = i % 6 == 0 ? 6 : i % 6;
    const int32_t size = PieceSize * PerspectiveScale(base) / 100;
    const int32_t x = (int32_t(ScreenWidth) - 6 * size) / 2 + (column - 1) * size;
    DrawPiece(6, code, x, y, base);
  }
}

void TOy_ZMChessBackGrd::DrawTable() {
  if (!Oy_ZMChessMain || !PicDB) return;
  TOy_ZMChessMain& game = *Oy_ZMChessMain;
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  for (int32_t i = 1; i <= std::min<int32_t>(game.PileCount, 32); ++i) {
    const TRect at = PilePlace(i);
    DrawPiece(5, 0, at.Left, at.Top, i <= 16 ? 360 : 200);
  }
  DrawOwnHand();
  DrawOtherHands();
  DrawDiscards();
  for (size_t a = 1; a <= 5; ++a) ActionButtons[a].Draw();
  ReadmeButton.Draw();
  if (StatusIndex != -1)
    for (int32_t place = 1; place <= 4; ++place) {
      const TPoint at = PanelPlace(place);
      PicDB->DrawColorKey(StatusIndex, at.X, at.Y);
    }
}

void TOy_ZMChessBackGrd::DrawOver() {
  if (!Oy_ZMChessMain) return;
  TOy_ZMChessMain& game = *Oy_ZMChessMain;
  const int32_t own = game.Player->Seat;
  for (int32_t seat = 1; seat <= 4; ++seat) {
    if (game.SeatState[size_t(seat)] != 1) continue;
    game.PrepareFigure(uint8_t(seat));
    const TPoint at = PanelPlace(TOy_ZMChessMain::RelativePosition(seat, own));
    Figure->ScreenX = Figure->X = at.X + 2 + 58 / 2;
    Figure->ScreenY = Figure->Y = at.Y + 2 + 50 / 2;
    DrawRolePortrait(*Figure);
  }
  for (int32_t place = 1; place <= 4; ++place) {
    int32_t seat = 0;
    for (int32_t s = 1; s <= 4; ++s)
      if (TOy_ZMChessMain::RelativePosition(s, own) == place) seat = s;
    std::string name;
    int32_t cash = 0;
    if (seat == own && seat != 0) {
      name = Player ? Player->Name : std::string();
      cash = game.SeatCash[size_t(seat)];
    } else if (seat >= 1 && seat <= 4 && game.SeatState[size_t(seat)] == 1) {
      name = game.SeatNames[size_t(seat)];
      cash = game.SeatCash[size_t(seat)];
    }
    const TPoint at = PanelPlace(place);
    char money[32];
    std::snprintf(money, sizeof money, "%*d", 10, cash);
    if (!name.empty())
      DrawWidgetText(at.X + 60, at.Y + 12, ZMCSeatTextColour, 0, ZMCSeatBoxW, ZMCSeatBoxH, name);
    DrawWidgetText(at.X + 75, at.Y + 37, ZMCSeatTextColour, 0, ZMCSeatBoxW, ZMCSeatBoxH, money);
  }
}

void TOy_ZMChessBackGrd::DrawEffect(uint8_t kind, uint8_t seat) {
  if (!PicDB || kind < 1 || kind > 6 || EffectIndex[kind] == -1) return;
  const int32_t index = EffectIndex[kind];
  const int32_t sw = ScreenWidth, sh = ScreenHeight;
  const int32_t centredX = (sw - PicDB->GetWidth(index)) / 2;
  const int32_t backdrop = EffectIndex[6];
  const int32_t centredY = sh / 2 - (backdrop != -1 ? PicDB->GetHeight(backdrop) / 2 : 0);
  TPoint at{centredX, 100};
  if (kind != 1 && kind != 4) {
    const int32_t own = Oy_ZMChessMain ? Oy_ZMChessMain->Player->Seat : 0;
    switch (TOy_ZMChessMain::RelativePosition(seat, own)) {
      case 2:
        at = {566, centredY};
        break;
      case 3:
        at = {centredX, 100};
        break;
      case 4:
        at = {100, centredY};
        break;
      default:
        at = {centredX, 400};
        break;
    }
    if ((kind == 2 || kind == 5) && backdrop != -1)
      PicDB->DrawColorKey(backdrop, at.X - (kind == 2 ? 45 : 69), at.Y - 57);
  }
  PicDB->DrawColorKey(index, at.X, at.Y);
}
