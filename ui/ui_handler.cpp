#include "ui/ui_handler.h"

#include <algorithm>

#include "core/input_device.h"
#include "core/mouse_records.h"
#include "games/tq_item_image.h"
#include "hud/pop_info_form.h"
#include "hud/tq_pop_info_form.h"
#include "items/equip_image.h"
#include "ui/drag_item.h"
#include "ui/form.h"

TPx_UIHandler* Px_UIHandler = nullptr;

TPx_UIHandler::TPx_UIHandler(TPx_HInputDevice* Device) : InputDevice(Device) {}

TPx_UIHandler::~TPx_UIHandler() {
  FreeAll();
}

int32_t TPx_UIHandler::IndexOf(const TPx_Component* Window) const {
  const auto at = std::find(Forms.begin(), Forms.end(), Window);
  return at == Forms.end() ? -1 : int32_t(at - Forms.begin());
}

void TPx_UIHandler::Add(TPx_Component* Window) {
  if (!Window) return;
  Forms.push_back(Window);
  Window->SetHandler(this);
  Window->SetTextColor(DefaultTextColor);
  FormCount = int32_t(Forms.size());
}

void TPx_UIHandler::Remove(TPx_Component* Window) {
  const int32_t at = IndexOf(Window);
  if (at < 0) return;
  // Every reference into the window's tree goes, not only to the window:
  // the widget under the mouse is usually one of its children, and the
  // window may be freed right after.
  if (InputDevice) InputDevice->ForgetTree(Window);
  if (ModalForm == Window) ModalForm = nullptr;
  if (ActiveForm == Window) ActiveForm = nullptr;
  Window->SetHandler(nullptr);
  Forms.erase(Forms.begin() + at);
  FormCount = int32_t(Forms.size());
}

void TPx_UIHandler::Activate(TPx_Component* Window, bool On) {
  if (On) {
    ActiveForm = Window;
    const int32_t at = IndexOf(Window);
    if (at < 0) return;
    Forms.erase(Forms.begin() + at);
    Forms.push_back(Window);
    for (int32_t i = 0; i + 1 < FormCount; ++i) {
      TPx_Component* f = Forms[size_t(i)];
      if (dynamic_cast<TPx_Form*>(f) || dynamic_cast<TPx_FixedForm*>(f)) f->Activate(false);
    }
    return;
  }
  if (Forms.empty() || Forms.back() != Window) return;
  for (int32_t i = FormCount - 2; i >= 0; --i) {
    TPx_Component* f = Forms[size_t(i)];
    if (f && f->Visible) {
      Activate(f, true);
      return;
    }
  }
}

void TPx_UIHandler::SetModalForm(bool On, TPx_Component* Window) {
  if (On) {
    Activate(Window, true);
    ModalForm = Window;
  } else {
    ModalForm = nullptr;
  }
}

void TPx_UIHandler::SetModalMode(bool On) {
  ModalMode = On;
  if (Px_DragItem) Px_DragItem->ClearSource();
}

void TPx_UIHandler::SetAutoFocus(bool On) {
  AutoFocus = On;
  if (On && ActiveForm && InputDevice) InputDevice->SetFocus(ActiveForm->FirstFocusable());
}

void TPx_UIHandler::Frame() {
  if (InputDevice) InputDevice->NotePass();
  for (int32_t i = 0; i < FormCount && size_t(i) < Forms.size(); ++i) {
    TPx_Component* f = Forms[size_t(i)];
    if (!f) continue;
    if (ModalMode && !f->ShowInModalMode) continue;
    // The item pop-ups are drawn over every window, below.
    if (f == Px_PopInfoForm || f == Tq_PopInfoForm) continue;
    f->Frame(InputDevice);
  }
  TPx_GrBasic* stop = InputDevice ? InputDevice->FStopObject : nullptr;
  if (stop) stop->DrawHint();
  // The item pop-ups follow the item cell under the mouse: the item pop-up for the item
  // windows' cells, the crystal stone pop-up for the feature menus' cells. Only one stands at a
  // time, so that a pop-up never lingers beside a cell it does not describe.
  TPx_PopInfoForm* const popUps[] = {Px_PopInfoForm, Tq_PopInfoForm};
  TPx_PopInfoForm* shown = nullptr;
  TPx_ItemImage* cell = dynamic_cast<THx_ItemImage*>(stop);
  if (cell)
    shown = Px_PopInfoForm;
  else if ((cell = dynamic_cast<TTq_ItemImage*>(stop)))
    shown = Tq_PopInfoForm;
  for (TPx_PopInfoForm* p : popUps)
    if (p && p != shown && p->Visible) p->Hide();
  if (shown) shown->BuildItemLines(cell);
  for (TPx_PopInfoForm* p : popUps)
    if (p && p->Visible) p->Draw();
  if (!MouseInfo) return;
  if (auto* c = dynamic_cast<TPx_Component*>(stop))
    MouseInfo->SetUICursor(c->CursorKind);
  else if (dynamic_cast<TPx_itemObject*>(stop))
    MouseInfo->SetUICursor(0);  // an item on the map or in a stall list
  else if (stop)
    MouseInfo->SetUICursor(-1);
  else
    MouseInfo->SetWorldCursor(-1);
}

void TPx_UIHandler::UpdateAll() {
  for (int32_t i = 0; i < FormCount && size_t(i) < Forms.size(); ++i)
    if (Forms[size_t(i)]) Forms[size_t(i)]->Update();
}

void TPx_UIHandler::CloseTop() {
  for (int32_t i = FormCount - 1; i >= 0; --i) {
    TPx_Component* f = Forms[size_t(i)];
    if (f && f->Visible && f->EscCloses) {
      f->Hide();
      PlayWidgetSound("sound\\WD0002.wav");
      return;
    }
  }
}

void TPx_UIHandler::HideAll() {
  for (TPx_Component* f : Forms)
    if (f) f->SetVisible(false);
}

void TPx_UIHandler::SetTextColor(uint16_t Colour) {
  DefaultTextColor = Colour;
  for (TPx_Component* f : Forms)
    if (f) f->SetTextColor(Colour);
}

void TPx_UIHandler::MoveForm(TPx_Component* Window, int32_t Index) {
  const int32_t at = IndexOf(Window);
  if (at < 0) return;
  Forms.erase(Forms.begin() + at);
  Index = std::clamp(Index, 0, int32_t(Forms.size()));
  Forms.insert(Forms.begin() + Index, Window);
}

void TPx_UIHandler::FreeAll() {
  std::vector<TPx_Component*> windows;
  windows.swap(Forms);
  FormCount = 0;
  ModalForm = nullptr;
  ActiveForm = nullptr;
  for (TPx_Component* f : windows) {
    if (!f) continue;
    if (InputDevice) InputDevice->ForgetTree(f);
    delete f;
  }
}
