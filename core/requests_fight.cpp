// The fight's requests: the command window's choice, fights asked for,
// watched and left, the general sent into a fight, and the acting
// fighter's skill or item at its target.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "fight/fight_field.h"
#include "fight/fight_form1.h"
#include "fight/fight_manage.h"
#include "hud/team_form.h"
#include "platform/random.h"

namespace {
std::optional<std::string> FightChoice(uint8_t subCode) {
  if (!FightForm1) return std::nullopt;
  return MessageHead(11, subCode) + char(FightForm1->EndChoice);
}

// A fight asked for, watched or controlled: the fight controller's request
// record, filled by the caller just before.
std::optional<std::string> FightRecord(uint8_t subCode) {
  if (!FightManage) return std::nullopt;
  const TFightManage& f = *FightManage;
  const std::string head = MessageHead(11, subCode);
  switch (subCode) {
    case 2:
      return head + char(f.RequestKind) + TFConnect::LongToStr4(f.RequestId) +
             TFConnect::WordToStr2(f.RequestIndex);
    case 3:
      return head + TFConnect::LongToStr4(f.RequestId) + TFConnect::WordToStr2(f.RequestIndex);
    case 8:
      return head + char(f.RequestKind) + TFConnect::LongToStr4(f.RequestId) +
             char(uint8_t(f.RequestIndex));
    default:  // 10
      return head + char(f.RequestKind) + TFConnect::LongToStr4(f.RequestId);
  }
}

std::optional<std::string> GeneralIntoFight(uint8_t) {
  if (!Px_TeamForm) return std::nullopt;
  return MessageHead(19, 1) + TFConnect::LongToStr4(Px_TeamForm->SelectedGeneralId);
}

// A command of the acting fighter at the target: a skill (1) or an item (2).
std::optional<std::string> FightCommand(uint8_t subCode) {
  if (!FightField) return std::nullopt;
  const TFightField& f = *FightField;
  std::string body = MessageHead(50, subCode);
  body += char(f.ActingCell[0]);
  body += char(f.ActingCell[1]);
  body += char(f.TargetCell[0]);
  body += char(f.TargetCell[1]);
  body += TFConnect::WordToStr2(subCode == 1 ? f.ActingSkill : f.ActingItem);
  body += char(FightCommandMarkByte());
  body += char(uint8_t(Random(256)));
  return body;
}

constexpr std::array FightRows{
    TRequestRow{11, 0, FightChoice},    TRequestRow{11, 1, FightChoice},
    TRequestRow{11, 2, FightRecord},    TRequestRow{11, 3, FightRecord},
    TRequestRow{11, 6, BarePair<11>},   TRequestRow{11, 8, FightRecord},
    TRequestRow{11, 9, BarePair<11>},   TRequestRow{11, 10, FightRecord},
    TRequestRow{11, 250, BarePair<11>}, TRequestRow{19, 1, GeneralIntoFight},
    TRequestRow{19, 2, BarePair<19>},   TRequestRow{50, 1, FightCommand},
    TRequestRow{50, 2, FightCommand},
};
}  // namespace

TRequestRows FightRequests() {
  return FightRows;
}
