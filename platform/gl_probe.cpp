/*
 * Decides whether OpenGL would be drawn by the processor by looking at environment variables and
 * device nodes. One sign of software drawing is enough, and the tests run from the cheapest on,
 * stopping at the first that answers.
 */
#include "platform/gl_probe.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool EnvironmentSaysTrue(const char* name) {
  const char* v = std::getenv(name);
  // An empty variable counts as unset; any text outside the list below, such as "2", counts as
  // true.
  if (!v || !*v) return false;
  static constexpr const char* No[] = {"0", "false", "no", "n"};
  for (const char* no : No)
    if (strcasecmp(v, no) == 0) return false;
  return true;
}

bool MesaToldToUseSoftware() {
  if (EnvironmentSaysTrue("LIBGL_ALWAYS_SOFTWARE")) return true;
  const char* gallium = std::getenv("GALLIUM_DRIVER");
  if (!gallium) return false;
  static constexpr const char* Soft[] = {"llvmpipe", "softpipe", "swr"};
  for (const char* soft : Soft)
    if (strcasecmp(gallium, soft) == 0) return true;
  return false;
}

// A device the program may render on: a render node of the kernel's
// graphics drivers, or the device of NVIDIA's own driver.
bool GraphicsDeviceNodeExists() {
  if (access("/dev/nvidia0", R_OK | W_OK) == 0) return true;
  DIR* dir = opendir("/dev/dri");
  if (!dir) return false;
  bool found = false;
  while (dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
    // Existence is not enough: a node such as renderD128 that this process may not read and write
    // is passed over.
    if (access((std::string("/dev/dri/") + entry->d_name).c_str(), R_OK | W_OK) == 0) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}
}  // namespace

bool GlDrawnInSoftware(bool onX, bool xOffersDirectRendering) {
  return MesaToldToUseSoftware() || !GraphicsDeviceNodeExists() || (onX && !xOffersDirectRendering);
}
