#pragma once
// TUb_WarpMenu: teleport destination menu of the mechanism box, eight destinations of the warp
// table to a page, only those whose task mark the player has earned (global Ub_WarpMenu, made by
// the start-up loader).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class TFWarp;

// The record numbers offered by the menu shown last, 1..ListCount.
extern std::array<uint16_t, 257> WarpOffered;

class TUb_WarpMenu : public TPx_Form {
 public:
  TUb_WarpMenu();
  ~TUb_WarpMenu() override;

  std::unique_ptr<TFWarp> Table;
  std::array<TPx_Button, 8> DestButtons;
  TPx_Button NextButton;
  TPx_Button PrevButton;
  TPx_FixedButton* CloseButton = nullptr;  // child
  uint8_t Page = 1;
  uint8_t PageCount = 1;
  int32_t ListCount = 0;
  // The request fields prepared for the message builder: the warp id (two bytes, low first),
  // the record number, and for the sky menu the bag slot.
  std::string PendingRequest;
  uint8_t BagSlot = 0;

  void Show() override;
  virtual void SelectDest(uint16_t record);
  // The server's answer, without its code byte: byte 0 names the menu (1 this one, 2 the sky
  // menu), byte 1 is 0 when the teleport went ahead.
  virtual void RevWarp(const std::string& data);
  virtual void SendWarp();
  // The current page's buttons.
  void FillPage();
  void Arrow(int32_t direction);

 protected:
  // The confirmation of record r with the request's sub-code s.
  void Ask(uint8_t subCode, uint16_t record);
  void RevWarpOf(uint8_t menu, const std::string& data);
};

extern TUb_WarpMenu* Ub_WarpMenu;
