#include "core/cursors.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "items/equip_manage.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/hum_manage.h"
#include "world/w_hum_manage.h"

// Not built yet: the picture packs, the in-game windows and the animation sets. Runs on the
// loading thread; what exists is made in the order of the start, and the frame loop starts last.
void TForm1::LoadGame() {
  DrawLoadingFrame();
  Px_HInputDevice = new TPx_HInputDevice;
  Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  Px_MsgPanel->Setup("panel10", 250, 120, 300, 145, true, 0, 0, 50, 50);
  Px_MsgPanel->SetModal(false);
  Px_UIHandler->Add(Px_MsgPanel);
  Px_AskPanel = new TPx_TalkMsgFormPlus;
  Px_UIHandler->Add(Px_AskPanel);
  HumManage = new THumManage;
  HumManage->SetClickObject(-1);
  WHumManage = new TWHumManage;
  EquipManage = new TEquipManage;
  DrawLoadingFrame();
  GameCursor = new Tgw_Cursor;
  DXTimer1->SetEnabled(true);
  if (Application) Application->Post([this] { SystemMenuClose = true; });
}

void TForm1::DrawLoadingFrame() {
  const int32_t surfaceWidth = DXDraw1->SurfaceWidth();
  const int32_t surfaceHeight = DXDraw1->SurfaceHeight();
  if (LoadAnimPic != -1 && PicDB) {
    const int32_t top = LoadAnimFrame * LoadAnimHeight;
    PicDB->DrawColorKeyRect(LoadAnimPic, surfaceWidth / 2 - LoadAnimWidth / 2,
                            surfaceHeight - LoadAnimHeight - 150,
                            TRect{0, top, LoadAnimWidth, top + LoadAnimHeight});
  }
  DrawStillBuf();
  DXDraw1->Flip();
  LoadAnimFrame = LoadAnimFrame >= 3 ? 0 : uint8_t(LoadAnimFrame + 1);
}
