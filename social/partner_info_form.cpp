/*
 * Keeps one partner record and paints it as a small window. ReceiveInfo unpacks the server's
 * message into a private THuman plus two look numbers, without opening anything. DrawPartner then
 * combines that record with the world-player cache on each draw, so level and online state follow
 * the cache while the partner is in it and fall back to the message or to offline otherwise. The
 * anniversary line comes from the local player's own PartnerState, not from the message.
 */
#include "social/partner_info_form.h"

#include <array>

#include "core/body_reader.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/friend_figure.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TNz_partnerInfoForm* Nz_partnerInfoForm = nullptr;

namespace {
// Entry 0 belongs to year 1. AnniversaryName stops at the twelfth entry for any higher number.
constexpr std::array<const char*, 12> PartnerAnniversaries = {
    "แต่งงานกระดาษ", "แต่งงานผ้า",   "แต่งงานไหม",     "แต่งงานงาช้าง",     "แต่งงานหยก",   "แต่งงานแก้วผลึก",
    "แต่งงานเงิน",    "แต่งงานไข่มุก", "แต่งงานพลอยแดง", "แต่งงานพลอยน้ำเงิน", "แต่งงานทองคำ", "แต่งงานเพชร",
};

void PartnerText(int32_t x, int32_t y, uint8_t style, uint16_t colour, uint16_t back, int32_t width,
                 const std::string& text) {
  if (!TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(x, y, style, colour, back, width, 20, text, nullptr, 0, end);
}

void PartnerPicture(int32_t picture, int32_t x, int32_t y) {
  if (PicDB && picture >= 0) PicDB->Draw(picture, x, y, true);
}
}  // namespace

// Body type, level and element start at 1, so a draw before the first message already has values
// to work with, and the element passes the 1..4 check in DrawPartner.
TNz_partnerInfoForm::TNz_partnerInfoForm() : Figure(std::make_unique<THuman>(-2)) {
  Name = "Nz_partnerInfoForm";
  Setup("form_module", 400, 300, 200, 180);
  PixelHitTest = false;
  Visible = false;
  Figure->BodyType = 1;
  Figure->Level = 1;
  Figure->Element = 1;
  SetupCloseButton(*this, CloseBottomButton, "btn_close", 70, 130, 70, 25);
  SetupCloseButton(*this, CloseTopButton, "btn_close_s", 178, 5, 17, 17);
  for (size_t e = 1; e <= 4; ++e)
    ElementPictures[e] = PictureNamed("btn_Element" + std::to_string(e));
  LevelIcon = PictureNamed("Icon_LV");
  OnlinePicture = PictureNamed("online");
  OfflinePicture = PictureNamed("offline");
  BusyPicture = PictureNamed("OnBusy");
  AwayPicture = PictureNamed("Away");
  HeartIcon = PictureNamed("Icon_Heart");
  TitlePicture = PictureNamed("partner");
  SetTextColor(White);
}

TNz_partnerInfoForm::~TNz_partnerInfoForm() = default;

// Years 3 reads entry 2, and years 40 is cut to 12 and reads entry 11, so the index stays inside
// the table. The 0 has to be caught first, because 0 - 1 would wrap round to a huge index.
std::string TNz_partnerInfoForm::AnniversaryName(uint8_t years) {
  if (years == 0) return {};
  return cp874(PartnerAnniversaries[std::min<size_t>(years, 12) - 1]);
}

// The reads follow the order of the fields in the message. Each one moves the reader on, so
// swapping two lines or leaving one out shifts everything after it.
void TNz_partnerInfoForm::ReceiveInfo(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  THuman& f = *Figure;
  f.Id = r.I32();
  f.SetName(r.LText());
  f.Level = r.U8();
  f.Element = r.U8();
  f.BodyType = r.U8();
  f.LookNo = r.U8();
  Look1 = r.U32();
  Look2 = r.U32();
}

void TNz_partnerInfoForm::TogglePartner() {
  if (Player && Player->PartnerId != 0) Toggle();
}

void TNz_partnerInfoForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TNz_partnerInfoForm::Draw() {
  TPx_FixedForm::Draw();
  DrawPartner();
}

// A partner missing from the cache is drawn as offline with the level of the last message. For a
// cached one, ExtraByte 1 gives away, 2 gives busy and any other value online.
void TNz_partnerInfoForm::DrawPartner() {
  const TPoint at = GetScreenPos();
  THuman& f = *Figure;
  const TWorldPlayer* cached = WHumManage && f.Id != 0 ? WHumManage->GetById(f.Id) : nullptr;
  uint8_t level = f.Level;
  int32_t state = OfflinePicture;
  if (cached) {
    level = cached->StatByteB;
    state = cached->ExtraByte == 1   ? AwayPicture
            : cached->ExtraByte == 2 ? BusyPicture
                                     : OnlinePicture;
  }
  PartnerPicture(state, at.X + 75, at.Y + 68);
  // The cache's looks when the partner is in it, else the two numbers of the message.
  DrawRecordFigure({uint32_t(f.Id), f.BodyType, uint8_t(f.LookNo), Look1, Look2}, at.X + 40,
                   at.Y + 70, false);
  PartnerText(at.X + 75, at.Y + 45, TextStyle, TextColor, 0, 150, f.Name);
  DrawNumber(at.X + 100, at.Y + 90, level, 11, 9, false, false);
  // The range check keeps the index inside ElementPictures, whose slot 0 is never filled. The
  // rectangle cuts a 28 by 28 piece out of the strip, from 56 to 84 down.
  if (f.Element >= 1 && f.Element <= 4 && PicDB && ElementPictures[f.Element] >= 0)
    PicDB->DrawRect(ElementPictures[f.Element], at.X + 150, at.Y + 64, TRect{0, 56, 28, 84}, true);
  PartnerPicture(HeartIcon, at.X + 77, at.Y + 110);
  PartnerPicture(LevelIcon, at.X + 77, at.Y + 90);
  PartnerPicture(TitlePicture, at.X + 15, at.Y + 8);
  if (Player && Player->PartnerId != 0)
    PartnerText(at.X + 100, at.Y + 110, TextStyle, TextColor, TextBackColor, 138,
                AnniversaryName(Player->PartnerState));
}
