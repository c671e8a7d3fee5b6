#include "spriteblit/blit_set.h"

#include <cstdlib>

#include "platform/code_paths.h"

namespace spriteblit {

// The processor's features are read here before the runtime's own
// initialiser may have run: the exports pick their set while the library is
// loaded.
bool CpuHasAvx2() {
  __builtin_cpu_init();
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

bool CpuHasAvx512() {
  __builtin_cpu_init();
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vl");
  return has;
}

bool Runs(Path path) {
  switch (path) {
    case Path::Scalar:
    case Path::Sse2:
      return true;
    case Path::Avx2:
      return CpuHasAvx2();
    case Path::Avx512:
      return CpuHasAvx512();
  }
  return false;
}

Path ChoosePath(const char* requested) {
  // SSE2 runs everywhere, so the scalar reference is taken only when named.
  return ChooseNamedPath(requested, {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}, PathName,
                         Runs);
}

Path BestPath() {
  static const Path path = ChoosePath(std::getenv("SPRITEBLIT_PATH"));
  return path;
}

const char* PathName(Path path) {
  switch (path) {
    case Path::Scalar:
      return "scalar";
    case Path::Sse2:
      return "sse2";
    case Path::Avx2:
      return "avx2";
    case Path::Avx512:
      return "avx512";
  }
  return "";
}

const BlitSet& BlitsFor(Path path) {
  if (!Runs(path)) path = ChoosePath(nullptr);
  switch (path) {
    case Path::Scalar:
      return ReferenceBlits();
    case Path::Sse2:
      return Sse2Blits();
    case Path::Avx2:
      return Avx2Blits();
    case Path::Avx512:
      return Avx512Blits();
  }
  return Sse2Blits();
}

}  // namespace spriteblit
