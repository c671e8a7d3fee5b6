#pragma once
// TIx_mansel: the new-character wizard (global Ix_mansel, made by the
// start-up loader), opened by the login reply for an account without a
// character. Four steps on one window: name and figure, looks, attribute
// points and element, password and secret code. It asks the server whether
// the name is free (request 9/2, answered by 9/3) and ends with the creation
// request 9/1, which reads its fields.
#include <array>
#include <cstdint>
#include <string>

#include "core/face_sel.h"
#include "core/role_image.h"
#include "platform/clock.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_FixedButton;

class TIx_mansel : public TPx_FixedForm {
 public:
  TIx_mansel();

  static constexpr uint8_t StartPoints = 6;
  static constexpr int32_t LastStep = 3;
  static constexpr int32_t Finished = 4;

  TPx_FixedButton* NextButton = nullptr;
  TPx_FixedButton* BackButton = nullptr;
  TIx_RoleImage RoleImage;
  TPx_FixedButton* LeftArrow = nullptr;
  TPx_FixedButton* RightArrow = nullptr;
  std::array<TPx_FixedButton*, 3> BodyButtons{};
  TPx_Editor NameEditor;
  // The name as last taken over from the editor.
  std::string CharacterName;
  std::array<TPx_FixedButton*, 5> PartTabs{};
  std::array<TPx_FixedButton*, 3> ValueDownButtons{};
  std::array<TPx_FixedButton*, 3> ValueUpButtons{};
  TPx_FixedButton* DefaultButton = nullptr;
  TPx_FixedButton* ZoomButton = nullptr;
  // The looks packed as nine decimal digits each, built when the wizard ends.
  uint32_t LookNumber1 = 0;
  uint32_t LookNumber2 = 0;
  std::array<int32_t, 3> BarPictures{-1, -1, -1};
  std::array<TPx_FixedButton*, 4> ElementButtons{};
  std::array<TPx_FixedButton*, 6> AttributeUpButtons{};
  std::array<TPx_FixedButton*, 6> AttributeDownButtons{};
  uint8_t PointsLeft = StartPoints;
  uint8_t Element = 1;  // 1..4
  std::array<uint8_t, 6> Attributes{};
  // 0 password, 1 password confirmation, 2 secret code, 3 secret-code
  // confirmation.
  std::array<TPx_Editor, 4> PasswordEditors;
  // When the preview figure last turned.
  TDateTime RotationStamp = 0;
  int32_t CurrentPart = 0;  // 0..4
  int32_t Step = 0;         // 0..3 while open, 4 once finished
  bool Zoomed = false;
  // The server accepted the name typed (name check reply).
  bool NameAccepted = false;
  // The password field that Enter and Tab move on from.
  uint8_t CurrentPasswordField = 0;
  // Set from the login reply: the wizard skips its password step.
  uint8_t TestMode = 0;
  int32_t SexPatchPicture = -1;

  // Opens at the first step with every field cleared.
  void Show() override;
  void Draw() override;

  void NextClick();
  // One step back; back from the first step abandons the creation.
  void BackClick();
  // Forgets names and passwords and restores the default looks and points.
  void ClearFields();
  // The background and the widgets of the current step.
  void ShowStep();
  // Enter or Tab in a password field: the next field, and after the last
  // the next button.
  void NextPasswordField();

  // The left arrow steps forward through the heads or models, the right
  // arrow back; both wrap.
  void ArrowClick(int32_t Delta);
  void BodyClick(int32_t Index);
  // Every look digit 4, the current values too; the first body button's
  // figure has digits 24..26 at 2.
  void DefaultLooks();
  void PartClick(int32_t Index);
  void ValueClick(int32_t Row, int32_t Delta);
  void ZoomClick();
  void AttributeClick(int32_t Row, int32_t Delta);
  void ElementClick(int32_t Index);

  // False for the name of any NPC and for a name the name filter refuses.
  static bool IsNameUsable(const std::string& Name);
  // How many models the body kind without a head has (set "001").
  static int32_t ModelCount();

 private:
  void Advance();
  void Finish();
  // The first failing check shows its message; true when all pass.
  bool PasswordsPass();
  void SetBackground(const char* Picture);
  void SetZoomLook();
};

extern TIx_mansel* Ix_mansel;
