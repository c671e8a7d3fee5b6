/*
 * Draws the stall sign and answers a double click on it. Setup gives it picture, size and owner;
 * Frame then tests the mouse and draws, in that order, on each pass while it is visible. The
 * owner's id decides whether the click stays local or goes to the server.
 */
#include "items/vender_item.h"

#include "core/input_device.h"
#include "core/protocol.h"
#include "items/vender_manage.h"
#include "items/vender_menu.h"
#include "media/picture_store.h"
#include "world/player/player.h"

TVenderItem::TVenderItem() {
  Name = "VenderItem";
  PictureIndex = -1;
  // The sign has no glint of a ground item.
  BlinkPicture = -1;
}

void TVenderItem::Setup(uint32_t ownerId) {
  PictureIndex = PicDB ? PicDB->GetIndex("Panel16") : -1;
  // Zeroed first, so a sign set up again without its picture does not keep its old size.
  Width = Height = 0;
  if (PictureIndex != -1) {
    Width = PicDB->GetWidth(PictureIndex);
    Height = PicDB->GetHeight(PictureIndex);
  }
  StallOwnerId = ownerId;
}

void TVenderItem::Draw() {
  // The overlay pass draws onto the back surface, over the world.
  if (PicDB && PictureIndex != -1) PicDB->Draw(PictureIndex, Left, Top, true);
}

void TVenderItem::Frame(TPx_HInputDevice* Device) {
  if (!Visible || !Device) return;
  HitAndFocus(Device);
  Draw();
}

void TVenderItem::DblClick() {
  TPx_itemObject::DblClick();
  if (Player && StallOwnerId == uint32_t(Player->Id)) {
    if (Hx_VenderMenu) Hx_VenderMenu->Show();
    return;
  }
  if (!VenderManage) return;
  // Stored before Send, which is given only the message numbers and not the owner.
  VenderManage->ViewOwnerId = StallOwnerId;
  if (FConnect) FConnect->Send(23, 32);
}
