// The local player's move into an event map, which message 12 leaves pending
// in the protocol object with the receive pump held.
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/water_manage.h"
#include "items/gd_thing_manage.h"
#include "items/scene_table.h"
#include "platform/codepage.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"

namespace {
constexpr size_t EventNameLength = 20;
constexpr uint16_t SquareSceneKey = 59401;
constexpr uint16_t SquareMapNo = 12003;

// An entry that fails half way must not leave the receive pump held for
// good: nothing else would release it.
class TReleaseHoldOnError {
 public:
  // Runs on every way out of the entry, and releases the hold unless Disarm was called first.
  ~TReleaseHoldOnError() {
    if (!armed_) return;
    if (EventManage) EventManage->EntryPending = 0;
    if (FCtrl) FCtrl->DispatchHold = 0;
  }
  void Disarm() { armed_ = false; }

 private:
  bool armed_ = true;
};
}  // namespace

// Works in a fixed order: it fills Entry from the Pending fields and the scene record, enters the
// map, releases the hold, clears what the old map left, answers the server, then sets up sky, map
// frame and water for the new map.
void TFConnect::EnterPendingEventMap() {
  if (!EventManage || EventManage->EntryPending == 0) return;
  TEventManage& events = *EventManage;
  TReleaseHoldOnError guard;

  if (HumManage) HumManage->EntryValue = 0;
  // Read before EnterEventMap, so the scene record is looked up by the map number the player has
  // at that moment.
  const uint16_t scene = Player ? Player->MapNo : 0;
  const uint8_t sceneIndex = uint8_t(PendingSceneIndex);
  TEp_Scene::TRecord record{};
  if (Ep_Scene) Ep_Scene->GetRecord(scene, sceneIndex, record);
  // The record begins with its key, low byte first: bytes 9 and 232 give 9 + 232 * 256 = 59401.
  const uint16_t recordScene = uint16_t(record[0] | record[1] << 8);
  events.Entry.Name = TEp_Scene::NameOf(record).substr(0, EventNameLength);

  events.Entry.MapNo = uint16_t(PendingMapNo);
  events.Entry.X = PendingX;
  events.Entry.Y = PendingY;
  // A scene index beyond the event records gives flag 0 instead of reading past them.
  events.Entry.Flag =
      sceneIndex < events.EventRecords.size() ? events.EventRecords[sceneIndex][0] : 0;
  if (HumManage) HumManage->EventName = events.Entry.Name;

  events.EnterEventMap();

  // Both the record's key and the target map must match. The name has to be replaced before
  // ShowPendingMessage and after EventName has been set from the record.
  if (recordScene == SquareSceneKey && events.Entry.MapNo == SquareMapNo)
    events.Entry.Name = cp874("ลานกว้างจัวจวิ้น");
  events.ShowPendingMessage();

  events.EntrySecond = 0;
  events.EntryPending = 0;
  if (FCtrl) FCtrl->DispatchHold = 0;
  // Both flags are down by now, so a failure in the steps below has no hold left to release.
  guard.Disarm();

  if (HumManage) HumManage->ClearPlayers();
  if (GdThingManage) GdThingManage->ClearAll();
  if (Player) {
    Player->EntryState1 = 0;
    Player->EntryState2 = 0;
  }
  if (HumManage) {
    HumManage->ClearNpcs();
    HumManage->ClearObjectHumans();
    HumManage->ClearFireworks();
  }
  if (Player) Player->ClearSideLights();
  if (EffectManage) {
    EffectManage->ClearBribes();
    EffectManage->ClearFireworks();
    EffectManage->ClearWaterBalls();
  }

  Send(12, 1);

  // While a mode 2 movie holds its last frame, the frame timer returns before drawing the world;
  // resetting both values lets the world be drawn again.
  if (Form1 && FCtrl && Form1->MovieStill != 0 && FCtrl->MovieMode == 2) {
    Form1->MovieStill = 0;
    FCtrl->MovieMode = 0;
  }
  if (!Player) return;
  TPlayer& p = *Player;
  // Clouds drift over the maps of scene mode 0 only.
  if (p.SceneMode == 0 && CloudManage) {
    CloudManage->Build();
    CloudManage->SetDirection(32);
    CloudManage->SetSpeed(3);
  }

  if (HumManage) HumManage->SceneNo = p.MapNo;
  p.ChariotByte = 0;

  if (px_MapFrame) {
    if (p.InMiniMapMode()) {
      px_MapFrame->SetMap(Map);
      px_MapFrame->Show();
    } else {
      px_MapFrame->ShowSmall();
      px_MapFrame->Hide();
    }
  }

  p.SetMapRoles();
  p.CloseWindowsOnMapChange();

  if (WaterManage) WaterManage->EnterMap();
  if (EffectManage) EffectManage->SetMapWeather(p.MapNo);
  if (Map) Map->PieceWarningShown = false;
  if (HumManage) HumManage->ClearObjectList();
  p.SetCart(p.CartKind, p.CartVariant);
  p.RefreshAfterEntry();
}
