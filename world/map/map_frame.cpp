/*
 * Keeps the visible part of the mini-map image in step with the player or the arrow buttons, and
 * paints it with its marks. The scroll offset in SmallMap is the shared state: Update sets it
 * within the image's bounds, and the drawing helpers use it to turn image positions into positions
 * in the view. Follow decides whether the player's position or the arrows move that offset. Draw
 * hands its helpers the screen position of the view's top left corner, inside the border.
 */
#include "world/map/map_frame.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "media/picture_store.h"
#include "platform/display.h"
#include "ui/button.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

Tpx_MapFrame* px_MapFrame = nullptr;

namespace {

// Dx and Dy serve twice: they place the arrow on the border and give the direction it scrolls.
struct TArrow {
  const char* Picture;
  int32_t Dx;
  int32_t Dy;
};
constexpr std::array<TArrow, 8> ArrowKinds = {{{"Btn_Arrow_nW", -1, -1},
                                               {"Btn_Arrow_n", 0, -1},
                                               {"Btn_Arrow_nE", 1, -1},
                                               {"Btn_Arrow_w", -1, 0},
                                               {"Btn_Arrow_e", 1, 0},
                                               {"Btn_Arrow_SW", -1, 1},
                                               {"Btn_Arrow_s", 0, 1},
                                               {"Btn_Arrow_sE", 1, 1}}};
constexpr int32_t ArrowSide = 14;
// Between the bottom-left and the bottom arrows.
constexpr int32_t FollowButtonLeft = 20;
constexpr int32_t PointWidth = 9;
constexpr int32_t PointHeight = 10;
constexpr uint16_t ScreenRectPixel = 0xF800;  // red, RGB 255, 0, 0

// The image goes where the picture store draws the frame's pictures.
TDirectDrawSurface* TargetSurface() {
  if (PicDB && PicDB->DXDraw) return PicDB->DXDraw->Surface();
  return BackSurface();
}

}  // namespace

Tpx_MapFrame::Tpx_MapFrame() {
  Name = "px_MapFrame";
  Setup("panel17", MapFrameLeft, MapFrameTop, MapFrameWidth, MapFrameHeight, true, 0, 0, 50, 50);
  CanRollUp = true;
  if (PicDB) {
    GpsIcon = PicDB->GetIndex("Icon_GPS");
    if (GpsIcon == -1) {
      PicDB->FindInPacks("Icon_GPS", 0, 0);
      GpsIcon = PicDB->GetIndex("Icon_GPS");
    }
  }
  FollowButton = new TPx_FixedButton(this);
  FollowButton->Setup("btn_015", FollowButtonLeft, Height - 18, 16, 16, true, 0, 0, 16, 16);
  FollowButton->CanFocus = false;
  FollowButton->OnLeftUp = [this] {
    Follow = !Follow;
    SetArrowsVisible(!Follow);
  };
  // The arrows sit on the border: the corners and the middles of the sides.
  for (size_t i = 0; i < ArrowKinds.size(); ++i) {
    const TArrow& kind = ArrowKinds[i];
    // Dx + 1 counts halves of the free width: with Width 160 the arrows stand at x 0, 73 and 146,
    // and with Height 130 at y 0, 58 and 116.
    const int32_t x = (kind.Dx + 1) * (Width - ArrowSide) / 2;
    const int32_t y = (kind.Dy + 1) * (Height - ArrowSide) / 2;
    auto* arrow = new TPx_FixedButton(this);
    arrow->Setup(kind.Picture, x, y, ArrowSide, ArrowSide, true, 0, 0, ArrowSide, ArrowSide);
    arrow->CanFocus = false;
    Arrows[i] = arrow;
  }
  SetArrowsVisible(false);
  SmallMap.Frame = this;
}

void Tpx_MapFrame::SetArrowsVisible(bool Flag) {
  for (TPx_FixedButton* arrow : Arrows) arrow->SetVisible(Flag);
}

void Tpx_MapFrame::SetMap(TMap* map) {
  SmallMap.SetMap(map);
  Follow = true;
}

void Tpx_MapFrame::SaveAndClear() {
  SmallMap.Clear();
}

void Tpx_MapFrame::ShowSmall() {
  Large = false;
  SetPosition(MapFrameLeft, MapFrameTop);
  SetSize(MapFrameWidth, MapFrameHeight);
  // Comes after SetSize because the button's top is taken from the new Height: 130 - 18 = 112.
  FollowButton->Setup("btn_015", FollowButtonLeft, Height - 18, 16, 16, true, 0, 0, 16, 16);
  SetArrowsVisible(false);
  Follow = false;
  SmallMap.Clear();
}

void Tpx_MapFrame::DrawSmallMap() {
  SmallMap.Explore();
}

void Tpx_MapFrame::ReceivePing(const std::string& data) {
  SmallMap.StartPing(TBodyReader::Message(data, 1).U32());
}

void Tpx_MapFrame::Update() {
  if (!Visible) return;
  TPx_SmallMap& m = SmallMap;
  // The speeds are assigned, not added, so if several arrows qualify the last in the list decides.
  // Following ends too, so the else branch below uses the speed in the same frame.
  for (size_t i = 0; i < Arrows.size(); ++i)
    if (Arrows[i]->Visible && Arrows[i]->ButtonState == 2) {
      SpeedX = ArrowKinds[i].Dx * MapFrameScrollSpeed;
      SpeedY = ArrowKinds[i].Dy * MapFrameScrollSpeed;
      Follow = false;
    }
  // The largest offset that still fills the view. An image smaller than the view would give a
  // negative number; 0 keeps the bounds in the order std::clamp requires.
  const int32_t maxX = std::max(0, m.BufferWidth - m.ShowWidth);
  const int32_t maxY = std::max(0, m.BufferHeight - m.ShowHeight);
  if (Follow && Player) {
    // Centres the player, then stops at the edges: X 3000 at Zoom 10 in a view 154 wide gives 300
    // - 77 = 223, cut to 196 if the image is 350 wide.
    m.ScrollX = std::clamp(Player->X / m.Zoom - m.ShowWidth / 2, 0, maxX);
    m.ScrollY = std::clamp(Player->Y / m.Zoom - m.ShowHeight / 2, 0, maxY);
  } else {
    m.ScrollX = std::clamp(m.ScrollX + SpeedX, 0, maxX);
    m.ScrollY = std::clamp(m.ScrollY + SpeedY, 0, maxY);
    // Used up each frame, so scrolling stops as soon as no arrow is held.
    SpeedX = SpeedY = 0;
  }
}

void Tpx_MapFrame::Draw() {
  TPx_Form::Draw();
  if (RolledUp) return;
  const TPoint origin = GetScreenPos();
  if (PicDB && GpsIcon != -1) PicDB->Draw(GpsIcon, origin.X, origin.Y, true);
  const int32_t x = origin.X + MapFrameBorder, y = origin.Y + MapFrameBorder;
  DrawImage(x, y);
  DrawScreenRect(x, y);
  const bool marks = Player && Player->InMiniMapMode();
  // The party comes first so that the player's red point covers a blue one at the same place.
  if (marks) DrawPartyPoints(x, y);
  if (Player) {
    if (marks)
      DrawPoint(SmallMap.IconPointRed, TRect{0, 0, PointWidth, PointHeight}, Player->X, Player->Y,
                x, y);
    else
      DrawPoint(SmallMap.IconThrowDown, TRect{0, 20, PointWidth, 20 + PointHeight}, Player->X,
                Player->Y, x, y);
  }
  if (SmallMap.PlacePing(x, y)) SmallMap.Ping.Draw(false);
}

void Tpx_MapFrame::DrawImage(int32_t x, int32_t y) {
  const TPx_SmallMap& m = SmallMap;
  TDirectDrawSurface* back = TargetSurface();
  if (!back || m.Image.empty()) return;
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!back->Lock(bits, pitch)) return;
  // Near the image's right or lower edge fewer columns and rows are left than the view has;
  // reading on would run into the next row or past the end.
  const int32_t w = std::min(m.ShowWidth, m.BufferWidth - m.ScrollX);
  const int32_t h = std::min(m.ShowHeight, m.BufferHeight - m.ScrollY);
  for (int32_t j = 0; j < h; ++j) {
    const int32_t sy = y + j;
    // Rows off the surface are skipped rather than ending the method, so a successful Lock is
    // always followed by Unlock.
    if (sy < 0 || sy >= back->Height()) continue;
    const uint16_t* src = m.Image.data() + size_t(m.ScrollY + j) * size_t(m.BufferWidth);
    uint16_t* row = bits + size_t(sy) * size_t(pitch / 2);
    for (int32_t i = 0; i < w; ++i) {
      const int32_t sx = x + i;
      if (sx >= 0 && sx < back->Width()) row[sx] = src[m.ScrollX + i];
    }
  }
  back->Unlock();
}

void Tpx_MapFrame::DrawScreenRect(int32_t x, int32_t y) {
  const TPx_SmallMap& m = SmallMap;
  TDirectDrawSurface* back = TargetSurface();
  if (!back) return;
  const int32_t left = m.ScreenRect.Left - m.ScrollX + m.OffsetX;
  const int32_t top = m.ScreenRect.Top - m.ScrollY + m.OffsetY;
  const int32_t right = m.ScreenRect.Right - m.ScrollX + m.OffsetX;
  const int32_t bottom = m.ScreenRect.Bottom - m.ScrollY + m.OffsetY;
  // The outline is all or nothing: a rectangle partly outside the view is left out, not cut, and
  // so is an empty one.
  if (left < 0 || top < 0 || right > m.ShowWidth || bottom > m.ShowHeight || left >= right ||
      top >= bottom)
    return;
  back->FillRect(TRect{x + left, y + top, x + right, y + top + 1}, ScreenRectPixel);
  back->FillRect(TRect{x + left, y + bottom - 1, x + right, y + bottom}, ScreenRectPixel);
  back->FillRect(TRect{x + left, y + top, x + left + 1, y + bottom}, ScreenRectPixel);
  back->FillRect(TRect{x + right - 1, y + top, x + right, y + bottom}, ScreenRectPixel);
}

void Tpx_MapFrame::DrawPoint(int32_t icon, const TRect& src, int32_t worldX, int32_t worldY,
                             int32_t x, int32_t y) {
  const TPx_SmallMap& m = SmallMap;
  // The point's middle column marks the place, and its lower edge ends just above it: X 1000 at
  // Zoom 10 with ScrollX 20 and no offset gives 100 - 20 - 4 = 76, so columns 76..84 centre on 80.
  const int32_t px = worldX / m.Zoom - m.ScrollX - 4 + m.OffsetX;
  const int32_t py = worldY / m.Zoom - m.ScrollY - 10 + m.OffsetY;
  if (px < 0 || py < 0 || px + PointWidth > m.ShowWidth || py + PointHeight > m.ShowHeight) return;
  if (PicDB && icon != -1) PicDB->DrawRect(icon, x + px, y + py, src, true);
}

// In state 1 the player's own member list is used, in the other nonzero states that of the leader,
// who must be found on the map; without him no party point is drawn.
void Tpx_MapFrame::DrawPartyPoints(int32_t x, int32_t y) {
  if (!Player || Player->TeamState == 0) return;
  const TRect src{0, 0, PointWidth, PointHeight};
  const TBasePlayer* leader = Player;
  if (Player->TeamState != 1) {
    const TPlayers* other = HumManage ? HumManage->OnMap(Player->LeaderId) : nullptr;
    if (!other) return;
    leader = other;
  }
  DrawPoint(SmallMap.IconPointBlue, src, leader->X, leader->Y, x, y);
  // Members is read from index 1, so its last usable index is size - 1: a MemberCount of 5 with
  // five entries stops at 4, and an empty list gives -1 and no round.
  const int32_t count = std::min<int32_t>(leader->MemberCount, int32_t(leader->Members.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t id = leader->Members[size_t(i)].Id;
    const TBasePlayer* member = nullptr;
    if (id == Player->Id)
      member = Player;
    else if (HumManage)
      member = HumManage->OnMap(id);
    if (member) DrawPoint(SmallMap.IconPointBlue, src, member->X, member->Y, x, y);
  }
}
