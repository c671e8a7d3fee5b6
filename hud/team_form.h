#pragma once
// TPx_TeamForm: the window of the player's generals and party (global Px_TeamForm, made by the
// start-up loader): each general's name in an editor where the player's own generals are renamed,
// the fight toggle choosing the one general that fights beside the player, expelling a general,
// and the party's leave or dissolve button and console member buttons. TPx_TeamBtn is its
// button that may be shown without reacting.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TFollowNpc;
class THuman;

class TPx_TeamBtn : public TPx_FixedButton {
 public:
  explicit TPx_TeamBtn(TPx_GrBasic* AParent = nullptr) : TPx_FixedButton(AParent) {}
  // 0: presses are ignored and the button keeps its normal look.
  uint8_t Clickable = 1;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TPx_TeamForm : public TPx_FixedForm {
 public:
  TPx_TeamForm();

  // 1..4: the general of that position is the fighting general; 5..8: the row of party member
  // button 5..8 is the console member.
  std::array<uint8_t, 9> FollowerFlags{};
  // The name editor being edited (0..3), -1 when none, and its name before the editing.
  int8_t EditedEditor = -1;
  std::string NameBefore;
  // What the requests carry: the general's slot and id and its new name (15/2, 15/6, 15/17,
  // 18/1, 19/1); the rename book's bag slot, which the rename window sets.
  uint8_t SelectedSlot = 0;
  int32_t SelectedGeneralId = 0;
  std::string NewName;
  uint8_t RenameBookSlot = 0;
  // The member whose console switch was turned on (13/5) and the console member field (13/6).
  int32_t SwitchedMemberId = 0;
  int32_t MemberId = 0;
  int32_t FightingGeneralId = 0;
  std::array<int32_t, 4> PartyRowIds{};
  // The tips over the HP and level columns, two a row: the player's and the generals' rows 0..4,
  // then the party rows 5..8; screen coordinates, rebuilt each frame the mouse is over the window.
  std::array<TRect, 18> TipRects{};
  uint8_t TextStyle = 0;
  int32_t FanPicture = -1;
  // The element icons 1..4 and the career icons 1..4 of the party rows; entry 0 has no picture.
  std::array<int32_t, 5> ElementIcons{-1, -1, -1, -1, -1};
  std::array<int32_t, 5> CareerIcons{-1, -1, -1, -1, -1};
  // 1 while a party row's icon is held down; the row last pressed or released.
  uint8_t IconPressed = 0;
  uint8_t PressedRow = 0;

  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;
  std::array<TPx_Editor, 4> NameEditors;
  TPx_TeamBtn LeaveButton;
  std::array<TPx_TeamBtn, 4> FightToggles;   // positions 1..4
  std::array<TPx_TeamBtn, 4> MemberButtons;  // buttons 5..8
  std::array<TPx_TeamBtn, 4> ExpelButtons;   // positions 1..4
  std::array<TPx_TeamBtn, 4> MemberIcons;    // rows 0..3

  // Rebuilds the rows and buttons from the player's generals and party.
  void Refresh();
  // Commits the name being edited: refused for a person's name or a forbidden word, else sent
  // when it changed.
  void RenameGeneral();
  void BeginRename(int32_t editor);
  void ToggleFightingGeneral(int32_t position);
  void ExpelGeneral(int32_t position);
  void ConfirmExpel();
  void LeaveParty();
  void ToggleConsoleMember(int32_t button);

  void Show() override;
  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  // The player's, the generals' and the party members' rows, and the icon of a held party row.
  void Draw() override;
  // The tip over the HP or level column under the mouse.
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  // The general of position 1..4, none when the position is empty.
  static TFollowNpc* GeneralAt(int32_t position);
  // A party member's icon while it is on the current map: its career's once it has been reborn
  // twice, else its element's; none off the map.
  int32_t MemberIcon(const THuman& member, bool career) const;
  void DrawPartyRows(const TPoint& at);
  void DrawHpRow(const TPoint& at, int32_t y, int32_t hp, int32_t maxHp, int32_t level) const;
  void EndEditing(TPx_Editor& editor);
};

extern TPx_TeamForm* Px_TeamForm;
