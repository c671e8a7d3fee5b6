#include "social/icq_func_join.h"

#include "platform/clock.h"

TVu_ICQFuncJoin* Vu_ICQFuncJoin = nullptr;

void TVu_ICQFuncJoin::NoteMailTime() {
  MailTime = Now();
}
