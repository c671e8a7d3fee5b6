#include <exception>
#include <string>

#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/dragon_boat.h"
#include "games/gs_form.h"
#include "hud/block_msg_list.h"
#include "hud/emotiom_form.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/skill_form.h"
#include "hud/system_form.h"
#include "hud/test_form1.h"
#include "items/vender_menu.h"
#include "media/ground.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "platform/swallowed_exceptions.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

namespace {
// The start-up music belongs to the screens before the world.
void CloseStartMusic() {
  if (!SoundReady || !Form1 || !Form1->MediaPlayer1 || !Form1->MediaPlayer1->Enabled) return;
  TMediaPlayer& music = *Form1->MediaPlayer1;
  try {
    music.Close();
  } catch (...) {
    NoteSwallowed("TFCtrl::EnterMap, closing the start-up music", std::current_exception());
  }
  music.Enabled = false;
}

template <typename TWindow>
void ResetAndShow(TWindow* window, void (TWindow::*reset)()) {
  if (!window) return;
  (window->*reset)();
  window->Show();
}
}  // namespace

// Nothing here is caught but the music's close: a step that fails (a map
// that cannot be read, a window that cannot reset) ends the entry there, and
// the receive pump reports it.
void TFCtrl::EnterMap() {
  CloseStartMusic();

  if (Map) {
    Map->ReadMapFile(AppPath + "data\\" + std::to_string(Player ? Player->MapNo : 0) + ".Map");
    Map->SetViewOrigin(0, 0);
    Map->PieceWarningShown = false;
  }
  // The scene's tables go before the map's blob is read, as at an event
  // map's entry: a map without a blob keeps nothing of the map before, and
  // what a blob read fills is converted to world pixels once.
  if (EventManage) {
    EventManage->ClearScene();
    EventManage->LoadScene();
  }
  if (Hx_OptionForm) Hx_OptionForm->LoadOptions();
  if (EventManage) EventManage->ShowPendingMessage();
  MapOnceFlags.fill(0);
  if (Player && Player->InMiniMapMode() && px_MapFrame) {
    px_MapFrame->Show();
    px_MapFrame->SetMap(Map);
  }

  // The login background is made again by the game-state reset.
  delete Ground;
  Ground = nullptr;

  DisconnectShown = 0;
  SetInWorld(1);
  if (Form1) Form1->PotionStamp = GetTickCount();
  if (Ym_OfficerView) Ym_OfficerView->Clear();
  if (HumManage) HumManage->IdTable.fill(0);
  if (FConnect) FConnect->Send(37, 1);
  if (Player) Player->RememberedPositions.fill(TPoint{Player->X, Player->Y});
  ClearSkillBooks();

  if (Px_SkillForm) Px_SkillForm->Reset();
  ResetAndShow(Px_MainStatus, &TPx_MainStatus::Reset);
  // Nothing else reaches the developer's panels: the test panel stands for those it serves.
  if (Ko_TestForm1 && Player && ShowsTestPanel(Player->Id)) Ko_TestForm1->SetVisible(true);
  ResetAndShow(Px_InputBar, &TPx_InputBar::Reset);
  ResetAndShow(Px_HotKeyForm, &TPx_HotKeyForm::ClearSlots);
  ResetAndShow(TalkMsgForm, &TTalkMsgForm::ClearAll);

  if (Px_SystemForm) Px_SystemForm->LoadSkin();
  if (Px_EmotiomForm) Px_EmotiomForm->LoadShortcuts();
  if (Px_BlockMsgList) Px_BlockMsgList->LoadFromFile();

  if (Ix_mansel) Ix_mansel->ClearFields();
  if (Ub_GSForm) Ub_GSForm->Reset();

  if (Px_MsgPanel) Px_MsgPanel->Setup("panel4", 100, 20, 300, 145, true, 0, 0, 50, 50);
  if (Form1) Form1->StartTransition(2);
  if (Hx_VenderMenu) Hx_VenderMenu->ClearMarks();
  if (Tq_DragonBoat) Tq_DragonBoat->ArenaOpen = false;
  if (Player) Player->DragonBoatState = 0;
}

// Which side of a camp line of a war map the point lies on. Layout 5 has
// its line falling the other way.
uint8_t TFCtrl::TestLineSide(int32_t x, int32_t y, uint8_t boundary, uint8_t layout) {
  static constexpr double Offsets[3][4] = {
      {1296, 0, -855, 80},    // layouts 1 and 3
      {1286, -30, -855, 50},  // layouts 2 and 4
      {1048, 0, -1088, 80},   // layout 5
  };
  double c = 0;
  if (boundary >= 1 && boundary <= 4 && layout >= 1 && layout <= 5) {
    const int row = layout == 5 ? 2 : (layout % 2 == 1 ? 0 : 1);
    c = Offsets[row][boundary - 1];
  }
  const double px = x;
  const double py = y;
  if (layout == 5)
    AreaSide = py + 0.5 * px > c + 2026 ? 1 : 0;
  else
    AreaSide = py - 0.53333 * px > c + 506.6 ? 1 : 0;
  return AreaSide;
}
