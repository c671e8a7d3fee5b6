#pragma once
// TTq_RevMessage: the level change paid with points: the server's offer asked in the question
// panel, OK confirmed with 66/31, and the server's refusals (global Tq_RevMessage, made by the
// start-up loader).
#include <string>

class TTq_RevMessage {
 public:
  // 66/31: the levels gained and the points needed, asked without a time limit.
  void RevLevelInfo(const std::string& data);
  // 66/32: the reason 1..3 in the message panel; other reasons nothing.
  void RevRefusal(const std::string& data);
  void SendConfirm();
};

extern TTq_RevMessage* Tq_RevMessage;
