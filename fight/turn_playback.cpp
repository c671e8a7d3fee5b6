#include "fight/turn_playback.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/debug_memo.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "hud/officer_view.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "ui/talk_msg_form.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr TSkillEffect SkillEffects[] = {
    {10000, 1},   {10001, 15},        {10002, 22},        {10003, 20},        {10004, 21},
    {10005, 18},  {10006, 26},        {10007, 23},        {10008, 17},        {10009, 27},
    {10010, 16},  {10011, 24},        {10012, 25},        {10013, 19},        {10014, 29},
    {10015, 28},  {10016, 187},       {10017, 186},       {10018, 185},       {10019, 184},
    {10021, 40},  {10022, 41},        {10023, 42},        {10024, 43},        {10025, 44},
    {10026, 45},  {10027, 32},        {10028, 33},        {10029, 34},        {10030, 35},
    {10031, 36},  {10032, 37},        {10033, 38},        {10034, 39},        {11001, 53},
    {11002, 48},  {11003, 47},        {11004, 49},        {11005, 51},        {11006, 55},
    {11007, 54},  {11008, 52},        {11009, 56, true},  {11010, 57, true},  {11011, 50},
    {11012, 58},  {11013, 59},        {11014, 46},        {11015, 60},        {11016, 191},
    {11017, 190}, {11018, 189},       {11019, 188},       {11021, 69},        {11022, 70},
    {11023, 71},  {11024, 72},        {11025, 73},        {11026, 74, true},  {11027, 61, true},
    {11028, 62},  {11029, 63, true},  {11030, 64, true},  {11031, 65, true},  {11032, 66},
    {11033, 67},  {11034, 68},        {12001, 89},        {12002, 90},        {12003, 83},
    {12004, 75},  {12005, 91},        {12006, 79},        {12007, 76},        {12008, 80},
    {12009, 86},  {12010, 84},        {12011, 81},        {12012, 85},        {12013, 87},
    {12014, 92},  {12015, 88},        {12016, 195},       {12017, 194},       {12018, 193},
    {12019, 192}, {12021, 101},       {12022, 102},       {12023, 104},       {12024, 105},
    {12025, 106}, {12026, 107},       {12027, 93},        {12028, 94},        {12029, 95},
    {12030, 96},  {12031, 97},        {12032, 98},        {12033, 99},        {12034, 100},
    {13001, 114}, {13002, 108},       {13003, 117},       {13004, 116},       {13005, 115},
    {13006, 118}, {13007, 119},       {13008, 120},       {13009, 113},       {13010, 111},
    {13011, 109}, {13012, 110},       {13013, 112},       {13014, 151},       {13015, 199},
    {13016, 198}, {13017, 197},       {13018, 196},       {13020, 129},       {13021, 130},
    {13022, 131}, {13023, 132},       {13024, 133},       {13025, 134},       {13026, 122},
    {13027, 123}, {13028, 124},       {13029, 125},       {13030, 126},       {13031, 127},
    {13032, 120}, {13033, 128},       {14001, 8},         {14002, 9},         {14006, 136},
    {14007, 141}, {14008, 135},       {14012, 142, true}, {14013, 143, true}, {14014, 145},
    {14015, 144}, {14020, 146, true}, {14021, 147},       {14022, 148},       {14029, 232},
    {14030, 233}, {14033, 139},       {14036, 138},       {14037, 140},       {14040, 178},
    {14042, 181}, {14044, 182},       {14046, 180},       {14053, 179},       {14054, 183},
    {14055, 31},  {14056, 152},       {15001, 2},         {15002, 3},         {15003, 4},
    {15004, 3},   {15005, 4},         {16001, 158},       {16002, 169},       {18002, 7},
    {19001, 10},  {20001, 30},        {20003, 31},        {20004, 12},        {20005, 13},
    {20006, 149}, {20007, 150},       {20008, 14},        {20009, 153},       {20010, 154},
    {20011, 155}, {20012, 156},       {20013, 157},       {20014, 235},       {20015, 234},
    {20016, 237}, {20017, 236},       {20018, 239},       {20019, 243},       {20020, 241},
    {20021, 244}, {20022, 245},       {20023, 240},       {20024, 246},       {20025, 174},
    {20026, 175}, {20027, 176},       {20028, 177},       {20029, 247},       {20033, 172},
    {20034, 159}, {20035, 160},       {20036, 161},       {20037, 170},       {20038, 162},
    {20039, 163}, {20040, 165},       {20041, 167},       {20042, 166},       {20043, 168},
    {20044, 164}, {20045, 171},       {20046, 173},       {21001, 202},       {21002, 203},
    {21003, 200}, {21004, 201},       {21005, 205},       {21006, 204},       {21007, 207},
    {21008, 206}, {21009, 208},       {21010, 209},       {21011, 210},       {21012, 211},
    {21013, 213}, {21014, 212},       {21015, 214},       {21016, 215},       {21017, 216},
    {21018, 217}, {21019, 218},       {21020, 221},       {21021, 220},       {21022, 219},
    {21023, 231}, {21024, 226},       {21025, 227},       {21026, 228},       {21027, 230},
    {21028, 229}, {21029, 223},       {21030, 222},       {50001, 250},       {50002, 251},
    {50003, 252}, {50004, 253},       {50005, 254},
};
static_assert(std::size(SkillEffects) == SkillEffectCount);

constexpr size_t RecordHead = 8;
constexpr size_t EntryHead = 5;
constexpr size_t ResultSize = 4;
constexpr uint16_t NormalAttack = 10000;
constexpr uint16_t FailSkill = 18002;
constexpr uint16_t NoStatSkill = 14055;
constexpr uint8_t SpStat = 26;
constexpr uint8_t FirstStatusKind = 221;
constexpr uint8_t LastStatusKind = 225;
constexpr uint8_t BlockAction = 28;
constexpr uint8_t DodgeState = 6;
constexpr uint8_t DeathState = 8;
constexpr uint8_t KnockedOffState = 10;
constexpr int32_t KnockOffDistance = 350;
constexpr double NumberSpeed = 0.24;
constexpr int32_t NumberRise = 200;
constexpr uint8_t NumberColour = 4;
constexpr uint8_t SpNumberColour = 3;
constexpr uint8_t GainNumberKind = 3;
constexpr uint8_t LossNumberKind = 4;
constexpr uint8_t NoCell = 255;
constexpr uint8_t WeaponSlot = 3;
constexpr size_t ItemWeaponSoundAt = 25;
constexpr size_t NpcWeaponSoundAt = 44;
constexpr uint8_t OwnNoticeLine = 10;

// The character ids whose normal attack is an effect of its own.
uint16_t NormalAttackOf(int32_t characterId) {
  switch (characterId) {
    case 37008:
    case 37009:
      return 16001;
    case 42107:
    case 42108:
    case 42160:
    case 42170:
    case 42184:
      return 16002;
    default:
      return NormalAttack;
  }
}

bool IsOwnId(int32_t id) {
  return Player && Player->Id == id;
}

void PlayHitSound(const char* file) {
  PlayEffect(AppPath + "sound\\" + file);
}

TLightParams Answer(uint32_t interval, uint8_t first, uint8_t last, uint8_t rows, int32_t x,
                    int32_t y, uint8_t blend) {
  TLightParams p;
  p.Interval = interval;
  p.First = first;
  p.Last = last;
  p.Rows = rows;
  p.Mode = 2;
  p.X = x;
  p.Y = y;
  p.Blend = blend;
  p.Loop = 1;
  p.YOffset = 0;
  p.Speed = 0.36;
  p.Arc = 1;
  return p;
}

// What the hit fighter's look shows on its own runner as it is hit.
void ShowLookAnswer(TFightHum& t) {
  TAttack* runner = FightField->Attacks[size_t(t.PlaceIndex())].get();
  if (!runner) return;
  const int32_t x = t.X;
  const int32_t y = t.Y;
  switch (t.StateLook) {
    case 102:
      t.SetFightState(DodgeState);
      break;
    case 103:
      if (t.Side == 1)
        runner->StartLayerLight(2, 1, 10142, Answer(300, 5, 5, 5, x - 20, y + 35, 255));
      else
        runner->StartLayerLight(2, 3, 10142, Answer(300, 5, 5, 5, x + 15, y + 55, 255));
      break;
    case 110:
      if (t.Side == 1)
        runner->StartLayerLight(2, 1, 10284, Answer(40, 16, 16, 16, x - 30, y + 5, 255));
      else
        runner->StartLayerLight(2, 3, 10284, Answer(40, 16, 16, 16, x + 30, y + 30, 255));
      break;
    case 111:
      runner->StartLayerLight(2, 3, 10037, Answer(50, 1, 24, 24, x, y + 30, 30));
      runner->StartLayerLight(3, 3, 10299, Answer(50, 1, 11, 11, x, y + 30, 30));
      break;
    case 112:
      runner->StartLayerLight(1, 3, 10266, Answer(100, 1, 11, 11, x, y + 30, 30));
      break;
    default:
      break;
  }
}

// The sound byte of the acting fighter's weapon.
uint8_t WeaponSoundOf(const TFightHum& a) {
  if (a.Kind == 2 || a.Kind == 4) {
    const uint16_t item = a.Equipment[WeaponSlot].ItemId;
    const TItemRecord* r = item != 0 && FItem ? FItem->Record(item) : nullptr;
    return r ? (*r)[ItemWeaponSoundAt] : 0;
  }
  if (!FNpc || a.Id < 0 || a.Id > 65535) return 0;
  const uint16_t index = FNpc->IndexOfId(uint16_t(a.Id));
  if (index == 0 || index >= FNpc->Records.size()) return 0;
  return FNpc->Records[index].Bytes[NpcWeaponSoundAt];
}

void StartStatusOfKind(uint8_t kind, int32_t place, uint16_t skill) {
  if (!FightManage) return;
  switch (kind) {
    case 221:
      FightManage->StartSealBySkill(place, skill);
      break;
    case 222:
      FightManage->StartVaryBySkill(place, skill);
      break;
    case 223:
      FightManage->StartFaintBySkill(place, skill);
      break;
    case 224:
      FightManage->StartSpecBySkill(place, skill);
      break;
    default:
      FightManage->StartStrongBySkill(place, skill);
      break;
  }
}
}  // namespace

const TSkillEffect* EffectOfSkill(uint16_t skill) {
  for (const TSkillEffect& e : SkillEffects)
    if (e.Skill == skill) return &e;
  return nullptr;
}

void TFightManage::RevAttackSkill(const std::string& data) {
  if (!FightField) {
    AddMemoLine("Error: FightManage.RevAttackSkill");
    return;
  }
  try {
    FightField->Countdown = -1;
    FightField->HurryCountdown = -1;
    FightField->HurryMarks = 0;
    FightField->StopAllSkills();
    // The body after the code byte: body offset p is data[p - 1].
    const std::string_view body(data);
    size_t p = 2;
    while (FightField && body.size() + 1 >= p + 2) {
      TBodyReader in = BodyAt(body, p);
      const uint16_t length = in.U16();
      const uint8_t row = in.U8();
      const uint8_t column = in.U8();
      uint16_t skill = in.U16();
      const uint8_t variant = in.U8();
      const uint8_t count = in.U8();
      // The entries are the record's bytes after its head, as far as the body holds them.
      const size_t from = std::min(p + RecordHead - 1, body.size());
      const size_t end = std::min(p + 2 + size_t(length) - 1, body.size());
      const std::string_view entries = body.substr(from, end > from ? end - from : 0);
      p += size_t(length) + 2;
      TFightHum* actor = FightField->FighterOn(row, column);
      if (!actor) continue;
      if (skill == NormalAttack) skill = NormalAttackOf(actor->Id);
      actor->AddEffect(skill, count, entries);
      // The action's main target is the first entry's cell.
      const uint8_t targetRow = entries.size() > 0 ? uint8_t(entries[0]) : 0;
      const uint8_t targetColumn = entries.size() > 1 ? uint8_t(entries[1]) : 0;
      const uint8_t target = targetRow < FieldRows && targetColumn < FieldColumns
                                 ? FightField->Cells[targetRow][targetColumn].OccupantPlace
                                 : 0;
      PlayAction(uint8_t(actor->PlaceIndex()), target, skill, variant);
    }
  } catch (const std::exception&) {
    AddMemoLine("Error: FightManage.RevAttackSkill");
  }
}

void TFightManage::RevAttackSkill2(const std::string&) {
  // Its records (cell, skill and their results) carry nothing the client plays.
  if (FightField) FightField->StopAllSkills();
}

void TFightManage::PlayAction(uint8_t attacker, uint8_t target, uint16_t skill, uint8_t variant) {
  if (!FightField) return;
  const TFightHum* actor = FightField->Fighter(attacker);
  if (!actor || actor->Hp == 0) return;
  const TSkillEffect* e = EffectOfSkill(skill);
  if (!e) return;
  if (TAttack* runner = FightField->Attacks[attacker].get())
    runner->StartSkill(e->Effect, target, e->PassesVariant ? variant : 0);
}

void TFightHum::AddEffect(uint16_t skill, uint8_t count, std::string_view entries) {
  try {
    size_t at = 0;
    for (uint8_t e = 0; e < count; ++e) {
      // An entry the action's bytes do not reach is not there.
      if (at >= entries.size()) throw EReaderError(at, EntryHead, entries.size());
      TBodyReader in = TBodyReader::Message(entries, at);
      TEffectRecord r;
      r.Skill = skill;
      r.Row = in.U8();
      r.Column = in.U8();
      r.Outcome = in.U8();
      r.Reaction = in.U8();
      const uint8_t results = in.U8();
      // The record holds six results; an entry announcing more keeps its first six.
      r.Count = std::min<uint8_t>(results, EffectResults);
      for (size_t i = 0; i < r.Count; ++i) {
        r.Kinds[i] = in.U8();
        r.Values[i] = in.U16();
        r.Remaining[i] = r.Values[i];
        r.LossFlags[i] = in.U8();
      }
      Effects.push_back(r);
      ++EffectsChanged;
      at += EntryHead + ResultSize * results;
    }
  } catch (const std::exception&) {
    AddMemoLine("Error: FightHum.AddEffect");
  }
}

bool TFightHum::FindEffect(uint8_t row, uint8_t column, TEffectRecord& record) const {
  for (size_t i = Effects.size(); i-- > 0;) {
    if (Effects[i].Row == row && Effects[i].Column == column) {
      record = Effects[i];
      return true;
    }
  }
  return false;
}

std::vector<THitCall>* HitLog = nullptr;

void TFightHum::ApplyHit(uint8_t row, uint8_t column, uint8_t pose, uint8_t hits) {
  if (HitLog) HitLog->push_back({true, PlaceIndex(), row, column, pose, hits});
  if (!FightField) return;
  for (size_t i = Effects.size(); i-- > 0;) {
    if (Effects[i].Row != row || Effects[i].Column != column) continue;
    TFightHum* target = FightField->FighterOn(row, column);
    if (!target) {
      Effects.erase(Effects.begin() + ptrdiff_t(i));
      ++EffectsChanged;
      return;
    }
    // The hit may start statuses whose ends flush this fighter's records: the record is applied
    // from a copy and put back only where the list is still as it was.
    TEffectRecord r = Effects[i];
    const uint32_t before = EffectsChanged;
    ApplyEffect(*target, r, pose, hits);
    if (EffectsChanged != before || i >= Effects.size()) return;
    if (r.HitsDone >= hits) {
      Effects.erase(Effects.begin() + ptrdiff_t(i));
      ++EffectsChanged;
    } else {
      Effects[i] = r;
    }
    return;
  }
}

void TFightHum::ApplyEffect(TFightHum& t, TEffectRecord& r, uint8_t pose, uint8_t hits) {
  const bool aliveBefore = t.Hp > 0;
  if (t.KnockOff) {
    // Knocked off, the fighter runs straight up off the screen.
    t.RunTo(t.X, t.Y - KnockOffDistance, true);
    t.SetFightState(KnockedOffState);
    return;
  }
  switch (r.Reaction) {
    case 0:
      t.SetAction(pose);
      break;
    case 1:
      t.SetAction(BlockAction);
      break;
    case 2:
      t.SetFightState(DodgeState);
      break;
    default:
      break;
  }
  if (FightField) ShowLookAnswer(t);
  if (r.HitsDone < 255) ++r.HitsDone;
  const uint8_t k = r.HitsDone;
  if (r.Outcome == 0) {
    AddNumber(r.Skill == FailSkill ? "Fail" : "Miss", GainNumberKind, t.X, t.Y, t.X,
              t.Y - NumberRise, NumberSpeed, NumberColour);
    return;
  }
  if (r.Outcome != 1 && r.Outcome != 2) return;
  for (size_t i = 0; i < r.Count && i < EffectResults; ++i) {
    const uint8_t kind = r.Kinds[i];
    if (kind >= FirstStatusKind && kind <= LastStatusKind) {
      StartStatusOfKind(kind, t.PlaceIndex(), uint16_t(r.Skill));
      continue;
    }
    if (kind == 0) continue;
    if (k >= hits) {
      r.Shown[i] = r.Remaining[i];
      r.Remaining[i] = 0;
    } else {
      const int32_t base = r.Values[i] / hits;
      const int32_t part = int32_t(Random(int32_t(base * 0.4)) + base * 0.8);
      if (int32_t(r.Remaining[i]) - part < 0) {
        r.Shown[i] = r.Remaining[i];
        r.Remaining[i] = 0;
      } else {
        r.Remaining[i] = uint16_t(r.Remaining[i] - part);
        r.Shown[i] = uint16_t(part);
      }
    }
    if (r.Skill != NoStatSkill) t.ChangeStat(kind, r.LossFlags[i], r.Shown[i]);
  }
  t.ShowEffectNumbers(r);
  if (t.Hp != 0) return;
  if (t.Kind != 2 && IsOwnId(Id) && Ym_OfficerView) Ym_OfficerView->AddPost(t.Id, true);
  if (Player && aliveBefore && Player->MapNo != 10991 && Player->MapNo != 49909 &&
      Player->EventFightMode == 0 && !IsCrossServerScene(Player->MapNo) && TalkMsgForm) {
    if (t.Kind == 2 && IsOwnId(t.Id))
      TalkMsgForm->AddTalk(Player->Id, cp874("ท่านถูก") + Name + cp874("ตีตายแล้ว"), OwnNoticeLine);
    else if (t.Kind == 4 && IsOwnId(t.OwnerId))
      TalkMsgForm->AddTalk(Player->Id, t.Name + cp874("ถูก") + Name + cp874("ตีตายแล้ว"),
                           OwnNoticeLine);
  }
  t.SetFightState(DeathState);
}

void TFightHum::ShowEffectNumbers(const TEffectRecord& r) {
  for (size_t i = 0; i < r.Count && i < EffectResults; ++i) {
    if (r.Shown[i] == 0) continue;
    const uint8_t colour = r.Kinds[i] == SpStat ? SpNumberColour : NumberColour;
    const std::string text = std::to_string(r.Shown[i]);
    // A loss flag other than 0 flies as a loss does.
    if (r.LossFlags[i] == 0) {
      AddHeadNumber(text, GainNumberKind, X, Y - NumberRise, NumberSpeed, colour);
    } else {
      const TPoint end = GetOffsetPoint(Random(2) == 0 ? 2 : 4, 100 + Random(100));
      AddHeadNumber(text, LossNumberKind, end.X, end.Y, NumberSpeed, colour);
    }
  }
}

void TFightHum::FlushEffects(uint8_t hits) {
  int32_t n = hits;
  while (!Effects.empty()) {
    TEffectRecord r = Effects.back();
    Effects.pop_back();
    ++EffectsChanged;
    TFightHum* target = FightField ? FightField->FighterOn(r.Row, r.Column) : nullptr;
    if (!target) continue;
    const int32_t h = r.HitsDone;
    if (h >= n) n = h + 1;
    for (int32_t run = h; run < n; ++run) ApplyEffect(*target, r, target->Action, uint8_t(n));
  }
}

void TFightHum::ShowHit(uint8_t row, uint8_t column, uint8_t phase, uint8_t step) {
  if (HitLog) HitLog->push_back({false, PlaceIndex(), row, column, phase, step});
  if (row == NoCell || column == NoCell) {
    PlayHitSound("WB0011.wav");
    return;
  }
  TEffectRecord r;
  if (!FindEffect(row, column, r)) return;
  const TFightHum* t = FightField ? FightField->FighterOn(row, column) : nullptr;
  const uint16_t skill = uint16_t(r.Skill);
  const bool ownSound = HasSkillSound(skill);
  switch (r.Reaction) {
    case 0:
      if (r.Outcome != 1) {
        if (phase == 2)
          PlaySkillSound(skill, phase, step);
        else
          PlayHitSound("WB0019.wav");
      } else if (t && ownSound) {
        PlaySkillSound(skill, phase, step);
      } else if (t && (t->StateLook == 111 || t->StateLook == 112)) {
        PlayHitSound("WB0016.wav");
      } else if (skill == NormalAttack) {
        if (t)
          PlayAttackSound(t->Hp, t->MaxHp, r.Values[0], WeaponSoundOf(*this));
        else
          PlayHitSound("WB0011.wav");
      } else {
        PlaySkillSound(skill, phase, step);
      }
      break;
    case 1:
      if (!t) break;
      if (ownSound)
        PlaySkillSound(skill, phase, step);
      else if (t->StateLook == 101 || t->StateLook == 103)
        PlayHitSound("WB0014.wav");
      else
        PlayHitSound("WB0016.wav");
      break;
    case 2:
      if (ownSound)
        PlaySkillSound(skill, phase, step);
      else
        PlayHitSound("WB0019.wav");
      break;
    default:
      break;
  }
}
