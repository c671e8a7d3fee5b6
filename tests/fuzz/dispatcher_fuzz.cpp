// Arbitrary message bodies straight into the dispatcher, for every code it
// knows: no crash, no read past the body. A failed read raises, as the
// receive pump expects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "hud/will_close_form.h"
#include "items/inn_forms.h"
#include "items/managers.h"
#include "platform/application.h"
#include "world/humans.h"
#include "world/player.h"

namespace {
void Setup() {
  Application = new TApplication;
  FCtrl = new TFCtrl;
  SedQueue = new TStringList;
  RevQueue = new TStringList;
  FConnect = new TFConnect;
  Form1 = new TForm1;
  Player = new TPlayer;
  WillCloseForm = new TKo_WillCloseForm1;
  INNAnsForm = new TINNAnsForm;
  HumManage = new THumManage;
  TeamManage = new THx_TeamManage;
  FNpcManage = new TFNpcManage;
  GmManage = new TGmManage;
  TradeManage = new TTradeManage;
  TradeFNpcManage = new TTradeFNpcManage;
  LifeManage = new TLifeManage;
  Tq_DragonBoat = new TTq_DragonBoat;
  NzBatterManage = new TNzBatterManage;
  Nz_WaterBattleManage = new TNz_WaterBattleManage;
  ConnectionOpen = 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (Setup(), true);
  (void)ready;
  if (size == 0) return 0;
  FCtrl->DispatchHold = 0;
  SedQueue->Clear();
  const uint8_t code = uint8_t(data[0] % 200);
  // A copy of exactly the body's bytes, so that a read past it is caught.
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    FConnect->Receive(code, body);
  } catch (const EReaderError&) {
  }
  return 0;
}
