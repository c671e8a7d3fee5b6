#include "spriteblit/blit_set.h"

namespace spriteblit {

bool CpuHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

Path BestPath() {
  return CpuHasAvx2() ? Path::Avx2 : Path::Sse2;
}

const BlitSet& BlitsFor(Path path) {
  switch (path) {
    case Path::Scalar:
      return ReferenceBlits();
    case Path::Avx2:
      if (CpuHasAvx2()) return Avx2Blits();
      break;
    case Path::Sse2:
      break;
  }
  return Sse2Blits();
}

}  // namespace spriteblit
