/*
 * Runs a character rename from typed name to server answer, then spreads the new name through the
 * client's tables. An item's rename is checked locally and confirmed by a question, after which
 * DoRename sends it for the player or hands it to the team window for a general. A forced rename
 * skips both steps and goes straight to the server. Mode, BagSlot and Target are set when the
 * window opens and steer all later steps. Answers arrive in RevResult, which passes a successful
 * one to ApplyRename and shows a notice for the others.
 */
#include "games/chg_name.h"

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "hud/status_info_form.h"
#include "hud/team_form.h"
#include "items/equip_form2.h"
#include "media/picture_store.h"
#include "platform/client_socket.h"
#include "platform/codepage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TUb_ChgName* Ub_ChgName = nullptr;

namespace {
constexpr int32_t RenameNoticeMs = 3000;
// The longest name the editor and the local check take.
constexpr size_t RenameMostBytes = 14;

void RenameSay(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, RenameNoticeMs);
}

// Leaves the server for its list, as the login window's Cancel does.
void LeaveForServerList() {
  if (Form1 && Form1->ClientSocket1) Form1->ClientSocket1->Close();
  if (Px_SelectServer) Px_SelectServer->Show();
}

std::string CongratulationLine(const std::string& oldName, const std::string& newName) {
  return cp874("ขอแสดงความยินดี") + oldName + cp874("แก้ดวงเปลี่ยนชื่อเป็น") + newName;
}

void AnnounceRename(const std::string& oldName, const std::string& newName) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, CongratulationLine(oldName, newName), 0);
}
}  // namespace

TUb_ChgName::TUb_ChgName() {
  Name = "Ub_ChgName";
  Setup("panel18", (ScreenWidth - 280) / 2, (ScreenHeight - 150) / 2, 180, 115, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);
  Visible = false;
  // With Escape disabled, a player backing out goes through Cancel, which in forced mode must also
  // leave the server.
  EscCloses = false;
  PromptPicture = PictureNamed("icon_InputNewName");
  SetupStrip(NameEditor, "icon_EditorOn", 21, 40, 137, 25);
  NameEditor.SetInputKind(3);
  NameEditor.SetMaxLength(int32_t(RenameMostBytes));
  NameEditor.LengthLimited = true;
  NameEditor.AllowPaste = true;
  NameEditor.PixelHitTest = false;
  NameEditor.OnEnter = [this] { Submit(); };
  AddChild(&NameEditor);
  SetupFixedButton(*this, OkButton, "btn_ok", 15, 75, 70, 25);
  OkButton.Tag = 1;
  OkButton.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 95, 75, 70, 25);
  CancelButton.Tag = 0;
  CancelButton.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
}

void TUb_ChgName::OpenForItem(uint8_t bagSlot, uint8_t target) {
  if (Px_EquipForm2) Left = Px_EquipForm2->GetRight();
  // A rename item after a forced rename in the same run is the item's own: its checks and its
  // request hold again.
  Mode = 0;
  BagSlot = bagSlot;
  Target = target;
  Show();
}

void TUb_ChgName::OpenForced() {
  Mode = 1;
  Show();
}

// The value is the button's tag: 1 for OK, 0 for Cancel. Cancelling also zeroes BagSlot, and
// SendRequest sends no item rename while that is 0.
void TUb_ChgName::ButtonClick(int32_t value) {
  if (value == 1) return Submit();
  NameEditor.Clear();
  BagSlot = 0;
  Hide();
  if (Mode == 1) LeaveForServerList();
}

void TUb_ChgName::Submit() {
  // The window stays open after sending, so the player can type another name if the answer is a
  // refusal; result 5 closes it and returns to the server list.
  if (Mode == 1) {
    NewName = NameEditor.Text;
    NameEditor.Clear();
    SendRequest(67, 2);
    return;
  }
  if (!CheckName() || !Px_AskPanel) return;
  // The editor is not cleared here because DoRename reads the name from it once the question is
  // answered. Declining shows the window again with its text intact.
  Px_AskPanel->Ask(
      cp874("ท่านยืนยันต้องการเปลี่ยนชื่อหรือไม่?"), false, [this] { DoRename(); }, [this] { Show(); });
}

bool TUb_ChgName::CheckName() {
  const std::string& name = NameEditor.Text;
  if (name.empty()) return false;
  // The size is counted in bytes, the same limit of 14 that the editor is given.
  if (name.size() > RenameMostBytes) {
    RenameSay(cp874("ชื่อยาวเกินไป"));
    return false;
  }
  const std::string same = cp874(" ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!");
  if (Player && name == Player->Name) {
    RenameSay(same);
    return false;
  }
  // Target is tested against the size and for an occupied slot before the name is read. A target
  // of 0 is the player, already compared above.
  if (Target != 0 && Player && Target < Player->Followers.size() && Player->Followers[Target] &&
      name == Player->Followers[Target]->Name) {
    RenameSay(same);
    return false;
  }
  if (!TFCtrl::IsNameAllowed(name)) {
    RenameSay(cp874("ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"));
    return false;
  }
  return true;
}

void TUb_ChgName::DoRename() {
  if (Target == 0) {
    NewName = NameEditor.Text;
    NameEditor.Clear();
    SendRequest(67, 1);
    return;
  }
  // A general's rename is carried out by the team window, as if typed there: Target 2 fills
  // NameEditors[1].
  if (Px_TeamForm && Target >= 1 && Target <= Px_TeamForm->NameEditors.size()) {
    const size_t editor = size_t(Target - 1);
    Px_TeamForm->EditedEditor = int8_t(editor);
    TPx_Editor& e = Px_TeamForm->NameEditors[editor];
    // The old text must be saved before SetText replaces it, and the book slot set before
    // RenameGeneral is called.
    Px_TeamForm->NameBefore = e.Text;
    e.SetText(NameEditor.Text);
    Px_TeamForm->RenameBookSlot = BagSlot;
    Px_TeamForm->RenameGeneral();
  }
  NameEditor.Clear();
  Hide();
}

void TUb_ChgName::SendRequest(uint8_t code, uint8_t subCode) {
  if (code != 67 || !FConnect) return;
  // Sub-code 1 puts the bag slot as one raw byte before the name, so slot 5 with "Ann" makes four
  // bytes; sub-code 2 carries the name alone. RequestText is filled before Send, which receives
  // just the codes.
  if (subCode == 1) {
    if (BagSlot == 0) return;
    RequestText = std::string(1, char(BagSlot)) + NewName;
  } else if (subCode == 2) {
    RequestText = NewName;
  } else {
    return;
  }
  FConnect->Send(code, subCode);
}

void TUb_ChgName::RevResult(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t result = r.U8();
  switch (result) {
    case 0: {
      // The id is read in its own statement because C++ leaves the order of argument evaluation
      // open, and the name must be read after it.
      const int32_t id = r.I32();
      ApplyRename(id, r.Text());
      return;
    }
    case 1:
      return RenameSay(cp874(" ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"));
    case 2:
      return RenameSay(cp874("ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"));
    case 3:
      return RenameSay(cp874("ท่านไม่สามารถเปลี่ยนชื่ออีกแล้ว!"));
    case 4:
      return RenameSay(cp874("ชื่อซ้ำ โปรดตั้งชื่อใหม่!"));
    case 5:
      LeaveForServerList();
      Hide();
      return RenameSay(cp874("เปลี่ยนชื่อสำเร็จแล้ว โปรด log in ใหม่!"));
    default:
      return RenameSay(cp874("แก้ไขล้มเหลว"));
  }
}

// Two lengths are kept: 17 bytes for figures and player records, 14 for the friend list and the
// organ's member list. A 16-byte name is whole in the first and loses its last two bytes in the
// second.
void TUb_ChgName::ApplyRename(int32_t id, const std::string& name) {
  const std::string longName = name.substr(0, 17);
  const std::string recordName = name.substr(0, 14);
  if (Player && id == Player->Id) {
    RenameSay(cp874("แก้ไขสำเร็จ"));
    // The announcement needs the old name, so it must come before SetName overwrites it.
    AnnounceRename(Player->Name, longName);
    Player->SetName(longName);
    if (Px_StatusInfoForm && Px_StatusInfoForm->Figure && Px_StatusInfoForm->Figure->Id == id)
      Px_StatusInfoForm->Figure->SetName(longName);
  } else if (WHumManage && WHumManage->IndexOfId(id) != 0) {
    // Here too the old name is announced before the tables are changed; without a cached record
    // there is no old name to tell and the line is left out.
    if (const TWorldPlayer* cached = WHumManage->GetById(id))
      AnnounceRename(cached->Name, longName);
    if (HumManage)
      if (THuman* onMap = HumManage->OnMap(id)) onMap->SetName(longName);
    if (Vu_ICQList) Vu_ICQList->RenameFriend(id, recordName);
  }
  // From here on the updates apply to the own player and to others alike.
  if (OrganManage) OrganManage->RenameMember(id, recordName);
  // Entry 0 is skipped, and an id of 0 matches nothing, so entries with no id are not given the
  // name.
  for (size_t i = 1; i < WorldPlayers.size(); ++i)
    if (TWorldPlayer* w = WorldPlayers[i]; w && w->Id == id && id != 0) w->Name = longName;
  Hide();
}

void TUb_ChgName::Draw() {
  TPx_Form::Draw();
  if (!PicDB || PromptPicture < 0) return;
  const TPoint at = GetScreenPos();
  PicDB->Draw(PromptPicture, at.X + (Width - 136) / 2, at.Y + 20, true);
}
