#pragma once
// TNz_Slotform: the slot machine, the wheel of fortune (global Nz_Slotform,
// made by the start-up loader). The player inserts coins, may ask for a new
// prize set and spins a ring of sixteen prize cells; the server picks the
// prize (72/2), and the wheel runs fast, then slows and stops on the prize's
// cell, announces it in the chat, clears the ring cell by cell and shows the
// next prize set. The world stays on screen behind it.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "platform/clock.h"
#include "ui/button.h"
#include "ui/form.h"

// A flickering bulb of the frame around the ring.
struct TSlotBulb {
  uint8_t Frame = 1;  // 1..5
  int32_t Interval = 60;
  TDateTime Stamp = 0;
};

class TNz_Slotform : public TPx_Form {
 public:
  TNz_Slotform();

  int32_t CellIcon = -1;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton HelpButton;
  TPx_FixedButton InsertButton;
  TPx_FixedButton ExchangeButton;
  TPx_FixedButton PlayButton;
  TPx_FixedButton DoubleButton;
  // Cells 1..16 form the ring clockwise from the top left; cell 0 is never shown. A cell's
  // Value1 is its rank, the place of its record in the prize set (0 empty).
  std::array<THx_ItemImage, 17> Cells;
  std::array<std::string, 7> PrizeNames;  // 1..6
  std::string WonName;
  int32_t SpinSteps = 0;
  int32_t Cursor = 1;
  uint8_t Target = 0;
  TDateTime SpinStamp = 0;
  int32_t SpinInterval = 30;
  bool Spinning = false;
  bool Slowing = false;
  uint8_t BagSlotA = 0;
  uint8_t BagSlotB = 0;
  uint16_t Coins = 0;
  // While set, items arriving in the bag come without their notice: the prize of a spin is
  // not told before the wheel stops on it.
  bool ItemNoticeOff = false;
  std::array<int32_t, 5> BulbIcons{-1, -1, -1, -1, -1};  // 1..4
  std::array<TSlotBulb, 25> Bulbs{};                     // 1..24
  int32_t BulbBase = 500;
  std::string PendingList;
  std::string JackpotNotice;
  std::string WinNotice;
  uint8_t ClearCount = 0;
  TDateTime ClearStamp = 0;
  uint8_t ClearPos = 0;
  bool Clearing = false;

  void Reset();
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

  void InsertCoin();
  void ExchangePrizes();
  void Play();
  void PlayDouble();

  void RevPrizeSet(const std::string& data);       // 72/1
  void RevWin(const std::string& data);            // 72/2
  void RevExchangeLimit(const std::string& data);  // 72/3
  void RevJackpot(const std::string& data);        // 72/5
  void RevCoins(const std::string& data);          // 72/6

  void StartSpin();
  void ApplyPrizeSet(const std::string& data);
  // The ring cell n places before cell (1..16); any other cell unchanged.
  static int32_t CellBefore(int32_t cell, int32_t n);
  // The wave file of the program folder on the last effect channel: an idle channel plays it,
  // the same file starts again, another file playing is left alone.
  static void PlaySlotSound(const std::string& file);

 private:
  void EmptyCell(THx_ItemImage& cell) const;
  void ShowBagSlots(bool shown) const;
  void SpinFrame();
  void StopWheel();
  void DrawBulbs(const TPoint& at);
  void ClearFrame();
  // Refused with the text unless every test passes; true when it may be sent.
  bool PlayAllowed(uint16_t coinsNeeded, uint8_t freeSlotsNeeded) const;
};

extern TNz_Slotform* Nz_Slotform;
