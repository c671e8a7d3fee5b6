/*
 * Maps each effect number to a constant row that tells how its effect is made, run, drawn and
 * found finished, and hands out the routines that do it. A class kept in the runner's Current gets
 * CurrentOps; a class with its own reference in TAttack gets TypedOps or CreatedOps, with two
 * functions that look at that reference. EffectRow reads the constant table alone, while EffectOps
 * asks the replacements stored by SetEffectOps first. Rows are found by index, so a row's position
 * and its Number must agree, which is checked at compile time.
 */
#include "fight/effect_table.h"

#include <utility>

#include "fight/attack.h"
#include "fight/effect_makers.h"
// The makers construct classes that own lights with inline constructors.
#include "fight/effects/best_hit.h"
#include "fight/effects/catch.h"
#include "fight/effects/catch_sucess.h"
#include "fight/effects/double_hit.h"
#include "fight/effects/enter_fight.h"
#include "fight/effects/exit_fight.h"
#include "fight/effects/hand_fight.h"
#include "fight/effects/hand_fight2.h"
#include "fight/effects/random_hit.h"
#include "media/light.h"
// The fire balls and flying blades.
#include "fight/effects/ablaze.h"
#include "fight/effects/blaze_flame.h"
#include "fight/effects/blaze_sword.h"
#include "fight/effects/eight_fire.h"
#include "fight/effects/fire_ball_a.h"
#include "fight/effects/fire_ball_b.h"
#include "fight/effects/fire_ball_c.h"
#include "fight/effects/fire_ball_d.h"
#include "fight/effects/fire_wheel.h"
#include "fight/effects/ice_sword.h"
#include "fight/effects/loud_shout.h"
#include "fight/effects/watch_tower.h"
// The spells cast at a target.
#include "fight/effects/add_sp.h"
#include "fight/effects/avoid.h"
#include "fight/effects/bamboo_trap.h"
#include "fight/effects/boundary.h"
#include "fight/effects/clump.h"
#include "fight/effects/enlarge.h"
#include "fight/effects/fall_stone.h"
#include "fight/effects/fall_wood.h"
#include "fight/effects/flood.h"
#include "fight/effects/heal.h"
#include "fight/effects/ice_bound.h"
#include "fight/effects/ice_wall.h"
#include "fight/effects/limpid.h"
#include "fight/effects/pure_river.h"
#include "fight/effects/shrink.h"
#include "fight/effects/taishan.h"
#include "fight/effects/trance.h"

// The creatures on the field, the element gods, the stools and the boss casts.
#include "fight/effects/army_horse.h"
#include "fight/effects/chaos4.h"
#include "fight/effects/dis4_status.h"
#include "fight/effects/dragon1.h"
#include "fight/effects/dragon2.h"
#include "fight/effects/dragon3.h"
#include "fight/effects/phoenix1.h"
#include "fight/effects/phoenix2.h"
#include "fight/effects/phoenix3.h"
#include "fight/effects/rocky1.h"
#include "fight/effects/rocky2.h"
#include "fight/effects/rocky3.h"
#include "fight/effects/stool1.h"
#include "fight/effects/stool2.h"
#include "fight/effects/throw_stone.h"
#include "fight/effects/water_god1.h"
#include "fight/effects/water_god2.h"
#include "fight/effects/water_god3.h"
#include "fight/effects/whirl_wind.h"

// The support and curse spells, flight and item use, lifts, showers and fire attacks.
#include "fight/effects/all_add_sp.h"
#include "fight/effects/all_heal.h"
#include "fight/effects/beacon.h"
#include "fight/effects/chaos.h"
#include "fight/effects/clump_atk.h"
#include "fight/effects/crazy_wind.h"
#include "fight/effects/detect.h"
#include "fight/effects/dis_boundary.h"
#include "fight/effects/dis_chaos.h"
#include "fight/effects/dis_ice.h"
#include "fight/effects/dis_mirror.h"
#include "fight/effects/dis_poision.h"
#include "fight/effects/dis_protect.h"
#include "fight/effects/dis_status.h"
#include "fight/effects/dis_trance.h"
#include "fight/effects/dividebody.h"
#include "fight/effects/dizzy_atk.h"
#include "fight/effects/doom.h"
#include "fight/effects/drive_wind.h"
#include "fight/effects/espace.h"
#include "fight/effects/exit_fail.h"
#include "fight/effects/f_wheel.h"
#include "fight/effects/fire_arrow.h"
#include "fight/effects/flood_water.h"
#include "fight/effects/fly_fire.h"
#include "fight/effects/fly_sand.h"
#include "fight/effects/fountain.h"
#include "fight/effects/gale.h"
#include "fight/effects/god.h"
#include "fight/effects/grass_tree.h"
#include "fight/effects/hail_stone.h"
#include "fight/effects/inspire.h"
#include "fight/effects/mirror.h"
#include "fight/effects/mirror_atk.h"
#include "fight/effects/plant_garlic.h"
#include "fight/effects/poision.h"
#include "fight/effects/poor.h"
#include "fight/effects/protect.h"
#include "fight/effects/rabid.h"
#include "fight/effects/rag_fire.h"
#include "fight/effects/revive.h"
#include "fight/effects/roll_stone.h"
#include "fight/effects/same_heart.h"
#include "fight/effects/spell.h"
#include "fight/effects/three_fire.h"
#include "fight/effects/through.h"
#include "fight/effects/traitor.h"
#include "fight/effects/use_item.h"
#include "fight/effects/vitality.h"

// The siege machines, the walls, the rolling stone, the wrath and the test shows.
#include "fight/effects/arrow_tower.h"
#include "fight/effects/bamboo_wall.h"
#include "fight/effects/big_roll_stone.h"
#include "fight/effects/bolt_car.h"
#include "fight/effects/brick_wall.h"
#include "fight/effects/cow_dash_car.h"
#include "fight/effects/dash_car.h"
#include "fight/effects/explode.h"
#include "fight/effects/god_arrow_tower.h"
#include "fight/effects/knife_car.h"
#include "fight/effects/repeat_bolt_car.h"
#include "fight/effects/rock_wall.h"
#include "fight/effects/steel_knife_car.h"
#include "fight/effects/strong_arrow_tower.h"
#include "fight/effects/test1.h"
#include "fight/effects/test2.h"
#include "fight/effects/throw_car.h"
#include "fight/effects/wrath.h"

// The claw sweeps, the turtle boss and the late element spells.
#include "fight/effects/body_mind_health.h"
#include "fight/effects/dragon_head.h"
#include "fight/effects/earth_shock.h"
#include "fight/effects/earth_sword.h"
#include "fight/effects/elephants_crush.h"
#include "fight/effects/fire_dragon_snap.h"
#include "fight/effects/fire_inferno.h"
#include "fight/effects/freeze_vigor.h"
#include "fight/effects/horizontal_crush.h"
#include "fight/effects/ice_circular_saw.h"
#include "fight/effects/landslip.h"
#include "fight/effects/left_claw.h"
#include "fight/effects/lightning_stroke.h"
#include "fight/effects/shaow_repeated.h"
#include "fight/effects/snow_wintwer.h"
#include "fight/effects/sunlight_sword.h"
#include "fight/effects/sweep_claw.h"
#include "fight/effects/t3_4.h"
#include "fight/effects/turtle_cast.h"
#include "fight/effects/turtle_dis6_status.h"
#include "fight/effects/turtle_hand.h"
#include "fight/effects/turtle_l_hand.h"
#include "fight/effects/turtle_poison.h"
#include "fight/effects/turtle_r_hand.h"
#include "fight/effects/turtle_vitality.h"
#include "fight/effects/twister.h"
#include "fight/effects/wind_faster.h"
#include "fight/effects/wind_pressure_ball.h"

// The strikes 200-207, the ice shards and the city wall, the toothed ball and the magma bomb, the
// punches and lightning balls, mana refill and god water, thunder fire and the shooting stars,
// the war elephant.
#include "fight/effects/bite_spirit_poisonous.h"
#include "fight/effects/bomb_punch.h"
#include "fight/effects/city_wall.h"
#include "fight/effects/cold_adularia.h"
#include "fight/effects/fire_twister.h"
#include "fight/effects/freeze_punch.h"
#include "fight/effects/god_water.h"
#include "fight/effects/lightning_destroy.h"
#include "fight/effects/magma_bomb.h"
#include "fight/effects/redlotus_fire.h"
#include "fight/effects/roast_flame.h"
#include "fight/effects/rupture_sky.h"
#include "fight/effects/shake_mallet.h"
#include "fight/effects/shooting_star_shell.h"
#include "fight/effects/storm_flashing_ball.h"
#include "fight/effects/super_refill_mana.h"
#include "fight/effects/three_sides_ice_swords.h"
#include "fight/effects/thunder_fire.h"
#include "fight/effects/toothed_ball.h"
#include "fight/effects/violent_cattle.h"
#include "fight/effects/war_elephant.h"
#include "fight/effects/weightless_wave.h"

// The aura and mirror skills, the archery and the third-grade status attacks.
#include "fight/effects/arrow_over_sky.h"
#include "fight/effects/bright_mirror.h"
#include "fight/effects/clump3.h"
#include "fight/effects/crossing_blink_arrow.h"
#include "fight/effects/exact_shoot.h"
#include "fight/effects/fire_amulet.h"
#include "fight/effects/gale3.h"
#include "fight/effects/ice_bound3.h"
#include "fight/effects/invisible.h"
#include "fight/effects/soul_mirror.h"
#include "fight/effects/status_release.h"
#include "fight/effects/transfer_attack.h"
#include "fight/effects/whirl_wind3.h"
#include "fight/effects/wild_fight_soul.h"

// The single-target strikes, the drawer and its kin, the snakes, the throws, the ice and fire
// seas, the magic swords and the scarf waves.
#include "fight/effects/bravely_two_gradation.h"
#include "fight/effects/dargon_strike.h"
#include "fight/effects/dark_mind.h"
#include "fight/effects/fire_god_wrath.h"
#include "fight/effects/fire_sickle.h"
#include "fight/effects/giant_snake.h"
#include "fight/effects/gravel_seize.h"
#include "fight/effects/health_drawer.h"
#include "fight/effects/lion_snap.h"
#include "fight/effects/magic_sword_earth.h"
#include "fight/effects/magic_sword_fire.h"
#include "fight/effects/magic_sword_water.h"
#include "fight/effects/magic_sword_wind.h"
#include "fight/effects/magical_shield.h"
#include "fight/effects/mountain_throw.h"
#include "fight/effects/sea_of_fire.h"
#include "fight/effects/sky_freeze_strike.h"
#include "fight/effects/sky_ice_strike.h"
#include "fight/effects/spirit_axe.h"
#include "fight/effects/tai_chi_lightning.h"
#include "fight/effects/war_step.h"
#include "fight/effects/yellow_scarf_anger.h"
#include "fight/effects/yellow_scarf_violent_wave.h"

// The bolt rain, the tiger, the peach, the blessings, the siege stone and the sword dashes.
#include "fight/effects/bene_achillean.h"
#include "fight/effects/big_bow.h"
#include "fight/effects/big_throw_car.h"
#include "fight/effects/cold_gorgeous.h"
#include "fight/effects/dark_incantation.h"
#include "fight/effects/heaven_dead_yellow_supersed.h"
#include "fight/effects/kurning_sword.h"
#include "fight/effects/magic_protect.h"
#include "fight/effects/out_enemy.h"
#include "fight/effects/peach_just.h"
#include "fight/effects/pity_soldier.h"
#include "fight/effects/snake_eight.h"
#include "fight/effects/sword_breath.h"
#include "fight/effects/sword_hell.h"
#include "fight/effects/tiger_cast.h"
#include "fight/effects/wind_move.h"

// The anger effects and the effects derived from earlier classes.
#include "fight/effects/anger_shield.h"
#include "fight/effects/angry_mind.h"
#include "fight/effects/boxing_of_sun.h"
#include "fight/effects/crazy_soul.h"
#include "fight/effects/gold_shield.h"
#include "fight/effects/quake_lightning.h"
#include "fight/effects/super_dissolve.h"

// The mounted charges, the dragon-king strike, the meteors, the gusts, the phoenix and the flying
// swords.
#include "fight/effects/back_thrust.h"
#include "fight/effects/dargon_king_strike.h"
#include "fight/effects/flashing_stiff_wind.h"
#include "fight/effects/flying_sword.h"
#include "fight/effects/knight_strike.h"
#include "fight/effects/meteor.h"
#include "fight/effects/phoenix_rabid.h"

namespace {
// The runner's reference of a class, seen through functions of one type for every class;
// the class itself need not be complete for them.
template <auto Ref>
const void* ReferenceOf(const TAttack& attack) {
  // The address of the pointer member inside the runner, not of the effect it points to. It is
  // therefore not null even while no effect is held, and it serves as an identity: for one runner,
  // rows 185 and 186 give the same address, because both use the reference Rocky2. To learn
  // whether an effect is there, use Holds.
  return &(attack.*Ref);
}
// Tells whether the runner holds an effect in this reference. Making an effect stores a pointer
// there and FreeTyped puts null back, so the answer is true from the making to the freeing, also
// for an effect that has finished but is not freed yet.
template <auto Ref>
bool Holds(const TAttack& attack) {
  // Only the pointer is compared and nothing is read through it, which is why the class may be
  // incomplete at this point.
  return attack.*Ref != nullptr;
}

// Keeps the place of a number that has no effect: 0, 11, 121, 137, 238 and 255. Such a number
// still needs its row, since the table is indexed by number: leaving out row 11 would move row 12
// and all after it one place down. The fields not given here take the defaults that TEffectRow
// declares.
constexpr TEffectRow NothingRow(uint16_t n) {
  return TEffectRow{n, TEffectKind::Nothing};
}
// Used for 248, 249, 251, 252 and 253. These rows name no class and no reference, so only their
// kind tells them apart from an empty row; whoever handles an effect has to look at the kind
// before using the class fields.
constexpr TEffectRow LightsRow(uint16_t n) {
  return TEffectRow{n, TEffectKind::Lights};
}
// Used for number 250 alone, which stands between the rows of kind Lights. As with those, the row
// carries just its number and its kind, and the remaining fields keep their defaults.
constexpr TEffectRow ElementCycleRow(uint16_t n) {
  return TEffectRow{n, TEffectKind::ElementCycle};
}

// clang-format off
constexpr std::array<TEffectRow, EffectNumbers> EffectRows{{
    NothingRow(0),
    {1, TEffectKind::Typed, "THandFight", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::HandFight>, &Holds<&TAttack::HandFight>, &TypedOps<&TAttack::HandFight>},
    {2, TEffectKind::Current, "TCatch", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TCatch>},
    {3, TEffectKind::Current, "TCatch", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 1, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TCatch>},
    {4, TEffectKind::Typed, "TCatchSucess", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::CatchSucess>, &Holds<&TAttack::CatchSucess>, &TypedOps<&TAttack::CatchSucess>},
    {5, TEffectKind::Typed, "TEnterFight", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::EnterFight>, &Holds<&TAttack::EnterFight>, &TypedOps<&TAttack::EnterFight>},
    {6, TEffectKind::Typed, "TExitFight", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ExitFight>, &Holds<&TAttack::ExitFight>, &TypedOps<&TAttack::ExitFight>},
    {7, TEffectKind::Typed, "TExitFail", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ExitFail>, &Holds<&TAttack::ExitFail>, &TypedOps<&TAttack::ExitFail>},
    {8, TEffectKind::Current, "TDetect", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDetect>},
    {9, TEffectKind::Current, "TEspace", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TEspace>},
    {10, TEffectKind::Typed, "TuseItem", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::useItem>, &Holds<&TAttack::useItem>, &TypedOps<&TAttack::useItem>},
    NothingRow(11),
    {12, TEffectKind::Current, "TPoor", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPoor>},
    {13, TEffectKind::Current, "TGod", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGod>},
    {14, TEffectKind::Typed, "TSpell", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Spell>, &Holds<&TAttack::Spell>, &TypedOps<&TAttack::Spell>},
    {15, TEffectKind::Current, "TFallStone", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFallStone>},
    {16, TEffectKind::Current, "TBoundary", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBoundary>},
    {17, TEffectKind::Typed, "TFlySand", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::FlySand>, &Holds<&TAttack::FlySand>, &TypedOps<&TAttack::FlySand>},
    {18, TEffectKind::Typed, "TThrowStone", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ThrowStone>, &Holds<&TAttack::ThrowStone>, &TypedOps<&TAttack::ThrowStone>},
    {19, TEffectKind::Typed, "TArmyHorse", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ArmyHorse>, &Holds<&TAttack::ArmyHorse>, &TypedOps<&TAttack::ArmyHorse>},
    {20, TEffectKind::Current, "TBambooTrap", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBambooTrap>},
    {21, TEffectKind::Current, "TClump", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TClump>},
    {22, TEffectKind::Current, "TFallWood", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFallWood>},
    {23, TEffectKind::Typed, "TRollStone", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::RollStone>, &Holds<&TAttack::RollStone>, &TypedOps<&TAttack::RollStone>},
    {24, TEffectKind::Current, "TTaishan", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TTaishan>},
    {25, TEffectKind::Current, "TDoom", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDoom>},
    {26, TEffectKind::Current, "TGrassTree", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGrassTree>},
    {27, TEffectKind::Current, "TDisBoundary", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisBoundary>},
    {28, TEffectKind::Current, "TMirror", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMirror>},
    {29, TEffectKind::Current, "TDisMirror", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisMirror>},
    {30, TEffectKind::Typed, "TClumpAtk", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ClumpAtk>, &Holds<&TAttack::ClumpAtk>, &TypedOps<&TAttack::ClumpAtk>},
    {31, TEffectKind::Typed, "TMirrorAtk", nullptr, TEffectArgs::Target, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::MirrorAtk>, &Holds<&TAttack::MirrorAtk>, &TypedOps<&TAttack::MirrorAtk>},
    {32, TEffectKind::Typed, "TWeightlessWave", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WeightlessWave>, &Holds<&TAttack::WeightlessWave>, &TypedOps<&TAttack::WeightlessWave>},
    {33, TEffectKind::Typed, "TSpiritAxe", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SpiritAxe>, &Holds<&TAttack::SpiritAxe>, &TypedOps<&TAttack::SpiritAxe>},
    {34, TEffectKind::Typed, "TShootingStarShell", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ShootingStarShell>, &Holds<&TAttack::ShootingStarShell>, &TypedOps<&TAttack::ShootingStarShell>},
    {35, TEffectKind::Typed, "TToothedBall", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ToothedBall>, &Holds<&TAttack::ToothedBall>, &TypedOps<&TAttack::ToothedBall>},
    {36, TEffectKind::Current, "TGoldShield", "TBoundary", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGoldShield>},
    {37, TEffectKind::Typed, "TWarElephant", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::WarElephant>, &Holds<&TAttack::WarElephant>, &TypedOps<&TAttack::WarElephant>},
    {38, TEffectKind::Current, "TGravelSeize", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGravelSeize>},
    {39, TEffectKind::Typed, "TGiantSnake", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::GiantSnake>, &Holds<&TAttack::GiantSnake>, &TypedOps<&TAttack::GiantSnake>},
    {40, TEffectKind::Typed, "TEarthSword", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::EarthSword>, &Holds<&TAttack::EarthSword>, &TypedOps<&TAttack::EarthSword>},
    {41, TEffectKind::Typed, "TEarthShock", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::EarthShock>, &Holds<&TAttack::EarthShock>, &TypedOps<&TAttack::EarthShock>},
    {42, TEffectKind::Typed, "TElephantsCrush", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ElephantsCrush>, &Holds<&TAttack::ElephantsCrush>, &TypedOps<&TAttack::ElephantsCrush>},
    {43, TEffectKind::Typed, "THorizontalCrush", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::HorizontalCrush>, &Holds<&TAttack::HorizontalCrush>, &TypedOps<&TAttack::HorizontalCrush>},
    {44, TEffectKind::Typed, "TLandslip", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Landslip>, &Holds<&TAttack::Landslip>, &TypedOps<&TAttack::Landslip>},
    {45, TEffectKind::Typed, "TSoulMirror", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SoulMirror>, &Holds<&TAttack::SoulMirror>, &TypedOps<&TAttack::SoulMirror>},
    {46, TEffectKind::Current, "TIceBound", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TIceBound>},
    {47, TEffectKind::Current, "TIceSword", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TIceSword>},
    {48, TEffectKind::Current, "TIceWall", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TIceWall>},
    {49, TEffectKind::Current, "TPureRiver", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPureRiver>},
    {50, TEffectKind::Typed, "THailStone", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::HailStone>, &Holds<&TAttack::HailStone>, &TypedOps<&TAttack::HailStone>},
    {51, TEffectKind::Current, "TFountain", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFountain>},
    {52, TEffectKind::Typed, "TFloodWater", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::FloodWater>, &Holds<&TAttack::FloodWater>, &TypedOps<&TAttack::FloodWater>},
    {53, TEffectKind::Current, "TFlood", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFlood>},
    {54, TEffectKind::Current, "THeal", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<THeal>},
    {55, TEffectKind::Current, "TAddSp", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TAddSp>},
    {56, TEffectKind::Current, "TAllAddSp", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TAllAddSp>},
    {57, TEffectKind::Current, "TAllHeal", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TAllHeal>},
    {58, TEffectKind::Current, "TDisStatus", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisStatus>},
    {59, TEffectKind::Current, "TRevive", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRevive>},
    {60, TEffectKind::Current, "TDisIce", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisIce>},
    {61, TEffectKind::Current, "TSkyFreezeStrike", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TSkyFreezeStrike>},
    {62, TEffectKind::Typed, "TFreezePunch", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FreezePunch>, &Holds<&TAttack::FreezePunch>, &TypedOps<&TAttack::FreezePunch>},
    {63, TEffectKind::Typed, "TSuperRefillMana", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SuperRefillMana>, &Holds<&TAttack::SuperRefillMana>, &TypedOps<&TAttack::SuperRefillMana>},
    {64, TEffectKind::Typed, "TGodWater", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::GodWater>, &Holds<&TAttack::GodWater>, &CreatedOps<&TAttack::GodWater>},
    {65, TEffectKind::Typed, "TSuperDissolve", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SuperDissolve>, &Holds<&TAttack::SuperDissolve>, &CreatedOps<&TAttack::SuperDissolve>},
    {66, TEffectKind::Typed, "TDarkMind", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::DarkMind>, &Holds<&TAttack::DarkMind>, &TypedOps<&TAttack::DarkMind>},
    {67, TEffectKind::Current, "TKnightStrike", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TKnightStrike>},
    {68, TEffectKind::Typed, "TSkyIceStrike", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SkyIceStrike>, &Holds<&TAttack::SkyIceStrike>, &TypedOps<&TAttack::SkyIceStrike>},
    {69, TEffectKind::Typed, "TIceCircularSaw", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::IceCircularSaw>, &Holds<&TAttack::IceCircularSaw>, &TypedOps<&TAttack::IceCircularSaw>},
    {70, TEffectKind::Typed, "TFreezeVigor", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FreezeVigor>, &Holds<&TAttack::FreezeVigor>, &TypedOps<&TAttack::FreezeVigor>},
    {71, TEffectKind::Typed, "TSnowWintwer", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SnowWintwer>, &Holds<&TAttack::SnowWintwer>, &TypedOps<&TAttack::SnowWintwer>},
    {72, TEffectKind::Typed, "TBrightMirror", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::BrightMirror>, &Holds<&TAttack::BrightMirror>, &TypedOps<&TAttack::BrightMirror>},
    {73, TEffectKind::Typed, "TStatusRelease", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::StatusRelease>, &Holds<&TAttack::StatusRelease>, &TypedOps<&TAttack::StatusRelease>},
    {74, TEffectKind::Typed, "TBodyMindHealth", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::BodyMindHealth>, &Holds<&TAttack::BodyMindHealth>, &TypedOps<&TAttack::BodyMindHealth>},
    {75, TEffectKind::Current, "TFireBall_A", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireBall_A>},
    {76, TEffectKind::Current, "TFireBall_B", "TFireBall_A", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireBall_B>},
    {77, TEffectKind::Current, "TFireBall_C", "TFireBall_A", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireBall_C>},
    {78, TEffectKind::Current, "TFireBall_D", "TFireBall_C", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireBall_D>},
    {79, TEffectKind::Current, "TBestHit", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBestHit>},
    {80, TEffectKind::Current, "TFireWheel", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireWheel>},
    {81, TEffectKind::Current, "TEightFire", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TEightFire>},
    {82, TEffectKind::Current, "TBlazeSword", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBlazeSword>},
    {83, TEffectKind::Typed, "TFireArrow", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::FireArrow>, &Holds<&TAttack::FireArrow>, &TypedOps<&TAttack::FireArrow>},
    {84, TEffectKind::Current, "TBlazeFlame", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBlazeFlame>},
    {85, TEffectKind::Typed, "TRabid", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Rabid>, &Holds<&TAttack::Rabid>, &TypedOps<&TAttack::Rabid>},
    {86, TEffectKind::Current, "TFlyFire", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFlyFire>},
    {87, TEffectKind::Current, "TThreeFire", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TThreeFire>},
    {88, TEffectKind::Current, "TThrough", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TThrough>},
    {89, TEffectKind::Current, "TAblaze", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TAblaze>},
    {90, TEffectKind::Current, "TRagFire", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRagFire>},
    {91, TEffectKind::Current, "TFWheel", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFWheel>},
    {92, TEffectKind::Current, "TBeacon", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBeacon>},
    {93, TEffectKind::Typed, "TBombPunch", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::BombPunch>, &Holds<&TAttack::BombPunch>, &TypedOps<&TAttack::BombPunch>},
    {94, TEffectKind::Current, "TMagmaBomb", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagmaBomb>},
    {95, TEffectKind::Typed, "TFireTwister", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FireTwister>, &Holds<&TAttack::FireTwister>, &TypedOps<&TAttack::FireTwister>},
    {96, TEffectKind::Typed, "TThunderFire", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ThunderFire>, &Holds<&TAttack::ThunderFire>, &TypedOps<&TAttack::ThunderFire>},
    {97, TEffectKind::Typed, "TSeaOfFire", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SeaOfFire>, &Holds<&TAttack::SeaOfFire>, &TypedOps<&TAttack::SeaOfFire>},
    {98, TEffectKind::Typed, "TFireGodWrath", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FireGodWrath>, &Holds<&TAttack::FireGodWrath>, &TypedOps<&TAttack::FireGodWrath>},
    {99, TEffectKind::Typed, "TDargonStrike", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::DargonStrike>, &Holds<&TAttack::DargonStrike>, &TypedOps<&TAttack::DargonStrike>},
    {100, TEffectKind::Typed, "TDargonKingStrike", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::DargonKingStrike>, &Holds<&TAttack::DargonKingStrike>, &TypedOps<&TAttack::DargonKingStrike>},
    {101, TEffectKind::Typed, "TSunlightSword", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SunlightSword>, &Holds<&TAttack::SunlightSword>, &TypedOps<&TAttack::SunlightSword>},
    {102, TEffectKind::Typed, "TFireDragonSnap", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FireDragonSnap>, &Holds<&TAttack::FireDragonSnap>, &TypedOps<&TAttack::FireDragonSnap>},
    {103, TEffectKind::Typed, "T3_4", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Skill3_4>, &Holds<&TAttack::Skill3_4>, &TypedOps<&TAttack::Skill3_4>},
    {104, TEffectKind::Typed, "TFireInferno", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FireInferno>, &Holds<&TAttack::FireInferno>, &TypedOps<&TAttack::FireInferno>},
    {105, TEffectKind::Typed, "TFireAmulet", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::FireAmulet>, &Holds<&TAttack::FireAmulet>, &TypedOps<&TAttack::FireAmulet>},
    {106, TEffectKind::Typed, "TWildFightSoul", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::Own, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WildFightSoul>, &Holds<&TAttack::WildFightSoul>, &TypedOps<&TAttack::WildFightSoul>},
    {107, TEffectKind::Typed, "TLightningStroke", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::LightningStroke>, &Holds<&TAttack::LightningStroke>, &TypedOps<&TAttack::LightningStroke>},
    {108, TEffectKind::Current, "TWhirlWind", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TWhirlWind>},
    {109, TEffectKind::Current, "TShrink", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TShrink>},
    {110, TEffectKind::Current, "TEnlarge", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TEnlarge>},
    {111, TEffectKind::Current, "TDoubleHit", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDoubleHit>},
    {112, TEffectKind::Typed, "TRandomHit", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::RandomHit>, &Holds<&TAttack::RandomHit>, &TypedOps<&TAttack::RandomHit>},
    {113, TEffectKind::Current, "TPlantGarlic", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPlantGarlic>},
    {114, TEffectKind::Current, "TDriveWind", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDriveWind>},
    {115, TEffectKind::Current, "TLimpid", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TLimpid>},
    {116, TEffectKind::Current, "TCrazyWind", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TCrazyWind>},
    {117, TEffectKind::Current, "TAvoid", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TAvoid>},
    {118, TEffectKind::Current, "TGale", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGale>},
    {119, TEffectKind::Current, "TDizzyAtk", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDizzyAtk>},
    {120, TEffectKind::Current, "TDividebody", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDividebody>},
    NothingRow(121),
    {122, TEffectKind::Typed, "TLightningDestroy", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::LightningDestroy>, &Holds<&TAttack::LightningDestroy>, &TypedOps<&TAttack::LightningDestroy>},
    {123, TEffectKind::Typed, "TStormFlashingBall", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::StormFlashingBall>, &Holds<&TAttack::StormFlashingBall>, &TypedOps<&TAttack::StormFlashingBall>},
    {124, TEffectKind::Typed, "TFlyingSword", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::FlyingSword>, &Holds<&TAttack::FlyingSword>, &TypedOps<&TAttack::FlyingSword>},
    {125, TEffectKind::Typed, "TMountainThrow", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::MountainThrow>, &Holds<&TAttack::MountainThrow>, &TypedOps<&TAttack::MountainThrow>},
    {126, TEffectKind::Typed, "THealthDrawer", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::HealthDrawer>, &Holds<&TAttack::HealthDrawer>, &TypedOps<&TAttack::HealthDrawer>},
    {127, TEffectKind::Current, "TFlashingStiffWind", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFlashingStiffWind>},
    {128, TEffectKind::Typed, "TQuakeLightning", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::QuakeLightning>, &Holds<&TAttack::QuakeLightning>, &TypedOps<&TAttack::QuakeLightning>},
    {129, TEffectKind::Typed, "TWindFaster", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WindFaster>, &Holds<&TAttack::WindFaster>, &TypedOps<&TAttack::WindFaster>},
    {130, TEffectKind::Typed, "TTransferAttack", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TransferAttack>, &Holds<&TAttack::TransferAttack>, &TypedOps<&TAttack::TransferAttack>},
    {131, TEffectKind::Typed, "TWindPressureBall", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WindPressureBall>, &Holds<&TAttack::WindPressureBall>, &TypedOps<&TAttack::WindPressureBall>},
    {132, TEffectKind::Typed, "TTWISTER", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TWISTER>, &Holds<&TAttack::TWISTER>, &TypedOps<&TAttack::TWISTER>},
    {133, TEffectKind::Typed, "TShaowRepeated", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ShaowRepeated>, &Holds<&TAttack::ShaowRepeated>, &TypedOps<&TAttack::ShaowRepeated>},
    {134, TEffectKind::Typed, "TInvisible", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Invisible>, &Holds<&TAttack::Invisible>, &TypedOps<&TAttack::Invisible>},
    {135, TEffectKind::Current, "TTrance", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TTrance>},
    {136, TEffectKind::Current, "TLoudShout", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TLoudShout>},
    NothingRow(137),
    {138, TEffectKind::Current, "TExactShoot", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TExactShoot>},
    {139, TEffectKind::Current, "TCrossingBlinkArrow", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TCrossingBlinkArrow>},
    {140, TEffectKind::Typed, "TArrowOverSky", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ArrowOverSky>, &Holds<&TAttack::ArrowOverSky>, &TypedOps<&TAttack::ArrowOverSky>},
    {141, TEffectKind::Current, "TDisTrance", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisTrance>},
    {142, TEffectKind::Typed, "TSameHeart", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SameHeart>, &Holds<&TAttack::SameHeart>, &TypedOps<&TAttack::SameHeart>},
    {143, TEffectKind::Typed, "TInspire", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Inspire>, &Holds<&TAttack::Inspire>, &TypedOps<&TAttack::Inspire>},
    {144, TEffectKind::Current, "TPoision", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPoision>},
    {145, TEffectKind::Current, "TDisPoision", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisPoision>},
    {146, TEffectKind::Typed, "TTraitor", nullptr, TEffectArgs::CasterTarget, TEffectExtra::KindArgument, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Traitor>, &Holds<&TAttack::Traitor>, &TypedOps<&TAttack::Traitor>},
    {147, TEffectKind::Current, "TChaos", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TChaos>},
    {148, TEffectKind::Current, "TDisChaos", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDisChaos>},
    {149, TEffectKind::Typed, "TProtect", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Protect>, &Holds<&TAttack::Protect>, &TypedOps<&TAttack::Protect>},
    {150, TEffectKind::Typed, "TDisProtect", nullptr, TEffectArgs::Caster, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::DisProtect>, &Holds<&TAttack::DisProtect>, &TypedOps<&TAttack::DisProtect>},
    {151, TEffectKind::Current, "TVitality", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TVitality>},
    {152, TEffectKind::Current, "TMagicProtect", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagicProtect>},
    {153, TEffectKind::Typed, "TDashCar", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::DashCar>, &Holds<&TAttack::DashCar>, &TypedOps<&TAttack::DashCar>},
    {154, TEffectKind::Typed, "TKnifeCar", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::KnifeCar>, &Holds<&TAttack::KnifeCar>, &TypedOps<&TAttack::KnifeCar>},
    {155, TEffectKind::Typed, "TBoltCar", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::BoltCar>, &Holds<&TAttack::BoltCar>, &TypedOps<&TAttack::BoltCar>},
    {156, TEffectKind::Current, "TThrowCar", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TThrowCar>},
    {157, TEffectKind::Typed, "TArrowTower", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::ArrowTower>, &Holds<&TAttack::ArrowTower>, &TypedOps<&TAttack::ArrowTower>},
    {158, TEffectKind::Current, "TWatchTower", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TWatchTower>},
    {159, TEffectKind::Current, "TCowDashCar", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TCowDashCar>},
    {160, TEffectKind::Current, "TSteelKnifeCar", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TSteelKnifeCar>},
    {161, TEffectKind::Current, "TRepeatBoltCar", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRepeatBoltCar>},
    {162, TEffectKind::Current, "TStrongArrowTower", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TStrongArrowTower>},
    {163, TEffectKind::Current, "TGodArrowTower", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TGodArrowTower>},
    {164, TEffectKind::Current, "TExplode", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TExplode>},
    {165, TEffectKind::Current, "TRockWall", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRockWall>},
    {166, TEffectKind::Current, "TBrickWall", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBrickWall>},
    {167, TEffectKind::Current, "TBambooWall", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBambooWall>},
    {168, TEffectKind::Current, "TBigRollStone", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBigRollStone>},
    {169, TEffectKind::Typed, "TCityWall", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::CityWall>, &Holds<&TAttack::CityWall>, &TypedOps<&TAttack::CityWall>},
    {170, TEffectKind::Current, "TBigThrowCar", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBigThrowCar>},
    {171, TEffectKind::Current, "TWrath", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TWrath>},
    {172, TEffectKind::Current, "TSwordBreath", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TSwordBreath>},
    {173, TEffectKind::Current, "TOutEnemy", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TOutEnemy>},
    {174, TEffectKind::Typed, "TClump3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::Clump3>, &Holds<&TAttack::Clump3>, &TypedOps<&TAttack::Clump3>},
    {175, TEffectKind::Typed, "TIceBound3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::IceBound3>, &Holds<&TAttack::IceBound3>, &TypedOps<&TAttack::IceBound3>},
    {176, TEffectKind::Typed, "TWhirlWind3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WhirlWind3>, &Holds<&TAttack::WhirlWind3>, &TypedOps<&TAttack::WhirlWind3>},
    {177, TEffectKind::Typed, "TGale3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Gale3>, &Holds<&TAttack::Gale3>, &TypedOps<&TAttack::Gale3>},
    {178, TEffectKind::Typed, "TAngryMind", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::AngryMind>, &Holds<&TAttack::AngryMind>, &TypedOps<&TAttack::AngryMind>},
    {179, TEffectKind::Typed, "TCrazySoul", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::CrazySoul>, &Holds<&TAttack::CrazySoul>, &TypedOps<&TAttack::CrazySoul>},
    {180, TEffectKind::Typed, "TAngerShield", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::AngerShield>, &Holds<&TAttack::AngerShield>, &TypedOps<&TAttack::AngerShield>},
    {181, TEffectKind::Typed, "TWarStep", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WarStep>, &Holds<&TAttack::WarStep>, &TypedOps<&TAttack::WarStep>},
    {182, TEffectKind::Typed, "TMagicalShield", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::MagicalShield>, &Holds<&TAttack::MagicalShield>, &TypedOps<&TAttack::MagicalShield>},
    {183, TEffectKind::Current, "TTaiChiLightning", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TTaiChiLightning>},
    {184, TEffectKind::Typed, "TRocky1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Rocky1>, &Holds<&TAttack::Rocky1>, &TypedOps<&TAttack::Rocky1>},
    {185, TEffectKind::Typed, "TRocky2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 2, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Rocky2>, &Holds<&TAttack::Rocky2>, &TypedOps<&TAttack::Rocky2>},
    {186, TEffectKind::Typed, "TRocky2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 1, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Rocky2>, &Holds<&TAttack::Rocky2>, &TypedOps<&TAttack::Rocky2>},
    {187, TEffectKind::Typed, "TRocky3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Rocky3>, &Holds<&TAttack::Rocky3>, &TypedOps<&TAttack::Rocky3>},
    {188, TEffectKind::Typed, "TWaterGod1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WaterGod1>, &Holds<&TAttack::WaterGod1>, &TypedOps<&TAttack::WaterGod1>},
    {189, TEffectKind::Typed, "TWaterGod2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 2, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WaterGod2>, &Holds<&TAttack::WaterGod2>, &TypedOps<&TAttack::WaterGod2>},
    {190, TEffectKind::Typed, "TWaterGod2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 1, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WaterGod2>, &Holds<&TAttack::WaterGod2>, &TypedOps<&TAttack::WaterGod2>},
    {191, TEffectKind::Typed, "TWaterGod3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::WaterGod3>, &Holds<&TAttack::WaterGod3>, &TypedOps<&TAttack::WaterGod3>},
    {192, TEffectKind::Typed, "TPhoenix1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Phoenix1>, &Holds<&TAttack::Phoenix1>, &TypedOps<&TAttack::Phoenix1>},
    {193, TEffectKind::Typed, "TPhoenix2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 2, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Phoenix2>, &Holds<&TAttack::Phoenix2>, &TypedOps<&TAttack::Phoenix2>},
    {194, TEffectKind::Typed, "TPhoenix2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 1, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Phoenix2>, &Holds<&TAttack::Phoenix2>, &TypedOps<&TAttack::Phoenix2>},
    {195, TEffectKind::Typed, "TPhoenix3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Phoenix3>, &Holds<&TAttack::Phoenix3>, &TypedOps<&TAttack::Phoenix3>},
    {196, TEffectKind::Typed, "TDragon1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Dragon1>, &Holds<&TAttack::Dragon1>, &TypedOps<&TAttack::Dragon1>},
    {197, TEffectKind::Typed, "TDragon2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 2, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Dragon2>, &Holds<&TAttack::Dragon2>, &TypedOps<&TAttack::Dragon2>},
    {198, TEffectKind::Typed, "TDragon2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::Constant, 1, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Dragon2>, &Holds<&TAttack::Dragon2>, &TypedOps<&TAttack::Dragon2>},
    {199, TEffectKind::Typed, "TDragon3", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Dragon3>, &Holds<&TAttack::Dragon3>, &TypedOps<&TAttack::Dragon3>},
    {200, TEffectKind::Current, "TRedlotusFire", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRedlotusFire>},
    {201, TEffectKind::Current, "TRuptureSky", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRuptureSky>},
    {202, TEffectKind::Current, "TShakeMallet", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TShakeMallet>},
    {203, TEffectKind::Typed, "TColdAdularia", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ColdAdularia>, &Holds<&TAttack::ColdAdularia>, &TypedOps<&TAttack::ColdAdularia>},
    {204, TEffectKind::Typed, "TThreeSidesIceSwords", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::ThreeSidesIceSwords>, &Holds<&TAttack::ThreeSidesIceSwords>, &TypedOps<&TAttack::ThreeSidesIceSwords>},
    {205, TEffectKind::Current, "TViolentCattle", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TViolentCattle>},
    {206, TEffectKind::Current, "TBiteSpiritPoisonous", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBiteSpiritPoisonous>},
    {207, TEffectKind::Current, "TRoastFlame", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TRoastFlame>},
    {208, TEffectKind::Current, "TMeteor", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMeteor>},
    {209, TEffectKind::Current, "TBoxingOfSun", "TDoubleHit", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBoxingOfSun>},
    {210, TEffectKind::Current, "TPhoenixRabid", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPhoenixRabid>},
    {211, TEffectKind::Current, "TBackThrust", "TKnightStrike", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBackThrust>},
    {212, TEffectKind::Current, "TFireSickle", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TFireSickle>},
    {213, TEffectKind::Current, "TLionSnap", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TLionSnap>},
    {214, TEffectKind::Current, "TBravelyTwoGradation", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBravelyTwoGradation>},
    {215, TEffectKind::Current, "TWindMove", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TWindMove>},
    {216, TEffectKind::Current, "TSwordHell", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TSwordHell>},
    {217, TEffectKind::Current, "TKurningSword", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TKurningSword>},
    {218, TEffectKind::Current, "TBigBow", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBigBow>},
    {219, TEffectKind::Current, "TYellowScarfAnger", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TYellowScarfAnger>},
    {220, TEffectKind::Current, "TYellowScarfViolentWave", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TYellowScarfViolentWave>},
    {221, TEffectKind::Current, "TDarkIncantation", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TDarkIncantation>},
    {222, TEffectKind::Current, "TMagicSwordEarth", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagicSwordEarth>},
    {223, TEffectKind::Current, "TMagicSwordWater", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagicSwordWater>},
    {224, TEffectKind::Current, "TMagicSwordFire", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagicSwordFire>},
    {225, TEffectKind::Current, "TMagicSwordWind", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TMagicSwordWind>},
    {226, TEffectKind::Current, "TColdGorgeous", "TOneSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TColdGorgeous>},
    {227, TEffectKind::Current, "TSnakeEight", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 2, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TSnakeEight>},
    {228, TEffectKind::Current, "TPitySoldier", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 3, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPitySoldier>},
    {229, TEffectKind::Current, "TBeneAchillean", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 3, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TBeneAchillean>},
    {230, TEffectKind::Current, "TPeachJust", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::Constant, 8, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TPeachJust>},
    {231, TEffectKind::Current, "THeavenDeadYellowSupersed", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<THeavenDeadYellowSupersed>},
    {232, TEffectKind::Typed, "TStool1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::Stool1>, &Holds<&TAttack::Stool1>, &TypedOps<&TAttack::Stool1>},
    {233, TEffectKind::Typed, "TStool2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::Own, &ReferenceOf<&TAttack::Stool2>, &Holds<&TAttack::Stool2>, &TypedOps<&TAttack::Stool2>},
    {234, TEffectKind::Typed, "TDis4Status", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Dis4Status>, &Holds<&TAttack::Dis4Status>, &TypedOps<&TAttack::Dis4Status>},
    {235, TEffectKind::Typed, "TChaos4", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Chaos4>, &Holds<&TAttack::Chaos4>, &TypedOps<&TAttack::Chaos4>},
    {236, TEffectKind::Typed, "TSweepClaw", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::SweepClaw>, &Holds<&TAttack::SweepClaw>, &TypedOps<&TAttack::SweepClaw>},
    {237, TEffectKind::Typed, "TDragonHead", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::DragonHead>, &Holds<&TAttack::DragonHead>, &TypedOps<&TAttack::DragonHead>},
    NothingRow(238),
    {239, TEffectKind::Typed, "TLeftClaw", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::LeftClaw>, &Holds<&TAttack::LeftClaw>, &TypedOps<&TAttack::LeftClaw>},
    {240, TEffectKind::Typed, "TTurtlePoison", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtlePoison>, &Holds<&TAttack::TurtlePoison>, &TypedOps<&TAttack::TurtlePoison>},
    {241, TEffectKind::Typed, "TTurtleCast", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleCast>, &Holds<&TAttack::TurtleCast>, &TypedOps<&TAttack::TurtleCast>},
    {242, TEffectKind::Typed, "TTurtleHand", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleHand>, &Holds<&TAttack::TurtleHand>, &TypedOps<&TAttack::TurtleHand>},
    {243, TEffectKind::Typed, "TTurtleDis6Status", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleDis6Status>, &Holds<&TAttack::TurtleDis6Status>, &TypedOps<&TAttack::TurtleDis6Status>},
    {244, TEffectKind::Typed, "TTurtleRHand", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::Own, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleRHand>, &Holds<&TAttack::TurtleRHand>, &TypedOps<&TAttack::TurtleRHand>},
    {245, TEffectKind::Typed, "TTurtleLHand", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleLHand>, &Holds<&TAttack::TurtleLHand>, &TypedOps<&TAttack::TurtleLHand>},
    {246, TEffectKind::Typed, "TTurtleVitality", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::Own, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::TurtleVitality>, &Holds<&TAttack::TurtleVitality>, &TypedOps<&TAttack::TurtleVitality>},
    {247, TEffectKind::Current, "TTigerCast", "TGroupSkill", TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Slot0, TEffectRoutine::Slot1, TEffectRoutine::Slot2, TFinishedTest::FinishedFlag, nullptr, nullptr, &CurrentOps<TTigerCast>},
    LightsRow(248),
    LightsRow(249),
    ElementCycleRow(250),
    LightsRow(251),
    LightsRow(252),
    LightsRow(253),
    {254, TEffectKind::Typed, "THandFight2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::HandFight2>, &Holds<&TAttack::HandFight2>, &TypedOps<&TAttack::HandFight2>},
    NothingRow(255),
    {256, TEffectKind::Typed, "TTest1", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Test1>, &Holds<&TAttack::Test1>, &TypedOps<&TAttack::Test1>},
    {257, TEffectKind::Typed, "TTest2", nullptr, TEffectArgs::CasterTarget, TEffectExtra::None, 0, TEffectRoutine::Own, TEffectRoutine::None, TEffectRoutine::None, TFinishedTest::FinishedFlag, &ReferenceOf<&TAttack::Test2>, &Holds<&TAttack::Test2>, &TypedOps<&TAttack::Test2>},
}};
// clang-format on

static_assert(EffectRows.size() == EffectNumbers);

// Proves that index and Number agree for the whole table. The type of the array fixes its length,
// so a row left out would not make it shorter: the later rows would move down and the end would be
// filled with default rows. This test finds that: without row 11, index 11 would hold Number 12
// and the result would be false. Two rows in exchanged order or a number used twice are found in
// the same way.
constexpr bool NumbersInOrder() {
  // Runs over the full length of the array and not just over the rows written out, so places
  // filled by default are compared as well. The first mismatch ends the search.
  for (size_t n = 0; n < EffectRows.size(); ++n)
    if (EffectRows[n].Number != n) return false;
  // Reached only when each index has met its own number; together with the fixed length this means
  // that no number is missing and none occurs twice.
  return true;
}
// Evaluated while compiling, so a misplaced row stops the build and costs nothing at run time.
// EffectRow and EffectOps depend on it: they index by number and do not compare the Number of the
// row they get. When adding an effect, put its row at its own number, in place of the empty row if
// there is one, and raise EffectNumbers if the table grows.
static_assert(NumbersInOrder(), "each row stands at its own number");

// The answer of EffectRow for numbers beyond the table. It has static storage, so a reference to
// it stays valid, and one object serves all such numbers. Its fields are the defaults of
// TEffectRow: do not read the requested number back from it.
constexpr TEffectRow PastTheTable{};
}  // namespace

// Gives the whole table for walking over all effects. A row lists, in order, the number, the kind,
// the class and its base by name, the arguments, the extra byte's source and value, the routines
// for running and drawing, the finished test, the two reference functions and the routines. Rows
// of kind Current have null for the reference functions, since they share one place in the runner;
// rows of kind Typed have null for the base name. The routines are the constant ones, without what
// SetEffectOps has stored.
const std::array<TEffectRow, EffectNumbers>& EffectTable() {
  // Returned by reference: the table is a constant that lasts as long as the program, so rows may
  // be kept by address. One class can serve several numbers, told apart by the extra byte: TCatch
  // takes 0 for number 2 and 1 for number 3, TRocky2 takes 2 for number 185 and 1 for number 186.
  // Typed rows that share a reference, as 185 and 186 do, also share its single pointer, and the
  // making routine overwrites it: the first effect has to be freed before the second is made.
  return EffectRows;
}

// Answers for any 16-bit number, so the caller needs neither a range check nor a null check. 257
// gives the last row listed, that of TTest2; 300 gives the default row. It shows the constant row
// only: for the routines in force, with a replacement taken into account, ask EffectOps.
const TEffectRow& EffectRow(uint16_t number) {
  // Both branches are constant objects of the same type, so the expression yields a reference to
  // one of them and no temporary copy that would be gone after the return. The range is tested
  // first, as the index operator of std::array makes no check of its own.
  return number < EffectRows.size() ? EffectRows[number] : PastTheTable;
}

namespace {
// The replacements by effect number; null means that the row's own routines count. The empty
// braces set every entry to null before any code runs, so a replacement may be stored even during
// the start-up of other globals. The array owns nothing: a TEffectOps stored here must live as
// long as it stays registered. Access is not locked, so callers on several threads have to order
// their calls themselves.
std::array<const TEffectOps*, EffectNumbers> RegisteredEffectOps{};
}  // namespace

// Gives the routines in force for a number. The result can be null, for a number past the table as
// well as for one with neither a replacement nor routines in its row, so test it before use. The
// choice is made anew at each call: an effect made with one set should also be run and freed with
// that set, because the freeing routine of another may look at a different reference of the
// runner. Change a replacement only while no effect of that number is alive.
const TEffectOps* EffectOps(uint16_t number) {
  // A 16-bit number can be larger than both arrays are long, and neither index below is checked.
  // Unlike EffectRow, which has a default row to give, this answers null.
  if (number >= EffectNumbers) return nullptr;
  // A replacement wins over the row. For number 64 this is the stored pointer if there is one,
  // else the CreatedOps of the GodWater reference, which make the object empty and then hand it
  // the fighters through Create. The replacement takes the place of the whole set: a routine it
  // leaves null is not filled in from the row.
  return RegisteredEffectOps[number] ? RegisteredEffectOps[number] : EffectRows[number].Ops;
}

// Stores a replacement for the routines of one number, or removes it when given null, and returns
// the replacement that stood there before. The constant row is not changed. The former pointer
// allows a change for a time: keep the result and pass it back later, and the earlier state
// returns, even if it was "no replacement". Only the pointer is stored, so the object behind it
// must outlive its registration.
const TEffectOps* SetEffectOps(uint16_t number, const TEffectOps* ops) {
  // Nothing is stored for a number past the table. The null returned is the same as that for a
  // number without a former replacement, so the result does not tell whether the call took effect;
  // the caller has to know that its number is in range.
  if (number >= EffectNumbers) return nullptr;
  // Writes the new pointer and returns the old one in a single expression. With sets a and b for
  // number 64: storing a gives null, storing b gives a, and EffectOps then answers b. Storing null
  // gives b, and EffectOps is back at the routines of the row. The result is a former replacement
  // and not the row's own routines, even where those were in force.
  return std::exchange(RegisteredEffectOps[number], ops);
}
