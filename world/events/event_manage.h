#pragma once
// TEventManage, the event engine of the maps, and the result of an event step
// that the server sends it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/types.h"
#include "world/events/event_objects.h"
#include "world/events/event_pack.h"

class THuman;
class TMapNpc;

// The result of an event step as the server sends it (messages 20/1-20/6,
// body bytes 2..16).
struct TEventResult {
  uint8_t Source = 0;
  uint16_t ResultId = 0;
  uint8_t Param = 0;
  uint8_t Kind = 0;  // 0..6
  uint8_t Sub = 0;
  uint16_t Target = 0;  // a role, an item or a task-item entry, by kind
  uint8_t Op = 0;
  int32_t Value = 0;  // a count, seconds, a scene number or a packed cell, by kind
  uint16_t Ref = 0;   // a talk id, a fight or a surface, by kind
};

// TEventManage: the event engine of the maps (global EventManage). Its
// tables (roles, events, doors, ...) are those the event pack's blobs fill;
// the roles of the current map stand in MapNpcs as their characters.
class TEventManage : public TEventTables {
 public:
  TEventManage();
  ~TEventManage();
  TEventManage(const TEventManage&) = delete;
  TEventManage& operator=(const TEventManage&) = delete;

  // Opens Data\Eve.Emg under the working folder and reads its index, once.
  void ReadPackIndex();
  // Reads the blob of the map (its decimal number) into the tables.
  void LoadEventFile(const std::string& MapName) { Pack.LoadEventFile(MapName, *this); }
  TEventPack Pack;
  bool PackTried = false;

  // 20/42: the team sign-up reply of a tournament, told in the message panel.
  void ShowSignUpReply(const std::string& data);
  // The map entry: moves the local player to Entry and loads the map's
  // events; a map number below 10000 leaves everything as it is.
  void EnterEventMap();
  // Reads the blob of the local player's map and places its roles, door
  // lights and mines in world pixels.
  void LoadScene();
  // Frees the roles' characters and every object of the scene.
  void ClearScene();
  // Shows the arrival name once, then chooses the map's music.
  void ShowPendingMessage();
  // Every door light turns through its frames alike.
  static constexpr uint8_t DoorLightLevel = 24, DoorLightFrames = 6;
  static constexpr uint32_t DoorLightFrameMs = 300;
  // Where the light of door n stands on the map (its marker plus the map's origin); none for a
  // door without a light marker.
  std::optional<TPoint> DoorLightPlace(size_t n) const;

  // The position checks of every world frame: doors walked into, roles
  // touched, trigger areas and the chase.
  void Process();
  // Asks for the next step of the talk once the step is finished.
  void RunPending();
  // The event markers over the doors that carry one.
  void DrawIndicators();
  // The per-frame speech of an event NPC or the player draws nothing.
  void DrawSpeech() {}
  // A speaker's line, "name: text", cut into at most five lines.
  void DrawTalkText(const std::string& Name, const std::string& Text, int32_t Top, int32_t Left,
                    int32_t LineHeight, int32_t LineWidth);
  // A click on the world: continues a talk or starts one with the hovered role.
  void MouseDown();
  // A click on a door zone; true when it started a door talk.
  bool ClickZone();
  void TurnToSpeaker();
  void RestoreSpeakerPose();

  // Replies of code 20 that hold, continue and end the talk, each handed
  // the whole body.
  void RevDoorsSuspended(const std::string&);  // 20/7
  void EndTalk(const std::string&);            // 20/8
  void RevStepDone(const std::string&);        // 20/10, 20/11, 20/13-20/17
  void RevTalkHeld(const std::string&);        // 20/12

  // Runs Result (messages 20/1-20/6).
  void Inter_RunResults();
  // The answers of a question or a service window, request 20/9.
  void AnswerOk();
  void AnswerCancel();
  void AnswerClose();
  void AnswerChoice(int32_t Index);
  // The answer code of choice Index: 30..39, then 61..69 and on.
  static uint8_t ChoiceCode(int32_t Index);
  // The text with every "||" taken out.
  static std::string ExpandTalkText(const std::string& Text);

  // The id and flag byte of each event NPC of the map, entry k at index k
  // (entry 0 unused); request 22/1 reports those of the 20000s with flag 1.
  struct TMapNpc {
    int32_t Id = 0;
    uint8_t Flag = 0;
  };
  std::vector<TMapNpc> MapNpcs;

  // The talk request (20/1-20/3): the way it started (1 click, 2 touch,
  // 3 trigger area), sent as its second byte, and the role; the door talk
  // (20/4): 8 walked into, 4 clicked, and the door's number. Choice is the
  // answer of 20/9.
  uint8_t PendingKind = 0;
  uint16_t PendingValue = 0;
  uint8_t ZoneKind = 0;
  uint16_t ZoneValue = 0;
  uint8_t Choice = 0;
  // The talk's kind, role and door under the names the notices read them by.
  uint8_t& NpcState = PendingKind;
  uint16_t& CurrentNpc = PendingValue;
  uint16_t& EventKind = ZoneValue;
  // From the start of a talk until the server ends it (20/8).
  bool EventRunning = false;
  // While an event's result runs, map clicks do nothing.
  uint8_t ResultRunning = 0;
  // Set when the engine took a mouse-down: the next mouse-up and double
  // click are not passed to the widgets.
  uint8_t Swallow = 0;
  // A request is on its way; while set the engine sends nothing.
  bool AwaitingReply = false;
  // A question or service window of a result waits for its answer.
  bool DialogOpen = false;
  // The step has finished: the next frame asks for the next one (20/6).
  bool ReportPending = false;
  // Set by 20/7: no door is entered until the talk ends.
  bool EventShown = false;
  int32_t TalkNpc = 0;  // MapNpcs index of the talking role
  std::string SpeechA;  // what the NPC of the current result says
  std::string SpeechB;  // what the player or a follower says
  TEventResult Result;
  uint8_t Byte52 = 0;  // which rows of the list window 20/52 hides

  // The event-map entry that message 12 leaves pending, and its target.
  uint8_t EntryPending = 0;
  struct TEntryRecord {
    uint16_t MapNo = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Flag = 0;
    std::string Name;  // at most 20 characters
  } Entry;
  uint8_t EntrySecond = 0;
  // The event records by scene index; the first byte of each is its entry flag.
  std::vector<std::array<uint8_t, 37>> EventRecords;

  // The speaker of the current result: its screen position and MapNpcs index.
  int32_t SpeakerX = 0;
  int32_t SpeakerY = 0;
  uint16_t SpeakerIndex = 0;
  // The role or door that started the talk, and the maps of the talk and the door talk.
  const void* TriggerObject = nullptr;
  uint16_t TalkMap = 0;
  uint16_t DoorMap = 0;
  uint16_t CurrentDoor = 0;
  uint16_t NotedDoor = 0;
  uint16_t NotedDoorMap = 0;
  // The chase a result starts.
  uint8_t ChaseActive = 0;
  int32_t ChaserIndex = 0;
  uint8_t Caught = 0;
  const TFight* CurrentFight = nullptr;
  const TSurface* CurrentSurface = nullptr;
  TDateTime LastCheckTime = 0;
  int32_t LastCheckX = 0;
  int32_t LastCheckY = 0;
  // The speaking role has been turned toward the player, from SavedPose.
  uint8_t FacingChanged = 0;
  uint8_t SavedPose = 0;
  int32_t MarkerPicture = -1;
  int32_t SmallMarkerPicture = -1;
  double MarkerTick = 0;
  double MarkerInterval = 100;
  uint8_t MarkerFrame = 0;
  uint8_t MarkerLevel = 30;

 private:
  // The characters the scene made, which MapNpcs points at while they live.
  std::array<std::unique_ptr<::TMapNpc>, RoleLimit + 1> made_;
  ::TMapNpc* MakeNpc(size_t i, int32_t pickId);
  void FreeNpc(size_t i);
  // The character of role i, null outside the roles or for an empty entry.
  ::TMapNpc* RoleNpc(int64_t i) const;
  void PlaceRole(int32_t i);
  void AddDoorLights();
  void CheckDoors();
  void CheckTouch();
  void CheckChase();
  void CheckAreas();
  void StartTalk(int32_t role, uint8_t kind, uint8_t subCode);
  void StartDoorTalk(uint16_t door, uint8_t kind);
  void SendAnswer(uint8_t answer);
  // Speaker position, facing and SpeakerIndex of a result (kinds 1 and 6).
  void SetSpeakerOf(uint16_t target, bool testCategory);
  void RunPlain();
  void RunSpeech();
  void RunWalk();
  void RunScene();
  void RunSurface();
};

extern TEventManage* EventManage;
