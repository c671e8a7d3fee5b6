/*
 * Carries a widget through a frame and holds it back while another window is modal. Frame tests
 * the mouse, draws the widget and then runs its children, so that they draw over it. Handler links
 * the widget to the registry whose ModalForm decides what is blocked; without a Handler nothing
 * is.
 */
#include "ui/component.h"

#include "core/input_device.h"
#include "media/sound.h"
#include "platform/files.h"
#include "ui/ui_handler.h"

TPx_Component::TPx_Component(TPx_GrBasic* AParent) : TPx_GrBasic(AParent) {
  Name = "TPx_Component";
}

void PlayWidgetSound(const char* FileName) {
  PlayEffect(AppPath + FileName);
}

void TPx_Component::HitAndFocus(TPx_HInputDevice* Device) {
  if (HitTest(Device->MouseX, Device->MouseY)) Device->FStopObject = this;
  // While blocked, the widget keeps the Focused value it had.
  if (!IsBlockedByModal()) Focused = Device->FFocusedObject == this;
}

void TPx_Component::FrameChildren(TPx_HInputDevice* Device) {
  // Runs backwards, so where children overlap the lower index draws on top and claims FStopObject
  // last; the size test covers a list that shrinks meanwhile.
  for (int32_t i = ChildCount - 1; i >= 0; --i)
    if (size_t(i) < Children.size()) Children[size_t(i)]->Frame(Device);
}

void TPx_Component::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  HitAndFocus(Device);
  Draw();
  FrameChildren(Device);
}

void TPx_Component::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_GrBasic::LeftUp(Shift, X, Y);
  if (ReleaseSound) PlayWidgetSound("sound\\wd0002.wav");
}

void TPx_Component::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_GrBasic::LeftDown(Shift, X, Y);
  if (!ShownWithRoot()) return;
  if (!IsBlockedByModal())
    if (auto* root = dynamic_cast<TPx_Component*>(GetRoot())) root->Activate(true);
  if (ClickSound != 255 && !ReleaseSound) PlayWidgetSound("sound\\wa0018.wav");
}

bool TPx_Component::IsBlockedByModal(const TPx_GrBasic* Widget) const {
  return Handler && Handler->ModalForm && Widget->GetRoot() != Handler->ModalForm;
}

void TPx_Component::SetHandler(TPx_UIHandler* Registry) {
  Handler = Registry;
  for (TPx_GrBasic* child : Children)
    if (auto* c = dynamic_cast<TPx_Component*>(child)) c->SetHandler(Registry);
}

TPx_GrBasic* TPx_Component::FirstFocusable() {
  if (Children.empty()) return this;
  auto qualifies = [](TPx_GrBasic* w) {
    auto* c = dynamic_cast<TPx_Component*>(w);
    return c && c->Visible && c->CanFocus;
  };
  if (FocusIndex >= 0 && size_t(FocusIndex) < Children.size() &&
      qualifies(Children[size_t(FocusIndex)]))
    return Children[size_t(FocusIndex)];
  // Remembers the child it finds, so that the next call tries it first.
  for (size_t i = 0; i < Children.size(); ++i)
    if (qualifies(Children[i])) {
      FocusIndex = int32_t(i);
      return Children[i];
    }
  return this;
}
