#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/main_window.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "world/player/player.h"

std::array<std::array<int32_t, GridRows>, GridColumns> TileSpeed{};

namespace {
// The kinds that go from step 1 upwards end here; the even kinds start here
// and count down to 1.
constexpr int FadeSteps = 15;
constexpr int FrozenSteps = 20;
constexpr uint8_t LastKind = 14;
// The fades darken nothing on this map: its scene is dark by itself.
constexpr uint16_t UnfadedMap = 11009;

// One full turn in 256 entries; the wave kinds read a quarter of it.
const std::array<double, 256>& SineTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = std::sin(2.0 * std::numbers::pi * double(i) / 256.0);
    return t;
  }();
  return table;
}

// The squeezes and slides ease along the first quarter turn: 3 at step 1,
// 64 (the wave's top, exactly 1) at step 20.
double Wave(int step) {
  return SineTable()[size_t(64 * step / 20) & 255];
}

int32_t FrameW() {
  return ScreenWidth;
}
int32_t FrameH() {
  return ScreenHeight;
}
int32_t FramePitch() {
  return int32_t(ScreenWidth) * 2;
}
constexpr int32_t TilePitch = GridTileSize * 2;

bool OddKind(uint8_t kind) {
  return kind % 2 == 1;
}

void RunDone(TForm1& form) {
  if (!form.OnTransitionDone) return;
  // Cleared before it runs, so that a callback may leave the next one.
  auto done = std::move(form.OnTransitionDone);
  form.OnTransitionDone = nullptr;
  done();
}

void Finish(TForm1& form, uint8_t kind) {
  form.TransKind = 0;
  form.TransStep = 0;
  form.ShowFrozen = 0;
  if (kind >= 3 && kind <= 6) {
    delete[] FrozenBuf;
    FrozenBuf = nullptr;
  } else if (kind >= 7 && kind <= LastKind) {
    form.freeGridBuf();
  }
  RunDone(form);
}

void Darken(int step) {
  if (Player && Player->MapNo == UnfadedMap) return;
  fv_Clipper_Alpha_Fill(FrameW(), FrameH(), StillBuf, FramePitch(), 0, 0, FrameW(), FrameH(),
                        fv_ARGB(uint32_t(12 * step), 0, 0, 0), 0);
}

// Takes what the world has just drawn as the picture the kind animates; from
// now on the frame loop leaves the frame buffer empty.
void Freeze(TForm1& form, uint8_t kind) {
  if (kind <= 6) {
    form.CopyBufToStillBuf();
  } else {
    form.CopyBufToGridBuf();
    for (int c = 0; c < GridColumns; ++c) {
      for (int r = 0; r < GridRows; ++r) {
        const int32_t spread = 10 * Random(4);
        TileSpeed[size_t(c)][size_t(r)] = kind == 13 ? spread + 30 - 2 * r : spread + 2 * r;
      }
    }
  }
  std::memset(StillBuf, 0, size_t(ScreenWidth) * ScreenHeight * 2);
  form.ShowFrozen = 1;
}

// The frozen picture scaled into the rectangle; the scaling blit does not
// clip, so the rectangle is kept inside the frame.
void DrawScaled(fv_Rect dest) {
  if (!FrozenBuf) return;
  dest.left = std::max(dest.left, 0);
  dest.top = std::max(dest.top, 0);
  dest.right = std::min(dest.right, FrameW());
  dest.bottom = std::min(dest.bottom, FrameH());
  const fv_Rect whole{0, 0, FrameW(), FrameH()};
  fv_Reduce_Blt(StillBuf, FrozenBuf, FramePitch(), FramePitch(), &dest, &whole);
}

// Every tile drawn whole at its own place moved by offset(c, r), clipped at
// the screen's edges.
template <typename Offset>
void DrawTilesMoved(Offset offset) {
  const fv_Rect tile{0, 0, GridTileSize, GridTileSize};
  for (int c = 0; c < GridColumns; ++c) {
    for (int r = 0; r < GridRows; ++r) {
      const uint16_t* pixels = GridBuf[size_t(c)][size_t(r)];
      if (!pixels) continue;
      const TPoint d = offset(c, r);
      fv_Clipper_Blt(FrameW(), FrameH(), StillBuf, pixels, FramePitch(), TilePitch,
                     GridTileSize * c + d.X, GridTileSize * r + d.Y, &tile);
    }
  }
}

void DrawStep(uint8_t kind, int s) {
  const double wave = Wave(s);
  switch (kind) {
    case 3:
    case 4: {
      const int32_t v = int32_t(wave * s * 15);
      DrawScaled({0, v, FrameW(), FrameH() + 1 - v});
      break;
    }
    case 5:
    case 6: {
      const int32_t h = int32_t(wave * s * 20);
      DrawScaled({h, 0, FrameW() - int32_t(wave * s * 20 + 1.0), FrameH()});
      break;
    }
    case 7:
    case 8: {
      // The tiles shrink about their own centres and never leave the screen.
      const fv_Rect inner{s, s, GridTileSize + 1 - s, GridTileSize + 1 - s};
      for (int c = 0; c < GridColumns; ++c) {
        for (int r = 0; r < GridRows; ++r) {
          const uint16_t* pixels = GridBuf[size_t(c)][size_t(r)];
          if (!pixels) continue;
          fv_Normal_Blt(StillBuf, pixels, FramePitch(), TilePitch, GridTileSize * c + s,
                        GridTileSize * r + s, &inner);
        }
      }
      break;
    }
    case 9:
    case 10: {
      const int32_t d = int32_t(wave * s * 40);
      const int32_t even = kind == 9 ? d : -d;
      DrawTilesMoved([&](int, int r) { return TPoint{r % 2 == 0 ? even : -even, 0}; });
      break;
    }
    case 11:
    case 12: {
      const int32_t e = int32_t(wave * (s - 1) * 30);
      const int32_t even = kind == 11 ? e : -e;
      DrawTilesMoved([&](int c, int) { return TPoint{0, c % 2 == 0 ? even : -even}; });
      break;
    }
    case 13:
      DrawTilesMoved([&](int c, int r) {
        return TPoint{0, (s - 1) * TileSpeed[size_t(c)][size_t(r)]};
      });
      break;
    case 14:
      DrawTilesMoved([&](int c, int r) { return TPoint{0, -s * TileSpeed[size_t(c)][size_t(r)]}; });
      break;
    default:
      break;
  }
}
}  // namespace

void TForm1::StartTransition(uint8_t kind) {
  RunDone(*this);
  TransKind = kind;
  ShowFrozen = 0;
  TransStep = 1;
  if (kind == 2) {
    TransStep = FadeSteps;
  } else if (kind >= 4 && kind <= LastKind && kind % 2 == 0) {
    TransStep = FrozenSteps;
  }
}

void TForm1::Transition() {
  const uint8_t kind = TransKind;
  if (kind == 0) return;
  const int s = TransStep;
  // A kind without steps would never end by itself and its callback would
  // wait for the next transition: it ends at once instead.
  if (kind > LastKind || !StillBuf) {
    Finish(*this, kind);
    return;
  }

  if (kind == 1) {
    if (s > FadeSteps) return;
    Darken(s);
    if (s < FadeSteps) {
      ++TransStep;
      return;
    }
    // Told first, so that what the callback draws is frozen with the dark
    // frame; the world then stays hidden behind it until the next transition.
    RunDone(*this);
    CopyBufToStillBuf();
    ShowFrozen = 1;
    TransKind = 0;
    TransStep = 0;
    return;
  }
  if (kind == 2) {
    if (s > 0) Darken(s);
    if (s <= 1) {
      Finish(*this, kind);
      return;
    }
    --TransStep;
    return;
  }

  if (s < 1 || s > FrozenSteps) {
    Finish(*this, kind);
    return;
  }
  const bool odd = OddKind(kind);
  if (s == (odd ? 1 : FrozenSteps)) Freeze(*this, kind);
  DrawStep(kind, s);
  if (s == (odd ? FrozenSteps : 1)) {
    Finish(*this, kind);
    return;
  }
  TransStep = uint8_t(odd ? s + 1 : s - 1);
}
