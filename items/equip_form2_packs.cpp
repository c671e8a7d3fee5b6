// The pack pages' moves between the bag and the pack animal's packs: the marked cells go to the
// server in one request per arrow, and the arrow turns until the move is done.
#include <string>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "media/picture_store.h"
#include "ui/button.h"
#include "world/characters/follow_npc.h"
#include "world/characters/portrait_figure.h"
#include "world/player/player.h"

void TPx_EquipForm2::SendMarkedCells(uint8_t subCode, const THx_EquipImage* const* cells,
                                     size_t count, uint8_t& arrowOn) {
  std::string marked;
  for (size_t i = 1; i <= count; ++i)
    if (cells[i] && cells[i]->Marked != 0) marked += char(i);
  if (marked.empty()) return;
  MarkedCells = marked;
  arrowOn = arrowOn != 0 ? 0 : 1;
  if (FConnect) FConnect->Send(23, subCode);
}

void TPx_EquipForm2::BagToPackClick() {
  SendMarkedCells(36, BagCells.data(), 25, UpArrowOn);
}

void TPx_EquipForm2::PackToBagClick() {
  SendMarkedCells(37, PackCells.data(), 25, DownArrowOn);
}

void TPx_EquipForm2::BagToPack2Click() {
  SendMarkedCells(51, BagCells.data(), 25, UpArrowOn);
}

void TPx_EquipForm2::Pack2ToBagClick() {
  SendMarkedCells(52, Pack2Cells.data(), 10, DownArrowOn);
}

// Both arrows turn on one start: five frames of the button's own strip, below its three states.
void TPx_EquipForm2::DrawPackArrow(const TPx_FixedButton& button) {
  const double now = FrameTime;
  if (now >= ArrowStart + 5 * ArrowPeriod || now < ArrowStart) ArrowStart = now;
  const int32_t frame = int32_t((now - ArrowStart) / ArrowPeriod);
  if (!PicDB) return;
  const TPoint at = button.GetScreenPos();
  PicDB->DrawRect(button.PictureIndex, at.X, at.Y, TRect{0, (frame + 3) * 27, 21, (frame + 4) * 27},
                  true);
}

// The animals with a second pack, the horse before the cow and the cow before the mule.
void TPx_EquipForm2::ShowPackAnimal() {
  if (!Player) return;
  for (uint16_t id : {uint16_t(18023), uint16_t(18022), uint16_t(41187)}) {
    const int32_t slot = Player->FollowerIndexOfId(id);
    if (slot == 0) continue;
    TFollowNpc* animal = Player->Followers[size_t(slot)].get();
    if (!animal) continue;
    ShowWearer(animal, animal->Order);
    Figure->SetAction(5);
    return;
  }
}

void TPx_EquipForm2::DrawPackAnimal() {
  if (!ShownHuman || ShownHuman == Player) return;
  const TPoint at = GetScreenPos();
  Figure->ScreenX = at.X + 115;
  Figure->ScreenY = at.Y + 260;
  DrawWholeFigure(*Figure);
}
