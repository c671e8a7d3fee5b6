/*
 * Walks a figure through a story scene and draws it in layers, relative to the ground's view and
 * the shake. DressAsPlayer or DressFromNpc fills the figure's look, Move then updates its place
 * and after-image history, and Draw works out screen place, shadow, facing and pose before handing
 * over to the NPC or player layers. Each pass goes through the one Human object, so Draw sets its
 * place, shape and frame afresh. DrawTrail repeats Draw at older places.
 */
#include "world/events/scene_role.h"

#include <exception>

#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/swallowed_exceptions.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/world_player.h"
#include "world/events/movie.h"
#include "world/events/scene_motion.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t NoFigure = 1000;
constexpr int32_t MonsterShadowFigure = 1135;

// One layer: the frame of the figure number in its set, drawn on the
// software path. A set that fails to draw is noted and the next layer drawn.
void DrawLayer(Trole_show* set, int32_t figure, int32_t frame, uint8_t pose, THuman& human,
               uint8_t blitMode, uint8_t alpha) {
  if (!set) return;
  try {
    set->ReadFrameInfo(figure, uint8_t(frame), pose);
    set->DrawFrame(figure, human, true, blitMode, alpha, 0, false);
  } catch (...) {
    NoteSwallowed("Tym_Role::Draw", std::current_exception());
  }
}

// The sets and figure numbers of one player body.
struct BodySets {
  Trole_show* body;
  int32_t bodyBase;
  Trole_show* head;
  int32_t headBase;
  // Slot 3 is null in both tables because its item goes through the weapon set; an entry here
  // would draw it twice.
  std::array<Trole_show*, 7> slots;  // by equipment slot; null draws no layer
  Trole_show* weapon;
};

BodySets SetsOf(uint8_t bodyType) {
  if (bodyType == 1)
    return {RoleShow002,
            2000,
            RoleShow002h,
            2100,
            {nullptr, RoleShow002c, RoleShowpdz2, nullptr, RoleShowpdz1, RoleShowpdz3, nullptr},
            RoleShow002w};
  // Every type other than 1 ends here, but Draw lets only 1 and 2 reach the player layers.
  return {RoleShow003,
          3000,
          RoleShow003h,
          3100,
          {nullptr, RoleShowpdz5, RoleShowpdz6, nullptr, RoleShowpdz4, RoleShow003s, nullptr},
          RoleShow003w};
}

uint16_t ItemFigure(uint16_t itemId, uint8_t bodyType) {
  return FItem ? FItem->GetFigure(itemId, bodyType) : NoFigure;
}
}  // namespace

Tym_Role::Tym_Role(TDXDraw* display, int32_t kind, const TMovie* scene)
    : Human(std::make_unique<THuman>(0)),
      NpcId(kind == MainRoleKind ? PlayerNpcId : 10001),
      Display(display),
      Scene(scene) {
  for (size_t s = 0; s < Equipment.size(); ++s) Equipment[s] = TEquip(uint8_t(s));
  // With stamps left at 0, the first Move would measure a huge elapsed time and land on the target
  // at once.
  MoveStamp = FrameStamp = TrailStamp = Now();
}

// Defined here, where THuman is a complete type, because unique_ptr must be able to delete it.
Tym_Role::~Tym_Role() = default;

const Tym_RoleStep& Tym_Role::StepAt(int32_t n) const {
  return StepOf(Steps, n);
}

Tym_RoleStep* Tym_Role::StepPtr(int32_t n) {
  return n >= 0 && size_t(n) < Steps.size() ? &Steps[size_t(n)] : nullptr;
}

void Tym_Role::Move() {
  const int64_t e = SceneElapsedMs(MoveStamp);
  // Runs before the step, so the trail records the place the figure is leaving.
  UpdateTrail();
  MoveStamp = Now();
  SceneMoveStep(X, Y, TargetX, TargetY, e, SpeedKind);
}

void Tym_Role::SetPlace(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  X = x;
  Y = y;
  TargetX = targetX;
  TargetY = targetY;
}

bool Tym_Role::FrameDue(int64_t interval) {
  return SceneTimerDue(FrameStamp, interval);
}

void Tym_Role::UpdateTrail() {
  if (!SceneTimerDue(TrailStamp, 100)) return;
  // Copies from the oldest end down; the other direction would spread one place over all the
  // slots.
  for (size_t k = 5; k >= 2; --k) {
    TrailX[k] = TrailX[k - 1];
    TrailY[k] = TrailY[k - 1];
  }
  TrailX[1] = X;
  TrailY[1] = Y;
}

void Tym_Role::DressAsPlayer() {
  // Stands in when the first cache entry is null, giving a default look instead of a null access.
  static const TWorldPlayer none;
  const TWorldPlayer* cached = WorldPlayers[0];
  const TWorldPlayer& w = cached ? *cached : none;
  BodyType = w.BodyType;
  HeadNo = w.HeadNo;
  LookNo = uint8_t(w.LookNo);
  if (Player) {
    for (size_t i = 0; i < Equipment.size(); ++i) {
      for (TEquip* slot : {&Equipment[i], &Human->Equipment[i]}) {
        slot->ItemId = Player->Equipment[i].ItemId;
        slot->ItemKind = Player->Equipment[i].ItemKind;
        slot->PictureIndex = Player->Equipment[i].PictureIndex;
      }
    }
    Human->Assign(*Player);
  }
  // Set after Assign, so the cached player's look has the last word on these fields.
  Human->BodyType = w.BodyType;
  Human->LookNo = w.LookNo;
  Human->Dyes = w.Dyes;
}

void Tym_Role::DressFromNpc() {
  static const TNpcRecord none;
  const TNpcRecord* r = &none;
  if (FNpc && !FNpc->Records.empty()) {
    // An id outside 16 bits, or an index past the table, falls back to record 0.
    const uint16_t index = NpcId >= 0 && NpcId <= 65535 ? FNpc->IndexOfId(uint16_t(NpcId)) : 0;
    r = &FNpc->Records[index < FNpc->Records.size() ? index : 0];
  }
  FigureNo = r->Look;
  BodyType = 0;
  for (int32_t g = 1; g <= 4; ++g) SplitLook(r->Dyes[size_t(g - 1)], g);
  Human->SetName(r->Name);
  Human->FigureHeight = 100;
  Human->BodyType = 0;
  Human->Dyes = Dyes;
}

void Tym_Role::SplitLook(uint32_t value, int32_t group) {
  if (group < 1 || group > 4) return;
  // Nine decimal digits become nine dye bytes: 123456789 splits into 123, 456 and 789, then 1 to
  // 9. Group 2 starts at index 9, and the four groups fill 0 to 35.
  const uint32_t parts[3] = {value / 1000000, value / 1000 % 1000, value % 1000};
  size_t at = size_t(9 * (group - 1));
  for (const uint32_t p : parts) {
    Dyes[at++] = uint8_t(p / 100);
    Dyes[at++] = uint8_t(p / 10 % 10);
    Dyes[at++] = uint8_t(p % 10);
  }
}

int32_t Tym_Role::FaceTarget() const {
  if (X == TargetX && Y == TargetY) return ReduceDirection(Direction);
  return ReduceDirection(Human->DirectionTo(X, Y, TargetX, TargetY));
}

int32_t Tym_Role::ReduceDirection(int32_t direction) const {
  // Draw adds the result to Action to get the pose. The first group has two facings, so action 26
  // uses poses 26 and 27; action 46 halves the direction, so 5 gives 2 and pose 48. Other actions
  // use the direction unchanged.
  switch (Action) {
    case 16:
    case 26:
    case 28:
    case 30:
    case 32:
    case 34:
    case 36:
    case 38:
    case 40:
    case 42:
    case 44:
      return direction <= 3 ? 0 : 1;
    case 46:
      return direction / 2;
    default:
      return direction;
  }
}

int32_t Tym_Role::FrameInterval(int32_t speedKind) {
  switch (speedKind) {
    case 1:
      return 300;
    case 3:
      return 100;
    default:
      // Speed kinds the files do not use animate as a normal walk.
      return 230;
  }
}

// Needs n above 0, which both callers check first. The chosen AnimFrame then serves every layer of
// the figure, keeping body, clothes and weapon in step.
void Tym_Role::ChooseFrame(int32_t n, uint8_t pose) {
  const int32_t h = StepAt(CurrentStep).HoldFrame;
  if (h == 0) {
    if (FrameDue(FrameInterval(SpeedKind))) ++AnimFrame;
    // Also catches a frame number left over from a pose with more frames.
    if (AnimFrame >= n) AnimFrame = 0;
  } else {
    // Hold frame 3 shows index 2; a negative one or one beyond n shows the last frame.
    AnimFrame = h > 0 && h <= n ? h - 1 : n - 1;
  }
  Human->Frame = uint8_t(AnimFrame);
  Human->Pose = pose;
  Human->FrameCount = uint8_t(n);
}

void Tym_Role::DrawNpcFigure(uint8_t pose, uint8_t blitMode, uint8_t alpha) {
  if (!RoleShow001) return;
  const int32_t n = RoleShow001->GetFrameCount(FigureNo, pose);
  Human->FigureHeight = uint16_t(RoleShow001->FrameHeight);
  if (n == 0) return;
  ChooseFrame(n, pose);
  DrawLayer(RoleShow001, FigureNo, AnimFrame, pose, *Human, blitMode, alpha);
  // Actions 0 and 8 show no weapon; for the others it is drawn after the body and so lies over it.
  if (Action == 0 || Action == 8 || !RoleShow001w) return;
  TNpcRecordBytes record{};
  if (FNpc && NpcId >= 0 && NpcId <= 65535) FNpc->GetRecord(uint16_t(NpcId), record);
  const int32_t w = THuman::WeaponFigureCode(record[39], record[40]);
  try {
    RoleShow001w->ReadFrameInfo(w, uint8_t(AnimFrame), pose);
    if (RoleShow001w->GetFrameCount(w, pose) != 0)
      RoleShow001w->DrawFrame(w, *Human, true, blitMode, alpha, 0, false);
  } catch (...) {
    NoteSwallowed("Tym_Role::Draw", std::current_exception());
  }
}

void Tym_Role::DrawPlayerFigure(uint8_t pose, uint8_t blitMode, uint8_t alpha) {
  const uint8_t bodyType = Human->BodyType;
  const BodySets sets = SetsOf(bodyType);
  if (!sets.body) return;
  // The look number is an offset into the set: look 3 of body type 1 is figure 2003.
  const int32_t n = sets.body->GetFrameCount(Human->LookNo + sets.bodyBase, pose);
  if (n == 0) return;
  ChooseFrame(n, pose);
  DrawLayer(sets.body, Human->LookNo + sets.bodyBase, AnimFrame, pose, *Human, blitMode, alpha);
  auto wornLayer = [&](Trole_show* set, size_t slot) {
    const uint16_t item = Human->Equipment[slot].ItemId;
    // Item 0 is an empty slot and adds no layer.
    if (!set || item == 0) return;
    const uint16_t figure = ItemFigure(item, bodyType);
    if (figure != NoFigure) DrawLayer(set, figure, AnimFrame, pose, *Human, blitMode, alpha);
  };
  // Later layers cover earlier ones: slots run from 6 down, the head goes in just before slot 1,
  // and the weapon comes last.
  for (size_t k = 6; k >= 1; --k) {
    if (k == 1)
      DrawLayer(sets.head, Human->HeadNo + sets.headBase, AnimFrame, pose, *Human, blitMode, alpha);
    wornLayer(sets.slots[k], k);
  }
  wornLayer(sets.weapon, 3);
}

void Tym_Role::Draw(bool trail, int32_t trailLevel, uint8_t mode) {
  static constexpr uint8_t TrailAlpha[6] = {255, 200, 160, 120, 80, 40};
  uint8_t alpha = 255, blitMode = 1;
  if (trail) {
    // Level 3 gives 120; a level outside 0 to 5 uses entry 0, full strength.
    alpha = TrailAlpha[trailLevel >= 0 && trailLevel <= 5 ? trailLevel : 0];
    if (mode >= 1 && mode <= 3) blitMode = uint8_t(mode + 1);
  }
  const int32_t shakeX = Scene ? Scene->ShakeX : 0, shakeY = Scene ? Scene->ShakeY : 0;
  const int32_t viewX = Scene ? Scene->Ground->ViewX : 0, viewY = Scene ? Scene->Ground->ViewY : 0;
  // With X 500, view 100 and shake 3, the figure stands at screen x 397.
  Human->ScreenX = X - (viewX + shakeX);
  Human->ScreenY = Y - (viewY + shakeY);
  // Human keeps these values between passes, so without the reset a flip or stretch would carry
  // over into the next one.
  Human->EffectA = Human->EffectB = 10;
  Human->Flipped = 0;
  if (mode == 4) Human->Flipped = 1;
  if (mode == 5) Human->EffectA = 15;
  if (mode == 6) Human->EffectA = 5;
  // After-images cast no shadow, and neither does the figure during a fade.
  if (!trail && !(Scene && Scene->Fading != 0) && PicDB && HumManage) {
    if (FigureNo == MonsterShadowFigure)
      PicDB->DrawColorKey(HumManage->MonsterShadowPicture, Human->ScreenX - 47,
                          Human->ScreenY - 18);
    else
      PicDB->DrawColorKeyRect(HumManage->ShadowPicture, Human->ScreenX - 15, Human->ScreenY - 7,
                              TRect{49, 88, 80, 105});
  }
  // Must come before the pose, which is built from Direction; once Arrived is set the facing stays
  // as it is.
  if (Arrived == 0) Direction = FaceTarget();
  // Directions come from the file; unsigned sums keep a wild one from overflowing.
  const uint8_t pose = uint8_t(uint32_t(Direction) + Action);
  if (Human->BodyType == 0)
    DrawNpcFigure(pose, blitMode, alpha);
  else if (Human->BodyType == 1 || Human->BodyType == 2)
    DrawPlayerFigure(pose, blitMode, alpha);
}

// Draw reads X and Y, so each older place is put there in turn and the real one restored at the
// end. Going from 5 to 1 paints the newest image on top.
void Tym_Role::DrawTrail(uint8_t mode) {
  const int32_t x = X, y = Y;
  for (size_t k = 5; k >= 1; --k) {
    // The arrays start at zero, so a zero coordinate counts as a place not yet recorded.
    if (TrailX[k] == 0 || TrailY[k] == 0) continue;
    X = TrailX[k];
    Y = TrailY[k];
    Draw(true, int32_t(k), mode);
  }
  X = x;
  Y = y;
}
