#pragma once
// The holiday quiz (TLv_Day55QuestManage, global Lv_Day55QuestManage).
#include <string>

// Not built yet: the holiday quiz: its windows are not drawn and the wrong-answer message changes
// nothing.
class TLv_Day55QuestManage {
 public:
  void DrawDay55QuizForms() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWrongAnswer(const std::string&) {}
};

extern TLv_Day55QuestManage* Lv_Day55QuestManage;
