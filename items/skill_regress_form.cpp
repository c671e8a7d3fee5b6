/*
 * Lists the skills from which the player can take a point back and asks the server to do it. Show
 * runs Fill, which passes over each skill whose loss would break another one and adds a row for
 * the rest; a double click goes through ChooseRow, which reads the skill id back out of the row's
 * picture name, and sends 42/1. RevRegress shows the outcome and closes the window. ItemSlot must
 * be set while the window is open, since a choice is refused without it and Hide clears it. The
 * free functions take their form, list and texts as parameters, so they are not tied to this form.
 */
#include "items/skill_regress_form.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "hud/skill_tree_form.h"
#include "items/bi_img_list.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/button.h"
#include "ui/scroll_button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TQe_SkillRegressForm* Qe_SkillRegressForm = nullptr;

namespace {
constexpr int32_t RegressWidth = 209, RegressHeight = 310;
// Offsets into a skill record: its class, a mark byte, and the two skills it requires, each a
// 16-bit number with the low byte first.
constexpr size_t RegressClassAt = 30, RegressMarkAt = 43, RegressNeedAt1 = 47, RegressNeedAt2 = 52;
constexpr uint8_t RegressNotGivenBack = 245;
constexpr uint16_t RegressTreeFirst = 14038, RegressTreeLast = 14054;

bool RegressHolds(uint16_t id) {
  return Player && Player->IndexOfSkill(id) != 0;
}

bool RegressInRange(uint16_t id, uint16_t first, uint16_t last) {
  return id >= first && id <= last;
}

// The four families whose last point the family's top skill stands on.
struct TRegressFamily {
  std::vector<uint16_t> Members;
  uint16_t Top;
};

const std::array<TRegressFamily, 4>& RegressFamilies() {
  // Built on the first call and shared by all later ones, so the reference returned stays valid.
  static const std::array<TRegressFamily, 4> families{{
      {{10009, 10011, 10012, 10013, 10014, 10015}, 10020},
      {{11012, 11013, 11014, 11015}, 11020},
      {{12013, 12014, 12015}, 12020},
      {{13009, 13013, 13014}, 13019},
  }};
  return families;
}

// A node of the hero tree shows a learned dependent: nodes 2..5 by their flag, the later ones by
// their level; the node keeps both as its level.
bool NodeLearned(int32_t node) {
  const TEp_TreeNodeBtn1* n = SkillTreeNodes[size_t(node)];
  return n && n->Level != 0;
}

// Takes only ids 14038..14054; a lower id would give a negative node index, so Fill tests the
// range first. For 14046 the column is 7 % 4 = 3, which asks nodes 12 and 13.
bool TreeDependentLearned(uint16_t id) {
  if (id == RegressTreeFirst)
    return NodeLearned(2) || NodeLearned(3) || NodeLearned(4) || NodeLearned(5);
  // 14039..14054 in four rows of four, each pair of nodes standing on one column.
  const int32_t column = (id - RegressTreeFirst - 1) % 4;
  const int32_t node = 6 + column * 2;
  return NodeLearned(node) || NodeLearned(node + 1);
}

// Rule 5: a family's top skill at level 1 while skill 14038 rests on it as the only one held.
bool LastTopSkill(uint16_t id) {
  static constexpr std::array<uint16_t, 4> tops{10020, 11020, 12020, 13019};
  if (std::find(tops.begin(), tops.end(), id) == tops.end()) return false;
  for (uint16_t other : tops)
    if (other != id && RegressHolds(other)) return false;
  return RegressHolds(RegressTreeFirst);
}

// A decimal number that makes up the whole text, or nothing.
std::optional<uint32_t> RegressNumber(const std::string& text) {
  // Nine digits at most keep n below 1,000,000,000, so it cannot overflow 32 bits.
  if (text.empty() || text.size() > 9) return std::nullopt;
  uint32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + uint32_t(c - '0');
  }
  return n;
}
}  // namespace

// The pointers are references to the caller's own fields and are filled here. TitleIcon keeps its
// old value when there is no PicDB.
void SetupRegressWindow(TPx_Form& Form, const char* Title, int32_t PictureColumn,
                        TQe_BiImgList*& List, TPx_ScrollButton*& Bar, TPx_FixedButton*& CloseSmall,
                        TPx_FixedButton*& CloseButton, int32_t& TitleIcon) {
  Form.Setup("form_module", (ScreenWidth - RegressWidth) / 2, (ScreenHeight - RegressHeight) / 2,
             RegressWidth, RegressHeight, true, 0, 0, 200, 180);
  Form.SetMargins(64, 38, 44, 14);
  Form.PixelHitTest = false;
  Form.Visible = false;
  if (PicDB) TitleIcon = PicDB->GetIndex(Title);
  List = new TQe_BiImgList(&Form);
  List->RowPitchPx = 36;
  List->TextIndent = uint8_t(PictureColumn);
  // A height of 180 with rows of 36 shows five rows at a time. The bar starts at 180, where the
  // list's 18 + 162 ends.
  List->SetBounds(18, 91, 162, 180);
  List->SelectColor = 0x2E32FF;  // RGB(255, 50, 46)
  List->TextColor = 0xC618;
  List->Shadow = true;
  List->SetHighlightPulse(0, 0, 50);
  List->VAlign = 3;
  Bar = MakeWideListBar(&Form, 180, 91, 180);
  List->SetScrollBar(Bar);
  // The lambda refers to the form itself and not to a local, so the buttons may use it after this
  // function returns, for as long as the form lives.
  const auto close = [&Form] { Form.Hide(); };
  CloseSmall = MakeCloseButton(&Form, "btn_close_s", 186, 5, 17, 17, close);
  CloseButton = MakeCloseButton(&Form, "btn_close", (RegressWidth - 70) / 2,
                                RegressHeight - 25 - 12, 70, 25, close);
  CloseButton->SetHint("[ESC]");
}

void DrawRegressWindow(const TPx_Form& Form, int32_t TitleIcon, const std::string& Status,
                       int32_t StatusWrap, const std::string& Instruction) {
  const TPoint at = Form.GetScreenPos();
  if (PicDB && TitleIcon >= 0) PicDB->Draw(TitleIcon, at.X + 10, at.Y + 7, true);
  if (!TextRenderer) return;
  // Colour 2113 alone is drawn with style 0. SetRegressTextColor makes the same distinction for
  // the list, so the two must change together.
  const uint8_t style = Form.TextColor != 2113 ? 2 : 0;
  TPoint end;
  if (!Status.empty())
    TextRenderer->TextOut(at.X + 14, at.Y + 130, style, Form.TextColor, 0, StatusWrap, 16, Status,
                          nullptr, 0, end);
  TextRenderer->TextOut(at.X + 13, at.Y + 40, style, Form.TextColor, 0, 185, 16, Instruction,
                        nullptr, 0, end);
}

void SetRegressTextColor(TQe_BiImgList& List, uint16_t Colour) {
  List.Shadow = Colour != 2113;
  List.TextColor = Colour == 2113 ? 0x528A : 0xC618;
}

TQe_SkillRegressForm::TQe_SkillRegressForm() {
  Name = "SkillRegressForm";
  SetupRegressWindow(*this, "icon_Skill", 33, List, ScrollBar, CloseSmall, CloseButton, TitleIcon);
  List->OnDblSelect = [this](int32_t i) { RowDoubleClick(i); };
  InstructionText = cp874("โปรดเลือก skill1 อย่างที่ต้องการ,คลิกเมาส์ซ้าย 2 ครั้งก็สามารถฟื้นฟูคะแนนได้");
  EmptyText = cp874("ไม่มีคะแนน skill ที่สามารถฟื้นฟูได้");
}

void TQe_SkillRegressForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  SetRegressTextColor(*List, Colour);
}

void TQe_SkillRegressForm::Draw() {
  TPx_Form::Draw();
  DrawRegressWindow(*this, TitleIcon, StatusText, StatusWrap, InstructionText);
}

void TQe_SkillRegressForm::Show() {
  // The rows are built anew at each opening, so they follow the player's present skills and Mode.
  TPx_Form::Show();
  Fill();
}

void TQe_SkillRegressForm::Hide() {
  TPx_Form::Hide();
  ItemSlot = 0;
}

void TQe_SkillRegressForm::StartFill() {
  ChosenValue = 0;
  StatusText.clear();
  ClearRegressRows(*List, *ScrollBar, RowPictures);
}

void TQe_SkillRegressForm::EndFill() {
  // This text does more than inform: ChooseRow refuses a choice while StatusText is not empty.
  if (List->GetCount() == 0) StatusText = EmptyText;
}

// The list's rows, RowData and RowPictures grow together. ChooseRow uses the row number as an
// index into RowPictures, so a row added to the list alone would shift every later choice.
void TQe_SkillRegressForm::AddRow(const std::string& text, const std::string& picture,
                                  const std::string& name) {
  List->AddWithPicture(text, picture);
  List->RowData.push_back(name);
  RowPictures.push_back(picture);
}

// Tells whether skill p may lose its last point without taking the ground from another learned
// skill. The first pass adds up the levels held in each family; the second asks of each learned
// skill whether it rests on p. False also when p has no record or is not learned.
bool TQe_SkillRegressForm::LastPointAllowed(uint16_t p) {
  if (!Player || !FSkill) return false;
  const uint16_t record = FSkill->IndexOf(p);
  // The row in the skill table is also the index into Player->Skills, so it is checked against
  // that size before use.
  if (record == 0 || record >= Player->Skills.size()) return false;
  if (Player->Skills[record].Id == 0 || Player->Skills[record].Level == 0) return false;
  std::array<int32_t, 4> sums{};
  for (size_t k = 1; k < Player->Skills.size(); ++k) {
    const TPlayer::TSkillEntry& e = Player->Skills[k];
    if (e.Id == 0 || e.Level == 0) continue;
    for (size_t f = 0; f < sums.size(); ++f) {
      const std::vector<uint16_t>& m = RegressFamilies()[f].Members;
      if (std::find(m.begin(), m.end(), e.Id) != m.end()) sums[f] += e.Level;
    }
  }
  for (size_t k = 1; k < Player->Skills.size(); ++k) {
    const TPlayer::TSkillEntry& s = Player->Skills[k];
    if (s.Id == 0 || s.Level == 0) continue;
    for (size_t f = 0; f < sums.size(); ++f) {
      const TRegressFamily& family = RegressFamilies()[f];
      const bool member =
          std::find(family.Members.begin(), family.Members.end(), p) != family.Members.end();
      // The sum still includes p's own point. With 12013 at level 1, 12014 and 12015 unlearned and
      // 12020 held, the sum is 1 and p must stay; one level in 12014 makes it 2 and this test lets
      // p go.
      if (member && s.Id == family.Top && sums[f] < 2) return false;
    }
    // For these two ids only 13014 counts; the continue leaves the required skills in the records
    // unread.
    if (p == 13011 || p == 13012) {
      if (s.Id == 13014) return false;
      continue;
    }
    if (FSkill->IndexOf(s.Id) == 0) continue;
    TFSkill::TRecord r{};
    FSkill->GetRecord(s.Id, r);
    const uint16_t need1 = uint16_t(r[RegressNeedAt1] | r[RegressNeedAt1 + 1] << 8);
    const uint16_t need2 = uint16_t(r[RegressNeedAt2] | r[RegressNeedAt2 + 1] << 8);
    // A learned skill that names p in either place still needs it.
    if (p == need1 || p == need2) return false;
  }
  return true;
}

void TQe_SkillRegressForm::Fill() {
  StartFill();
  if (Player && FSkill) {
    const uint8_t enemy = uint8_t((Player->Element + 2) % 4);
    for (size_t k = 1; k < Player->Skills.size(); ++k) {
      const uint16_t id = Player->Skills[k].Id;
      const uint8_t level = Player->Skills[k].Level;
      if (id == 0 || level == 0) continue;
      // Mode 1 offers no skill's last point, so only skills of level 2 and up are listed.
      if (Mode == 1 && level == 1) continue;
      if (FSkill->IndexOf(id) == 0) continue;
      TFSkill::TRecord r{};
      FSkill->GetRecord(id, r);
      const uint8_t c = r[RegressClassAt];
      if (c >= 1 && c <= 4) {
        if (r[RegressMarkAt] == RegressNotGivenBack || c == enemy) continue;
      } else if (c == 5) {
        // A class 5 skill gives up its last point only if it belongs to the tree range; at level 2
        // or more, any class 5 skill passes this test.
        if (level == 1 && !RegressInRange(id, RegressTreeFirst, RegressTreeLast)) continue;
      } else {
        continue;
      }
      // From here on the tests matter at level 1 only, because a higher skill stays learned after
      // losing a point. The range test must stand before TreeDependentLearned.
      if (level == 1 && !LastPointAllowed(id)) continue;
      if (level == 1 && LastTopSkill(id)) continue;
      if (level == 1 && RegressInRange(id, RegressTreeFirst, RegressTreeLast) &&
          TreeDependentLearned(id))
        continue;
      // The picture name carries the id: skill 10009 at level 3 gives the text Lv 3 and the
      // picture icon_sk10009.
      AddRow("Lv " + std::to_string(level), "icon_sk" + std::to_string(id), FSkill->GetName(id));
    }
  }
  EndFill();
}

bool TQe_SkillRegressForm::ChooseRow(int32_t Index) {
  // These refusals leave the window open and ChosenValue as it was.
  if (Index < 0 || size_t(Index) >= RowPictures.size() || ItemSlot == 0 || !StatusText.empty())
    return false;
  const std::string& picture = RowPictures[size_t(Index)];
  // The prefix is seven characters long, so icon_sk10009 yields 10009. Any other prefix, a
  // non-digit or a number above 65535 ends as 0.
  const std::optional<uint32_t> id =
      picture.rfind("icon_sk", 0) == 0 ? RegressNumber(picture.substr(7)) : std::nullopt;
  ChosenValue = id && *id <= 0xFFFF ? uint16_t(*id) : 0;
  if (ChosenValue != 0) return true;
  // A row that names no skill sends nothing.
  Hide();
  return false;
}

void TQe_SkillRegressForm::RowDoubleClick(int32_t Index) {
  // ChosenValue is set by ChooseRow before the request goes out, as Send itself is given no skill.
  if (ChooseRow(Index) && FConnect) FConnect->Send(42, 1);
}

// Rows, names and pictures are cleared together to keep their indexes in step.
void ClearRegressRows(TQe_BiImgList& List, TPx_ScrollButton& Bar,
                      std::vector<std::string>& RowPictures) {
  Bar.SetPosition(0);
  List.Clear();
  List.RowData.clear();
  RowPictures.clear();
}

void ShowRegressResult(uint8_t Result, const TRegressTexts& Texts) {
  // Code 255 shares the text of code 1. Any other code past the end of the table, or a null entry,
  // shows no message.
  const char* text = Result < Texts.size() ? Texts[Result] : Result == 255 ? Texts[1] : nullptr;
  if (Result == 0) PlayEffect(AppPath + "sound\\WA0014.wav");
  if (text && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 1200);
}

void TQe_SkillRegressForm::RevRegress(const std::string& data) {
  constexpr const char* failed = "ฟื้นฟูคะแนนล้มเหลว";
  ShowRegressResult(BodyAt(data, 2).U8(), {"ฟื้นฟูคะแนนสำเร็จ", failed, failed, failed,
                                           "คะแนนกำลังจะถึงขีดจำกัด", failed, failed});
  // The window closes on failure too, and Hide clears ItemSlot, so another try needs the slot set
  // again.
  Hide();
}
