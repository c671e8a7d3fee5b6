#include <cstdio>
#include <exception>

#include "core/startup_windows.h"
#include "items/roll_egg_table.h"
#include "media/tex_pic_rects.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/core_dumps.h"
#include "platform/files.h"
#include "platform/forms.h"

int main(int, char** argv) {
  // Before anything the player types can be in memory; the settings may
  // allow cores again.
  ForbidCoreDumps();
  SelectBackend(TBackendKind::Real);
  TApplication application;
  Application = &application;
  application.ExeName = argv[0];
  SetAppPathFromExe(argv[0]);
  // The texture layouts of small pictures come from the cut table, read once
  // before any window exists.
  LoadCutsTable();
  int status = 0;
  try {
    if (!InitFormsToolkit()) throw EFormsError("no display can be opened");
    // The item unit's start-up, before any window: the egg prizes.
    Ko_ThingInitialization();
    status = RunClient();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "client: %s\n", e.what());
    status = 1;
  }
  Application = nullptr;
  return status;
}
