/*
 * Chooses and draws a speaking NPC's portrait. Each draw turns the NPC number into a picture name,
 * looks that up in the picture store and keeps the index and rectangle for the drawing that
 * follows. An index of -1 means no picture and ends the draw early, so the chat window stays as it
 * was.
 */
#include "core/big_npc_bmp.h"

#include <array>
#include <utility>

#include "media/picture_store.h"
#include "ui/talk_msg_form.h"

TLv_BigNpcBmp* Lv_BigNpcBmp = nullptr;

namespace {
constexpr int32_t DialogState = 20;
constexpr int32_t PortraitBottomLine = 567;

// NPCs that share another one's portrait; 0 marks those without any.
constexpr std::array<std::pair<int32_t, int32_t>, 14> SharedPortraits = {{
    {11074, 38095},
    {12059, 38094},
    {12089, 38105},
    {12090, 38106},
    {13036, 38100},
    {13037, 38101},
    {13038, 38098},
    {14101, 38096},
    {14200, 38099},
    {15171, 38092},
    {15172, 38093},
    {38092, 0},
    {38093, 0},
    {38094, 0},
}};
}  // namespace

std::string TLv_BigNpcBmp::PortraitName(int32_t NpcId) {
  int32_t shown = NpcId;
  // One step only, not a chain: 15171 gives "Npc_38092", although 38092 itself maps to 0 and gets
  // an empty name.
  for (const auto& [npc, portrait] : SharedPortraits)
    if (npc == NpcId) shown = portrait;
  return shown == 0 ? std::string() : "Npc_" + std::to_string(shown);
}

void TLv_BigNpcBmp::SelectPicture(int32_t NpcId) {
  const std::string name = PortraitName(NpcId);
  Picture = name.empty() || !PicDB ? -1 : PicDB->GetIndex(name);
  // A Picture other than -1 implies that PicDB exists, which this line and Draw rely on.
  PictureRect = Picture == -1 ? TRect{} : PicDB->GetRect(Picture);
}

// The lookup runs on every frame: the panel's figure may change at any time.
void TLv_BigNpcBmp::Draw(int32_t NpcId) {
  if (State != DialogState) return;
  SelectPicture(NpcId);
  if (Picture == -1) return;
  if (TalkMsgForm) TalkMsgForm->Hide();
  PicDB->Draw(Picture, 0, PortraitBottomLine - PictureRect.Bottom, true);
}
