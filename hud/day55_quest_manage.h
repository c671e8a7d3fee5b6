#pragma once
// TLv_Day55QuestManage (global Lv_Day55QuestManage, made with the main window): drives the three
// holiday quiz windows each frame and shows the quiz's verdict. It keeps nothing.
#include <string>

class TLv_Day55QuestManage {
 public:
  // Each frame: the ordinary, the hard and the stage-choice windows, in this order.
  void DrawDay55QuizForms();
  // Message 16/25: the verdict in the message panel.
  void ShowResult(const std::string& data);
};

extern TLv_Day55QuestManage* Lv_Day55QuestManage;
