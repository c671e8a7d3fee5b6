// The label pass over the sorted draw list, the draw list's order, and the
// numbers drawn at fixed places of the screen: the position line, the
// camp-war, arena and bonus counters, the guest-war icon and the countdown.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/debug_memo.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "games/dragon_boat.h"
#include "games/sport_manage.h"
#include "hud/question.h"
#include "items/life_manage.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/overlay_text.h"
#include "world/characters/players.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
// Sorts the scene's draw list, walks it to draw name labels, and draws the figures that stand at
// fixed places of the screen. SortDrawList orders the entries by key, kind and pick id, and
// DrawLabels follows the list as it stands, so later entries are drawn over earlier ones.
// DrawPosition is the entry for the position line and also runs the counters, which choose their
// layout by whether the player is fighting. Picture numbers that are looked up by name are kept in
// members for the next frame.
constexpr int32_t EventNpcPickBase = 800;
constexpr uint8_t HpBarCategory = 35;
constexpr uint8_t CounterStrip = 11;
constexpr uint8_t CounterSize = 9;
constexpr uint8_t CountdownStrip = 4;
constexpr uint8_t CountdownSize = 8;
constexpr int32_t CounterIconKillsIndex = 1;
constexpr int32_t CounterIconDeadIndex = 2;
constexpr int32_t CounterIconAlivesIndex = 10;
constexpr int32_t PositionRight = 630;
constexpr int32_t PositionTop = 550;

// Negative means a goes first. Since differences wrap, the key 2147483647 against -2147483648
// gives -1 and goes before it. Such an order can be circular, which is why std::sort must not be
// given it.
int32_t Compare(const TDrawEntry& a, const TDrawEntry& b) {
  // Differences as the 32-bit numbers they are: far keys wrap.
  const auto diff = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) - uint32_t(y)); };
  if (const int32_t d = diff(a.Key, b.Key)) return d;
  if (const int32_t d = int32_t(a.Kind) - int32_t(b.Kind)) return d;
  return diff(a.PickId, b.PickId);
}

void QuickSort(std::array<TDrawEntry, DrawListSize>& list, int32_t left, int32_t right) {
  int32_t i = left;
  do {
    i = left;
    int32_t j = right;
    // The pivot is held as an index, not as a copy of the entry. When a swap moves that entry, the
    // index has to follow it, or the rest of the pass would compare with a different entry.
    int32_t pivot = (left + right) / 2;
    do {
      while (Compare(list[size_t(i)], list[size_t(pivot)]) < 0) ++i;
      while (Compare(list[size_t(j)], list[size_t(pivot)]) > 0) --j;
      if (i <= j) {
        std::swap(list[size_t(i)], list[size_t(j)]);
        if (pivot == i)
          pivot = j;
        else if (pivot == j)
          pivot = i;
        ++i;
        --j;
      }
    } while (i <= j);
    // The left part is sorted by recursion and the right part by the outer loop, which starts
    // again from i.
    if (left < j) QuickSort(list, left, j);
    left = i;
  } while (i < right);
}

void Icon(int32_t picture, int32_t x, int32_t y) {
  // A negative number means the picture was not found, and nothing is drawn.
  if (PicDB && picture >= 0) PicDB->Draw(picture, x, y, true);
}

void Counter(int32_t x, int32_t y, int32_t value) {
  DrawNumber(x, y, value, CounterStrip, CounterSize, false, false);
}

int32_t LookedUp(int32_t& picture, const std::string& name) {
  // Looks the name up only while no number is known. A lookup that leaves it negative is tried
  // again at the next call.
  if (picture < 0 && PicDB) picture = PicDB->GetIndex(name);
  return picture;
}

// Counters stand at the top, or below the fight's header while the player fights.
int32_t CounterTop() {
  return LocalInFight() ? 100 : 10;
}
}  // namespace

void THumManage::SortDrawList() {
  if (DrawCount <= 1) return;
  // A count beyond the array is cut to its size, so the sort stays inside the list.
  const int32_t count = std::min<int32_t>(DrawCount, DrawListSize);
  // Keys and picks that lie less than 2^31 apart, as the screen's always do,
  // compare as plain numbers: the order is then a total one, which the
  // library's sort makes faster. Only entries alike in all three fields
  // compare equal, so that any sort gives this one order.
  int32_t lowKey = INT32_MAX, highKey = INT32_MIN, lowPick = INT32_MAX, highPick = INT32_MIN;
  for (int32_t i = 0; i < count; ++i) {
    const TDrawEntry& e = DrawList[size_t(i)];
    lowKey = std::min(lowKey, e.Key);
    highKey = std::max(highKey, e.Key);
    lowPick = std::min(lowPick, e.PickId);
    highPick = std::max(highPick, e.PickId);
  }
  // The spread is taken in 64 bits, as it could overflow 32. Keys from -2000000000 to 1000000000
  // lie 3000000000 apart, more than 2147483647, and go to QuickSort with its wrapping order.
  if (int64_t(highKey) - lowKey > INT32_MAX || int64_t(highPick) - lowPick > INT32_MAX) {
    QuickSort(DrawList, 0, count - 1);
    return;
  }
  std::sort(DrawList.begin(), DrawList.begin() + count,
            [](const TDrawEntry& a, const TDrawEntry& b) {
              if (a.Key != b.Key) return a.Key < b.Key;
              if (a.Kind != b.Kind) return a.Kind < b.Kind;
              return a.PickId < b.PickId;
            });
}

void THumManage::DrawLabels() {
  // A single one of these states suppresses all labels. While the player is Held, DrawPlayerMark
  // draws its light instead.
  if (!Player || Player->Held || (SportManage && SportManage->Kind != 0) ||
      (FCtrl && FCtrl->LayerMask != 0) || !WorldReady)
    return;
  const int32_t roles = EventManage ? EventManage->RoleCount : 0;
  for (int32_t e = 0; e < DrawCount; ++e) {
    const TDrawEntry& entry = DrawList[size_t(e)];
    switch (entry.Kind) {
      case PickSelf:
        OnPartySeat(1, 0, false, [] { Player->DrawLabel(); });
        break;
      case PickPlayer:
        // The pick id is the player's slot; a negative one is raised to 0 before it indexes the
        // table. Empty slots and players not present are passed over.
        if (HighestPlayerSlot < 1) break;
        if (TPlayers* p = Players[size_t(std::max(entry.PickId, 0))]; p && p->Present)
          OnPartySeat(2, entry.PickId, false, [p] { p->DrawLabel(); });
        break;
      case PickEventNpc: {
        // Event NPCs carry their index plus 800 as pick id, so 805 is NPC 5. Anything up to 800
        // gives an index below 1 and is skipped.
        const int32_t index = entry.PickId - EventNpcPickBase;
        if (roles < 1 || index < 1) break;
        if (TMapNpc* npc = MapNpcAt(index)) {
          npc->DrawLabel();
          // The bar goes with its own category only and disappears once Hp is 0, which
          // SetEventNpcHp may set.
          if (npc->NpcCategory == HpBarCategory && npc->Hp > 0) npc->DrawHpBar();
        }
        break;
      }
      default:
        break;
    }
  }
}

// Moves the shared light to the player's screen position before drawing it, so its earlier
// position is lost.
void THumManage::DrawPlayerMark() {
  if (!Player || !Player->Held || !CampLight) return;
  CampLight->X = Player->ScreenX;
  CampLight->Y = Player->ScreenY;
  CampLight->Draw(true);
}

void THumManage::DrawKillCounts() {
  if (!Player || !CityManage) return;
  const uint8_t city = Player->CampWarCity;
  // All three are needed: a war city, an organisation and a war now on in that city.
  if (city == 0 || Player->OrganId == 0 || !CityManage->IsWarOn(city)) return;
  const int32_t y = CounterTop();
  Icon(CounterIcons[CounterIconKillsIndex], 623, y);
  Icon(CounterIcons[CounterIconDeadIndex], 677, y + 2);
  Counter(710, y + 2, Player->EnemiesKilled);
  // The five resource rows belong to side 1 alone; the other side sees just the two counts above.
  // With y at 10 the icons stand at 30, 50, 70, 90 and 110.
  if (WarSideOf(int32_t(Player->OrganId)) != 1) return;
  for (int32_t i = 1; i <= 5; ++i) {
    Icon(LookedUp(ResourcePictures[size_t(i)], "icon_Resource" + std::to_string(i)), 660,
         y + 20 * i);
    Counter(710, y + 20 * i + 2, OrganManage ? OrganManage->Resources[size_t(i)] : 0);
  }
}

void THumManage::DrawAliveCount() {
  const bool fight = LocalInFight();
  // The icon and its number keep the same distance in both layouts: 68 to the right and 2 down.
  Icon(CounterIcons[CounterIconAlivesIndex], fight ? 677 : 517, fight ? 100 : 10);
  Counter(fight ? 745 : 585, fight ? 102 : 12, LifeManage ? LifeManage->AliveCount : 0);
}

void THumManage::DrawExpBonus() {
  // Either bonus flag brings up both rows, but not when PkFlag and MapMode are both 0.
  if (!Player || !(Player->ExpBonusA || Player->ExpBonusB) ||
      (Player->PkFlag == 0 && Player->MapMode == 0))
    return;
  const int32_t y = CounterTop();
  Icon(LookedUp(PersonaExpPicture, "PersonaExp"), 600, y);
  Counter(684, y + 3, Player->ExpBonusTimeB);
  Icon(LookedUp(TeamExpPicture, "TeamExp"), 600, y + 25);
  Counter(684, y + 28, Player->ExpBonusTimeA);
}

void THumManage::DrawGuestWarIcon() {
  if (Player && Player->Hidden && !LocalInFight() && PicDB && GuestWarPicture >= 0)
    PicDB->DrawColorKey(GuestWarPicture, 376, 277);
}

void THumManage::DrawCounters() {
  if (!Player) return;
  // The kill counts and the alive count exclude each other, and PkMode decides between them. The
  // bonus rows come with either.
  if (Player->PkMode == 0)
    DrawKillCounts();
  else
    DrawAliveCount();
  DrawExpBonus();
}

void THumManage::DrawPosition() {
  if (!Player) return;
  // A name stored for another map is not shown on this one.
  if (Player->MapNo != SceneMapNo) SceneName.clear();
  std::string text = "X:" + std::to_string(Player->X) + " Y:" + std::to_string(Player->Y);
  if (!SceneName.empty()) text = SceneName + " " + text;
  // Right-aligned: the line ends at x 630 whatever its length.
  OverlayTextFrom(PositionRight - 8 * int32_t(text.size()), PositionTop, OverlayWhite, text);
  DrawCounters();
  const uint16_t map = Player->MapNo;
  if (map >= 49911 && map <= 49916 && Tq_DragonBoat) Tq_DragonBoat->Draw();
  if (map >= 54911 && map <= 54913 && Ep_Question) Ep_Question->DrawScore();
}

void THumManage::SetEventNpcHp(uint8_t index, uint16_t hp) {
  // An index from the table's count upward is noted in the memo and dropped. An index within it
  // whose NPC is absent is ignored silently.
  if (index >= MapNpcCount) {
    AddMemoLine("event NPC " + std::to_string(index) + " is past the table");
    return;
  }
  if (TMapNpc* npc = MapNpcAt(index)) npc->Hp = hp;
}

void TPlayer::DrawCountdown() {
  // A tick of 0 means that no countdown runs.
  if (CountdownTick == 0) return;
  TDirectDrawSurface* back = Form1 && Form1->DXDraw1 ? Form1->DXDraw1->Surface() : nullptr;
  // Without a drawing surface the size is taken as 800 by 600, which puts the centre at 400, 300.
  const int32_t w = back ? back->Width() : 800;
  const int32_t h = back ? back->Height() : 600;
  if (Hidden)
    DrawNumber(w - 65, 8, CountdownSeconds, CountdownStrip, CountdownSize, false, false);
  else
    DrawNumber(w / 2, h / 2, CountdownSeconds, CountdownStrip, CountdownSize, false, false);
  const uint32_t now = GetTickCount();
  // The unsigned subtraction carries over the wrap of the tick count: from 0xFFFFFF00 to 0x100 is
  // 512 ms, which is 0 whole seconds. The number was drawn before this, so a change shows at the
  // next call.
  const int64_t passed = std::llabs(int64_t(int32_t(now - CountdownTick))) / 1000;
  // The start tick is left alone until a full second has gone by; moving it on every frame would
  // keep the count from ever falling.
  if (passed < 1) return;
  // Ends only below zero. With 1 left and 1 second passed the count becomes 0 and is still drawn,
  // and the next full second stops it.
  if (int64_t(CountdownSeconds) - passed < 0) {
    CountdownTick = 0;
  } else {
    // The start moves along with the count, so that the same seconds are not taken off twice: 10
    // left after 2000 ms becomes 8, counted from now.
    CountdownTick = now;
    CountdownSeconds = uint8_t(CountdownSeconds - passed);
  }
}
