#include "tools/sty_writer.h"

#include <algorithm>

namespace {
class Out {
 public:
  void U8(uint8_t v) { bytes.push_back(v); }
  void I32(int32_t v) { U32(uint32_t(v)); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
  }
  void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
  void Name(const std::string& name) {
    const size_t n = std::min<size_t>(name.size(), 13);
    U8(uint8_t(n));
    bytes.insert(bytes.end(), name.begin(), name.begin() + std::ptrdiff_t(n));
    Zeros(13 - n);
  }
  std::vector<uint8_t> bytes;
};

int32_t LastStep(size_t steps) {
  return steps == 0 ? 0 : int32_t(steps) - 1;
}

void Role(Out& o, const StyRole& r) {
  o.I32(r.npcId);
  o.I32(r.startFrame);
  o.I32(LastStep(r.steps.size()));
  o.I32(r.direction);
  std::vector<StyRoleStep> steps = r.steps;
  if (steps.empty()) steps.resize(1);
  for (const StyRoleStep& s : steps) {
    o.I32(s.x);
    o.I32(s.y);
    o.Zeros(1);
    o.I32(s.speed);
    o.I32(s.action);
    o.Zeros(4);
    o.I32(s.holdFrame);
    o.U8(s.drawMode);
    o.Zeros(3);
    o.U8(s.sound);
    o.Zeros(3);
  }
}
}  // namespace

std::vector<uint8_t> EncodeSty(const StyScene& scene) {
  Out o;
  const int32_t frameCount = scene.frames.size() < 2 ? 0 : int32_t(scene.frames.size()) - 1;
  o.U8(0);
  o.I32(scene.mainRole ? 1 : 0);
  o.I32(int32_t(scene.roles.size()));
  o.I32(int32_t(scene.pictures.size()));
  o.I32(scene.ground ? 1 : 0);
  o.I32(int32_t(scene.talks.size()));
  o.I32(frameCount);
  if (scene.mainRole) Role(o, *scene.mainRole);
  for (const StyRole& r : scene.roles) Role(o, r);
  for (const StyPicture& p : scene.pictures) {
    o.Name(p.name);
    o.I32(p.startFrame);
    o.I32(LastStep(p.steps.size()));
    o.I32(p.keyColour);
    o.I32(p.level);
    o.I32(p.rows);
    o.I32(p.columns);
    o.I32(p.frameInterval);
    std::vector<StyPictureStep> steps = p.steps;
    if (steps.empty()) steps.resize(1);
    for (const StyPictureStep& s : steps) {
      o.I32(s.x);
      o.I32(s.y);
      o.Zeros(1);
      o.I32(s.speed);
      o.I32(s.holdFrame);
      o.U8(s.sound);
      o.Zeros(7);
    }
  }
  if (scene.ground) {
    o.Name(scene.ground->name);
    o.I32(scene.ground->startFrame);
    o.I32(LastStep(scene.ground->steps.size()));
    std::vector<StyGroundStep> steps = scene.ground->steps;
    if (steps.empty()) steps.resize(1);
    for (const StyGroundStep& s : steps) {
      o.I32(s.x);
      o.I32(s.y);
      o.Zeros(1);
      o.I32(s.speed);
      o.Zeros(12);
    }
  }
  if (frameCount > 0) {
    for (const StyFrame& f : scene.frames) o.U32(f.hold);
    for (const StyFrame& f : scene.frames) {
      o.U8(f.a);
      o.U8(f.b);
      o.U8(f.c);
      o.U8(f.d);
    }
  }
  if (!scene.talks.empty()) {
    o.Zeros(16);
    for (const StyTalk& t : scene.talks) {
      o.U32(t.speaker);
      o.U32(t.textId);
      o.I32(t.startFrame);
      o.I32(t.duration);
    }
  }
  return o.bytes;
}
