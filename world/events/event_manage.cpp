#include "world/events/event_manage.h"

#include "platform/files.h"

TEventManage* EventManage = nullptr;

void TEventManage::ReadPackIndex() {
  Pack.ReadPackIndex(GetCurrentDir() + "\\Data\\Eve.Emg");
}
