// The demonstration scene: its pictures are looked up once, with a second try in the packs, and
// a missing one is simply not drawn.
#include "games/sport_demo.h"

#include "games/sport_manage.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "world/characters/demo_hum.h"

TSportDemo* SportDemo = nullptr;

TSportDemo::TSportDemo()
    : BackIndex(SportPicture(SportDemoBack, PackKindJpeg)),
      ShadowIndex(SportPicture(SportDemoShadow, PackKindBitmap)),
      Figure(std::make_unique<TDemoHum>()) {
  Figure->LoadNpcRecord(SportDemoNpc, false);
  // Position, target and the start of the step on one point: the figure stands still.
  Figure->X = Figure->TargetX = Figure->StepX = SportDemoSpot;
  Figure->Y = Figure->TargetY = Figure->StepY = SportDemoSpot;
  Figure->ScreenX = Figure->ScreenY = SportDemoSpot;
}

TSportDemo::~TSportDemo() = default;

void TSportDemo::Update() {
  Figure->UpdateMove();
  // The scene is a screen of its own, not a view of the map: the figure stays on its shadow
  // wherever the map's view lies.
  Figure->ScreenX = Figure->X;
  Figure->ScreenY = Figure->Y;
}

void TSportDemo::Draw() {
  if (!PicDB) return;
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  if (ShadowIndex != -1)
    PicDB->DrawColorKeyRect(ShadowIndex, SportDemoSpot, SportDemoSpot, ShadowRect);
  Figure->DrawFigure(1, 1, 255);
}

void TSportDemo::DrawOver() {
  Figure->DrawOverlay();
}
