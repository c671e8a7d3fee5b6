// The results of an event step (messages 20/1-20/6) and the answers that go
// back in request 20/9.
#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/debug_memo.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "items/inter_form.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/swallowed_exceptions.h"
#include "social/army_recruit.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/events/movie.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/talk_table.h"

namespace {
constexpr uint32_t ItemNoticeMs = 1000;
// These codes share one byte with the choices: ChoiceCode gives 30 to 39 to the first ten rows, so
// 20, 21 and 40 stay clear of them.
constexpr uint8_t AnswerOkCode = 20;
constexpr uint8_t AnswerCancelCode = 21;
constexpr uint8_t AnswerCloseCode = 40;

std::string TalkText(uint16_t id) {
  return FTalk ? FTalk->TextOfId(id) : std::string();
}

// Without an item table the name is left empty and the price is 0, so the row still has its usual
// form.
std::string ItemWithPrice(uint16_t id) {
  if (!FItem) return " $0";
  return FItem->GetName(id) + " $" + std::to_string(FItem->GetPrice(id));
}

// The decimal digits of a text as a number, as the text-to-number routine
// reads them: anything else is an error.
int32_t DecimalOf(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end)
    throw std::runtime_error("'" + text + "' is not a valid integer value");
  return value;
}

// The rows of the list window that reply 20/52 hides for one NPC of one map.
bool RowHidden(uint8_t filter, uint16_t id) {
  // The filter applies on this one map only; elsewhere every row is shown.
  if (!Player || Player->MapNo != 12711) return false;
  // Three ids take part, and each filter leaves one of them visible: 1 leaves 28267, 2 leaves
  // 28336, 3 leaves 29734. Ids outside the three are never hidden.
  switch (filter) {
    case 1:
      return id == 28336 || id == 29734;
    case 2:
      return id == 28267 || id == 29734;
    case 3:
      return id == 28267 || id == 28336;
    default:
      return false;
  }
}
}  // namespace

// Removes the "||" marks and joins what lies between them: "A||B||C" becomes "ABC". Text behind
// the 254th piece is dropped.
std::string TEventManage::ExpandTalkText(const std::string& Text) {
  constexpr size_t MaxPieces = 254;
  std::string joined;
  size_t from = 0;
  for (size_t piece = 0; piece < MaxPieces; ++piece) {
    const size_t at = Text.find("||", from);
    joined += Text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) break;
    from = at + 2;
  }
  // A text made of marks alone joins to nothing and is returned unchanged, marks included.
  return joined.empty() ? Text : joined;
}

uint8_t TEventManage::ChoiceCode(int32_t Index) {
  // Index 0 gives 30 and index 9 gives 39. The next value would be 40, the close answer, so larger
  // indexes need another form.
  if (Index < 10) return uint8_t(30 + Index);
  // The digit 6 before the decimal digits of the choice less nine, of which
  // the low byte is sent.
  const uint64_t rest = uint64_t(Index - 9);
  // The scale becomes the first power of ten above rest. Index 10 has rest 1 and gives 61; index
  // 19 has rest 10 and gives 610, whose low byte is 98.
  uint64_t scale = 10;
  while (scale <= rest) scale *= 10;
  return uint8_t(6 * scale + rest);
}

void TEventManage::SendAnswer(uint8_t answer) {
  // Send gets only the two message numbers, so the answer must be in Choice before the call.
  Choice = answer;
  if (FConnect) FConnect->Send(20, 9);
}

// Choice may be cleared only after the sending, which takes the answer from it; the cancel and
// close answers keep the same order.
void TEventManage::AnswerOk() {
  SendAnswer(AnswerOkCode);
  DialogOpen = false;
  Choice = 0;
}

void TEventManage::AnswerCancel() {
  SendAnswer(AnswerCancelCode);
  DialogOpen = false;
  Choice = 0;
}

void TEventManage::AnswerClose() {
  SendAnswer(AnswerCloseCode);
  DialogOpen = false;
  Choice = 0;
}

// Unlike the other three answers, this one leaves the code in Choice after sending. A negative
// index counts as the first row, code 30.
void TEventManage::AnswerChoice(int32_t Index) {
  SendAnswer(ChoiceCode(Index < 0 ? 0 : Index));
  DialogOpen = false;
}

// Carries out the one result held in Result. The branches differ mainly in ReportPending: it is
// set when nothing has to be waited for and cleared when a panel or scene must end first. An
// unknown kind changes nothing.
void TEventManage::Inter_RunResults() {
  try {
    switch (Result.Kind) {
      case 0:
        RunPlain();
        break;
      case 1:
        RunSpeech();
        break;
      case 2:
        ReportPending = true;
        // Notes the door and its map, so that both stay known when CurrentDoor or EventMap changes
        // later.
        ZoneValue = NotedDoor = CurrentDoor;
        DoorMap = NotedDoorMap = EventMap;
        break;
      case 3:
        // Fights has FightLimit + 1 elements, so Ref is checked before it is used as an index. An
        // empty slot gives null as well, and both cases throw below.
        CurrentFight = Result.Ref <= FightLimit ? Fights[Result.Ref].get() : nullptr;
        if (!CurrentFight)
          throw std::runtime_error("Fight " + std::to_string(Result.Ref) + " not found");
        AwaitingReply = true;
        if (FConnect) FConnect->Send(11, 1);
        break;
      case 4:
        RunWalk();
        break;
      case 5:
        RunScene();
        break;
      case 6:
        RunSurface();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    NoteSwallowed("TEventManage::Inter_RunResults", std::current_exception());
    AddMemoLine(e.what() + std::string(" In <procedure TEventManage.Inter_RunResults>"));
    // A result that failed is treated like a finished one, so the event does not wait for a panel
    // or scene that never came up.
    ReportPending = true;
  }
}

void TEventManage::RunPlain() {
  // Set before the switch, so every early break below leaves it set.
  ReportPending = true;
  const TEventResult& r = Result;
  switch (r.Sub) {
    case 1:
      PanelMessage((FItem ? FItem->GetName(r.Target) : std::string()) + std::to_string(r.Value),
                   ItemNoticeMs);
      break;
    case 2: {
      // Element 0 of TaskItems is not used, so a Target of 0 is refused along with one above the
      // last entry. A negative Value would turn adding into taking away.
      if (!Player || r.Target == 0 || r.Target > TPlayer::TaskItemEntries || r.Value < 0) break;
      uint8_t& count = Player->TaskItems[r.Target].Count;
      // A change that does not fit is left out whole, not cut to the limit: with a count of 250,
      // adding 5 gives 255 but adding 6 changes nothing. Likewise, taking 4 from 3 leaves 3.
      if (r.Op == 1 && 255 - count >= r.Value)
        count = uint8_t(count + r.Value);
      else if (r.Op == 2 && count >= r.Value)
        count = uint8_t(count - r.Value);
      break;
    }
    case 3: {
      ::TMapNpc* npc = RoleNpc(r.Target);
      switch (r.Op) {
        case 1:
          if (HumManage) HumManage->OfferJoin();
          break;
        case 2:
          if (!npc || !Player || !Roles[r.Target]) break;
          ChaseActive = 1;
          ChaserIndex = r.Target;
          npc->WaypointCount = 2;
          // ChaseSpeed counts in halves of the player's speed: 2 keeps pace with the player, 3 is
          // one and a half times as fast.
          npc->Speed = Player->Speed * 0.5 * Roles[r.Target]->ChaseSpeed;
          break;
        case 3:
          if (npc) npc->StartVanish(uint32_t(r.Value) * 1000);
          // Value is in seconds and the call takes milliseconds, so 3 becomes 3000.
          break;
        case 4:
          if (npc) npc->StartShow(uint32_t(r.Value) * 1000);
          break;
        case 5:
          PanelMessage(cp874("แก้ไขลำดับภาพ"), ItemNoticeMs);
          break;
        default:
          break;
      }
      break;
    }
    case 8: {
      if (r.Op != 1 && r.Op != 2) break;
      const std::string name = FNpc ? FNpc->RecordName(FNpc->IndexOfId(r.Target)) : std::string();
      if (r.Op == 1)
        MessageBox("^__^" + name + cp950(" 加入"), cp950("黑暗的勢力又增加了..."),
                   MB_OK | MB_ICONINFORMATION, CP_BIG5);
      else
        MessageBox("=__=" + name + cp950(" 離開"), cp950("黑暗的勢力削弱了..."),
                   MB_OK | MB_ICONINFORMATION, CP_BIG5);
      break;
    }
    default:
      break;
  }
}

// Makes an NPC the current speaker and, if it is one that stands by default, turns it after saving
// its pose. With testCategory set, NPCs of category 15 are not turned; RunSpeech asks for that,
// RunSurface does not. Target 0 never turns anyone.
void TEventManage::SetSpeakerOf(uint16_t target, bool testCategory) {
  const ::TMapNpc* npc = RoleNpc(target);
  SpeakerX = npc ? npc->ScreenX : 0;
  SpeakerY = npc ? npc->ScreenY : 0;
  if (target != 0 && npc && npc->DefaultAction() == ActStand &&
      !(testCategory && npc->NpcCategory == 15)) {
    // An earlier speaker that is still turned gets its pose back first. SavedPose holds a single
    // pose, so the next line would otherwise lose the earlier one, and SpeakerIndex still names
    // that speaker here.
    if (FacingChanged != 0) RestoreSpeakerPose();
    SavedPose = npc->Pose;
    FacingChanged = 1;
  } else {
    FacingChanged = 0;
  }
  SpeakerIndex = target;
  // Has to follow the assignment of SpeakerIndex, so that the turn applies to the new speaker.
  if (FacingChanged != 0) TurnToSpeaker();
}

void TEventManage::RunSpeech() {
  const TEventResult& r = Result;
  ReportPending = false;
  // Both texts are emptied, so afterwards at most one is filled: SpeechA for an NPC, SpeechB for
  // the player or a follower.
  SpeechA.clear();
  SpeechB.clear();
  SetSpeakerOf(r.Target, true);
  const THuman* speaker = nullptr;
  const std::string* text = nullptr;
  switch (r.Sub) {
    case 3:
      SpeechA = ExpandTalkText(TalkText(r.Ref));
      speaker = RoleNpc(r.Target);
      text = &SpeechA;
      break;
    case 7:
      SpeechB = ExpandTalkText(TalkText(r.Ref));
      speaker = Player;
      text = &SpeechB;
      break;
    case 12:
      SpeechB = ExpandTalkText(TalkText(r.Ref));
      // ChildKind is used as an index into Followers and therefore checked first. Without a
      // follower there the speaker is null, but the text is still shown.
      if (Player && Player->ChildKind <= 4) speaker = Player->Followers[Player->ChildKind].get();
      text = &SpeechB;
      break;
    default:
      return;
  }
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(speaker, false);
  // ReportPending was cleared above, so the event goes on through MouseDown, which the panel calls
  // when the message is done.
  Px_AskPanel->ShowMessageThen(
      *text, 0, [this] { MouseDown(); }, true, false);
}

void TEventManage::RunWalk() {
  ReportPending = true;
  const TEventResult& r = Result;
  if (r.Sub != 3) return;
  const std::string digits = std::to_string(r.Value);
  // The last four digits are the row, those before them the column: 1230045 gives column 123 and
  // row 45. With four digits or fewer the column is empty, so DecimalOf throws and
  // Inter_RunResults reports it.
  const size_t split = digits.size() > 4 ? digits.size() - 4 : 0;
  const int32_t column = DecimalOf(digits.substr(0, split));
  const int32_t row = DecimalOf(digits.substr(split));
  // Cells are 20 pixels wide and high. The target is the middle of the column and the lower edge
  // of the row, so column 123, row 45 becomes x 2450, y 900.
  if (::TMapNpc* npc = RoleNpc(r.Target)) npc->MoveTo(column * 20 - 10, row * 20);
}

void TEventManage::RunScene() {
  const TEventResult& r = Result;
  // Only these two values hold back the report until later; with any other Op the flag keeps its
  // earlier state.
  if (r.Op == 1 || r.Op == 2) ReportPending = false;
  if (FCtrl) FCtrl->MovieMode = 1;
  // Created at the first scene and used again by later ones.
  if (!CurrentMovie) CurrentMovie = new TMovie(Form1 ? Form1->DXDraw1.get() : nullptr);
  CurrentMovie->Play(AppPath + "\\sty\\" + std::to_string(r.Value) + ".sty");
}

void TEventManage::RunSurface() {
  const TEventResult& r = Result;
  if (r.Op == 0) {
    ReportPending = true;
    DialogOpen = true;
  } else if (r.Op == 1) {
    ReportPending = false;
    DialogOpen = true;
  }
  SetSpeakerOf(r.Target, false);
  // Checked against the table's size before indexing; an empty slot and a number that is too high
  // both end in the exception.
  CurrentSurface = r.Ref <= SurfaceLimit ? Surfaces[r.Ref].get() : nullptr;
  if (!CurrentSurface) throw std::runtime_error("Surface " + std::to_string(r.Ref) + " not found");
  const TSurface& s = *CurrentSurface;
  const uint16_t mapNo = Player ? Player->MapNo : 0;

  TPx_ArmyRecruit* recruit = s.WindowKind == 2 ? Px_ArmyRecruit : nullptr;
  if (recruit) {
    recruit->ClearList();
    for (size_t k = 1; k <= std::min<size_t>(s.EntryCount, 20); ++k) {
      const TSurfaceEntry& e = s.Entries[k];
      if (e.Group == 1) recruit->SetCaption(TalkText(e.Id));
      if (e.Group == 3 && e.Source == 3) recruit->AddUnit(e.Id);
    }
    // The window gets callbacks, not a result: the answer is sent later, when the player chooses
    // or cancels.
    recruit->OnCancel = [this] { AnswerClose(); };
    recruit->OnChoose = [this](int32_t index) { AnswerChoice(index); };
    recruit->Show();
  }

  const ::TMapNpc* speakerNpc = RoleNpc(r.Target);
  const bool filtered = speakerNpc && speakerNpc->Id == 16037;
  // Source 1 means Id is a talk text; otherwise it is taken as an item and shown with its price.
  const auto named = [](const TSurfaceEntry& e) {
    return e.Source == 1 ? TalkText(e.Id) : ItemWithPrice(e.Id);
  };
  if (s.WindowKind == 1) {
    if (InterForm)
      InterForm->ShowSurface(s, mapNo, named, [this, filtered](uint16_t id) {
        return filtered && RowHidden(Byte52, id);
      });
    return;
  }
  std::string question, choices, text;
  int32_t buttons = 0;
  for (size_t k = 1; k <= std::min<size_t>(s.EntryCount, 20); ++k) {
    const TSurfaceEntry& e = s.Entries[k];
    switch (e.Group) {
      case 1:
        // Text collects over several entries and joins the question only at one whose Flag is not
        // 0: two entries with flags 0 and 1 arrive there together.
        text += e.Source == 1 || e.Source == 2 ? named(e) : std::string();
        if (e.Flag == 0) break;
        question += text;
        text.clear();
        break;
      case 2:
        ++buttons;
        text.clear();
        break;
      case 3:
        if (filtered && RowHidden(Byte52, e.Id)) break;
        if (e.Source == 2) {
          text = ItemWithPrice(e.Id) + "      $" +
                 std::to_string(FItem ? FItem->GetGrowthGrade(e.Id) : 0);
        } else if (e.Source == 1) {
          text = named(e);
        }
        // Every shown row ends with a carriage return, so `choices` is empty below exactly when no
        // row was shown.
        choices += text + "\r";
        text.clear();
        break;
      case 4:
        text.clear();
        break;
      default:
        break;
    }
  }

  if (s.WindowKind != 0 || !Px_AskPanel) return;
  // With target 0 the player is shown as the speaker. The cast gives both branches of the
  // conditional a common pointer type.
  Px_AskPanel->SetSpeaker(r.Target == 0 ? static_cast<const THuman*>(Player) : speakerNpc, false);
  auto ok = [this] { AnswerOk(); };
  auto cancel = [this] { AnswerCancel(); };
  auto close = [this] { AnswerClose(); };
  if (choices.empty()) {
    // Exactly two entries of group 2 give a plain question with ok and cancel; any other number
    // adds the close answer.
    if (buttons == 2)
      Px_AskPanel->Ask(question, false, ok, cancel);
    else
      Px_AskPanel->AskWithClose(question, false, ok, cancel, close);
    return;
  }
  Px_AskPanel->AskChoiceWithClose(
      question, choices, [this](int32_t index) { AnswerChoice(index); }, close, false);
}
