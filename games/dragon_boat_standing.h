#pragma once
// TTq_DragonBoatStanding: the standings window of the dragon-boat race
// (global Tq_DragonBoatStanding, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TTq_DragonBoatStanding : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevStandings(const std::string&) {}
};

extern TTq_DragonBoatStanding* Tq_DragonBoatStanding;
