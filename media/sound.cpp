/*
 * Plays background music, short effects and looping sounds placed on the map, through one object
 * that InitSound creates and FreeSound deletes. A request for music is remembered in CurrentMusic,
 * turned into a file by ResolveMusicFile according to SoundMode and the player's map, and sent to
 * the stream channel or the media player as MusicOnStream decides. Placed sounds keep their source
 * in SoundSpots, so that UpdateSoundPositions can work out pan and volume again for a new listener
 * position. Looping on the media player and following the listener both depend on callers calling
 * repeatedly.
 */
#include "media/sound.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>
#include <utility>

#include "core/anim_pack_level.h"
#include "core/wire_transport.h"
#include "hud/option_form.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/swallowed_exceptions.h"
#include "world/map/map.h"
#include "world/map/map_music.h"
#include "world/player/player.h"

Tsound* Sound = nullptr;
uint8_t SoundReady = 0;
// 1 makes ResolveMusicFile use ResolveForMode1, other values use ResolveForOtherModes; 2 also
// forces the stream road.
uint8_t SoundMode = 1;
// Holds the name as it was asked for, before resolving, so that ResumeGameSound can resolve it
// again for the map the player is on by then.
std::string CurrentMusic;
std::array<TSoundSpot, LastSpotChannel - FirstSpotChannel + 1> SoundSpots{};

namespace {

// Every routine runs only while sound works, and whatever the sound output
// raises ends the routine quietly: a sound must never stop the game.
template <class Body>
void Guarded(Body body) {
  // Sound is null before InitSound succeeds and after FreeSound, so both checks are needed.
  // Routines may nest: what SetMusicLoop raises inside PlayMapMusic is caught in the inner call,
  // and the outer one goes on.
  if (SoundReady == 0 || !Sound) return;
  try {
    body(*Sound);
  } catch (const std::exception&) {
    NoteSwallowed("a Sound routine", std::current_exception());
  }
}

// The main thread waits, as the routines always have: the frame that calls
// them is late by that much.
void Wait(uint32_t ms) {
  Sleep(ms);
}

// Before the options window exists its switches are at their first value, on.
bool MusicSwitchOn() {
  return !Hx_OptionForm || Hx_OptionForm->MusicOn != 0;
}

bool SoundSwitchOn() {
  return !Hx_OptionForm || Hx_OptionForm->SoundOn != 0;
}

void ApplyOptions() {
  if (Hx_OptionForm) Hx_OptionForm->ApplySound();
}

bool Online() {
  return FCtrl && FCtrl->InWorld != 0;
}

std::string InApp(const char* name) {
  return AppPath + name;
}

bool HasFile(const TStreamWavePlayer& channel) {
  return !channel.FileName().empty();
}

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

int32_t LocalMapNo() {
  // Without a player the map is 0, which lies in none of the ranges below, so the rules fall to
  // their defaults: in mode 1 WC0005.wav then becomes WM0007.mp3.
  return Player ? Player->MapNo : 0;
}

int32_t FirstPieceNumber() {
  return Map ? Map->FirstPieceNumber() : 0;
}

// Positions and volumes come from map files and the server: worked out wide
// and clamped, so that no coordinate can overflow them.
int64_t Distance(int32_t lx, int32_t ly, int32_t sx, int32_t sy) {
  // The subtraction is done in double because the difference of two int32_t values can exceed
  // int32_t. Offsets of 3 and 4 give a distance of 5. The result stays 64 bits wide, as the
  // longest distance does not fit in 32.
  const double dx = double(lx) - double(sx);
  const double dy = double(ly) - double(sy);
  return std::llround(std::sqrt(dx * dx + dy * dy));
}

int32_t Clamped(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

int32_t SpotPan(int32_t sx, int32_t lx) {
  // Positive when the source has the larger X: a source at 130 heard from 100 gives a pan of 300.
  return Clamped((int64_t(sx) - lx) * 10);
}

int32_t SpotVolume(int32_t effectVolume, int64_t distance) {
  // Each unit of distance takes 3 off the volume: an effect volume of -500 at distance 100 gives
  // -800.
  return Clamped(int64_t(effectVolume) - 3 * distance);
}

TSoundSpot& SpotOf(int channel) {
  // Valid for channels 2 to 7 only, which map to indexes 0 to 5. Nothing is checked here, so
  // callers must stay within the spot channels.
  return SoundSpots[size_t(channel - FirstSpotChannel)];
}

bool RestingMap(int32_t mapNo) {
  switch (mapNo) {
    case 59000:
    case 59801:
    case 59802:
    case 59811:
    case 59812:
    case 59821:
    case 59822:
    case 59831:
    case 59832:
      return true;
    default:
      return false;
  }
}

bool InAny(int32_t value, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  for (const auto& [low, high] : ranges)
    if (InRange(value, low, high)) return true;
  return false;
}

std::string ResolveForMode1(const std::string& FileName, int32_t mapNo) {
  // Names are compared as full paths under AppPath, letter for letter, so a different case or
  // slash matches no rule.
  auto asked = [&](const char* name) { return FileName == InApp(name); };
  // Fight music must be let through first, or the map ranges below would replace it.
  if (IsFightMusic(FileName)) return FileName;
  // These two map rules look only at the map, so they override whatever name was asked for and
  // must stand before the rules by name.
  if (InRange(mapNo, 27000, 27999) || InRange(mapNo, 61000, 61999))
    return InApp("Mp3s\\WM0013.mp3");
  // The listed maps are exceptions that go on to the rules by name: map 60100 gets WM0016.mp3 at
  // once, while 60505 lies in 60501 to 60512 and passes through.
  if (InRange(mapNo, 60000, 60999) && !InAny(mapNo, {{60001, 60001},
                                                     {60011, 60011},
                                                     {60301, 60301},
                                                     {60401, 60401},
                                                     {60411, 60411},
                                                     {60421, 60421},
                                                     {60501, 60512},
                                                     {60801, 60810}}))
    return InApp("Mp3s\\WM0016.mp3");
  // A result is returned as it is and not matched again, so the WC0015.wav given here does not
  // reach the WC0015.wav rule further down.
  if (asked("Sound\\WC0002.wav")) return RestingMap(mapNo) ? InApp("Sound\\WC0015.wav") : FileName;
  if (asked("Sound\\WC0004.wav"))
    return InAny(mapNo, {{59101, 59101}, {59131, 59131}, {59301, 59301}})
               ? InApp("Sound\\WC0016.wav")
               : FileName;
  if (asked("Sound\\WC0003.wav")) {
    // Depends on the map's first piece, not on its number. With no map loaded the value is 0 and
    // the mp3 is chosen.
    const int32_t v = FirstPieceNumber();
    return v == 10801 || v == 10851 ? FileName : InApp("Mp3s\\WM0001.mp3");
  }
  if (asked("Sound\\WC0005.wav")) {
    // The ranges of this block do not overlap, so their order does not matter: map 13475 fits only
    // 13474 to 13482 and gets WM0009.mp3. A map in none of them ends at WM0007.mp3.
    if (InAny(mapNo, {{12922, 12923}, {13441, 13443}})) return InApp("Mp3s\\WM0011.mp3");
    if (InAny(mapNo, {{12924, 12931}, {13471, 13473}, {13483, 13484}}))
      return InApp("Mp3s\\WM0010.mp3");
    if (InAny(mapNo, {{12932, 12934}, {13444, 13449}, {13474, 13482}}))
      return InApp("Mp3s\\WM0009.mp3");
    if (InRange(mapNo, 12935, 12939)) return InApp("Sound\\WC0014.wav");
    if (InAny(mapNo, {{59801, 59802}, {59811, 59812}, {59821, 59822}, {59831, 59832}}))
      return InApp("Sound\\WC0015.wav");
    if (mapNo == 59454) return FileName;
    return InApp("Mp3s\\WM0007.mp3");
  }
  if (asked("Sound\\WC0006.wav"))
    return InRange(mapNo, 54511, 54526) ? FileName : InApp("Mp3s\\WM0002.mp3");
  if (asked("Sound\\WC0012.wav"))
    return InAny(mapNo,
                 {{49001, 49001}, {49009, 49009}, {49011, 49011}, {49019, 49019}, {49021, 49021},
                  {49029, 49029}, {49031, 49031}, {49039, 49039}, {49041, 49041}, {49049, 49049},
                  {49051, 49051}, {49059, 49059}, {49211, 49216}, {49221, 49221}, {49226, 49226},
                  {49409, 49409}, {49419, 49419}, {49429, 49429}, {49439, 49439}, {49449, 49449}})
               ? InApp("Mp3s\\WM0015.mp3")
               : FileName;
  if (asked("Sound\\WC0015.wav"))
    return InAny(mapNo, {{49002, 49004},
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
                         {49551, 49554}})
               ? InApp("Mp3s\\WM0016.mp3")
               : FileName;
  if (asked("Sound\\WC0014.wav")) return InApp("Mp3s\\WM0014.mp3");
  return FileName;
}

std::string ResolveForOtherModes(const std::string& FileName, int32_t mapNo) {
  auto asked = [&](const char* name) { return FileName == InApp(name); };
  // Neither name matches a rule below, so after ChooseMapMusic has run the function still returns
  // FileName unchanged.
  if (asked("Mp3s\\WM0016.mp3") || asked("Mp3s\\WM0013.mp3")) ChooseMapMusic();
  if (asked("Sound\\WC0002.wav")) return RestingMap(mapNo) ? InApp("Sound\\WC0015.wav") : FileName;
  if (asked("Mp3s\\WM0001.mp3") || asked("Mp3s\\WM0006.mp3")) return InApp("Sound\\WC0003.wav");
  if (asked("Mp3s\\WM0002.mp3"))
    return InRange(mapNo, 54511, 54526) ? FileName : InApp("Sound\\WC0006.wav");
  // Roughly the reverse of the WC0005.wav rule of mode 1: four mp3 tracks lead back to one wav,
  // whatever the map.
  if (asked("Mp3s\\WM0007.mp3") || asked("Mp3s\\WM0009.mp3") || asked("Mp3s\\WM0010.mp3") ||
      asked("Mp3s\\WM0011.mp3"))
    return InApp("Sound\\WC0005.wav");
  if (asked("Mp3s\\WM0014.mp3")) return InApp("Sound\\WC0014.wav");
  if (asked("Mp3s\\WM0015.mp3")) return InApp("Sound\\WC0012.wav");
  return FileName;
}

}  // namespace

Tsound::Tsound(TDXSound& output, TMediaPlayer& musicPlayer) : musicPlayer_(&musicPlayer) {
  output.SetPrimaryFormat(44100, 16, 2);
  // Every channel is filled here, which is why the routines dereference them without a null check.
  for (auto& channel : Channels) {
    channel = std::make_unique<TStreamWavePlayer>(output);
    channel->AutoUpdate = true;
    channel->BufferLength = 500;
  }
}

Tsound::~Tsound() {
  if (SoundReady == 0) return;
  for (auto& channel : Channels) {
    // Each channel has its own try: one that fails to stop does not keep the others from being
    // stopped and released, and no such exception leaves the destructor, which would end the
    // program.
    try {
      if (channel) channel->Stop();
    } catch (const std::exception&) {
      NoteSwallowed("Tsound::~Tsound", std::current_exception());
    }
    channel.reset();
  }
}

void InitSound(TDXSound& DXSound1, TMediaPlayer& MediaPlayer2) {
  SoundReady = 1;
  try {
    DXSound1.Initialize();
    // If the constructor throws, the assignment never happens and Sound stays null; the catch then
    // puts SoundReady back to 0.
    Sound = new Tsound(DXSound1, MediaPlayer2);
  } catch (const std::exception&) {
    NoteSwallowed("InitSound", std::current_exception());
    SoundReady = 0;
  }
}

void FreeSound() {
  if (SoundReady == 0) return;
  delete Sound;
  // SoundReady keeps its value, so this null pointer is what turns later calls away. It also makes
  // a second FreeSound harmless.
  Sound = nullptr;
}

bool MusicOnStream() {
  // The player road needs both: a mode other than 2 and AnimPackParts[1] set. Routines ask anew on
  // each call, so the road can change between two of them.
  return SoundMode == 2 || !AnimPackParts[1];
}

std::string PlayingMusic() {
  if (SoundReady == 0 || !Sound) return std::string();
  if (!MusicOnStream()) return Sound->MusicPlayer().FileName;
  const auto& music = Sound->Channels[MusicChannel];
  return music ? music->FileName() : std::string();
}

bool IsFightMusic(const std::string& FileName) {
  return FileName == InApp("Sound\\WC0007.wav") || FileName == InApp("Sound\\WC0008.wav") ||
         FileName == InApp("Sound\\WC0010.wav");
}

std::string ResolveMusicFile(const std::string& FileName) {
  const int32_t mapNo = LocalMapNo();
  return SoundMode == 1 ? ResolveForMode1(FileName, mapNo) : ResolveForOtherModes(FileName, mapNo);
}

void PlayEffect(const std::string& FileName, int32_t) {
  Guarded([&](Tsound& s) {
    if (!FileExists(FileName)) return;
    // Takes the first idle channel of 8 to 15. When all eight are playing, the effect is dropped.
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c) {
      TStreamWavePlayer& channel = *s.Channels[size_t(c)];
      if (channel.Playing()) continue;
      channel.SetFileName(FileName);
      channel.SetPosition(0);
      channel.SetVolume(s.EffectVolume);
      channel.Play();
      return;
    }
  });
}

void PlayEffectOnChannel(const std::string& FileName, int Channel) {
  // Keeps callers away from the music channel and the placed sounds, and the index inside the
  // array.
  if (Channel < FirstEffectChannel || Channel > LastEffectChannel) return;
  Guarded([&](Tsound& s) {
    if (!SoundSwitchOn() || !FileExists(FileName)) return;
    TStreamWavePlayer& channel = *s.Channels[size_t(Channel)];
    if (channel.Playing()) {
      if (channel.FileName() != FileName) return;
      channel.Stop();
    } else {
      channel.SetFileName(FileName);
    }
    channel.SetPosition(0);
    channel.SetVolume(s.EffectVolume);
    channel.Play();
  });
}

void PlayMapMusic(const std::string& FileName) {
  Guarded([&](Tsound& s) {
    // Set before anything can return early, so the request is remembered even when its file is
    // missing.
    CurrentMusic = FileName;
    const std::string restingTrack = InApp("Sound\\WC0002.wav");
    if (MusicOnStream()) {
      TStreamWavePlayer& music = *s.Channels[MusicChannel];
      // The position has to be read before SetFileName changes the track. Left at 9000 for a
      // fight, the resting track starts again at 9000 when it is next asked for.
      if (music.FileName() == restingTrack) s.ResumePosition = music.Position();
      const std::string resolved = ResolveMusicFile(FileName);
      // When the file is missing the channel keeps its former one, and the steps below work on
      // that.
      if (FileExists(resolved)) music.SetFileName(resolved);
      ApplyOptions();
      // Read after ApplyOptions, so a music volume that the options set there already counts for
      // this track.
      music.SetVolume(s.MusicVolume);
      if (FileName == restingTrack) music.SetPosition(s.ResumePosition);
      if (MusicSwitchOn() && HasFile(music) && !music.Playing()) music.Play();
      SetMusicLoop(true);
      return;
    }
    TMediaPlayer& player = s.MusicPlayer();
    // A fight track is never stored as the one to return to. With WM0007.mp3 at 42000, a first
    // fight track stores that pair, a second fight track leaves it alone, and WM0007.mp3 then
    // continues from 42000.
    if (!IsFightMusic(player.FileName)) {
      s.ResumeFile = player.FileName;
      s.ResumePosition = player.Position();
    }
    const std::string resolved = ResolveMusicFile(FileName);
    if (!FileExists(resolved)) return;
    player.FileName = resolved;
    player.Open();
    ApplyOptions();
    // Must follow Open, as the position belongs to the newly opened file. Asking again for the
    // track already loaded also lands here and continues where it was.
    if (player.FileName == s.ResumeFile) player.SetPosition(s.ResumePosition);
    Wait(100);
    if (MusicSwitchOn() && player.Enabled) player.Play();
    SetMusicLoop(true);
  });
}

void SetMusicLoop(bool Looped) {
  Guarded([&](Tsound& s) {
    // Has no effect on the player road; there LoopMediaMusic starts the track again at its end.
    if (MusicOnStream()) s.Channels[MusicChannel]->SetLooped(Looped);
  });
}

void StopAllSound() {
  Guarded([&](Tsound& s) {
    // Stops the music on both roads, whichever is in use. Effects and placed sounds are not
    // touched.
    TStreamWavePlayer& music = *s.Channels[MusicChannel];
    if (HasFile(music) && music.Playing()) music.Stop();
    s.MusicPlayer().Stop();
  });
}

void PauseGameSound() {
  Guarded([&](Tsound& s) {
    if (MusicOnStream()) {
      TStreamWavePlayer& music = *s.Channels[MusicChannel];
      // With nothing playing, the position and file of the last pause stay as they were.
      if (!HasFile(music) || !music.Playing()) return;
      // Position and name are taken before the stop, as ResumeGameSound needs both to continue the
      // track.
      s.PausedPosition = music.Position();
      s.PausedFile = music.FileName();
      Wait(100);
      music.Stop();
      return;
    }
    TMediaPlayer& player = s.MusicPlayer();
    s.PausedPosition = player.Position();
    s.PausedFile = player.FileName;
    player.Stop();
  });
}

void ResumeGameSound() {
  Guarded([&](Tsound& s) {
    TStreamWavePlayer& music = *s.Channels[MusicChannel];
    TMediaPlayer& player = s.MusicPlayer();
    if (MusicOnStream()) {
      // The road may have changed since the pause, so the other one is silenced first; the player
      // branch does the same with the stream channel.
      player.Stop();
      const std::string resolved = ResolveMusicFile(CurrentMusic);
      if (FileExists(resolved)) music.SetFileName(resolved);
      // The stored position is used only for the same file. If the map now resolves to another
      // track, the old position would mean nothing in it.
      if (music.FileName() == s.PausedFile) music.SetPosition(s.PausedPosition);
      music.Play();
      return;
    }
    Wait(100);
    if (HasFile(music) && music.Playing()) music.Stop();
    player.FileName = ResolveMusicFile(CurrentMusic);
    if (FileExists(player.FileName)) player.Open();
    if (player.FileName == s.PausedFile) player.SetPosition(s.PausedPosition);
    player.Play();
  });
}

void RefreshMusic() {
  Guarded([&](Tsound& s) {
    if (MusicOnStream()) {
      TStreamWavePlayer& music = *s.Channels[MusicChannel];
      if (HasFile(music) && music.Playing())
        music.SetVolume(Online() ? s.MusicVolume : SoundVolumeSilent);
      return;
    }
    LoopMediaMusic();
    if (!Online()) s.MusicPlayer().Stop();
  });
}

void LoopMediaMusic() {
  Guarded([&](Tsound& s) {
    TMediaPlayer& player = s.MusicPlayer();
    // Acts only when the position equals the length exactly, so it has to be called regularly to
    // notice the end of a track.
    if (!player.Enabled || player.Position() != player.Length()) return;
    player.SetPosition(player.Start());
    if (MusicSwitchOn() && FileExists(player.FileName)) player.Play();
  });
}

void ReactivateMusic() {
  Guarded([&](Tsound& s) {
    if (MusicOnStream()) {
      TStreamWavePlayer& music = *s.Channels[MusicChannel];
      Wait(200);
      // A short dip: a volume of -600 goes to -900 and, 200 ms later, back to -600. The caller is
      // held up for at least 400 ms in all.
      music.SetVolume(music.Volume() - 300);
      Wait(200);
      music.SetVolume(music.Volume() + 300);
      return;
    }
    TMediaPlayer& player = s.MusicPlayer();
    if (!MusicSwitchOn()) {
      player.Stop();
      return;
    }
    player.Enabled = true;
    if (FileExists(player.FileName)) player.Play();
  });
}

void PlaySoundAt(const std::string& FileName, int32_t ListenerX, int32_t ListenerY, int32_t SourceX,
                 int32_t SourceY, int32_t Radius) {
  Guarded([&](Tsound& s) {
    if (!FileExists(FileName)) return;
    const int64_t d = Distance(ListenerX, ListenerY, SourceX, SourceY);
    // A placed sound is known by its source coordinates, not its file. Playing is part of the test
    // because an entry in SoundSpots stays behind after its sound has ended.
    auto placedHere = [&](int c) {
      const TSoundSpot& spot = SpotOf(c);
      return s.Channels[size_t(c)]->Playing() && spot.SourceX == SourceX && spot.SourceY == SourceY;
    };
    bool placed = false;
    for (int c = FirstSpotChannel; c <= LastSpotChannel; ++c) placed = placed || placedHere(c);
    if (!placed) {
      // A new sound starts only strictly inside the radius: with radius 300, a distance of 299
      // starts it and 300 does not.
      if (Radius <= d) return;
      for (int c = FirstSpotChannel; c <= LastSpotChannel; ++c) {
        TStreamWavePlayer& channel = *s.Channels[size_t(c)];
        if (channel.Playing()) continue;
        channel.SetFileName(FileName);
        channel.SetPan(SpotPan(SourceX, ListenerX));
        // With effects switched off the sound still starts, but silent, so it holds its place and
        // can become audible at a later update.
        channel.SetVolume(SoundSwitchOn() ? SpotVolume(s.EffectVolume, d) : SoundVolumeSilent);
        channel.SetPosition(0);
        channel.SetLooped(true);
        channel.Play();
        // Stored for UpdateSoundPositions, which gets only the listener's position. If all six
        // spot channels are busy, the loop ends without starting anything.
        SpotOf(c) = TSoundSpot{SourceX, SourceY, Radius};
        return;
      }
      return;
    }
    for (int c = FirstSpotChannel; c <= LastSpotChannel; ++c) {
      if (!placedHere(c)) continue;
      TStreamWavePlayer& channel = *s.Channels[size_t(c)];
      if (Radius > d) {
        channel.SetPan(SpotPan(SourceX, ListenerX));
        channel.SetVolume(SpotVolume(s.EffectVolume, d));
      } else {
        // Out of range the sound is not cut off: it plays to its end once and then frees the
        // channel.
        channel.SetLooped(false);
      }
      // Must come last, as it overrides the volume set just above.
      if (!SoundSwitchOn()) channel.SetVolume(SoundVolumeSilent);
    }
  });
}

void UpdateSoundPositions(int32_t ListenerX, int32_t ListenerY) {
  Guarded([&](Tsound& s) {
    for (int c = FirstSpotChannel; c <= LastSpotChannel; ++c) {
      TStreamWavePlayer& channel = *s.Channels[size_t(c)];
      if (!channel.Playing()) continue;
      // The entry belongs to the current sound only while the channel plays, hence the check
      // before it.
      const TSoundSpot& spot = SpotOf(c);
      const int64_t d = Distance(ListenerX, ListenerY, spot.SourceX, spot.SourceY);
      if (spot.Radius > d) {
        channel.SetPan(SpotPan(spot.SourceX, ListenerX));
        // The effect volume counts here as it does when the sound is placed:
        // the player's setting holds wherever the listener walks.
        channel.SetVolume(SpotVolume(s.EffectVolume, d));
      } else {
        channel.SetLooped(false);
      }
      if (!SoundSwitchOn()) channel.SetVolume(SoundVolumeSilent);
    }
  });
}

void StopPositionalSounds() {
  Guarded([&](Tsound& s) {
    for (int c = FirstSpotChannel; c <= LastSpotChannel; ++c) {
      TStreamWavePlayer& channel = *s.Channels[size_t(c)];
      // Only the looping ends, so each sound finishes its current pass instead of breaking off.
      if (channel.Playing()) channel.SetLooped(false);
    }
  });
}
