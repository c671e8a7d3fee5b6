#pragma once
// TVu_ICQFuncJoin: a small form on the picture "IcqMsg" (global Vu_ICQFuncJoin, made by the
// start-up loader) that keeps the frame tick of the last friend mail; nothing shows it.
#include "ui/form.h"

class TVu_ICQFuncJoin : public TPx_Form {
 public:
  TVu_ICQFuncJoin();

  double LastMailStamp = 0;  // frame tick of the last friend mail (14/1)
  double Interval = 200.0;

  void NoteMailTime();
};

extern TVu_ICQFuncJoin* Vu_ICQFuncJoin;
