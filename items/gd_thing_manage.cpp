/*
 * Keeps the table of things on the map in step with the server's replies and plays their flights.
 * The Rev methods read a body and place or free entries. A thing that flies in from a figure is
 * hidden meanwhile, and FrameAll shows it when the flight tagged with its entry ends. A pick-up
 * goes the other way: SendPickUp asks, and RevRemove later frees the entry, with a flight towards
 * the player if the reply wants one.
 */
#include "items/gd_thing_manage.h"

#include "core/body_reader.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "items/gd_thing.h"
#include "items/item_table.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "world/characters/gar_npc.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

TGdThingManage* GdThingManage = nullptr;
std::array<std::unique_ptr<TGdThing>, 256> GdThings;

namespace {
constexpr int32_t LastGroundIndex = 255;
// At this speed a flight of 240 pixels takes 1000 ms.
constexpr double FlightSpeed = 0.24;  // pixels per millisecond

bool GroundIndexInRange(int32_t index) {
  return index >= 1 && index <= LastGroundIndex;
}

TBodyReader GroundFields(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// The picture a flight shows: the item's, or the pile's ("1000" when the store lacks it).
std::string FlightPicture(const TGdThing& thing) {
  if (thing.Kind == 2) {
    const std::string name = TGdThing::MoneyPictureName(thing.Amount);
    return PicDB && PicDB->GetIndex(name) != -1 ? name : "1000";
  }
  return FItem ? std::to_string(FItem->GetPictureNumber(uint16_t(thing.ItemId))) : "1000";
}

// Both ends are screen coordinates fixed at the start and the picture goes by name, so the flight
// does not depend on the thing, which may be freed while it runs.
std::unique_ptr<TLight> Flight(const TGdThing& thing, int32_t fromX, int32_t fromY, int32_t toX,
                               int32_t toY) {
  auto light = std::make_unique<TLight>();
  light->StartByName(FlightPicture(thing), 100, 1, 1, 1, 4, fromX, fromY, 255, true, 0, toX, toY,
                     FlightSpeed, 1);
  return light;
}

// Moves and draws a flight one step; false once it has ended.
bool FlightStep(TLight& light) {
  // Update comes first, so a flight that ends in this step is not drawn once more.
  light.Update();
  if (light.Active == 0) return false;
  light.Draw(true);
  return true;
}
}  // namespace

TGdThingManage::TGdThingManage() {
  GdThings[0] = std::make_unique<TGdThing>(0);
}

// The table is global and does not go with the manager, so its things are freed here.
TGdThingManage::~TGdThingManage() {
  for (auto& thing : GdThings) thing.reset();
}

int32_t TGdThingManage::FirstFreeIndex() const {
  for (int32_t i = 1; i <= LastGroundIndex; ++i)
    if (!GdThings[size_t(i)]) return i;
  return 0;
}

// Frees whatever the entry held, so a number sent again starts afresh and references to the old
// thing end here.
TGdThing& TGdThingManage::NewEntry(int32_t index) {
  auto& entry = GdThings[size_t(index)];
  entry = std::make_unique<TGdThing>(index);
  return *entry;
}

// The entry must be filled and placed already: the picture and the landing point are read from it.
void TGdThingManage::StartArrival(int32_t index, int32_t fromX, int32_t fromY) {
  const TGdThing& thing = *GdThings[size_t(index)];
  DropLights.emplace_back(index, Flight(thing, fromX, fromY, thing.ScreenX, thing.ScreenY));
}

void TGdThingManage::StartPickUp(const TGdThing& thing) {
  if (!Player) return;
  PickUpLights.push_back(Flight(thing, thing.ScreenX, thing.ScreenY, Player->ScreenX,
                                Player->ScreenY - Player->FigureHeight / 5));
}

void TGdThingManage::AddItem(uint32_t itemId, int32_t x, int32_t y, uint8_t arrival,
                             uint32_t ownerId) {
  // A full table drops the item silently and leaves the count alone.
  const int32_t i = FirstFreeIndex();
  if (i == 0) return;
  ++ItemCount;
  TGdThing& thing = NewEntry(i);
  thing.Setup(itemId, x, y, ownerId);
  // Arrivals outside 1 to 4 start no flight and show the item at once, since Shown begins as 1.
  switch (arrival) {
    case 1:
      thing.Shown = 0;
      if (Player) StartArrival(i, Player->ScreenX, Player->ScreenY - Player->FigureHeight / 2);
      break;
    case 2: {
      thing.Shown = 0;
      const TGarNpc* speaker = EventManage ? NpcHumans[size_t(EventManage->SpeakerIndex)] : nullptr;
      if (speaker) StartArrival(i, speaker->ScreenX, speaker->ScreenY - speaker->FigureHeight / 2);
      break;
    }
    case 3:
      thing.Shown = 0;
      // The effect gets the entry number; no flight joins DropLights here, so FrameAll does not
      // reveal this item.
      if (EffectManage) EffectManage->AddBribe(i, x, y);
      break;
    case 4:
      thing.Shown = 1;
      StartArrival(i, thing.ScreenX, thing.ScreenY);
      break;
    default:
      break;
  }
}

void TGdThingManage::AddMoney(uint32_t amount, int32_t x, int32_t y, bool animate) {
  const int32_t i = FirstFreeIndex();
  if (i == 0) return;
  ++ItemCount;
  TGdThing& thing = NewEntry(i);
  thing.SetupMoney(amount, x, y);
  if (animate && Player) {
    thing.Shown = 0;
    StartArrival(i, Player->ScreenX, Player->ScreenY - Player->FigureHeight / 2);
  }
}

void TGdThingManage::RemoveItem(int32_t index, bool animate) {
  // A free entry returns here, so a removal told twice lowers the count once.
  if (!GroundIndexInRange(index) || !GdThings[size_t(index)]) return;
  // The flight reads picture and place from the thing, so it is built before the reset.
  if (animate) StartPickUp(*GdThings[size_t(index)]);
  GdThings[size_t(index)].reset();
  // The input device may still hold the freed thing as the object under the mouse, which
  // DrawHoveredLabel would read.
  if (Px_HInputDevice) Px_HInputDevice->ClearStopObject();
  if (ItemCount > 0) --ItemCount;
}

void TGdThingManage::ClearAll() {
  for (int32_t i = 1; i <= LastGroundIndex; ++i) GdThings[size_t(i)].reset();
  ItemCount = 0;
}

void TGdThingManage::UpdateScreenPositions() {
  for (int32_t i = 1; i <= LastGroundIndex; ++i)
    if (TGdThing* thing = GdThings[size_t(i)].get()) thing->UpdateScreenPos();
}

void TGdThingManage::FrameAll() {
  // A fight halts the flights too: none is stepped or erased until it is over.
  if (!Player || Player->FightState != 0) return;
  for (int32_t i = 1; i <= LastGroundIndex; ++i)
    if (TGdThing* thing = GdThings[size_t(i)].get(); thing && Px_HInputDevice)
      thing->Frame(Px_HInputDevice);
  // Both flight lists are walked from the back, since an erase shifts just the entries already
  // visited.
  for (size_t k = PickUpLights.size(); k-- > 0;)
    if (!FlightStep(*PickUpLights[k])) PickUpLights.erase(PickUpLights.begin() + ptrdiff_t(k));
  for (size_t k = DropLights.size(); k-- > 0;) {
    if (FlightStep(*DropLights[k].second)) continue;
    const int32_t tag = DropLights[k].first;
    // The thing may have been removed while its arrival was in the air, so the entry is checked
    // again.
    if (GroundIndexInRange(tag) && GdThings[size_t(tag)]) GdThings[size_t(tag)]->Shown = 1;
    DropLights.erase(DropLights.begin() + ptrdiff_t(k));
  }
}

void TGdThingManage::DrawHoveredLabel() {
  if (!Px_HInputDevice) return;
  if (const auto* thing = dynamic_cast<const TGdThing*>(Px_HInputDevice->FStopObject))
    thing->DrawLabel();
}

void TGdThingManage::SendPickUp(uint8_t index) {
  // Send is given just the two codes, so the entry is stored before the call.
  PickIndex = index;
  if (FConnect) FConnect->Send(23, 2);
}

void TGdThingManage::RevRemove(const std::string& data) {
  TBodyReader in = GroundFields(data);
  const uint16_t index = in.U16();
  // A byte left over after the index asks for the pick-up flight.
  RemoveItem(index, in.Remaining() > 0);
}

void TGdThingManage::RevAdd(const std::string& data) {
  TBodyReader in = GroundFields(data);
  const uint16_t id = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  const uint8_t kind = in.U8();
  const uint32_t owner = kind == 4 ? in.U32() : 0;
  AddItem(id, x, y, kind, owner);
}

void TGdThingManage::RevList(const std::string& data) {
  TBodyReader in = GroundFields(data);
  ItemCount = 0;
  // A record takes 1 + 2 + 4 + 2 + 2 = 11 bytes; 25 bytes left give two records and the last 3 are
  // ignored. All fields are read before the range test, so a skipped record keeps the reader
  // aligned.
  for (size_t n = in.Remaining() / 11; n > 0; --n) {
    uint8_t kind = in.U8();
    const uint16_t index = in.U16();
    const uint32_t id = in.U32();
    const uint16_t x = in.U16();
    const uint16_t y = in.U16();
    // The template at 0 and numbers past the table are no items of the map.
    if (!GroundIndexInRange(index)) continue;
    ++ItemCount;
    TGdThing& thing = NewEntry(index);
    // These two ids take the bribe path whatever kind was sent.
    if (id == 46074 || id == 46076) kind = 4;
    if (kind == 1 || kind == 3 || kind == 5) {
      thing.Setup(id, x, y, 0);
    } else if (kind == 4) {
      thing.Setup(id, x, y, 0);
      thing.Shown = 0;
      if (EffectManage) EffectManage->AddBribe(index, x, y);
    } else if (kind == 2) {
      // For money the id field carries the amount.
      thing.SetupMoney(id, x, y);
    }
  }
}

void TGdThingManage::RevMoney(const std::string& data) {
  TBodyReader in = GroundFields(data);
  const uint32_t amount = in.U32();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  AddMoney(amount, x, y, in.Remaining() > 0);
}

void TGdThingManage::RevOwnedList(const std::string& data) {
  TBodyReader in = GroundFields(data);
  ItemCount = 0;
  for (size_t n = in.Remaining() / 15; n > 0; --n) {
    const uint8_t kind = in.U8();
    const uint16_t index = in.U16();
    const uint32_t id = in.U32();
    const uint16_t x = in.U16();
    const uint16_t y = in.U16();
    const uint32_t owner = in.U32();
    if (!GroundIndexInRange(index)) continue;
    ++ItemCount;
    TGdThing& thing = NewEntry(index);
    // Another kind leaves a bare entry, counted but not drawn.
    if (kind == 5) thing.Setup(id, x, y, owner);
  }
}
