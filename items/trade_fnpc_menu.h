#pragma once
// THx_TradeFNpcMenu: the window in which two players trade generals (global
// Hx_TradeFNpcMenu, made by the start-up loader). Each side chooses one of
// its generals (or none) with the arrows, types money and confirms (25/11);
// the partner's confirmed offer fills the left half (25/12); the trade and
// cancel buttons send the decision (25/12), and the server's outcome closes
// the window. THx_PopFNpcInfoForm lists the partner general's values.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;
class TFollowNpc;

// The partner general's values, from its 61-byte information block.
class THx_PopFNpcInfoForm : public TPx_Form {
 public:
  THx_PopFNpcInfoForm();
  const TFollowNpc* Figure = nullptr;  // whose maximum life and spirit it shows
  std::vector<std::string> Lines;
  void SetInfo(const std::string& block);
  // Its lines at the mouse, kept on the 800 x 600 screen.
  void Draw() override;
};

class THx_TradeFNpcMenu : public TPx_Form {
 public:
  THx_TradeFNpcMenu();
  ~THx_TradeFNpcMenu() override;

  static constexpr size_t InfoBlockSize = 61;
  TPx_Editor* OwnName = nullptr;
  TPx_Editor* PartnerName = nullptr;
  std::unique_ptr<TFollowNpc> OwnFigure;
  std::unique_ptr<TFollowNpc> PartnerFigure;
  std::string PartnerInfo;  // the partner general's information block as received
  TPx_Editor* OwnGeneralName = nullptr;
  TPx_Editor* PartnerGeneralName = nullptr;
  std::array<THx_ItemImage*, 7> OwnEquip{};  // 1..6 by equipment slot
  std::array<THx_ItemImage*, 7> PartnerEquip{};
  std::array<THx_ItemImage*, 4> OwnCounters{};  // 1..3: the used-item counters
  std::array<THx_ItemImage*, 4> PartnerCounters{};
  TPx_Editor* OwnMoney = nullptr;
  TPx_Editor* PartnerMoney = nullptr;
  TPx_FixedButton* BothOkButton = nullptr;
  TPx_FixedButton* TradeButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* NextGeneral = nullptr;
  TPx_FixedButton* PreviousGeneral = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  uint8_t Confirmed = 0;
  int32_t PartnerSlot = 0;
  uint8_t ChosenGeneral = 0;  // follower slot 1..4, 0 none
  uint8_t Decision = 0;       // 1 trade, 2 cancel
  uint8_t GeneralOrder = 0;   // 0 none, 1 .. the number of generals
  int32_t OfferedMoney = 0;   // the money 25/11 carries
  THx_PopFNpcInfoForm* PopUp = nullptr;

  // Reply 25/10: a trade with the player of the id, when that player is on the map.
  void Open(int32_t partnerId);
  // Reply 25/12: the partner's confirmed offer.
  void RevOffer(const std::string& data);
  void RefreshOwnGeneral();
  // The arrows: +1 or -1 through the generals and none.
  void StepGeneral(int32_t step);
  void ConfirmClick();
  void TradeClick();
  void CancelClick();

  void Show() override;
  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
};

extern THx_TradeFNpcMenu* Hx_TradeFNpcMenu;
