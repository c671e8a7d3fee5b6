/*
 * Runs the chat bar along the bottom of the 800-wide screen: it picks a channel, sends typed lines
 * as request 2 with the channel as sub-code, and keeps a history of lines to recall. Channel,
 * PartnerId and the layout of the two editors change together, through SetChannel and
 * SetWhisperTarget, and SendLine applies the channel's own checks before sending. Clicks and Alt
 * keys meet in ButtonClick, or in ShipButtonClick for the lake battle. SetFightButtons chooses the
 * fight row and starts a slide, which Draw then advances one step per call.
 */
#include "hud/input_bar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_form1.h"
#include "fight/fight_hum.h"
#include "fight/win_conditions.h"
#include "games/water_battle_info.h"
#include "hud/channel_form.h"
#include "hud/emotiom_form.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "hud/mini_skill_form.h"
#include "hud/npc_skill_form.h"
#include "hud/option_form.h"
#include "hud/system_form.h"
#include "hud/team_form.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "social/army_create_form.h"
#include "social/army_form.h"
#include "social/child_skill_form.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

TPx_InputBar* Px_InputBar = nullptr;

namespace {
// Must agree with the 8 seconds named in the two notice texts of SendLine.
constexpr uint32_t NoticeBlockMs = 8000;
constexpr int32_t ChannelLeft = 588, ExtendedChannelLeft = 558;
constexpr int32_t ButtonRowTop = -41;
constexpr uint16_t NoChatMapNo = 10701;
// The maps of the race, where the emote window stays shut.
constexpr uint16_t RaceMapFirst = 49911, RaceMapLast = 49915;
// The skills the fight buttons command.
constexpr uint16_t AttackSkill = 10000, DefendSkill = 17001, CaptureSkill = 15002,
                   FleeSkill = 18001;

// The army button takes 59 because 5 to 11 belong to the fight buttons, which share ButtonClick
// with this row.
constexpr std::array<int32_t, 6> FunctionValues{0, 1, 2, 3, 4, 59};
constexpr std::array<const char*, 6> FunctionHints{"กลุ่ม",     "Mail", "Emotion",
                                                   "เครื่องมือ", "ระบบ", "กองทัพ"};
constexpr std::array<const char*, 7> FightHints{
    "โจมตี[Alt+A]",  "โจมตีskill[Alt+S]",     "ป้องกัน[Alt+D]",      "จับศัตรู[Alt+C]",
    "หลบหนี[Alt+R]", "ขอความช่วยเหลือ[Alt+E]", "เงื่อนไขแพ้ชนะ[Alt+W]"};
// Index 4 in the fight row, so its tag is 4 + 5 = 9 and its first picture btn_021; SetFightButtons
// changes its picture and hint for watching and for automatic play.
constexpr size_t FleeButton = 4;

void Panel(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms, false, 0);
}

void ChatLine(int32_t speaker, const std::string& text, uint8_t kind) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(speaker, text, kind);
}

bool SwitchOn(size_t index) {
  return Ym_ChannelForm && Ym_ChannelForm->Switches[index] != 0;
}

int32_t OwnId() {
  return Player ? Player->Id : 0;
}

bool PlayerIsStaff() {
  return Player && IsStaffId(Player->Id);
}

bool InGroup() {
  return Player && Player->TeamState != 0;
}

// 0 stands for no army; channels 6 and 7 and the choice between the create window and the army
// window rest on it.
int32_t ArmyId() {
  return Player ? int32_t(Player->OrganId) : 0;
}

bool WatchesSiege() {
  return Player && Player->SiegeWatching != 0;
}

uint8_t FightMode() {
  return Player ? Player->FightState : 0;
}

bool LakeBattle() {
  return Player && (Player->MapMode == 1 || Player->MapMode == 2);
}

// The cache id of a name; 0 when no player of that name is known.
int32_t IdOfName(const std::string& name) {
  if (!WHumManage || name.empty()) return 0;
  const TWorldPlayer* found = WHumManage->GetByName(name);
  return found ? found->Id : 0;
}

// IndexOfId answers 0 for an id it does not hold, so place 0 never counts as a known player.
bool InCache(int32_t id) {
  return WHumManage && WHumManage->IndexOfId(id) != 0;
}

void ShowUnlessShown(TPx_GrBasic* window) {
  if (window && !window->Visible) window->Show();
}

// The player's general of this id is the child, which keeps skills of its own (kind 4).
bool InputBarChildFighter(int32_t id) {
  if (!Player) return false;
  // Generals use slots 1 to 4. The range is tested before the array is read, and an empty slot
  // counts as no child.
  const int32_t slot = Player->FollowerIndexOfId(id);
  if (slot < 1 || slot > 4 || !Player->Followers[size_t(slot)]) return false;
  return Player->Followers[size_t(slot)]->SkillSource == 4;
}

// A button row's key: the letter and the button's value.
struct TAltKey {
  // Virtual-key codes of letters equal their upper-case ASCII codes, so these must be capitals:
  // 'a' is 97, which is the code of numeric keypad 1.
  char Letter;
  int32_t Value;
};

// Only the row's letters are looked at. Without Alt the key is not taken; Alt with Shift or
// Ctrl as well takes it and does nothing; Alt alone presses the letter's button.
template <size_t N>
bool TakeAltKey(uint16_t key, TShiftState shift, const std::array<TAltKey, N>& keys,
                const std::function<void(int32_t)>& press) {
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [key](const TAltKey& k) { return key == uint16_t(k.Letter); });
  if (found == keys.end() || (shift & ssAlt) == 0) return false;
  if ((shift & (ssShift | ssCtrl)) == 0) press(found->Value);
  return true;
}

std::string Numbered(const char* prefix, int32_t n) {
  return prefix + std::to_string(n);
}
}  // namespace

// Places each child once and ties it to its handler. The handlers capture this, so the bar must
// stay at one address for as long as its widgets can call back.
TPx_InputBar::TPx_InputBar() {
  Name = "Px_InputBar";
  Setup("main_input_1", 0, 565, 800, 35);
  Movable = false;
  EscCloses = false;
  ShowInModalMode = true;
  PixelHitTest = false;

  SetupStrip(ChannelButton, "btn_channel_2", ChannelLeft, 9, 39, 19);
  ChannelButton.SetHint(cp874("สลับช่องเสียงสนทนา"));
  ChannelButton.OnLeftUp = [this] { NextChannel(); };
  ChannelButton.OnRightUp = [this] { ToggleChannelList(); };
  AddChild(&ChannelButton);

  for (size_t i = 0; i < FunctionButtons.size(); ++i) {
    TPx_FixedButton& b = FunctionButtons[i];
    const bool army = i == 5;
    // The first five stand 30 apart from 648 to 768. The army button at 618 would lie under the
    // channel button's normal place, 588 to 627, which is why SetExtended moves that button left
    // whenever it shows this one.
    SetupStrip(b, army ? "btn_059" : Numbered("btn_0", int32_t(i) + 10),
               army ? 618 : 648 + 30 * int32_t(i), 7, 24, 24);
    b.Tag = FunctionValues[i];
    b.SetHint(cp874(FunctionHints[i]));
    b.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
    AddChild(&b);
  }
  for (size_t i = 0; i < FightButtons.size(); ++i) {
    TPx_FixedButton& b = FightButtons[i];
    SetupStrip(b, Numbered("btn_0", int32_t(i) + 17), 800 + 34 * int32_t(i), ButtonRowTop, 32, 28);
    // Tags 5 to 11 are the cases of ButtonClick, and HandleHotKey sends the same values. The row
    // starts at 800, outside the bar, and only the slide brings it in.
    b.Tag = int32_t(i) + 5;
    b.SetHint(cp874(FightHints[i]));
    b.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
    b.SetVisible(false);
    AddChild(&b);
  }
  // Entry 0 is a filler, so that hints, buttons and the cases of ShipButtonClick share the numbers
  // 1 to 5.
  const std::array<std::string, 6> shipHints{
      "",
      cp874("ติดตาม[Alt+F]"),
      cp874("ตั้งกลุ่ม[Alt+T]"),
      cp874("เก็บสมอ ทิ้งสมอ[") + "\x18" + cp874("เก็บสมอ ") + "\x19" + cp874("ทิ้งสมอ]"),
      cp874("ส่งจดหมาย[Alt+S]"),
      cp874("ข่าวสาร[Alt+H]")};
  for (int32_t j = 1; j <= 5; ++j) {
    TPx_FixedButton& b = ShipButtons[size_t(j)];
    SetupStrip(b, Numbered("btn_Water0", j), 800 + 34 * (j - 1), ButtonRowTop, 32, 28);
    b.Tag = j;
    b.SetHint(shipHints[size_t(j)]);
    b.OnLeftUpTag = [this](int32_t v) { ShipButtonClick(v); };
    b.SetVisible(false);
    AddChild(&b);
  }
  for (size_t i = 0; i < ChannelChoices.size(); ++i) {
    TPx_FixedButton& b = ChannelChoices[i];
    SetupStrip(b, Numbered("btn_channel_", int32_t(i) + 2), ChannelLeft, 9 - 20 * (int32_t(i) + 1),
               39, 19);
    // Place i stands for channel i + 2; ToggleChannelList counts the same way. The Top given here
    // holds only until the list is opened, when the shown choices are stacked without gaps.
    b.Tag = int32_t(i) + 2;
    b.OnLeftUpTag = [this](int32_t c) { SetChannel(uint8_t(c)); };
    b.SetVisible(false);
    AddChild(&b);
  }

  LineEditor.Setup("", 77, 9, 505, 22, true, 0, 0, 50, 20);
  LineEditor.SetMaxLength(60);
  LineEditor.TextStyle = 2;
  LineEditor.AllowPaste = true;
  LineEditor.TextColor = White;
  LineEditor.OnEnter = [this] { SendLine(); };
  LineEditor.OnUp = [this] { HistoryBack(); };
  LineEditor.OnDown = [this] { HistoryForward(); };
  LineEditor.OnWheelUp = [this] { HistoryBack(); };
  LineEditor.OnWheelDown = [this] { HistoryForward(); };
  LineEditor.OnLeftUp = [this] { EditorClick(); };
  AddChild(&LineEditor);

  SetupEditorBox(PartnerEditor, 4, 6, 74, 24);
  PartnerEditor.SetMargins(5, 5, 5, 5);
  PartnerEditor.SetMaxLength(14);
  PartnerEditor.TextColor = White;
  PartnerEditor.ReadOnly = true;
  PartnerEditor.SetText(cp874("กระซิบ"));
  PartnerEditor.OnEnter = [this] { ConfirmPartner(); };
  PartnerEditor.OnLeftUp = [this] { TogglePartnerList(); };
  AddChild(&PartnerEditor);

  SetupStrip(LeaveSiegeButton, "btn_021", 607, -42, 32, 28);
  LeaveSiegeButton.SetHint(cp874("ออกจากการชมดูสงครามโจมตีเมือง"));
  LeaveSiegeButton.OnLeftUp = [this] { LeaveSiegeWatch(); };
  LeaveSiegeButton.SetVisible(false);
  AddChild(&LeaveSiegeButton);

  PartnerPanel.Setup("panel10", 4, -36, 120, 36, true, 0, 0, 50, 50);
  PartnerPanel.SetMargins(7, 7, 7, 7);
  PartnerPanel.SetVisible(false);
  PartnerList.SetBounds(5, 8, 110, 20);
  PartnerList.OnSelect = [this](int32_t i) { PickPartner(i); };
  PartnerPanel.AddChild(&PartnerList);
  AddChild(&PartnerPanel);

  MailPicture = PicDB ? PicDB->GetIndex("Anim_GotMail_S") : -1;
  const std::array<const char*, 3> counters{"6008", "6081", "6009"};
  for (size_t i = 0; i < counters.size(); ++i)
    CounterPictures[i] = PicDB ? PicDB->GetIndex(counters[i]) : -1;
  // Applied from the extended state, so that the normal layout is laid out once.
  Extended = true;
  SetExtended(false);
}

// The partner list is emptied before SetChannel(2), which then writes the channel label over the
// cleared partner box and sets PartnerId to 0. During a lake battle SetBarSize turns the 0 into
// mode 2, and SetExtended changes nothing.
void TPx_InputBar::Reset() {
  MailBlink = false;
  SetBarSize(0);
  LineEditor.Clear();
  PartnerList.Clear();
  ResizePartnerPanel();
  PartnerEditor.Clear();
  SetChannel(2);
  SetExtended(false);
}

void TPx_InputBar::Notice(const char* text) {
  ChatLine(0, cp874(text), 10);
}

// Tells whether a notice still holds the channel back, and drops the flag on the first call after
// the time is up; no timer does it. The unsigned subtraction stays right when the tick count
// wraps: started 1000 ms before the wrap and asked at tick 7000, it gives 8000, so the block ends.
bool TPx_InputBar::NoticeBlocks(bool& flag, uint32_t since, const char* text) {
  if (!flag) return false;
  if (GetTickCount() - since >= NoticeBlockMs) {
    flag = false;
    return false;
  }
  Panel(text, 2000);
  return true;
}

// Send gets only the request numbers. The text lies in PendingLine during the call and must be
// cleared after it, not before; a leftover would be taken by the next line on channel 3.
void TPx_InputBar::SendPending(uint8_t channel) {
  if (FConnect) FConnect->Send(2, channel);
  PendingLine.clear();
}

// A return leaves the typed text in the editor, apart from the cases that clear it first, so the
// player can try again. A break goes on to Remember, which stores the line and empties the editor.
void TPx_InputBar::SendLine() {
  const std::string t = LineEditor.Text;
  if (t.empty()) return;
  if (!TFCtrl::IsTextAllowed(t)) return;
  if (TalkMsgForm && TalkMsgForm->ViewMode == 2) {
    Panel("ขณะที่หน้าจอสนทนาปิดอยู่ ไม่สามารถพิมพ์ข้อความ", 2000);
    return;
  }
  if (ConnectionOpen == 0) {
    LineEditor.Clear();
    return;
  }
  // Has to run before the switch: a "/msg" line changes Channel to 3, and this same line must then
  // go out there. Other lines starting with a slash are sent as plain text.
  ParseSlashCommand(t);
  switch (Channel) {
    case 2:
      if (!SwitchOn(TYm_ChannelForm::Whisper)) return Notice("ปิดช่องเสียงกระซิบไม่สามารถสนทนา");
      if (Px_SendMailForm && Px_SendMailForm->Muted != 0)
        return Notice("ขณะถูกห้ามสนทนา,ไม่สามารถพิมพ์ข้อความ");
      if (NoticeBlocks(GmNotice, GmNoticeTime, "GM ประกาศ,จะปิดใช้ช่องเสียงกระซิบในอีก 8 วินาที")) return;
      if (NoticeBlocks(SystemNotice, SystemNoticeTime, "ระบบประกาศ,จะปิดใช้ช่องเสียงกระซิบในอีก 8 วินาที"))
        return;
      if (WatchesSiege()) return Panel("ห้ามใช้ความสามารถนี้", 1200);
      PendingLine = t;
      SendPending(2);
      // The player's own line is added to the talk window here for this channel; the other
      // channels add no such line in this method.
      ChatLine(OwnId(), t, 2);
      break;
    case 3: {
      // Whatever stops here forgets what a "/msg" line put aside.
      const auto stop = [this] { PendingLine.clear(); };
      if (!SwitchOn(TYm_ChannelForm::Private)) {
        stop();
        return Notice("ปิดช่องเสียงส่วนตัวไม่สามารถส่งเสียงส่วนตัวได้");
      }
      if (Player && Player->MapNo == NoChatMapNo) {
        stop();
        return Panel("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
      }
      if (PartnerEditor.Text.empty()) {
        stop();
        Notice("ไม่มีคู่สนทนา ส่วนตัว");
        PartnerId = 0;
        return;
      }
      // The box holds a name but no partner was settled. Nothing is sent, yet the break still
      // stores the line in the history and clears the editor.
      if (PartnerId == 0) {
        Notice("ไม่มีคู่สนทนา ส่วนตัว");
        PendingLine.clear();
        break;
      }
      if (!InCache(PartnerId)) {
        stop();
        Notice("ผู้เล่นนี้ปัจจุบันไม่ออนไลน์");
        PartnerId = 0;
        return;
      }
      // After "/msg" the text behind the name is already waiting here and goes out instead of the
      // whole typed line.
      if (PendingLine.empty()) PendingLine = t;
      SendPending(3);
      break;
    }
    case 5:
      if (!SwitchOn(TYm_ChannelForm::Party)) return Notice("ปิดช่องเสียงกลุ่มไม่สามารถสนทนา");
      if (!InGroup()) {
        LineEditor.Clear();
        return;
      }
      PendingLine = t;
      SendPending(5);
      break;
    case 6:
    case 7:
      if (!SwitchOn(Channel == 6 ? TYm_ChannelForm::Army : TYm_ChannelForm::Alliance))
        return Notice("ปิดช่องเสียงกองทัพไม่สามารถสนทนา");
      PendingLine = t;
      SendPending(Channel);
      break;
    default:
      return;
  }
  Remember(t);
}

// Keeps the text and the editor's laid-out model of a line in step. History counts from 0 and
// HistoryModels from 1, so line n is History[n - 1] with HistoryModels[n], and the model array
// needs HistoryLimit + 1 places. When full, the oldest line goes first.
void TPx_InputBar::Remember(const std::string& t) {
  if (History.size() >= HistoryLimit) {
    History.erase(History.begin());
    // The models move down one place; the dropped one's object serves the new line.
    for (size_t i = 1; i < HistoryLimit; ++i) HistoryModels[i].Assign(HistoryModels[i + 1]);
  }
  History.push_back(t);
  HistoryCount = int32_t(History.size());
  HistoryPos = HistoryCount;
  // The model must be taken before Clear empties the editor.
  HistoryModels[size_t(HistoryCount)].Assign(LineEditor.Plot);
  LineEditor.Clear();
}

// Turns "/msg name text" into a private line, with the command in either letter case. For "/msg
// Ann hello there" the first blank is at 4, rest is "Ann hello there", the name ends at 3, and
// PendingLine becomes "hello there".
void TPx_InputBar::ParseSlashCommand(const std::string& t) {
  if (t.empty() || t[0] != '/') return;
  const size_t blank = t.find(' ');
  if (blank == std::string::npos) return;
  const std::string word = t.substr(0, blank);
  const std::string rest = t.substr(blank + 1);
  constexpr std::string_view command = "/msg";
  if (word.size() != command.size()) return;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    if (lower != command[i]) return;
  }
  const size_t nameEnd = rest.find(' ');
  // Without a second blank the name stays empty, IdOfName gives 0, and the method returns before
  // nameEnd + 1 is used on npos.
  const std::string name = nameEnd == std::string::npos ? std::string() : rest.substr(0, nameEnd);
  const int32_t id = IdOfName(name);
  // Comes before PartnerId is set, because SetChannel(3) itself sets the partner, from the last
  // list entry or to 0, and would overwrite the one named here.
  SetChannel(3);
  if (id == 0) {
    PartnerId = 0;
    return;
  }
  PendingLine = rest.substr(nameEnd + 1);
  PartnerId = id;
  ChatLine(0, cp874("คู่สนทนา ส่วนตัว ") + name, 4);
}

// Takes a position from 1 to HistoryCount. Text, TextLength and Plot describe the same line and
// are replaced together; the End key then moves the caret behind the last character.
void TPx_InputBar::Recall(int32_t pos) {
  LineEditor.Text = History[size_t(pos - 1)];
  LineEditor.TextLength = int32_t(LineEditor.Text.size());
  LineEditor.Plot.Assign(HistoryModels[size_t(pos)]);
  uint16_t end = vkEnd;
  LineEditor.KeyDown(end, 0);
}

// Shows the line at HistoryPos first and steps afterwards. With three lines, just after sending,
// repeated calls show 3, 2, 1 and then 3 again.
void TPx_InputBar::HistoryBack() {
  if (History.empty()) return;
  Recall(HistoryPos);
  if (--HistoryPos < 1) HistoryPos = HistoryCount;
}

// Steps first and shows afterwards, the reverse of HistoryBack. With three lines, just after
// sending, the position goes from 3 to 4, wraps to 1, and the oldest line appears.
void TPx_InputBar::HistoryForward() {
  if (History.empty()) return;
  if (++HistoryPos > HistoryCount) HistoryPos = 1;
  Recall(HistoryPos);
}

// Gives the partner box back its role as a fixed channel label: 74 wide from 4, so the line editor
// starts at 78. Clearing PartnerId means that leaving the private channel forgets the partner; the
// list still keeps the name.
void TPx_InputBar::ShowLabel(const char* label) {
  PartnerEditor.ReadOnly = true;
  PartnerEditor.SetText(cp874(label));
  PartnerEditor.SetPosition(4, 6);
  PartnerEditor.SetSize(74, 24);
  LineEditor.SetPosition(78, 9);
  LineEditor.SetSize(505, 22);
  PartnerId = 0;
}

// Breaks lead to the common end, which closes the choice list, stores the channel and changes the
// button picture. Returns skip that end, so channel 4 and unknown values leave the current channel
// as it was.
void TPx_InputBar::SetChannel(uint8_t c) {
  switch (c) {
    case 2:
      ShowLabel("กระซิบ");
      break;
    case 3:
      PartnerEditor.ReadOnly = false;
      PartnerEditor.SetPosition(4, 6);
      PartnerEditor.SetSize(120, 24);
      PartnerEditor.Clear();
      LineEditor.SetPosition(124, 9);
      LineEditor.SetSize(464, 22);
      // The last list entry is the latest partner chosen, so it is offered again and looked up
      // anew. With an empty list the focus goes to the box for a name to be typed.
      if (PartnerList.GetCount() > 0) {
        PartnerEditor.SetText(PartnerList.GetLine(PartnerList.GetCount() - 1));
        ConfirmPartner();
      } else {
        PartnerId = 0;
        if (Px_HInputDevice) Px_HInputDevice->SetFocus(&PartnerEditor);
      }
      break;
    case 4:
      Panel("เชิญผู้เล่นส่งข้อความไปที่กล่องจดหมาย GM", 1200);
      return;
    case 5:
      ShowLabel("กลุ่ม");
      break;
    case 6:
      // Falls back to channel 2, which has no condition of its own, so the nested call cannot go
      // round in circles.
      if (ArmyId() == 0) return SetChannel(2);
      ShowLabel("กองทัพ");
      break;
    case 7:
      if (!OrganManage || OrganManage->OwnArmyEntry.AllianceId == 0) return SetChannel(2);
      ShowLabel("ช่องเสียงพันธมิตร");
      break;
    default:
      return;
  }
  for (TPx_FixedButton& choice : ChannelChoices) choice.SetVisible(false);
  ChannelListOpen = false;
  Channel = c;
  SetupStrip(ChannelButton, Numbered("btn_channel_", c), ChannelButton.Left, 9, 39, 19);
}

// The order of the tests lets one click skip several closed channels: from 3 without group or
// army, c goes 4, 5, 6, 2. Channel 7 is not reached this way, only from the choice list; from 7
// the next is 2.
void TPx_InputBar::NextChannel() {
  int32_t c = Channel + 1;
  if (c == 4) c = 5;
  if (c > 6) c = 2;
  if (c == 5 && !InGroup()) c = 6;
  if (c == 6 && ArmyId() == 0) c = 2;
  SetChannel(uint8_t(c));
}

void TPx_InputBar::ToggleChannelList() {
  ChannelListOpen = !ChannelListOpen;
  int32_t k = 0;
  for (size_t i = 0; i < ChannelChoices.size(); ++i) {
    const int32_t c = int32_t(i) + 2;
    bool shown = ChannelListOpen && c != Channel;
    if (c == 5 && !InGroup()) shown = false;
    if ((c == 6 || c == 7) && ArmyId() == 0) shown = false;
    if (c == 7 && (!OrganManage || OrganManage->OwnArmyEntry.AllianceId == 0)) shown = false;
    ChannelChoices[i].SetVisible(shown);
    // Only shown choices raise k, so hidden ones leave no hole. The first stands at 9 - 20 = -11,
    // just above the channel button, the next at -31.
    if (shown) ChannelChoices[i].Top = 9 - 20 * ++k;
  }
}

void TPx_InputBar::FocusLineEditor() {
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(&LineEditor);
  LineEditor.Activate(true);
  LineEditor.Focused = true;
}

// Makes a player the private partner and opens channel 3 for typing. The same id again does
// nothing, the player's own id ends with no partner, and a staff id goes to SetChannel(4), which
// only shows the mailbox message.
void TPx_InputBar::SetWhisperTarget(int32_t id) {
  if (id == PartnerId) return;
  PartnerId = id;
  if (id == 0) return;
  if (id == OwnId()) {
    PartnerId = 0;
    return;
  }
  if (IsStaffId(id)) return SetChannel(4);
  const std::string name = GetWorldPlayerName(id);
  if (name.empty()) return;
  std::string line = cp874("คู่สนทนา ส่วนตัว<<") + name + ">>";
  if (PlayerIsStaff()) line += "(" + std::to_string(id) + ")";
  ChatLine(id, line, 10);
  // Moved to the end of the list even if already in it, because SetChannel(3) takes the last
  // entry.
  AddPartner(name, true);
  PartnerEditor.SetText(name);
  // The same layout as in SetChannel(3), set here directly: calling that method would clear the
  // box just filled and confirm the name a second time.
  PartnerEditor.ReadOnly = false;
  PartnerEditor.SetPosition(4, 6);
  PartnerEditor.SetSize(120, 24);
  LineEditor.SetPosition(124, 9);
  LineEditor.SetSize(464, 22);
  FocusLineEditor();
  Channel = 3;
  SetupStrip(ChannelButton, Numbered("btn_channel_", 3), ChannelButton.Left, 9, 39, 19);
}

// Turns the name in the box into an id through the world player cache, so a player not held there
// counts as not found. Both failures set PartnerId to 0, and SendLine then sends nothing on
// channel 3.
void TPx_InputBar::ConfirmPartner() {
  if (PartnerEditor.Text.empty()) {
    Notice("ไม่มีคู่สนทนา ส่วนตัว");
    PartnerId = 0;
    return;
  }
  const int32_t id = IdOfName(PartnerEditor.Text);
  if (id == 0) {
    Notice("<<ตรวจแล้วไม่พบคนผู้นี้ สนทนาส่วนตัวกับเขาไม่ได้>>");
    PartnerId = 0;
    PartnerEditor.Clear();
    return;
  }
  SetWhisperTarget(id);
}

// An empty list never opens. Closing it with a name in the box puts the focus on the line editor,
// ready to type.
void TPx_InputBar::TogglePartnerList() {
  if (PartnerList.GetCount() == 0) return;
  PartnerPanel.SetVisible(!PartnerPanel.Visible);
  if (!PartnerPanel.Visible && !PartnerEditor.Text.empty()) FocusLineEditor();
}

// The name already in the box is not looked up again; picking it only closes the panel.
void TPx_InputBar::PickPartner(int32_t index) {
  const std::string name = PartnerList.GetLine(index);
  if (name != PartnerEditor.Text) {
    PartnerEditor.SetText(name);
    ConfirmPartner();
  }
  PartnerPanel.SetVisible(false);
}

// The partner box can be edited only on the private channel, so moving from it to the line
// confirms the name just typed. On the other channels it holds a label, which must not be looked
// up as a name.
void TPx_InputBar::EditorClick() {
  if (!PartnerEditor.ReadOnly) ConfirmPartner();
  PartnerPanel.SetVisible(false);
}

// Must follow each change of the list. The panel grows upwards with its lower edge on the bar's
// top: three names give a height of 20 * 3 + 12 = 72 and a Top of -72.
void TPx_InputBar::ResizePartnerPanel() {
  const int32_t n = PartnerList.GetCount();
  PartnerPanel.SetSize(PartnerPanel.Width, 20 * n + 12);
  PartnerPanel.Top = -(20 * n + 12);
  PartnerList.SetSize(PartnerList.Width, 20 * n);
}

// With toEnd the name becomes the latest partner, moving there if already listed. Without it a
// known name stays where it is and a new one goes just before the last, so the entry SetChannel(3)
// picks is not displaced. Past PartnerLimit the first entry is dropped.
void TPx_InputBar::AddPartner(const std::string& name, bool toEnd) {
  if (name.empty()) return;
  const int32_t at = PartnerList.IndexOf(name);
  if (at >= 0) {
    if (!toEnd) return;
    PartnerList.Delete(at);
    PartnerList.Add(name);
  } else if (toEnd || PartnerList.GetCount() == 0) {
    PartnerList.Add(name);
  } else {
    PartnerList.Insert(PartnerList.GetCount() - 1, name);
  }
  if (size_t(PartnerList.GetCount()) > PartnerLimit) PartnerList.Delete(0);
  ResizePartnerPanel();
}

void TPx_InputBar::RemovePartner(const std::string& name) {
  const int32_t at = PartnerList.IndexOf(name);
  if (at < 0) return;
  PartnerList.Delete(at);
  ResizePartnerPanel();
}

// Staff never get the flag, so their own lines are not held back. A new notice during a running
// one starts the waiting time again.
void TPx_InputBar::StartGmNotice() {
  if (PlayerIsStaff()) return;
  GmNotice = true;
  GmNoticeTime = GetTickCount();
}

void TPx_InputBar::StartSystemNotice() {
  if (PlayerIsStaff()) return;
  SystemNotice = true;
  SystemNoticeTime = GetTickCount();
}

// Serves the function row, the fight row and the Alt keys, so the bans at the top hold for all
// three. They run before any case: staff keep 3, 4 and 9, a siege watcher only 4 and 9.
void TPx_InputBar::ButtonClick(int32_t v) {
  if (Player && Player->MapNo >= RaceMapFirst && Player->MapNo <= RaceMapLast && v == 2) return;
  if (v != 3 && v != 4 && v != 9 && PlayerIsStaff()) return Panel("ห้ามใช้", 1500);
  if (WatchesSiege() && v != 4 && v != 9) return Panel("ห้ามใช้ความสามารถนี้", 1200);
  // Stays null without a fight field, which is why the fight cases test it before use.
  TFightHum* commanded = FightField ? FightField->CommandedFighterOr(nullptr) : nullptr;
  switch (v) {
    case 0:
      return ToggleWindow(Px_TeamForm);
    case 1:
      if (Vu_ICQList) {
        Vu_ICQList->SelectPage(0);
        Vu_ICQList->JumpToFirstUnread();
        Vu_ICQList->Toggle();
      }
      return;
    case 2:
      return ToggleWindow(Px_EmotiomForm);
    case 3:
      return ToggleWindow(Hx_OptionForm);
    case 4:
      return ToggleWindow(Px_SystemForm);
    case 59:
      return ToggleWindow(ArmyId() == 0 ? static_cast<TPx_GrBasic*>(Px_ArmyCreateForm)
                                        : static_cast<TPx_GrBasic*>(Px_ArmyForm));
    case 5:
      // The row is sent away as soon as a command is picked, and the same happens in the cases up
      // to 9.
      SetFightButtons(false);
      if (FightField) FightField->SelectSkill(AttackSkill);
      return;
    case 6:
      SetFightButtons(false);
      if (FightField) {
        const int8_t place = FightField->CommandedFighter;
        const uint8_t kind = commanded ? commanded->Kind : 0;
        // Picks the skill window by who is being commanded. The child is also of kind 4, so its
        // test must come before the plain kind 4 one; a fighter of another kind opens no window.
        if (place == 0 || (commanded && (kind == 1 || kind == 2 || kind == 9)))
          ShowUnlessShown(Px_MiniSkillForm);
        else if (commanded && kind == 4 && InputBarChildFighter(commanded->Id))
          ShowUnlessShown(Px_ChildSkillForm);
        else if (commanded && kind == 4)
          ShowUnlessShown(Px_NPCSkillForm);
      }
      return;
    case 7:
      SetFightButtons(false);
      if (FightField && commanded) FightField->ConfirmSkill(DefendSkill, commanded);
      return;
    case 8:
      SetFightButtons(false);
      if (FightField) FightField->SelectSkill(CaptureSkill);
      return;
    case 9:
      SetFightButtons(false);
      // One button with three meanings, tested in this order: leave a watched fight, stop
      // automatic play, or flee. Mode 4 comes first so that a watcher never gives a flee command.
      if (FightMode() == 4) {
        if (FightForm1) FightForm1->EndChoice = 3;
        if (FConnect) FConnect->Send(11, 1);
      } else if (FightField && FightField->AutoPlay != 0) {
        StopAutoFight();
      } else if (FightField && commanded) {
        FightField->ConfirmSkill(FleeSkill, commanded);
      }
      return;
    case 10:
      if (Player) Player->CallForHelp();
      return;
    case 11:
      if (Lv_WinLoseCondition) Lv_WinLoseCondition->ShowConditions();
      return;
    default:
      return;
  }
}

// AutoPlay is cleared before SetFightButtons, which reads it to choose the buttons.
void TPx_InputBar::StopAutoFight() {
  if (Player) Player->CountDownFights();
  if (FightField) FightField->AutoPlay = 0;
  SetFightButtons(false);
}

// The values are the fight buttons' tags, so a key does just what a click does, whether or not the
// row is on screen.
bool TPx_InputBar::HandleHotKey(uint16_t key, TShiftState shift) {
  constexpr std::array<TAltKey, 7> keys{
      {{'A', 5}, {'S', 6}, {'D', 7}, {'C', 8}, {'R', 9}, {'E', 10}, {'W', 11}}};
  return TakeAltKey(key, shift, keys, [this](int32_t v) { ButtonClick(v); });
}

bool TPx_InputBar::HandleShipHotKey(uint16_t key, TShiftState shift) {
  // The dock, bank and restore windows and the question panel take the keys while open.
  if (HumManage && HumManage->WaterDialogOpen()) return false;
  // The anchor button has no key.
  constexpr std::array<TAltKey, 4> keys{{{'F', 1}, {'T', 2}, {'S', 4}, {'H', 5}}};
  return TakeAltKey(key, shift, keys, [this](int32_t j) { ShipButtonClick(j); });
}

void TPx_InputBar::ShipButtonClick(int32_t j) {
  switch (j) {
    case 1:
      if (Player) Player->ToggleChase();
      return;
    case 2:
      if (Px_MainStatus) Px_MainStatus->ButtonClick(7);
      return;
    case 3:
      if (!Player) return;
      // An anchored ship weighs anchor; a sailing one stops and tells the server.
      if (Player->ShipStopped != 0)
        Player->ShipStopped = 0;
      else
        Player->ShipCommand(3);
      return;
    case 4:
      if (FConnect) FConnect->Send(64, 2);
      return;
    case 5:
      ToggleWindow(Nz_WaterBattleInFor);
      return;
    default:
      return;
  }
}

void TPx_InputBar::LeaveSiegeWatch() {
  if (FConnect) FConnect->Send(11, 9);
}

// Chooses which buttons take part and starts the slide. A call with the state already held returns
// at once, so repeated calls do not restart the movement. The choice is made for hiding too, since
// the buttons stay visible while they slide out.
void TPx_InputBar::SetFightButtons(bool shown) {
  if (shown == FightButtonsShown) return;
  FightButtonsShown = shown;
  TPx_FixedButton& flee = FightButtons[FleeButton];
  const auto only = [this](size_t keep) {
    for (size_t i = 0; i < FightButtons.size(); ++i) FightButtons[i].SetVisible(i == keep);
  };
  const auto fleeLook = [&flee](const char* picture, const char* hint) {
    SetupStrip(flee, picture, flee.Left, flee.Top, 32, 28);
    flee.SetHint(cp874(hint));
  };
  if (FightMode() == 4) {
    only(FleeButton);
    fleeLook("btn_021", "ออกจากชมการต่อสู้[Alt+R]");
  } else if (Player && Player->CompanionFights()) {
    // An index past the end matches no button, so the whole row is hidden.
    only(FightButtons.size());
  } else if (FightField && FightField->AutoPlay != 0) {
    only(FleeButton);
    fleeLook("btn_024", "หยุดโจมตีอัตโนมัติ");
  } else {
    for (TPx_FixedButton& b : FightButtons) b.SetVisible(true);
    fleeLook("btn_021", "หลบหนี[Alt+R]");
  }
  // Draw counts up from 1 when showing and down from 8 when hiding, so each slide starts at the
  // end where the row rests.
  SlideStep = shown ? 1 : 8;
}

// Step 1 gives n = 0, no shift, and the rows start at 800, off the bar. Step 8 gives n =
// round(68.9) = 69 and a sine of about 0.992: the fight row moves by trunc(238.2) = 238, its first
// button to 562, and the ship row by 170, its first button to 630.
void TPx_InputBar::SlideFightButtons(uint8_t s) {
  constexpr double Pi = 3.14159265358979323846;
  const int32_t n = int32_t(std::lround((s - 1) * 128.0 / 13.0));
  const double sine = std::sin(2 * Pi * n / 256.0);
  for (size_t i = 0; i < FightButtons.size(); ++i)
    FightButtons[i].Left = 800 + 34 * int32_t(i) - std::abs(int32_t(std::trunc(sine * 240)));
  for (int32_t j = 1; j <= 5; ++j)
    ShipButtons[size_t(j)].Left = 800 + 34 * (j - 1) - std::abs(int32_t(std::trunc(sine * 172)));
}

void TPx_InputBar::ApplyBarPicture() {
  const char* picture = BarMode == 0 ? (Extended ? "main_input_3" : "main_input_1")
                                     : (Extended ? "main_input_4" : "main_input_2");
  PictureIndex = PicDB ? PicDB->GetIndex(picture) : -1;
}

// Mode 0 is the plain bar with the shortcut bar, 1 brings the fight buttons and 2 the ship
// buttons. A lake battle overrides the caller, so even a request for 0 ends in mode 2 there.
void TPx_InputBar::SetBarSize(uint8_t mode) {
  if (LakeBattle()) mode = 2;
  BarMode = mode;
  ApplyBarPicture();
  if (mode == 0) {
    // The shortcut bar comes back with the chat bar only: leaving the world frees the fight field
    // after every window was hidden, and the shortcut bar must not reappear over the server list.
    if (Px_HotKeyForm && Visible) Px_HotKeyForm->Show();
    for (TPx_FixedButton& b : FightButtons) b.SetVisible(false);
    for (TPx_FixedButton& b : ShipButtons) b.SetVisible(false);
    // Cleared without a slide, so that the next SetFightButtons(true) is not taken for a repeated
    // call and dropped.
    FightButtonsShown = false;
    return;
  }
  if (Px_HotKeyForm) Px_HotKeyForm->Hide();
  if (mode == 1)
    for (TPx_FixedButton& b : FightButtons) b.SetVisible(true);
  else
    for (int32_t j = 1; j <= 5; ++j) ShipButtons[size_t(j)].SetVisible(true);
}

// Shows the army button and moves the channel button and its choices 30 to the left to make room.
// The state does not change during a lake battle.
void TPx_InputBar::SetExtended(bool shown) {
  if (shown == Extended || LakeBattle()) return;
  Extended = shown;
  ApplyBarPicture();
  FunctionButtons[5].SetVisible(shown);
  const int32_t left = shown ? ExtendedChannelLeft : ChannelLeft;
  ChannelButton.Left = left;
  for (TPx_FixedButton& choice : ChannelChoices) choice.Left = left;
}

// The leave button's visibility is worked out anew each frame from the player's state, so setting
// it elsewhere would not last. It stays hidden while the player is in a fight or watching one.
void TPx_InputBar::Frame(TPx_HInputDevice* Device) {
  LeaveSiegeButton.SetVisible(WatchesSiege() && FightMode() == 0);
  TPx_FixedForm::Frame(Device);
  if (Visible) DrawMailBlink();
}

void TPx_InputBar::DrawMailBlink() {
  if (!MailBlink) return;
  // The picture changes only when BlinkInterval has passed, and the exclusive or flips BlinkFrame
  // between 0 and 1.
  if (FrameTime > BlinkTime + BlinkInterval) {
    BlinkFrame = uint8_t(BlinkFrame ^ 1);
    BlinkTime = FrameTime;
  }
  if (MailPicture == -1 || !PicDB) return;
  const TPoint at = FunctionButtons[1].GetScreenPos();
  // The two frames lie one below the other, 26 high: frame 1 is cut from 26 to 52. They are one
  // pixel larger on each side than the 24 by 24 mail button, hence the shift by -1.
  PicDB->DrawRect(MailPicture, at.X - 1, at.Y - 1,
                  TRect{0, 26 * BlinkFrame, 26, 26 * BlinkFrame + 26}, true);
}

// The counters come before the early return, as they must appear when nothing slides too.
void TPx_InputBar::Draw() {
  TPx_FixedForm::Draw();
  DrawFightCounters();
  if (SlideStep == 0) return;
  SlideFightButtons(SlideStep);
  if (FightButtonsShown)
    ++SlideStep;
  else
    --SlideStep;
  // Counting up ends at 9, which is set to 0; counting down reaches 0 by itself. At 0 the buttons
  // keep the Left of the last step drawn.
  if (SlideStep > 8) SlideStep = 0;
}

// Draws the counters from right to left, 33 apart, and leaves out those not in use. In automatic
// play the first stands at 665, then come 632 and 599; otherwise the first one in use stands at
// 530.
void TPx_InputBar::DrawFightCounters() {
  if (!Player || !FightField || Player->CompanionFights()) return;
  int32_t x = 530;
  const auto counter = [&x](int32_t picture, int32_t number) {
    if (picture != -1 && PicDB) PicDB->Draw(picture, x, 520, true);
    DrawWidgetText(x + 5, 535, White, 0, 0, 15, std::to_string(number));
    x -= 33;
  };
  if (FightField->AutoPlay != 0) {
    x = 665;
    // A command other than 1 or 2 gives no picture, and counter then draws the number alone.
    const int32_t icon = Player->AutoPillCommand == 1   ? CounterPictures[0]
                         : Player->AutoPillCommand == 2 ? CounterPictures[1]
                                                        : -1;
    counter(icon, Player->AutoPillFights);
  }
  if (Player->AutoHpPillCount != 0) counter(CounterPictures[2], Player->AutoHpPillCount);
  if (Player->FightItemId != 0) counter(ItemCounterPicture, Player->FightItemCount);
}
