// A fighter's life, its timed moves and facing, the point helpers the effects aim with, its
// move step, its drawing with the model offsets, the information box and the catch helpers.
#include "fight/fight_hum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_number.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "world/characters/overlay_text.h"
#include "world/player/player.h"

namespace {
// The constructor starts a fighter in this action, before any move or fight state sets another.
constexpr uint8_t ReadyAction = 16;
// FaceAlong leaves the pose of this category, and of the next one, as it is, so none of the moves
// turn such a figure.
constexpr uint8_t KeepFacingCategory = 12;
// Figures of this category also count as facing 2 whatever their pose, and cast from their own
// cell.
constexpr uint8_t OwnCellCategory = 16;
constexpr uint8_t ChildFigureCategory = 53;
// How many sideways candidates the cast and free points try: more than there are fighters, so
// that one of them is always nobody's target.
constexpr int32_t FightCandidates = 2 * FighterPlaces + 2;

bool FightIn(int32_t v, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// The point in an offset direction from (x, y) for a facing, with the row offset r and the
// column offset c; direction 0 (and any direction past 4) is the point itself.
TPoint OffsetFrom(int32_t x, int32_t y, uint8_t facing, uint8_t direction, TPoint r, TPoint c) {
  // The facing turns the whole offset round. With r = (10, 5), direction 1 from (100, 100) gives
  // (110, 105) for facing 2 and (90, 95) for facing 1. The column offset takes opposite signs on x
  // and y because columns slope the other way from rows.
  const int32_t s = facing == 2 ? 1 : -1;
  switch (direction) {
    case 1:
      return {x + s * r.X, y + s * r.Y};
    case 2:
      return {x - s * r.X, y - s * r.Y};
    case 3:
      return {x + s * c.X, y - s * c.Y};
    case 4:
      return {x - s * c.X, y + s * c.Y};
    default:
      return {x, y};
  }
}

// The k-th candidate of a sideways search: k = 1 the point itself, even k shifted by m steps
// one way, odd k by m steps the other, m = k div 2.
TPoint Candidate(TPoint at, int32_t k, TPoint step) {
  // With step (31, 15), k = 2 gives (+31, -15), k = 3 gives (-31, +15) and k = 4 gives (+62, -30),
  // so the search spreads outward from the point by turns.
  const int32_t m = k / 2;
  if (k == 1) return at;
  if (k % 2 == 0) return {at.X + m * step.X, at.Y - m * step.Y};
  return {at.X - m * step.X, at.Y + m * step.Y};
}

// The first candidate that no fighter is heading to.
TPoint FreeCandidate(TPoint at, TPoint step) {
  if (!FightField) return at;
  for (int32_t k = 1; k <= FightCandidates; ++k) {
    const TPoint p = Candidate(at, k, step);
    if (FightField->FighterHeadingTo(p.X, p.Y) == -1) return p;
  }
  // Only reached when every candidate is some fighter's target; the caller then gets the unshifted
  // point.
  return at;
}

// Where a large figure's picture stands away from its point, by model.
struct TModelShift {
  uint16_t Model;
  int32_t Dx, Dy;
};
// Added to the drawing point in Draw for figures whose Kind is not 2: model 320 is drawn 200
// pixels right of and 245 below its point.
constexpr TModelShift ModelShifts[] = {{320, 200, 245}, {321, 169, 131}, {322, 27, 205},
                                       {323, 193, 335}, {324, 193, 263}, {325, 67, 331},
                                       {509, 193, 340}, {510, 185, 222}, {511, 39, 331}};

// Not built yet: the world's test of which models wear the siege-war uniform, and the look sets
// that take its look (9, 1, 0); no figure takes the uniform.
void PutOnSiegeUniform(THuman&) {}

// After the second rebirth a player's class name follows its element.
std::string ClassSuffix(const THuman& h) {
  // The empty first entry keeps Career usable as the index; a Career of 0 or past the table gives
  // no suffix.
  static constexpr const char* ClassNames[] = {"", "จอมยุทธ", "จอมทัพ", "กุนซือ", "เซียน"};
  if (h.RebirthStage() != 2 || h.Career < 1 || h.Career >= std::size(ClassNames)) return "";
  return "/" + cp874(ClassNames[h.Career]);
}

// The fighter's status icons that are on, in their order, each in the status bar's picture of
// its kind, side by side from (x, y).
void DrawStatusIcons(const TFightHum& f, int32_t x, int32_t y) {
  if (!PicDB || !Px_MainStatus) return;
  int32_t n = 0;
  for (size_t i = 0; i < f.StatusIcons.size(); ++i) {
    if (f.StatusIcons[i].Flag == 0) continue;
    // Icon i uses picture i + 1, while n counts only the icons drawn. With flags 0 and 3 on, they
    // stand at x and x + 20, without a gap.
    PicDB->Draw(Px_MainStatus->BuffPictures[i + 1], x + 20 * n, y, true);
    ++n;
  }
}

const char* const ElementNames[] = {"ไม่มี", "ดิน", "น้ำ", "ไฟ", "ลม", "จิต"};

bool OnlyWatching() {
  return Player && Player->FightState == 4;
}
}  // namespace

TPoint RowOffsetOf(int32_t d) {
  // The angle is worked out once. A distance of 75 gives (67, 35): the distance runs along the
  // sloped line, not along x.
  static const double a = std::atan(RowSlope);
  return {RoundEven(d * std::cos(a)), RoundEven(d * std::sin(a))};
}

TPoint ColumnOffsetOf(int32_t d) {
  static const double b = std::atan(ColumnSlope);
  return {RoundEven(d * std::cos(b)), RoundEven(d * std::sin(b))};
}

TPoint SplitBySlope(double r, double d) {
  // Dividing by n keeps the length of the two parts together at d: slope 0.75 and d = 50 give n =
  // 1.25 and the parts (40, 30).
  const double n = std::sqrt(1 + r * r);
  return {RoundEven(d / n), RoundEven(d * r / n)};
}

TFightHum::TFightHum(int32_t place) : THuman(place) {
  DrawTint = 0;
  DrawOption = 1;
  // The base class must be named here, since this class has a method Frame that hides the field.
  THuman::Frame = uint8_t(Random(3));
  Action = ReadyAction;
  Speed = FightSpeed;
  SkillId = 10000;
}

TFightHum::~TFightHum() {
  // Item pictures still queued are handed to the field before the fighter goes; with no field they
  // are dropped.
  FlushItemThrows();
}

void TFightHum::Assign(const THuman& source) {
  THuman::Assign(source);
  // Kind 1 is kept as 2, so tests on 2 here, as in DoubleClick, cover both. This has to follow the
  // base Assign.
  Kind = source.Kind == 1 ? 2 : source.Kind;
  NameMark = source.NameMark;
}

void TFightHum::ChangeStat(uint8_t code, uint8_t subtract, int32_t value) {
  const int32_t now = GetStat(code);
  // Any subtract value other than 1 adds, and the sum is not limited here.
  SetStat(code, subtract == 1 ? now - value : now + value, 0);
}

void TFightHum::AddItemThrow(uint8_t row, uint8_t column, uint16_t itemId) {
  ItemThrows.push_back({row, column, itemId});
}

bool TFightHum::SetPose(uint8_t action, uint8_t pose, int32_t time) {
  // True means the time since MoveTime is over, and then nothing is set. Until then each call sets
  // the action and lock again and gives false. A negative time counts as 0, so it is over at once.
  // The unsigned difference stays right when the tick counter wraps.
  if (GetTickCount() - MoveTime >= uint32_t(std::max(time, 0))) return true;
  SetAction(action);
  PoseLock = pose;
  return false;
}

void TFightHum::FlushItemThrows() {
  while (!ItemThrows.empty()) {
    // Taken from the back, so the last item queued flies first. The copy is needed because the
    // entry is gone after the pop.
    const TItemThrow t = ItemThrows.back();
    ItemThrows.pop_back();
    if (FightField) FightField->FlyItemPicture(Row, Column, t.ItemId, t.Row, t.Column);
  }
}

void TFightHum::WalkTo(int32_t x, int32_t y, bool face) {
  if (face) Pose = FaceToward(x, y);
  MoveMode = 1;
  TargetX = x;
  TargetY = y;
  // UpdateMove measures its step from this stamp; with an old one the first step would cover the
  // time spent standing too.
  MoveTime = GetTickCount();
}

void TFightHum::RunTo(int32_t x, int32_t y, bool face) {
  if (face) Pose = FaceToward(x, y);
  MoveMode = 2;
  Jumping = 1;
  TargetX = x;
  TargetY = y;
  ScreenX = X;
  ScreenY = Y;
  // The leap's length in a straight line: (30, 40) away gives 50. A leap to the fighter's own
  // point has no span, so it is not a leap at all.
  JumpSpan = uint16_t(RoundEven(std::hypot(double(x) - X, double(y) - Y)));
  if (JumpSpan == 0) Jumping = 0;
  MoveTime = GetTickCount();
}

void TFightHum::JumpTo(int32_t x, int32_t y, bool face) {
  // The facing must be taken before X and Y change: afterwards the point would be the fighter's
  // own, and FaceAlong would keep the old pose.
  if (face) Pose = FaceToward(x, y);
  MoveMode = 3;
  // Position, target and screen point change together, so the next UpdateMove finds nothing left
  // to walk.
  TargetX = X = ScreenX = x;
  TargetY = Y = ScreenY = y;
  MoveTime = GetTickCount();
}

void TFightHum::JumpToFacing(int32_t x, int32_t y, int32_t x2, int32_t y2) {
  JumpTo(x, y, false);
  Pose = FaceAlong(x, y, x2, y2);
}

uint8_t TFightHum::FaceToward(int32_t x, int32_t y) const {
  return FaceAlong(X, Y, x, y);
}

uint8_t TFightHum::FaceAlong(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  if (NpcCategory == KeepFacingCategory || NpcCategory == OwnCellCategory) return Pose;
  // A point on the fighter itself has no direction: the facing stays.
  if (x1 == x2 && y1 == y2) return Pose;
  const uint8_t d = DirectionTo(x1, y1, x2, y2);
  const uint8_t group = PoseGroup(Pose);
  // Idle groups hold the full direction, the others only two: direction 5 becomes 5 in an idle
  // group and 1 in any other. FacingByPose reads both back as facing 2.
  return AddPose(group, IsIdleAction(group) ? d : uint8_t(d <= 3 ? 0 : 1));
}

uint8_t TFightHum::FacingByPose() const {
  if (NpcCategory == OwnCellCategory) return 2;
  const uint8_t d = PoseDirection(Pose);
  if (IsIdleAction(PoseGroup(Pose))) return d <= 3 ? 1 : 2;
  return d == 0 ? 1 : 2;
}

uint8_t TFightHum::FacingByRow() const {
  return Row <= 1 ? 2 : 1;
}

namespace {
TPoint CellOf(const TFightHum& h, uint8_t row, uint8_t column) {
  // Without a field, or for a cell outside it, the fighter's present position stands in for the
  // cell.
  if (!FightField || row >= FieldRows || column >= FieldColumns) return {h.X, h.Y};
  const TFightCell& cell = FightField->Cells[row][column];
  return {cell.X, cell.Y};
}
}  // namespace

TPoint TFightHum::GetOffsetPoint(uint8_t direction, int32_t d) const {
  return OffsetFrom(X, Y, FacingByPose(), direction, RowOffsetOf(d), ColumnOffsetOf(d));
}

TPoint TFightHum::GetCellOffsetPoint(uint8_t direction, int32_t d) const {
  const TPoint at = GetCellPoint();
  // Based on the cell and its row, so the point stays put while the fighter moves or turns, unlike
  // that of GetOffsetPoint.
  return OffsetFrom(at.X, at.Y, FacingByRow(), direction, RowOffsetOf(d), ColumnOffsetOf(d));
}

TPoint TFightHum::GetGridOffsetPoint(uint8_t row, uint8_t column, uint8_t direction,
                                     int32_t d) const {
  const TPoint at = CellOf(*this, row, column);
  // The facing is that of this fighter's own row, not of the row passed in.
  return OffsetFrom(at.X, at.Y, FacingByRow(), direction, RowOffsetOf(d), ColumnOffsetOf(d));
}

TPoint TFightHum::GetCellPoint() const {
  return CellOf(*this, Row, Column);
}

TPoint TFightHum::GetPointToward(int32_t x, int32_t y, int32_t maxDistance) const {
  const double dx = double(X) - x;
  const double dy = double(Y) - y;
  const double d = std::min(std::hypot(dx, dy), double(maxDistance));
  // The cap on d keeps the point from passing the aim. From (0, 0) toward (30, 40) with a maximum
  // of 25 the result is (15, 20). The 0.001 avoids a division by zero on a vertical line; the
  // signs are put back below.
  const TPoint o = SplitBySlope(std::fabs(dy / (dx + 0.001)), d);
  return {x >= X ? X + o.X : X - o.X, y >= Y ? Y + o.Y : Y - o.Y};
}

TPoint TFightHum::GetCastPoint() const {
  if (NpcCategory == OwnCellCategory) return GetCellPoint();
  const TPoint r = RowOffsetOf(75);
  TPoint anchor;
  // Each side starts from a fixed cell, not from the caster's: cell (2, 2) less (67, 35) for side
  // 1, cell (1, 2) plus (67, 35) otherwise. The search then steps along the column by (31, 15).
  if (Side == 1) {
    const TPoint cell = CellOf(*this, 2, 2);
    anchor = {cell.X - r.X, cell.Y - r.Y};
  } else {
    const TPoint cell = CellOf(*this, 1, 2);
    anchor = {cell.X + r.X, cell.Y + r.Y};
  }
  return FreeCandidate(anchor, ColumnOffsetOf(35));
}

TPoint TFightHum::GetFreeOffsetPoint(uint8_t direction, int32_t d) const {
  // FacingByRow does not look at the category, so the fixed facing 2 has to be chosen here.
  const uint8_t facing = NpcCategory == OwnCellCategory ? 2 : FacingByRow();
  const TPoint across = ColumnOffsetOf(15);
  const TPoint at = OffsetFrom(X, Y, facing, direction, RowOffsetOf(d), across);
  return FreeCandidate(at, across);
}

void TFightHum::UpdateMove() {
  // An index equal to the count means the path is finished; only the plain target then matters.
  if (WaypointCount > 0 && WaypointIndex != WaypointCount) {
    NextWaypoint();
    if (WaypointIndex != WaypointCount) {
      Idle = false;
      Pose = DirectionTo(X, Y, TargetX, TargetY);
    }
  }
  Idle = X == TargetX && Y == TargetY;
  StepX = 0;
  StepY = 0;
  const uint32_t now = GetTickCount();
  const uint32_t elapsed = now - MoveTime;
  // Renewed on each call, so a step covers only the time since the last one: 16 ms at 0.36 gives 6
  // pixels.
  MoveTime = now;
  const int32_t d = RoundEven(elapsed * Speed);
  const int32_t ax = std::abs(TargetX - X);
  const int32_t ay = std::abs(TargetY - Y);
  // Both axes must be within the step. With d = 6, a target 5 and 3 away is reached exactly, which
  // also ends a leap. StepX and StepY stay 0 on this path.
  if (d > ax && d > ay) {
    X = ScreenX = TargetX;
    Y = ScreenY = TargetY;
    Idle = true;
    Jumping = 0;
    return;
  }
  // The longer axis moves by the whole step, the shorter one in proportion.
  double sx, sy;
  if (ay > ax) {
    sx = d / (0.001 + ay / (0.001 + ax));
    sy = d;
  } else {
    // With d = 6 and 40 by 20 to go, the step is 6 by 3. The small terms avoid a division by zero.
    // Here d is no more than the longer distance, so neither axis passes its target.
    sx = d;
    sy = d / (0.001 + ax / (0.001 + ay));
  }
  StepX = ax == 0 ? 0 : RoundEven(std::min(sx, double(d)));
  StepY = ay == 0 ? 0 : RoundEven(std::min(sy, double(d)));
  if (TargetX < X) StepX = -StepX;
  if (TargetY < Y) StepY = -StepY;
  X += StepX;
  Y += StepY;
  ScreenX = X;
  ScreenY = Y;
}

void TFightHum::DoubleClick() {
  if (Kind != 2 || !Player || Player->OnSurvivalBattlefield()) return;
  const bool commanding = FightField && FightField->CommandedFighter != -1;
  // While a fighter is being commanded a double click sets no whisper target, unless the player is
  // only watching.
  if ((OnlyWatching() || !commanding) && Px_InputBar) Px_InputBar->SetWhisperTarget(Id);
}

void TFightHum::Frame() {
  UpdateMove();
  // On false this object has been freed, so not even its numbers may be touched.
  if (!AnimateState()) return;
  UpdateNumbers();
}

void TFightHum::Draw() {
  if (!Present || !Visible) return;
  const int32_t place = PlaceIndex();
  if (FightField) {
    const TPoint shake = FightField->ShakeOffset;
    SetFightValue({uint32_t(shake.X), uint32_t(shake.Y)});
  }
  // The shifts below are for this drawing only. The point is put back after the figure, otherwise
  // a model's shift would add up from frame to frame.
  const int32_t x = ScreenX;
  const int32_t y = ScreenY;
  if (EffectState == 2) {
    ScreenX = ShakeX;
    ScreenY = ShakeY;
  }
  if (Player && Player->SiegeFlag && Side == 1) PutOnSiegeUniform(*this);
  if (Kind != 2) {
    for (const TModelShift& s : ModelShifts) {
      if (s.Model != LookNo) continue;
      ScreenX += s.Dx;
      ScreenY += s.Dy;
    }
  }
  // Comes after the model shifts because it replaces the height outright.
  if (RideFlag != 0 && Player && Player->FightState != 0 && FightField && place >= 0 &&
      place < FighterPlaces && FightField->Seals[size_t(place)])
    ScreenY = FightField->Seals[size_t(place)]->Lights[6]->Y;
  DrawFigure(1, DrawOption, 255, uint32_t(DrawTint));
  if (NpcCategory == ChildFigureCategory && PicDB) {
    // A leaping figure's head is measured from JumpY. The icon moves left by 4 pixels for each
    // byte of the name: 10 bytes put it 66 pixels left of the figure's point.
    const int32_t head = (Jumping ? JumpY : ScreenY) - FigureHeight;
    PicDB->DrawColorKey(PicDB->GetIndex("icon_Child"), ScreenX - 4 * int32_t(Name.size()) - 26,
                        head - 17);
  }
  ScreenX = x;
  ScreenY = y;
  if (!FightField || place < 0 || place >= FighterPlaces) return;
  const size_t p = size_t(place);
  if (FightField->Attacks[p]) FightField->Attacks[p]->DrawLayer(2);
  const auto middle = [](TSkill* holder) {
    if (!holder) return;
    // The slots are drawn in this order, after the figure, so later ones lie over earlier ones.
    for (const size_t slot : {4, 2, 3}) holder->DrawLight(slot);
  };
  middle(FightField->Seals[p].get());
  middle(FightField->Varies[p].get());
  middle(FightField->Faints[p].get());
  middle(FightField->Specs[p].get());
  middle(FightField->Strongs[p].get());
}

void TFightHum::DrawOverlay() {
  // Set before the base draws its overlay, so that this height is in place by then.
  if (Kind != 1 && Kind != 2 && Id >= 35001 && Id <= 35004) FigureHeight = 170;
  if (Present) THuman::DrawOverlay();
}

void TFightHum::DrawInfoBox() {
  std::string element = Element < std::size(ElementNames) ? cp874(ElementNames[Element]) : "";
  if (Kind == 1 || Kind == 2) element += ClassSuffix(*this);
  const std::string lines[] = {element, "LV:" + std::to_string(Level),
                               "HP:" + std::to_string(Hp) + "/" + std::to_string(MaxHp)};
  const int32_t dy[] = {-35, -20, -10};
  // The two cells at the right edge of the lower side have no room to their right.
  const bool left = Row == 3 && Column <= 1;
  for (size_t i = 0; i < std::size(lines); ++i) {
    // On the left, the start is moved back by 8 pixels a byte so that the line ends 25 pixels
    // before the figure: "LV:50" starts at ScreenX - 65.
    const int32_t from = left ? ScreenX - 25 - 8 * int32_t(lines[i].size()) : ScreenX + 30;
    OverlayTextFrom(from, ScreenY + dy[i], OverlayWhite, lines[i]);
  }
  DrawStatusIcons(*this, ScreenX + 30, ScreenY + 5);
}

uint8_t TFightHum::CatchAction(uint16_t) {
  return 26;
}

uint8_t TFightHum::CatchStyle(uint16_t model) {
  // Model 92 gives 1, model 37 gives 0, and a model in none of the groups, such as 50, gives 3.
  if (model >= 91 && model <= 94) return 1;
  if ((model >= 35 && model <= 40) || FightIn(model, {95, 96, 102, 118, 131}) ||
      (model >= 127 && model <= 129))
    return 0;
  return 3;
}

void TFightHum::SetCatchOffset(uint16_t model) {
  // The offset for models not named below; the groups do not overlap, so the order of the tests
  // does not matter. Model 37 gets (5, -20).
  TPoint o{10, -5};
  if (FightIn(model, {35, 36, 39, 40, 95, 96, 102, 124}) || (model >= 127 && model <= 129))
    o = {0, -20};
  else if (FightIn(model, {37, 38, 131}))
    o = {5, -20};
  else if (model == 132 || model == 133)
    o = {-10, -20};
  else if (model == 10)
    o = {-15, -5};
  CatchOffsetX = o.X;
  CatchOffsetY = o.Y;
}
