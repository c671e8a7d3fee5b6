#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "media/picture_store.h"
#include "platform/files.h"
#include "platform/swallowed_exceptions.h"
#include "world/events/movie.h"

namespace {
constexpr int32_t LastStepLimit = 255;
// Scene points lie on a picture a few thousand pixels wide; a file that
// names points past this bound cannot mean them, and keeping them inside it
// keeps every sum of points and offsets in range.
constexpr int32_t PointLimit = 1 << 24;
constexpr size_t NameSize = 14;
constexpr size_t HoldAndEffectSize = 8;

int32_t Point(TBodyReader& in) {
  return std::clamp(in.I32(), -PointLimit, PointLimit);
}

std::string ShortName(TBodyReader& in) {
  const std::string field = in.Block(NameSize);
  return field.substr(1, std::min<size_t>(uint8_t(field[0]), NameSize - 1));
}

// The step count of a record; a count past the table ends the reading.
int32_t LastStepOf(TBodyReader& in) {
  const int32_t last = in.I32();
  if (last < 0 || last > LastStepLimit) throw EReaderError(in.Offset() - 4, 4, in.Size());
  return last;
}
}  // namespace

void TMovie::LoadRole(TBodyReader& in, Tym_Role& role, bool main) {
  const int32_t npcId = in.I32(), start = in.I32(), last = LastStepOf(in), direction = in.I32();
  std::vector<Tym_RoleStep> steps(size_t(last) + 1);
  for (Tym_RoleStep& s : steps) {
    s.X = Point(in);
    s.Y = Point(in);
    in.Skip(1);
    s.SpeedKind = in.I32();
    s.Action = in.I32();
    in.Skip(4);
    s.HoldFrame = in.I32();
    s.DrawMode = in.U8();
    in.Skip(3);
    s.Sound = in.U8();
    in.Skip(3);
  }
  // Only a whole record reaches the role: one cut short keeps its reset values.
  role.NpcId = npcId;
  role.StartFrame = start;
  role.LastStep = last;
  role.Direction = direction;
  std::copy(steps.begin(), steps.end(), role.Steps.begin());
  if (main)
    role.DressAsPlayer();
  else
    role.DressFromNpc();
  role.Steps[1].Action = role.Steps[0].Action;
  role.SetPlace(role.Steps[0].X, role.Steps[0].Y, role.Steps[0].X, role.Steps[0].Y);
  role.CurrentStep = 0;
  role.SpeedKind = 2;
  role.MoveStamp = role.FrameStamp = role.TrailStamp = Now();
}

void TMovie::LoadPicture(TBodyReader& in, Tym_Picture& picture) {
  const std::string name = ShortName(in);
  int32_t index = -1, width = 0, height = 0;
  if (PicDB) {
    index = PicDB->GetIndex(name);
    if (index == -1) {
      PicDB->FindInPacks(name, 0, 0);
      index = PicDB->GetIndex(name);
    }
    width = PicDB->GetWidth(index);
    height = PicDB->GetHeight(index);
  }
  const int32_t start = in.I32(), last = LastStepOf(in);
  const int32_t key = in.I32(), level = in.I32(), rows = in.I32(), columns = in.I32(),
                interval = in.I32();
  std::vector<Tym_PictureStep> steps(size_t(last) + 1);
  for (Tym_PictureStep& s : steps) {
    s.X = Point(in);
    s.Y = Point(in);
    in.Skip(1);
    s.SpeedKind = in.I32();
    s.HoldFrame = in.I32();
    s.Sound = in.U8();
    in.Skip(7);
  }
  picture.Name = name;
  picture.PictureIndex = index;
  picture.Width = width;
  picture.Height = height;
  picture.StartFrame = start;
  picture.LastStep = last;
  picture.KeyColour = key;
  picture.Level = level;
  picture.Rows = rows;
  picture.Columns = columns;
  picture.FrameInterval = interval;
  std::copy(steps.begin(), steps.end(), picture.Steps.begin());
  picture.SetPlace(steps[0].X, steps[0].Y, steps[0].X, steps[0].Y);
  picture.CurrentStep = 0;
  picture.SpeedKind = 2;
  picture.AnimFrame = 1;
  picture.MoveStamp = picture.FrameStamp = Now();
}

void TMovie::LoadGround(TBodyReader& in) {
  const std::string name = ShortName(in);
  int32_t index = -1;
  if (PicDB) {
    index = PicDB->GetJpegIndex(name);
    if (index == -1) {
      PicDB->FindInPacks(name, 1, 0);
      index = PicDB->GetJpegIndex(name);
    }
    SceneWidth = PicDB->GetJpegWidth(index);
    SceneHeight = PicDB->GetJpegHeight(index);
  }
  const int32_t start = in.I32(), last = LastStepOf(in);
  std::vector<Tym_GroundStep> steps(size_t(last) + 1);
  for (Tym_GroundStep& s : steps) {
    s.X = Point(in);
    s.Y = Point(in);
    in.Skip(1);
    s.SpeedKind = in.I32();
    in.Skip(12);
  }
  Tym_Ground& g = *Ground;
  g.Name = name;
  g.PictureIndex = index;
  g.StartFrame = start;
  g.LastStep = last;
  std::copy(steps.begin(), steps.end(), g.Steps.begin());
  g.ViewX = g.TargetX = steps[0].X - 400;
  g.ViewY = g.TargetY = steps[0].Y - 300;
  g.SpeedKind = 2;
  g.MoveStamp = Now();
}

void TMovie::LoadTimeline(TBodyReader& in) {
  // A timeline longer than the file can hold is not read at all, so that
  // its tables never grow past what the file brings.
  if (uint64_t(FrameCount) + 1 > in.Remaining() / HoldAndEffectSize) {
    FrameCount = 0;
    throw EReaderError(in.Offset(), in.Remaining() + 1, in.Size());
  }
  const size_t frames = size_t(FrameCount) + 1;
  Timeline->HoldTimes.assign(frames, 0);
  for (uint32_t& hold : Timeline->HoldTimes) hold = in.U32();
  Timeline->Stamp = Now();
  for (auto* bytes : {&Effects->A, &Effects->B, &Effects->C, &Effects->D}) bytes->assign(frames, 0);
  for (size_t f = 0; f < frames; ++f) {
    Effects->A[f] = in.U8();
    Effects->B[f] = in.U8();
    Effects->C[f] = in.U8();
    Effects->D[f] = in.U8();
  }
  Effects->Timers.fill(Now());
  WeatherKind = 0;
  switch (Effects->A[0]) {
    case 1:
      FadeLevel = 0;
      break;
    case 0:
    case 2:
      FadeLevel = 255;
      break;
    case 3:
    case 4:
    case 5:
      WeatherKind = uint8_t(Effects->A[0] - 2);
      break;
    case 6:
      WeatherKind = 6;
      break;
    default:
      break;
  }
}

void TMovie::Load(const std::string& FileName) {
  // A missing scene is no damage; one that is there and cannot be read, or
  // reads short, plays what it has and says where it ended.
  const auto damaged = [&FileName](uint64_t offset) { NoteDamagedFile(FileName, "scene", offset); };
  std::vector<uint8_t> bytes;
  if (!EntryExists(FileName)) return;
  if (!ReadWholeFile(FileName, bytes)) return damaged(0);
  TBodyReader in(bytes.data(), bytes.size());
  try {
    in.Skip(1);
    std::array<int32_t, 6> head{};
    for (int32_t& field : head) field = in.I32();
    // A count past what a scene holds (or a header cut short) leaves the
    // scene as it was reset: the file is not played.
    for (const size_t count : {1, 2, 4})
      if (head[count] > SceneActorLimit) return damaged(1 + 4 * count);
    MainRolePresent = head[0];
    RoleCount = std::max(head[1], 0);
    PictureCount = std::max(head[2], 0);
    GroundPresent = head[3];
    TalkCount = std::max(head[4], 0);
    FrameCount = std::max(head[5], 0);
    if (MainRolePresent > 0) LoadRole(in, *MainRole, true);
    for (int32_t r = 1; r <= RoleCount; ++r) LoadRole(in, *Roles[size_t(r)], false);
    for (int32_t p = 1; p <= PictureCount; ++p) LoadPicture(in, *Pictures[size_t(p)]);
    if (GroundPresent > 0) LoadGround(in);
    if (FrameCount > 0) LoadTimeline(in);
    for (int32_t t = 0; TalkCount > 0 && t <= TalkCount; ++t) {
      Tym_Talk& talk = *Talks[size_t(t)];
      talk.Speaker = in.U32();
      talk.TextId = in.U32();
      talk.StartFrame = in.I32();
      talk.Duration = in.I32();
      talk.Done = 0;
      talk.Stamp = Now();
    }
  } catch (const EReaderError& e) {
    // A short or damaged file plays with what was read.
    NoteSwallowed("TMovie::Load", std::current_exception());
    damaged(e.Offset());
  } catch (const std::exception&) {
    // The picture store's failure on a name ends the reading there; the
    // file itself is whole.
    NoteSwallowed("TMovie::Load", std::current_exception());
  }
}
