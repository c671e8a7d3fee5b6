// The games' requests: the choices of the tactics and extractor windows,
// and the ship skill fired at the water-war target.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/me_extractor.h"
#include "games/tactics_form.h"
#include "world/player/player.h"

namespace {
std::optional<std::string> TacticsChoice(uint8_t) {
  if (!Tq_TacticsForm) return std::nullopt;
  return MessageHead(41, 3) + char(Tq_TacticsForm->Choice);
}

std::optional<std::string> ExtractorChoice(uint8_t) {
  if (!Tq_MEExtractor) return std::nullopt;
  return MessageHead(41, 4) + char(Tq_MEExtractor->Choice);
}

// A ship skill fired at the water-war target.
std::optional<std::string> ShipSkillShot(uint8_t) {
  if (!Player) return std::nullopt;
  const TPlayer::TShipSkillShot& s = Player->ShipSkillShot;
  return MessageHead(64, 1) + char(s.TargetKind) + TFConnect::LongToStr4(uint32_t(s.Target)) +
         TFConnect::WordToStr2(s.SkillId);
}

constexpr std::array GameRows{
    TRequestRow{41, 3, TacticsChoice},
    TRequestRow{41, 4, ExtractorChoice},
    TRequestRow{64, 1, ShipSkillShot},
    TRequestRow{64, 2, BarePair<64>},
    // The money window's point shop and slot game.
    TRequestRow{66, 3, BarePair<66>},
    TRequestRow{72, 5, BarePair<72>},
};
}  // namespace

TRequestRows GameRequests() {
  return GameRows;
}
