#include "ui/drag_item.h"

#include "core/input_device.h"
#include "media/picture_store.h"

TPx_DragItem* Px_DragItem = nullptr;

TPx_DragItem::TPx_DragItem() {
  ExtraPicture = -1;
  ExtraMode = 0;
}

void TPx_DragItem::Reset() {
  OnDrop = nullptr;
  OnLeftUpTag = nullptr;
  PictureIndex = -1;
  ExtraPicture = -1;
  ItemId = 0;
  Value1 = Value2 = Value3 = Value4 = 0;
  Tag = -1;
  Hide();
}

void TPx_DragItem::Draw() {
  if (!PicDB) return;
  const auto frame = [this] {
    // The frame picture's third row goes with a dragged item.
    PicDB->DrawRect(
        ExtraPicture, Left, Top,
        TRect{SrcLeft, SrcTop + 2 * SrcHeight, SrcLeft + SrcWidth, SrcTop + 3 * SrcHeight}, true);
  };
  if (ExtraMode == 1 && ExtraPicture != -1) frame();
  if (PictureIndex != -1)
    PicDB->DrawRect(PictureIndex, Left, Top,
                    TRect{SrcLeft, SrcTop, SrcLeft + SrcWidth, SrcTop + SrcHeight}, true);
  if (ExtraMode == 2 && ExtraPicture != -1) frame();
}

void TPx_DragItem::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Under the mouse while dragged, it is the device's dragged object, so
  // that the release reaches it.
  if (HitTest(Device->MouseX, Device->MouseY) && Dragging) Device->DragObject = this;
  Draw();
}

void TPx_DragItem::MouseMove(TShiftState, int32_t X, int32_t Y) {
  // A map item being dragged leaves the ground while it is carried.
  if (Source && dynamic_cast<TPx_itemObject*>(Source)) Source->Hide();
  if (!Dragging) return;
  Left = X - GrabX;
  Top = Y - GrabY;
  Show();
}

void TPx_DragItem::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_GrBasic::LeftUp(Shift, X, Y);
  Dragging = false;
  // A copy runs, so that the handler may set or clear OnDrop meanwhile.
  const TPx_DropEvent drop = OnDrop;
  if (drop) drop(this, Px_HInputDevice ? Px_HInputDevice->FStopObject : nullptr);
  Reset();
}
