/*
 * Runs the character-creation wizard in one window whose widgets all exist from construction and
 * are shown or hidden by step. Clicks edit the preview figure, the attribute points and the
 * element, and Draw reads the same fields each time, so the handlers store values and paint
 * nothing. NextClick checks the current step before calling Advance, which shows the next step or
 * ends in Finish. Finish packs the look digits into two numbers and then sends the creation
 * request. The digits live in the figure's Dyes; ColourLevels is a three-value working copy for
 * the part being edited.
 */
#include "core/new_character.h"

#include <algorithm>
#include <initializer_list>

#include "core/cross_server.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "core/reset_game_state.h"
#include "core/settings.h"
#include "core/text_tables.h"
#include "core/wire_transport.h"
#include "media/ground.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/rights.h"

TIx_mansel* Ix_mansel = nullptr;

namespace {
constexpr int32_t WizardMessageMs = 2000;
// The last record IsNameUsable compares, itself included: 0 to 10000 makes 10001 comparisons when
// no name matches.
constexpr int32_t LastNpcRecord = 10000;
constexpr int32_t RightOfThirdBody = 104;
constexpr size_t MinSecretLength = 6;
constexpr int32_t MaxSecretLength = 10;
constexpr int32_t MaxNameLength = 14;
// The first of the three look digits that each part tab edits.
constexpr std::array<size_t, 5> PartFirstDigit{3, 6, 9, 12, 24};
// The body kind each body button chooses.
constexpr std::array<uint8_t, 3> BodyKindOfButton{1, 2, 0};
// Shared by the constructor, which puts the value buttons at these heights, and Draw, which puts
// each bar two pixels lower.
constexpr std::array<int32_t, 3> ValueRowTop{123, 165, 206};

// The notices of the wizard; with a field, the field gets the keyboard
// focus back when the panel closes.
void WizardMessage(const char* utf8, TPx_Editor* field = nullptr) {
  // Without a panel the notice is dropped, but the calling check still refuses the step.
  if (!Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(cp874(utf8), WizardMessageMs);
  if (field) Px_MsgPanel->PrevFocused = field;
}

void Focus(TPx_GrBasic* widget) {
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(widget);
}

int32_t PictureOf(const char* name) {
  return PicDB ? PicDB->GetIndex(name) : -1;
}

// StayDown doubles as the stored choice: DefaultLooks reads it to learn whether the first body
// button is chosen.
void SetDown(TPx_FixedButton* button, bool down) {
  button->StayDown = down;
  button->ButtonState = down ? 2 : 0;
}

template <typename Buttons>
void ChooseOne(const Buttons& buttons, int32_t index) {
  for (size_t i = 0; i < buttons.size(); ++i) SetDown(buttons[i], int32_t(i) == index);
}

template <typename Widgets>
void SetAllVisible(const Widgets& widgets, bool visible) {
  for (TPx_GrBasic* w : widgets) w->SetVisible(visible);
}

// The editors are held by value, so the template above, which walks pointers, cannot take them.
void SetAllVisible(std::array<TPx_Editor, 4>& editors, bool visible) {
  for (TPx_Editor& e : editors) e.SetVisible(visible);
}

// Joins the digits in the order given: 4, 0, 7 becomes 407. Each must be 0 to 9 for the places to
// stay apart, which ValueClick's clamp keeps. Nine digits reach at most 999999999, which fits 32
// bits; ten could overflow.
uint32_t DecimalOfDigits(const std::array<uint8_t, 45>& digits, std::initializer_list<size_t> at) {
  uint32_t value = 0;
  for (size_t i : at) value = value * 10 + digits[i];
  return value;
}

// Steps a number through 0..count - 1, wrapping at both ends.
int32_t Wrapped(int32_t value, int32_t delta, int32_t count) {
  // The % operator keeps the sign, so count is added before a second %: from 0 by -1 of 5, -1
  // becomes 4, and from 4 by 1, 5 becomes 0. Count must not be 0.
  return ((value + delta) % count + count) % count;
}

bool ThirdBodyAllowed() {
  return Player && IsRightAllowed(Player->Id, RightOfThirdBody);
}
}  // namespace

TIx_mansel::TIx_mansel() {
  Name = "mansel";
  Setup("form_NewRole_1", 175, 150, 449, 299);
  auto button = [this](const char* picture, int32_t x, int32_t y, int32_t w, int32_t h,
                       bool pixelHit) {
    auto* b = new TPx_FixedButton(this);
    b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
    b->PixelHitTest = pixelHit;
    return b;
  };

  NextButton = button("btn_Next", 145, 255, 70, 25, true);
  NextButton->OnLeftUp = [this] { NextClick(); };
  BackButton = button("btn_cancel", 233, 255, 70, 25, true);
  BackButton->OnLeftUp = [this] { BackClick(); };

  // The members take themselves out of the children when they go, before
  // the window's own release frees the buttons.
  RoleImage.Setup("", 323, 136, 40, 90);
  RoleImage.PixelHitTest = false;
  AddChild(&RoleImage);

  LeftArrow = button("Arrow_L2", 284, 100, 19, 27, true);
  LeftArrow->OnLeftUp = [this] { ArrowClick(1); };
  RightArrow = button("Arrow_R2", 369, 100, 19, 27, true);
  RightArrow->OnLeftUp = [this] { ArrowClick(-1); };
  for (int32_t i = 0; i < 3; ++i) {
    TPx_FixedButton* b = button("btn_055", 102 + 59 * i, 40, 27, 27, false);
    b->Tag = i;
    // The handlers copy i, because they run after the loop has ended and a reference to it would
    // dangle.
    b->OnLeftUp = [this, i] { BodyClick(i); };
    BodyButtons[size_t(i)] = b;
  }

  NameEditor.Name = "name";
  NameEditor.Setup("editorBG", 76, 79, 133, 24, true, 0, 0, 50, 20);
  NameEditor.SetInputKind(3);
  NameEditor.SetMaxLength(MaxNameLength);
  NameEditor.TextColor = 65535;
  NameEditor.PixelHitTest = false;
  // Enter and Tab only store the name and leave the step as it is. ShowStep and Finish read the
  // editor again, so a name typed without either key still counts.
  NameEditor.OnEnter = [this] { CharacterName = NameEditor.Text; };
  NameEditor.OnTab = NameEditor.OnEnter;
  AddChild(&NameEditor);

  for (int32_t i = 0; i < 5; ++i) {
    TPx_FixedButton* b = button("btn_056", 28 + 45 * i, 36, 38, 24, false);
    b->Tag = i;
    b->OnLeftUp = [this, i] { PartClick(i); };
    PartTabs[size_t(i)] = b;
  }
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t y = ValueRowTop[size_t(k)];
    ValueDownButtons[size_t(k)] = button("btn_050", 53, y, 21, 20, true);
    ValueDownButtons[size_t(k)]->OnLeftUp = [this, k] { ValueClick(k, -1); };
    ValueUpButtons[size_t(k)] = button("btn_051", 202, y, 21, 20, true);
    ValueUpButtons[size_t(k)]->OnLeftUp = [this, k] { ValueClick(k, 1); };
  }
  DefaultButton = button("btn_Default", 102, 79, 70, 25, true);
  DefaultButton->OnLeftUp = [this] { DefaultLooks(); };
  ZoomButton = button("btn_ZoomIn", 306, 79, 70, 25, true);
  ZoomButton->OnLeftUp = [this] { ZoomClick(); };
  // PictureOf gives -1 when there is no picture store, and Draw leaves out a bar whose index is
  // -1.
  BarPictures = {PictureOf("icon_05"), PictureOf("icon_06"), PictureOf("icon_07")};

  for (int32_t i = 0; i < 4; ++i) {
    TPx_FixedButton* b = button("btn_057", 86 + 41 * i, 37, 34, 34, false);
    b->Tag = i;
    b->SetHint(ElementHints[size_t(i)]);
    b->OnLeftUp = [this, i] { ElementClick(i); };
    ElementButtons[size_t(i)] = b;
  }
  for (int32_t i = 0; i < 6; ++i) {
    // Rows are 23 pixels apart, and Draw repeats that spacing for the numbers, two pixels lower;
    // the two places must change together.
    TPx_FixedButton* up = button("btn_051", 236, 95 + 23 * i, 21, 20, true);
    up->Tag = i;
    up->OnLeftUp = [this, i] { AttributeClick(i, 1); };
    AttributeUpButtons[size_t(i)] = up;
  }
  for (int32_t i = 0; i < 6; ++i) {
    TPx_FixedButton* down = button("btn_050", 71, 95 + 23 * i, 21, 20, true);
    down->Tag = i;
    down->OnLeftUp = [this, i] { AttributeClick(i, -1); };
    AttributeDownButtons[size_t(i)] = down;
  }

  const std::array<const char*, 4> fieldNames{"password", "password confirmation", "secret code",
                                              "secret-code confirmation"};
  for (size_t i = 0; i < PasswordEditors.size(); ++i) {
    TPx_Editor& e = PasswordEditors[i];
    e.Name = fieldNames[i];
    e.Setup("", 123, 74 + 39 * int32_t(i), 131, 19);
    e.SetInputKind(2);
    e.Password = true;
    e.SetMaxLength(MaxSecretLength);
    e.AllowPaste = true;
    e.PixelHitTest = false;
    // A click moves the index too, so Enter goes on from the field clicked and not from the last
    // one reached by key.
    e.OnLeftDown = [this, i] { CurrentPasswordField = uint8_t(i); };
    e.OnEnter = [this] { NextPasswordField(); };
    e.OnTab = e.OnEnter;
    AddChild(&e);
  }
  SexPatchPicture = PictureOf("icon_sexPatch");
}

void TIx_mansel::Show() {
  TPx_FixedForm::Show();
  Step = 0;
  ClearFields();
  Focus(&NameEditor);
  ShowStep();
}

void TIx_mansel::SetBackground(const char* Picture) {
  PictureIndex = PictureOf(Picture);
}

// Background, button picture and preview follow Zoomed together. ShowStep calls this as well,
// because the zoom choice outlives a visit to another step. While zoomed, Draw paints a face in
// place of the hidden figure.
void TIx_mansel::SetZoomLook() {
  SetBackground(Zoomed ? "form_NewRole_3" : "form_NewRole_2");
  ZoomButton->PictureIndex = PictureOf(Zoomed ? "btn_ZoomOut" : "btn_ZoomIn");
  RoleImage.SetVisible(!Zoomed);
}

// Each case sets the widgets it needs without relying on the direction of travel, since a step can
// be entered by Next or by Back.
void TIx_mansel::ShowStep() {
  const std::array<TPx_GrBasic*, 6> valueRows{ValueDownButtons[0], ValueDownButtons[1],
                                              ValueDownButtons[2], ValueUpButtons[0],
                                              ValueUpButtons[1],   ValueUpButtons[2]};
  std::array<TPx_GrBasic*, 12> attributeRows{};
  std::copy(AttributeDownButtons.begin(), AttributeDownButtons.end(), attributeRows.begin());
  std::copy(AttributeUpButtons.begin(), AttributeUpButtons.end(), attributeRows.begin() + 6);
  const std::array<TPx_GrBasic*, 2> arrows{LeftArrow, RightArrow};
  const std::array<TPx_GrBasic*, 2> lookButtons{DefaultButton, ZoomButton};
  switch (Step) {
    case 0:
      SetBackground("form_NewRole_1");
      RoleImage.SetVisible(true);
      SetAllVisible(arrows, true);
      NameEditor.SetVisible(true);
      BodyButtons[0]->SetVisible(true);
      BodyButtons[1]->SetVisible(true);
      BodyButtons[2]->SetVisible(ThirdBodyAllowed());
      SetAllVisible(PartTabs, false);
      SetAllVisible(valueRows, false);
      SetAllVisible(lookButtons, false);
      SetAllVisible(attributeRows, false);
      SetAllVisible(ElementButtons, false);
      SetAllVisible(PasswordEditors, false);
      // Coming back here drops the acceptance, so a name that may now be edited has to pass the
      // server's check again.
      NameAccepted = false;
      Focus(&NameEditor);
      // Colours chosen on step 1 are lost on coming back here, while body, head and model stay.
      DefaultLooks();
      break;
    case 1:
      CharacterName = NameEditor.Text;
      if (CharacterName.empty()) return;
      SetZoomLook();
      SetAllVisible(PartTabs, true);
      SetAllVisible(valueRows, true);
      SetAllVisible(lookButtons, true);
      SetAllVisible(arrows, false);
      NameEditor.SetVisible(false);
      SetAllVisible(BodyButtons, false);
      SetAllVisible(attributeRows, false);
      SetAllVisible(ElementButtons, false);
      SetAllVisible(PasswordEditors, false);
      break;
    case 2:
      SetBackground("form_NewRole_4");
      // Needed after a zoomed step 1, which left the preview hidden. The arrows and body buttons
      // are not touched here, as both neighbouring steps hide them.
      RoleImage.SetVisible(true);
      SetAllVisible(attributeRows, true);
      SetAllVisible(ElementButtons, true);
      NameEditor.SetVisible(false);
      SetAllVisible(PartTabs, false);
      SetAllVisible(valueRows, false);
      SetAllVisible(lookButtons, false);
      SetAllVisible(PasswordEditors, false);
      break;
    case 3:
      SetBackground("form_NewRole_5");
      SetAllVisible(PasswordEditors, true);
      RoleImage.SetVisible(false);
      SetAllVisible(arrows, false);
      NameEditor.SetVisible(false);
      SetAllVisible(BodyButtons, false);
      SetAllVisible(PartTabs, false);
      SetAllVisible(valueRows, false);
      SetAllVisible(lookButtons, false);
      SetAllVisible(attributeRows, false);
      SetAllVisible(ElementButtons, false);
      Focus(&PasswordEditors[0]);
      // NextPasswordField counts on from this index, so it has to start on the field that just got
      // the focus.
      CurrentPasswordField = 0;
      break;
    default:
      break;
  }
}

void TIx_mansel::NextClick() {
  switch (Step) {
    case 0:
      if (NameEditor.Text.empty()) {
        Focus(&NameEditor);
        WizardMessage("โปรดกรอกใส่ชื่อ");
        return;
      }
      // Until the name is accepted, a press only checks it and the step stays. The local test
      // comes first, so a name it refuses costs no request.
      if (!NameAccepted) {
        // The server's answer to the name check moves the wizard on.
        Focus(&NameEditor);
        if (!IsNameUsable(NameEditor.Text))
          WizardMessage(" ชื่อที่กรอกใส่ไม่ถูกต้อง");
        else if (FConnect)
          FConnect->Send(9, 2);
        return;
      }
      Advance();
      return;
    case 1:
      Advance();
      return;
    case 2:
      if (PointsLeft > 0) {
        WizardMessage("คะแนนยังไม่แบ่งเสร็จสิ้น");
        return;
      }
      Advance();
      return;
    case 3:
      if (PasswordsPass()) Advance();
      return;
    default:
      return;
  }
}

void TIx_mansel::Advance() {
  if (Ground) ++Ground->Choice;
  ++Step;
  // A test server makes the character without a password of the player's.
  const int32_t last = TestMode ? LastStep : Finished;
  // In test mode the limit is LastStep, so reaching it finishes at once and its page is not shown.
  if (Step < last)
    ShowStep();
  else
    Finish();
}

void TIx_mansel::Finish() {
  Step = Finished;
  CharacterName = NameEditor.Text;
  const std::array<uint8_t, 45>& digits = RoleImage.Figure.Dyes;
  // Untouched digits make 444444444 here, and 444444222 below when the first body button is
  // chosen. Digits 0 to 2 belong to no part tab, and 15 to 23 go into neither number.
  LookNumber1 = DecimalOfDigits(digits, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  LookNumber2 = DecimalOfDigits(digits, {9, 10, 11, 12, 13, 14, 24, 25, 26});
  if (TestMode) {
    // PasswordsPass is not run on this path, so the first fields need not match these.
    PasswordEditors[1].SetText(ClientSettings.TestPassword);
    PasswordEditors[3].SetText(ClientSettings.TestSecretCode);
  }
  // Send builds the body before it returns, so the fields the request reads must be filled by now.
  if (FConnect) FConnect->Send(9, 1);
  Hide();
}

bool TIx_mansel::PasswordsPass() {
  TPx_Editor& password = PasswordEditors[0];
  TPx_Editor& passwordAgain = PasswordEditors[1];
  TPx_Editor& secret = PasswordEditors[2];
  TPx_Editor& secretAgain = PasswordEditors[3];
  // With all four fields empty the step is refused without a notice.
  if (std::all_of(PasswordEditors.begin(), PasswordEditors.end(),
                  [](const TPx_Editor& e) { return e.Text.empty(); }))
    return false;
  // The comparisons come before the empty test, so a filled field beside an empty one is reported
  // as a mismatch.
  if (password.Text != passwordAgain.Text) {
    WizardMessage("รหัสผ่าน 2 ครั้งไม่เหมือนกัน", &password);
    return false;
  }
  if (secret.Text != secretAgain.Text) {
    WizardMessage("รหัสลับ 2 ครั้งไม่เหมือนกัน", &secret);
    return false;
  }
  const std::array<std::pair<TPx_Editor*, const char*>, 4> required{{
      {&password, "ช่องใส่รหัสผ่านยังไม่กรอกใส่"},
      {&passwordAgain, "ช่องยืนยันรหัสผ่านยังไม่กรอกใส่"},
      {&secret, "ช่องใส่รหัสลับยังไม่กรอกใส่"},
      {&secretAgain, "ช่องยืนยันรหัสลับยังไม่กรอกใส่"},
  }};
  // Past the comparisons both fields of a pair are equal, so an empty one means an empty pair: a
  // secret code typed twice with no password stops at the password field.
  for (const auto& [field, message] : required) {
    if (field->Text.empty()) {
      WizardMessage(message, field);
      return false;
    }
  }
  // Counted in bytes of Text: 5 fail and 6 pass. The upper limit is kept by the editors, through
  // SetMaxLength in the constructor.
  if (std::any_of(PasswordEditors.begin(), PasswordEditors.end(),
                  [](const TPx_Editor& e) { return e.Text.size() < MinSecretLength; })) {
    WizardMessage("รหัสผ่านกับรหัสลับต้องมากกว่า 6 ตัว");
    return false;
  }
  return true;
}

void TIx_mansel::BackClick() {
  --Step;
  if (Step >= 0) {
    ShowStep();
    return;
  }
  Step = 0;
  Hide();
  ResetGameState();
}

// Called by Show and also by TFCtrl::EnterMap, so it must not depend on the window being open.
void TIx_mansel::ClearFields() {
  NameEditor.Clear();
  CharacterName.clear();
  // Going through the click handlers keeps the pressed buttons and the stored choices in
  // agreement.
  BodyClick(0);
  PartClick(0);
  ElementClick(0);
  // Pool and attributes are reset as a pair, because their sum has to stay StartPoints.
  PointsLeft = StartPoints;
  Attributes.fill(0);
  for (TPx_Editor& e : PasswordEditors) e.Clear();
  DefaultLooks();
}

void TIx_mansel::NextPasswordField() {
  // Passing index 3 means Enter on the last field, which acts as the Next button. The index
  // returns to 0 before it is used below, as there are only four editors.
  if (++CurrentPasswordField > 3) {
    NextClick();
    CurrentPasswordField = 0;
  }
  Focus(&PasswordEditors[CurrentPasswordField]);
}

int32_t TIx_mansel::ModelCount() {
  if (!RoleShow001) return 0;
  // The count is stored low byte first from offset 10: bytes 44, 1, 0, 0 give 300.
  const auto& h = RoleShow001->FileHeader;
  const uint32_t count =
      uint32_t(h[10]) | uint32_t(h[11]) << 8 | uint32_t(h[12]) << 16 | uint32_t(h[13]) << 24;
  // The model number is a word.
  return int32_t(std::min<uint32_t>(count, 65536));
}

// BodyType decides what the arrows step through: models for kind 0, five heads for kind 1, seven
// for kind 2. The min first brings a number beyond the range back to its end: with 3 models,
// LookNo 8 becomes 2, and Delta 1 then wraps it to 0.
void TIx_mansel::ArrowClick(int32_t Delta) {
  THuman& figure = RoleImage.Figure;
  switch (figure.BodyType) {
    case 0:
      // A set without models leaves the figure as it is.
      if (const int32_t count = ModelCount(); count > 0)
        figure.LookNo =
            uint16_t(Wrapped(std::min<int32_t>(figure.LookNo, count - 1), Delta, count));
      break;
    case 1:
      figure.HeadNo = uint8_t(Wrapped(std::min<int32_t>(figure.HeadNo, 4), Delta, 5));
      break;
    case 2:
      figure.HeadNo = uint8_t(Wrapped(std::min<int32_t>(figure.HeadNo, 6), Delta, 7));
      break;
    default:
      break;
  }
}

void TIx_mansel::BodyClick(int32_t Index) {
  if (Index < 0 || Index >= int32_t(BodyButtons.size())) return;
  ChooseOne(BodyButtons, Index);
  THuman& figure = RoleImage.Figure;
  figure.BodyType = BodyKindOfButton[size_t(Index)];
  // Each body kind has its own range of heads or models, so the old numbers are not carried over.
  figure.LookNo = 0;
  figure.HeadNo = 0;
  // Must come after ChooseOne, since the default colours depend on which body button is down.
  DefaultLooks();
}

void TIx_mansel::DefaultLooks() {
  THuman& figure = RoleImage.Figure;
  figure.ColourLevels.fill(4);
  figure.Dyes.fill(4);
  if (BodyButtons[0]->StayDown) std::fill_n(figure.Dyes.begin() + 24, 3, uint8_t(2));
}

void TIx_mansel::PartClick(int32_t Index) {
  if (Index < 0 || Index >= int32_t(PartTabs.size())) return;
  CurrentPart = Index;
  ChooseOne(PartTabs, Index);
  THuman& figure = RoleImage.Figure;
  const size_t first = PartFirstDigit[size_t(Index)];
  // Tab 3 starts at digit 12, so digits 12, 13 and 14 fill levels 0 to 2. ValueClick writes all
  // three back, so they must be loaded before a value is stepped.
  for (size_t k = 0; k < 3; ++k) figure.ColourLevels[k] = figure.Dyes[first + k];
}

void TIx_mansel::ValueClick(int32_t Row, int32_t Delta) {
  if (Row < 0 || Row > 2) return;
  THuman& figure = RoleImage.Figure;
  int32_t& value = figure.ColourLevels[size_t(Row)];
  // Stops at the ends instead of wrapping: 9 plus 1 stays 9. This keeps each value a single
  // decimal digit, and the 64-bit sum cannot overflow for any Delta.
  value = int32_t(std::clamp<int64_t>(int64_t(value) + Delta, 0, 9));
  const size_t first = PartFirstDigit[size_t(CurrentPart)];
  for (size_t k = 0; k < 3; ++k) figure.Dyes[first + k] = uint8_t(figure.ColourLevels[k]);
}

void TIx_mansel::ZoomClick() {
  Zoomed = !Zoomed;
  SetZoomLook();
}

void TIx_mansel::AttributeClick(int32_t Row, int32_t Delta) {
  if (Row < 0 || Row >= int32_t(Attributes.size())) return;
  uint8_t& points = Attributes[size_t(Row)];
  // Only the sign of Delta counts. Each click moves one point between the pool and the row, so the
  // total is unchanged and neither side drops below 0.
  if (Delta > 0 && PointsLeft > 0) {
    ++points;
    --PointsLeft;
  } else if (Delta < 0 && points > 0) {
    --points;
    ++PointsLeft;
  }
}

void TIx_mansel::ElementClick(int32_t Index) {
  if (Index < 0 || Index >= int32_t(ElementButtons.size())) return;
  ChooseOne(ElementButtons, Index);
  // Buttons count from 0 and Element from 1: the third button, index 2, gives 3.
  Element = uint8_t(Index + 1);
}

bool TIx_mansel::IsNameUsable(const std::string& Name) {
  // A name equal to an NPC's is refused; without the NPC table only IsNameAllowed decides.
  if (FNpc)
    for (int32_t record = 0; record <= LastNpcRecord; ++record)
      if (FNpc->RecordName(record) == Name) return false;
  return TFCtrl::IsNameAllowed(Name);
}

void TIx_mansel::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  THuman& figure = RoleImage.Figure;
  THuman& face = RoleImage.FaceFigure;
  // The face copies the preview's choices at every draw, so no click handler has to keep it up to
  // date.
  auto drawFace = [&](int32_t x, int32_t y) {
    face.Dyes = figure.Dyes;
    face.HeadNo = figure.HeadNo;
    face.BodyType = figure.BodyType;
    face.ScreenX = at.X + x;
    face.ScreenY = at.Y + y;
    DrawRoleFace(face);
  };
  switch (Step) {
    case 0:
      drawFace(143, 207);
      if (SexPatchPicture != -1 && PicDB) PicDB->Draw(SexPatchPicture, at.X + 24, at.Y + 41, true);
      break;
    case 1:
      if (Zoomed) drawFace(342, 198);
      for (size_t k = 0; k < BarPictures.size(); ++k) {
        if (BarPictures[k] == -1 || !PicDB) continue;
        // Level 0 still shows one pixel, 4 gives 49 and 9 gives 109. Compared as unsigned, a
        // negative level would become huge and be held at 9.
        const int32_t width = 12 * int32_t(std::min<uint32_t>(figure.ColourLevels[k], 9)) + 1;
        PicDB->DrawRect(BarPictures[k], at.X + 83, at.Y + ValueRowTop[k] + 2,
                        TRect{0, 0, width, 16}, true);
      }
      break;
    case 2:
      DrawNumber(at.X + 364, at.Y + 96, PointsLeft, 2, 3, true, false);
      for (size_t i = 0; i < Attributes.size(); ++i)
        DrawNumber(at.X + 190, at.Y + 97 + 23 * int32_t(i), Attributes[i], 2, 3, true, false);
      break;
    default:
      break;
  }
}
