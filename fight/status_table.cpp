#include "fight/status_table.h"

#include <array>
#include <utility>

#include "fight/effects/chaos_me.h"
#include "fight/effects/dizzy_atk_me.h"
#include "fight/effects/god_me.h"
#include "fight/effects/inspire_me.h"
#include "fight/effects/mirror_me.h"
#include "fight/effects/poision_me.h"
#include "fight/effects/poor_me.h"
#include "fight/effects/protect_me.h"
#include "fight/effects/same_heart_me.h"
#include "fight/effects/spell_me.h"
#include "fight/effects/traitor_me.h"
// The first group's statuses.
#include "fight/effects/avoid_me.h"
#include "fight/effects/boundary_me.h"
#include "fight/effects/clump_me.h"
#include "fight/effects/enlarge_me.h"
#include "fight/effects/ice_bound_me.h"
#include "fight/effects/ice_wall_me.h"
#include "fight/effects/limpid_me.h"
#include "fight/effects/shrink_me.h"
#include "fight/effects/trance_me.h"
#include "fight/status_makers.h"

// The creatures on the field, the boss casts' looks.
#include "fight/effects/stool1_me.h"
#include "fight/effects/tardy_me.h"
#include "fight/effects/whirl_wind_me.h"

// The aura and arrow statuses.
#include "fight/effects/bright_mirror_me.h"
#include "fight/effects/fire_amulet_me.h"
#include "fight/effects/freeze_punch_me.h"
#include "fight/effects/invisible_me.h"
#include "fight/effects/landslip_me.h"
#include "fight/effects/shake_take.h"
#include "fight/effects/soul_mirror_me.h"
#include "fight/effects/transfer_attack_me.h"
#include "fight/effects/wild_fight_soul_me.h"
#include "fight/effects/wind_faster_me.h"
// The magic protection and the soldier's blessing.
#include "fight/effects/magic_protect_me.h"
#include "fight/effects/pity_soldier_me.h"
#include "fight/status_makers.h"
// The anger statuses and the second group's companions.
#include "fight/effects/anger_shield_me.h"
#include "fight/effects/angry_mind_me.h"
#include "fight/effects/crazy_soul_me.h"
#include "fight/effects/dark_mind_me.h"
#include "fight/effects/fire_sickle_me.h"
#include "fight/effects/gold_shield_me.h"
#include "fight/effects/gravel_seize_me.h"
#include "fight/effects/health_drawer_me.h"
#include "fight/effects/magical_shield_me.h"
#include "fight/effects/thunder_fire_me.h"

namespace {
// clang-format off
constexpr std::array StatusRows{
    TStatusRow{THolderKind::Seal, 21, "TClumpMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TClumpMe>},
    TStatusRow{THolderKind::Seal, 38, "TGravelSeizeMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TGravelSeizeMe>},
    TStatusRow{THolderKind::Seal, 46, "TIceBoundMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TIceBoundMe>},
    TStatusRow{THolderKind::Seal, 62, "TFreezePunchMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TFreezePunchMe>},
    TStatusRow{THolderKind::Seal, 108, "TWhirlWindMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TWhirlWindMe>},
    TStatusRow{THolderKind::Seal, 119, "TDizzyAtkMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TDizzyAtkMe>},
    TStatusRow{THolderKind::Seal, 135, "TTranceMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TTranceMe>},
    TStatusRow{THolderKind::Seal, 137, "TShakeTake", TEffectRoutine::Own, nullptr, &StatusOpsOf<TShakeTake>},
    TStatusRow{THolderKind::Vary, 13, "TGodMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TGodMe>},
    TStatusRow{THolderKind::Vary, 16, "TBoundaryMe", TEffectRoutine::Slot0, nullptr, &StatusOpsOf<TBoundaryMe>},
    TStatusRow{THolderKind::Vary, 28, "TMirrorMe", TEffectRoutine::Slot0, nullptr, &StatusOpsOf<TMirrorMe>},
    TStatusRow{THolderKind::Vary, 36, "TGoldShieldMe", TEffectRoutine::Slot0, "TBoundaryMe", &StatusOpsOf<TGoldShieldMe>},
    TStatusRow{THolderKind::Vary, 45, "TSoulMirrorME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TSoulMirrorME>},
    TStatusRow{THolderKind::Vary, 48, "TIceWallMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TIceWallMe>},
    TStatusRow{THolderKind::Vary, 105, "TFireAmuletME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TFireAmuletME>},
    TStatusRow{THolderKind::Vary, 110, "TEnlargeMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TEnlargeMe>},
    TStatusRow{THolderKind::Vary, 115, "TLimpidMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TLimpidMe>},
    TStatusRow{THolderKind::Vary, 117, "TAvoidMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TAvoidMe>},
    TStatusRow{THolderKind::Vary, 130, "TTransferAttackME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TTransferAttackME>},
    TStatusRow{THolderKind::Vary, 134, "TInvisibleME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TInvisibleME>},
    TStatusRow{THolderKind::Vary, 142, "TSameHeartMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TSameHeartMe>},
    TStatusRow{THolderKind::Vary, 143, "TInspireMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TInspireMe>},
    TStatusRow{THolderKind::Faint, 12, "TPoorMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TPoorMe>},
    TStatusRow{THolderKind::Faint, 44, "TLandslipME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TLandslipME>},
    TStatusRow{THolderKind::Faint, 96, "TThunderFireMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TThunderFireMe>},
    TStatusRow{THolderKind::Faint, 109, "TShrinkMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TShrinkMe>},
    TStatusRow{THolderKind::Faint, 126, "THealthDrawerMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<THealthDrawerMe>},
    TStatusRow{THolderKind::Faint, 144, "TPoisionMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TPoisionMe>},
    TStatusRow{THolderKind::Faint, 146, "TTraitorMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TTraitorMe>},
    TStatusRow{THolderKind::Faint, 147, "TChaosMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TChaosMe>},
    TStatusRow{THolderKind::Faint, 212, "TFireSickleMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TFireSickleMe>},
    TStatusRow{THolderKind::Faint, 232, "TStool1Me", TEffectRoutine::Own, nullptr, &StatusOpsOf<TStool1Me>},
    TStatusRow{THolderKind::Faint, 255, "TTardyMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TTardyMe>},
    TStatusRow{THolderKind::Special, 14, "TSpellMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TSpellMe>},
    TStatusRow{THolderKind::Special, 149, "TProtectMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TProtectMe>},
    TStatusRow{THolderKind::Special, 152, "TMagicProtectMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TMagicProtectMe>},
    TStatusRow{THolderKind::Strong, 66, "TDarkMindME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TDarkMindME>},
    TStatusRow{THolderKind::Strong, 72, "TBrightMirrorME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TBrightMirrorME>},
    TStatusRow{THolderKind::Strong, 106, "TWildFightSoulME", TEffectRoutine::Own, nullptr, &StatusOpsOf<TWildFightSoulME>},
    TStatusRow{THolderKind::Strong, 129, "TWindFasterMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TWindFasterMe>},
    TStatusRow{THolderKind::Strong, 178, "TAngryMindMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TAngryMindMe>},
    TStatusRow{THolderKind::Strong, 179, "TCrazySoulMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TCrazySoulMe>},
    TStatusRow{THolderKind::Strong, 180, "TAngerShieldMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TAngerShieldMe>},
    TStatusRow{THolderKind::Strong, 182, "TMagicalShieldMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TMagicalShieldMe>},
    TStatusRow{THolderKind::Strong, 228, "TPitySoldierMe", TEffectRoutine::Own, nullptr, &StatusOpsOf<TPitySoldierMe>},
};
// clang-format on
}  // namespace

std::span<const TStatusRow> StatusTable() {
  return StatusRows;
}

const TStatusRow* StatusRow(THolderKind holder, uint16_t status) {
  for (const TStatusRow& row : StatusRows)
    if (row.Holder == holder && row.Status == status) return &row;
  return nullptr;
}

namespace {
std::array<const TStatusOps*, StatusRows.size()> RegisteredStatusOps{};

size_t RowIndex(const TStatusRow& row) {
  return size_t(&row - StatusRows.data());
}

// The spell status of TSpec, the one status that ends by itself.
constexpr uint16_t SpellStatus = 14;
}  // namespace

const TStatusOps* StatusOps(const TStatusRow& row) {
  const size_t i = RowIndex(row);
  if (i >= StatusRows.size()) return nullptr;
  return RegisteredStatusOps[i] ? RegisteredStatusOps[i] : row.Ops;
}

const TStatusOps* SetStatusOps(THolderKind holder, uint16_t status, const TStatusOps* ops) {
  const TStatusRow* row = StatusRow(holder, status);
  if (!row) return nullptr;
  return std::exchange(RegisteredStatusOps[RowIndex(*row)], ops);
}

TStatusHolder::~TStatusHolder() {
  Clear();
}

void TStatusHolder::Start(uint16_t status) {
  Clear();
  if (status == ClearStatus) return;
  Number = status;
  const TStatusRow* row = StatusRow(Kind, status);
  if (!row) return;
  const TStatusOps* ops = StatusOps(*row);
  if (!ops || !ops->Make) return;
  ObjectOps = ops;
  Object = ops->Make(Owner, status);
}

void TStatusHolder::Clear() {
  // The object goes before the number does: its destruction may read the holder.
  const TStatusOps* ops = std::exchange(ObjectOps, nullptr);
  if (void* gone = std::exchange(Object, nullptr)) ops->Free(gone);
  Number = 0;
}

bool TStatusHolder::IsFinished() const {
  return Kind == THolderKind::Special && Number == SpellStatus && Object && ObjectOps->Finished &&
         ObjectOps->Finished(Object);
}

void TStatusHolder::Run() {
  if (Object && ObjectOps->Run) ObjectOps->Run(Object);
}

void TStatusHolder::Frame() {
  if (IsFinished()) Clear();
  Run();
  UpdateLights();
}
