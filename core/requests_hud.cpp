// The main interface's requests: chat lines, the officer posts, quiz and
// game-master answers, the skill windows' prepared bytes, the option
// switches and the shortcut bar.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/vu_question.h"

namespace {
// What the chat bar sends: its line, the private partner first on channel 3,
// and on the game-master channel the editor's own text.
std::optional<std::string> Chat(uint8_t subCode) {
  // Without the bar there is no body, whatever the channel.
  if (!Px_InputBar) return std::nullopt;
  const TPx_InputBar& bar = *Px_InputBar;
  // The partner's id takes four bytes, low byte first, ahead of the line: id 258 gives 02 03 02 01
  // 00 00, then the text.
  if (subCode == 3)
    return MessageHead(2, 3) + TFConnect::LongToStr4(bar.PartnerId) + bar.PendingLine;
  // This channel reads the editor itself and not PendingLine, so the editor must still hold its
  // text when the body is built.
  if (subCode == 4) return MessageHead(2, 4) + bar.LineEditor.Text;
  return MessageHead(2, subCode) + bar.PendingLine;
}

// Copies HeldBits element by element, one byte each, in its own order. No count goes with them, so
// the body's length alone shows how many there are.
std::optional<std::string> OfficerPosts(uint8_t) {
  if (!Ym_OfficerView) return std::nullopt;
  return MessageHead(5, 6) +
         std::string(Ym_OfficerView->HeldBits.begin(), Ym_OfficerView->HeldBits.end());
}

// One builder for several question windows: the sub-code selects the window whose answer is sent,
// and all answers share one form, the pair and then four bytes. A missing window yields no body.
std::optional<std::string> QuizAnswer(uint8_t subCode) {
  const std::string head = MessageHead(16, subCode);
  // Captures head by reference, which holds because the lambda is used only within this call. The
  // cast keeps a negative answer's bits: -1 becomes FF FF FF FF.
  const auto answer = [&](int32_t value) { return head + TFConnect::LongToStr4(uint32_t(value)); };
  switch (subCode) {
    case 1:
      if (Vu_Question) return answer(Vu_Question->Answer);
      break;
    case 2:
    case 3:
    case 4:
      // Sub-codes 2 to 4 map to entries 0 to 2, so 16/3 sends Values[1]. The case labels keep the
      // subtraction from going below zero.
      if (Vu_GMForm) return answer(Vu_GMForm->Values[size_t(subCode - 2)]);
      break;
    case 33:
      if (Ep_Question) return answer(Ep_Question->Answer);
      break;
    case 34:
      if (Lv_day55QuestionForm) return answer(Lv_day55QuestionForm->Answer);
      break;
    case 35:
      if (Lv_day55hardQuestion) return answer(Lv_day55hardQuestion->Answer);
      break;
    case 36:
      if (Lv_Day55EasyForm) return answer(Lv_Day55EasyForm->Answer);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> SkillBytes(uint8_t subCode) {
  const std::string head = MessageHead(28, subCode);
  // Both sub-codes send the same RequestText, so the window has to fill it for the right one
  // before the request is built. If the window is missing, the later tests fail too and the last
  // return answers.
  if ((subCode == 1 || subCode == 2) && Px_SkillForm) return head + Px_SkillForm->RequestText;
  if (subCode == 5 && Px_SkillTreeForm) return head + Px_SkillTreeForm->RebirthRequestText;
  if (subCode == 6 && ShipSkillTreeForm) return head + ShipSkillTreeForm->RequestText;
  return std::nullopt;
}

std::optional<std::string> ServerSwitch(uint8_t subCode) {
  if (!Hx_OptionForm) return std::nullopt;
  // Every sub-code but 1 takes ServerSwitch2; that is sound only while the table lists just 1 and
  // 2 for this builder.
  return MessageHead(33, subCode) +
         char(subCode == 1 ? Hx_OptionForm->ServerSwitch1 : Hx_OptionForm->ServerSwitch2);
}

std::optional<std::string> HotKeys(uint8_t) {
  if (!Px_HotKeyForm) return std::nullopt;
  return MessageHead(40, 1) + Px_HotKeyForm->ReportText;
}

// The rows decide which sub-codes reach a builder. Chat checks no channel itself, so a row added
// for code 2 would send PendingLine under the new number without any change there.
constexpr std::array HudRows{
    TRequestRow{2, 1, Chat},          TRequestRow{2, 2, Chat},
    TRequestRow{2, 3, Chat},          TRequestRow{2, 4, Chat},
    TRequestRow{2, 5, Chat},          TRequestRow{2, 6, Chat},
    TRequestRow{2, 7, Chat},          TRequestRow{5, 6, OfficerPosts},
    TRequestRow{16, 1, QuizAnswer},   TRequestRow{16, 2, QuizAnswer},
    TRequestRow{16, 3, QuizAnswer},   TRequestRow{16, 4, QuizAnswer},
    TRequestRow{16, 33, QuizAnswer},  TRequestRow{16, 34, QuizAnswer},
    TRequestRow{16, 35, QuizAnswer},  TRequestRow{16, 36, QuizAnswer},
    TRequestRow{28, 1, SkillBytes},   TRequestRow{28, 2, SkillBytes},
    TRequestRow{28, 5, SkillBytes},   TRequestRow{28, 6, SkillBytes},
    TRequestRow{33, 1, ServerSwitch}, TRequestRow{33, 2, ServerSwitch},
    TRequestRow{40, 1, HotKeys},
};
}  // namespace

// The returned span owns nothing; it stays valid because HudRows has static storage.
TRequestRows HudRequests() {
  return HudRows;
}
