#pragma once
// TPx_SkillForm: the skill window of the player or of one of its generals (global Px_SkillForm,
// made by the start-up loader): 25 skill buttons showing one page of the character's skill book
// (page 0 all of them, pages 1..5 the earth, water, fire, wind and mind trees), learned skills
// with their levels and the next ones to learn with their costs, an upgrade button that raises a
// skill (28/1, 28/2), a click that arms a skill or chooses it in a fight, and dragging onto the
// shortcut bar.
#include <array>
#include <cstdint>
#include <string>

#include "hud/skill_button.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/scroll_button.h"

class THuman;
class TPx_DragItem;

// One entry of a skill book: id 0 empty, level 0 not learned yet.
struct TSkillBookEntry {
  uint16_t Id = 0;
  uint8_t Level = 0;
  bool operator==(const TSkillBookEntry&) const = default;
};
template <size_t N>
using TSkillBook = std::array<std::array<TSkillBookEntry, N>, 5>;
// The books of the shown character, one per kind of character, pages 0..4 (tree 1..5).
extern TSkillBook<51> PlayerSkillBook;
extern TSkillBook<9> ChildSkillBook;
extern TSkillBook<3> GeneralSkillBook;
// Every book emptied: on entering a map and when the game state is reset, so that no skill of
// the last map or account stays in them.
void ClearSkillBooks();

class TPx_SkillForm : public TPx_FixedForm {
 public:
  TPx_SkillForm();
  // The characters that outlive the window (the question dialog's speaker
  // among them) look for it through the global as they go.
  ~TPx_SkillForm() override;

  int32_t LevelUpPicture = -1;
  TPx_FixedButton PreviousButton, NextButton, SmallCloseButton, CloseButton, TreeButton;
  std::array<TPx_FixedButton, 6> TabButtons;
  std::array<TPx_SkillButtonPlus, 25> Buttons;
  TPx_ScrollButton ScrollBar;
  uint8_t CurrentTab = 0;
  uint8_t PreviousTab = 0;
  int32_t SkillCount = 0;
  std::string StatusText;
  // The player or a general; null when none.
  THuman* ShownCharacter = nullptr;
  int8_t ShownOrder = 0;  // the general's order, 0 the player
  uint8_t LevelUpFrame = 0;
  double LevelUpTime = 0;
  double LevelUpInterval = 100.0;
  // The body of request 28/1 or 28/2 while it is sent.
  std::string RequestText;
  uint8_t StatusTextMode = 0;

  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetTextColor(uint16_t Colour) override;

  void SelectCharacter(int32_t order);
  void ShowNextCharacter();
  void ShowPreviousCharacter();
  void ShowSkillsOf(THuman* character);
  void RefreshCurrent() { ShowSkillsOf(ShownCharacter); }
  void RefreshButtons();
  void SelectTab(int32_t page);
  void Reset();
  void SkillLeftUp(int32_t button);
  void Upgrade(int32_t button);
  // The tree button: the element tree for the player, the child's tree for the child, the
  // general's tree for another general, beside this window.
  void OpenSkillTree();

 private:
  // The book entry (page, index) each button shows; page -1 for none.
  struct TShownEntry {
    int32_t Page = -1;
    int32_t Index = 0;
  };
  std::array<TShownEntry, 25> shown_{};
  bool resettingScroll_ = false;

  bool ShowsPlayer() const;
  void ResetScroll();
  void AddSkill(uint16_t id, uint8_t level);
  void AddTreeChild(uint16_t id, uint8_t level);
  void FillPlayer();
  void FillGeneral();
  void FillChild();
  void ClearButtons();
  void StartDrag();
  void DropSkill(TPx_DragItem* item, TPx_GrBasic* target);
};

extern TPx_SkillForm* Px_SkillForm;

// The page a character of an element may not learn (1..4 in page-button numbers), 0 for none.
uint8_t ForbiddenPage(uint8_t element);
