#pragma once
// TPx_Component: the widget of a registered window. It can take the focus,
// be enabled or disabled, be blocked while another window is modal, close
// its window on Esc, choose the cursor shown over it and play the click
// sounds.
#include <cstdint>
#include <string>

#include "ui/gr_basic.h"

class TPx_UIHandler;

class TPx_Component : public TPx_GrBasic {
 public:
  explicit TPx_Component(TPx_GrBasic* AParent = nullptr);

  bool CanFocus = true;
  bool Enabled = true;
  bool ShowInModalMode = false;
  TPx_UIHandler* Handler = nullptr;
  int32_t FocusIndex = 0;
  bool EscCloses = true;
  int8_t CursorKind = 2;
  uint8_t ClickSound = 0;  // 255: no press sound
  bool ReleaseSound = false;

  virtual void Activate(bool) {}
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;

  bool IsBlockedByModal(const TPx_GrBasic* Widget) const;
  bool IsBlockedByModal() const { return IsBlockedByModal(this); }
  void SetHandler(TPx_UIHandler* Registry);
  TPx_GrBasic* FirstFocusable();
  void SetCaption(const std::string& Text) { Caption = Text; }

 protected:
  // The component's pass without drawing: hit test and focus flag.
  void HitAndFocus(TPx_HInputDevice* Device);
  void FrameChildren(TPx_HInputDevice* Device);
};

// The sound effects of the widgets, under the program folder.
void PlayWidgetSound(const char* FileName);
