#pragma once
// TAttack: a place's action runner, which turns an effect number into the effect object
// that plays it and steps and draws it each frame.
#include <cstdint>
#include <memory>

#include "fight/skill.h"

class TBaseSkill;
struct TEffectOps;
struct TEffectRow;
struct TEffectStart;
enum class TEffectRoutine : uint8_t;
struct TPoint;

class T3_4;
class TAngerShield;
class TAngryMind;
class TArmyHorse;
class TArrowOverSky;
class TArrowTower;
class TBodyMindHealth;
class TBoltCar;
class TBombPunch;
class TBrightMirror;
class TCatchSucess;
class TChaos4;
class TCityWall;
class TClump3;
class TClumpAtk;
class TColdAdularia;
class TCrazySoul;
class TDargonKingStrike;
class TDargonStrike;
class TDarkMind;
class TDashCar;
class TDis4Status;
class TDisProtect;
class TDragon1;
class TDragon2;
class TDragon3;
class TDragonHead;
class TEarthShock;
class TEarthSword;
class TElephantsCrush;
class TEnterFight;
class TExitFail;
class TExitFight;
class TFireAmulet;
class TFireArrow;
class TFireDragonSnap;
class TFireGodWrath;
class TFireInferno;
class TFireTwister;
class TFloodWater;
class TFlySand;
class TFlyingSword;
class TFreezePunch;
class TFreezeVigor;
class TGale3;
class TGiantSnake;
class TGodWater;
class THailStone;
class THandFight;
class THandFight2;
class THealthDrawer;
class THorizontalCrush;
class TIceBound3;
class TIceCircularSaw;
class TInspire;
class TInvisible;
class TKnifeCar;
class TLandslip;
class TLeftClaw;
class TLightningDestroy;
class TLightningStroke;
class TMagicalShield;
class TMirrorAtk;
class TMountainThrow;
class TPhoenix1;
class TPhoenix2;
class TPhoenix3;
class TProtect;
class TQuakeLightning;
class TRabid;
class TRandomHit;
class TRocky1;
class TRocky2;
class TRocky3;
class TRollStone;
class TSameHeart;
class TSeaOfFire;
class TShaowRepeated;
class TShootingStarShell;
class TSkyIceStrike;
class TSnowWintwer;
class TSoulMirror;
class TSpell;
class TSpiritAxe;
class TStatusRelease;
class TStool1;
class TStool2;
class TStormFlashingBall;
class TSunlightSword;
class TSuperDissolve;
class TSuperRefillMana;
class TSweepClaw;
class TTWISTER;
class TTest1;
class TTest2;
class TThreeSidesIceSwords;
class TThrowStone;
class TThunderFire;
class TToothedBall;
class TTraitor;
class TTransferAttack;
class TTurtleCast;
class TTurtleDis6Status;
class TTurtleHand;
class TTurtleLHand;
class TTurtlePoison;
class TTurtleRHand;
class TTurtleVitality;
class TWarElephant;
class TWarStep;
class TWaterGod1;
class TWaterGod2;
class TWaterGod3;
class TWeightlessWave;
class TWhirlWind3;
class TWildFightSoul;
class TWindFaster;
class TWindPressureBall;
class TuseItem;

// The runner's rotation counters, one set for the whole program: zero at start and kept from
// fight to fight.
struct TRunnerCycles {
  uint8_t ElementCycle = 0;
  uint8_t SparkCycle1 = 0;
  uint8_t SparkCycle2 = 0;
  uint8_t FlightVariant = 0;
  uint8_t HandFightVariant = 0;
  // Switched by a fight test window: while 1, effects 253 and 254 take their next variant.
  uint8_t EffectVariantCycle = 0;
};
extern TRunnerCycles RunnerCycles;

class TAttack : public TSkill {
 public:
  explicit TAttack(uint8_t owner);
  ~TAttack() override;

  // The factory: frees what runs, keeps the number and makes its object (the caster is always
  // the owner), or starts the runner's own lights; kind goes to the classes that take it.
  void StartSkill(uint16_t number, int32_t target, uint8_t kind);
  void FreeCurrent();
  // Whether the running object has ended; never for a number held without an object.
  bool IsFinished() const;
  void Run();
  void DrawOver();
  void DrawUnder();
  // Once per frame: a finished effect is freed, the lights advance, the effect steps.
  void Frame();
  // Whether effect number n is the one running.
  bool Running(uint16_t n) const { return Number == n; }

  // The running object of a class driven through its virtual operations; null otherwise.
  std::unique_ptr<TBaseSkill> Current;

  // The object of the running effect, one reference per class that is driven by number; at
  // most one of them is set, the one of the running number's class.
  TThrowStone* ThrowStone = nullptr;
  TArmyHorse* ArmyHorse = nullptr;
  THandFight* HandFight = nullptr;
  THandFight2* HandFight2 = nullptr;
  TRandomHit* RandomHit = nullptr;
  THailStone* HailStone = nullptr;
  TFloodWater* FloodWater = nullptr;
  TEnterFight* EnterFight = nullptr;
  TExitFight* ExitFight = nullptr;
  TRollStone* RollStone = nullptr;
  TFireArrow* FireArrow = nullptr;
  TFlySand* FlySand = nullptr;
  TCatchSucess* CatchSucess = nullptr;
  TRabid* Rabid = nullptr;
  TDis4Status* Dis4Status = nullptr;
  TSameHeart* SameHeart = nullptr;
  TInspire* Inspire = nullptr;
  TTraitor* Traitor = nullptr;
  TChaos4* Chaos4 = nullptr;
  TExitFail* ExitFail = nullptr;
  TuseItem* useItem = nullptr;
  TClumpAtk* ClumpAtk = nullptr;
  TMirrorAtk* MirrorAtk = nullptr;
  TProtect* Protect = nullptr;
  TDisProtect* DisProtect = nullptr;
  TSpell* Spell = nullptr;
  TDashCar* DashCar = nullptr;
  TKnifeCar* KnifeCar = nullptr;
  TBoltCar* BoltCar = nullptr;
  TArrowTower* ArrowTower = nullptr;
  TWaterGod1* WaterGod1 = nullptr;
  TWaterGod2* WaterGod2 = nullptr;
  TWaterGod3* WaterGod3 = nullptr;
  TRocky1* Rocky1 = nullptr;
  TRocky2* Rocky2 = nullptr;
  TRocky3* Rocky3 = nullptr;
  TDragon1* Dragon1 = nullptr;
  TDragon2* Dragon2 = nullptr;
  TDragon3* Dragon3 = nullptr;
  TPhoenix1* Phoenix1 = nullptr;
  TPhoenix2* Phoenix2 = nullptr;
  TPhoenix3* Phoenix3 = nullptr;
  TStool1* Stool1 = nullptr;
  TStool2* Stool2 = nullptr;
  TSweepClaw* SweepClaw = nullptr;
  TLeftClaw* LeftClaw = nullptr;
  TDragonHead* DragonHead = nullptr;
  TTurtlePoison* TurtlePoison = nullptr;
  TTurtleCast* TurtleCast = nullptr;
  TTurtleHand* TurtleHand = nullptr;
  TTurtleDis6Status* TurtleDis6Status = nullptr;
  TTurtleRHand* TurtleRHand = nullptr;
  TTurtleLHand* TurtleLHand = nullptr;
  TTurtleVitality* TurtleVitality = nullptr;
  TArrowOverSky* ArrowOverSky = nullptr;
  TEarthSword* EarthSword = nullptr;
  TEarthShock* EarthShock = nullptr;
  TElephantsCrush* ElephantsCrush = nullptr;
  THorizontalCrush* HorizontalCrush = nullptr;
  TLandslip* Landslip = nullptr;
  TSoulMirror* SoulMirror = nullptr;
  TIceCircularSaw* IceCircularSaw = nullptr;
  TFreezeVigor* FreezeVigor = nullptr;
  TSnowWintwer* SnowWintwer = nullptr;
  TBrightMirror* BrightMirror = nullptr;
  TStatusRelease* StatusRelease = nullptr;
  TBodyMindHealth* BodyMindHealth = nullptr;
  TSunlightSword* SunlightSword = nullptr;
  TFireDragonSnap* FireDragonSnap = nullptr;
  T3_4* Skill3_4 = nullptr;
  TFireInferno* FireInferno = nullptr;
  TFireAmulet* FireAmulet = nullptr;
  TWildFightSoul* WildFightSoul = nullptr;
  TLightningStroke* LightningStroke = nullptr;
  TWindFaster* WindFaster = nullptr;
  TTransferAttack* TransferAttack = nullptr;
  TWindPressureBall* WindPressureBall = nullptr;
  TTWISTER* TWISTER = nullptr;
  TShaowRepeated* ShaowRepeated = nullptr;
  TInvisible* Invisible = nullptr;
  TWhirlWind3* WhirlWind3 = nullptr;
  TClump3* Clump3 = nullptr;
  TIceBound3* IceBound3 = nullptr;
  TGale3* Gale3 = nullptr;
  TColdAdularia* ColdAdularia = nullptr;
  TThreeSidesIceSwords* ThreeSidesIceSwords = nullptr;
  TCityWall* CityWall = nullptr;
  TAngryMind* AngryMind = nullptr;
  TCrazySoul* CrazySoul = nullptr;
  TAngerShield* AngerShield = nullptr;
  TWarStep* WarStep = nullptr;
  TMagicalShield* MagicalShield = nullptr;
  TWeightlessWave* WeightlessWave = nullptr;
  TShootingStarShell* ShootingStarShell = nullptr;
  TWarElephant* WarElephant = nullptr;
  TGiantSnake* GiantSnake = nullptr;
  TSpiritAxe* SpiritAxe = nullptr;
  TFreezePunch* FreezePunch = nullptr;
  TSuperRefillMana* SuperRefillMana = nullptr;
  TGodWater* GodWater = nullptr;
  TSuperDissolve* SuperDissolve = nullptr;
  TDarkMind* DarkMind = nullptr;
  TSkyIceStrike* SkyIceStrike = nullptr;
  TBombPunch* BombPunch = nullptr;
  TThunderFire* ThunderFire = nullptr;
  TFireTwister* FireTwister = nullptr;
  TFireGodWrath* FireGodWrath = nullptr;
  TDargonStrike* DargonStrike = nullptr;
  TDargonKingStrike* DargonKingStrike = nullptr;
  TSeaOfFire* SeaOfFire = nullptr;
  TLightningDestroy* LightningDestroy = nullptr;
  TFlyingSword* FlyingSword = nullptr;
  TStormFlashingBall* StormFlashingBall = nullptr;
  THealthDrawer* HealthDrawer = nullptr;
  TQuakeLightning* QuakeLightning = nullptr;
  TMountainThrow* MountainThrow = nullptr;
  TToothedBall* ToothedBall = nullptr;
  TTest1* Test1 = nullptr;
  TTest2* Test2 = nullptr;

 private:
  void Make(const TEffectStart& start);
  void StartOwnLights(uint16_t number, TPoint caster, TPoint target);
  // The routines of the typed object that runs, null when none does.
  const TEffectOps* RunningTypedOps() const;
  void Pass(void (TBaseSkill::*operation)(), void (*TEffectOps::*routine)(TAttack&),
            TEffectRoutine TEffectRow::*named);
};
