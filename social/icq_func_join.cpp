/*
 * Sets up the form hidden; NoteMailTime overwrites its stamp with the current FrameTime.
 */
#include "social/icq_func_join.h"

#include "core/frame_globals.h"

TVu_ICQFuncJoin* Vu_ICQFuncJoin = nullptr;

TVu_ICQFuncJoin::TVu_ICQFuncJoin() {
  Name = "Vu_ICQFuncJoin";
  Setup("IcqMsg", 0, 0, 0, 0);
  Visible = false;
}

void TVu_ICQFuncJoin::NoteMailTime() {
  LastMailStamp = FrameTime;
}
