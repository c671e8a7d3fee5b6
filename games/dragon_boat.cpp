#include "games/dragon_boat.h"

#include <optional>

#include "core/body_reader.h"
#include "core/door_lights.h"
#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/events/movie.h"
#include "world/player/player.h"

TTq_DragonBoat* Tq_DragonBoat = nullptr;

namespace {
constexpr size_t BoatRecordSize = 9;
constexpr uint32_t BoatFinishShownMs = 2000, BoatCountdownStepMs = 1000;
constexpr int32_t BoatCountdownSeconds = 5;
// The countdown's large digits and the win counter's small ones.
constexpr uint8_t BoatLargeStrip = 4, BoatLargeSize = 5, BoatSmallStrip = 11, BoatSmallSize = 9;
constexpr int32_t BoatWinIconX = 600, BoatWinIconY = 10, BoatWinsX = 660, BoatWinsY = 13;

uint16_t BoatScene() {
  return Player ? Player->MapNo : 0;
}

void BoatChat(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// The question panel, the map's first NPC speaking, until the player closes it.
void BoatPanel(const std::string& text, TPx_Event closed) {
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(MapNpcs[1], false);
  Px_AskPanel->ShowMessageThen(text, 0, std::move(closed), false, true);
}

std::string BoatWinnerName(int32_t id) {
  if (Player && Player->Id == id) return Player->Name;
  const TWorldPlayer* p = WHumManage ? WHumManage->GetById(id) : nullptr;
  return p ? p->Name : std::string();
}
}  // namespace

TDragonBoatAnnouncement DragonBoatAnnouncement(uint8_t kind) {
  switch (kind) {
    case 1:
      return {cp874("การแข่งขันเรือมังกรครั้งแรกของ VE dovovu เริ่มต้นขึ้นที่ข้างสะพานผ่านแดนแล้ว!! "
                    "รีบมาทดสอบฝีมือกันเร็ว!!"),
              false};
    case 2:
      return {cp874("การแข่งขันเรือมังกรในวันนี้สิ้นสุดลงแล้ว อีกสักครู่จะดำเนินการแจกรางวัล "
                    "ผู้เล่นทุกท่านโปรดพักผ่อนซักครู่,พรุ่งนี้เวลา 14:00 น. "
                    "ค่อยมาแสดงฝีมือที่ลานแข่งขันเรือข้างสะพานผ่านแดนมังกรกันใหม่!!"),
              false};
    case 3:
      return {cp874("การแข่งขันเรือมังกรครั้งแรกของ VE dovovu สิ้นสุดลงอย่างเป็นทางการแล้ว "
                    "อีกซักครู่จะดำเนินการแจกรางวัล ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก "
                    "ขอให้ทุกท่านมีความสุขในเทศกาลตวนอู่"),
              false};
    case 4:
      return {cp874("กิจกรรมการแข่งขันเรือมังกรปีนี้สิ้นสุดลงแล้ว อีกซักครู่จะดำเนินการแจกรางวัล "
                    "ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ,ขอให้ทุกท่านมีความสุขในเทศกาลตวนอู่"),
              true};
    case 5:
      return {cp874("กิจกรรมครั้งนี้จะจัดขึ้นในวันที่ 16, 17, 18, 19 มิถุนายน รวม 4 วัน "
                    "โดยการแข่งขันจะมีขึ้นตอน 14:00 – 16:00 น. ของทุกวัน,"
                    "ทุกท่านรีบฉวยโอกาสมาร่วมแสดงฝีมือกันนะ"),
              true};
    case 6:
      return {cp874("เนื่องจากสละสิทธิ์กลางคัน โปรดรออีก 5 นาทีค่อยเข้าแข่งขันใหม่อีกครั้ง!"), true};
    default:
      return {};
  }
}

std::string DragonBoatNotice(uint8_t page) {
  if (page == 1)
    return cp874(
               "วันนี้ท่านแพ้ถึง 5 ครั้งแล้วนะ! "
               "หากต้องการแข่งขันต่อ ต้องมีเทียบเชิญเข้าแข่งเรือมังกรอยู่ในช่องเก็บอุปกรณ์ถึงจะแข่งต่อได้") +
           "\r" +
           cp874(
               "เทียบเชิญเข้าแข่งเรือมังกรสามารถหาซื้อได้ที่ร้านจำลอง "
               "หากมีเทียบเชิญนี้ก็ไม่ต้องกังวลว่าหากแพ้มากกว่า5 "
               "ครั้งจะไม่สามารถเข้าร่วมการแข่งขันได้อีกแล้ว!");
  if (page == 2)
    return cp874(
               "เมื่อการแข่งขันในแต่ละวันสิ้นสุดลง "
               "ผู้เล่นที่มีรายชื่ออยู่บนบอร์ดยอดฝีมือการแข่งขันเรือมังกรจะได้รับรางวัลตามลำดับ "
               "ผู้เล่นที่อยากได้ฉายายอดฝีมือในการแข่งขันเรือมังกรและ รางวัลใหญ่ "
               "จะพลาดโอกาสครอบครองเทียบเชิญเข้าแข่งขันเรือมังกรนี้ไปไม่ได้เด็ดขาด!") +
           "\r" + cp874("ยังจะมัวรีรออะไรอยู่อีก? รีบไปหาซื้อที่ร้านจำลองกันได้แล้ว!");
  return {};
}

TTq_DragonBoat::TTq_DragonBoat() = default;

// The race is made before the picture packs are known: the icon is looked up once, at the first
// drawing.
void TTq_DragonBoat::LookUpWinIcon() {
  if (winIconLookedUp_ || !PicDB) return;
  winIconLookedUp_ = true;
  WinIcon = PicDB->GetIndex("Icon_WinNum");
}

void TTq_DragonBoat::RowKey(uint16_t Key) {
  if (Key != LeftArrow && Key != RightArrow) return;
  if (PendingArrow == NoArrow) {
    PendingArrow = uint8_t(Key);
    return;
  }
  if (PendingArrow == Key) return;
  PendingArrow = NoArrow;
  if (FConnect) FConnect->Send(70, 1);
}

void TTq_DragonBoat::ShowNotice() {
  ++NoticePage;
  if (NoticePage == 1) return BoatPanel(DragonBoatNotice(1), [this] { ShowNotice(); });
  const bool second = NoticePage == 2;
  NoticePage = 0;
  // The second page is the last: closing it ends the reminder instead of starting it over.
  if (second) BoatPanel(DragonBoatNotice(2), nullptr);
}

void TTq_DragonBoat::RevAnnounce(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  if (kind == 7) {
    const std::string name = BoatWinnerName(in.I32());
    if (name.empty()) return;
    return BoatChat(cp874("ขอแสดงความยินดี ") + name + " " + cp874("ผู้เล่น") + "," +
                    cp874("อาศัยมือทั้งสองข้าง! คว้าชัยชนะมาให้ได้!!!!"));
  }
  if (kind == 8) return ShowNotice();
  const TDragonBoatAnnouncement a = DragonBoatAnnouncement(kind);
  if (a.Text.empty()) return;
  if (a.Panel)
    BoatPanel(a.Text, nullptr);
  else
    BoatChat(a.Text);
  if (kind == 3) ArenaClose();
}

void TTq_DragonBoat::RevArenaOpen(const std::string&) {
  ArenaOpen = true;
  if (BoatScene() == LakeMap && EventManage && Hx_Door) {
    // An arena opened again keeps its one light: a second would outlast the closing, which
    // puts out only the first.
    const std::optional<TPoint> at = EventManage->DoorLightPlace(ArenaDoor);
    if (at && !Hx_Door->LitAt(at->X, at->Y))
      Hx_Door->AddLight("SmallDoorLight", at->X, at->Y, TEventManage::DoorLightLevel,
                        TEventManage::DoorLightFrameMs, TEventManage::DoorLightFrames);
  }
  BoatChat(
      cp874("ลานประลองเรือมังกรเปิดตัวที่ข้างสะพานผ่านแดนแล้ว!! เหล่าวีรบุรุษ VE dovovu "
            "ทั้งหลาย รีบมาดูกันเร็ว!!"));
}

void TTq_DragonBoat::ArenaClose() {
  ArenaOpen = false;
  if (BoatScene() != LakeMap || !EventManage || !Hx_Door) return;
  if (const std::optional<TPoint> at = EventManage->DoorLightPlace(ArenaDoor))
    Hx_Door->DropLightAt(at->X, at->Y);
}

void TTq_DragonBoat::RevBoatMoves(const std::string& data) {
  const uint8_t n = BodyAt(data, 2).U8();
  // Records that lie wholly past the body are none the server sent.
  const size_t length = data.size() + 1;
  for (size_t k = 0; k < n; ++k) {
    const size_t at = 3 + k * BoatRecordSize;
    if (at >= length) break;
    TBodyReader in = BodyAt(data, at);
    const int32_t id = in.I32();
    const uint16_t x = in.U16(), y = in.U16();
    const uint8_t speed = in.U8();
    TBasePlayer* racer = OwnOrOnMap(id);
    if (!racer) continue;
    racer->MapSpeed = speed;
    racer->SetDestination(x, y);
  }
}

void TTq_DragonBoat::RevRaceEnd(const std::string& data) {
  const uint8_t n = BodyAt(data, 2).U8();
  const size_t length = data.size() + 1;
  for (size_t k = 0; k < n; ++k) {
    const size_t at = 3 + 4 * k;
    if (at >= length) break;
    TBasePlayer* racer = OwnOrOnMap(BodyAt(data, at).I32());
    if (!racer) continue;
    racer->MapSpeed = 0;
    racer->SetDestination(racer->X, racer->Y);
  }
  PendingArrow = NoArrow;
  FinishPicture = PicDB ? PicDB->GetIndex("L10788") : -1;
  Stamp = Now();
}

void TTq_DragonBoat::RevRaceStart(const std::string&) {
  StartPicture = PicDB ? PicDB->GetIndex("02_start") : -1;
  Countdown = BoatCountdownSeconds;
  Stamp = Now();
}

void TTq_DragonBoat::PlayStyle(const std::string& data) {
  const uint16_t style = BodyAt(data, 2).U16();
  // A race scene that comes while another race scene plays takes its place at once: queued, it
  // would play as an event's scene and leave the screen frozen on its last picture, waiting for
  // an event that never goes on.
  if (FCtrl && FCtrl->MovieMode == 3 && CurrentMovie && CurrentMovie->Playing == 1) {
    delete CurrentMovie;
    CurrentMovie = nullptr;
  }
  if (FCtrl) FCtrl->MovieMode = 3;
  if (!CurrentMovie) CurrentMovie = new TMovie(Form1 ? Form1->DXDraw1.get() : nullptr);
  CurrentMovie->Play(AppPath + "\\sty\\" + std::to_string(style) + ".sty");
}

void TTq_DragonBoat::DrawCentred(int32_t picture) {
  if (!PicDB || picture < 0) return;
  PicDB->Draw(picture, 400 - PicDB->GetWidth(picture) / 2, 300 - PicDB->GetHeight(picture) / 2,
              true);
}

void TTq_DragonBoat::Draw() {
  if (IsRaceScene(BoatScene())) {
    DrawCentred(StartPicture);
    if (Countdown != 0)
      DrawNumber(ScreenWidth / 2, ScreenHeight / 2 + 50, Countdown, BoatLargeStrip, BoatLargeSize,
                 false, false);
    DrawCentred(FinishPicture);
  }
  LookUpWinIcon();
  if (PicDB && WinIcon >= 0) PicDB->Draw(WinIcon, BoatWinIconX, BoatWinIconY, true);
  if (Player)
    DrawNumber(BoatWinsX, BoatWinsY, Player->DragonBoatState, BoatSmallStrip, BoatSmallSize, false,
               false);
  if (FinishPicture >= 0 && TimePassed(BoatFinishShownMs, Stamp)) FinishPicture = -1;
  if (Countdown > 0 && TimePassed(BoatCountdownStepMs, Stamp)) {
    if (--Countdown == 0) StartPicture = -1;
    Stamp = Now();
  }
}
