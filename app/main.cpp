#include "platform/application.h"
#include "platform/backend.h"

// Placeholder entry until the start-up sequence lands.
int main() {
  SelectBackend(TBackendKind::Real);
  TApplication app;
  Application = &app;
  Application = nullptr;
  return 0;
}
