#pragma once
// TPx_EquipForm2: the items and equipment window (global Px_EquipForm2, made
// by the start-up loader): the player's bag of 25 stacks and, on five pages
// chosen by tabs, the equipment of the player or of a general, the compound
// panel, the express delivery panel and the two pack pages. Its cells are
// refilled from the player's arrays every frame while it is shown.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"
#include "ui/form.h"

class THuman;
class THx_EquipImage;
class TComImage;
class TDeliverImage;
class TPx_FixedButton;
class TPx_Editor;
class TPx_DragItem;
class TPx_GrBasic;
class TLight;
class TBaseThing;
class TThing;

// The couriers by their index 1..18 (entry 0 is index 1): a player leading one may deliver.
inline constexpr uint16_t CourierIds[] = {22002, 22003, 22004, 22005, 22028, 22029,
                                          22039, 22053, 22054, 22055, 22056, 22032,
                                          22033, 22034, 22035, 41187, 18022, 18023};
// The picture of the courier of an index 1..18: the couriers of a kind share one.
std::string CourierPictureName(size_t index);

// The texts of the equipment page's nine tip rectangles.
extern const std::array<const char*, 9> EquipTipTexts;

class TPx_EquipForm2 : public TPx_FixedForm {
 public:
  TPx_EquipForm2();
  ~TPx_EquipForm2() override;

  // The progress bar of the player's work: its frame and its filling of 22 steps of 3 pixels.
  int32_t BarFramePicture = -1;
  int32_t BarFillPicture = -1;
  // The couriers' pictures by courier index 1..18, drawn on the delivery page.
  std::array<int32_t, 19> CourierPictures{};

  // Cells; entry 0 of the bag and equipment arrays is never placed.
  std::array<THx_EquipImage*, 26> BagCells{};
  std::array<THx_EquipImage*, 7> EquipCells{};
  std::array<TComImage*, 4> CompoundCells{};  // 0 the result, 1..3 the materials
  std::array<TDeliverImage*, 6> DeliveryCells{};
  std::array<THx_EquipImage*, 26> PackCells{};
  std::array<THx_EquipImage*, 11> Pack2Cells{};

  TPx_FixedButton* EquipTab = nullptr;
  TPx_FixedButton* CompoundTab = nullptr;
  TPx_FixedButton* DeliveryTab = nullptr;
  TPx_FixedButton* PackTab = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* OkButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* WearerLeft = nullptr;
  TPx_FixedButton* WearerRight = nullptr;
  TPx_FixedButton* PackDown = nullptr;
  TPx_FixedButton* PackUp = nullptr;
  TPx_FixedButton* StatusButton = nullptr;
  TPx_FixedButton* SkillButton = nullptr;
  TPx_FixedButton* PackPageLeft = nullptr;
  TPx_FixedButton* PackPageRight = nullptr;
  TPx_FixedButton* Pack2Down = nullptr;
  TPx_FixedButton* Pack2Up = nullptr;
  TPx_Editor* ReceiverEditor = nullptr;

  // The figure of the shown wearer, and the wearer itself (the local player or one of its
  // followers; null before the first choice).
  std::unique_ptr<THuman> Figure;
  THuman* ShownHuman = nullptr;
  uint8_t WearerIndex = 0;  // 0 the player, 1..4 the general of that order number
  uint8_t Page = 0;
  uint8_t CourierIndex = 1;

  // The compound animation: two flights, two results, the mixing picture's frames.
  std::array<std::unique_ptr<TLight>, 2> Flights;
  std::array<int32_t, 2> FlightTargets{};  // the bag slot each flight lands on, 0 none
  std::array<uint16_t, 2> ResultIds{};
  bool Mixing = false;
  uint32_t MixStart = 0;
  uint32_t MixDuration = 1500;
  uint32_t MixFrameStamp = 0;
  int32_t MixFrame = 5;
  int32_t MixedPicture = -1;

  int32_t HpPicture = -1, SpPicture = -1, RailPicture = -1, BlankPicture = -1;
  std::array<TRect, 9> TipRects{};

  // One-shot flags: a double click makes the next left-button-up of a bag cell on the
  // equipment page do nothing, a drop onto a bag cell the same on the compound and delivery
  // pages, and a move keeps the world cursor once.
  bool IgnoreBagUp = false;
  bool IgnoreCompoundUp = false;
  bool KeepCursor = false;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Hide() override;
  void DoClick() override;

  // Points the window at another character (the player or one of its followers).
  void ShowHuman(THuman* human);
  void SelectWearer(uint8_t index);
  void NextWearer();
  void PrevWearer();
  void SyncFigure();

  void ShowEquipPage();
  void ShowCompoundPage();
  void ShowDeliveryPage();
  void ShowPackPage();
  void ShowPackPage1();
  void ShowPackPage2();
  // The second pack's page shows the animal that carries it, standing still.
  void ShowPackAnimal();
  void DrawPackAnimal();

  void ResetCells();
  void ClearCellMarks();
  // The pictures a changed stack or worn piece shows at once, before the next refresh.
  void SetEquipPicture(uint8_t slot, int32_t picture);
  void SetBagPicture(uint8_t slot, int32_t picture);

  // The mouse actions of the bag and equipment cells.
  void CellLeftDown();
  void DropItem(TPx_DragItem* item, TPx_GrBasic* target);
  void BagCellLeftUp(int32_t slot);
  void BagCellDblClick(int32_t slot);
  void EquipCellDblClick(int32_t slot);

  // The compound panel.
  void CompoundBagCellLeftUp(int32_t slot);
  void PutIntoCompoundCell(uint8_t slot, uint8_t cell, int32_t count);
  int32_t CompoundCellOfSlot(int32_t slot) const;
  void ClearCompoundCell(uint8_t cell);
  void ClearCompoundCells();
  void CompoundOkClick();
  void RevCompoundResult(const std::string& body);

  // The express delivery panel: up to five bag stacks sent to an online player, locked in the
  // bag until the delivery ends.
  void ClearDeliveryCell(uint8_t cell);
  void ClearDeliveryCells();
  void DeliveryBagCellLeftUp(int32_t slot);
  void PutIntoDeliveryCell(uint8_t slot, uint8_t cell, int32_t count);
  void DeliveryOkClick();
  void DeliveryCancelClick();
  static bool IsDeliveryScene(uint16_t scene);
  // What 25/20 carries: the receiver's id and the courier index saved at sending.
  int32_t DeliveryReceiverId = 0;
  uint8_t SentCourierIndex = 1;
  // The progress bar: its stamp (tick count) and its steps 0..22.
  uint32_t ProgressStamp = 0;
  uint8_t ProgressSteps = 0;
  int32_t TransitionPicture1 = -1;
  int32_t TransitionPicture2 = -1;
  // The pack move is done: every mark goes.
  void RevPackMoved(const std::string&) { ClearCellMarks(); }
  // The pack pages' moves: each sends the marked cells of its side (23/36, 23/37, 23/51,
  // 23/52) and turns its arrow until the move is done.
  void BagToPackClick();
  void PackToBagClick();
  void BagToPack2Click();
  void Pack2ToBagClick();
  // The marked cells of the last move, one byte per cell index, ascending.
  std::string MarkedCells;
  uint8_t UpArrowOn = 0;
  uint8_t DownArrowOn = 0;
  double ArrowStart = 0;
  double ArrowPeriod = 100.0;
  // 25/20 the delivery started (1) or ended (2), 25/22 a refusal, 25/23 a delivery received or
  // arrived, 25/24 the cell whose stack the courier now carries.
  void RevDeliverState(const std::string& data);
  void RevDeliverResult(const std::string& data);
  void RevDeliverDone(const std::string& data);
  void RevDeliverStep(const std::string& data);

  // The wearer's tip under the mouse on the equipment page: its index 0..8, -1 for none.
  int32_t TipAt(int32_t x, int32_t y) const;

 private:
  void SetPage(uint8_t page);
  void RefreshCells();
  void DrawEquipPage();
  void DrawCompoundAnimation();
  void DrawTip();
  void ApplyPackTabPicture();
  void SendMarkedCells(uint8_t subCode, const THx_EquipImage* const* cells, size_t count,
                       uint8_t& arrowOn);
  void DrawPackArrow(const TPx_FixedButton& button);
  void StepCourier(int32_t step);
  void AdvanceDeliveryProgress();
  void DrawDeliveryPage();
  bool HasFollower(uint16_t id) const;
  bool HasCourier() const;
  THuman* WearerOf(uint8_t index) const;
  void ShowWearer(THuman* human, uint8_t index);
  const TBaseThing* BagStack(int32_t slot) const;
};

// True when the last mouse event's shift state is Ctrl with the left or the right button.
bool CtrlWithButton();
// The bag stack may not go into a fusion: offered for sale, sent by express delivery, or its
// record forbids it; the refusal is shown.
bool CompoundRefused(const TThing& thing);

extern TPx_EquipForm2* Px_EquipForm2;
