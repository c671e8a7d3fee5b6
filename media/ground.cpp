/*
 * Holds the login backgrounds as compressed file bytes and turns one into RGB565 pixels when it is
 * first wanted. The constructor reads the files; Draw then goes through Chosen and Picture, which
 * decodes and caches, to DrawOn, which clips the picture and copies it row by row. A picture that
 * could not be had is kept as one without pixels.
 */
#include "media/ground.h"

#include <algorithm>
#include <cstring>

#include "core/frame_globals.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/jpeg_decoder.h"
#include "platform/random.h"

TGround* Ground = nullptr;

namespace {

// The file's bytes; none for a missing one.
std::vector<uint8_t> ReadPicture(const std::string& path) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, file)) {
    // A missing background leaves the screen to the windows; one that is
    // there and cannot be read (a folder, a link to nothing) is a damaged
    // game folder, and the player is told which file it is.
    if (EntryExists(path)) throw FileOpenError(path);
    file.clear();
  }
  return file;
}

// The first read yields the size, from which the pixel buffer is made, and the second fills it.
// Size and pixels are set together after both succeed, so a failure at either step gives an empty
// picture.
TGroundPicture DecodePicture(const std::vector<uint8_t>& file) {
  TGroundPicture picture;
  if (file.empty()) return picture;
  TIjlProperties jpeg;
  if (ijlInit(&jpeg) != ijlOk) return picture;
  jpeg.InputBytes = file.data();
  jpeg.InputSize = uint32_t(file.size());
  if (ijlRead(&jpeg, ijlReadParams) == ijlOk && jpeg.Width > 0 && jpeg.Height > 0) {
    std::vector<uint16_t> pixels(size_t(jpeg.Width) * size_t(jpeg.Height));
    jpeg.Region = TRect{0, 0, jpeg.Width, jpeg.Height};
    jpeg.OutputBytes = reinterpret_cast<uint8_t*>(pixels.data());
    jpeg.OutputWidth = jpeg.Width;
    jpeg.OutputHeight = jpeg.Height;
    jpeg.OutputPadding = 0;
    jpeg.OutputColour = ijlRgb565;
    if (ijlRead(&jpeg, ijlReadRegion) == ijlOk) {
      picture.Width = jpeg.Width;
      picture.Height = jpeg.Height;
      picture.Pixels = std::move(pixels);
    }
  }
  ijlFree(&jpeg);
  return picture;
}

}  // namespace

TGround::TGround() {
  for (int32_t n = 1; n <= GroundPictureCount; ++n)
    files_[size_t(n - 1)] = ReadPicture(AppPath + "pic\\" + "LogPic" + std::to_string(n) + ".jpg");
  Choice = Random(GroundPictureCount);
}

const TGroundPicture& TGround::Picture(size_t index) const {
  static const TGroundPicture none;
  if (index >= pictures_.size()) return none;
  if (!decoded_[index]) {
    pictures_[index] = DecodePicture(files_[index]);
    // Set after a failed decode too, so a damaged file is tried once and not every frame.
    decoded_[index] = true;
    std::vector<uint8_t>().swap(files_[index]);
  }
  return pictures_[index];
}

const TGroundPicture& TGround::Chosen() const {
  // % keeps the sign of Choice, so 6 is added before the second one: -1 gives 5, and 6 gives 0.
  const int32_t n = ((Choice % GroundPictureCount) + GroundPictureCount) % GroundPictureCount;
  return Picture(size_t(n));
}

void TGround::Draw() {
  if (TDirectDrawSurface* back = BackSurface()) DrawOn(*back);
}

void TGround::DrawOn(TDirectDrawSurface& surface) const {
  const TGroundPicture& picture = Chosen();
  if (picture.Pixels.empty()) return;
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!surface.Lock(bits, pitch)) return;
  // The visible part in surface coordinates. With X = -10, left is 0 and each row is read from
  // picture column 10.
  const int32_t left = std::max(X, 0), top = std::max(Y, 0);
  const int32_t right = int32_t(std::min<int64_t>(int64_t{X} + picture.Width, surface.Width()));
  const int32_t bottom = int32_t(std::min<int64_t>(int64_t{Y} + picture.Height, surface.Height()));
  for (int32_t y = top; y < bottom; ++y) {
    const uint16_t* from =
        picture.Pixels.data() + size_t(y - Y) * size_t(picture.Width) + size_t(left - X);
    // pitch counts bytes, so the row is found on a byte pointer before left is added in pixels.
    uint16_t* to =
        reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(bits) + ptrdiff_t{y} * pitch) + left;
    if (right > left) std::memcpy(to, from, size_t(right - left) * sizeof(uint16_t));
  }
  surface.Unlock();
}
