#pragma once
// The main interface's managers and per-frame windows: the game-master
// notices (TGmManage), the holiday quiz (TLv_Day55QuestManage), the menu bar
// (TQe_GamePlatform, global GamePlatform) and the quiz window (TEp_Question,
// global QuizForm); the last two are made by the start-up loader.
#include <cstdint>

#include "ui/gr_basic.h"

class TGmManage {};

class TLv_Day55QuestManage {
 public:
  void DrawDay55QuizForms() {}
};

class TQe_GamePlatform : public TPx_GrBasic {
 public:
  uint8_t Sliding = 0;
  void UpdateSlide() {}
};

class TEp_Question : public TPx_GrBasic {
 public:
  void Draw() {}
};

extern TGmManage* GmManage;
extern TLv_Day55QuestManage* Lv_Day55QuestManage;
extern TQe_GamePlatform* GamePlatform;
extern TEp_Question* QuizForm;
