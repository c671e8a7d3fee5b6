// World presence: characters entering, walking, moving, changing map; character details and
// statistics.
#include <array>
#include <string>

#include "core/dispatch_cases.h"
#include "fight/fight_manage.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "items/managers.h"
#include "social/managers.h"
#include "social/windows.h"
#include "world/effects.h"
#include "world/events.h"
#include "world/humans.h"
#include "world/map_frame.h"
#include "world/player.h"
#include "world/sky.h"

namespace {
// Codes 3, 4, 7 and 12 carry no sub-code: offset 1 is the first byte of a
// field.
void RevFirstField(const std::string& data) {
  BodyAt(data, 1).U8();
}

constexpr TSubCodeCase SubCodes[] = {
    {5, 0, To<&HumManage, &THumManage::RevHumanLook>},
    {5, 1, To<&WHumManage, &TWHumManage::RevEntryDetails>},
    {5, 2, To<&WHumManage, &TWHumManage::RevEntryDetails>},
    {5, 3, To<&Player, &TPlayer::RevFullState>},
    {5, 5, To<&HumManage, &THumManage::RevCreateHuman>},
    {5, 8, To<&WHumManage, &TWHumManage::RevEntryValue>},
    {5, 9, To<&HumManage, &THumManage::RevHumanName>},
    {5, 10, To<&HumManage, &THumManage::RevLevelUp>},
    {8, 4, To<&HumManage, &THumManage::RevCityValue>},
    {8, 5, To<&Player, &TPlayer::RevShipSlots>},
    {8, 6, To<&Player, &TPlayer::RevShipValue>},
    {8, 7, To<&Player, &TPlayer::RevShipStats>},
    {8, 8, To<&HumManage, &THumManage::RevItemEffect>},
};
constexpr TCodeCase Codes[] = {
    {3, RevFirstField},
    {4, RevFirstField},
    {7, RevFirstField},
    {12, RevFirstField},
};
}  // namespace

TDispatchCases WorldCases() {
  return {Codes, SubCodes};
}
