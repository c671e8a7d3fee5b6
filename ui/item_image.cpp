/*
 * Draws an item slot and hands its item to the shared drag object. Setup works out the offsets
 * that Frame uses to lay the mouse square around the picture; Frame then enters the slot as
 * FStopObject, which Draw compares for the highlight. A left press copies the slot into
 * Px_DragItem and empties it, while a right release opens the bag list for ids found in the bag
 * table.
 */
#include "ui/item_image.h"

#include <string>

#include "core/input_device.h"
#include "games/bliss_bag_list.h"
#include "items/bliss_bag_table.h"
#include "media/text_system.h"
#include "ui/drag_item.h"
#include "ui/ui_handler.h"

TPx_ItemImage::TPx_ItemImage(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  Name = "TPx_ItemImage";
}

void TPx_ItemImage::Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
                          int32_t AHeight, bool UseSrc, int32_t ASrcLeft, int32_t ASrcTop,
                          int32_t ASrcWidth, int32_t ASrcHeight) {
  // The base call comes first because the offsets are computed from the sizes it sets.
  TPx_Component::Setup(PicName, ALeft, ATop, AWidth, AHeight, UseSrc, ASrcLeft, ASrcTop, ASrcWidth,
                       ASrcHeight);
  // The picture is drawn at the icon's place and the mouse square centred
  // on it; without a source rectangle the picture is the whole icon.
  OffsetX = (Width - SrcWidth) / 2;
  OffsetY = (Height - SrcHeight) / 2;
}

void TPx_ItemImage::Draw() {
  const TPoint at = GetScreenPos();
  const bool picture = PictureIndex != -1;
  const TPx_HInputDevice* device = Px_UIHandler ? Px_UIHandler->InputDevice : nullptr;
  if (HighlightOn && picture && device && device->FStopObject == this)
    FillAlphaRect(TRect{at.X, at.Y, at.X + SrcWidth, at.Y + SrcHeight}, HighlightColor,
                  uint8_t(HighlightAlpha));
  TPx_Component::Draw();
  if (picture && Kind != 2 && Count >= 1 && TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 2, at.Y + 20, 0, TextColor, 0, Width, 15, std::to_string(Count),
                          nullptr, 0, end);
  }
}

void TPx_ItemImage::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  const TPoint at = GetScreenPos();
  // Undoes the centring: with the picture at 100 and OffsetX 4 the square starts at 96, and x runs
  // from 0 to Width - 1.
  const int32_t x = Device->MouseX - (at.X - OffsetX), y = Device->MouseY - (at.Y - OffsetY);
  if (x >= 0 && y >= 0 && x < Width && y < Height) Device->FStopObject = this;
  // While a modal window blocks the slot, Focused keeps its last value.
  if (!IsBlockedByModal()) Focused = Device->FFocusedObject == this;
  Draw();
}

void TPx_ItemImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftDown(Shift, X, Y);
  if (Kind == 3 || Kind == 4) return;
  if (PictureIndex == -1 && ExtraPicture == -1) return;
  if (!Visible || !DragEnabled || !Px_DragItem) return;
  TPx_DragItem& drag = *Px_DragItem;
  const TPoint at = GetScreenPos();
  // The copy has to be finished before the slot is cleared further down, as both use the same
  // fields.
  drag.Source = this;
  drag.PictureIndex = PictureIndex;
  drag.ItemId = ItemId;
  drag.SetHint(Hint);
  drag.Tag = Tag;
  drag.Value1 = Value1;
  drag.Value2 = Value2;
  drag.Count = Count;
  drag.Left = at.X;
  drag.Top = at.Y;
  drag.Width = Width;
  drag.Height = Height;
  drag.SrcLeft = SrcLeft;
  drag.SrcTop = SrcTop;
  drag.SrcWidth = SrcWidth;
  drag.SrcHeight = SrcHeight;
  // Keeps the pressed point of the picture under the mouse while it is carried.
  drag.GrabX = X - at.X;
  drag.GrabY = Y - at.Y;
  drag.Dragging = true;
  drag.Show();
  // The slot is empty while its item is carried; the window that takes the
  // drop decides where the item goes.
  PictureIndex = -1;
  SetHint(std::string());
  Value1 = 0;
  Value2 = 0;
}

void TPx_ItemImage::RightUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::RightUp(Shift, X, Y);
  const uint16_t id = uint16_t(ItemId);
  // Index 0 means the id has no entry in the table.
  if (FBlissBag && FBlissBag->IndexOf(id) != 0 && Tq_BlissBagList) {
    Tq_BlissBagList->ShowBag(id);
    Tq_BlissBagList->Show();
  }
}
