/*
 * Picks a track number for the place the player is in and plays the file that belongs to it.
 * ChooseMapMusic gathers the facts from the globals, ChooseMapTrack applies the rules to those
 * facts alone, and MapTrackFile turns the number into a path under the program folder. Special
 * cases are tried before general ones, and the first match decides.
 */
#include "world/map/map_music.h"

#include <initializer_list>

#include "media/sound.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

// Both ends belong to the range, so a single map is written with the same number twice.
struct TRange {
  int32_t Low;
  int32_t High;
};

bool InRanges(int32_t value, std::initializer_list<TRange> ranges) {
  for (const TRange& r : ranges)
    if (value >= r.Low && value <= r.High) return true;
  return false;
}

// The list only refers to its ranges and does not own them; they last because the rules stand in a
// table of static lifetime.
struct TTrackRule {
  int32_t Track;
  std::initializer_list<TRange> Maps;
};

// The maps of scene mode 1 with a track of their own.
const TTrackRule SceneOneTracks[] = {
    {2, {{49708, 49708}, {49721, 49721}, {49738, 49738}}},
    {4, {{10963, 10966}, {10992, 10992}}},
    {5, {{12922, 12923}, {13441, 13443}, {49701, 49701}, {49711, 49711}, {49731, 49731}}},
    {6, {{12924, 12931}, {13471, 13473}, {13483, 13484}}},
    {7,
     {{12932, 12934},
      {13444, 13449},
      {13474, 13482},
      {49702, 49706},
      {49712, 49720},
      {49732, 49737}}},
    {8,
     {{59000, 59001},
      {59011, 59011},
      {59401, 59401},
      {59411, 59411},
      {59421, 59422},
      {59431, 59434},
      {59441, 59441},
      {59461, 59461},
      {59471, 59472}}},
    {9, {{59101, 59102}, {59131, 59131}, {59301, 59301}}},
    {10, {{12935, 12939}}},
    {11, {{59454, 59454}}},
    {12, {{21760, 21760}}},
    {21, {{49401, 49404}, {49411, 49414}, {49421, 49424}, {49431, 49434}, {49441, 49444}}},
    {22, {{49001, 49001}, {49009, 49009}, {49011, 49011}, {49019, 49019}, {49021, 49021},
          {49029, 49029}, {49031, 49031}, {49039, 49039}, {49041, 49041}, {49049, 49049},
          {49051, 49051}, {49059, 49059}, {49211, 49216}, {49221, 49221}, {49226, 49226},
          {49409, 49409}, {49419, 49419}, {49429, 49429}, {49439, 49439}, {49449, 49449}}},
    {23,
     {{49002, 49004},
      {49012, 49014},
      {49022, 49024},
      {49032, 49034},
      {49042, 49044},
      {49052, 49054},
      {49501, 49505},
      {49511, 49514},
      {49521, 49524},
      {49531, 49534},
      {49541, 49544},
      {49551, 49554}}},
};

// The map's number comes before its first piece: map 21760 gets track 12 even if its first piece
// is 10801. A map in no rule goes by the piece, so 50065 gives 2 and 50066 gives 1, and a piece
// not named here leaves 2 or 3 to the siege city.
int32_t SceneOneTrack(const TMapMusicFacts& f) {
  for (const TTrackRule& rule : SceneOneTracks)
    if (InRanges(f.MapNo, rule.Maps)) return rule.Track;
  const int32_t v = f.FirstPiece;
  if (v == 10801 || v == 10851) return MapTrackOwnWave;
  if (InRanges(v, {{10901, 10901},
                   {50001, 50009},
                   {50016, 50017},
                   {50021, 50022},
                   {50045, 50048},
                   {50059, 50060},
                   {50066, 50067},
                   {50069, 50070},
                   {50081, 50081},
                   {50084, 50089},
                   {50164, 50164},
                   {50166, 50166}}))
    return 1;
  if (v == 50065) return 2;
  return f.SiegeCityOpen ? 2 : 3;
}

// The files of tracks 1..23: in sound mode 1, and in the other modes.
struct TTrackFiles {
  const char* ModeOne;
  const char* Other;
};
// Row k belongs to track k + 1. Every track up to MapTrackCount needs its row: a missing one would
// still compile but hold null pointers, from which MapTrackFile must not build a string.
constexpr TTrackFiles TrackFiles[MapTrackCount] = {
    {"Sound\\WC0004.wav", "Sound\\WC0004.wav"},
    {"Mp3s\\WM0006.mp3", "Sound\\WC0003.wav"},
    {"Mp3s\\WM0001.mp3", "Sound\\WC0003.wav"},
    {"Sound\\WC0012.wav", "Sound\\WC0012.wav"},
    {"Mp3s\\WM0011.mp3", "Sound\\WC0005.wav"},
    {"Mp3s\\WM0010.mp3", "Sound\\WC0005.wav"},
    {"Mp3s\\WM0009.mp3", "Sound\\WC0005.wav"},
    {"Sound\\WC0015.wav", "Sound\\WC0015.wav"},
    {"Sound\\WC0016.wav", "Sound\\WC0016.wav"},
    {"Sound\\WC0014.wav", "Sound\\WC0014.wav"},
    {"Sound\\20.wav", "Sound\\20.wav"},
    {"Sound\\WC0013.wav", "Sound\\WC0013.wav"},
    {"Sound\\WC0006.wav", "Sound\\WC0006.wav"},
    {"Sound\\WC0013.wav", "Sound\\WC0013.wav"},
    {"Sound\\WC0002.wav", "Sound\\WC0002.wav"},
    {"Mp3s\\WM0002.mp3", "Sound\\WC0006.wav"},
    {"Mp3s\\WM0007.mp3", "Sound\\WC0005.wav"},
    {"Sound\\WC0001.wav", "Sound\\WC0001.wav"},
    {"Mp3s\\WM0013.mp3", ""},
    {"Mp3s\\WM0016.mp3", ""},
    {"Mp3s\\WM0014.mp3", "Sound\\WC0014.wav"},
    {"Mp3s\\WM0015.mp3", "Sound\\WC0012.wav"},
    {"Mp3s\\WM0016.mp3", "Sound\\WC0015.wav"},
};

bool SiegeCityOpen(uint16_t mapNo) {
  // Without a city manager no siege counts as open, so the last rule of scene mode 1 gives 3.
  if (!CityManage) return false;
  return CityManage->IsWarOn(CityManage->FindCity(mapNo, 3));
}

}  // namespace

int32_t ChooseMapTrack(const TMapMusicFacts& f) {
  // These maps override the scene mode, but only in sound mode 1: map 60005 gives 20 there, while
  // 60011 is among the exceptions and goes on to the scene mode.
  if (f.SoundMode == 1) {
    if (InRanges(f.MapNo, {{27000, 27999}, {61000, 61999}})) return 19;
    if (InRanges(f.MapNo, {{60000, 60999}}) && !InRanges(f.MapNo, {{60001, 60001},
                                                                   {60011, 60011},
                                                                   {60301, 60301},
                                                                   {60401, 60401},
                                                                   {60411, 60411},
                                                                   {60421, 60421},
                                                                   {60501, 60512},
                                                                   {60801, 60810}}))
      return 20;
  }
  switch (f.SceneMode) {
    case 0:
      return 15;
    case 1:
      return SceneOneTrack(f);
    case 2:
      // Maps outside the two special ranges share the scene's general track: 54520 gives 13, 54530
      // gives 14 and 54540 gives 16.
      if (InRanges(f.MapNo, {{54511, 54526}})) return 13;
      if (InRanges(f.MapNo, {{54527, 54535}})) return 14;
      return 16;
    case 3:
      if (InRanges(f.MapNo, {{54811, 54812}})) return 4;
      if (InRanges(
              f.MapNo,
              {{59801, 59802}, {59811, 59812}, {59821, 59822}, {59831, 59832}, {59841, 59842}}))
        return 8;
      return 17;
    case 4:
      return 18;
    default:
      return 0;
  }
}

std::string MapTrackFile(uint8_t soundMode, int32_t track) {
  // Keeps the index below in bounds; 0 for no music and MapTrackOwnWave, which is -1, end here
  // too.
  if (track < 1 || track > MapTrackCount) return "";
  const TTrackFiles& files = TrackFiles[track - 1];
  return soundMode == 1 ? files.ModeOne : files.Other;
}

void ChooseMapMusic() {
  if (!Player) return;
  TMapMusicFacts facts;
  facts.SoundMode = SoundMode;
  facts.MapNo = Player->MapNo;
  facts.SceneMode = Player->SceneMode;
  // With no map the piece is 0, which matches none of the piece rules.
  facts.FirstPiece = Map ? Map->FirstPieceNumber() : 0;
  facts.SiegeCityOpen = SiegeCityOpen(facts.MapNo);
  const int32_t track = ChooseMapTrack(facts);
  // The plain wave has no track number in the table, and PlayTrack would play nothing for it, so
  // its file is passed on directly.
  if (track == MapTrackOwnWave)
    PlayMapMusic(AppPath + "Sound\\WC0003.wav");
  else
    PlayTrack(SoundMode, track);
}

void PlayTrack(uint8_t soundMode, int32_t track) {
  const std::string file = MapTrackFile(soundMode, track);
  // Without a file PlayMapMusic is not called, so nothing here stops music that is already
  // playing.
  if (!file.empty()) PlayMapMusic(AppPath + file);
}
