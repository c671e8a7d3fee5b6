/*
 * Shows the followers the server offers for a special skill and asks the player to confirm one.
 * RevOpen stores up to four follower slots and opens the window; the arrows and the list both lead
 * to ShowFollower, which dresses the preview and loads the skills. Only slot numbers are kept, and
 * the follower is looked up again whenever it is needed, so one that has left gives null. A double
 * click on the list asks for confirmation, and Confirm sends the request.
 */
#include "games/special_skill.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "games/look_preview.h"
#include "hud/mini_skill_form.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TSpecialSkill* SpecialSkill = nullptr;

namespace {
constexpr uint8_t SpecialStandPose = 17;
constexpr size_t MostCandidates = 4;

// Slots count from 1. Returns null for a slot out of range, a missing player or an empty place, so
// callers need only one test.
TFollowNpc* FollowerInSlot(uint8_t slot) {
  if (!Player || slot < 1 || slot > MostCandidates || slot >= Player->Followers.size())
    return nullptr;
  // A slot a follower left keeps an empty follower of id 0.
  TFollowNpc* f = Player->Followers[slot].get();
  return f && f->Id != 0 ? f : nullptr;
}

void SpecialText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(x, y, 0, colour, 0, 150, 20, text, nullptr, 0, end);
}
}  // namespace

TSpecialSkill::TSpecialSkill() : Preview(MakePreviewFigure(0)) {
  Name = "SpecialSkill";
  SetupStrip(*this, "Form_ForthSkill", 190, 135, 240, 414);
  Visible = false;
  Preview->SetAction(SpecialStandPose);
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 15, 190, 27, 19);
  // ArrowClick takes 1 as back and 2 as forward, so the tags must keep these values.
  PreviousButton.Tag = 1;
  PreviousButton.OnLeftUpTag = [this](int32_t v) { ArrowClick(v); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 129, 190, 27, 19);
  NextButton.Tag = 2;
  NextButton.OnLeftUpTag = [this](int32_t v) { ArrowClick(v); };
  SetupCloseButton(*this, CloseButton, "btn_close", 85, 370, 70, 25);
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 217, 5, 17, 17);
  ListFrame.Setup("panel8", 42, 275, 155, 95, true, 0, 0, 50, 50);
  ListFrame.SetMargins(8, 8, 8, 8);
  AddChild(&ListFrame);
  CandidateList.SetBounds(8, 9, 138, 80);
  CandidateList.TextColor = 65535;
  CandidateList.KeepSelection = true;
  CandidateList.OnSelect = [this](int32_t row) { ListSelect(row); };
  CandidateList.OnDblSelect = [this](int32_t row) { ListDblClick(row); };
  ListFrame.AddChild(&CandidateList);
  for (size_t i = 0; i < SkillSlots.size(); ++i) {
    Tpx_SkillButton& b = SkillSlots[i];
    // The skill buttons sit side by side, 36 apart: the first at 50, the second at 86.
    b.Setup("btn_blank1", 14 + 36 * int32_t(i + 1), 239, 36, 36, true, 0, 0, 32, 32);
    AddChild(&b);
  }
}

TSpecialSkill::~TSpecialSkill() = default;

void TSpecialSkill::RevOpen(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t n = r.U8();
  // The window has four places: a larger count names no further follower.
  Count = uint8_t(n < MostCandidates ? n : MostCandidates);
  // A count of zero leaves the window and the old candidates as they are, but Count is already 0,
  // so the arrows do nothing.
  if (n == 0) return;
  Candidates = {};
  // All four places are read whatever the count says; unused ones are expected to hold 0, which
  // Show leaves out of the list.
  for (size_t i = 1; i <= MostCandidates; ++i) Candidates[i] = r.U8();
  Show();
}

// Opens on the first candidate and rebuilds the name list from the stored slots.
void TSpecialSkill::Show() {
  TPx_FixedForm::Show();
  Current = 1;
  if (TFollowNpc* first = FollowerInSlot(Candidates[1])) {
    CopyLook(*Preview, *first);
    Preview->SetAction(SpecialStandPose);
  }
  ShowFollower(Candidates[1]);
  CandidateList.Clear();
  for (size_t i = 1; i <= MostCandidates; ++i) {
    if (Candidates[i] == 0) continue;
    const TFollowNpc* f = FollowerInSlot(Candidates[i]);
    // A candidate whose follower is gone still gets a row with an empty name, because ListSelect
    // and ListDblClick find the candidate by its row number.
    CandidateList.Add(f ? f->Name : std::string());
  }
}

void TSpecialSkill::ShowFollower(uint8_t slot) {
  TFollowNpc* f = FollowerInSlot(slot);
  // With no follower in the slot, the previous one stays on show.
  if (!f) return;
  CopyLook(*Preview, *f);
  ShownSlot = slot;
  ShowSkills(f->NpcNumberOf());
  ElementPicture = PictureNamed("icon_0" + std::to_string(f->Element));
}

THuman* TSpecialSkill::Shown() const {
  return FollowerInSlot(ShownSlot);
}

// Reads the follower's skills from its NPC record and gives each button the icon, name and SP
// cost.
void TSpecialSkill::ShowSkills(int32_t npcId) {
  if (npcId <= 0 || !FNpc) return;
  TNpcRecordBytes record{};
  FNpc->GetRecord(uint16_t(npcId), record);
  for (size_t i = 0; i < SkillSlots.size(); ++i) {
    // The first three skills are consecutive words at 66, 68 and 70; the fourth stands apart at
    // 85.
    const uint16_t skill = NpcRecordWord(record, i < 3 ? 66 + 2 * i : 85);
    Tpx_SkillButton& b = SkillSlots[i];
    b.ItemId = skill;
    b.PictureIndex = PictureNamed(SkillIconName(skill));
    const uint16_t sp = FSkill ? FSkill->GetSpCost(skill) : 0;
    b.SetHint(GetSkillName(skill) + " SP:" + std::to_string(sp));
  }
}

// Steps through the candidates in a circle: with Count 3, back from 1 gives 3 and forward from 3
// gives 1. The zero test keeps Current from becoming 0.
void TSpecialSkill::ArrowClick(int32_t value) {
  if (Count == 0) return;
  if (value == 1)
    Current = Current <= 1 ? Count : uint8_t(Current - 1);
  else if (value == 2)
    Current = Current >= Count ? 1 : uint8_t(Current + 1);
  else
    return;
  if (Candidates[Current] != 0) ShowFollower(Candidates[Current]);
}

void TSpecialSkill::ListSelect(int32_t row) {
  if (row < 0 || row >= int32_t(MostCandidates)) return;
  // Rows count from 0 and candidates from 1, so row 0 is Candidates[1]. This holds while zero
  // places come only after the filled ones.
  ShowFollower(Candidates[size_t(row + 1)]);
}

// Both answers close the window, but only the first callback, through Confirm, sends the request.
void TSpecialSkill::ListDblClick(int32_t row) {
  if (row < 0 || row >= int32_t(MostCandidates) || !Px_AskPanel) return;
  ChosenSlot = Candidates[size_t(row + 1)];
  Px_AskPanel->Ask(
      cp874("ยืนยันว่าต้องการเรียนทักษะพิเศษ?"), false, [this] { Confirm(); }, [this] { Hide(); });
}

void TSpecialSkill::Confirm() {
  Hide();
  if (FConnect) FConnect->Send(44, 2);
}

void TSpecialSkill::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  // Looked up in every frame, so the name and values follow the live follower and vanish if it
  // leaves.
  if (const THuman* shown = Shown()) {
    const THuman& f = *shown;
    SpecialText(at.X + 20, at.Y + 40, TextColor, f.Name);
    SpecialText(at.X + 50, at.Y + 83, TextColor,
                std::to_string(f.Hp) + "/" + std::to_string(f.MaxHp));
    SpecialText(at.X + 50, at.Y + 100, TextColor,
                std::to_string(f.Sp) + "/" + std::to_string(f.MaxSp));
    const auto* follower = dynamic_cast<const TFollowNpc*>(shown);
    // The order is that of the rows on the window, so attribute 4 comes after 6. Loyalty exists
    // only on a follower, hence the cast above.
    const std::array<int32_t, 7> values{f.Attributes[1],
                                        f.Attributes[2],
                                        f.Attributes[3],
                                        f.Attributes[5],
                                        f.Attributes[6],
                                        f.Attributes[4],
                                        follower ? follower->Loyalty : 0};
    for (size_t k = 0; k < values.size(); ++k)
      SpecialText(at.X + 193, at.Y + 128 + 13 * int32_t(k), TextColor, std::to_string(values[k]));
  }
  // The level comes from the preview figure, so it is drawn even when no follower is found.
  DrawNumber(at.X + 50, at.Y + 64, Preview->Level, 11, 9, false, false);
  if (PicDB && ElementPicture >= 0) PicDB->Draw(ElementPicture, at.X + 180, at.Y + 54, true);
  DrawPreviewFigure(*Preview, at.X + 90, at.Y + 200);
}
