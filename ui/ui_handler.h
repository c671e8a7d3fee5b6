#pragma once
// TPx_UIHandler: the registry of the in-game windows (global Px_UIHandler,
// made by the start-up loader with the input device). It holds the windows
// in drawing order, bottom first, knows the active and the modal window,
// runs the per-frame pass that draws them and finds the widget under the
// mouse, and closes the top window on Esc. It owns the registered windows.
#include <cstdint>
#include <vector>

class TPx_Component;
class TPx_HInputDevice;

class TPx_UIHandler {
 public:
  explicit TPx_UIHandler(TPx_HInputDevice* Device);
  ~TPx_UIHandler();
  TPx_UIHandler(const TPx_UIHandler&) = delete;
  TPx_UIHandler& operator=(const TPx_UIHandler&) = delete;

  std::vector<TPx_Component*> Forms;
  int32_t FormCount = 0;
  TPx_Component* ModalForm = nullptr;
  TPx_Component* ActiveForm = nullptr;
  bool ModalMode = false;
  TPx_HInputDevice* InputDevice;
  bool AutoFocus = false;
  uint16_t DefaultTextColor = 65535;

  void Add(TPx_Component* Window);
  void Remove(TPx_Component* Window);
  void Activate(TPx_Component* Window, bool On);
  void SetModalForm(bool On, TPx_Component* Window);
  void SetModalMode(bool On);
  void SetAutoFocus(bool On);
  void Frame();
  void UpdateAll();
  void CloseTop();
  void HideAll();
  void SetTextColor(uint16_t Colour);
  void MoveForm(TPx_Component* Window, int32_t Index);
  void FreeAll();

 private:
  int32_t IndexOf(const TPx_Component* Window) const;
};

extern TPx_UIHandler* Px_UIHandler;
