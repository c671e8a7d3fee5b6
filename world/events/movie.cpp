/*
 * Builds, resets, starts and draws a scene, and keeps the clocks, talks and sound table that its
 * frame stepping relies on. Play loads a file and sets Frame to 0, or queues the name while a
 * scene is running. From then on Frame decides everything: IsDue and IsShown compare it with an
 * actor's start and step count. Draw sorts the present actors by Y and paints them between the two
 * weather layers. The talks share one figure, owned by TMovie and reached through SceneSpeaker.
 */
#include "world/events/movie.h"

#include "core/wire_transport.h"
#include "media/role_show.h"
#include "media/sound.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/scene_motion.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"
#include "world/talk_table.h"

TMovie* CurrentMovie = nullptr;
TStringList* SceneQueue = nullptr;
int32_t FadeLevel = 255;
int32_t SceneWidth = 0;
int32_t SceneHeight = 0;
int32_t DrawListCount = 0;
THuman* SceneSpeaker = nullptr;

namespace {
// A sound's number is its place in this order, and scene files store that number, so a name put in
// the middle would shift the meaning of all later ones. Entry 0 stays empty. The 14 names of the
// first list take 1..14, WA0001 gets 15, and the last range ends at 132, which fills the table
// exactly.
std::array<std::string, SceneSoundCount> MakeSceneSoundFiles() {
  std::array<std::string, SceneSoundCount> t;
  const char* const first[] = {"10", "20", "21", "30", "31", "32", "40",
                               "41", "42", "43", "50", "51", "52", "m004"};
  size_t n = 1;
  for (const char* name : first) t[n++] = std::string("Sound\\") + name + ".wav";
  auto range = [&](const char* prefix, int32_t from, int32_t to, const char* ext) {
    for (int32_t k = from; k <= to; ++k) {
      std::string digits = std::to_string(k);
      digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
      t[n++] = std::string(prefix) + digits + ext;
    }
  };
  range("Sound\\WA", 1, 14, ".wav");
  range("Sound\\WA", 17, 38, ".wav");
  range("Sound\\WA", 40, 49, ".wav");
  range("Sound\\WA", 51, 69, ".wav");
  range("Sound\\WB", 2, 20, ".wav");
  range("Sound\\WC", 1, 10, ".wav");
  range("Sound\\WC", 12, 12, ".wav");
  range("Sound\\Wd", 1, 2, ".wav");
  range("Mp3s\\WM", 1, 9, ".mp3");
  // These two names have five digits, while range pads to four and would give WM0010, so they are
  // written out.
  t[n++] = "Mp3s\\WM00010.mp3";
  t[n++] = "Mp3s\\WM00011.mp3";
  range("Sound\\WA", 70, 75, ".wav");
  range("Sound\\WC", 13, 16, ".wav");
  return t;
}
}  // namespace

const std::array<std::string, SceneSoundCount> SceneSoundFiles = MakeSceneSoundFiles();

// AppPath is joined at the call and not in the table, because the table is built during static
// initialization.
std::string SceneSoundFile(int32_t n) {
  if (n <= 0 || n >= SceneSoundCount) return {};
  return AppPath + SceneSoundFiles[size_t(n)];
}

Tym_Crunode::Tym_Crunode() : HoldTimes(1, 0), Stamp(Now()) {}

uint32_t Tym_Crunode::HoldTime(int32_t frame) const {
  return frame >= 0 && size_t(frame) < HoldTimes.size() ? HoldTimes[size_t(frame)] : 0;
}

// Only tests the stamp and does not restart it, so once the time has passed the answer stays true
// while slower actors finish. CompleteFrame and FadeStep restart it.
bool Tym_Crunode::HoldElapsed(uint32_t holdTime) const {
  return SceneIntervalPassed(holdTime, Stamp);
}

Tym_Efficacy::Tym_Efficacy() : A(1, 0), B(1, 0), C(1, 0), D(1, 0) {
  Timers.fill(Now());
}

uint8_t Tym_Efficacy::At(const std::vector<uint8_t>& bytes, int32_t frame) {
  return frame >= 0 && size_t(frame) < bytes.size() ? bytes[size_t(frame)] : 0;
}

bool Tym_Efficacy::TimerDue(int64_t interval, int32_t n) {
  return n >= 1 && n <= 4 && SceneTimerDue(Timers[size_t(n)], interval);
}

Tym_Talk::Tym_Talk() : Stamp(Now()) {}

bool Tym_Talk::Elapsed(int64_t duration) {
  return SceneTimerDue(Stamp, duration);
}

// Dresses the shared figure as the talk's speaker, hands it to the panel with the text, and then
// starts the talk's clock. Done stays 0 until Update sees that Duration has passed.
void Tym_Talk::Show() {
  if (SceneSpeaker) {
    if (Speaker == uint32_t(PlayerNpcId)) {
      if (Player) SceneSpeaker->Assign(*Player);
    } else {
      SceneSpeaker->Id = int32_t(Speaker);
      SceneSpeaker->BodyType = 0;
      TNpcRecordBytes record{};
      // The table is asked by 16-bit id, so a larger number must not get through: 65537 would be
      // cut to 1 and name another NPC. Without a lookup the record stays all zero, which gives
      // look 0.
      if (FNpc && Speaker <= 65535) {
        FNpc->GetRecord(uint16_t(Speaker), record);
        SceneSpeaker->SetName(FNpc->RecordName(FNpc->IndexOfId(uint16_t(Speaker))));
      }
      // The look is a little-endian word of which only the last three decimal digits count: bytes
      // 0xD2 0x04 make 1234, so LookNo is 234.
      SceneSpeaker->LookNo = uint16_t((record[18] | record[19] << 8) % 1000);
      // Four little-endian 32-bit values follow one another at offsets 22, 26, 30 and 34, one for
      // each dye group.
      for (int32_t g = 1; g <= 4; ++g) {
        const size_t at = 22 + 4 * size_t(g - 1);
        const uint32_t look = uint32_t(record[at]) | uint32_t(record[at + 1]) << 8 |
                              uint32_t(record[at + 2]) << 16 | uint32_t(record[at + 3]) << 24;
        THumManage::SeparatePatt(SceneSpeaker->Dyes, int32_t(look), g, 255);
      }
    }
  }
  if (Px_AskPanel) {
    std::string text;
    if (FTalk) {
      // Index 0 counts as not found, and the panel then opens with an empty text.
      const uint16_t record = FTalk->IndexOfId(uint16_t(TextId & 0xFFFF));
      if (record != 0 && record < FTalk->Records.size()) text = FTalk->Records[record].Text;
    }
    Px_AskPanel->SetSpeaker(SceneSpeaker, false);
    Px_AskPanel->ShowMessage(text, Duration, false, false);
    Px_AskPanel->Update();
  }
  Stamp = Now();
  Done = 0;
}

TMovie::TMovie(TDXDraw* display)
    : Timeline(std::make_unique<Tym_Crunode>()),
      Effects(std::make_unique<Tym_Efficacy>()),
      Display(display),
      Speaker(std::make_unique<THuman>(1)) {
  SceneSpeaker = Speaker.get();
  Ground = std::make_unique<Tym_Ground>(display, this);
  MainRole = std::make_unique<Tym_Role>(display, MainRoleKind, this);
  for (auto& role : Roles) role = std::make_unique<Tym_Role>(display, NpcRoleKind, this);
  for (auto& picture : Pictures) picture = std::make_unique<Tym_Picture>(display, this);
  for (auto& talk : Talks) talk = std::make_unique<Tym_Talk>();
  // Reset goes through the main role and every slot of Roles and Pictures, slot 0 included, so all
  // of them must exist by now.
  Reset();
}

TMovie::~TMovie() {
  // Cleared only while it still names this scene's figure, since a TMovie created later has
  // pointed it at its own.
  if (SceneSpeaker == Speaker.get()) SceneSpeaker = nullptr;
}

// Zero counts are what make the actors absent: the loops over roles, pictures and talks run from 1
// to their count. The objects themselves are kept and reused by the next Load.
void TMovie::Reset() {
  MainRolePresent = RoleCount = PictureCount = GroundPresent = TalkCount = 0;
  FrameCount = Frame = 0;
  Playing = 0;
  FadeLevel = 255;
  ShakeX = ShakeY = 0;
  ShakePhase = 0;
  MainRole->NpcId = PlayerNpcId;
  MainRole->Direction = 0;
  const TDateTime now = Now();
  auto resetRole = [now](Tym_Role& r) {
    r.SetPlace(0, 0, 0, 0);
    r.CurrentStep = r.LastStep = 0;
    r.SpeedKind = 2;
    r.MoveStamp = now;
  };
  resetRole(*MainRole);
  for (auto& role : Roles) resetRole(*role);
  for (auto& p : Pictures) {
    p->SetPlace(0, 0, 0, 0);
    p->CurrentStep = p->LastStep = 0;
    p->SpeedKind = 2;
    p->MoveStamp = now;
  }
}

void TMovie::Play(const std::string& FileName) {
  if (Playing == 1) {
    if (SceneQueue) SceneQueue->Add(FileName);
    return;
  }
  // Load changes nothing when the file is missing, so the counts already in the scene then remain
  // in force.
  Load(FileName);
  Frame = 0;
  Playing = 1;
  TalkShowing = Fading = EffectOnB = EffectOnC = 0;
  // Notes the music before the timeline can change it, as music bytes are first applied on
  // entering frame 1. Update plays this name again when the scene ends.
  if (SoundMode == 1) {
    if (Sound) MusicKey = Sound->MusicPlayer().FileName;
  } else if (Sound && Sound->Channels[MusicChannel]) {
    MusicKey = Sound->Channels[MusicChannel]->FileName();
  }
}

// With startFrame 3 and lastStep 2 the actor is due in frames 3, 4 and 5. The sum is made in 64
// bits because the start comes unchecked from the file and could overflow.
bool TMovie::IsDue(int32_t startFrame, int32_t lastStep) const {
  return startFrame <= Frame && int64_t(Frame) <= int64_t(startFrame) + lastStep;
}

// One frame shorter than IsDue at the front: start 3 and last step 2 show in frames 4 and 5. An
// actor whose last step is 0 is due once but not drawn.
bool TMovie::IsShown(int32_t startFrame, int32_t lastStep) const {
  return int64_t(startFrame) + 1 <= Frame && int64_t(Frame) <= int64_t(startFrame) + lastStep;
}

// Entries start at 1. The main role, 100 roles and 100 pictures fill at most 201 places, which the
// array just holds.
void TMovie::BuildDrawList() {
  int32_t n = 1;
  if (MainRolePresent > 0) DrawList[size_t(n++)] = {1, 1};
  for (int32_t r = 1; r <= RoleCount; ++r) DrawList[size_t(n++)] = {2, r};
  for (int32_t p = 1; p <= PictureCount; ++p) DrawList[size_t(n++)] = {3, p};
  DrawListCount = n - 1;
}

int32_t TMovie::DrawKey(const TSceneDrawEntry& e) const {
  switch (e.Kind) {
    case 1:
      return MainRole->Y;
    case 2:
      return Roles[size_t(e.Index)]->Y;
    case 3:
      return Pictures[size_t(e.Index)]->Y;
    default:
      return 0;
  }
}

void TMovie::SortDrawList() {
  BuildDrawList();
  // Each entry's key is taken once and moves with it: the sort changes the
  // entries' places, never the figures' positions.
  std::array<int32_t, std::tuple_size_v<decltype(DrawList)>> keys{};
  for (int32_t i = 1; i <= DrawListCount; ++i) keys[size_t(i)] = DrawKey(DrawList[size_t(i)]);
  // An exchange sort, so that entries of equal keys end where it always
  // left them. The key at i is held aside while the later ones are compared
  // with it, and the checked look-ups stay out of the inner loop: a scene of
  // 200 figures compares 20,000 pairs a frame.
  int32_t* const key = keys.data();
  TSceneDrawEntry* const entry = DrawList.data();
  const int32_t count = DrawListCount;
  // Smaller Y comes first, so figures further down are painted over those above. Equal keys may
  // change places: with keys 5, 5, 3 the third entry swaps with the first, leaving the second
  // ahead of the first. A stable sort would therefore alter which of two figures lies on top.
  for (int32_t i = 1; i <= count - 1; ++i) {
    int32_t least = key[i];
    for (int32_t j = i + 1; j <= count; ++j)
      if (key[j] < least) {
        std::swap(entry[i], entry[j]);
        std::swap(key[j], least);
      }
    key[i] = least;
  }
}

void TMovie::Draw() {
  SortDrawList();
  // Update sets DrawGround to 1 on each call and an effect may clear it again, so Draw has to come
  // after Update.
  if (DrawGround == 1) Ground->Draw();
  if (WeatherKind != 0 && EffectManage) EffectManage->DrawBack(WeatherKind);
  for (int32_t i = 1; i <= DrawListCount; ++i) {
    const TSceneDrawEntry& e = DrawList[size_t(i)];
    if (e.Kind == 1 || e.Kind == 2) {
      Tym_Role& role = e.Kind == 1 ? *MainRole : *Roles[size_t(e.Index)];
      if (!IsShown(role.StartFrame, role.LastStep)) continue;
      const uint8_t m = role.StepAt(role.CurrentStep).DrawMode;
      // Modes 1..3 paint a trail first, so the figure covers it, and draw the figure itself with
      // mode 0. Modes 4..6 have no trail and go to the figure's own drawing.
      if (m >= 1 && m <= 3) role.DrawTrail(m);
      role.Draw(false, 0, m >= 4 && m <= 6 ? m : 0);
    } else if (e.Kind == 3) {
      Tym_Picture& picture = *Pictures[size_t(e.Index)];
      if (IsShown(picture.StartFrame, picture.LastStep)) picture.Draw();
    }
  }
  if (WeatherKind != 0 && EffectManage) EffectManage->DrawFront(WeatherKind);
}
