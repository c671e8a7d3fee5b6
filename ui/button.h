#pragma once
// The buttons of the windows. A button fires its OnLeftUp / OnLeftUpTag only
// for a complete press and release on itself: the press marks it, and the
// first frame in which it is not under the mouse forgets the press.
// TPx_Button is a skinned panel with a centred caption and an optional icon;
// TPx_FixedButton shows one frame of a picture strip per state (normal,
// mouse over, pressed); TTq_ChangePicButton shows one picture normally and
// another while it is held down.
#include <cstdint>
#include <string>

#include "ui/panel.h"

class TPx_Button : public TPx_panel {
 public:
  explicit TPx_Button(TPx_GrBasic* AParent = nullptr);

  uint8_t ButtonState = 0;
  uint8_t FontSize = 0;
  bool Pressed = false;
  bool IconStates = false;
  int32_t CharWidth = 8;
  int32_t LineHeight = 15;
  bool IconDown = false;
  bool StayDown = false;
  // The caption's code page: the Big5 captions of the older menus are drawn as Chinese.
  TTextCodePage CaptionCodePage = TTextCodePage::Thai874;

  void SetFontSize(uint8_t Size);
  void SetCaption(const std::string& Text);
  void LayoutCaption();
  void SetIcon(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop, int32_t AWidth,
               int32_t AHeight, bool States);
  using TPx_panel::SetIcon;

  void DrawIcon(TPoint Origin) override;
  void DrawCentre(TPoint Origin) override;
  void DrawCorners(TPoint Origin) override;
  void DrawTopEdge(TPoint Origin) override;
  void DrawBottomEdge(TPoint Origin) override;
  void DrawLeftEdge(TPoint Origin) override;
  void DrawRightEdge(TPoint Origin) override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TPx_FixedButton : public TPx_Component {
 public:
  explicit TPx_FixedButton(TPx_GrBasic* AParent = nullptr);

  uint8_t ButtonState = 0;
  int32_t IconHeight = 0;
  int32_t IconWidth = 0;
  int32_t IconSrcLeft = 0;
  int32_t IconSrcTop = 0;
  uint8_t FontSize = 0;
  int32_t CharWidth = 8;
  int32_t LineHeight = 15;
  bool IconDown = false;
  bool Pressed = false;
  int32_t IconIndex = -1;
  bool StayDown = false;

  void SetFontSize(uint8_t Size);
  void SetCaption(const std::string& Text);
  void LayoutCaption();
  // A click from code (Enter in a dialog). It hides the widget's click
  // slot, which stays the empty hook: the mouse's click must not fire the
  // button a second time after its release.
  void Click();
  void DrawIcon(TPoint ScreenPos);
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TTq_ChangePicButton : public TPx_Component {
 public:
  explicit TTq_ChangePicButton(TPx_GrBasic* AParent = nullptr);

  int32_t NormalPicture = -1;
  int32_t DownPicture = -1;
  bool IsDown = false;

  void Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
             int32_t AHeight, bool UseSrc = false, int32_t ASrcLeft = 0, int32_t ASrcTop = 0,
             int32_t ASrcWidth = 0, int32_t ASrcHeight = 0) override;
  void SetPictures(int32_t Normal, int32_t Down) {
    NormalPicture = Normal;
    DownPicture = Down;
  }
  void Draw() override;
  // Fires only while the press that began on the button is still held on
  // it, as every button does.
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
};
