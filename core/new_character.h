#pragma once
// The new-character wizard TIx_mansel (global Ix_mansel) with its preview
// figure, and the face window TVu_FaceSel (global Vu_FaceSel), both made by
// the start-up loader. The creation and name requests read their fields.
#include <array>
#include <cstdint>

#include "ui/editor.h"
#include "ui/form.h"
#include "world/human.h"

// Not built yet: drawing the preview figure.
class TIx_RoleImage : public TPx_GrBasic {
 public:
  // The preview figure: it carries the body kind, head and model chosen.
  THuman Figure;
};

class TIx_mansel : public TPx_Form {
 public:
  TIx_RoleImage RoleImage;
  TPx_Editor NameEditor;
  uint32_t LookNumber1 = 0;
  uint32_t LookNumber2 = 0;
  uint8_t Element = 1;  // 1..4
  std::array<uint8_t, 6> Attributes{};
  // 0 password, 1 password confirmation, 2 secret code, 3 secret-code
  // confirmation.
  std::array<TPx_Editor, 4> PasswordEditors;
  // Set from the login reply: the wizard skips its password step.
  uint8_t TestMode = 0;
  // The server accepted the name typed (name check reply).
  bool NameAccepted = false;
  uint8_t Step = 0;  // 0..3, 4 once finished
  // Opens the wizard at its first step, where no name is accepted yet.
  void Show() override {
    TPx_Form::Show();
    Step = 0;
    NameAccepted = false;
  }
  // Entering the world empties the name and the passwords, so that they do
  // not stay in the window.
  void ClearFields() {
    NameEditor.Clear();
    for (TPx_Editor& e : PasswordEditors) e.Clear();
  }
  // Not built yet: the wizard's steps and their drawing; the next button only moves one step on.
  void NextClick() { ++Step; }
};

// Not built yet: the face window; nothing opens it.
class TVu_FaceSel : public TPx_Form {
 public:
  // The face confirmed; it stays 0.
  uint8_t Face = 0;
};

extern TIx_mansel* Ix_mansel;
extern TVu_FaceSel* Vu_FaceSel;
