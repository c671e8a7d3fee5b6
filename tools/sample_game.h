#pragma once
// The sample game folder that the run command and the end-to-end test play
// the pre-world screens in: generated pictures of each window's parts, each
// part in its own colour with its name drawn on it, the login backgrounds,
// a default skin, cursors, the animation sets the loader needs, and the
// text files (server list pointing at 127.0.0.1, windowed mode, settings,
// the scrambled agreement, the notice page), and the world's ground: map 1
// of 1600 x 1200 pixels in Data\Ground.MMG with its JPEG pieces, animated
// ground objects in Data\Wem.MMG, and a few records of Data\Talk.Dat and
// Data\Npc.Dat. Nothing in it comes from a real game's data.
#include <cstdint>
#include <string>

#include "platform/types.h"

// The servers of the sample SERVER.INI, in order; every one is 127.0.0.1.
constexpr int32_t SampleServerCount = 3;

// The demo's fight: the marked place of the sample map (map pixels, right and bottom outside),
// near enough to the Wolf for the fight request that the demo server answers with a fight on
// field 3; the Wolf that stands beside it (an NPC record of the sample's table, also its id in
// the request); and the body colours of the fight's three monsters.
constexpr TRect SampleFightPlace{320, 540, 340, 560};
constexpr uint16_t SampleWolfNpc = 41;
constexpr uint32_t SampleWolfRgb = 0x9040C0, SampleBoarRgb = 0xE07020, SampleCrowRgb = 0xF060B0;
// The colour of the mark over the fighter whose command is being given.
constexpr uint32_t SampleTurnMarkRgb = 0x40E0E0;
// The colour of the fire balls that Wen's volley throws in the demo fight.
constexpr uint32_t SampleFireBallRgb = 0xFFD0A0;
// The colours of the spells that follow it: Wen's fire amulet on the player, the arrows the
// Crow's rain leaves in the player's side (drawn opaque) and the Boar's ice on the player's row
// (the amulet's and the ice's lights are added to what lies under them). The amulet's green is
// off the pure green that the picture store takes for the colour key, which would leave it
// unseen.
constexpr uint32_t SampleAmuletRgb = 0x10FF10, SampleArrowRgb = 0x20C020, SampleIceRgb = 0x0000FF;
// The opaque pictures of the strikes the demo fight's fighters trade: the tai chi bolt, the fire
// god's fire pit, the spirit axe and the giant snake's serpents.
constexpr uint32_t SampleBoltRgb = 0xF0F0FF, SampleFirePitRgb = 0xE02000;
constexpr uint32_t SampleAxeRgb = 0xA0F040, SampleSerpentRgb = 0x30A030;
// The later spells' pictures: the banner and the rain's bolts are drawn added to what lies under
// them, the others opaque. The banner is yellow: the fire amulet's green stays on the player.
constexpr uint32_t SampleBannerRgb = 0xFFFF00, SampleBoltRainRgb = 0xFF00FF;
constexpr uint32_t SampleFlyingSwordRgb = 0x20C0A0, SampleTigerRoarRgb = 0xA0E020,
                   SamplePeachHeroRgb = 0x60E0FF, SampleGreatBowRgb = 0x8080FF,
                   SampleSnakeRgb = 0x30A030;
// The sparks of Red Hare's anger (drawn opaque) and the gold shield over the player's cell (added
// to what lies under it: blue, which neither the amulet's green nor the blessing's glow gives).
constexpr uint32_t SampleAngerSparkRgb = 0xC0C040, SampleGoldShieldRgb = 0x0000FF;
// The opaque pictures of the monsters' last answers: the knight's rider, the dragon-king's heads,
// the meteors and the flying swords' cast.
constexpr uint32_t SampleKnightRgb = 0xC0A000, SampleDragonHeadRgb = 0xFF8000,
                   SampleMeteorRgb = 0x9000FF, SampleSwordCastRgb = 0x8000A0;
// The demo fight's last spells and their fighters. Opaque: the shooting stars' shells, the
// toothed balls, the cold adularia's ice shards, the war elephants' bodies and the body of the
// brawler (NPC 14, the own side's fighter of model 34 who juggles the Boar). Added to what lies
// under them, each at its own level: the god water's waves, the roasting fire balls, the cold
// adularia's frost ring, the lightning ball with its sparks and the juggle's flash; each leaves
// the field's earth showing in one channel, so that no other picture of the field looks like it.
constexpr uint32_t SampleShellRgb = 0xD0A0FF, SampleToothedBallRgb = 0x6000A0,
                   SampleIceShardRgb = 0xA0FFE0, SampleElephantRgb = 0xFF0080,
                   SampleBrawlerRgb = 0x00A0C0;
constexpr uint32_t SampleGodWaterRgb = 0x40FFC0, SampleRoastFlameRgb = 0xFF6000,
                   SampleFrostRingRgb = 0x00C060, SampleLightningBallRgb = 0x8000FF,
                   SampleJuggleRgb = 0x0080FF;
constexpr uint16_t SampleBrawlerNpc = 14, SampleWarElephantNpc = 31005;

// Writes the folder (made when missing); files already there are replaced.
// Throws std::runtime_error when a file cannot be written.
void WriteSampleGame(const std::string& folder);

// The game tables under Data, each with its header alone (and its version
// where it has one), so that the client starts without a missing-file
// message.
void WriteSampleTables(const std::string& folder);

// The sample story scene sty\1.sty (which event result 5 with the number 1
// plays) and its ground picture, pic\map29.Jmg.
void WriteSampleScene(const std::string& folder);

// Setup.ini's text for the given ports. The folder is written with the
// default ports; the run command and the tests write it again with the
// ports their demo server got.
std::string SampleSetupIni(uint16_t gamePort, uint16_t statusPort);
