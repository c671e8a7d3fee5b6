#pragma once
// TEventManage, the event engine of the maps, and the result of an event step
// that the server sends it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/events/event_objects.h"
#include "world/events/event_pack.h"

// The result of an event step as the server sends it (messages 20/1-20/6).
struct TEventResult {
  uint8_t Kind = 0;
  uint16_t Value1 = 0;
  uint8_t B3 = 0;
  uint8_t B4 = 0;
  uint8_t B5 = 0;
  uint16_t Value6 = 0;
  uint8_t B8 = 0;
  int32_t Amount = 0;
  uint16_t Value13 = 0;
};

// TEventManage: the event engine of the maps (global EventManage). Its
// tables (roles, events, doors, ...) are those the event pack's blobs fill.
// Not built yet: running the events: no scene is loaded on entering a map, and nothing is pending
// or drawn; it keeps the flags, the result and the pending entry that the server's replies set.
class TEventManage : public TEventTables {
 public:
  // Opens Data\Eve.Emg under the working folder and reads its index, once.
  void ReadPackIndex();
  // Reads the blob of the map (its decimal number) into the tables.
  void LoadEventFile(const std::string& MapName) { Pack.LoadEventFile(MapName, *this); }
  TEventPack Pack;

  // 20/42: the team sign-up reply of a tournament, told in the message panel.
  void ShowSignUpReply(const std::string& data);
  // Server messages, each handed the whole body; none changes anything yet.
  void ClearScene() {}
  void RunPending() {}
  void DrawIndicators() {}
  void DrawSpeech() {}
  void Process() {}

  // The event NPCs of the current map are MapNpcs[1..RoleCount].
  // The id and flag byte of each event NPC of the map, entry k at index k
  // (entry 0 unused); request 22/1 reports those of the 20000s with flag 1.
  struct TMapNpc {
    int32_t Id = 0;
    uint8_t Flag = 0;
  };
  std::vector<TMapNpc> MapNpcs;
  // The request waiting to be sent (its kind byte and value), the zone
  // clicked and the choice made.
  uint8_t PendingKind = 0;
  uint16_t PendingValue = 0;
  uint8_t ZoneKind = 0;
  uint16_t ZoneValue = 0;
  uint8_t Choice = 0;
  // The event flags that the server's replies set and the per-frame pass reads.
  bool EventRunning = false;
  // While an event's result runs, map clicks do nothing.
  uint8_t ResultRunning = 0;
  // Set when the engine took a mouse-down: the next mouse-up and double
  // click are not passed to the widgets.
  uint8_t Swallow = 0;
  // Not built yet: a map click while an event runs, and the event zones; no click is taken and no
  // zone is hit.
  void MouseDown() {}
  bool ClickZone() { return false; }
  // While set the engine sends nothing.
  bool AwaitingReply = false;
  bool DialogOpen = false;  // the NPC shop list is open
  // The per-frame pass sends 20/6 once neither a reply nor a dialog is awaited.
  bool ReportPending = false;
  bool EventShown = false;
  uint8_t NpcState = 0;     // of the talking NPC; 2 talking
  uint16_t CurrentNpc = 0;  // MapNpcs index of the NPC dealt with
  uint16_t EventKind = 0;
  int32_t TalkNpc = 0;  // MapNpcs index of the talking NPC
  std::string SpeechA;
  std::string SpeechB;
  TEventResult Result;
  uint8_t Byte52 = 0;
  // Runs the result in Result; the result kinds are not built yet.
  void Inter_RunResults() {}
  // Set when the running dialogue step of an NPC has finished.
  uint8_t StepFinished = 0;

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
  // Event maps are not read yet: entering one loads nothing.
  void EnterEventMap() {}
  // Shows the pending text; none is kept yet.
  void ShowPendingMessage() {}
  // Creates and places the event characters of the loaded map; with no
  // events read there are none.
  void LoadScene() {}
};

extern TEventManage* EventManage;
