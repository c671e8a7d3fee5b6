#pragma once
// TPx_MainStatus: the main status bar at the top left (global Px_MainStatus,
// made by the start-up loader). Out of a fight it shows the portrait, the
// HP, SP and experience bars, the level and the noble rank badges, the
// buttons of the money, status, item and skill windows and those that put
// the mouse into a picking mode. A fight slides it out and back in its fight
// layout, with the player's and the chosen general's bars and their
// strengthenings and weaknesses at the top right.
#include <array>
#include <cstdint>
#include <string>

#include "games/dynamic_button.h"
#include "hud/hot_key_form.h"
#include "ui/button.h"
#include "ui/form.h"

class THuman;
class TPlayer;

class TPx_MainStatus : public TPx_FixedForm {
 public:
  TPx_MainStatus();

  // One strengthening or weakening of a fighter: kind 66..71 (0 empty),
  // its value and its tip.
  struct TBuff {
    uint8_t Kind = 0;
    uint16_t Value = 0;
    std::string Text;
  };

  std::array<int32_t, 5> ElementPictures{};
  std::array<int32_t, 4> BlinkPictures{};
  uint8_t ElementIndex = 0;  // the element the portrait shows, 0 none
  std::array<int32_t, 5> CareerPictures{};
  TPx_FixedButton PortraitButton;
  // Money, status, items, skills, PK, join fight, watch fight, group, close
  // friends: user values 0..8.
  std::array<TPx_FixedButton, 9> Buttons;
  TPx_FixedButton RecruitButton;  // user value 58
  int32_t BlinkFrame = 0;         // 0..9
  // 0 still, 1..14 while sliding, 15 finished after running forwards.
  int32_t SlideStep = 0;
  double BlinkTime = 0;
  double BlinkInterval = 100;
  std::array<bool, 4> ButtonBlink{};
  int32_t RailPicture = -1, HpPicture = -1, SpPicture = -1, ExpPicture = -1, BarsLabel = -1;
  int32_t RankLabel = -1;
  std::array<int32_t, 4> RankPictures{};  // 1..3: "icon_HOR1".."icon_HOR3"
  uint8_t StatusMode = 0;                 // 0 normal, 1 fight, 2 ship
  THuman* Follower = nullptr;             // the chosen general in the fight layout
  std::array<TRect, 8> TipZones{};
  bool SlideIn = false;
  uint8_t TeamButtonMode = 1;  // 1: button 7 joins a group; 2: it invites
  // 1 while the army layout with its recruit button is shown.
  uint8_t ArmyLayout = 0;
  bool PortraitPressed = false;
  std::array<int32_t, 7> BuffPictures{};  // 1..6
  // Group 0 the player, group 1 the player's general; entries 1..6.
  std::array<std::array<TBuff, 7>, 2> Buffs{};
  // The money button's tip tells the money the player carries.
  void SetMoneyHint(const std::string& text) { Buttons[0].SetHint(text); }
  // The last hint the group code set: true the join hint, false the invite hint; false too
  // before any was set.
  bool TeamHint = false;

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Hide() override;

  void Reset();
  void SetStatusMode(uint8_t mode);
  // Starts the slide out and back: forwards into a fight, backwards out.
  void SetInFight(bool inFight);
  void SetArmyButton(bool army);
  // True: button 7 joins a group; false: it invites into the player's group.
  void SetTeamHint(bool join);
  void SetElement(uint8_t element);
  // A strengthening (on) or its end for fighter index 0 (the player) or
  // the player's general.
  void SetBuff(int32_t fighterIndex, uint8_t kind, bool on, uint16_t value);
  void ButtonClick(int32_t v);

  // The tip of a buff kind and value.
  static std::string BuffText(uint8_t kind, uint16_t value);
  // The experience shown beside its bar: the share of the level's need,
  // 0..100, its two decimals cut and left out when both are 0.
  static std::string ExperienceText(int64_t experience, int64_t levelNeed);
  // The left offset of the bar at slide step s (1..14) for a bar width.
  static int32_t SlideOffset(int32_t step, int32_t width);

  // The value a gauge shows in the next frame: a step of twice the maximum's five-hundredths
  // (at least 1) towards the actual value, the whole distance at once when it is more than a
  // fifth of the maximum.
  static int32_t ApproachValue(int32_t shown, int32_t actual, int32_t maximum);
  // The mechanism box's gear: shown while the box window was put away with its hide button,
  // turning while the box runs; a click brings the box back, a right press dismisses it.
  TTq_DynamicButton GearButton;
  void UpdateGearButton();
  // The mirror of the shortcut bar's normal slots for the commanded fighter in a fight, and of
  // its ship slots in the lake battle (main_status_slots.cpp).
  std::array<THotKeyImage, 11> FightSlots;  // 1..10
  std::array<THotKeyImage, 11> SeaSlots;    // 1..10
  void UpdateShortcutStates();
  void MirrorShortcutSlots();
  void ClearShipSlot(int32_t slot);
  void EmptyShipSkillSlot(uint8_t slot) { ClearShipSlot(slot); }
  // Whether the fight mirror's slot of a number is disabled (too little SP for its skill).
  bool ShortcutMirrorDisabled(int32_t slot) const;
  // Not built yet: the skill of the bar's selected shortcut slot, which nothing selects; automatic
  // play keeps to the normal attack.
  uint16_t SelectedShortcutSkill() const { return 0; }

 private:
  void Layout();
  void SetupShortcutMirrors();
  void ShowShortcutMirrors();
  void FightSlotClick(int32_t slot);
  void ClearBuffs();
  void SlideFrame();
  void DrawPortrait();
  void DrawBars(int32_t x, int32_t y, const THuman& who);
  void DrawRankIcons(int32_t x, int32_t y);
  // The ship layout's four gauges, each a step nearer the ship's value.
  void DrawShipGauges(int32_t x, int32_t y, TPlayer& p);
  void DrawBuffs(int32_t x, int32_t y, size_t group, TPoint mouse);
  void DrawTips(TPoint mouse);
};

extern TPx_MainStatus* Px_MainStatus;

// Text cut into pieces of n characters, piece i drawn n pixels a piece
// lower, as the status windows write their long values.
void DrawTextPieces(int32_t x, int32_t y, int32_t n, const std::string& text, uint16_t colour,
                    int32_t style);
