#pragma once
// TMagicSword: the one choreography of the four magic swords (effects 222 to 225): a picture rises
// under the caster, six blades appear in two lines beside it, fly to six points in front of the
// targets, hover, run on through them and leave a spark and a hit on each. The four differ by
// their look and by how the blades appear.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

// How a sword's blades appear: at once (earth), out of a mist (water), as a growing chain of
// flames (fire), or spaced wider and staggered (wind).
enum class TSwordForm : uint8_t { Earth, Water, Fire, Wind };

// A sword's pictures, frames and layers; the pairs are for the caster's side 1 and side 2.
struct TMagicSwordLook {
  TSwordForm Form = TSwordForm::Earth;
  int32_t Under = 0;
  std::array<int32_t, 2> Blade{};
  uint8_t First = 1;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  std::array<uint16_t, 2> BladeY{};
  std::array<uint8_t, 2> FlightLayer{};
  std::array<uint16_t, 2> RunY{};
  // How much nearer to the target than the far line the near line of blades stands.
  int32_t NearK = 40;
  bool Sounds = false;
  // The slot whose run-through ends the sword.
  size_t EndSlot = 3;
};

class TMagicSword : public TGroupSkill {
 public:
  TMagicSword(int32_t caster, int32_t target, const TMagicSwordLook& look);
  ~TMagicSword() override;

  // One spark per listed target, in list order, made when it first strikes.
  std::vector<std::unique_ptr<TLight>> Sparks;
  // The water sword's mist.
  std::array<std::unique_ptr<TLight>, 6> Mist;

  void Run() override;
  void DrawOver() override;

 private:
  const TMagicSwordLook& Look;
  bool Upper() const;
  int32_t Blade() const;
  // Whether a step's condition holds, and the step's work.
  bool Ready(uint8_t step);
  void Play(uint8_t step, TFightHum& c, TFightHum& t);
  void Appear(TFightHum& c, int32_t spacing);
  void AppearMist(TFightHum& c);
  void Chain(TFightHum& c, bool on);
  void StandChain(TFightHum& c);
  void Flights(TFightHum& t);
  void Hover();
  void RunThrough();
  void Strike();
};
