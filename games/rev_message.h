#pragma once
// The level change requests and replies (TTq_RevMessage, global Tq_RevMessage),
// made by the start-up loader.
#include <string>

// Not built yet: the level change replies; they change nothing.
class TTq_RevMessage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevLevelInfo(const std::string&) {}
  void RevRefusal(const std::string&) {}
};

extern TTq_RevMessage* Tq_RevMessage;
