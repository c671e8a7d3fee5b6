/*
 * Holds the chosen back end in one process-wide variable.
 */
#include "platform/backend.h"

namespace {
TBackendKind g_backend = TBackendKind::Headless;
}

void SelectBackend(TBackendKind kind) {
  g_backend = kind;
}
TBackendKind CurrentBackend() {
  return g_backend;
}
