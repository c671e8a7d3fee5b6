// Disconnection, login, account services, server transfer, server states and notices.
#include <array>
#include <cstdint>
#include <string>

#include "core/account_windows.h"
#include "core/cross_server.h"
#include "core/dispatch_cases.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "games/chg_name.h"
#include "hud/gm_manage.h"
#include "hud/input_bar.h"
#include "hud/will_close_form.h"
#include "media/ground.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_list.h"
#include "social/icq_list.h"
#include "social/membership.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {
// The three button sets RevDisconnect can lay out: dbEnd shows EndButton with the other three
// hidden, dbBackExit shows BackButton and ExitButton, and dbFixExit shows FixButton and
// ExitButton.
enum TDisconnectButtons : uint8_t { dbEnd, dbBackExit, dbFixExit };

// A row carries no number of its own: its place in DisconnectReasons is the reason number, so
// inserting or dropping a row shifts every later reason.
struct TDisconnectReason {
  const char* Text;  // UTF-8; null: the reason has no text of its own
  bool Everybody;    // the text is shown to every player
  TDisconnectButtons Buttons;
};

// The number shown when the server's reason has no row or no text. It lies beyond the last row,
// 56, so it can't be mistaken for a listed reason.
constexpr uint8_t LostReason = 255;

// By reason number 0..56.
constexpr std::array<TDisconnectReason, 57> DisconnectReasons = {{
    {nullptr, true, dbEnd},
    {"ข้อมูล packet มากเกินไปตัดสาย", false, dbEnd},
    {"ตอบคำถามผิด  3  ครั้งตัดสาย", false, dbBackExit},
    {"Login  ผิด  3  ครั้ง", true, dbEnd},
    {"ถูกตัดโดย Server", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย1", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย2", false, dbBackExit},
    {"ตรวจไม่พบเรื่องที่สามารถทำได้,ตัดสาย", false, dbBackExit},
    {"กระทำล่วงหน้าก่อนเวลาไม่ได้ ,ตัดสาย", false, dbBackExit},
    {"เวอร์ชั่นของไฟล์ภารกิจไม่สอดคล้อง", false, dbBackExit},
    {"ตรวจสอบตารางผิดพลาด ตัดสาย", false, dbBackExit},
    {"มาถึงจุดอุปสรรค ตัดสาย", false, dbBackExit},
    {"กดกับระเบิดไม่ถูกระเบียบ", false, dbBackExit},
    {"เพราะส่งโปรโตคอลต่อเนื่อง ตัดสาย", false, dbBackExit},
    {"เคลื่อนไหวเกินระยะทาง ตัดสาย", false, dbBackExit},
    {"ลบสำเร็จโปรดเข้าเกมใหม่", true, dbBackExit},
    {"IP ที่ใช้ล๊อคอินไม่ถูก ระเบียบตัดสาย", false, dbEnd},
    {"เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่", true, dbFixExit},
    {"แก้ไขข้อมูล ตัดสาย", false, dbEnd},
    {"ล็อคอินซ้ำซ้อน ตัดสาย", true, dbBackExit},
    {"Server ผิดปกติ ตัดสาย", false, dbEnd},
    {"Save ข้อมูลไฟล์ ผิดปกติ ตัดสาย", false, dbEnd},
    {"รูปแบบ packet ไม่ถูกต้อง ตัดสาย", false, dbEnd},
    {"เปลี่ยนชื่อ ตัดสาย", false, dbEnd},
    {"ความยาวของรหัสผ่านสั้นเกินไป ตัดสาย", false, dbEnd},
    {"ชื่อซ้ำซ้อน ตัดสาย(ใช้ชั่วคราว)", false, dbBackExit},
    {"รับภารกิจ ผิดระเบียบ ตัดสาย", false, dbEnd},
    {"ล็อคอินผิดพลาด ตัดสาย", false, dbEnd},
    {"การป้องกัน ตัดสาย", false, dbEnd},
    {"ข้อมูลสะสมมากเกินไป ", false, dbEnd},
    {"ล็อคหมายเลขแอ็คเคาท์ ตัดสาย", false, dbEnd},
    {"ID ที่ล็อคอินยังไม่เปิดใช้ตัดสาย", true, dbEnd},
    {"ต่อสู้ข้ามฉาก", false, dbEnd},
    {"ฉากกับสัญลักษณ์ไม่ถูกต้องตัดสาย", false, dbEnd},
    {"ล็อคอินข้าม Server ซ้ำซ้อน", false, dbEnd},
    {"ล็อคอินส่งโปรโตคอลต่อเนื่อง", false, dbEnd},
    {"ขอบเขตของ ID ไม่ถูกต้อง", false, dbEnd},
    {"คนละฉากตัดสาย", false, dbBackExit},
    {"ฉากเป้าหมายไม่ถูกต้อง ตัดสาย", false, dbBackExit},
    {nullptr, true, dbEnd},
    {"แก้ไข packet รวม ตัดสาย", false, dbEnd},
    {nullptr, true, dbEnd},
    {"แก้ไข packet ต่อสู้", false, dbEnd},
    {"สภาพการต่อสู้ของผู้เล่นผิดพลาด 0", false, dbBackExit},
    {"ภารกิจที่รับกับฉากไม่สอดคล้องกัน", false, dbBackExit},
    {"หมายเลขแอ็คเคาท์ถูกยุติเพราะทำผิดระเบียบ", true, dbEnd},
    {"โกงในการตอบปัญหาสู้รบ", false, dbEnd},
    {"ยุติเองก่อนที่ภารกิจต่อสู้จะยุติ", false, dbBackExit},
    {"ไม่สามารถใช้ skill ร้องเรียก", false, dbBackExit},
    {"อายุไม่ถึง18ห้ามเข้าหลังสี่ทุ่ม", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbBackExit},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverที่ยังไม่เปิด", true, dbBackExit},
    {"กิจกรรมเวทีประลองยุติ", true, dbBackExit},
    {":กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ", true, dbBackExit},
    {"Serverกำลังยุ่งโปรดรอสักครู่", true, dbBackExit},
}};

// Message 0: the server says why it closes the connection.
void RevDisconnect(const std::string& data) {
  // Offset 1 skips the code byte. Code 0 has no sub-code, so the reason follows directly.
  TBodyReader in = BodyAt(data, 1);
  uint8_t reason = in.U8();
  // The size is checked before indexing: 56 finds the last row, while 57 and above give null.
  const TDisconnectReason* r =
      reason < DisconnectReasons.size() ? &DisconnectReasons[reason] : nullptr;
  // An unknown reason and a row without text (0, 39 and 41) end up the same: number 255, the
  // general text, shown to everybody, with EndButton.
  if (r == nullptr || r->Text == nullptr) {
    reason = LostReason;
    r = nullptr;
  }
  const std::string& text = cp874(r ? r->Text : "สายหลุดจาก Server");
  const bool everybody = r ? r->Everybody : true;
  // Players with ids 5 to 16 get the text for every reason; the others get it for rows marked
  // Everybody.
  const bool staff = Player && Player->Id >= 5 && Player->Id <= 16;
  // Reason 3 is marked Everybody, so all see "3:" and its text. Reason 5 is not: ids 5 to 16 see
  // "5:" and its text, others a general phrase ending in 5. Reason 39 has no text, so it reads
  // "255:" and the general text.
  std::string shown;
  if (staff || everybody)
    shown = std::to_string(reason) + ":" + text;
  else
    shown = cp874("ตัดสาย:") + std::to_string(reason);
  // Kept in FCtrl as well, so the wording is stored even when the window below does not exist.
  if (FCtrl) FCtrl->DisconnectText = shown;

  if (Ko_WillCloseForm1) {
    TKo_WillCloseForm1& w = *Ko_WillCloseForm1;
    w.TextEditor.SetText(shown);
    // With no row, r is null by now, so the button set has to come from this fallback.
    const TDisconnectButtons buttons = r ? r->Buttons : dbEnd;
    if (buttons == dbBackExit) {
      w.BackButton.Show();
      w.ExitButton.Show();
      w.FixButton.Hide();
    } else if (buttons == dbFixExit) {
      // Reason 17, the version mismatch, is the one row that leads here.
      w.BackButton.Hide();
      w.FixButton.Show();
      w.ExitButton.Show();
      w.EndButton.Hide();
    } else {
      w.BackButton.Hide();
      w.ExitButton.Hide();
      w.EndButton.Show();
      w.FixButton.Hide();
    }
    // Shown last, once the text and the buttons are set.
    w.Show();
  }
  // These two steps stand outside the window block, so the reply and the transition happen even
  // without a disconnection window.
  if (FConnect) FConnect->Send(0, 0);
  if (Form1) Form1->StartTransition(1);
}

// How long a reply stays on the panel unless the caller passes its own time, as RevFatigueStarted
// does.
constexpr uint32_t ReplyMs = 2000;

void PanelText(const std::string& text, uint32_t ms = ReplyMs) {
  PanelMessage(text, ms);
}

// A refusal or a lock shown in the disconnection window, which offers the
// way back to the server list and the way out.
void ShowBackExit(const std::string& text) {
  // Without the window the text is dropped; the callers need no check of their own.
  if (Ko_WillCloseForm1) Ko_WillCloseForm1->ShowBackExit(text);
}

void AdvanceGround() {
  if (Ground) ++Ground->Choice;
}

// Message 1/1: a player went offline.
void RevPlayerOffline(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  // The name has to be looked up before RemoveById takes the entry away below. Index 0 means the
  // id was not found, and the name then stays empty.
  std::string name;
  if (WHumManage)
    if (const int32_t entry = WHumManage->IndexOfId(id)) name = WorldPlayers[size_t(entry)]->Name;
  if (Px_InputBar) {
    TPx_InputBar& bar = *Px_InputBar;
    // Channel 3 is the private chat. It is closed here only if the player who left is the current
    // partner; otherwise the channel and the typed line are left alone.
    if (bar.Channel == 3 && bar.PartnerId == id) {
      if (TalkMsgForm)
        TalkMsgForm->AddTalk(id, cp874("คู่สนทนา ส่วนตัว ") + name + cp874(" ออฟไลน์"), 10);
      // Channel is already off 3 when SetChannel(2) runs, so that call does not find the private
      // chat still current.
      bar.Channel = 0;
      bar.LineEditor.Clear();
      bar.SetChannel(2);
    }
    bar.RemovePartner(name);
  }
  // Removed before the list windows are refreshed, so they redraw from the state after the
  // departure. Each of them is refreshed only while it is open.
  if (WHumManage) WHumManage->RemoveById(id);
  if (IsFriend(id) && Vu_ICQList && Vu_ICQList->Visible) Vu_ICQList->RefreshPage();
  if (IsArmyMember(id) && Px_ArmyList && Px_ArmyList->Visible) Px_ArmyList->Refresh();
  if (OrganManage && OrganManage->IsAllyLeader(uint32_t(id)) && Px_AllyListForm &&
      Px_AllyListForm->Visible)
    Px_AllyListForm->Refresh();
  if (!HumManage) return;
  const int32_t slot = HumManage->IndexOfId(id);
  // Slot 0 means the player is not among the characters held by HumManage. Returning here skips
  // only the team and character removal; the chat, world list and windows are already up to date.
  if (slot == 0 || !Players[size_t(slot)]->Present) return;
  // The team lets go of the member while the character still exists in HumManage; the character
  // itself is removed last.
  if (TeamManage) TeamManage->RemoveMember(id);
  HumManage->RemovePlayer(id);
}

// Message 1/3: the login is accepted for an account without a character.
void RevNewAccount(const std::string& data) {
  const uint8_t testMode = BodyAt(data, 2).U8();
  // There is no character id yet, so the account number serves as the player's id.
  if (Player) Player->Id = Player->AccountNumber;
  if (FCtrl) FCtrl->LoggedIn = 1;
  if (Ix_mansel) {
    // Set before Show, so the window opens with the mode the server sent.
    Ix_mansel->TestMode = testMode;
    Ix_mansel->Show();
  }
  // Done even if the creation window does not exist.
  AdvanceGround();
}

// Messages 1/5 to 1/7: the login is refused; the player tries again.
void LoginRefused(const std::string& text) {
  // A refusal matters only before the world is entered. Once InWorld is set, the login window must
  // not come up over the game, so the message is ignored.
  if (!FCtrl || FCtrl->InWorld != 0) return;
  if (Px_IDPassored) {
    TPx_IDPassored& w = *Px_IDPassored;
    w.Show();
    // Both fields are emptied, so the account has to be typed again too, whichever refusal it was.
    w.AccountEditor.Clear();
    w.PasswordEditor.Clear();
  }
  PanelText(text);
}

// The refusal handlers read nothing from the body, because the sub-code already says which text to
// show. They take the parameter to fit TCaseHandler.
void RevTransferServerDown(const std::string&) {
  LoginRefused(cp874("ไม่สามารถต่อสายกับServerย้ายชื่อ โปรดรอสักครู่จึงทดลองใหม่"));
}
// The editors keep no typed input apart from their text, so emptying them
// is all that clearing their input buffers takes.
void RevWrongPassword(const std::string&) {
  LoginRefused(cp874("รหัสผ่านหมายเลขแอ็คเคาท์ไม่ถูกต้อง"));
}
void RevTargetNotConnected(const std::string&) {
  LoginRefused(cp874("ยังไม่ได้ต่อสายกับServerเป้าหมาย โปรดรอสักครู่จึงทดลองใหม่"));
}

// Message 1/8: the account is locked for a number of milliseconds, shown
// in whole minutes rounded up.
void RevAccountLocked(const std::string& data) {
  // Widened to 64 bits before the rounding: a value near the 32-bit maximum would overflow when
  // 59999 is added.
  const int64_t ms = BodyAt(data, 2).I32();
  // 60000 ms gives 1 minute and 60001 gives 2. Zero gives 0, and a negative value is cut toward
  // zero, so -90000 gives -1.
  const int64_t minutes = ms > 0 ? (ms + 59999) / 60000 : ms / 60000;
  ShowBackExit(cp874("Accountนี้ถูกล๊อค") + std::to_string(minutes) + cp874("นาที"));
}

void RevServerNumber(const std::string& data) {
  if (Form1) Form1->RevServerNumber(data);
}

// Uses the same text as disconnect reason 56, but this handler neither sends anything nor starts
// the transition.
void RevServerBusy(const std::string&) {
  ShowBackExit(cp874("Serverกำลังยุ่งโปรดรอสักครู่"));
}

// Message 1/11: the character must be renamed before it enters the world.
void RevRenameFirst(const std::string&) {
  // The login itself has succeeded, so the flag is set here just as in RevNewAccount; only the
  // renaming stands before the world.
  if (FCtrl) FCtrl->LoggedIn = 1;
  if (Ub_ChgName) Ub_ChgName->OpenForced();
}

void RevStateRequest(const std::string&) {
  if (Player) Player->RequestMapEntry();
}

// Message 9/3: the server's verdict on the new character's name.
void RevNameCheck(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  switch (result) {
    case 0:
      if (Ix_mansel) {
        // Set before NextClick, so that the step it takes finds the name already accepted.
        Ix_mansel->NameAccepted = true;
        Ix_mansel->NextClick();
      }
      break;
    case 1:
      // An earlier acceptance is withdrawn, so a name refused now can't pass on the strength of a
      // previous one.
      if (Ix_mansel) Ix_mansel->NameAccepted = false;
      PanelText(cp874(" ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"));
      break;
    case 2:
      if (Ix_mansel) Ix_mansel->NameAccepted = false;
      PanelText(cp874("ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"));
      break;
    default:
      break;
  }
}

// Message 35/1: the result of a password change.
void RevPasswordChange(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  switch (result) {
    case 0:
      PanelText(cp874("แก้ไขล้มเหลว"));
      break;
    case 1:
      PanelText(cp874("แก้ไขสำเร็จ"));
      // The reply carries a result and no password, so the new one is taken from the settings.
      // Every other result leaves SavedPassword as it was.
      if (Player) Player->SavedPassword = ClientSettings.TransferPassword;
      break;
    case 2:
      PanelText(cp874("รหัสผ่านเก่าผิดพลาด"));
      break;
    case 3:
      PanelText(cp874("รหัสลับเก่าผิดพลาด"));
      break;
    case 4:
      PanelText(cp874("รหัสผ่านสั้นเกินไป"));
      break;
    case 5:
      PanelText(cp874("ไม่สามารถแก้ไขรหัสผ่านและรหัสลับที่Serverนี้"));
      break;
    default:
      break;
  }
}

// Message 35/2: the result of a character deletion. A deleted character takes its mail logs of
// both kinds along (the readers' DeleteLogs).
void RevCharacterDeletion(const std::string& data) {
  // The numbering differs from the password change: 1 is success here too, but 0 has no case and
  // shows nothing, and failure is 4.
  const uint8_t result = BodyAt(data, 2).U8();
  switch (result) {
    case 1:
      PanelText(cp874("ลบตัวละครสำเร็จ"));
      if (Px_ReadMailForm) Px_ReadMailForm->DeleteLogs();
      if (Px_ArmyReadMailForm) Px_ArmyReadMailForm->DeleteLogs();
      break;
    case 2:
      PanelText(cp874("ใส่รหัสผ่านลบตัวละครผิดพลาด"));
      break;
    case 3:
      PanelText(cp874("ใส่รหัสับลบตัวละครผิดพลาด"));
      break;
    case 4:
      PanelText(cp874("ลบตัวละครล้มเหลว"));
      break;
    default:
      break;
  }
}

// Message 35/7: the result of a referral, told in the chat window.
void RevReferral(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  // Stays null for a result other than 1 or 2, and then no chat line is added.
  const char* text = nullptr;
  if (result == 1)
    text = "แนะนำสำเร็จ!";
  else if (result == 2)
    text = "แนะนำล้มเหลว! โปรดยืนยันว่าคนแนะนำกับคนที่ถูกแนะนำมีคุณสมบัติสอดคล้องหรือไม่!";
  if (text && TalkMsgForm) TalkMsgForm->AddTalk(Player ? Player->Id : 0, cp874(text), 10);
}

// Message 54: (server index, state) pairs for the server list, to the end
// of the body; a last pair without its state byte has state 0.
void RevServerStates(const std::string& data) {
  TBodyReader in = BodyAt(data, 1);
  // The body is tested for its end after a pair, not before, so at least one index is read and a
  // message with no pair at all fails.
  do {
    const uint8_t index = in.U8();
    const uint8_t state = in.AtEnd() ? 0 : in.U8();
    // States above 3 count as 0. The bytes 2, 3, 5, 9, 7 after the code give server 2 state 3,
    // server 5 state 0 (from 9) and server 7 state 0 (its state is missing).
    if (Px_SelectServer) Px_SelectServer->SetLoad(index, state > 3 ? 0 : state);
  } while (!in.AtEnd());
}

void ShowCafeForm(const std::string&) {
  if (Px_CafeIDForm) Px_CafeIDForm->Show();
}

// Message 55/2: the result of the internet-cafe number.
void RevCafeResult(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 1) {
    PanelText(cp874("กรอกใส่สำเร็จ"));
  } else if (result == 2) {
    PanelText(cp874("กรอกใส่ล้มเหลว"));
    // After a failure the form comes back for another try; success leaves the windows alone.
    if (Px_CafeIDForm) Px_CafeIDForm->Show();
  }
}

// Message 71/1: the online tip, at once in the world, else on entering it.
void RevOnlineTip(const std::string&) {
  if (!FCtrl) return;
  if (FCtrl->InWorld != 0) {
    if (gw_OnLineTipForm) gw_OnLineTipForm->Open(Px_Undeviating, 9);
  } else {
    // Only a mark is left here, because the tip is not opened outside the world.
    FCtrl->TipPending = 1;
  }
}

void RevFatigueStarted(const std::string&) {
  PanelText(cp874("ระบบวัดความเหนื่อยล้าเริ่มทำงาน"), 3000);
}

// Message 56 has a sub-code and nothing this client acts on; reading it
// makes a bare code byte fail there, as with every code that has one.
void ReadSubCodeOnly(const std::string& data) {
  BodyAt(data, 1).U8();
}

// Handlers written above take the body directly; rows with To call a member of another subsystem's
// object and do nothing while that object is missing.
constexpr TSubCodeCase AccountSubCodes[] = {
    {1, 1, RevPlayerOffline},
    {1, 3, RevNewAccount},
    {1, 5, RevTransferServerDown},
    {1, 6, RevWrongPassword},
    {1, 7, RevTargetNotConnected},
    {1, 8, RevAccountLocked},
    {1, 9, RevServerNumber},
    {1, 10, RevServerBusy},
    {1, 11, RevRenameFirst},
    {9, 1, RevStateRequest},
    {9, 3, RevNameCheck},
    {9, 4, To<&HumManage, &THumManage::ReceiveServerValue>},
    {9, 5, To<&HumManage, &THumManage::ReceiveFatigueNotice>},
    {35, 1, RevPasswordChange},
    {35, 2, RevCharacterDeletion},
    {35, 7, RevReferral},
    {46, 1, ShowTransferResult},
    {46, 2, ShowTransferRefusal},
    {46, 3, AskTransfer},
    {55, 1, ShowCafeForm},
    {55, 2, RevCafeResult},
    {71, 1, RevOnlineTip},
    {71, 2, RevFatigueStarted},
    {199, 4, To<&GmManage, &TGmManage::ShowPrivateLine>},
    {199, 6, To<&GmManage, &TGmManage::ShowPublicLine>},
};
// These handlers get the message without a sub-code lookup. Codes 0 and 54 need that: their second
// byte is a reason and a server index, which must not be taken for a sub-code.
constexpr TCodeCase AccountCodes[] = {
    {0, RevDisconnect},
    {54, RevServerStates},
    {56, ReadSubCodeOnly},
};
}  // namespace

// The returned spans point into the constexpr tables above, which live as long as the program, so
// the result may be kept. Hooks stays empty.
TDispatchCases AccountCases() {
  return {AccountCodes, AccountSubCodes};
}
