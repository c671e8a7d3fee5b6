#pragma once
// TMovie: a story scene, a short film played in place of the map view from
// a file sty\<name>.sty: a ground that pans, roles that walk and act,
// animated pictures, talks in the question panel, fades, shakes, zooms,
// weather, sounds and music, on a timeline of numbered frames. A timeline
// frame lasts until every actor due in it has reached its step's goal and
// the frame's hold time has passed; a talk holds it while it shows. The
// running scene is CurrentMovie; SceneQueue holds the files waiting to play.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/string_list.h"
#include "world/events/scene_ground.h"
#include "world/events/scene_picture.h"
#include "world/events/scene_role.h"

class TBodyReader;
class TDXDraw;
class THuman;

constexpr int32_t SceneActorLimit = 100;  // roles, pictures and talks, 1..100
constexpr int32_t SceneSoundCount = 133;  // SceneSoundFiles 0..132

// The hold time of every timeline frame.
class Tym_Crunode {
 public:
  Tym_Crunode();
  std::vector<uint32_t> HoldTimes;  // frame 0 first
  TDateTime Stamp = 0;              // when the current frame began
  // The hold time of a frame; 0 for a frame the file did not give.
  uint32_t HoldTime(int32_t frame) const;
  bool HoldElapsed(uint32_t holdTime) const;
};

// The effect bytes of every timeline frame and the effect timers.
class Tym_Efficacy {
 public:
  Tym_Efficacy();
  std::vector<uint8_t> A, B, C, D;
  std::array<TDateTime, 5> Timers{};  // 1..4
  // The byte of a frame in one of the four arrays; 0 for a frame the file did not give.
  static uint8_t At(const std::vector<uint8_t>& bytes, int32_t frame);
  bool TimerDue(int64_t interval, int32_t n);
};

class Tym_Talk {
 public:
  Tym_Talk();
  uint32_t Speaker = 10001;  // 65535 the local player, otherwise an NPC id
  uint32_t TextId = 10001;
  int32_t StartFrame = 0;
  int32_t Duration = 0;  // ms
  uint8_t Done = 0;
  TDateTime Stamp = 0;
  bool Elapsed(int64_t duration);
  void Show();
};

struct TSceneDrawEntry {
  int32_t Kind = 0;  // 1 the main role, 2 a role, 3 a picture
  int32_t Index = 0;
};

class TMovie {
 public:
  explicit TMovie(TDXDraw* display);
  ~TMovie();
  TMovie(const TMovie&) = delete;
  TMovie& operator=(const TMovie&) = delete;

  int32_t MainRolePresent = 0;
  int32_t RoleCount = 0;
  int32_t PictureCount = 0;
  int32_t GroundPresent = 0;
  int32_t TalkCount = 0;
  uint8_t Playing = 0;
  std::unique_ptr<Tym_Ground> Ground;
  std::unique_ptr<Tym_Role> MainRole;
  std::array<std::unique_ptr<Tym_Role>, SceneActorLimit + 1> Roles;
  std::array<std::unique_ptr<Tym_Picture>, SceneActorLimit + 1> Pictures;
  std::array<std::unique_ptr<Tym_Talk>, SceneActorLimit + 1> Talks;
  std::unique_ptr<Tym_Crunode> Timeline;
  std::unique_ptr<Tym_Efficacy> Effects;
  std::array<TSceneDrawEntry, 2 * SceneActorLimit + 2> DrawList{};  // 1..201
  int32_t Frame = 0;
  int32_t FrameCount = 0;
  uint8_t TalkShowing = 0;
  uint8_t DrawGround = 0;
  uint8_t WeatherKind = 0;  // 0 none, else the weather kind drawn over the scene
  uint8_t Fading = 0;
  uint8_t EffectOnB = 0;
  uint8_t EffectOnC = 0;
  int32_t ShakeX = 0;
  int32_t ShakeY = 0;
  uint8_t ShakePhase = 0;
  int32_t ShakeInterval = 0;
  std::string MusicKey;  // the music that played when the scene began
  TDXDraw* Display;
  // The figure beside the scene's talks, which SceneSpeaker names while this scene lives.
  std::unique_ptr<THuman> Speaker;

  void Reset();
  // Starts the scene of the file (a full path), or queues the file while a scene plays.
  void Play(const std::string& FileName);
  void Load(const std::string& FileName);
  // Once per display frame while the movie mode is 1 or 3, in this order.
  void Update();
  void Draw();
  void SortActors() { SortDrawList(); }
  void SortDrawList();
  void BuildDrawList();
  void FadeStep();
  // Channel 'B' or 'C'.
  void EffectStep(char channel);

 private:
  // Each step of the timeline's frame completion; false when the frame
  // waits (a talk was just shown).
  bool CompleteFrame();
  void ApplyEffectBytes();
  // Due in the frames StartFrame..StartFrame + LastStep.
  bool IsDue(int32_t startFrame, int32_t lastStep) const;
  // Drawn in the frames StartFrame + 1..StartFrame + LastStep.
  bool IsShown(int32_t startFrame, int32_t lastStep) const;
  int32_t DrawKey(const TSceneDrawEntry& entry) const;
  void LoadRole(TBodyReader& in, Tym_Role& role, bool main);
  void LoadPicture(TBodyReader& in, Tym_Picture& picture);
  void LoadGround(TBodyReader& in);
  void LoadTimeline(TBodyReader& in);
};

extern TMovie* CurrentMovie;
extern TStringList* SceneQueue;
extern int32_t FadeLevel;
extern int32_t SceneWidth;
extern int32_t SceneHeight;
extern int32_t DrawListCount;
extern THuman* SceneSpeaker;
// Sounds and music of the scenes, relative to the program folder; entry 0 is none.
extern const std::array<std::string, SceneSoundCount> SceneSoundFiles;
// The full path of sound n, empty for 0 and for a number past the table.
std::string SceneSoundFile(int32_t n);
