#pragma once
// TPx_Mp3PlayerForm: in-game MP3 player window (mp3s folder, play list file) (global
// Px_Mp3PlayerForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, its playback and its lists;
// stopping and clearing change nothing.
class TPx_Mp3PlayerForm : public TPx_Form {
 public:
  void StopPlayback() {}
  void ClearLists() {}
};

extern TPx_Mp3PlayerForm* Px_Mp3PlayerForm;
