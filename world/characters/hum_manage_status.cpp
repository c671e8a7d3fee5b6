// The character manager's share of the status messages: transformations
// into an NPC's figure and back, and level-ups.
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "media/sound.h"
#include "platform/files.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
// A transformed figure plays this action at rest.
constexpr uint8_t TransformAction = 8;
constexpr size_t TransformEntrySize = 6;

// The figure shown again, so that it draws the new look.
template <typename Window>
void ShowAgainIfVisible(Window* window) {
  if (window && window->Visible) window->Show();
}
}  // namespace

void THumManage::ReceiveTransform(const std::string& data) {
  // The entries start after the sub-code; an entry cut short at the end is no entry.
  const size_t count = data.size() > 1 ? (data.size() - 1) / TransformEntrySize : 0;
  TBodyReader in = TBodyReader::Message(data, 1);
  THuman figures(-1);
  for (size_t i = 0; i < count; ++i) {
    const int32_t id = in.I32();
    const uint16_t npcId = in.U16();
    const bool own = IsLocalPlayerId(id);
    THuman* target = own ? static_cast<THuman*>(Player) : OnMap(id);
    if (!target) continue;
    figures.LoadNpcRecord(npcId, false);
    if (npcId != 0) {
      target->BodyType = 0;
      target->LookNo = figures.LookNo;
      target->Dyes = figures.Dyes;
      target->SetAction(TransformAction);
      target->RestPose = target->Pose;
      if (own) {
        ShowAgainIfVisible(Px_StatusInfoForm);
        ShowAgainIfVisible(Px_EquipForm2);
      }
    } else if (own) {
      if (const TWorldPlayer* self = WorldPlayers[0]) {
        target->BodyType = self->BodyType;
        target->LookByte = self->LookByte;
        target->HeadNo = self->HeadNo;
        target->LookNo = self->LookNo;
        target->Dyes = self->Dyes;
      }
    } else if (const TWorldPlayer* cached = WHumManage ? WHumManage->GetById(id) : nullptr) {
      target->BodyType = cached->BodyType;
    }
  }
}

void THumManage::ReceiveLevelUp(int32_t id) {
  if (IsLocalPlayerId(id)) {
    Player->ShowRisingText("LevelUP", 0);
    PlayEffect(AppPath + "sound\\WA0013.wav");
  } else if (TPlayers* other = OnMap(id)) {
    other->ShowRisingText("LevelUP", 0);
  }
}
