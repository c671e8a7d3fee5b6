// Chat, parties, friends, quizzes and game-master notices; emotions, refusals, arena tags,
// cultivation, siege cities, water-warfare maps.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/debug_memo.h"
#include "core/dispatch_cases.h"
#include "core/startup_windows.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "games/me_extractor.h"
#include "games/water_manage.h"
#include "hud/channel_form.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_quest_manage.h"
#include "hud/day55_question_form.h"
#include "hud/gm_manage.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "social/icq_func_join.h"
#include "social/icq_list.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "ui/ask_team_menu.h"
#include "ui/fnpc_team_menu.h"
#include "ui/invite_team_menu.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
void ShowPanel(const std::string& text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms, 0, 0);
}

void AddChatLine(int32_t id, const std::string& text, uint8_t channel) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(id, text, channel);
}

bool PlayerIsStaff() {
  return Player && IsStaffId(Player->Id);
}

void RefreshTeamForm() {
  if (Px_TeamForm) Px_TeamForm->Refresh();
}

// Message 2: who said it and what; a line whose channel switch is off is dropped.
bool SwitchOn(size_t index) {
  return Ym_ChannelForm && Ym_ChannelForm->Switches[index] != 0;
}

bool Always(int32_t) {
  return true;
}
bool AllShown(int32_t) {
  const bool gmReads = GmForm && GmForm->CheckBox2 && GmForm->CheckBox2->Checked;
  if (PlayerIsStaff() && !gmReads) return false;
  return SwitchOn(TYm_ChannelForm::All) || WearsPublicLineItem();
}
bool WhisperShown(int32_t) {
  return SwitchOn(TYm_ChannelForm::Whisper);
}
bool PrivateShown(int32_t) {
  return SwitchOn(TYm_ChannelForm::Private);
}
bool PartyShown(int32_t id) {
  if (!SwitchOn(TYm_ChannelForm::Party)) return false;
  const std::string name = IsLocalPlayerId(id) ? Player->Name : GetWorldPlayerName(id);
  return !name.empty();
}
bool ArmyShown(int32_t) {
  return SwitchOn(TYm_ChannelForm::Army);
}
bool AllianceShown(int32_t) {
  return SwitchOn(TYm_ChannelForm::Alliance);
}

// The object index of a code 41 message; one outside 1..10 is noted and
// names none.
bool ObjectIndexKnown(uint8_t index) {
  if (index >= 1 && index < ObjectHumans.size()) return true;
  AddMemoLine("object character " + std::to_string(index) + " ignored");
  return false;
}

// 41/20: object characters, whole records of ten bytes after the sub-code.
void RevObjects(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  std::vector<TObjectRecord> records;
  while (in.Remaining() >= 10) {
    TObjectRecord r;
    r.Index = in.U8();
    r.NpcNo = in.I32();
    r.X = in.U16();
    r.Y = in.U16();
    r.FightState = in.U8();
    if (ObjectIndexKnown(r.Index)) records.push_back(r);
  }
  HumManage->ReceiveObjects(records);
}

// 41/21: an object character walks to a point.
void RevObjectMove(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t index = in.U8();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  if (HumManage && ObjectIndexKnown(index)) HumManage->ReceiveObjectMove(index, x, y);
}

// 41/22: an object character goes.
void RevObjectRemove(const std::string& data) {
  const uint8_t index = BodyAt(data, 2).U8();
  if (HumManage && ObjectIndexKnown(index)) HumManage->ReceiveObjectRemove(index);
}

// 41/1: the chariots of the map, each record 20 bytes and its name, to the end of the body.
void RevChariots(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  std::vector<TChariotRecord> records;
  while (!in.AtEnd()) {
    TChariotRecord r;
    r.Index = in.U8();
    r.NpcNo = in.I32();
    r.Hp = in.U16();
    r.OwnerOrgan = in.U32();
    r.X = in.Coordinate();
    r.Y = in.Coordinate();
    r.Name = in.LText();
    if (ChariotIndexKnown(r.Index)) records.push_back(std::move(r));
  }
  HumManage->ReceiveChariots(records);
}

// 41/2: players (by id) on chariots, five bytes each.
void RevChariotRiders(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  std::vector<std::pair<int32_t, uint8_t>> riders;
  while (in.Remaining() >= 5) {
    const int32_t id = in.I32();
    const uint8_t index = in.U8();
    if (ChariotIndexKnown(index)) riders.emplace_back(id, index);
  }
  HumManage->ReceiveChariotRiders(riders);
}

// 41/3: players (by id) off their chariots.
void RevChariotLeavers(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  std::vector<int32_t> ids;
  while (in.Remaining() >= 4) ids.push_back(in.I32());
  HumManage->ReceiveChariotLeavers(ids);
}

// 41/7: pairs of a chariot's index and its flag.
void RevChariotStates(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  std::vector<std::pair<uint8_t, uint8_t>> states;
  while (in.Remaining() >= 2) {
    const uint8_t index = in.U8();
    const uint8_t flag = in.U8();
    if (ChariotIndexKnown(index)) states.emplace_back(index, flag);
  }
  HumManage->ReceiveChariotStates(states);
}

// 41/13: a player and its party put on a point, and the zone the local player is put in.
void RevPartyJump(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const int32_t x = in.Coordinate();
  const int32_t y = in.Coordinate();
  const uint8_t zone = in.U8();
  if (HumManage) HumManage->ReceivePartyJump(id, x, y, zone);
}

template <uint8_t Channel, bool (*Shown)(int32_t)>
void RevChatLine(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const std::string text = in.Text();
  if (Shown(id)) AddChatLine(id, text, Channel);
}

void RevSystemNotice(const std::string&) {
  if (!PlayerIsStaff() && Px_InputBar) Px_InputBar->StartSystemNotice();
}

void RevSystemLine(const std::string& data) {
  AddChatLine(0, BodyAt(data, 2).Text(), 0);
}

// Message 13: the party.
void RevPartnerBusy(const std::string& data) {
  if (BodyAt(data, 2).U8() == 1) ShowPanel(cp874("ฝ่ายตรงข้ามกำลังยุ่ง"), 2000);
}

void RevJoinAnswer(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t answer = in.U8();
  const int32_t id = in.I32();
  if (Hx_AskTeamMenu) Hx_AskTeamMenu->Answer = answer;
  if (!TeamManage || id != TeamManage->TargetId || !Hx_FNpcTeamMenu) return;
  const int32_t slot = Hx_FNpcTeamMenu->TargetIndex;
  const TPlayers* chosen = slot < 0 ? nullptr : Players[size_t(slot)];
  if (!chosen) return;
  const char* text = answer == 1   ? "ตกลงให้ท่านเข้าร่วม"
                     : answer == 2 ? "ปฏิเสธให้ท่านเข้าร่วม"
                     : answer == 3 ? "ไม่ตอบกลับ"
                                   : nullptr;
  if (text) ShowPanel(chosen->Name + cp874(text), 1000);
}

void RevMemberLeft(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (TeamManage) TeamManage->RemoveMember(id);
  if (IsLocalPlayerId(id) && Px_MainStatus) Px_MainStatus->SetTeamHint(true);
}

void RevSelectedMember(const std::string& data) {
  if (Player) Player->SelectedMemberId = BodyAt(data, 2).I32();
}

void RevNoSelectedMember(const std::string&) {
  if (Player) Player->SelectedMemberId = 0;
}

// After these replies the chat bar leaves the party channel when the local
// player's membership changed, the team button offers to join again once the
// player is out of a party, and the party window follows.
template <void (*Reply)(const std::string&)>
void PartyReply(const std::string& data) {
  const bool hadParty = Player && Player->TeamState != 0;
  Reply(data);
  const bool hasParty = Player && Player->TeamState != 0;
  if (hadParty != hasParty && Px_InputBar && Px_InputBar->Channel == 5) Px_InputBar->SetChannel(2);
  if (!hasParty && Px_MainStatus) Px_MainStatus->SetTeamHint(true);
  RefreshTeamForm();
}

// Message 14: friends and friend mail.
void RevFriendMail(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const double time = in.Double();
  const std::string text = in.Text();
  if (Px_ReadMailForm) Px_ReadMailForm->ReceiveMail(uint32_t(id), text, time);
  PlayEffect(AppPath + "sound\\m004.wav", 0);
  if (Px_InputBar) Px_InputBar->SetMailBlink();
  if (Vu_ICQFuncJoin) Vu_ICQFuncJoin->NoteMailTime();
}

void RevFriendInvitation(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (Vu_ICQList) Vu_ICQList->ShowInvitation(id);
}

void RevFriendAnswer(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t answer = in.U8();
  if (Vu_ICQList) Vu_ICQList->InviteId = uint32_t(id);
  const std::string name = GetWorldPlayerName(id);
  const std::string& player = cp874("ผู้เล่น ");
  if (answer == 1) {
    if (Vu_ICQList) Vu_ICQList->AddFriendRecord(id);
    ShowPanel(player + name + cp874(" ตอบรับการเชิญเป็นสหายสนิท"), 2000);
  } else if (answer == 2) {
    ShowPanel(player + name + cp874(" ปฏิเสธเข้าสู่สหายสนิท"), 2000);
  } else {
    ShowPanel(player + name + cp874(" ไม่ตอบกลับ"), 2000);
  }
}

void RevFriendRemoved(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (Vu_ICQList) Vu_ICQList->FriendRemoved(id);
}

void RevFriendMailFull(const std::string&) {
  ShowPanel(cp874("ตู้ Mail สหายสนิทเต็มแล้ว!!"), 2000);
}

// Message 16: quizzes and game-master notices.
void HideQuiz() {
  if (Vu_Question) Vu_Question->Hide();
  if (Px_AskPanel) Px_AskPanel->Hide();
}

void RevQuizResult(const std::string& data) {
  switch (BodyAt(data, 2).U8()) {
    case 1:
      ShowPanel(cp874("ฉลาดมาก..ขอแสดงความยินดี ท่านตอบถูกแล้ว!!"), 1200);
      break;
    case 2:
      ShowPanel(cp874("อุอุ~~ท่านตอบผิดแล้ว"), 1200);
      HideQuiz();
      break;
    case 3:
      ShowPanel(cp874("อุอุ~~ท่านตอบผิด 3 ครั้งแล้ว"), 1000);
      HideQuiz();
      break;
    case 9:
      ShowPanel(cp874("อุอุ~~ตอบผิดมากเกินไปแล้วนะ"), 1000);
      HideQuiz();
      break;
    default:
      break;
  }
}

void RevMuteLifted(const std::string&) {
  if (Px_SendMailForm) Px_SendMailForm->Muted = 0;
  AddChatLine(0, cp874("ยกเลิกถูกห้ามพูด15นาที"), 0);
}

void RevGmMuteLifted(const std::string&) {
  AddChatLine(0, cp874("ยกเลิกห้ามช่องเสียง GM 15 นาที"), 0);
  if (Px_SendMailForm) Px_SendMailForm->GmMuted = 0;
}

// Message 19: followers in the fight party. While a general has the turn of the command
// phase, the phase ends first.
void EndWaitingCommand() {
  if (!Player || Player->FightState == 0 || !FightField) return;
  const TFightHum* commanded = FightField->Fighter(FightField->CommandedFighter);
  if (commanded && commanded->Kind == 4) FightField->EndCommandPhase();
}

void RevFollowerJoin(const std::string& data) {
  EndWaitingCommand();
  if (FNpcManage) FNpcManage->RevFightFollower(data);
  RefreshTeamForm();
}

void RevFollowerLeave(const std::string&) {
  EndWaitingCommand();
  if (Player) Player->ClearSelectedFollower();
  RefreshTeamForm();
}

void RevFollowerState(const std::string& data) {
  if (TeamManage) TeamManage->SetFightFollower(data);
  RefreshTeamForm();
}

// Message 32/1: the map shows the emotion, a watcher sees none, a fighter's shows in the fight.
void RevEmotion(const std::string& data) {
  if (!Player) return;
  if (Player->FightState == 0) {
    TBodyReader in = BodyAt(data, 2);
    const int32_t id = in.I32();
    const uint8_t emotion = in.U8();
    if (HumManage) HumManage->RevEmotion(id, emotion);
  } else if (Player->FightState != 4) {
    if (FightField) FightField->RevEmotion(data);
  }
}

// Message 32/2: players and the actions they play, five bytes each (id, pose
// code), as long as an entry starts before the body's last byte.
void RevAction(const std::string& data) {
  const size_t bodySize = data.size() + 1;
  for (size_t at = 2; at + 1 < bodySize; at += 5) {
    TBodyReader in = BodyAt(data, at);
    const int32_t id = in.I32();
    const uint8_t pose = in.U8();
    if (HumManage) HumManage->RevAction(id, pose);
  }
}

// Message 33: fights refused and the server-side switches.
constexpr std::array<const char*, 9> FightRefusals = {
    nullptr,
    "ฝ่ายตรงข้ามยังไม่เปิดสวิทช์  PK",
    "ฝ่ายตรงข้ามยังไม่เปิดเข้าร่วมต่อสู้",
    "ฝ่ายตรงข้ามอยู่ในการตอบคำถามสู้รบ",
    "การสู้รบพิเศษไม่สามารถเข้าร่วมต่อสู้",
    "สงครามประตูเมือง,ไม่เป็นพันธมิตรไม่สามารถเข้าร่วมต่อสู้",
    "สงครามประตูเมือง,ไม่อยู่ในกลุ่มเดียวกันไม่สามารถเข้าร่วมต่อสู้",
    "ผู้เล่นนี้ปัจจุบันอยู่ในที่พัก",
    "ฉากนี้ไม่สามารถเข้าร่วมต่อสู้",
};

void RevFightRefused(const std::string& data) {
  const uint8_t reason = BodyAt(data, 2).U8();
  if (reason < FightRefusals.size() && FightRefusals[reason])
    ShowPanel(cp874(FightRefusals[reason]), 2000);
}

void RevServerSwitches(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t first = in.U8();
  const uint8_t second = in.U8();
  if (!Hx_OptionForm) return;
  Hx_OptionForm->ServerSwitch1 = first;
  Hx_OptionForm->ServerSwitch2 = second;
  Hx_OptionForm->RefreshToggles();
}

// Message 41: siege cities.
void ClearNpcs(const std::string&) {
  if (HumManage) HumManage->ClearNpcs();
}

void RevSiegeCartDestroyed(const std::string& data) {
  const uint16_t amount = BodyAt(data, 2).U16();
  ShowPanel(cp874("ทำลายรถศึกฝ่ายโจมตี,แม่ทัพได้รับ") + std::to_string(amount) + cp874("ทอง"), 2000);
}

void RevChariotByte(const std::string& data) {
  const uint8_t value = BodyAt(data, 2).U8();
  if (Player) Player->ChariotByte = value;
}

// 41/14: the server has answered the chariot request, and the player may walk again.
void EndChariotRequest(const std::string&) {
  if (Player) Player->ChariotRequestPending = 0;
}

void ShowCityOwners(const std::string&) {
  if (CityManage) CityManage->OwnerText();
}

void RevCountdown(const std::string& data) {
  const uint8_t seconds = BodyAt(data, 2).U8();
  if (!Player) return;
  Player->CountdownSeconds = seconds;
  Player->CountdownTick = GetTickCount();
}

// Records of three bytes from offset 2: an event NPC's index and its hit points.
// 38/1: the cultivation points.
void RevCultivation(const std::string& data) {
  if (Player) Player->ReceiveCultivation(BodyAt(data, 2).U32());
}

void RevEventNpcHps(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const size_t records = data.empty() ? 0 : (data.size() - 1) / 3;
  for (size_t k = 0; k < records; ++k) {
    const uint8_t index = r.U8();
    const uint16_t hp = r.U16();
    if (HumManage) HumManage->SetEventNpcHp(index, hp);
  }
}

constexpr TSubCodeCase SocialSubCodes[] = {
    {2, 0, RevChatLine<0, Always>},
    {2, 1, RevChatLine<1, AllShown>},
    {2, 2, RevChatLine<2, WhisperShown>},
    {2, 3, RevChatLine<3, PrivateShown>},
    {2, 4, RevChatLine<4, Always>},
    {2, 5, RevChatLine<5, PartyShown>},
    {2, 6, RevChatLine<6, ArmyShown>},
    {2, 7, RevChatLine<7, AllianceShown>},
    {2, 8, RevSystemNotice},
    {2, 11, RevChatLine<11, Always>},
    {2, 12, RevSystemLine},
    {13, 1, To<&Hx_AskTeamMenu, &THx_AskTeamMenu::ReceiveRequest>},
    {13, 2, PartyReply<RevPartnerBusy>},
    {13, 3, PartyReply<RevJoinAnswer>},
    {13, 4, PartyReply<RevMemberLeft>},
    {13, 5, To<&TeamManage, &THx_TeamManage::AddMember>},
    {13, 6, To<&TeamManage, &THx_TeamManage::ReceiveParties>},
    {13, 7, PartyReply<RevSelectedMember>},
    {13, 8, PartyReply<RevNoSelectedMember>},
    {13, 9, To<&Hx_InviteTeamMenu, &THx_InviteTeamMenu::ReceiveInvite>},
    {13, 10, To<&TeamManage, &THx_TeamManage::ReceiveInviteAnswer>},
    {13, 11, To<&TeamManage, &THx_TeamManage::SetTeamMarks>},
    {13, 12, To<&TeamManage, &THx_TeamManage::ClearTeamMark>},
    {13, 13, To<&TeamManage, &THx_TeamManage::ShowRefusal>},
    {14, 1, RevFriendMail},
    {14, 2, RevFriendInvitation},
    {14, 3, RevFriendAnswer},
    {14, 4, RevFriendRemoved},
    {14, 5, To<&Vu_ICQList, &TVu_ICQList::ReadFriendList>},
    {14, 6, RevFriendMailFull},
    {14, 7, To<&HumManage, &THumManage::ReceiveCrowdNotice>},
    {16, 1, To<&Vu_Question, &TVu_Question::RevQuestion>},
    {16, 2, RevQuizResult},
    {16, 3, To<&GmManage, &TGmManage::ShowMuteState>},
    {16, 4, To<&GmManage, &TGmManage::ShowPlayerPosition>},
    {16, 6, To<&GmManage, &TGmManage::ShowIdNameList>},
    {16, 7, To<&Player, &TPlayer::ShowChatBan>},
    {16, 8, RevMuteLifted},
    {16, 9, To<&GmManage, &TGmManage::ShowActionResult>},
    {16, 10, To<&GmManage, &TGmManage::ShowMuteDetails>},
    {16, 11, To<&GmManage, &TGmManage::ShowMuteMinutes>},
    {16, 12, To<&GmManage, &TGmManage::ShowMuteNotice>},
    {16, 13, RevGmMuteLifted},
    {16, 14, To<&GmManage, &TGmManage::ShowNameLookup>},
    {16, 15, To<&GmManage, &TGmManage::ShowNameLookup2>},
    {16, 18, To<&GmManage, &TGmManage::ShowSystemLine>},
    {16, 20, To<&Ep_Question, &TEp_Question::SetQuestion>},
    {16, 21, To<&Ep_Question, &TEp_Question::SetScore>},
    {16, 22, To<&Lv_day55QuestionForm, &TEp_Question::SetQuestion>},
    {16, 23, To<&Lv_day55hardQuestion, &TEp_Question::SetQuestion>},
    {16, 24, To<&Lv_Day55EasyForm, &TLv_Day55EasyForm::ShowStageChoice>},
    {16, 25, To<&Lv_Day55QuestManage, &TLv_Day55QuestManage::ShowResult>},
    {19, 1, RevFollowerJoin},
    {19, 2, RevFollowerLeave},
    {19, 4, RevFollowerState},
    {19, 6, To<&FNpcManage, &TFNpcManage::RevModes>},
    // Where the message table names a handler other than its owner's, the owner's name is used
    // and the table's is given beside it.
    {32, 1, RevEmotion},
    {32, 2, RevAction},
    {33, 1, RevFightRefused},
    {33, 2, RevServerSwitches},
    {37, 1, To<&WHumManage, &TWHumManage::RevPlayerTag>},
    {37, 2, To<&WHumManage, &TWHumManage::RevPlayerTagLevel>},
    {37, 3, To<&Player, &TPlayer::ShowArenaNotice>},
    {37, 4, To<&Player, &TPlayer::IgnoreArenaNotice>},  // the table: TWHumManage.RevArenaNone
    {37, 5, To<&Player, &TPlayer::ShowArenaGroups>},    // the table: TWHumManage.ShowArenaRanks
    {37, 6, To<&WHumManage, &TWHumManage::RevPlayerTagKind>},
    {38, 1, RevCultivation},     // the table: TPlayer.RevCultivation
    {41, 1, RevChariots},        // the table: THumManage.RevGarrison
    {41, 2, RevChariotRiders},   // the table: THumManage.RevGarrisonTarget
    {41, 3, RevChariotLeavers},  // the table: THumManage.RevGarrisonRemove
    {41, 4, To<&CityManage, &TCityManage::RevSiegeSides>},
    {41, 5, To<&CityManage, &TCityManage::RevCityOwners>},
    {41, 6, To<&CityManage, &TCityManage::CanEnterCity>},
    {41, 7, RevChariotStates},  // the table: THumManage.ClearGarrison
    {41, 8, ClearNpcs},
    {41, 9, To<&CityManage, &TCityManage::ShowSiegeAnnouncement>},
    {41, 10, RevSiegeCartDestroyed},
    {41, 11, To<&CityManage, &TCityManage::CityInfoText>},
    {41, 12, RevChariotByte},     // the table: the first siege byte
    {41, 13, RevPartyJump},       // the table: THumManage.RevSiegeMove
    {41, 14, EndChariotRequest},  // the table: the second siege byte
    {41, 15, ShowCityOwners},
    {41, 20, RevObjects},       // the table: THumManage.RevForeignNpcs
    {41, 21, RevObjectMove},    // the table: THumManage.RevForeignNpcMove
    {41, 22, RevObjectRemove},  // the table: THumManage.ClearForeignNpcs
    {41, 23, To<&Tq_MEExtractor, &TTq_MEExtractor::RevRemaining>},  // the table: RevCounts
    {41, 50, RevCountdown},  // the table: the siege entry byte and its tick stamp
    {41, 51, To<&CityManage, &TCityManage::RevSiegeCart>},
    {41, 52, To<&CityManage, &TCityManage::RevCityLevels>},
    {64, 1, To<&WaterManage, &TWaterManage::RevShot>},      // the table: RevWaterWar
    {64, 2, To<&px_MapFrame, &Tpx_MapFrame::ReceivePing>},  // the table: RevMapValue
    {64, 3, RevEventNpcHps},  // the table: THumManage.RevWaterWarValue
};
}  // namespace

TDispatchCases SocialCases() {
  return {{}, SocialSubCodes};
}
