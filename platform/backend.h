#pragma once
// Every stand-in of the platform layer has a real back end (SDL2, GTK 3, the
// audio device) and a headless twin for tests. The choice is made once, at
// start, before any stand-in is created; the default is headless, so only the
// program itself asks for the real one.

enum class TBackendKind { Headless, Real };

void SelectBackend(TBackendKind kind);
TBackendKind CurrentBackend();
inline bool HeadlessBackend() {
  return CurrentBackend() == TBackendKind::Headless;
}
