// The world's requests: the event byte, the local player's walks and stops
// with their check bytes, the change record, the arrival on a map, event
// clicks and NPC reports, the check answer, poses and emotes, stopped
// production and the clicked object character.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/request_table.h"
#include "core/settings.h"
#include "hud/emotiom_form.h"
#include "platform/random.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
uint8_t LastWalkMarker = 0;

std::optional<std::string> EventByte(uint8_t) {
  if (!Player) return std::nullopt;
  return MessageHead(3, Player->EventByte);
}

// A walk (1) or stop (2) of the local player, unless its target was sent
// already; the check and marker bytes serve the server's tamper check.
std::optional<std::string> Move(uint8_t subCode) {
  if (!Player) return std::nullopt;
  TPlayer& p = *Player;
  const bool sameTarget = p.TargetX == p.SentTargetX && p.TargetY == p.SentTargetY;
  if (sameTarget && !(p.MapMode == 2 && subCode == 2)) return std::nullopt;
  std::string body = MessageHead(6, subCode);
  body.push_back(char(p.RestPose));
  body += TFConnect::WordToStr2(uint16_t(p.TargetX));
  body += TFConnect::WordToStr2(uint16_t(p.TargetY));
  body.push_back(char(WalkCheckByte(p.Id, p.Level)));
  body.push_back(char(WalkMarkerByte()));
  p.SentTargetX = p.TargetX;
  p.SentTargetY = p.TargetY;
  return body;
}

// The player's change record, filled by the caller just before.
std::optional<std::string> ChangeRecord(uint8_t) {
  if (!Player) return std::nullopt;
  const TPlayer::TPendingRequest& r = Player->PendingRequest;
  return MessageHead(8, 1) + TFConnect::WordToStr2(r.Word) + char(r.Kind) +
         TFConnect::LongToStr4(r.Value) + char(r.Flag);
}

// The event maps whose zones stop the player on its cell before the click
// is reported: 49401-49404, 49411-49414, ... 49441-49444.
bool IsHaltingZoneScene(uint16_t scene) {
  if (scene < 49401 || scene > 49444) return false;
  const int32_t inRow = (scene - 49401) % 10;
  return inRow <= 3;
}

// Event requests hold the event engine until the server answers; staff
// characters send no event clicks.
std::optional<std::string> Event(uint8_t subCode) {
  if (!EventManage) return std::nullopt;
  TEventManage& e = *EventManage;
  std::optional<std::string> body;
  switch (subCode) {
    case 1:
    case 2:
    case 3:
      if (Player && IsStaffId(Player->Id)) return std::nullopt;
      body = MessageHead(20, e.PendingKind) + TFConnect::WordToStr2(e.PendingValue);
      break;
    case 4:
      if (Player && IsHaltingZoneScene(Player->MapNo)) Player->HaltOrStep(3);
      body = MessageHead(20, e.ZoneKind) + TFConnect::WordToStr2(e.ZoneValue);
      break;
    case 6:
      body = MessageHead(20, 6);
      break;
    case 9:
      return MessageHead(20, 9) + char(e.Choice);
    default:
      return std::nullopt;
  }
  e.AwaitingReply = true;
  return body;
}

// Request 22/1: one body per event NPC of the map that the server waits for.
std::vector<std::string> EventNpcReports() {
  std::vector<std::string> bodies;
  if (!EventManage) return bodies;
  const auto& npcs = EventManage->MapNpcs;
  const int32_t last = std::min<int32_t>(EventManage->RoleCount, int32_t(npcs.size()) - 1);
  for (int32_t k = 1; k <= last; ++k) {
    const TEventManage::TMapNpc& npc = npcs[size_t(k)];
    if (npc.Id / 1000 == 20 && npc.Flag == 1)
      bodies.push_back(MessageHead(22, 1) + TFConnect::WordToStr2(uint16_t(k)) +
                       std::string(1, '\0'));
  }
  return bodies;
}

// The answer to the server's check question.
std::optional<std::string> CheckAnswer(uint8_t) {
  if (!Player) return std::nullopt;
  return MessageHead(25, 41) + char(Player->CheckByte);
}

std::optional<std::string> Emote(uint8_t) {
  if (!Px_EmotiomForm) return std::nullopt;
  return MessageHead(32, 1) + char(Px_EmotiomForm->EmotionNumber);
}

// A one-shot action that begins, with its pose.
std::optional<std::string> PoseBegins(uint8_t) {
  if (!Player) return std::nullopt;
  return MessageHead(32, 2) + char(Player->Pose);
}

std::optional<std::string> ClickedObject(uint8_t) {
  if (!HumManage) return std::nullopt;
  return MessageHead(41, 1) + char(uint8_t(HumManage->ClickIndex));
}

constexpr std::array WorldRows{
    TRequestRow{3, WholeCode, EventByte},
    TRequestRow{6, 1, Move},
    TRequestRow{6, 2, Move},
    TRequestRow{8, 1, ChangeRecord},
    TRequestRow{12, 1, BarePair<12>},
    TRequestRow{20, 1, Event},
    TRequestRow{20, 2, Event},
    TRequestRow{20, 3, Event},
    TRequestRow{20, 4, Event},
    TRequestRow{20, 6, Event},
    TRequestRow{20, 9, Event},
    TRequestRow{22, 1, nullptr, EventNpcReports},
    TRequestRow{25, 41, CheckAnswer},
    TRequestRow{32, 1, Emote},
    TRequestRow{32, 2, PoseBegins},
    TRequestRow{32, 3, BarePair<32>},  // the one-shot action ends
    // A production, a building work or feather making stops.
    TRequestRow{39, 50, BarePair<39>},
    TRequestRow{39, 51, BarePair<39>},
    TRequestRow{39, 54, BarePair<39>},
    TRequestRow{41, 1, ClickedObject},
    TRequestRow{41, 2, BarePair<41>},
    TRequestRow{46, 1, BarePair<46>},
};
}  // namespace

TRequestRows WorldRequests() {
  return WorldRows;
}

uint8_t WalkCheckByte(int32_t id, uint8_t level) {
  const uint32_t u = uint32_t(id);
  return uint8_t(u ^ u >> 8 ^ u >> 16 ^ u >> 24 ^ level ^ ClientSettings.WalkCheckKey);
}

uint8_t WalkMarkerByte() {
  LastWalkMarker = uint8_t(Random(128) + (ClientSettings.WalkMarkerRange == 1 ? 128 : 0));
  return LastWalkMarker;
}

uint8_t FightCommandMarkByte() {
  return uint8_t(Random(LastWalkMarker));
}
