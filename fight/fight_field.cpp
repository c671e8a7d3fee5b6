/*
 * Builds, steps and takes down one fight scene. The constructor loads the background, lays out the
 * cells and makes a fighter, an attack and five status holders for each place, all under the same
 * index; when the transition ends, EntryDone lets the held messages go. Update steps these objects
 * in a fixed order. FighterList points at the fighters that Fighters owns and is sorted for
 * drawing, and cells name their occupant by id and place, so replacing a fighter touches all
 * three.
 */
#include "fight/fight_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "games/apparatus_menu.h"
#include "games/point_card_form.h"
#include "hud/child_skill_tree_form.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/mini_skill_form.h"
#include "hud/npc_skill_form.h"
#include "hud/skill_form.h"
#include "items/item_table.h"
#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "social/child_skill_form.h"
#include "social/city_manage.h"
#include "spriteblit/spriteblit.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/map/map_music.h"
#include "world/player/player.h"

TFightField* FightField = nullptr;

namespace {
// The field with the JPEG background and the fixed cells.
constexpr uint8_t JpegFieldType = 111;
// The fields whose background keeps the tint it was last decoded with.
constexpr uint8_t TintKeptTypes[] = {109, 129};
// The maps of the arenas, where the fight plays the arena's music.
constexpr uint16_t FightArenaMap = 10991;
constexpr uint16_t FightArenaFinalMap = 49909;
constexpr uint8_t CityMapMode = 3;
// A command cursor that takes aim.
constexpr int32_t AttackCursor = 6;
constexpr uint8_t WatchingState = 4;

// Points by row and column: rows 0 and 1 are one side, 2 and 3 the other, and higher columns lie
// further to the lower left.
constexpr std::array<std::array<TPoint, FieldColumns>, FieldRows> FixedCells{{
    {{{530, 78}, {410, 117}, {357, 142}, {304, 170}, {134, 270}}},
    {{{614, 229}, {508, 298}, {393, 357}, {232, 419}, {144, 461}}},
    {{{662, 372}, {627, 397}, {582, 423}, {542, 451}, {502, 480}}},
    {{{749, 429}, {714, 451}, {676, 480}, {633, 508}, {590, 539}}},
}};

// Drawn before every other fighter, and after every other.
constexpr int32_t DrawnFirst[] = {35031, 35034, 35056, 37008, 37009, 37013,
                                  37015, 42107, 42108, 42160, 42170, 42184};
constexpr int32_t DrawnLast[] = {35030, 35033, 35055};

template <size_t N>
bool AmongIds(const int32_t (&ids)[N], int32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

int32_t SortRank(const TFightHum& h) {
  if (AmongIds(DrawnFirst, h.Id)) return 0;
  if (AmongIds(DrawnLast, h.Id)) return 2;
  return 1;
}

// Rank comes before position, so a listed Id is first or last wherever it stands. Within a rank,
// fighters lower on the screen come later and cover those behind them.
bool DrawsBefore(const TFightHum* a, const TFightHum* b) {
  const int32_t ra = SortRank(*a), rb = SortRank(*b);
  if (ra != rb) return ra < rb;
  if (a->Y != b->Y) return a->Y < b->Y;
  if (a->X != b->X) return a->X < b->X;
  return a->PlaceIndex() < b->PlaceIndex();
}

void HideWhenVisible(TPx_GrBasic* window) {
  if (window && window->Visible) window->Hide();
}

bool OwnOnlyWatches() {
  return Player && Player->FightState == WatchingState;
}

// The arena, cross-server and city maps play the arena's music.
bool ArenaMusicMap(bool withFinal) {
  if (!Player) return false;
  const uint16_t map = Player->MapNo;
  if (map == FightArenaMap || IsCrossServerScene(map)) return true;
  if (withFinal && map == FightArenaFinalMap) return true;
  return CityManage && CityManage->FindCity(map, CityMapMode) != 0;
}

// Picks the track from the fight with this number, or from the map when there is none. With fight
// kind 0 the final arena map counts as an arena map too; with another kind it does not.
std::string FightMusic(uint16_t fightKind) {
  if (fightKind != 0 && EventManage) {
    for (size_t slot = 1; slot <= FightLimit; ++slot) {
      const TFight* fight = EventManage->Fights[slot].get();
      if (!fight || fight->Number != fightKind) continue;
      // The fight's second byte chooses its music; the player keeps the choice.
      static const char* const Tracks[] = {"Sound\\WC0007.wav", "Sound\\WC0008.wav",
                                           "Sound\\WC0010.wav"};
      const uint8_t music = fight->B2;
      if (music >= 1 && music <= 3) {
        if (Player) Player->FightMusicFlag = music;
        return Tracks[music - 1];
      }
      // The first fight with the number ends the search, even when its byte is outside 1 to 3; the
      // map then decides.
      break;
    }
    return ArenaMusicMap(false) ? "Sound\\WC0010.wav" : "Sound\\WC0007.wav";
  }
  return ArenaMusicMap(true) ? "Sound\\WC0010.wav" : "Sound\\WC0007.wav";
}

int32_t TileLeft(int32_t c) {
  return c * 40;
}
int32_t TileTop(int32_t r) {
  return r * 40;
}
}  // namespace

// fieldType chooses the background and the cell layout, fightKind the music. The global windows
// and managers are tested before use, and a missing one skips just its own part of the setup.
TFightField::TFightField(uint8_t fieldType, uint16_t fightKind) : FieldType(fieldType) {
  const TDateTime now = Now();
  CountdownStamp = now;
  HurryStamp = now;
  if (FightManage) FightManage->InspectMode = 0;

  if (MouseInfo) MouseInfo->SetWorldCursor(AttackCursor);
  Sleep(50);
  StopPositionalSounds();

  PlayMapMusic(AppPath + FightMusic(fightKind));

  if (Form1) {
    Form1->StartTransition(1);
    // Set after the start: starting runs the callback still pending.
    std::weak_ptr<int> alive = alive_;
    // The weak pointer expires once alive_ is reset, and the lambda tests it before it touches the
    // field.
    Form1->OnTransitionDone = [this, alive] {
      if (!alive.expired()) EntryDone();
    };
  }

  // Gives 0, 2, 4 or 6, one number for each way in. Style 7 is not rolled: DrawEntryTransition
  // switches to it from 6.
  WipeStyle = uint8_t(Random(4) * 2);

  LoadBackground();
  if (FieldType == JpegFieldType)
    SetFixedCells();
  else
    CellPosition();

  FighterList.reserve(FighterPlaces);
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    Fighters[size_t(p)] = std::make_unique<TFightHum>(p);
    // The list holds plain pointers, so an entry has to leave it before its fighter is destroyed.
    FighterList.push_back(Fighters[size_t(p)].get());
    Attacks[size_t(p)] = std::make_unique<TAttack>(uint8_t(p));
    Seals[size_t(p)] = std::make_unique<TSeal>(uint8_t(p));
    Varies[size_t(p)] = std::make_unique<TVary>(uint8_t(p));
    Faints[size_t(p)] = std::make_unique<TFaint>(uint8_t(p));
    Specs[size_t(p)] = std::make_unique<TSpec>(uint8_t(p));
    Strongs[size_t(p)] = std::make_unique<TStrong>(uint8_t(p));
  }

  if (PicDB) {
    TrianglePictures = {PicDB->GetIndex("triangle1"), PicDB->GetIndex("triangle2")};
    CursorMark = PicDB->GetIndex("AwlYellow");
    CursorMarkWidth = uint16_t(PicDB->GetWidth(CursorMark));
    // The height of one frame: the picture holds six, and Update runs CursorMarkFrame from 0 to 5.
    CursorMarkHeight = uint16_t(PicDB->GetHeight(CursorMark) / 6);
    WaitMark = PicDB->GetIndex("E124");
    WaitMarkWidth = uint16_t(PicDB->GetWidth(WaitMark));
    WaitMarkHeight = uint16_t(PicDB->GetHeight(WaitMark) / 4);
  }
  MarkStamp = Now();
  AnimStamp = Now();

  if (FightManage) FightManage->SaveExperience();
  if (MouseInfo) MouseInfo->FightScene = 1;

  HideWhenVisible(PointCardForm);
  HideWhenVisible(Px_AskPanel);
  HideWhenVisible(px_MapFrame);
  HideWhenVisible(ThingAccountForm);
  HideWhenVisible(MoneyAccountForm);

  // Either a player counter of at least 1 or a running apparatus menu asks for auto play, but it
  // starts only where FightManage allows it.
  const bool autoAsked =
      (Player && Player->AutoPillFights >= 1) || (Tq_ApparatusMenu && Tq_ApparatusMenu->Running);
  if (autoAsked && FightManage && FightManage->AutoFightAllowedHere()) AutoPlay = 1;

  if (FightManage) {
    FightManage->SetCursorFighter(-1);
    FightManage->SetClickedFighter(-1);
  }
  FightKind = fightKind;
}

// Finds the picture in the store and loads it only when it is not there. A JPEG is used as it is;
// a bitmap is decoded with the map's light colour, or with zeros when there is no map.
void TFightField::LoadBackground() {
  if (!PicDB) return;
  if (FieldType == JpegFieldType) {
    BitmapBackground = 0;
    const std::string name = "FField" + std::to_string(JpegFieldType);
    Background = PicDB->GetJpegIndex(name);
    if (Background < 0) {
      PicDB->LoadJpeg(AppPath + "pic\\", name);
      Background = PicDB->GetJpegIndex(name);
    }
    return;
  }
  const std::string name = "FField" + std::to_string(FieldType);
  Background = PicDB->GetIndex(name);
  SourceRect = TRect{0, 0, Width, Height};
  const std::array<uint8_t, 3> light =
      Map ? std::array<uint8_t, 3>{Map->LightR, Map->LightG, Map->LightB}
          : std::array<uint8_t, 3>{};
  // The map's pieces take its light colour as they are drawn; only the picture is decoded anew.
  if (Background != -1 && FightManage && FightManage->BackgroundTint != light) {
    PicDB->ReleaseBitmap(Background);
    Background = -1;
  }
  if (Background == -1) {
    PicDB->FindInPacks(name, PackKindBitmap, fv_ARGB(0, light[0], light[1], light[2]));
    Background = PicDB->GetIndex(name);
    // The light is remembered just for the kept types. Another type leaves the old value in place
    // and is compared with that the next time.
    if (FightManage && std::find(std::begin(TintKeptTypes), std::end(TintKeptTypes), FieldType) !=
                           std::end(TintKeptTypes))
      FightManage->BackgroundTint = light;
  }
}

TFightField::~TFightField() {
  // The entry's callback must not reach a field that is gone.
  alive_.reset();
  if (FightManage) FightManage->ShowResults();
  Sleep(50);
  ChooseMapMusic();
  if (Form1 && Form1->ShowFrozen != 0) Form1->ShowFrozen = 0;
  // The field owns this buffer; delete[] takes null, so one that was never made needs no test.
  delete[] FrozenBuf;
  FrozenBuf = nullptr;

  // Effects look things up as they end: TWhirlWindMe, for one, asks for its holder and its fighter
  // in its destructor. So the attacks go first, the status holders next and the fighters last.
  for (auto& a : Attacks) a.reset();
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    Seals[size_t(p)].reset();
    Varies[size_t(p)].reset();
    Faints[size_t(p)].reset();
    Specs[size_t(p)].reset();
    Strongs[size_t(p)].reset();
  }
  FighterList.clear();
  for (auto& f : Fighters) f.reset();
  while (!Lights.empty()) Lights.pop_back();

  // Read once for all the tests below. A watcher's bars and skill windows are left alone, and no
  // fight is counted down for it.
  const bool watching = OwnOnlyWatches();
  if (!watching) {
    if (Px_MainStatus) Px_MainStatus->SetStatusMode(0);
    if (Px_InputBar) Px_InputBar->SetBarSize(0);
    HideWhenVisible(Px_MiniSkillForm);
    HideWhenVisible(Px_ChildSkillForm);
    HideWhenVisible(Px_NPCSkillForm);
  }
  if (MouseInfo) {
    MouseInfo->FightScene = 0;
    MouseInfo->SetWorldCursor(0);
  }
  // The counter goes down only for a fight that was on auto play, was not just watched, and had no
  // apparatus menu running.
  const bool boxAuto = Tq_ApparatusMenu && Tq_ApparatusMenu->Running;
  if (!boxAuto && !watching && AutoPlay != 0 && Player) Player->CountDownFights();
  if (Px_SkillForm && Px_SkillForm->Visible) Px_SkillForm->RefreshButtons();
  // The mini-map frame the fight put away comes back on the maps that show it.
  if (Player && Player->InMiniMapMode() && px_MapFrame) px_MapFrame->Show();
}

// Lays the cells on a slanted grid. A row step of 75 px comes out as (67, 35), a column step as
// (-67, 33) and the gap as (200, 104), so row 3, column 1 lies at OriginX + 334, OriginY + 242.
// Each step is rounded before it is multiplied, which keeps the spacing even.
void TFightField::CellPosition() {
  const double a = std::atan(0.5188), b = std::atan(0.4925);
  const int32_t rowX = int32_t(std::nearbyint(75 * std::cos(a)));
  const int32_t rowY = int32_t(std::nearbyint(75 * std::sin(a)));
  const int32_t gapX = int32_t(std::nearbyint(225 * std::cos(a)));
  const int32_t gapY = int32_t(std::nearbyint(225 * std::sin(a)));
  const int32_t columnX = -int32_t(std::nearbyint(75 * std::cos(b)));
  const int32_t columnY = int32_t(std::nearbyint(75 * std::sin(b)));
  for (int32_t r = 0; r < FieldRows; ++r) {
    for (int32_t c = 0; c < FieldColumns; ++c) {
      TFightCell& cell = Cells[size_t(r)][size_t(c)];
      // The far side's rows lie beyond a gap as wide as three rows.
      const bool farSide = r >= SideRows;
      cell.X = OriginX + r * rowX + c * columnX + (farSide ? gapX : 0);
      cell.Y = OriginY + r * rowY + c * columnY + (farSide ? gapY : 0);
    }
  }
}

void TFightField::SetFixedCells() {
  for (size_t r = 0; r < FieldRows; ++r) {
    for (size_t c = 0; c < FieldColumns; ++c) {
      Cells[r][c].X = FixedCells[r][c].X;
      Cells[r][c].Y = FixedCells[r][c].Y;
    }
  }
}

void TFightField::EntryDone() {
  // One draw of the whole picture covers whatever the wipe left undone. The JPEG needs none, as
  // each step of the transition draws it whole.
  if (BitmapBackground != 0 && PicDB)
    PicDB->DrawColorKeyRect(Background, OffsetX, OffsetY, SourceRect);
  // The messages held while the fighters were placed flow again.
  if (FCtrl) FCtrl->DispatchHold = 0;
  // A watcher gets only the fight buttons. A fighter's status window and input bar go to mode 1,
  // which the destructor turns back to 0.
  if (OwnOnlyWatches()) {
    if (Px_InputBar) Px_InputBar->SetFightButtons(true);
  } else {
    if (Px_MainStatus) Px_MainStatus->SetStatusMode(1);
    if (Px_InputBar) Px_InputBar->SetBarSize(1);
  }
}

void TFightField::CopyBackground(int32_t x, int32_t y, int32_t w, int32_t h, int32_t toX,
                                 int32_t toY) {
  // Wipes may ask for a piece that has not opened yet: style 4 at step 1 has g = 14, and 40 - 56
  // gives a size of -16, so nothing is drawn.
  if (w <= 0 || h <= 0) return;
  // Only the source is shifted by the field's offset; toX and toY are used as they come.
  const int32_t sx = OffsetX + x, sy = OffsetY + y;
  PicDB->DrawColorKeyRect(Background, toX, toY, TRect{sx, sy, sx + w, sy + h});
}

// Draws the wipe as it stands at one step. Styles 2, 4 and 6 roll their random values at step 1
// and style 7 at step 14, and the later calls read them, so those steps must come first.
void TFightField::DrawEntryTransition(int32_t step) {
  if (!PicDB) return;
  if (BitmapBackground == 0) {
    PicDB->DrawJpeg(Background, OffsetX, OffsetY, 0);
    return;
  }
  constexpr int32_t Tile = 40, Bands = WipeRows, ScreenW = WipeColumns * Tile;
  switch (WipeStyle) {
    case 0:
    case 1:
      // Bands start from the bottom, one more each step, even ones from the left and odd ones from
      // the right. k counts a band's steps, and its width follows a quarter sine: k = 1 gives 64 /
      // 5 = 12 of 256 parts of a turn, about 0.29 of the screen, and from k = 5 the band is full.
      for (int32_t r = 0; r < Bands; ++r) {
        if (Bands - 1 - r > step) continue;
        const int32_t k = step - (Bands - 1) + r;
        const int32_t w =
            k < 5 ? int32_t(std::sin(double(k * 64 / 5) * 2 * std::numbers::pi / 256) * ScreenW)
                  : ScreenW;
        const int32_t x = r % 2 == 1 ? OffsetX + ScreenW - w : OffsetX - ScreenW + w;
        CopyBackground(0, TileTop(r), ScreenW, Tile, x, TileTop(r));
      }
      break;
    case 2:
    case 3:
      if (step == 1)
        for (auto& column : WipeDelays)
          for (int32_t& delay : column) delay = Random(8);
      for (int32_t c = 0; c < WipeColumns; ++c) {
        for (int32_t r = 0; r < WipeRows; ++r) {
          const int32_t delay = WipeDelays[size_t(c)][size_t(r)];
          if (delay > step) continue;
          // A tile opens from its centre, 4 px to each side a step, and is whole at 20 px, five
          // steps after its delay. Delays run from 0 to 7, so all tiles are whole by step 12.
          const int32_t half = std::min((step - delay) * 4, Tile / 2);
          const int32_t x = TileLeft(c) + Tile / 2 - half, y = TileTop(r) + Tile / 2 - half;
          CopyBackground(x, y, 2 * half, 2 * half, x, y);
        }
      }
      break;
    case 4:
    case 5: {
      if (step == 1)
        for (auto& column : WipeDone)
          for (uint8_t& vertical : column) vertical = uint8_t(Random(2));
      // A tile opens from a strip across its middle: at step 6 g is 9 and the strip 4 px, and it
      // gains 4 px a step until g is 0. In this style WipeDone holds which way the strip opens,
      // not whether a tile is done.
      const int32_t g = 15 - step;
      for (int32_t c = 0; c < WipeColumns; ++c) {
        for (int32_t r = 0; r < WipeRows; ++r) {
          const int32_t x = TileLeft(c), y = TileTop(r);
          if (WipeDone[size_t(c)][size_t(r)] != 0)
            CopyBackground(x, y + 2 * g, Tile, Tile - 4 * g, x, y + 2 * g);
          else
            CopyBackground(x + 2 * g, y, Tile - 4 * g, Tile, x + 2 * g, y);
        }
      }
      break;
    }
    case 6:
      if (step == 1) {
        for (int32_t c = 0; c < WipeColumns; ++c) {
          for (int32_t r = 0; r < WipeRows; ++r) {
            // Lower rows fall faster: row 0 gets 10 to 20 px a step, row 10 gets 60 to 70. A tile
            // starts 600 px above its place, so at 60 px a step it lands at step 10.
            WipeSpeeds[size_t(c)][size_t(r)] = (Random(3) + 2 + r) * 5;
            WipeDone[size_t(c)][size_t(r)] = 0;
          }
        }
      }
      for (int32_t c = 0; c < WipeColumns; ++c) {
        for (int32_t r = 0; r < WipeRows; ++r) {
          const int32_t x = TileLeft(c), y = TileTop(r);
          uint8_t& landed = WipeDone[size_t(c)][size_t(r)];
          const int32_t fallen = WipeSpeeds[size_t(c)][size_t(r)] * step;
          if (landed == 0 && fallen >= 600) landed = 1;
          CopyBackground(x, y, Tile, Tile, x, landed != 0 ? y : y - 600 + fallen);
        }
      }
      // The exit lets the tiles leave downward.
      if (step == 14) WipeStyle = 7;
      break;
    case 7:
      if (step == 14)
        for (auto& column : WipeSpeeds)
          for (int32_t& speed : column) speed = (Random(6) + 2) * 15 + 30;
      for (int32_t c = 0; c < WipeColumns; ++c) {
        for (int32_t r = 0; r < WipeRows; ++r) {
          const int32_t x = TileLeft(c), y = TileTop(r);
          // Rows above the step stay in place and the others have dropped, further the lower they
          // are. As the step counts down from 14, the bottom rows leave first.
          const int32_t drop = r < step ? 0 : (r - step + 1) * WipeSpeeds[size_t(c)][size_t(r)];
          CopyBackground(x, y, Tile, Tile, x, y + drop);
        }
      }
      break;
    default:
      break;
  }
}

// Each kind of object gets its own pass over the places, so the attacks run after all fighters
// have moved and the status holders after all attacks. InUse is asked again in each pass, so a
// place that falls out of use in one is skipped in the next.
void TFightField::Update() {
  if (TimePassed(250, AnimStamp)) {
    AnimFrame = uint8_t((AnimFrame + 1) % 4);
    AnimStamp = Now();
  }
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (TFightHum* f = Fighter(p); f && f->InUse()) f->Frame();
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (TFightHum* f = Fighter(p); f && f->InUse()) Attacks[size_t(p)]->Frame();
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = Fighter(p);
    if (!f || !f->InUse()) continue;
    Seals[size_t(p)]->Frame();
    Varies[size_t(p)]->Frame();
    Faints[size_t(p)]->Frame();
    Specs[size_t(p)]->Frame();
    Strongs[size_t(p)]->Frame();
  }
  CountDown();
  // The mark is animated only while a fighter is being commanded; below 0 there is none.
  if (CommandedFighter >= 0 && TimePassed(100, MarkStamp)) {
    CursorMarkFrame = uint8_t((CursorMarkFrame + 1) % 6);
    MarkStamp = Now();
  }
  // Runs backwards, so that erasing an entry does not shift those still to be visited.
  for (size_t i = Lights.size(); i-- > 0;) {
    Lights[i]->Update();
    if (Lights[i]->Active == 0) Lights.erase(Lights.begin() + std::ptrdiff_t(i));
  }
}

void TFightField::SortFighters() {
  // The place settles every tie, so the plain sort gives one order, and takes no memory a frame.
  std::sort(FighterList.begin(), FighterList.end(), DrawsBefore);
}

// Gives -1 both for a cell outside the field and for an empty one.
int32_t TFightField::FighterAt(int32_t row, int32_t column) const {
  if (row < 0 || row >= FieldRows || column < 0 || column >= FieldColumns) return -1;
  const TFightCell& cell = Cells[size_t(row)][size_t(column)];
  // An id of 0 marks the cell as empty. ResetFighter clears the id alone, so the place may be left
  // over and counts only after this test.
  return cell.OccupantId == 0 ? -1 : cell.OccupantPlace;
}

// Looks for a fighter whose target point is exactly this one. The lowest place wins, and places
// not in use are compared as well.
int32_t TFightField::FighterHeadingTo(int32_t x, int32_t y) const {
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum* f = Fighter(p);
    if (f && f->TargetX == x && f->TargetY == y) return p;
  }
  return -1;
}

// Searches only while the player is in a fight, and only fighters in use of kind 1 or 2. The -1
// for no match can go straight into Fighter, as RevEmotion does.
int32_t TFightField::FighterIndexOfId(int32_t id) const {
  if (!Player || Player->FightState == 0) return -1;
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum* f = Fighter(p);
    if (f && f->InUse() && f->Id == id && (f->Kind == 1 || f->Kind == 2)) return p;
  }
  return -1;
}

TFightHum* TFightField::CommandedFighterOr(TFightHum* fallback) const {
  TFightHum* f = Fighter(CommandedFighter);
  return f ? f : fallback;
}

void TFightField::StopAllSkills() {
  for (auto& a : Attacks)
    if (a) a->FreeCurrent();
}

// Puts a fresh fighter in the place and frees the cell of the old one. Pointers to the old fighter
// are dead afterwards and have to be fetched again.
void TFightField::ResetFighter(int32_t place) {
  TFightHum* f = Fighter(place);
  if (!f) return;
  if (f->Row < FieldRows && f->Column < FieldColumns) {
    TFightCell& cell = Cells[f->Row][f->Column];
    // A shared cell keeps its occupant and loses just the mark, so it takes a second reset to
    // empty it.
    if (cell.Shared == 0) cell.OccupantId = 0;
    cell.Shared = 0;
  }
  const auto listed = std::find(FighterList.begin(), FighterList.end(), f);
  if (listed == FighterList.end()) return;
  // The old pointer leaves the list before the assignment below destroys its fighter. The new one
  // joins at the end and gets its drawing position at the next SortFighters.
  FighterList.erase(listed);
  Fighters[size_t(place)] = std::make_unique<TFightHum>(place);
  FighterList.push_back(Fighters[size_t(place)].get());
  if (PlacedCount > 0) --PlacedCount;
}

void TFightField::StartDarken(uint8_t from, uint8_t target, uint8_t step) {
  DarkenOn = 0;
  DarkenAlpha = from;
  DarkenTarget = target;
  DarkenStep = step;
  DarkenOn = 1;
}

// Sends an item's picture from one cell to another, and does nothing if either lies outside the
// field. Lights owns the flying picture, and Update erases it once it has gone out.
void TFightField::FlyItemPicture(uint8_t fromRow, uint8_t fromColumn, uint16_t itemId,
                                 uint8_t toRow, uint8_t toColumn) {
  if (fromRow >= FieldRows || fromColumn >= FieldColumns || toRow >= FieldRows ||
      toColumn >= FieldColumns)
    return;
  // This name stays when the item has no picture, that is when its index is below 0.
  std::string name = "1000";
  if (FItem && PicDB) {
    const int32_t index = FItem->GetPictureIndex(itemId);
    if (index >= 0) name = PicDB->GetName(index);
  }
  const TFightCell& from = Cells[fromRow][fromColumn];
  const TFightCell& to = Cells[toRow][toColumn];
  auto light = std::make_unique<TLight>();
  // One picture flying straight at the fighter's speed; it goes out on arrival.
  light->StartByName(name, 100, 1, 1, 1, 3, from.X, from.Y, 255, false, 0, to.X, to.Y, FightSpeed,
                     1);
  Lights.push_back(std::move(light));
}

// Reads a 32-bit fighter id and then one byte of emotion; the reads must keep this order. An id
// that matches no fighter is ignored.
void TFightField::RevEmotion(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t emotion = in.U8();
  if (TFightHum* f = Fighter(FighterIndexOfId(id))) f->SetEmotion(emotion);
}

TFightHum* TFightField::FighterOn(int32_t row, int32_t column) const {
  return Fighter(FighterAt(row, column));
}

// Place 0 belongs to the player's own fighter; the result is null while that place is not in use.
THuman* TFightField::OwnFighter() const {
  TFightHum* own = Fighter(0);
  return own && own->InUse() ? own : nullptr;
}

// A place out of range gives null, so callers can pass on the -1 of a failed search, and
// CommandedFighterOr falls back when no fighter is commanded.
TFightHum* TFightField::Fighter(int32_t place) const {
  return place >= 0 && place < FighterPlaces ? Fighters[size_t(place)].get() : nullptr;
}

int32_t TFightField::FighterPlaceY(const THuman& fighter) const {
  return fighter.ScreenY;
}
