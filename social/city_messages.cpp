// The city manager's server replies of code 41: siege sides, city states, notices, siege
// announcements, city information, occupiers, participants and development values.
#include <array>
#include <string>

#include "core/body_reader.h"
#include "games/street_lv_up_form.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/base_player.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
// Lines of a panel text are parted by a carriage return alone.
constexpr char CityLineEnd = '\r';

// Guards the indexing of CityTable and Cities by numbers that come from the server or the player.
// Index 0 exists in both arrays but is no city, so it is refused too.
bool CityNumberValid(uint8_t c) {
  return c >= 1 && c <= 5;
}

// The city's name, empty for a number outside the table.
std::string CityNameOf(uint8_t c) {
  return CityNumberValid(c) ? CityTable[c].Name : std::string();
}

void CityPanel(const std::string& text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, int32_t(ms));
}

void CityAnnouncement(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// The siege units whose looks turn to the attacker's colours.
bool CityAttackerLook(uint8_t kind) {
  // Units of the remaining kinds, 1 and 6 among them, keep their own dyes even on the attacking
  // side.
  return kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 7;
}

// The refusals of 41/6, by notice; empty entries show nothing.
constexpr std::array<const char*, 17> CityRefusals = {
    nullptr,
    "ท่านไม่สามารถเข้าเมืองนี้",
    "กลุ่มจำเป็นต้องเป็นกองทัพเดียวกันหรือเป็นพันธมิตรจึงจะเข้าได้",
    "ไม่มีฐานะเป็นกองทัพไม่สามารถเข้าได้",
    "ในระหว่างโจมตีเมือง,ไม่สามารถเก็บวางรั้วไม้หนามหรือหอธนู",
    "พักผ่อนไม่ครบ 3 นาที,ไม่สามารถออกจากกระโจม",
    "จำนวนคนฝ่ายโจมตีมากเกินไป,โปรดรอสักครู่ค่อยเข้า",
    "การรบที่เมืองนี้ยุติแล้ว,ไม่สามารถโจมตีเมืองนี้อีก",
    "เมืองนี้ยังไม่เปิด",
    "ในระหว่างโจมตีเมือง,ไม่สามารถใช้ได้ชั่วคราว",
    "ไม่สามารถตั้งกลุ่ม!!",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "ไม่สามารถใช้ต่อเป้าหมายนั้นได้",
};

// The calls to arms of 41/6 notices 11..15; %s stands for the army that holds the player's
// siege city.
constexpr std::array<const char*, 5> CityCallsToArms = {
    "ทันใดนั้นท้องฟ้าพลันมืดดำ เมฆที่ลอยล่องอยู่ด้านไกลแดงฉานปานตะวัน ลมกระโชกเร่งร้อน "
    "ก่อเกิดขึ้นเป็นลูกไฟยักษ์อย่างช้าๆ ล่องลอยวนเวียนเหนือท้องฟ้าของสนามรบ "
    "นี่ต้องเป็นกองทัพของ%sกำลังดำเนินแผนร้ายอย่างแน่นอน",
    "%sเหล่าสหายในกองทัพ ขอเพียงพวกเราร่วมแรงร่วมใจ หมื่นใจรวมเป็นหนึ่ง "
    "นั่นจะเป็นอาวุธอันน่าสะพรึงกลัวต่อศัตรูผู้มารุกราน ทุกคนประจัญบาน..."
    "พวกเราออกต้านศัตรูที่มาโจมตีเมืองกันเถอะ!!",
    "%sเหล่าสหายในกองทัพ ทุกท่านต้องเฝ้ารักษาตำแหน่งของเองอย่างเข้มแข็งช่วยหนุนกันและกัน "
    "ร่วมแรงร่วมใจต่อต้านศัตรู ก็เหมือนกำแพงทองแดงกำแพงเหล็ก "
    "ให้ศัตรูไม่กล้าย่างก้าวข้ามคูเมืองมาแม้แต่ก้าวเดียว",
    "%sเหล่าสหายในกองทัพ ให้ศัตรูเห็นว่าความห้าวหาญของพวกเรามีมากมายปานใด "
    "ความฮึกเหิมของพวกเราจะทำให้ผู้คนหน้ามืดตามัว!!",
    "ประตูเมืองแจ้งข่าวด่วน:ทหารศัตรูกำลังทลายประตูเมือง ทุกคนต้องรับศึกอย่างระมัดระวัง",
};

// The name goes in as text: an army called "%d" is shown as it is written.
std::string CityWithOwner(const std::string& line, const std::string& owner) {
  // Only the first marker is replaced. A line without one, such as the call for notice 15, comes
  // back unchanged and the owner's name is not used.
  const size_t at = line.find("%s");
  if (at == std::string::npos) return line;
  return line.substr(0, at) + owner + line.substr(at + 2);
}

// The announcements of 41/9 that are one fixed text.
const char* CityFixedAnnouncement(uint8_t n) {
  // A null result tells ShowSiegeAnnouncement that the number has no fixed text, so that it goes
  // on to build one from the names in the message.
  switch (n) {
    case 1:
      return "ผู้เล่นที่รักทุกท่าน,สงครามโจมตีเมืองใกล้เริ่มแล้ว,ทุกท่านโปรดรีบเตรียมตัวให้พร้อมนะ!";
    case 2:
      return "ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองมาถึงแล้ว,"
             "ขอเชิญทุกท่านเดินทางสู่สมรภูมิเข้าร่วมต่อสู้ได้แล้ว!";
    case 6:
      return "ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองวันนี้ยุติลงแล้ว,ทุกท่านโปรดพยายามต่อไปนะ~!";
    case 7:
      return "ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองต้าม่อมาถึงแล้ว,"
             "เชิญทุกท่านเข้าสู่เมืองต้าม่อร่วมต่อสู้ได้ ณ บัดนี้!";
    case 8:
      return "ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองต้าม่อวันนี้ยุติลงแล้ว,"
             "ทุกท่านโปรดพยายามต่อไปนะ~!";
    case 10:
      return "บนกำแพงเมืองทั้ง5พลับพบว่ามีทางลับ ดูเหมือนด้านในมีความลับที่ไม่มีใครรู้ "
             "ผู้เล่นที่อยากรู้อยากเห็น รีบเข้าไปผจญภัยเถอะ!";
    case 11:
      return "ผู้เล่นที่รักทุกท่าน กิจกรรมทางลับเมืองหวางเฉิงยุติลงแล้ว ขอให้ทุกท่านโปรดพยายามต่อไปนะ~";
    default:
      return nullptr;
  }
}

// The development maximum of a kind 1..5 for a city size, "------" for a size without one.
std::string CityMaximum(uint8_t size, size_t kind) {
  // Both indexes are shifted down by one: size 2 and kind 4 read row 1, column 3, which is 26000.
  // The kind has to be 1 to 5, as it is not checked here.
  if (size != 1 && size != 2) return "------";
  return std::to_string(CityDevelopmentMax[size - 1u][kind - 1]);
}
}  // namespace

void TCityManage::RevSiegeSides(const std::string& data) {
  // Body positions count from 1 and the sub-code takes the first, so the fields start at 2.
  TBodyReader in = BodyAt(data, 2);
  DefenderArmyId = 0;
  // The ally id is read only when the message lists one, so without this reset the ally of an
  // earlier message would stay.
  AllyArmyId = 0;
  DefenderArmyId = in.U32();
  // One ally is kept; the others of a longer list have no place.
  if (in.U8() != 0) AllyArmyId = in.U32();
  for (size_t slot = 11; slot < NpcHumans.size(); ++slot) {
    TGarNpc* unit = NpcHumans[slot];
    if (!unit) continue;
    // SideOf compares with the two ids just read, so this pass has to come after them. It covers
    // the units present now, from slot 11 on.
    unit->Side = SideOf(int32_t(unit->OwnerOrgan));
    // Only attackers are repainted; a unit on side 1 keeps the dyes it has.
    if (unit->Side == 2 && CityAttackerLook(unit->ChariotKind)) {
      unit->Dyes[0] = 9;
      unit->Dyes[1] = 1;
      unit->Dyes[2] = 0;
    }
  }
}

void TCityManage::RevCityOwners(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  // An entry starts while its offset lies before the message's last byte.
  while (in.Offset() + 1 < data.size()) {
    const uint8_t c = in.U8();
    TCityState entry;
    entry.Level = in.U8();
    entry.WarOn = in.U8();
    entry.OwnerName = in.LText();
    for (size_t k = 1; k <= 4; ++k) entry.SideA[k] = in.U32();
    for (size_t k = 1; k <= 4; ++k) entry.SideB[k] = in.U32();
    entry.OwnerArmyId = in.U32();
    entry.RivalName = in.LText();
    entry.RivalArmyId = in.U32();
    // The check waits until the whole entry has been read. Leaving earlier would put the reader in
    // the middle of this entry, and those after it would be misread.
    if (!CityNumberValid(c)) continue;
    TCityState& city = Cities[c];
    // The development values come in a message of their own, 41/52, and this entry holds only
    // zeros for them. They are carried over before the assignment replaces the whole state.
    entry.Development = city.Development;
    city = entry;
    // The emblem indexes are not part of the message and are looked up from the army ids, with -1
    // while there is no OrganManage.
    city.OwnerEmblem = OrganManage ? OrganManage->IndexOfEmblem(city.OwnerArmyId) : -1;
    city.RivalEmblem = OrganManage ? OrganManage->IndexOfEmblem(city.RivalArmyId) : -1;
  }
}

// The stored values are positions in the emblem list, so a change of that list can make them point
// at the wrong emblem. The army ids stay valid and the positions are found again from them.
void TCityManage::RenewCityEmblems() {
  for (size_t c = 1; c <= 5; ++c) {
    TCityState& city = Cities[c];
    city.OwnerEmblem = OrganManage ? OrganManage->IndexOfEmblem(city.OwnerArmyId) : -1;
    city.RivalEmblem = OrganManage ? OrganManage->IndexOfEmblem(city.RivalArmyId) : -1;
  }
}

void TCityManage::CanEnterCity(const std::string& data) {
  const uint8_t notice = BodyAt(data, 2).U8();
  // The null entries let notices 11 to 15 fall through to the calls to arms, while 16 is a refusal
  // again. The size test comes first because the notice may be as high as 255.
  if (notice < CityRefusals.size() && CityRefusals[notice]) {
    CityPanel(cp874(CityRefusals[notice]), 1200);
    return;
  }
  if (notice < 11 || notice > 15) return;
  const uint8_t city = Player ? Player->CampWarCity : 0;
  // The name comes from the last 41/5 entry of the player's siege city; outside a siege city the
  // marker is replaced by nothing.
  const std::string owner = CityNumberValid(city) ? Cities[city].OwnerName : std::string();
  // Notice 12 takes entry 1, the second call.
  CityAnnouncement(CityWithOwner(cp874(CityCallsToArms[notice - 11u]), owner));
}

void TCityManage::ShowSiegeAnnouncement(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t n = in.U8();
  if (const char* fixed = CityFixedAnnouncement(n)) return CityAnnouncement(cp874(fixed));
  // The bytes after the number mean different things by announcement, so they are read in each way
  // up front. Position 3 is a city number for 3, 4, 5 and 9 but the first letter of a name for 12
  // and 13. Each case may use only the readings that suit its number.
  const uint8_t c = BodyAt(data, 3).U8();
  const std::string army = BodyAt(data, 4).Text();
  const std::string player = BodyAt(data, 3).Text();
  switch (n) {
    case 3:
      return CityAnnouncement(CityNameOf(c) + cp874("หอระวังภัยเมืองถูกโจมตีแล้ว!"));
    case 4:
      return CityAnnouncement(army + cp874("กองทัพกลายเป็น") + CityNameOf(c) + cp874("ผู้ปกครองเมือง"));
    case 5:
      return CityAnnouncement(army + cp874("กองทัพเฝ้าป้องกันสำเร็จ") + CityNameOf(c));
    case 9:
      return CityAnnouncement(cp874("Npcโจมตีได้") + CityNameOf(c));
    case 12:
      return CityAnnouncement(cp874("ขอแสดงความยินดี") + player +
                              cp874("ผู้เล่นปราบจ้าวแห่งห้องลับ-ขุนพลใหญ่กระดูกแล้ว!"));
    case 13:
      return CityAnnouncement(player +
                              cp874("กองทัพประกาศ:สหายศึกที่ลอบสังหารศัตรู ได้ถูกฝ่ายศัตรูสืบพบและโอบล้อมไว้ "
                                    "ทุกท่านรับมือศัตรูอย่างระวัง คอยหนุนช่วยตามสถานการณ์"));
    default:
      return CityAnnouncement(std::string());
  }
}

void TCityManage::CityInfoText(const std::string& data) {
  // The message does not name its city, so it is taken from the map the player is on. Only the
  // city map itself counts: map 12071 gives city 1, while its siege map 12075 gives 0 and shows
  // nothing.
  const uint8_t city = Player ? FindCity(Player->MapNo, 2) : 0;
  if (!CityNumberValid(city)) return;
  TBodyReader in = BodyAt(data, 2);
  const uint8_t size = in.U8();
  const std::string army = in.LText();
  std::array<int32_t, 5> amounts{};
  // The fields have no tags, so the reads must keep this order: size, army, five amounts, tower,
  // gate.
  for (int32_t& a : amounts) a = in.I32();
  const uint16_t towerHp = in.U16();
  const uint16_t gateHp = in.U16();
  const char* sizeName = size == 1   ? "เมืองขนาดเล็ก"
                         : size == 2 ? "เมืองขนาดกลาง"
                         : size == 3 ? "เมืองขนาดใหญ่"
                                     : "";
  // The amounts come as farming, livestock, mining, forestry, construction; their maxima are
  // kept by development kind.
  constexpr std::array<std::pair<const char*, size_t>, 5> rows = {{
      {"กสิกรรม:", 4},
      {"ปศุสัตว์:", 3},
      {"เหมืองแร่:", 1},
      {"ป่าไม้:", 2},
      {"ก่อสร้าง:", 5},
  }};
  std::string text = CityTable[city].Name + CityLineEnd;
  text += cp874("ขนาดเมือง:") + cp874(sizeName) + CityLineEnd;
  text += cp874("ยึดกองทัพ:") + army + CityLineEnd;
  text += cp874("ระดับการบุกเบิก") + CityLineEnd;
  // Row i goes with amounts[i], while its second member picks the maximum. In a small city a first
  // amount of 500 is farming, kind 4, and reads 500/13000; in a large one it reads 500/------.
  for (size_t i = 0; i < rows.size(); ++i)
    text += cp874(rows[i].first) + std::to_string(amounts[i]) + "/" +
            CityMaximum(size, rows[i].second) + CityLineEnd;
  text += cp874("ระดับแข็งแกร่งประตูเมือง") + CityLineEnd;
  text += cp874("หอระวังภัย: HP ") + std::to_string(towerHp) + CityLineEnd;
  text += cp874("ประตูเมืองหลัก: HP ") + std::to_string(gateHp) + CityLineEnd;
  CityPanel(text, 15000);
}

void TCityManage::OwnerText() {
  std::string text;
  for (uint8_t c = 1; c <= 5; ++c) {
    const TCityState& city = Cities[c];
    text += CityTable[c].Name + ":";
    // The army id decides whether a city is held, so a name alone does not count. The text is
    // built from the stored states and is as recent as the last 41/5 message.
    text += city.OwnerArmyId == 0 ? " " + cp874("ไม่มีคนยึดครอง") : " " + city.OwnerName;
    text += CityLineEnd;
  }
  CityPanel(text, 15000);
}

void TCityManage::RevSiegeCart(const std::string& data) {
  // Whole ids only: a cut last id names nobody.
  const size_t count = data.empty() ? 0 : (data.size() - 1) / 4;
  TBodyReader in = BodyAt(data, 2);
  // Ids without a player at hand are passed over. The flag is only set here, so players left out
  // of the list keep the value they had.
  for (size_t k = 0; k < count; ++k)
    if (TBasePlayer* p = OwnOrOnMap(in.I32())) p->SiegeFlag = 1;
}

void TCityManage::RevCityLevels(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t c = in.U8();
  if (!CityNumberValid(c)) return;
  // The six bytes come in the order of kinds 1 to 6. The other fields of the city are not touched.
  for (size_t k = 1; k <= 6; ++k) Cities[c].Development[k] = in.U8();
  // A form that is open would go on showing the old values.
  if (Nz_StreetLvUpForm && Nz_StreetLvUpForm->Visible) Nz_StreetLvUpForm->Refresh();
}
