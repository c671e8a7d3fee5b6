/*
 * Gives the main window its automatic potions, zone sounds, volume presets, clipped copying to the
 * back surface and ini lookup. AutoUsePotion walks through the player and the followers, Pick
 * chooses a bag stack and UsePotions works out the number and issues the use. AutoUsePotion and
 * the zone part of AboutSound hold themselves back by their own time stamps, so the calling rate
 * does not set their pace.
 */
#include <algorithm>

#include "core/main_window.h"
#include "core/time_helpers.h"
#include "hud/option_form.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/sound.h"
#include "platform/app_messages.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sound_mixer.h"
#include "spriteblit/spriteblit.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t PotionCheckMs = 2000;
constexpr uint32_t AmbientCheckMs = 500;
constexpr int32_t ZoneCell = 20;  // map pixels of a zone cell
// Byte offsets into a raw item record. The effect takes two bytes, 32..33, and the amount four,
// 38..41.
constexpr size_t ItemCategory = 21;
constexpr size_t ItemEffect = 32;
constexpr size_t ItemAmount = 38;
constexpr size_t ItemCharm = 49;
constexpr uint8_t AutoPotionCharm = 29;
constexpr uint16_t HpPotion = 25;
constexpr uint16_t SpPotion = 26;

// Low byte first: 0x19, 0x00 reads as 25, the HpPotion effect. The caller keeps at + 1 inside the
// record.
uint16_t Word(const TItemRecord& r, size_t at) {
  return uint16_t(r[at] | r[at + 1] << 8);
}
int32_t Int(const TItemRecord& r, size_t at) {
  // Widened to unsigned before shifting, so a top byte of 0x80 or more does not shift into the
  // sign of an int.
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}
// The record's name: a length byte, then the text.
std::string Name(const TItemRecord& r) {
  // The length byte is capped at the bytes that follow it, so a bad length cannot read past the
  // record.
  const size_t n = std::min<size_t>(r[0], r.size() - 1);
  return std::string(reinterpret_cast<const char*>(r.data() + 1), n);
}

// Slot 0 means that nothing was picked; bag slots count from 1.
struct TPotionPick {
  int32_t Slot = 0;
  int32_t Kept = 0;  // the picked potion's amount less 100
  const TItemRecord* Record = nullptr;
};

// Player and FItem must exist; AutoUsePotion checks both before it gets here.
TPotionPick Pick(uint16_t effect) {
  TPotionPick pick;
  for (int32_t slot = 1; slot <= 25; ++slot) {
    const TThing& b = Player->Bag[size_t(slot)];
    // A stack offered in the stall or being delivered is held.
    if (b.Count < 1 || b.ForSale != 0 || b.InDelivery != 0) continue;
    const TItemRecord* r = FItem->Record(b.Id);
    // The category is the character '4', not the number 4.
    if (!r || (*r)[ItemCategory] != '4' || Word(*r, ItemEffect) != effect) continue;
    const int32_t amount = Int(*r, ItemAmount);
    if (amount > pick.Kept) {
      pick.Slot = slot;
      pick.Kept = amount - 100;
      pick.Record = r;
    }
  }
  return pick;
}

// Uses as many potions of the pick as the deficit needs; false when none.
bool UsePotions(int32_t deficit, const TPotionPick& pick, const std::string& who, int32_t wearer) {
  // A potion of 100 points or less would give no divisor: it is passed by.
  if (deficit <= 0 || pick.Slot == 0 || pick.Kept <= 0) return false;
  // Rounds up: a deficit of 900 with Kept 400 takes 3 potions. The next line limits that to what
  // the stack holds.
  int32_t n = deficit / pick.Kept + (deficit % pick.Kept > 0 ? 1 : 0);
  n = std::min<int32_t>(n, Player->Bag[size_t(pick.Slot)].Count);
  if (ThingManage) ThingManage->UseItem(pick.Slot, n, 0, wearer);
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(
        who + cp874(" ใช้ ") + Name(*pick.Record) + " " + std::to_string(n) + cp874(" อัน"), 2000, 0,
        0);
  return true;
}
}  // namespace

void TForm1::SetSystemVolume(uint8_t level) {
  // A third of the full 0xFFFF for level 1, four fifths for level 2; other levels leave the volume
  // alone.
  if (level == 1) SetWaveOutVolume(0x5555, 0x5555);
  if (level == 2) SetWaveOutVolume(0xCCCC, 0xCCCC);
}

void TForm1::CopyToBackSurface(const uint16_t* source, int32_t sourcePitch, int32_t x, int32_t y,
                               const TRect& sourceRect) {
  TDirectDrawSurface* back = DXDraw1->Surface();
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  // Lock comes last in the test, so an early return never leaves the surface locked.
  if (!back || !source || !back->Lock(bits, pitch)) return;
  // The copy itself does not clip; what would fall off the surface is cut
  // here so that nothing is written outside it.
  TRect dest{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
  TRect inside;
  if (IntersectRect(inside, dest, back->ClientRect())) {
    // The source shifts by what was cut off: with x = -10, source left 0 and width 50, inside runs
    // from 0 to 40 and the source from 10 to 50.
    const fv_Rect src{sourceRect.Left + inside.Left - x, sourceRect.Top + inside.Top - y,
                      sourceRect.Left + inside.Right - x, sourceRect.Top + inside.Bottom - y};
    fv_Normal_Blt(bits, source, pitch, sourcePitch, inside.Left, inside.Top, &src);
  }
  back->Unlock();
}

void TForm1::AutoUsePotion() {
  if (!TicksPassed(PotionCheckMs, PotionStamp)) return;
  // Stamped before the other conditions, so a check that fails on them also waits the full
  // interval.
  PotionStamp = GetTickCount();
  if (!Player || !FItem) return;
  const TItemRecord* charm = FItem->Record(Player->Equipment[6].ItemId);
  if (!charm || (*charm)[ItemCharm] != AutoPotionCharm) return;
  if (Player->FightState != 0 && Player->FightState != 4) return;
  // Entry 0 is the player, 1..4 the followers. The first use ends the pass, so life goes before SP
  // and the player before the followers.
  for (int32_t who = 0; who <= 4; ++who) {
    const THuman* w =
        who == 0 ? static_cast<const THuman*>(Player) : Player->Followers[size_t(who)].get();
    if (!w || (who != 0 && !w->Present)) continue;
    const int32_t wearer = who == 0 ? 0 : w->FollowerNumber;
    // The difference is signed: Hp above MaxHp gives a negative deficit, which UsePotions refuses.
    if (UsePotions(int32_t(w->MaxHp) - w->Hp, Pick(HpPotion), w->Name, wearer)) return;
    if (UsePotions(int32_t(w->MaxSp) - w->Sp, Pick(SpPotion), w->Name, wearer)) return;
  }
}

bool TForm1::ReadIniValue(const std::string& fileName, const std::string& section,
                          const std::string& key, std::string& value) {
  value.clear();
  if (section.empty() || key.empty() || !FileExists(fileName)) return false;
  const TIniFile ini(fileName);
  if (!ini.SectionExists(section)) return false;
  // A missing key still returns true with an empty value; false means an empty section or key
  // name, no file or no such section.
  value = ini.ReadString(section, key, "");
  return true;
}

void TForm1::AboutSound() {
  if (Hx_OptionForm) Hx_OptionForm->ApplySound();
  // Only the zone sounds below depend on the fight state and the interval; the option window's
  // settings are applied on each call.
  if (!Player || Player->FightState != 0 || !TimePassed(AmbientCheckMs, LastAmbientCheck)) return;
  LastAmbientCheck = Now();
  MuteSound();
  const int32_t x = Player->X, y = Player->Y;
  UpdateSoundPositions(x, y);
  if (!Map) return;
  // Zones are laid out in cells: x 450 lies in cell 22. The zone's centre and radius are
  // multiplied back to map pixels for PlaySoundAt.
  const int32_t zone = Map->ZoneAt(x / ZoneCell, y / ZoneCell);
  // Zone numbers start at 1, and one outside 1..ZoneCount plays nothing.
  if (zone < 1 || zone > Map->ZoneCount) return;
  const TMapZone& z = Map->Zones[size_t(zone)];
  PlaySoundAt(AppPath + "sound\\" + std::to_string(z.Sound) + ".wav", x, y, z.X * ZoneCell,
              z.Y * ZoneCell, z.Radius * ZoneCell);
}

void TForm1::BroadcastAppMessage(uint32_t message) {
  if (AppMessages) AppMessages->Broadcast(message, 0, 0);
}

void TForm1::WMCloseRequest() {
  Close();
}
