#pragma once
// The effect bench: a field of fighters of both sides (ids, hit points, a fallen one, sealed ones)
// on the headless display, figures whose every action runs through four frames, driven as the
// frame loop drives it (the field's update, then its drawing) every 30 ms on the fake clock with
// a seeded random source. It plays one effect number on a runner, on a freshly seated field, with
// the turn's results queued on the caster as a turn message queues them, records the hit calls,
// the sounds that play, the lights that light and the hit points that change, and checks what
// every effect must leave behind: the effect ended in its time, every queued result applied in
// full, every fighter back on its cell in its look, no light of a runner left on, the screen still.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/turn_playback.h"
#include "fight/vary.h"
#include "media/light.h"
#include "media/sound.h"
#include "platform/random.h"
#include "platform/sound_mixer.h"
#include "tests/fight/probe_effects.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/pack_writer.h"
#include "world/player/player.h"

class EffectBench : public MainWindowTest {
 protected:
  static constexpr uint32_t FrameMs = 30;
  // Every effect ends within this much of the fake clock.
  static constexpr uint32_t EffectLimitMs = 30000;
  // The status that seals fighters on the bench.
  static constexpr uint16_t SealStatus = 46;

  // Light strips of one 24 x 24 frame each, "L9001" red, "L9002" green, "L9003" blue.
  static constexpr uint32_t LightColours[3] = {0xE02020, 0x20E020, 0x2020E0};
  void Prepare() override {
    std::vector<PackMember> strips;
    for (int i = 0; i < 3; ++i)
      strips.push_back(
          {"L" + std::to_string(9001 + i) + ".bmp", EncodeSolidBmp(24, 24, LightColours[i])});
    const std::vector<uint8_t> pack = EncodePack(strips);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    // Every fighter (look 0 of the NPC set) strikes at the second of four frames.
    const JmaFiles figures = EncodeJma({AnimatedJmaFigure(1000, 8, 8, 0x808080, FigureFrames)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
  }
  static constexpr uint8_t FigureFrames = 4;
  // The steps of the fade that opens a fight.
  static constexpr uint8_t EntryFadeSteps = 15;

  void SetUp() override {
    MainWindowTest::SetUp();
    FCtrl->SetInWorld(1);
    Player->FightState = 1;
    Player->Id = 5001;
    Player->Kind = 1;
    SetRandSeed(2024);
    HitLog = &hits_;
  }
  void TearDown() override {
    HitLog = nullptr;
    delete FightField;
    FightField = nullptr;
    MainWindowTest::TearDown();
  }

  // The field with its fighters: the own player on (2, 2), monsters of both sides on every other
  // cell (ids 9001..), the one on (0, 4) fallen; (1, 0) and (3, 4) sealed.
  void Stand() {
    // An own exit ends the client's fight: its close comes before the next field.
    for (int i = 0; i < 200 && Player->FightState == 0 && FightField; ++i) Tick();
    ASSERT_TRUE(Player->FightState != 0 || FightField == nullptr) << "the ended fight never closed";
    Player->FightState = 1;
    delete FightField;
    FightField = new TFightField(3, 0);
    FCtrl->DispatchHold = 2;
    // The bench plays effects, not the fight's entry (its own tests play that): the entry's fade
    // starts at its last step, which darkens, freezes the world and seats the field as the whole
    // fade ends. A seated field costs one frame instead of fifteen, each a darkened screen.
    Form1->TransStep = EntryFadeSteps;
    for (int i = 0; i < 20 && Form1->ShowFrozen == 0; ++i) Tick();
    ASSERT_EQ(Form1->ShowFrozen, 1);
    uint8_t mode = 1;
    FightField->PlaceHuman(*Player, 2, 2, 0, false, TFightValues{300, 80, 250, 60, 30, 1}, mode);
    int32_t id = 9001;
    for (uint8_t r = 0; r < FieldRows; ++r)
      for (uint8_t c = 0; c < FieldColumns; ++c) {
        if (r == 2 && c == 2) continue;
        THuman h(-1);
        h.Id = id++;
        h.Kind = 6;
        const uint16_t hp = r == 0 && c == 4 ? 0 : uint16_t(100 + 10 * c);
        uint8_t m = 1;
        FightField->PlaceHuman(h, r, c, 0, false, TFightValues{200, 50, hp, 50, 10, 1}, m);
      }
    for (uint8_t r = 0; r < FieldRows; ++r)
      for (uint8_t c = 0; c < FieldColumns; ++c)
        ASSERT_GE(FightField->FighterAt(r, c), 0) << "cell " << int(r) << "," << int(c);
    seal_.emplace(THolderKind::Seal, SealStatus, &ProbeSealOps);
    for (auto [r, c] : {std::pair{1, 0}, std::pair{3, 4}})
      FightField->Seals[size_t(FightField->FighterAt(r, c))]->Start(SealStatus);
    Tick();
    Snapshot();
  }

  // One frame of the frame loop.
  void Tick() {
    clock_->Advance(FrameMs);
    Form1->DXTimer1Timer();
    if (FightField) Record();
  }

  int32_t PlaceAt(int32_t row, int32_t column) const { return FightField->FighterAt(row, column); }

  // What the server may name besides a standing target, on the seated field: a place off the
  // field (0, 1), a target that has just left, its place free and its cell empty (2), the
  // fallen monster casting at itself (3), or the own player casting at itself (4); the caster is
  // the own player but for the fallen monster.
  static constexpr int OddTargets = 5;
  static constexpr int OwnCasterAtItself = 4;
  void OddTarget(int variant, int32_t& caster, int32_t& target) {
    caster = PlaceAt(2, 2);
    switch (variant) {
      case 0:
        target = 200;
        break;
      case 1:
        target = -1;
        break;
      case 2:
        target = PlaceAt(1, 2);
        FightField->ResetFighter(target);
        break;
      case 3:
        caster = PlaceAt(0, 4);
        target = caster;
        break;
      default:
        target = caster;
        break;
    }
  }

  // Effect n played on the seated field at odd target `variant`: it ends, and leaves nothing
  // the bench counts as a violation.
  void PlaysCleanlyAtOddTarget(uint16_t n, int variant) {
    ASSERT_NE(EffectOps(n), nullptr);
    ASSERT_NO_FATAL_FAILURE(Stand());
    int32_t caster = 0;
    int32_t target = 0;
    OddTarget(variant, caster, target);
    // The living caster struck by its own action: its hit lands on its own cell. Entering and
    // leaving take no results.
    if (variant == OwnCasterAtItself && n != 5 && n != 6) Queue(caster, {caster}, 10);
    ASSERT_TRUE(Play(n, caster, target)) << "never ended";
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }

  // The turn's results of one action queued on the caster as a turn message queues them: on
  // each target place a hit of the outcome and reaction that takes value hit points; the
  // fighters are expected to have lost them once the effect is over.
  void Queue(int32_t caster, const std::vector<int32_t>& targets, uint16_t value,
             uint8_t outcome = 1, uint8_t reaction = 0, uint16_t skill = 10000) {
    std::string entries;
    for (int32_t p : targets) {
      const TFightHum* t = FightField->Fighter(p);
      const char entry[] = {char(t->Row),
                            char(t->Column),
                            char(outcome),
                            char(reaction),
                            1,
                            char(HpStat),
                            char(value & 0xFF),
                            char(value >> 8),
                            1};
      entries.append(entry, sizeof entry);
      if (outcome != 1) continue;
      const auto e = expectedHp_.find(p);
      expectedHp_[p] =
          uint16_t(std::max(0, int(e != expectedHp_.end() ? e->second : t->Hp) - value));
    }
    FightField->Fighter(caster)->AddEffect(skill, uint8_t(targets.size()), entries);
  }
  TAttack& RunnerOf(int32_t place) { return *FightField->Attacks[size_t(place)]; }

  // Ticks until the condition holds; false when it never does within the limit.
  template <class F>
  bool TickUntil(F done) {
    for (uint32_t ms = 0; ms <= EffectLimitMs; ms += FrameMs) {
      if (done()) return true;
      Tick();
    }
    return false;
  }
  // The hit calls that applied results, in their order.
  std::vector<THitCall> AppliedHits() const {
    std::vector<THitCall> out;
    for (const THitCall& h : hits_)
      if (h.Applied) out.push_back(h);
    return out;
  }

  // Plays a number on the caster's runner until the runner is idle again; false when it is not
  // within the limit.
  bool Play(uint16_t number, int32_t caster, int32_t target, uint8_t kind = 0) {
    RunnerOf(caster).StartSkill(number, target, kind);
    for (uint32_t ms = 0; ms <= EffectLimitMs; ms += FrameMs) {
      if (RunnerOf(caster).Number == 0) return true;
      Tick();
    }
    return false;
  }

  // What every effect leaves behind; each broken rule is one line.
  std::vector<std::string> Violations() const {
    std::vector<std::string> out;
    if (FightField->ShakeScreen != 0) out.push_back("the screen still shakes");
    if (FightField->DarkenOn != 0) out.push_back("the field is still darkened");
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      const TFightHum* f = FightField->Fighter(p);
      if (!f || !f->InUse()) continue;
      const TLook& was = looks_[size_t(p)];
      const TLook now = LookOf(*f);
      const TPoint cell = f->GetCellPoint();
      std::ostringstream who;
      who << "place " << p << " ";
      // A fighter that walked off has left the field, the own one the fight: only the runner's
      // lights are its effect's to put out.
      if (f->Exiting != 0) {
        LightsLeftOn(p, who.str(), out);
        continue;
      }
      if (f->X != cell.X || f->Y != cell.Y || f->TargetX != cell.X || f->TargetY != cell.Y)
        out.push_back(who.str() + "is off its cell");
      // A fallen fighter is only laid down again when an effect ends: the pose, speed and fight
      // state an effect gave it stay.
      const bool fallen = f->Hp == 0 && was.Hp == 0;
      if (now.Action != was.Action || (!fallen && (now.Pose != was.Pose || now.Speed != was.Speed)))
        out.push_back(who.str() + "changed its action");
      if (!fallen && now.State != was.State) out.push_back(who.str() + "changed its fight state");
      if (now.ScaleA != was.ScaleA || now.ScaleB != was.ScaleB)
        out.push_back(who.str() + "changed its scale");
      // An effect that leaves its caster's ground shadow off for the rest of the fight.
      const uint32_t kept = shadowLeftOff_.count(p) ? ~ShadowFlag : ~0u;
      if ((now.Flags & kept) != (was.Flags & kept)) out.push_back(who.str() + "changed its flags");
      // A status an effect leaves on a fighter (the poverty after its spell) shows its marker.
      if (now.Markers != was.Markers && now.Statuses == was.Statuses)
        out.push_back(who.str() + "changed a status marker");
      // A fallen fighter holds the last frame of its fall.
      if (!fallen && now.HeldFrame != was.HeldFrame) out.push_back(who.str() + "holds a frame");
      if (now.DrawMode != was.DrawMode) out.push_back(who.str() + "changed its draw mode");
      if (!f->Effects.empty()) out.push_back(who.str() + "kept queued results");
      if (auto e = expectedHp_.find(p); e != expectedHp_.end() && f->Hp != e->second)
        out.push_back(who.str() + "has " + std::to_string(f->Hp) + " hit points, not " +
                      std::to_string(e->second));
      LightsLeftOn(p, who.str(), out);
    }
    return out;
  }
  void LightsLeftOn(int32_t p, const std::string& who, std::vector<std::string>& out) const {
    const TAttack& a = *FightField->Attacks[size_t(p)];
    for (size_t s = 1; s < LightSlots; ++s)
      if (a.Lights[s]->Active != 0)
        out.push_back(who + "left light slot " + std::to_string(s) + " on");
  }

  // A monster of this id seated anew on a cell, in place of the one there.
  void SeatAt(int32_t row, int32_t column, int32_t id) {
    FightField->ResetFighter(PlaceAt(row, column));
    THuman h(-1);
    h.Id = id;
    h.Kind = 6;
    uint8_t mode = 1;
    FightField->PlaceHuman(h, uint8_t(row), uint8_t(column), 0, false,
                           TFightValues{200, 50, 150, 50, 10, 1}, mode);
  }

  // The server's status list with one entry: the fighter of a place, a holder (1 seal, 2 vary,
  // 3 faint, 4 TSpec's, 5 strong), a game skill.
  void SendStatus(int32_t place, uint8_t holder, uint16_t skill) {
    const TFightHum* f = FightField->Fighter(place);
    const std::string data{char(1),      char(f->Row),       char(f->Column),
                           char(holder), char(skill & 0xFF), char(skill >> 8)};
    FConnect->Receive(53, data);
  }
  // The holder of a place by the status list's holder byte.
  TSkill& HolderOf(uint8_t holder, int32_t place) {
    const size_t p = size_t(place);
    switch (holder) {
      case 1:
        return *FightField->Seals[p];
      case 2:
        return *FightField->Varies[p];
      case 3:
        return *FightField->Faints[p];
      case 4:
        return *FightField->Specs[p];
      default:
        return *FightField->Strongs[p];
    }
  }

  // A line for each of a holder's light slots that is lit.
  void HolderLightsOn(uint8_t holder, int32_t place, std::vector<std::string>& out) {
    for (size_t s = 0; s < LightSlots; ++s)
      if (HolderOf(holder, place).Lights[s]->Active != 0)
        out.push_back("holder slot " + std::to_string(s) + " is on");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // The looks the bench's rules compare with, taken again after a test has changed the seated
  // field (a fighter seated anew, hit points set).
  void Resnapshot() { Snapshot(); }

  // The shares of the hits applied on the cell of the fighter of a place, in their order.
  std::vector<uint8_t> SharesOnCell(int32_t place) const {
    const TFightHum& f = *FightField->Fighter(place);
    std::vector<uint8_t> out;
    for (const THitCall& h : AppliedHits())
      if (h.Row == f.Row && h.Column == f.Column) out.push_back(h.Second);
    return out;
  }
  // The effect a caster's runner plays through its virtual operations, as its class.
  template <class C>
  C& Playing(int32_t caster) {
    C* e = dynamic_cast<C*>(RunnerOf(caster).Current.get());
    EXPECT_NE(e, nullptr);
    return *e;
  }
  const TLight& SlotOf(int32_t caster, size_t slot) { return *RunnerOf(caster).Lights[slot]; }
  // Plays the caster's effect to its end; it leaves the field as it was.
  void PlayOut(int32_t caster) {
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; })) << "never ended";
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
  // The hit sounds of a phase played for the cell of the fighter of a place.
  size_t SoundsOnCell(int32_t place, uint8_t phase) const {
    const TFightHum& f = *FightField->Fighter(place);
    size_t n = 0;
    for (const THitCall& h : hits_)
      n += !h.Applied && h.Row == f.Row && h.Column == f.Column && h.First == phase;
    return n;
  }

  // What the bench saw while the effect played.
  std::set<std::string> sounds_;
  std::set<std::pair<int32_t, size_t>> lights_;
  std::set<int32_t> hpChanged_;
  std::vector<THitCall> hits_;
  // The hit points each queued target is to have once its results are applied.
  std::map<int32_t, uint16_t> expectedHp_;
  static constexpr uint8_t HpStat = 25;

 private:
  static constexpr uint32_t ShadowFlag = 0xFFu << 24;
  // The effects whose caster's ground shadow stays off once they are over: the arrow rain and the
  // magma bomb.
  static bool LeavesShadowOff(uint16_t n) { return n == 140 || n == 94; }
  std::set<int32_t> shadowLeftOff_;

  struct TLook {
    uint8_t Action = 0;
    uint8_t Pose = 0;
    double Speed = 0;
    uint8_t State = 0;
    uint8_t ScaleA = 0;
    uint8_t ScaleB = 0;
    uint64_t Flags = 0;
    uint16_t Hp = 0;
    // The five status markers: those of TSeal, TVary, TFaint, TSpec and TStrong.
    uint64_t Markers = 0;
    uint8_t HeldFrame = 255;
    uint8_t DrawMode = 1;
    // The statuses its five holders hold.
    std::array<uint16_t, 5> Statuses{};
  };
  static TLook LookOf(const TFightHum& f) {
    const uint64_t flags = uint64_t(f.Visible) | uint64_t(f.Flipped) << 8 |
                           uint64_t(f.Outlined) << 16 | uint64_t(f.ShowShadow) << 24 |
                           uint64_t(f.ExtraLayer) << 32;
    const uint64_t markers = uint64_t(f.SealByte) | uint64_t(f.StateLook) << 8 |
                             uint64_t(f.FaintLook) << 16 | uint64_t(f.SpecLook) << 24 |
                             uint64_t(f.StrongLook) << 32;
    std::array<uint16_t, 5> statuses{};
    if (const size_t p = size_t(f.PlaceIndex()); FightField && p < size_t(FighterPlaces))
      statuses = {FightField->Seals[p]->Number, FightField->Varies[p]->Number,
                  FightField->Faints[p]->Number, FightField->Specs[p]->Number,
                  FightField->Strongs[p]->Number};
    return {f.Action, f.Pose, f.Speed, f.EffectState, f.EffectA,    f.EffectB,
            flags,    f.Hp,   markers, f.HeldFrame,   f.DrawOption, statuses};
  }
  void Snapshot() {
    expectedHp_.clear();
    shadowLeftOff_.clear();
    for (int32_t p = 0; p < FighterPlaces; ++p)
      if (const TFightHum* f = FightField->Fighter(p)) looks_[size_t(p)] = LookOf(*f);
  }
  void Record() {
    if (Sound)
      for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c)
        if (Sound->Channels[size_t(c)]->Playing())
          sounds_.insert(Sound->Channels[size_t(c)]->FileName());
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      const TAttack* a = FightField->Attacks[size_t(p)].get();
      const TFightHum* f = FightField->Fighter(p);
      if (!a || !f) continue;
      for (size_t s = 0; s < LightSlots; ++s)
        if (a->Lights[s]->Active != 0) lights_.insert({p, s});
      if (LeavesShadowOff(a->Number)) shadowLeftOff_.insert(p);
      if (f->Hp != looks_[size_t(p)].Hp) hpChanged_.insert(p);
    }
  }

  std::array<TLook, FighterPlaces> looks_{};
  std::optional<ScopedStatus> seal_;
};
