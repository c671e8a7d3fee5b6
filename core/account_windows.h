#pragma once
// The account service windows, made by the start-up loader: delete the
// character (TPx_DeleteRoleForm), change the password and the secret code
// (TPx_ChangePassWordForm) and the internet-cafe number (TPx_CafeIDForm).
// Each checks what was typed, asks where the step is grave and sends one
// request, which reads the editors; the server's reply comes back as a
// timed message. ArmyDutyClick, the status window's army-duty button, lives
// here too.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_GrBasic;

class TPx_DeleteRoleForm : public TPx_FixedForm {
 public:
  TPx_DeleteRoleForm();

  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton CloseButton;
  // 0 password, 1 password confirmation, 2 secret code, 3 secret-code
  // confirmation.
  std::array<TPx_Editor, 4> Editors;
  uint8_t CurrentField = 0;

  // Shown with every editor empty.
  void Show() override;
  // The checks in order, then the question; Yes sends 35/2.
  void OkClick();
};

class TPx_ChangePassWordForm : public TPx_FixedForm {
 public:
  TPx_ChangePassWordForm();

  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton CloseButton;
  // 0 old password, 1 new password, 2 new-password confirmation, 3 old
  // secret code, 4 new secret code, 5 new-secret-code confirmation.
  std::array<TPx_Editor, 6> Editors;
  uint8_t CurrentField = 0;

  // Shown with every editor empty.
  void Show() override;
  // The checks of the password part, then of the secret-code part, then
  // the question its old fields choose; Yes sends 35/1.
  void OkClick();

 private:
  // One part's checks on its old, new and confirmation editors; false
  // when one of them refused.
  bool PartPasses(size_t oldField, const char* newEmpty, const char* confirmEmpty,
                  const char* differ, const char* tooShort, const char* oldEmpty);
};

class TPx_CafeIDForm : public TPx_Form {
 public:
  TPx_CafeIDForm();

  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_Editor NumberEditor;

  void Draw() override;
  // Shown with the keys on the editor.
  void Show() override;
  // Hidden with the editor emptied.
  void Hide() override;
  // Sends 55/1 with the number typed.
  void OkClick();
  // Declines: the window goes and so does the game connection.
  void CancelClick();
};

// The status window's army-duty button: shows the army duty window when it
// is hidden, else hides it; the sender is not looked at.
void ArmyDutyClick(TPx_GrBasic* Sender);

extern TPx_DeleteRoleForm* Px_DeleteRoleForm;
extern TPx_ChangePassWordForm* Px_ChangePassWordForm;
extern TPx_CafeIDForm* Px_CafeIDForm;
