// The mini-game manager runs one game at a time; each game's object lives in the global of its
// kind only while that game runs. Which game hears which mouse event is the table below: the
// games of kinds 1 and 6 take input only through their windows.
#include "games/sport_manage.h"

#include <array>

#include "core/protocol.h"
#include "games/bi_da_xiao.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/sbd_manager.h"
#include "games/sport_demo.h"
#include "games/zm_chess_main.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "world/events/event_manage.h"

TSportManage* SportManage = nullptr;

// The lookup runs twice because FindInPacks is given the chance to bring the picture into the
// store; its own result is not used, only what the second lookup then finds. A picture already in
// the store never reaches the packs. Without a PicDB the answer is -1, the same as for a missing
// picture, so callers test one value.
int32_t SportPicture(const std::string& name, uint8_t kind) {
  if (!PicDB) return -1;
  const auto index = [&] {
    return kind == PackKindJpeg ? PicDB->GetJpegIndex(name) : PicDB->GetIndex(name);
  };
  if (const int32_t found = index(); found != -1) return found;
  PicDB->FindInPacks(name, kind, 0);
  return index();
}

namespace {
// The order of the values is the column order of TSportRoute::Hears, since SportHears casts the
// value to an index.
enum class TSportEvent { Click, DblClick, MouseDown, MouseUp, MouseMove };

struct TSportRoute {
  uint8_t Kind;
  std::array<bool, 5> Hears;  // by TSportEvent
};

// A row does two jobs: it makes the kind startable, and its flags gate the mouse. A new kind needs
// a row here and a case in StartGame, FreeGame and OnRunning; with the row alone, StartGame would
// fall to its default and build the demonstration scene.
constexpr std::array<TSportRoute, 6> SportRoutes{{
    {1, {false, false, false, false, false}},
    {2, {true, true, true, true, true}},
    {3, {true, false, true, true, true}},
    {4, {false, false, true, false, true}},
    {6, {false, false, false, false, false}},
    {255, {true, true, true, true, true}},
}};

// An unlisted kind hears nothing. That covers 0, so mouse events are dropped here while no game
// runs.
bool SportHears(uint8_t kind, TSportEvent event) {
  for (const TSportRoute& r : SportRoutes)
    if (r.Kind == kind) return r.Hears[size_t(event)];
  return false;
}

bool SportKindListed(uint8_t kind) {
  for (const TSportRoute& r : SportRoutes)
    if (r.Kind == kind) return true;
  return false;
}

// Takes the pointer by reference so that the global itself is emptied, not a copy. T is the game's
// own class, so the object is deleted through its concrete type.
template <typename T>
void SportFree(T*& game) {
  delete game;
  game = nullptr;
}
}  // namespace

TSportManage::~TSportManage() {
  FreeGame();
}

void TSportManage::StartGame(uint8_t kind) {
  // Tested before FreeGame, so an unknown kind leaves the running game untouched. Starting the
  // kind that already runs replaces its object with a new one.
  if (!SportKindListed(kind)) return;
  // The server ends a game before it starts another; should it not, the old object goes
  // rather than lingering behind a kind that no longer names it.
  FreeGame();
  switch (kind) {
    case 1:
      Oy_BiDaXiao = new TOy_BiDaXiao;
      break;
    case 2:
      SBDManager = new TSBDManager;
      break;
    case 3:
      Oy_ZMChessMain = new TOy_ZMChessMain;
      break;
    case 4:
      LottoManager = new TLottoManager;
      break;
    case 6:
      MachineManager = new TMachineManager;
      break;
    default:
      SportDemo = new TSportDemo;
      break;
  }
  // Set only once the object exists; while a game's constructor runs, Kind is still 0.
  Kind = kind;
}

void TSportManage::FreeGame() {
  switch (Kind) {
    case 1:
      SportFree(Oy_BiDaXiao);
      break;
    case 2:
      SportFree(SBDManager);
      break;
    case 3:
      SportFree(Oy_ZMChessMain);
      break;
    case 4:
      SportFree(LottoManager);
      break;
    case 6:
      SportFree(MachineManager);
      break;
    case 255:
      SportFree(SportDemo);
      break;
    default:
      return;
  }
  Kind = 0;
}

// Only asks: the object and Kind stay, so the game goes on being stepped and drawn until FreeGame
// or StartGame is called.
void TSportManage::QuitGame() {
  if (FConnect) FConnect->Send(57, 1);
  if (EventManage) EventManage->AwaitingReply = true;
}

TBaseSport* TSportManage::Sport() const {
  switch (Kind) {
    case 2:
      return SBDManager;
    case 4:
      return LottoManager;
    case 255:
      return SportDemo;
    default:
      return nullptr;
  }
}

// The generic lambda is compiled once for each game class, so calls go to the concrete type and
// need no common base. Whatever is passed in must therefore compile for all six classes.
template <typename F>
void TSportManage::OnRunning(F&& call) const {
  const auto on = [&call](auto* game) {
    if (game) call(*game);
  };
  switch (Kind) {
    case 1:
      on(Oy_BiDaXiao);
      break;
    case 2:
      on(SBDManager);
      break;
    case 3:
      on(Oy_ZMChessMain);
      break;
    case 4:
      on(LottoManager);
      break;
    case 6:
      on(MachineManager);
      break;
    case 255:
      on(SportDemo);
      break;
    default:
      break;
  }
}

void TSportManage::Update() {
  OnRunning([](auto& game) { game.Update(); });
}

void TSportManage::Draw() {
  OnRunning([](auto& game) { game.Draw(); });
}

// The games of kinds 1, 4 and 6 draw nothing above the overlays.
void TSportManage::DrawOver() {
  // The requires test is settled per class at compile time, so a game without DrawOver gets an
  // empty call instead of a build error.
  OnRunning([](auto& game) {
    if constexpr (requires { game.DrawOver(); }) game.DrawOver();
  });
}

void TSportManage::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (!SportHears(Kind, TSportEvent::MouseDown)) return;
  // Kind 3 is called through its own global because Sport() returns null for it.
  if (Kind == 3) {
    if (Oy_ZMChessMain) Oy_ZMChessMain->MouseDown(button, shift, x, y);
  } else if (TBaseSport* s = Sport()) {
    s->MouseDown(button, shift, x, y);
  }
}

void TSportManage::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (!SportHears(Kind, TSportEvent::MouseUp)) return;
  if (Kind == 3) {
    if (Oy_ZMChessMain) Oy_ZMChessMain->MouseUp(button, shift, x, y);
  } else if (TBaseSport* s = Sport()) {
    s->MouseUp(button, shift, x, y);
  }
}

void TSportManage::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (!SportHears(Kind, TSportEvent::MouseMove)) return;
  if (Kind == 3) {
    if (Oy_ZMChessMain) Oy_ZMChessMain->MouseMove(shift, x, y);
  } else if (TBaseSport* s = Sport()) {
    s->MouseMove(shift, x, y);
  }
}

void TSportManage::Click() {
  if (!SportHears(Kind, TSportEvent::Click)) return;
  if (Kind == 3) {
    if (Oy_ZMChessMain) Oy_ZMChessMain->Click();
  } else if (TBaseSport* s = Sport()) {
    s->Click();
  }
}

// No branch for kind 3 here: its DblClick column is false, so the event has already been turned
// away.
void TSportManage::DblClick() {
  if (!SportHears(Kind, TSportEvent::DblClick)) return;
  if (TBaseSport* s = Sport()) s->DblClick();
}
