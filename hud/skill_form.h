#pragma once
// TPx_SkillForm: the skill list window of the player or of a general (global
// Px_SkillForm, made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class THuman;

// Not built yet: the window's own controls, drawing and requests and its pages; it keeps the
// character shown.
class TPx_SkillForm : public TPx_Form {
 public:
  // The characters that outlive the window (the question dialog's speaker
  // among them) look for it through the global as they go.
  ~TPx_SkillForm() override;
  // The bytes the skill requests 28/1 and 28/2 send.
  std::string Prepared;
  // The character whose skills the window shows; null when none.
  THuman* Human = nullptr;
  // The pages and buttons are not built yet: there is nothing to redraw.
  // Not built yet: the skill pages; only the character shown changes.
  void ShowSkillsOf(THuman* human) { Human = human; }
  void RefreshPage() {}
  void RefreshButtons() {}
  void Reset() {}
};

extern TPx_SkillForm* Px_SkillForm;
// The two skill tables the skill windows share, kept by the unit rather
// than by a window.
extern std::array<uint8_t, 765> SkillFormTable1;
extern std::array<uint8_t, 45> SkillFormTable2;
// Both tables to zero bytes: on entering a map and when the game state is
// reset, so that no skill of the last map or account stays in them.
void ClearSkillFormTables();
