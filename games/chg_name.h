#pragma once
// TUb_ChgName: the character rename window (global Ub_ChgName, made by the
// start-up loader). A rename item opens it for the player or the
// second-generation general; in its forced mode the login reply opens it
// before the world, for a character whose name must change first. The
// server's answer also tells of any known character's new name, which every
// local table that holds names takes.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TUb_ChgName : public TPx_Form {
 public:
  TUb_ChgName();

  uint8_t Mode = 0;     // 0 an item's rename, 1 forced by the login
  uint8_t BagSlot = 0;  // the rename item's bag slot 1..25, 0 none
  uint8_t Target = 0;   // 0 the player, else the second-generation general's follower slot
  std::string NewName;
  // The fields of the last rename request, behind its code and sub-code.
  std::string RequestText;
  TPx_Editor NameEditor;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  int32_t PromptPicture = -1;

  // The item's rename: the window at the items window's right edge.
  void OpenForItem(uint8_t bagSlot, uint8_t target);
  // The login's rename: the name is the server's to judge.
  void OpenForced();
  void ButtonClick(int32_t value);
  void Submit();
  // The local checks of an item's rename, the first failing one told; true when the name passes.
  bool CheckName();
  void DoRename();
  void SendRequest(uint8_t code, uint8_t subCode);
  // Message 67/1: the answer to a rename, and how any character's new name is told.
  void RevResult(const std::string& data);
  void ApplyRename(int32_t id, const std::string& name);
  void Draw() override;
};

extern TUb_ChgName* Ub_ChgName;
