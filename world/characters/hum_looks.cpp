// Look changes of characters already on the map: new colours of group 1
// and the item pictures that replace weapon layers.
#include <string>

#include "core/body_reader.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/leave_word_form.h"
#include "social/icq_list.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
// The local player when the id is its own, else the player of that id on the map.
THuman* CharacterOf(const THumManage& manage, int32_t id) {
  if (IsLocalPlayerId(id)) return Player;
  return manage.OnMap(id);
}

// A window showing the local player draws it again.
template <typename TForm>
void ShowLocalAgain(TForm* form) {
  if (form && form->Visible && form->ShownHuman && form->ShownHuman->Kind == 1)
    form->ShowHuman(Player);
}
}  // namespace

void THumManage::ReceiveLookChange(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t id = in.I32();
  const int32_t number = in.I32();
  if (Qe_LeaveWordForm) Qe_LeaveWordForm->SetOwnRowNumber(id, number);
  if (IsLocalPlayerId(id) && Vu_ICQList) Vu_ICQList->SetMemberValue(id, number);
  if (THuman* h = CharacterOf(*this, id)) {
    SeparatePatt(h->Dyes, number, 1, 255);
    // The piece worn in slot 1 colours its parts over the new digits, as it did before.
    const TEquip& worn = h->Equipment[1];
    h->Wear(worn.ItemId, worn.A, worn.B, worn.C, worn.D, worn.Level, worn.Points, false);
  }
  if (WHumManage)
    if (TWorldPlayer* w = WHumManage->GetById(id)) SeparatePatt(w->Dyes, number, 1, 255);
}

void THumManage::ReceiveModelWords(const std::string& data) {
  constexpr size_t RecordSize = 6;
  // Bytes after the sub-code, whole records only.
  const size_t count = data.size() > 1 ? (data.size() - 1) / RecordSize : 0;
  TBodyReader in = TBodyReader::Message(data, 1);
  bool local = false;
  for (size_t r = 0; r < count; ++r) {
    const int32_t id = in.I32();
    const uint16_t word = in.U16();
    THuman* h = CharacterOf(*this, id);
    if (!h) continue;
    h->ModelWord = word;
    local = local || h == Player;
  }
  if (!local) return;
  ShowLocalAgain(Px_EquipForm2);
  ShowLocalAgain(Px_StatusInfoForm);
}
