// The mini-game manager runs one game at a time; each game's object lives in
// the global of its kind only while that game runs.
#include "games/sport_manage.h"
#include "games/bi_da_xiao.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/sbd_manager.h"
#include "games/zm_chess_main.h"

TSportManage* SportManage = nullptr;

TSportManage::~TSportManage() {
  FreeGame();
}

void TSportManage::StartGame(uint8_t kind) {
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
      return;
  }
  GameKind = kind;
}

void TSportManage::FreeGame() {
  delete Oy_BiDaXiao;
  Oy_BiDaXiao = nullptr;
  delete SBDManager;
  SBDManager = nullptr;
  delete Oy_ZMChessMain;
  Oy_ZMChessMain = nullptr;
  delete LottoManager;
  LottoManager = nullptr;
  delete MachineManager;
  MachineManager = nullptr;
  GameKind = 0;
}
