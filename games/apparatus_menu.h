#pragma once
// TTq_ApparatusMenu: the mechanism box, the auto-play device the player carries as an item. It
// keeps the thresholds and fight actions of the own character and of the follower, the walk
// switch, the four return conditions, three crystal stones and the remaining running time; it
// asks the server to start and stop and follows the server's word (global Tq_ApparatusMenu,
// made by the start-up loader).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class THuman;
class TTq_ItemImage;
class TTq_MyScrollButton;
class TTq_NoShakeLight;

// Beside the box stands its companion figure (the box's look by the player's element: standing,
// working or spent), and two gears turn on it while it runs.
class TTq_ApparatusMenu : public TPx_FixedForm {
 public:
  static constexpr uint16_t BoxItem = 46164;
  static constexpr uint16_t WarpCrystal = 46162;
  // Fight actions of a row: none, ordinary attack, the skill on F1, defend.
  static constexpr uint8_t ActionNone = 0, ActionAttack = 3, ActionSkill = 4, ActionDefend = 5;

  TTq_ApparatusMenu();
  ~TTq_ApparatusMenu() override;

  // A row of settings: 1 the own character, 2 the follower in the party.
  struct TRow {
    uint8_t HpPercent = 0;
    uint8_t SpPercent = 0;
    uint8_t Action = 0;
  };
  std::array<TRow, 3> Rows{};  // 1..2
  bool WalkOn = false;
  std::array<bool, 5> ReturnFlags{};  // 1..4
  // Automatic walking was started by this box and is under way.
  bool WalkActive = false;
  // A crystal stone slot: no stone while the id is 0; a stone with no uses left is used up.
  struct TCrystal {
    uint16_t ItemId = 0;
    uint16_t Uses = 0;
  };
  std::array<TCrystal, 4> Crystals{};  // 1..3
  // The server has started the box.
  bool Running = false;
  // The window was put away with its hide button; the status bar then offers to bring it back.
  bool HiddenByUser = false;
  // The companion figure, made once the end of the running time is known.
  std::unique_ptr<THuman> Figure;
  // The two gears, 1 at the box's top and 2 at its lower left.
  std::array<std::unique_ptr<TTq_NoShakeLight>, 3> Gears;
  // The stones' cells, children of the box, shown for the slots that hold a stone.
  std::array<TTq_ItemImage*, 4> CrystalIcons{};  // 1..3
  // Running time left in days, and the date-time it ends (0 while not known).
  double RemainingTime = 0;
  double EndTime = 0;
  int32_t WarpIcon = -1;

  // The widgets, children of the window. Sliders and their buttons: [row][0 HP, 1 SP].
  std::array<std::array<TTq_MyScrollButton*, 2>, 3> Sliders{};
  std::array<std::array<TPx_Button*, 2>, 3> MinusButtons{};
  std::array<std::array<TPx_Button*, 2>, 3> PlusButtons{};
  // Action buttons of a row: [row][0 attack, 1 skill, 2 defend].
  std::array<std::array<TPx_Button*, 3>, 3> ActionButtons{};
  TPx_Button* WalkButton = nullptr;
  TPx_Button* WarpButton = nullptr;
  TPx_Button* ReturnButton = nullptr;
  TPx_FixedButton* StartButton = nullptr;
  TPx_FixedButton* PauseButton = nullptr;
  TPx_FixedButton* HideButton = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_Button* PetBox = nullptr;
  std::array<TPx_Button*, 4> CrystalBoxes{};  // 1..3

  void Show() override;
  void Hide() override;
  void Draw() override;

  // Server messages, each handed the whole body from the sub-code on.
  void RevStarted(const std::string& data);        // 65/1
  void RevStopped(const std::string& data);        // 65/2
  void RevShow(const std::string& data);           // 65/5
  void RevCrystals(const std::string& data);       // 65/6
  void RevCrystalFull(const std::string& data);    // 65/7
  void RevRemainingTime(const std::string& data);  // 11/11

  // The first slot 1..3 holding the stone, 0 when none does.
  uint8_t FindCrystal(uint16_t id) const;
  // The first slot 1..3 whose stone is used up or missing, 0 when none.
  uint8_t FreeCrystalSlot() const;
  void UpdateCrystalIcons();
  // Whether the box may be used where the own player stands (the fight's rule).
  static bool AllowedHere();
  // The NPC record of the companion figure for a player element 1..4, 0 for any other.
  static uint16_t FigureNo(uint8_t element) {
    return element >= 1 && element <= 4 ? uint16_t(40040 + element) : 0;
  }
  // Back to the state of a new box (its remaining time is kept).
  void Reset();

  // The player's requests.
  void StartPressed();
  void PausePressed();
  void Step(uint8_t row, uint8_t line, int32_t delta);
  void ChooseAction(uint8_t row, uint8_t action);
  void ToggleWalk();
  void ToggleReturnWindow();
  void WarpPressed();

 private:
  void UpdateFrame();
  void SetLocked(bool locked);
  void UpdateHints();
  void Countdown();
  void UpdateFigure();
  void StartGears();
  void StopGears();
  void DrawGears();
  void SetBagIconDraggable(bool on);
};

// Run every frame by the status bar's restore button: a box item that is gone or above the
// player's level ends the hidden state and, while the box runs, asks the server to stop.
void CheckApparatusItem();
// Whether the box item is in the bag and usable at the player's level.
bool ApparatusItemUsable();

extern TTq_ApparatusMenu* Tq_ApparatusMenu;
