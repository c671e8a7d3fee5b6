/*
 * Shows the player, up to four generals and up to four party members with their hit points and
 * levels, and turns clicks into requests to the server. Refresh rebuilds the rows from Player and
 * fills FollowerFlags and PartyRowIds, which the click handlers and the drawing then read. A
 * handler leaves the chosen id, slot or name in fields of the form before it sends, since Send is
 * given just the request numbers. EditedEditor tells which name is being edited, -1 for none.
 * General positions count from 1 while the button and editor arrays count from 0.
 */
#include "hud/team_form.h"

#include <string>

#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "items/taboo_table.h"
#include "items/thing_manage.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TPx_TeamForm* Px_TeamForm = nullptr;

namespace {
constexpr uint16_t TeamTaskColour = 0xFC00;
constexpr uint16_t TeamFightingTaskColour = 0xFD1F;
constexpr uint16_t TeamEditingColour = 0xFFFF;
constexpr uint16_t TeamFirstColour = 0x0841;
constexpr uint16_t RidingSkill = 14034;
constexpr uint8_t RidingKind = 22;
constexpr uint8_t TeamDigitStrip = 11;
// The strip's own 10 x 12 cells, unscaled.
constexpr uint8_t TeamDigitSize = 9;
constexpr const char* TeamTipLabels[2] = {"พลังชีวิต", "ระดับ"};
constexpr uint32_t TeamTipFrame = 0xFF0000, TeamTipFill = 0xF98B3D;
// The player, four generals and four party rows. Frame makes two tip rectangles for each, indexes
// 0 to 17.
constexpr int32_t TeamRows = 9;
constexpr uint8_t TwiceReborn = 2;

void TeamMessage(const char* text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms, false, 0);
}

void SetTeamPicture(TPx_FixedButton& b, const char* name) {
  b.PictureIndex = PictureNamed(name);
}

bool InFight() {
  return Player && Player->FightState != 0;
}
}  // namespace

// The base class may set ButtonState for the mouse, so it is put back to 0 afterwards; a button
// that cannot be clicked then does not react to the pointer, unless it is held by StayDown.
void TPx_TeamBtn::Frame(TPx_HInputDevice* Device) {
  TPx_FixedButton::Frame(Device);
  if (Clickable == 0 && !StayDown) ButtonState = 0;
}

// Refresh clears Clickable on the member rows unless TeamState is 1, so there a click ends here
// and the button's handler is not run.
void TPx_TeamBtn::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (Clickable != 0) TPx_FixedButton::LeftUp(Shift, X, Y);
}

void TPx_TeamBtn::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (Clickable != 0) TPx_FixedButton::LeftDown(Shift, X, Y);
}

TPx_TeamForm::TPx_TeamForm() {
  Name = "Px_TeamForm";
  Setup("form_Team", 450, 0, 350, 425);
  PixelHitTest = false;
  Visible = false;
  SetHint(cp874("กลุ่ม [Ctrl+T]"));
  FanPicture = PictureNamed("icon_fan");
  // Index 0 is left without a picture because MemberIcon treats element or career 0 as none.
  for (size_t k = 1; k < ElementIcons.size(); ++k) {
    ElementIcons[k] = PictureNamed("icon_0" + std::to_string(k));
    CareerIcons[k] = PictureNamed("icon_career_0" + std::to_string(k));
  }
  for (TPx_FixedButton* b : {&SmallCloseButton, &CloseButton}) {
    b->CanFocus = false;
    b->OnLeftUp = [this] { Hide(); };
    AddChild(b);
  }
  SetupStrip(SmallCloseButton, "btn_close_s", 327, 5, 17, 17);
  SetupStrip(CloseButton, "btn_Close", 140, 381, 70, 25);
  CloseButton.SetHint("[ESC]");
  for (int32_t i = 0; i < 4; ++i) {
    TPx_Editor& e = NameEditors[size_t(i)];
    e.Setup("", 74, 83 + 34 * i, 86, 23);
    e.SetMaxLength(14);
    e.SetInputKind(3);
    e.TextColor = TeamFirstColour;
    e.PixelHitTest = false;
    e.ReadOnly = true;
    e.Tag = i;
    e.Visible = false;
    AddChild(&e);
  }
  SetupFixedButton(*this, LeaveButton, "btn_leaveTeam", 22, 40, 70, 25);
  LeaveButton.Visible = false;
  LeaveButton.OnLeftUp = [this] { LeaveParty(); };
  // The tags differ by group. The general buttons carry the position 1..4, the member buttons
  // 5..8, which is also their index in FollowerFlags, and the icons 0..3, the index in
  // PartyRowIds. Rows are 34 apart, so the toggle of position 3 stands at 89 + 68 = 157.
  for (int32_t n = 1; n <= 4; ++n) {
    const size_t k = size_t(n - 1);
    SetupFixedButton(*this, FightToggles[k], "btn_AssignRest", 21, 89 + 34 * (n - 1), 44, 25);
    FightToggles[k].Tag = n;
    FightToggles[k].Visible = false;
    FightToggles[k].OnLeftUpTag = [this](int32_t tag) { ToggleFightingGeneral(tag); };
    SetupFixedButton(*this, MemberButtons[k], "btn_AssignTeamMate", 20, 240 + 34 * (n - 1), 44, 25);
    MemberButtons[k].Tag = n + 4;
    MemberButtons[k].Visible = false;
    MemberButtons[k].OnLeftUpTag = [this](int32_t tag) { ToggleConsoleMember(tag); };
    SetupFixedButton(*this, ExpelButtons[k], "btn_AssignLeave", 285, 89 + 34 * (n - 1), 44, 25);
    ExpelButtons[k].Tag = n;
    ExpelButtons[k].Visible = false;
    ExpelButtons[k].OnLeftUpTag = [this](int32_t tag) { ExpelGeneral(tag); };
    TPx_TeamBtn& icon = MemberIcons[k];
    SetupFixedButton(*this, icon, "", 284, 240 + 34 * (n - 1), 28, 28);
    icon.Tag = n - 1;
    icon.Visible = false;
    // It has no picture of its own: the row's icon is drawn under it.
    icon.PixelHitTest = false;
    // Press and release just record the state; DrawPartyRows chooses the picture from it.
    icon.OnLeftDownTag = [this](int32_t row) {
      IconPressed = 1;
      PressedRow = uint8_t(row);
    };
    icon.OnLeftUpTag = [this](int32_t row) {
      IconPressed = 0;
      PressedRow = uint8_t(row);
    };
  }
}

// Null for a missing player, a position outside 1..4, an empty slot or a follower with Id 0. A
// result that is not null therefore also proves that Player exists, which ExpelGeneral relies on.
// The follower stays owned by Player.
TFollowNpc* TPx_TeamForm::GeneralAt(int32_t position) {
  if (!Player || position < 1 || position > 4) return nullptr;
  TFollowNpc* g = Player->Followers[size_t(position)].get();
  return g && g->Id != 0 ? g : nullptr;
}

// All row controls are hidden and the editors' handlers dropped first, so a slot that was emptied
// or changed its kind keeps nothing from the previous fill.
void TPx_TeamForm::Refresh() {
  LeaveButton.Visible = false;
  for (size_t k = 0; k < 4; ++k) {
    FightToggles[k].Visible = ExpelButtons[k].Visible = MemberButtons[k].Visible = false;
    MemberIcons[k].Visible = false;
    TPx_Editor& e = NameEditors[k];
    e.Visible = false;
    e.SetHint("");
    e.OnLeftUp = nullptr;
    e.OnEnter = nullptr;
  }
  if (!Player) return;
  FightingGeneralId = int32_t(Player->SelectedFollowerId);
  for (int32_t n = 1; n <= 4; ++n) {
    TFollowNpc* g = GeneralAt(n);
    if (!g) continue;
    const size_t k = size_t(n - 1);
    TPx_Editor& e = NameEditors[k];
    TPx_TeamBtn& toggle = FightToggles[k];
    ExpelButtons[k].Visible = true;
    // Kind 1 can be sent to fight and renamed, kind 2 can be sent to fight but keeps its name, and
    // other kinds get no more than the expel button.
    if (g->TaskNpcKind == 1) {
      toggle.Visible = true;
      e.TextColor = TextColor;
      // The child's editor gets no click handler, so a click does not start a rename; its hint
      // names the book that is needed.
      if (n == Player->ChildFollowerSlot()) {
        e.SetHint(cp874("นักรบรุ่นที่สองต้องมีตำราเปลี่ยนชื่อจึงจะเปลี่ยนชื่อได้"));
      } else {
        e.SetHint(cp874("ชื่อที่สามารถแก้ไขได้"));
        e.OnLeftUp = [this, k] { BeginRename(int32_t(k)); };
        e.OnEnter = [this] { RenameGeneral(); };
      }
    } else if (g->TaskNpcKind == 2) {
      toggle.Visible = true;
      e.TextColor = TeamFightingTaskColour;
    } else {
      e.TextColor = TeamTaskColour;
    }
    if (g->Id == FightingGeneralId) {
      SetTeamPicture(toggle, "btn_AssignFight");
      // The flag decides what the next click on the toggle does: 1 asks for the general's recall,
      // 0 sends it out.
      FollowerFlags[size_t(n)] = 1;
    } else {
      SetTeamPicture(toggle,
                     Player->GeneralDiedInCityWar[size_t(n)] ? "btn_Dead" : "btn_AssignRest");
      FollowerFlags[size_t(n)] = 0;
    }
    e.ReadOnly = true;
    e.Visible = true;
    e.SetText(g->Name);
  }
  // Cleared before the return below, so that DrawPartyRows finds no rows once the party is gone.
  PartyRowIds = {};
  if (Player->LeaderId == 0) return;
  MemberId = Player->SelectedMemberId;
  LeaveButton.Visible = true;
  // The row counts from 0 and its flag lies at row + 5, the same number as the button's tag: row 2
  // uses flag 7 and tag 7.
  const auto showRow = [this](size_t row, int32_t id, bool clickable) {
    PartyRowIds[row] = id;
    TPx_TeamBtn& b = MemberButtons[row];
    b.Visible = true;
    b.Clickable = clickable ? 1 : 0;
    MemberIcons[row].Visible = true;
    const bool console = id == MemberId;
    SetTeamPicture(b, console ? "btn_AssignConsole" : "btn_AssignTeamMate");
    FollowerFlags[row + 5] = console ? 1 : 0;
  };
  if (Player->TeamState != 1) {
    SetTeamPicture(LeaveButton, "btn_LeaveTeam");
    // In a party led by another the leader takes the first row. The two lines after this put back
    // the plain picture and flag, which showRow may have set to console.
    showRow(0, Player->LeaderId, false);
    SetTeamPicture(MemberButtons[0], "btn_AssignTeamMate");
    FollowerFlags[5] = 0;
    size_t row = 1;
    for (size_t m = 1; m <= Player->MemberCount && m < Player->Members.size() && row < 4; ++m) {
      const int32_t id = Player->Members[m].Id;
      // The player is drawn at the top of the form and is left out here. Skipped entries do not
      // use up a row.
      if (id == Player->Id || id == 0) continue;
      showRow(row++, id, false);
    }
  } else {
    SetTeamPicture(LeaveButton, "btn_dismiss");
    size_t row = 0;
    for (size_t m = 1; m <= Player->MemberCount && m < Player->Members.size() && row < 4; ++m) {
      const int32_t id = Player->Members[m].Id;
      if (id == 0) continue;
      showRow(row++, id, true);
    }
  }
}

// Opens a general's name for editing. A click into the editor already open changes nothing, so the
// text typed so far and NameBefore are kept.
void TPx_TeamForm::BeginRename(int32_t editor) {
  if (editor < 0 || editor > 3 || editor == EditedEditor) return;
  // The other editor is submitted first, because RenameGeneral works on EditedEditor, which is
  // overwritten below.
  if (EditedEditor >= 0) RenameGeneral();
  TFollowNpc* g = GeneralAt(editor + 1);
  if (!g || g->TaskNpcKind != 1) return;
  TPx_Editor& e = NameEditors[size_t(editor)];
  e.ReadOnly = false;
  e.PictureIndex = PictureNamed("editorBG");
  e.TextColor = TeamEditingColour;
  e.Refresh();
  // Kept so that RenameGeneral can tell an unchanged name and send nothing for it.
  NameBefore = e.Text;
  EditedEditor = int8_t(editor);
}

void TPx_TeamForm::EndEditing(TPx_Editor& editor) {
  editor.ReadOnly = true;
  editor.PictureIndex = -1;
  editor.TextColor = TextColor;
  EditedEditor = -1;
}

// Reached by Enter, a click on the form, hiding it and the start of another edit, so it returns at
// once when no editor is open. A refused name returns before EndEditing and leaves the editor open
// for another try.
void TPx_TeamForm::RenameGeneral() {
  if (EditedEditor < 0 || EditedEditor > 3) return;
  TPx_Editor& e = NameEditors[size_t(EditedEditor)];
  TFollowNpc* g = GeneralAt(EditedEditor + 1);
  const std::string name = e.Text;
  if (FNpc) {
    // Another person's name of the chronicles is refused; the general's own is its to keep.
    const uint16_t record = FNpc->IndexOfName(name);
    // Record 0 counts as no match, and the bound keeps the lookup below inside Records.
    if (record != 0 && record < FNpc->Records.size()) {
      const uint8_t kind = FNpc->Records[record].Kind;
      const std::string own = g ? FNpc->RecordName(FNpc->IndexOfId(g->NpcNumberOf())) : "";
      // Names are compared, not record numbers, so another record bearing the general's own name
      // does not block it. Kinds outside 1..5 block nothing.
      if (kind >= 1 && kind <= 5 && FNpc->RecordName(record) != own) {
        TeamMessage("โปรดอย่าเลือกชื่อที่ซ้ำกับบุคคลในสามก๊ก", 1000);
        return;
      }
    }
  }
  if (Ep_Taboo && Ep_Taboo->FindTabooWord(name) != 0) {
    TeamMessage("ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!", 1000);
    // A taboo word is wiped from the editor, while a name refused by the test above stays there to
    // be changed.
    e.SetText("");
    return;
  }
  // An unchanged name skips the request and just closes the editor.
  if (name != NameBefore && g && Player) {
    const int32_t slot = EditedEditor + 1;
    SelectedSlot = uint8_t(slot);
    SelectedGeneralId = g->Id;
    NameBefore = name;
    NewName = name;
    const uint8_t warrior = Player->ChildFollowerSlot();
    // The child is renamed with a book: the book's slot is stored for request 15/17, while other
    // generals use 15/6. A slot of 0 means there is no child.
    if (warrior != 0 && slot == warrior) {
      SelectedSlot = warrior;
      if (ThingManage) ThingManage->UseSlot = RenameBookSlot;
      if (FConnect) FConnect->Send(15, 17);
    } else if (FConnect) {
      FConnect->Send(15, 6);
    }
    NameBefore.clear();
  }
  EndEditing(e);
}

void TPx_TeamForm::ToggleFightingGeneral(int32_t position) {
  if (position < 1 || position > 4 || !Player) return;
  // In a fight the choice is accepted just while CommandedFighter is 0.
  if (InFight() && (!FightField || FightField->CommandedFighter != 0)) return;
  TFollowNpc* g = GeneralAt(position);
  if (!g) return;
  if (Player->GeneralDiedInCityWar[size_t(position)] != 0) {
    TeamMessage("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถออกรบซ้ำอีก", 1200);
    return;
  }
  TPx_TeamBtn& toggle = FightToggles[size_t(position - 1)];
  // Sending out has conditions of its own: the general must not be ridden, and one of the riding
  // kind needs the player's riding skill. The flag is not set here; Refresh sets it when
  // SelectedFollowerId names the general. A recall clears it at once.
  if (FollowerFlags[size_t(position)] == 0) {
    if (g->Ridden != 0) {
      TeamMessage("ตั้งค่าเวลาขี่ม้าไม่สามารถออกรบ!", 1500);
      return;
    }
    if (FNpc && FNpc->GetKind(g->NpcNumberOf()) == RidingKind &&
        Player->IndexOfSkill(RidingSkill) == 0) {
      TeamMessage("ต้องฝึกฝนวิชาขี่สัตว์สำเร็จก่อนจึงจะออกรบได้", 1500);
      return;
    }
    toggle.SetHint("");
    SelectedGeneralId = g->Id;
    if (FConnect) FConnect->Send(19, 1);
  } else {
    FollowerFlags[size_t(position)] = 0;
    toggle.SetHint("");
    if (FConnect) FConnect->Send(19, 2);
  }
  // Either choice also marks the fight's command, outside FightState 4, by changing the field that
  // the test at the top reads.
  if (Player->FightState != 0 && Player->FightState != 4 && FightField)
    FightField->CommandedFighter = TFightField::NoCommandedFighter;
}

void TPx_TeamForm::ExpelGeneral(int32_t position) {
  TFollowNpc* g = GeneralAt(position);
  if (!g) return;
  if (Player->GeneralDiedInCityWar[size_t(position)] != 0) {
    TeamMessage("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถขับไล่", 1200);
    return;
  }
  if (g->Ridden != 0) {
    TeamMessage("เวลาขี่ม้าไม่สามารถขับไล่!", 1500);
    return;
  }
  // Stored before the question is asked, because ConfirmExpel gets no argument and sends request
  // 15/2 straight away.
  SelectedGeneralId = g->Id;
  SelectedSlot = uint8_t(position);
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(g, false);
  Px_AskPanel->Ask(
      cp874("ยืนยันจะขับไล่ขุนพลคนนี้แน่หรือ??"), false, [this] { ConfirmExpel(); }, nullptr);
}

void TPx_TeamForm::ConfirmExpel() {
  // Tested when the answer comes, since ExpelGeneral asks its question without looking at the
  // fight and one may also begin while the question is open.
  if (InFight()) {
    TeamMessage("ในระหว่างการต่อสู้ไม่สามารถขับไล่ขุนพล", 1200);
    return;
  }
  if (FConnect) FConnect->Send(15, 2);
}

void TPx_TeamForm::LeaveParty() {
  if (!Player || Player->LeaderId == 0 || !Px_AskPanel) return;
  // Dismissing and leaving send the same request 13/4; just the question and its speaker differ,
  // the player for its own party and the leader otherwise.
  const auto leave = [] {
    if (FConnect) FConnect->Send(13, 4);
  };
  if (Player->TeamState == 1) {
    Px_AskPanel->SetSpeaker(Player, false);
    Px_AskPanel->Ask(cp874("ยืนยันจะสลายกลุ่มนี้แน่หรือ??"), false, leave, nullptr);
  } else {
    Px_AskPanel->SetSpeaker(HumManage ? HumManage->OnMap(Player->LeaderId) : nullptr, false);
    Px_AskPanel->Ask(cp874("ยืนยันจะออกจากกลุ่มนี้แน่หรือ??"), false, leave, nullptr);
  }
}

void TPx_TeamForm::ToggleConsoleMember(int32_t button) {
  if (button < 5 || button > 8 || !Player || Player->TeamState != 1) return;
  // The tag 5..8 becomes member 1..4: button 6 is member 2, whose button is MemberButtons[1].
  const size_t m = size_t(button - 4);
  if (m >= Player->Members.size() || Player->Members[m].Id == 0) return;
  uint8_t& flag = FollowerFlags[size_t(button)];
  // Flipped before the server answers; the next Refresh sets it again from SelectedMemberId.
  flag = flag >= 1 ? 0 : 1;
  if (flag == 0) {
    if (FConnect) FConnect->Send(13, 6);
  } else {
    // Holds the member just while request 13/5 is sent and is 0 again afterwards. Taking the role
    // back with 13/6 names no member.
    SwitchedMemberId = Player->Members[m].Id;
    if (FConnect) FConnect->Send(13, 5);
    SwitchedMemberId = 0;
  }
  MemberButtons[m - 1].SetHint("");
}

void TPx_TeamForm::Show() {
  TPx_FixedForm::Show();
  Refresh();
}

void TPx_TeamForm::Hide() {
  TPx_FixedForm::Hide();
  // A name still being edited is submitted on closing, as if Enter had been pressed.
  RenameGeneral();
}

void TPx_TeamForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  // This paints all four editors alike; the colours that depend on a general's kind come back with
  // the next Refresh.
  for (TPx_Editor& e : NameEditors) e.TextColor = TextColor;
  TextStyle = Colour == 0xFFFF ? 2 : 0;
}

void TPx_TeamForm::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_FixedForm::LeftUp(Shift, X, Y);
  // A click on the form itself ends a rename by submitting it.
  RenameGeneral();
}

void TPx_TeamForm::DrawHpRow(const TPoint& at, int32_t y, int32_t hp, int32_t maxHp,
                             int32_t level) const {
  DrawNumber(at.X + 96, at.Y + y, hp, TeamDigitStrip, TeamDigitSize, false, false);
  // The slash follows the last digit at 10 pixels a digit: hp 1250 has four, so the slash stands
  // at 136 and the maximum at 144.
  const int32_t slashX = at.X + 96 + 10 * int32_t(std::to_string(hp).size());
  DrawWidgetText(slashX, at.Y + y, TextColor, 0, 100, 20, "/");
  DrawNumber(slashX + 8, at.Y + y, maxHp, TeamDigitStrip, TeamDigitSize, false, false);
  DrawNumber(at.X + 246, at.Y + y, level, TeamDigitStrip, TeamDigitSize, false, false);
}

// Gives -1 for 0 or a number beyond the icons. One bound serves both arrays because the
// constructor fills them over the same range.
int32_t TPx_TeamForm::MemberIcon(const THuman& member, bool career) const {
  const uint8_t k = career ? member.Career : member.Element;
  return k >= 1 && k < ElementIcons.size() ? (career ? CareerIcons : ElementIcons)[k] : -1;
}

// Name, hit points and level come from WHumManage, so they show for a member on another map too.
// The icon needs the member's figure from HumManage and is left out without it.
void TPx_TeamForm::DrawPartyRows(const TPoint& at) {
  const auto onMap = [](int32_t id) -> const THuman* {
    return id != 0 && HumManage ? HumManage->OnMap(id) : nullptr;
  };
  for (size_t i = 0; i < PartyRowIds.size(); ++i) {
    const int32_t id = PartyRowIds[i];
    if (id == 0) continue;
    const int32_t y = 34 * int32_t(i);
    // What the server last told of the member, wherever it is.
    if (const TWorldPlayer* w = WHumManage ? WHumManage->GetById(id) : nullptr) {
      DrawWidgetText(at.X + 75, at.Y + 237 + y, TextColor, 0, 138, 20, w->Name);
      // The maximum is calculated from the member's stats, while the current hit points are read
      // from StatWords[0].
      const int32_t maxHp =
          TCalculator::MaxHP(w->StatByteB, w->StatWords[2], 0, 0, w->StatWord215, w->StatLongA);
      DrawHpRow(at, 254 + y, w->StatWords[0], maxHp, w->StatByteB);
    }
    if (const THuman* h = onMap(id); h && PicDB)
      PicDB->Draw(MemberIcon(*h, h->RebirthStage() == TwiceReborn), at.X + 284, at.Y + 240 + y,
                  true);
  }
  // A twice reborn member's icon held down shows its element instead of its career.
  if (PressedRow >= PartyRowIds.size()) return;
  const THuman* held = onMap(PartyRowIds[PressedRow]);
  if (!held || held->RebirthStage() != TwiceReborn || !PicDB) return;
  const TPx_TeamBtn& icon = MemberIcons[PressedRow];
  // The element shows while the press lasts and the mouse stays on the icon. Moving off clears
  // IconPressed, so coming back with the button still held does not show it again.
  const bool shown = IconPressed != 0 && icon.MouseInside;
  if (!shown) IconPressed = 0;
  const TPoint iconAt = icon.GetScreenPos();
  // Drawn over the icon from the loop above: the element while shown is true, the career
  // otherwise.
  PicDB->Draw(MemberIcon(*held, !shown), iconAt.X, iconAt.Y, true);
}

void TPx_TeamForm::Draw() {
  TPx_FixedForm::Draw();
  if (!Player) return;
  const TPoint at = GetScreenPos();
  // The fan marks the player as the selected member, and just while there is a party.
  if (Player->LeaderId != 0 && Player->SelectedMemberId == Player->Id && PicDB)
    PicDB->Draw(FanPicture, at.X + 264, at.Y + 40, true);
  DrawWidgetText(at.X + 108, at.Y + 42, TextColor, 0, 138, 20, Player->Name);
  DrawHpRow(at, 69, Player->Hp, TCalculator::PlayerMaxHP(*Player), Player->Level);
  for (int32_t n = 1; n <= 4; ++n) {
    const TFollowNpc* g = GeneralAt(n);
    if (!g) continue;
    // Without a Calculator the stored MaxHp stands in. Position 4 is drawn at 104 + 102 = 206.
    DrawHpRow(at, 104 + 34 * (n - 1), g->Hp, Calculator ? Calculator->OtherMaxHP(*g) : g->MaxHp,
              g->Level);
  }
  DrawPartyRows(at);
}

void TPx_TeamForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  // Tips appear just while the input device's FStopObject belongs to this form.
  if (!Visible || !Device || !Device->FStopObject || !Device->FStopObject->BelongsTo(this)) return;
  const TPoint at = GetScreenPos();
  for (int32_t r = 0; r < TeamRows; ++r) {
    // The party rows start 15 lower than the even spacing would give: row 4 lies at 68 + 136 = 204
    // and row 5 at 83 + 170 = 253. The rectangles are built anew in each frame, so they follow the
    // form when it moves.
    const int32_t y = at.Y + (r < 5 ? 68 : 83) + 34 * r;
    TipRects[size_t(2 * r)] = {at.X + 74, y, at.X + 74 + 150, y + 16};
    TipRects[size_t(2 * r + 1)] = {at.X + 226, y, at.X + 226 + 60, y + 16};
  }
  const TPoint mouse = Device->GetMousePoint();
  for (size_t k = 0; k < TipRects.size(); ++k) {
    const TRect& r = TipRects[k];
    if (mouse.X < r.Left || mouse.X >= r.Right || mouse.Y < r.Top || mouse.Y >= r.Bottom) continue;
    // Even indexes are hit points and odd ones levels: index 7 is the level of row 3. The first
    // rectangle hit ends the search, so one tip is drawn at most.
    DrawTextTip(r.Left, r.Bottom, cp874(TeamTipLabels[k % 2]), TeamTipFill, TeamTipFrame);
    return;
  }
}
