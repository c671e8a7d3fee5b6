#pragma once
// The choice among the code paths of a piece built for several processor
// levels (spriteblit's blits, the path search's flood): the fastest path the
// processor runs, unless a name, read from the environment for diagnosis,
// asks for another it runs. Header only and standard C++ only, so that
// spriteblit, which links nothing of the client, chooses the same way.
#include <cstring>
#include <initializer_list>

// Of paths, slowest first (the first runs everywhere), the one named
// requested when runs(path) holds for it; otherwise (no name, an unknown
// one, or a path this processor cannot run) the last that runs. Names are
// matched exactly, as name(path) gives them.
template <typename Path, typename Name, typename Runs>
Path ChooseNamedPath(const char* requested, std::initializer_list<Path> paths, Name&& name,
                     Runs&& runs) {
  Path fastest = *paths.begin();
  for (Path p : paths) {
    if (!runs(p)) continue;
    if (requested != nullptr && std::strcmp(requested, name(p)) == 0) return p;
    fastest = p;
  }
  return fastest;
}
