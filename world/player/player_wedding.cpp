// The world's part of a wedding: the vow question put to the partner and its answer, the
// blessing and the notice in the chat window, and the celebration over the couple.
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t VowAccepted = 2;
constexpr uint8_t VowRefused = 1;

// The vow names the partner as husband or wife by the body the partner has.
std::string VowQuestion(const THuman& partner) {
  switch (partner.BodyType) {
    case 1:
      return cp874("ท่านยินยอมรับ  ") + partner.Name + " " + cp874("เป็นสามี ดูแลเขาตลอดชีวิตหรือไม่?");
    case 2:
      return cp874("ท่านยินยอมรับ ") + partner.Name + " " + cp874("เป็นภรรยา ปกป้องเธอตลอดชีวิตหรือไม่?");
    default:
      return {};
  }
}

const TWorldPlayer* Cached(int32_t id) {
  return id != 0 && WHumManage ? WHumManage->GetById(id) : nullptr;
}

void AnnounceFor(const TPlayer& player, const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(player.Id, text, 0);
}
}  // namespace

void TPlayer::ReceiveVowQuestion(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  ProposerId = in.I32();
  const uint16_t npcIndex = in.U16();
  const TPlayers* partner = HumManage ? HumManage->OnMap(ProposerId) : nullptr;
  if (!partner || !Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(MapNpcAt(npcIndex), false);
  Px_AskPanel->Ask(
      VowQuestion(*partner), true,
      [] {
        if (Player) Player->VowYes();
      },
      [] {
        if (Player) Player->VowNo();
      });
}

void TPlayer::VowYes() {
  VowAnswer = VowAccepted;
  if (FConnect) FConnect->Send(45, 3);
}

void TPlayer::VowNo() {
  VowAnswer = VowRefused;
  if (FConnect) FConnect->Send(45, 3);
}

void TPlayer::ReceiveWeddingBlessing(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const TWorldPlayer* a = Cached(in.I32());
  const TWorldPlayer* b = Cached(in.I32());
  if (!a || !b) return;
  AnnounceFor(*this, cp874(" ขออวยพร ") + a->Name + cp874(" กับ ") + b->Name +
                         cp874(" ได้แต่งงานเป็นสามีภรรยาแล้ว!"));
}

void TPlayer::ReceiveWeddingNotice(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  // The local player is not in the cache of other players; its own name stands for it.
  auto nameOf = [this](int32_t id) -> std::string {
    if (id == 0) return {};
    const TWorldPlayer* cached = Cached(id);
    return cached ? cached->Name : Name;
  };
  const std::string a = nameOf(in.I32());
  const std::string b = nameOf(in.I32());
  if (a.empty() || b.empty()) return;
  AnnounceFor(*this,
              a + cp874(" กับ ") + b +
                  cp874(" กำลังจะก้าวเดินบนพรมแดงเข้าสู่หอพิธี "
                        "ยินดีต้อนรับทุกท่านเข้าร่วมมอบเงินของขวัญและจุดประทัด มาร่วมอวยพรคู่บ่าวสาวนี้ด้วยกัน"));
}

void THumManage::ReceiveWeddingCouple(const std::string& data) {
  // The ids fill the body from offset 2 on; a last id cut short is no id.
  const size_t count = data.size() >= 1 ? (data.size() - 1) / 4 : 0;
  TBodyReader in = TBodyReader::Message(data, 1);
  for (size_t k = 0; k < count; ++k) {
    const int32_t id = in.I32();
    if (IsLocalPlayerId(id)) {
      Player->StartRingLight();
    } else if (TPlayers* other = OnMap(id)) {
      other->StartRingLight();
    }
  }
}
