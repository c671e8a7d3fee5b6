#pragma once
// TGround: the login background (global Ground), one of six full-screen
// pictures pic\LogPic1.jpg .. pic\LogPic6.jpg drawn every frame behind the
// login windows while the client is offline. Picture Choice mod 6 + 1 is
// drawn; raising Choice by one shows the next in turn.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDirectDrawSurface;

constexpr int32_t GroundPictureCount = 6;

// A login background decoded once into RGB565, top row first.
struct TGroundPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint16_t> Pixels;
};

class TGround {
 public:
  // Reads the six pictures' files in order and picks one at random. A
  // picture that is missing or cannot be decoded stays empty and draws
  // nothing; one that is there but cannot be read (a folder, a link to
  // nothing) raises EFileError naming it.
  TGround();
  TGround(const TGround&) = delete;
  TGround& operator=(const TGround&) = delete;

  // The chosen picture at its own size at (X, Y) on the back surface of the
  // main window's display; the rest of the surface is left as it was.
  void Draw();
  const TGroundPicture& Chosen() const;
  // LogPic1 .. LogPic6 by index 0 .. 5, decoded when first asked for: one
  // of the six is shown at a time, and decoding all of them was a good part
  // of the main window's start.
  const TGroundPicture& Picture(size_t index) const;

  int32_t X = 0;
  int32_t Y = 0;
  int32_t Choice = 0;

 private:
  void DrawOn(TDirectDrawSurface& surface) const;

  mutable std::array<std::vector<uint8_t>, GroundPictureCount> files_;  // until decoded
  mutable std::array<TGroundPicture, GroundPictureCount> pictures_;
  mutable std::array<bool, GroundPictureCount> decoded_{};
};

extern TGround* Ground;
