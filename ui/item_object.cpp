/*
 * Draws a free-standing item picture with its periodic glint. SetItem chooses the picture and its
 * source area, and each Frame of a visible item tests the mouse, then draws. Draw also advances
 * the glint, so a hidden item's phase stands still in Frame.
 */
#include "ui/item_object.h"

#include "core/input_device.h"
#include "media/picture_store.h"
#include "platform/random.h"

namespace {

constexpr int32_t BlinkFrames = 11;
constexpr uint8_t BlinkCycle = 100;  // the last phase; the glint recurs every 101 frames
constexpr int32_t BlinkSize = 32;

}  // namespace

TPx_itemObject::TPx_itemObject() {
  Name = "TPx_itemObject";
  PixelHitTest = false;
  BlinkPicture = PicDB ? PicDB->GetIndex("blink") : -1;
  // Each item glints at its own moment.
  BlinkPhase = uint8_t(Random(100));
}

TPx_itemObject::~TPx_itemObject() {
  if (Px_HInputDevice) Px_HInputDevice->ForgetTree(this);
}

void TPx_itemObject::SetItem(const std::string& PicName, int32_t ALeft, int32_t ATop,
                             int32_t AWidth, int32_t AHeight, bool UseSrc, int32_t ASrcLeft,
                             int32_t ASrcTop) {
  // Stays -1 without a picture store, and Draw then leaves the picture out.
  PictureIndex = -1;
  if (PicDB) {
    PictureIndex = PicDB->GetIndex(PicName);
    if (PictureIndex == -1) PictureIndex = PicDB->GetIndex("1000");
  }
  Left = ALeft;
  Top = ATop;
  // The source area takes the item's own size even when UseSrc is false; only its origin then
  // falls back to 0, 0.
  Width = SrcWidth = AWidth;
  Height = SrcHeight = AHeight;
  UseSrcRect = UseSrc;
  SrcLeft = UseSrc ? ASrcLeft : 0;
  SrcTop = UseSrc ? ASrcTop : 0;
}

void TPx_itemObject::Draw() {
  if (PicDB && PictureIndex != -1) {
    const TRect src{SrcLeft, SrcTop, SrcLeft + SrcWidth, SrcTop + SrcHeight};
    PicDB->DrawColorKeyRect(PictureIndex, Left, Top, src);
    if (MouseInside) PicDB->DrawLightAlphaRect(PictureIndex, Left, Top, src, 15);
  }
  if (PicDB && BlinkPicture != -1 && BlinkPhase < BlinkFrames) {
    // Phase 3, for example, shows the strip from row 96 up to 128.
    const int32_t top = BlinkSize * BlinkPhase;
    PicDB->DrawColorKeyRect(BlinkPicture, Left, Top, TRect{0, top, BlinkSize, top + BlinkSize});
  }
  BlinkPhase = BlinkPhase >= BlinkCycle ? 0 : uint8_t(BlinkPhase + 1);
}

void TPx_itemObject::HitAndFocus(TPx_HInputDevice* Device) {
  if (HitTest(Device->MouseX, Device->MouseY)) {
    Device->FStopObject = this;
    MouseInside = true;
  } else {
    MouseInside = false;
  }
  Focused = Device->FFocusedObject == this;
}

void TPx_itemObject::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Runs before Draw so that the highlight matches this frame's mouse position.
  HitAndFocus(Device);
  Draw();
}

void TPx_itemObject::MouseMove(TShiftState, int32_t X, int32_t Y) {
  if (!Dragging) return;
  // Grabbed 5 pixels in, an item with the mouse at 205 has its left edge at 200.
  Left = X - GrabX;
  Top = Y - GrabY;
}
