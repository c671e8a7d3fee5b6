#pragma once
#include <string>

// TEventManage: the event engine of the maps (global EventManage). Until
// events are read there is no scene, and nothing is pending or drawn.
class TEventManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ShowSignUpReply(const std::string&) {}
  void ClearScene() {}
  void RunPending() {}
  void DrawIndicators() {}
  void DrawSpeech() {}
  void Process() {}
};

extern TEventManage* EventManage;
