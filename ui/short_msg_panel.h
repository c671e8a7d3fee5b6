#pragma once
// TPx_ShortMsgPanel: the short notice in the middle of the screen. It takes
// a text, wraps it at Thai word boundaries, rolls open from a small box to
// its full size, shows the text in yellow for a display time or until it is
// clicked, rolls shut and hides itself, optionally as the registry's modal
// window. Left, Top, Width and Height follow the roll; the Open* fields hold
// the geometry of the fully open panel.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/panel.h"
#include "ui/wrap_text.h"

class TPx_ShortMsgPanel : public TPx_panel {
 public:
  explicit TPx_ShortMsgPanel(TPx_GrBasic* AParent = nullptr);
  ~TPx_ShortMsgPanel() override;

  // Frame times in milliseconds.
  double ShownAt = 0;
  double DisplayTime = 0;
  double RollStart = 0;
  double StepTime = 1.0;
  std::vector<std::string> Lines;
  // Left release on the panel, or any key while it has the focus.
  TPx_Event OnPanelClick;
  TPx_Event OnPanelPress;
  // Runs once when the panel has rolled shut, then is cleared.
  TPx_Event OnClosed;
  int32_t ColsShown = 0;
  int32_t RowsShown = 0;
  int32_t ColSteps = 4;
  int32_t RowSteps = 4;
  bool AutoHide = false;
  // Layout keeps OpenLeft instead of centring the panel.
  bool FixedPosition = false;
  // Fully open: the text is shown.
  bool Opened = false;
  int32_t OpenHeight = 0;
  int32_t OpenWidth = 0;
  int32_t OpenTop = 0;
  int32_t OpenLeft = 0;
  int32_t RowStep = 0;
  int32_t ColStep = 0;
  // True from ShowMessage until the text is closed; false rolls the panel shut.
  bool Opening = false;
  bool Modal = false;
  uint8_t RollStyle = 1;
  int32_t WrapChars = 40;
  int32_t LineHeight = 20;
  // The focused widget when the text was shown; it gets the focus back on Hide.
  TPx_GrBasic* PrevFocused = nullptr;

  // Both set the open geometry; the roll sets the shown one.
  void Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
             int32_t AHeight, bool UseSrc = false, int32_t ASrcLeft = 0, int32_t ASrcTop = 0,
             int32_t ASrcWidth = 0, int32_t ASrcHeight = 0) override;
  void SetSize(int32_t AWidth, int32_t AHeight) override;

  // Time 0 or less keeps the text until it is clicked or replaced. Indent
  // starts every line after the first with four spaces. A new call replaces
  // the text shown before and rolls open again.
  virtual void ShowMessage(const std::string& Text, int32_t Time, bool AModal = false,
                           bool Indent = false);
  virtual void ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed,
                               bool AModal = false, bool Indent = false);
  // Sizes the open panel for Lines.
  virtual void Layout();
  virtual void SetOpened(bool Flag);

  void Draw() override;
  void Update() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Hide() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

 protected:
  // The pixel width of the widest entry of Lines on the back surface's canvas.
  int32_t WidestLine() const;
  // Clears the registry's modal window when it is this panel.
  void ReleaseModalForm();

 private:
  void RollOpen();
  void RollShut();
  void Finish();
  // Milliseconds of frame time since a stamp, across the tick count's wrap.
  static double Since(double Stamp);
  // Whole steps in the time since a stamp plus Extra, at least 0.
  int32_t StepsSince(double Stamp, double Extra) const;
};
