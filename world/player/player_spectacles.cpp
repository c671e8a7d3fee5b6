// The spectacles around the local player: the magic bean that lifts it out of the screen, the
// walking visitor, and the windows a map change closes.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "games/apparatus_menu.h"
#include "games/me_extractor.h"
#include "games/tactics_form.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_mix_form.h"
#include "hud/emotiom_form.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inter_form.h"
#include "items/money_account_form.h"
#include "items/money_menu.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "items/throw_moeny_menu.h"
#include "items/vender_menu.h"
#include "items/ware_menu.h"
#include "media/light.h"
#include "platform/clock.h"
#include "social/army_recruit.h"
#include "social/child_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t BeanStandMs = 5000;
constexpr uint8_t BeanGrownFrame = 9;  // the growing plant's last frame, counted from 0
constexpr int32_t VisitorDistance = 400;

// Restarts the light where it already stands, so the plant takes the seed's place. The first frame
// and the loop flag tell growing from swaying.
void StartBeanPlant(TLight& light, uint32_t interval, uint8_t first, bool loop) {
  light.StartByName("MagicBean2", interval, first, 10, 10, 1, light.GroundX, light.GroundY, 255,
                    loop, 25, 0, 0, 0.36, 1);
}

void HideWindow(TPx_GrBasic* window) {
  if (window && window->Visible) window->Hide();
}
}  // namespace

// Starts the flight unless a stall, a mount or a running flight prevents it. FlyByte 0 is the
// standing phase and 1 the rising one; FlyValueB is the lift above the ground in pixels.
void TPlayer::StartMagicBean(const std::string&) {
  if (StallOpen || RidingMount || FlyState) return;
  MagicBeanLight = std::make_unique<TLight>();
  ShowShadow = 0;
  FlyByte = 0;
  FlyState = 1;
  MagicBeanStarted = 1;
  MagicBeanShown = 0;
  // The light takes its place from ScreenY before the lines below set that anew from the map
  // position.
  MagicBeanLight->StartByName("MagicBean1", 1000, 1, 4, 4, 2, ScreenX + 10, ScreenY - 20, 255,
                              false, 25, 0, 0, 0.36, 1);
  FlyValueA = GetTickCount();
  ScreenY = JumpBaseY = Y - MapViewY();
  FlyValueB = 0;
  FlyValueC = 0;
}

// Drives the flight from frame to frame: the player stands, then rises, while the light passes
// from seed to growing plant to swaying plant. Leaving the top of the screen ends it.
void TPlayer::DrawMagicBean() {
  if (!FlyState || !MagicBeanLight) return;
  TLight& light = *MagicBeanLight;
  light.Draw(true);
  if (FlyByte == 0) {
    SetAction(ActStand);
    Pose = ActStand;
    // After five seconds on the ground the player changes to the rising phase.
    if (TicksPassed(BeanStandMs, FlyValueA)) {
      FlyByte = 1;
      FlyValueA = GetTickCount();
      SetAction(ActWalk);
      Pose = ActWalk;
    }
  }
  // The seed's animation does not loop, so the light goes inactive at its end. MagicBeanStarted at
  // 0 then marks the plant as growing.
  if (light.Active == 0) {
    // The seed has sprouted: the plant grows.
    StartBeanPlant(light, 1000, 1, false);
    MagicBeanStarted = 0;
  }
  // Setting MagicBeanStarted back to 1 makes this fire once per growth; MagicBeanShown hands over
  // to the next step in the same call.
  if (MagicBeanStarted == 0 && light.FrameIndex == BeanGrownFrame) {
    MagicBeanShown = 1;
    MagicBeanStarted = 1;
  }
  if (MagicBeanShown) {
    // Grown: its last two frames sway.
    StartBeanPlant(light, 100, 9, true);
    MagicBeanShown = 0;
  }
  // With ScreenY at 300, a lift of 300 reaches the top edge. EndMagicBean clears FlyState, so the
  // request goes out once, and it destroys the light, so nothing may use the reference after it.
  if (ScreenY - FlyValueB <= 0) {
    if (FConnect) FConnect->Send(23, 45);
    EndMagicBean();
  }
}

void TPlayer::EndMagicBean() {
  MagicBeanLight.reset();
  FlyByte = 0;
  FlyState = 0;
  MagicBeanStarted = 0;
  MagicBeanShown = 0;
  // The lift is taken into ScreenY before it is cleared; the other order would put the player back
  // on its old height.
  ScreenY -= FlyValueB;
  FlyValueB = 0;
  FlyValueC = 0;
  ShowShadow = 1;
}

namespace {
// The visitor walks from the player's place to the map's right edge (out) or from 400 pixels
// right of the player to the player (in).
void StartVisitorWalk(THuman& visitor, const TPlayer& p, bool walkOut) {
  const int32_t shift = walkOut ? 0 : VisitorDistance;
  visitor.X = p.X + shift;
  visitor.Y = p.Y;
  visitor.ScreenX = p.ScreenX + shift;
  visitor.ScreenY = p.ScreenY;
  visitor.TargetX = walkOut ? (Map ? Map->Width : 0) : p.X;
  visitor.TargetY = p.Y;
  visitor.MoveTime = GetTickCount();
  // Idle is cleared so that DrawVisitor waits for this walk to finish before it starts the next
  // one.
  visitor.Idle = false;
  // The heading needs both the start and the target, so it is worked out last.
  visitor.Pose = visitor.DirectionTo(visitor.X, visitor.Y, visitor.TargetX, visitor.TargetY);
}
}  // namespace

// Reuses the figure if one is still there. Mode 1 walks out first and mode 2 walks in first;
// another mode starts no walk.
void TPlayer::ReceiveVisitor(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t npcId = in.I32();
  const uint8_t mode = in.U8();
  if (!FigureC) FigureC = std::make_unique<THuman>(-1);
  THuman& visitor = *FigureC;
  visitor.LoadNpcRecord(uint16_t(npcId), false);
  visitor.Speed = 0.36;
  // The visitor 38021 is drawn at half size.
  visitor.EffectA = 5;
  visitor.StatusMark = 172;
  FigureCByte = mode;
  if (mode == 1) StartVisitorWalk(visitor, *this, true);
  if (mode == 2) StartVisitorWalk(visitor, *this, false);
}

// Moves and draws the visitor, and acts when a walk has ended. Mode 1 goes out, then in; mode 2
// goes in, then out. FigureCByte 0 marks the second walk, after which the figure is removed.
void TPlayer::DrawVisitor() {
  if (!FigureC) return;
  THuman& visitor = *FigureC;
  visitor.Step();
  visitor.DrawFigure(1, 1, 255);
  if (!visitor.Idle) return;
  switch (FigureCByte) {
    case 1:
      StartVisitorWalk(visitor, *this, false);
      FigureCByte = 0;
      break;
    case 2:
      StartVisitorWalk(visitor, *this, true);
      FigureCByte = 0;
      break;
    default:
      FigureC.reset();
      break;
  }
}

// The first group of windows closes on any call; the second only on a race map or when MapMode is
// not 0.
void TPlayer::CloseWindowsOnMapChange() {
  for (TPx_GrBasic* w : std::initializer_list<TPx_GrBasic*>{
           InterForm, Px_AskPanel, Px_ArmyRecruit, MoneyAccountForm, ThingAccountForm, Hx_WareMenu,
           ThingSaleForm, INNAskForm, INNFNpcForm, ShipSkillTreeForm, WaterWarInnForm,
           WaterWarBankForm, WaterWarInnAskForm, WaterWarMixForm, Tq_MEExtractor, Tq_TacticsForm,
           Px_ChildForm})
    HideWindow(w);
  const bool raceMap = IsRaceMap(MapNo);
  if (MapMode == 0 && !raceMap) return;
  for (TPx_GrBasic* w :
       std::initializer_list<TPx_GrBasic*>{Hx_MoneyMenu, Hx_ThrowMoenyMenu, Hx_VenderMenu,
                                           Px_StatusInfoForm, Px_EquipForm2, Tq_ApparatusMenu})
    HideWindow(w);
  // Cleared apart from the hiding, since HideWindow does nothing for a menu that is already
  // hidden.
  if (Tq_ApparatusMenu) Tq_ApparatusMenu->WalkActive = false;
  if (raceMap) HideWindow(Px_EmotiomForm);
}
