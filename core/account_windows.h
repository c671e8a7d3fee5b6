#pragma once
// The account service windows, made by the start-up loader: delete the
// character (TPx_DeleteRoleForm), change the passwords
// (TPx_ChangePassWordForm) and the internet-cafe number (TPx_CafeIDForm).
// The account requests read their editors.
#include <array>

#include "ui/editor.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the editors the request
// reads.
class TPx_DeleteRoleForm : public TPx_Form {
 public:
  // 0 password, 1 password confirmation, 2 secret code, 3 secret-code
  // confirmation.
  std::array<TPx_Editor, 4> Editors;
};

// Not built yet: the window's own controls, drawing and requests; it keeps the editors the request
// reads.
class TPx_ChangePassWordForm : public TPx_Form {
 public:
  // 0 old password, 1 new password, 2 new-password confirmation, 3 old
  // secret code, 4 new secret code, 5 new-secret-code confirmation.
  std::array<TPx_Editor, 6> Editors;
};

// Not built yet: the window's own controls, drawing and requests; it keeps the editors the request
// reads.
class TPx_CafeIDForm : public TPx_Form {
 public:
  TPx_Editor NumberEditor;
};

extern TPx_DeleteRoleForm* Px_DeleteRoleForm;
extern TPx_ChangePassWordForm* Px_ChangePassWordForm;
extern TPx_CafeIDForm* Px_CafeIDForm;
