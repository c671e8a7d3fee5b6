// Arbitrary bytes as the whole of Data\Eve.Emg: the index is read, then the
// blob of the map the first index entry names (or map 12003's) is read into
// the event tables and freed the way the scene clearing frees it. Whatever
// the counts say, every count stays within its table and each object is
// freed once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dialogs.h"
#include "world/events/event_manage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TEventManage* const manage = new TEventManage;
  manage->Clear();
  manage->Pack.ReadPackIndex(std::vector<uint8_t>(data, data + size));
  // An odd input asks for a map the index may lack, which takes 12003's blob.
  manage->LoadEventFile(manage->Pack.HasIndex() && size % 2 == 0 ? manage->Pack.Names[0] : "3");
  const TEventManage& m = *manage;
  if (m.RoleCount < 0 || size_t(m.RoleCount) > RoleLimit || m.EventCount > EventLimit ||
      m.DoorCount > DoorLimit || m.MineCount > MineLimit || m.FightCount > FightLimit ||
      m.SurfaceCount > SurfaceLimit || m.GoodsCount > GoodsLimit ||
      m.EntryPointCount > EntryPointLimit || m.PairRecordCount > PairRecordLimit)
    __builtin_trap();
  for (int32_t i = 1; i <= m.RoleCount; ++i)
    if (!m.Roles[size_t(i)]) __builtin_trap();
  for (size_t i = 1; i <= m.SurfaceCount && i <= SurfaceLimit; ++i)
    if (m.Surfaces[i] && m.Surfaces[i]->EntryCount > 20) __builtin_trap();
  for (int32_t i = 1; i <= m.RoleCount; ++i) manage->FreeRoleEvents(*m.Roles[size_t(i)]);
  for (size_t i = 1; i <= m.DoorCount; ++i) manage->FreeDoorEvents(*m.Doors[i]);
  for (size_t i = 1; i <= m.MineCount; ++i) manage->FreeMineEvents(*m.Mines[i]);
  for (size_t i = 0; i <= EventLimit; ++i) manage->FreeEvent(i);
  // The entry points and pair records are emptied by the next input's Clear.
  // The messages shown are nobody's to read here; they must not pile up.
  DialogRecorder().Clear();
  return 0;
}
