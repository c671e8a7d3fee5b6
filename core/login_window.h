#pragma once
// TPx_IDPassored: the login window (account and password), made by the
// start-up loader. The login request reads its two editors.
#include "ui/editor.h"
#include "ui/gr_basic.h"

class TPx_IDPassored : public TPx_GrBasic {
 public:
  TPx_Editor AccountEditor;
  TPx_Editor PasswordEditor;
};

extern TPx_IDPassored* Px_IDPassored;
