#pragma once
// The main interface's managers and per-frame windows: the game-master
// notices (TGmManage), the holiday quiz (TLv_Day55QuestManage), the menu bar
// (TQe_GamePlatform, global GamePlatform) and the quiz window (TEp_Question,
// global QuizForm); the last two are made by the start-up loader.
#include <cstdint>
#include <string>

#include "ui/form.h"

class TGmManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ShowMuteState(const std::string&) {}
  void ShowPlayerPosition(const std::string&) {}
  void ShowIdNameList(const std::string&) {}
  void RevInfoLines(const std::string&) {}
  void ShowMuteDetails(const std::string&) {}
  void ShowMuteRemaining(const std::string&) {}
  void ShowMuteNotice(const std::string&) {}
  void ShowNameLookup(const std::string&) {}
  void ShowNameLookup2(const std::string&) {}
  void RevGmNotice(const std::string&) {}
  void RevPrivateMessage(const std::string&) {}
  void RevPublicMessage(const std::string&) {}
};

class TLv_Day55QuestManage {
 public:
  void DrawDay55QuizForms() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWrongAnswer(const std::string&) {}
};

class TQe_GamePlatform : public TPx_Form {
 public:
  uint8_t Sliding = 0;
  void UpdateSlide() {}
};

class TEp_Question : public TPx_Form {
 public:
  void Draw() {}
  // Messages 16/20 and 16/21: the question, and the right and wrong counts.
  virtual void SetQuestion(const std::string&) {}
  void SetScore(const std::string&) {}
};

extern TGmManage* GmManage;
extern TLv_Day55QuestManage* Lv_Day55QuestManage;
extern TQe_GamePlatform* GamePlatform;
extern TEp_Question* QuizForm;
