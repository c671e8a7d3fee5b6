#pragma once
// TNz_partnerInfoForm: the marriage partner's information window (global Nz_partnerInfoForm,
// made by the start-up loader): the partner's figure, name, level, element and online state
// from the server's partner message (45/16) or the world-player cache, with a heart and the
// name of the wedding anniversary reached.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class THuman;

class TNz_partnerInfoForm : public TPx_FixedForm {
 public:
  TNz_partnerInfoForm();
  ~TNz_partnerInfoForm() override;

  // The partner as the window draws it, never on the map.
  std::unique_ptr<THuman> Figure;
  TPx_FixedButton CloseBottomButton;
  TPx_FixedButton CloseTopButton;
  std::array<int32_t, 5> ElementPictures{-1, -1, -1, -1, -1};  // 1..4
  int32_t LevelIcon = -1;
  int32_t OnlinePicture = -1;
  int32_t OfflinePicture = -1;
  int32_t BusyPicture = -1;
  int32_t AwayPicture = -1;
  int32_t HeartIcon = -1;
  int32_t TitlePicture = -1;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
  uint8_t TextStyle = 0;

  // The name of the anniversary reached after this many years; empty for 0.
  static std::string AnniversaryName(uint8_t years);
  // Message 45/16: the partner's data, kept for drawing; the window is not shown.
  void ReceiveInfo(const std::string& data);
  // The status window's partner button: only a married player has a partner to show.
  void TogglePartner();

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  void DrawPartner();
};

extern TNz_partnerInfoForm* Nz_partnerInfoForm;
