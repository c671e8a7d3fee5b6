#include "tools/sample_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "platform/codepage.h"
#include "platform/text_output.h"
#include "tools/ani_writer.h"
#include "tools/bmp_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/jma_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/map_writer.h"
#include "tools/npc_writer.h"
#include "tools/officer_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "tools/sty_writer.h"
#include "tools/talk_writer.h"
#include "tools/warp_writer.h"
#include "tools/wav_writer.h"
#include "tools/wem_writer.h"

namespace fs = std::filesystem;

namespace {
// Pictures are drawn in the game's 16-bit pixels, so that what the files
// hold is exactly what the client shows, then written as 24-bit files.
struct Canvas {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;

  Canvas(int32_t w, int32_t h, uint32_t rgb) : width(w), height(h) {
    pixels.assign(size_t(w) * size_t(h), Pixel(rgb));
  }

  static uint16_t Pixel(uint32_t rgb) {
    const uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return uint16_t(r >> 3 << 11 | g >> 2 << 5 | b >> 3);
  }

  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb) {
    const uint16_t p = Pixel(rgb);
    for (int32_t j = std::max(0, y); j < std::min(height, y + h); ++j)
      for (int32_t i = std::max(0, x); i < std::min(width, x + w); ++i)
        pixels[size_t(j) * size_t(width) + size_t(i)] = p;
  }

  // A frame of the given thickness around the rectangle.
  void Border(int32_t x, int32_t y, int32_t w, int32_t h, int32_t t, uint32_t rgb) {
    Fill(x, y, w, t, rgb);
    Fill(x, y + h - t, w, t, rgb);
    Fill(x, y, t, h, rgb);
    Fill(x + w - t, y, t, h, rgb);
  }

  // The text centred in the rectangle; when it is wider than the
  // rectangle, the shorter text is drawn instead.
  void Label(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& text,
             const std::string& shorter = "", int32_t size = 10, bool bold = false) {
    const TTextFont font{size, bold};
    std::string shown = text;
    TTextExtent extent = MeasureText(shown, font);
    if (extent.Width > w - 2 && !shorter.empty()) {
      shown = shorter;
      extent = MeasureText(shown, font);
    }
    TTextStyle style;
    style.Font = font;
    style.Color = TextRgb(250, 250, 250);
    const TTextTarget target{pixels.data(), width * 2, width, height, false};
    DrawText(target, x + (w - extent.Width) / 2, y + (h - extent.Height) / 2, shown, style);
  }

  std::vector<uint32_t> Rgb() const {
    std::vector<uint32_t> out;
    out.reserve(pixels.size());
    for (uint16_t p : pixels) {
      const uint32_t r = uint32_t(p >> 11) << 3, g = uint32_t(p >> 5 & 63) << 2,
                     b = uint32_t(p & 31) << 3;
      out.push_back(r << 16 | g << 8 | b);
    }
    return out;
  }

  std::vector<uint8_t> Bmp() const {
    BmpPicture bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.pixels = Rgb();
    return EncodeBmp(bmp);
  }
};

// Each state of a widget is a row of its picture: normal, under the
// mouse, pressed; each a shade lighter.
uint32_t Lighter(uint32_t rgb, int32_t step) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t c = std::min<uint32_t>(255, (rgb >> shift & 0xFF) + uint32_t(step) * 40);
    out |= c << shift;
  }
  return out;
}

std::string Short(const std::string& name) {
  const size_t cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// A window's frame, tiled from a 50 x 50 piece: a light rim in the margins
// and the window's colour inside. The centre is repeated to fill the
// window, so it carries no name.
std::vector<uint8_t> Panel(uint32_t rgb, int32_t margin) {
  Canvas c(50, 150, rgb);
  for (int32_t row = 0; row < 3; ++row) {
    const uint32_t shade = Lighter(rgb, row);
    c.Fill(0, row * 50, 50, 50, shade);
    c.Border(0, row * 50, 50, 50, margin, Lighter(shade, 2));
    c.Border(0, row * 50, 50, 50, 2, Lighter(shade, 4));
  }
  return c.Bmp();
}

// A button of three state rows, its name on each.
std::vector<uint8_t> Button(const std::string& name, int32_t w, int32_t h, uint32_t rgb,
                            const std::string& label = "") {
  Canvas c(w, h * 3, rgb);
  for (int32_t row = 0; row < 3; ++row) {
    c.Fill(0, row * h, w, h, Lighter(rgb, row));
    c.Border(0, row * h, w, h, 1, Lighter(rgb, 3));
    c.Label(0, row * h, w, h, label.empty() ? name : label, label.empty() ? Short(name) : "");
  }
  return c.Bmp();
}

// A picture the client writes its values on, or one that stands behind a window's parts (a
// window's form, a bar, a rail, a grid): its colour and frame only, as a name there would stand
// under the values and across the parts.
std::vector<uint8_t> Plain(int32_t w, int32_t h, uint32_t rgb) {
  Canvas c(w, h, rgb);
  c.Border(0, 0, w, h, 1, Lighter(rgb, 3));
  return c.Bmp();
}

// A picture drawn alone (an icon, a caption, a title): its name on it, so that one sees which
// picture stands where.
std::vector<uint8_t> Named(const std::string& name, int32_t w, int32_t h, uint32_t rgb) {
  Canvas c(w, h, rgb);
  c.Border(0, 0, w, h, 1, Lighter(rgb, 3));
  c.Label(0, 0, w, h, name, Short(name));
  return c.Bmp();
}

// A caption picture: its words one under the other, as the game's own picture reads (the
// status bar's bar captions, its level caption) where the picture's name would not fit.
std::vector<uint8_t> Captions(const std::vector<std::string>& words, int32_t w, int32_t h,
                              uint32_t rgb) {
  Canvas c(w, h, rgb);
  c.Border(0, 0, w, h, 1, Lighter(rgb, 3));
  const int32_t row = h / int32_t(words.size());
  for (size_t i = 0; i < words.size(); ++i) c.Label(0, int32_t(i) * row, w, row, words[i]);
  return c.Bmp();
}

// The load signal: one 18 x 18 square per load from 0 (no line) to 3 (crowded).
std::vector<uint8_t> Signal() {
  constexpr uint32_t colours[4] = {0x606060, 0x20A040, 0xC0A020, 0xC03030};
  Canvas c(18, 72, colours[0]);
  for (int32_t load = 0; load < 4; ++load) {
    c.Fill(0, load * 18, 18, 18, colours[load]);
    c.Border(0, load * 18, 18, 18, 1, 0xE0E0E0);
    c.Label(0, load * 18, 18, 18, std::to_string(load));
  }
  return c.Bmp();
}

// The list's scroll bar: a rail with lighter ends, and a thumb with one
// 12-pixel column per state (normal, mouse over, pressed).
std::vector<uint8_t> Rail() {
  Canvas c(15, 201, 0x202838);
  c.Fill(0, 0, 15, 16, 0x384058);
  c.Fill(0, 185, 15, 16, 0x384058);
  c.Border(0, 0, 15, 201, 1, 0x506080);
  return c.Bmp();
}
std::vector<uint8_t> Thumb() {
  Canvas c(36, 130, 0x6080B0);
  for (int32_t s = 0; s < 3; ++s) {
    c.Fill(12 * s, 0, 12, 130, Lighter(0x6080B0, s));
    c.Border(12 * s, 0, 12, 130, 1, 0xC0D0E0);
  }
  return c.Bmp();
}

// The stall sign of number 1: a counter drawn at its keeper's feet, its
// top lighter, its name on its front.
std::vector<uint8_t> StallSign() {
  Canvas c(60, 34, 0x805028);
  c.Fill(0, 0, 60, 6, 0xC09060);
  c.Border(0, 0, 60, 34, 1, 0xE0C090);
  c.Label(0, 6, 60, 28, "Stall1");
  return c.Bmp();
}

std::vector<uint8_t> LoginLabels() {
  Canvas c(52, 64, 0x305070);
  c.Label(0, 0, 52, 24, "id");
  c.Label(0, 40, 52, 24, "Password", "pass");
  return c.Bmp();
}

// The wizard's password step: the background the four editors stand on (password, its
// confirmation, secret code, its confirmation, 131 x 19 at x 123, 39 pixels apart from y 74),
// each field a dark box with its caption on its left, so that one sees where to type.
// A 449 x 299 form of password fields: a dark box under each editor at (left, top + step i),
// its caption before it, and a title over them.
std::vector<uint8_t> PasswordFields(uint32_t rgb, const std::vector<const char*>& captions,
                                    int32_t left, int32_t top, int32_t step,
                                    const char* title = nullptr) {
  Canvas c(449, 299, rgb);
  c.Border(0, 0, 449, 299, 1, Lighter(rgb, 3));
  if (title) c.Label(0, 30, 449, 30, title);
  for (size_t i = 0; i < captions.size(); ++i) {
    const int32_t y = top + step * int32_t(i);
    c.Fill(left - 2, y - 2, 135, 23, Lighter(rgb, 3));
    c.Fill(left, y, 131, 19, 0x101828);
    c.Label(10, y, left - 13, 19, captions[i]);
  }
  return c.Bmp();
}

std::vector<uint8_t> PasswordStep(uint32_t rgb) {
  return PasswordFields(rgb, {"Password", "Confirm", "Secret code", "Confirm"}, 123, 74, 39);
}

// Frames stacked top to bottom, each with the name and its number.
std::vector<uint8_t> Strip(const std::string& name, int32_t w, int32_t h, int32_t frames,
                           uint32_t rgb) {
  Canvas c(w, h * frames, rgb);
  for (int32_t f = 0; f < frames; ++f) {
    c.Fill(0, f * h, w, h, Lighter(rgb, f));
    c.Border(0, f * h, w, h, 1, 0xE0E0E0);
    c.Label(0, f * h, w, h, name + " " + std::to_string(f + 1));
  }
  return c.Bmp();
}

// A skill button's frame, made below with the colour key.
std::vector<uint8_t> SkillFrame(int32_t size);
std::vector<uint8_t> GlyphStrip(const std::string& glyphs, int32_t w, int32_t h, bool down,
                                int32_t size, uint32_t rgb);

// A canvas of the screen's 800 x 600 as a JPEG.
std::vector<uint8_t> ScreenJpeg(const Canvas& c) {
  JpegPicture jpeg;
  jpeg.width = 800;
  jpeg.height = 600;
  jpeg.pixels = c.Rgb();
  return EncodeJpeg(jpeg);
}

// The demonstration scene's stage: a curtain of stripes over a floor, named.
std::vector<uint8_t> SportDemoBackground() {
  Canvas c(800, 600, 0x502020);
  for (int32_t x = 0; x < 800; x += 40) c.Fill(x, 0, 20, 420, 0x702828);
  c.Fill(0, 420, 800, 180, 0x605040);
  c.Label(0, 20, 800, 40, "51007.jpg: the demonstration scene", "", 14, true);
  return ScreenJpeg(c);
}

std::vector<uint8_t> Background(int32_t n) {
  constexpr uint32_t colours[6] = {0x203850, 0x284020, 0x402830, 0x383020, 0x203838, 0x302840};
  Canvas c(800, 600, colours[n - 1]);
  for (int32_t y = 0; y < 600; y += 50) c.Fill(0, y, 800, 1, Lighter(colours[n - 1], 1));
  for (int32_t x = 0; x < 800; x += 50) c.Fill(x, 0, 1, 600, Lighter(colours[n - 1], 1));
  c.Label(0, 20, 800, 40,
          "LogPic" + std::to_string(n) + ".jpg: login background " + std::to_string(n) + " of 6",
          "", 14, true);
  JpegPicture jpeg;
  jpeg.width = 800;
  jpeg.height = 600;
  jpeg.pixels = c.Rgb();
  return EncodeJpeg(jpeg);
}

// An arrow pointing up and left, the hot spot at its tip.
std::vector<uint8_t> Cursor(uint32_t argb) {
  AniImage image;
  image.width = 32;
  image.height = 32;
  image.pixels.assign(32 * 32, 0);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x <= y / 2 + y / 4 && x < 32; ++x)
      image.pixels[size_t(y * 32 + x)] =
          x == 0 || x == y / 2 + y / 4 || y == 19 ? 0xFF000000 : argb;
  AniShape shape;
  shape.frames.push_back(image);
  return EncodeAni(shape);
}

void Put(const fs::path& root, const std::string& relative, const std::vector<uint8_t>& bytes) {
  const fs::path path = root / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Put(const fs::path& root, const std::string& relative, const std::string& text) {
  Put(root, relative, std::vector<uint8_t>(text.begin(), text.end()));
}

// The items and equipment window with its tabs, buttons and bars, the quantity dialog, the
// pop-ups' panel and the pictures of the demo's herbs and coat.
void AddItemWindowPictures(std::vector<PackMember>& members) {
  members.push_back({"Form_Equip.bmp", Plain(228, 540, 0x30384A)});
  members.push_back({"form_equip.bmp", Plain(228, 540, 0x30384A)});
  members.push_back({"Btn_OK.bmp", Button("Btn_OK", 70, 25, 0x287828, "OK")});
  members.push_back({"Btn_cancel.bmp", Button("Btn_cancel", 70, 25, 0x785028, "Cancel")});
  members.push_back({"form_compound.bmp", Plain(228, 540, 0x383048)});
  members.push_back({"btn_close_s.bmp", Button("btn_close_s", 17, 17, 0x902828, "x")});
  members.push_back({"btn_Close.bmp", Button("btn_Close", 70, 25, 0x785028, "Close")});
  for (const char* tab : {"btn_042", "btn_043", "btn_044", "btn_045"})
    members.push_back({std::string(tab) + ".bmp", Button(tab, 51, 30, 0x405878, tab + 4)});
  members.push_back({"btn_status.bmp", Button("btn_status", 44, 25, 0x506030, "status")});
  members.push_back({"btn_skill.bmp", Button("btn_skill", 44, 25, 0x305060, "skill")});
  members.push_back({"icon_rail2.bmp", Plain(40, 4, 0x202020)});
  members.push_back({"icon_HP2.bmp", Plain(40, 4, 0xD03030)});
  members.push_back({"icon_SP2.bmp", Plain(40, 4, 0x3050D0)});
  members.push_back({"b1000.bmp", Named("b1000", 32, 32, 0x202830)});
  members.push_back({"1000.bmp", Named("1000", 32, 32, 0x606060)});
  members.push_back({"501.bmp", Named("Herb", 32, 32, 0x30A040)});
  members.push_back({"502.bmp", Named("Coat", 32, 32, 0xA06030)});
  members.push_back({"Form_ThrowThing.bmp", Plain(200, 90, 0x3A3050)});
  members.push_back({"Btn_Ok.bmp", Button("Btn_Ok", 70, 25, 0x287828, "OK")});
  members.push_back({"btn_Cancle.bmp", Button("btn_Cancle", 70, 25, 0x785028, "Cancel")});
  members.push_back({"Arrow_up1.bmp", Button("Arrow_up1", 9, 10, 0x806020, "^")});
  members.push_back({"Arrow_dw1.bmp", Button("Arrow_dw1", 9, 10, 0x806020, "v")});
  members.push_back({"panel4.bmp", Panel(0x283848, 15)});
  // The ground items' money pile of 100..999 pieces. The sample has no glint picture: a pile
  // glints at a moment of its own, and the screenshots of the demo's map must not depend on it.
  members.push_back({"GdMoney2.bmp", Named("GdMoney2", 32, 32, 0xC0A020)});
}

// The NPC shop's list window and the send-to-lover window's name icon, and the player trade
// window with its buttons (the pictures are found by name whatever its case: the quantity
// arrows and the cancel button are the item windows' and the login's).
void AddShopAndTradePictures(std::vector<PackMember>& members) {
  members.push_back({"form_BuyQ_Npc.bmp", Plain(452, 250, 0x303848)});
  members.push_back({"btn_Buy.bmp", Button("btn_Buy", 34, 25, 0x287828, "Buy")});
  members.push_back({"icon_LoverName.bmp", Named("icon_LoverName", 24, 16, 0x803060)});
  members.push_back({"Form_Trade.bmp", Plain(418, 321, 0x383040)});
  members.push_back({"btn_BothOk.bmp", Button("btn_BothOk", 70, 25, 0x287828, "Both OK")});
  members.push_back({"btn_Trade.bmp", Button("btn_Trade", 70, 25, 0x286878, "Trade")});
}

// The sign over a stall keeper's head: a plain board, on which the stall's title is written.
std::vector<uint8_t> StallSignPanel() {
  Canvas c(120, 20, 0x604020);
  c.Border(0, 0, 120, 20, 1, 0xA07040);
  return c.Bmp();
}

// The money window with its buttons and the amount dialog, the own stall window with its
// buttons and price label, the stall goods window's buy-all button, the stall sign widget
// over a stall keeper's head, and the other five stall pictures.
void AddMoneyAndStallPictures(std::vector<PackMember>& members) {
  members.push_back({"Form_Money.bmp", Plain(228, 230, 0x30403A)});
  members.push_back({"btn_ThrowMoney.bmp", Button("btn_ThrowMoney", 70, 25, 0x806028, "Throw")});
  members.push_back({"Btn_TradeNpc.bmp", Button("Btn_TradeNpc", 70, 25, 0x286878, "Generals")});
  members.push_back({"btn_TradeThing.bmp", Button("btn_TradeThing", 70, 25, 0x286878, "Things")});
  members.push_back({"btn_Stall.bmp", Button("btn_Stall", 70, 25, 0x805028, "Stall")});
  members.push_back({"btn_GS.bmp", Button("btn_GS", 70, 25, 0x505078, "Shop")});
  members.push_back({"btn_Slot.bmp", Button("btn_Slot", 70, 25, 0x604088, "Slot")});
  members.push_back({"Form_ThrowMoney.bmp", Plain(200, 90, 0x3A3050)});
  members.push_back({"Form_Vender.bmp", Plain(441, 462, 0x383828)});
  members.push_back({"btn_Rest.bmp", Button("btn_Rest", 70, 25, 0x785028, "Rest")});
  members.push_back({"OnePrice.bmp", Named("OnePrice", 60, 16, 0x504020)});
  members.push_back({"btn_BuyAll.bmp", Button("btn_BuyAll", 44, 25, 0x287828, "All")});
  members.push_back({"Panel16.bmp", StallSignPanel()});
  for (int32_t n = 2; n <= 6; ++n) {
    const std::string name = "Stall" + std::to_string(n);
    members.push_back({name + ".bmp", Named(name, 60, 34, Lighter(0x805028, n))});
  }
}

// The army's windows: the livelihood window's title, task icons, labels and bar, and the
// member list's window, presence pictures, state, page and action buttons.
void AddArmyWindowPictures(std::vector<PackMember>& members) {
  members.push_back({"icon_livelihood.bmp", Named("Livelihood", 100, 20, 0x6040A0)});
  for (int32_t k = 1; k <= 8; ++k) {
    const std::string name = "icon_task" + std::to_string(k);
    members.push_back({name + ".bmp", Named(std::to_string(k), 20, 20, Lighter(0x406080, k))});
  }
  members.push_back({"icon_LV.bmp", Named("LV", 18, 12, 0x408060)});
  members.push_back({"icon_HP_SP_EXP.bmp", Captions({"HP", "SP", "EXP"}, 26, 48, 0x405040)});
  members.push_back({"icon_rail1.bmp", Plain(86, 14, 0x202830)});
  members.push_back({"icon_exp1.bmp", Plain(80, 8, 0xD0B030)});
  members.push_back({"form_Mailplus.bmp", Plain(290, 500, 0x304838)});
  for (const auto& [name, rgb] : {std::pair{"online", 0x30C030}, std::pair{"offline", 0x606060},
                                  std::pair{"OnBusy", 0xC06020}, std::pair{"Away", 0x3060C0}})
    members.push_back({std::string(name) + ".bmp", Named(name, 44, 16, uint32_t(rgb))});
  for (int32_t k = 0; k <= 3; ++k) {
    const std::string name = "Btn_State" + std::to_string(k);
    members.push_back({name + ".bmp", Button(name, 70, 25, 0x385068,
                                             k == 3   ? "Busy"
                                             : k == 2 ? "Away"
                                                      : "Online")});
  }
  for (const char* name :
       {"Btn_ArmyList1", "Btn_ArmyList2", "Btn_ArmyList2_", "Btn_ArmyList3", "Btn_ArmyList4"})
    members.push_back({std::string(name) + ".bmp", Button(name, 44, 25, 0x305060)});
  members.push_back({"icon_TaskMaster.bmp", Named("TM", 24, 16, 0x8040C0)});
  // The army window: its tabs, action buttons, weapon rows and value boxes.
  static constexpr const char* armyMain[] = {"Members", "List",   "Leave",
                                             "Declare", "Allies", "Dissolve"};
  for (size_t i = 0; i < std::size(armyMain); ++i) {
    const std::string name = "Btn_ArmyMain" + std::to_string(i + 1);
    members.push_back({name + ".bmp", Button(name, 70, 25, 0x305060, armyMain[i])});
  }
  for (const auto& [name, label] :
       {std::pair{"Btn_ArmyMail", "Army"}, std::pair{"btn_Resource", "Goods"},
        std::pair{"btn_weaponry", "Arms"}, std::pair{"btn_ensign", "Emblem"}})
    members.push_back({std::string(name) + ".bmp", Button(name, 55, 30, 0x385068, label)});
  for (int32_t k = 1; k <= 22; ++k) {
    const std::string name = "Btn_weapon" + std::to_string(k);
    members.push_back({name + ".bmp", Button(name, 70, 25, 0x305060, "Arms " + std::to_string(k))});
  }
  members.push_back({"btn_Donate.bmp", Button("btn_Donate", 70, 25, 0x305060, "Donate")});
  members.push_back({"btn_weaponBank.bmp", Button("btn_weaponBank", 70, 25, 0x305060, "Bank")});
  members.push_back({"panel16.bmp", Plain(60, 18, 0xE0E0D0)});
  // The donation window: its frame, title, the warehouse and the item grid, the money
  // decoration and the five resource icons.
  members.push_back({"form_Donate.bmp", Plain(422, 325, 0x283848)});
  members.push_back({"icon_Resource.bmp", Named("Donate", 90, 20, 0x385068)});
  members.push_back({"icon_armyWareHouse.bmp", Named("Store", 40, 30, 0x506070)});
  members.push_back({"icon_ItemGrids.bmp", Plain(188, 188, 0x202830)});
  for (int32_t r = 1; r <= 5; ++r)
    members.push_back({"icon_Resource" + std::to_string(r) + ".bmp",
                       Named(std::to_string(r), 24, 24, 0x605030 + uint32_t(r) * 0x101008)});
}

// The army window's emblem page: the palette of the sixteen emblem colours (the blank one light
// grey), the grid's frame, the file and tool buttons' skin and icons and the preview frame; and
// the allies list: its title, its notes, the presence marks and the alliance buttons.
void AddEmblemAndAlliesPictures(std::vector<PackMember>& members) {
  static constexpr uint16_t emblemColours[16] = {0x8000, 0xF800, 0xFC00, 0xFFE0, 0x07E0, 0x0400,
                                                 0x041F, 0x841F, 0x0014, 0x8010, 0xF810, 0xFC18,
                                                 0x0020, 0x8410, 0xFFFF, 0};
  Canvas palette(124, 34, 0x282828);
  for (int32_t c = 0; c < 16; ++c) {
    const uint16_t p = emblemColours[c];
    const uint32_t rgb = c == 15 ? 0xC8C8C8
                                 : uint32_t(p >> 11 << 3) << 16 |
                                       uint32_t((p >> 5 & 63) << 2) << 8 | uint32_t((p & 31) << 3);
    palette.Fill(4 + 15 * (c % 8), 4 + 15 * (c / 8), 14, 14, rgb);
  }
  members.push_back({"icon_Pallette.bmp", palette.Bmp()});
  members.push_back({"panel9.bmp", Panel(0x202830, 8)});
  members.push_back({"btn_module1.bmp", Button("btn_module1", 70, 25, 0x385068, " ")});
  for (const auto& [name, label] :
       {std::pair{"icon_loadFile", "Ld"}, std::pair{"icon_SaveFile", "Sv"},
        std::pair{"icon_UpLoad", "Up"}, std::pair{"icon_pen", "Pn"},
        std::pair{"icon_drawLine", "Ln"}, std::pair{"icon_DrawRect", "Rc"},
        std::pair{"icon_DrawCircle", "El"}, std::pair{"icon_fill", "Fl"},
        std::pair{"icon_Undo", "Un"}, std::pair{"icon_Redo", "Re"}, std::pair{"icon_Del", "Cl"}})
    members.push_back({std::string(name) + ".bmp", Named(label, 18, 14, 0x506070)});
  members.push_back({"Icon_PreviewFrame.bmp", Plain(34, 34, 0x605030)});
  members.push_back({"icon_allies.bmp", Named("Allies", 60, 20, 0x6040A0)});
  members.push_back({"icon_AllyInfo.bmp", Named("Army  State  Order  Leader", 380, 18, 0x404858)});
  members.push_back({"icon_online.bmp", Named("on", 24, 16, 0x30C030)});
  members.push_back({"icon_offline.bmp", Named("off", 24, 16, 0x606060)});
  for (const auto& [name, label] :
       {std::pair{"Btn_DisableAllyFunc", "Refuse"}, std::pair{"Btn_EnableAllyFunc", "Accept"},
        std::pair{"Btn_UpdateAllyInfo", "Reload"}, std::pair{"btn_LeaveAlly", "Leave"}})
    members.push_back({std::string(name) + ".bmp", Button(name, 70, 25, 0x305060, label)});
}

// The player's own windows: the status window with its buttons and raise arrows, the pentagon,
// the system menu with its fourteen buttons and the express switch, and the officer posts.
void AddPlayerWindowPictures(std::vector<PackMember>& members) {
  members.push_back({"form_status.bmp", Plain(228, 480, 0x284038)});
  for (const char* name : {"btn_Moral", "btn_Job", "Btn_partner"})
    members.push_back({std::string(name) + ".bmp", Button(name, 44, 25, 0x305060)});
  // The partner window's title.
  members.push_back({"partner.bmp", Named("Partner", 60, 20, 0x603048)});
  members.push_back({"arrow_upBig1.bmp", Button("arrow_upBig1", 17, 12, 0xB09020, "+")});
  members.push_back({"arrow_up1.bmp", Strip("^", 9, 10, 3, 0xC0C020)});
  members.push_back({"form_Moral.bmp", Plain(227, 360, 0x383028)});
  members.push_back({"icon_08.bmp", Named("icon_08", 151, 20, 0x6040A0)});
  members.push_back({"icon_System.bmp", Named("icon_System", 60, 20, 0x6040A0)});
  for (int32_t k = 1; k <= 14; ++k) {
    const std::string name = "btn_system" + std::to_string(k);
    members.push_back({name + ".bmp", Button(name, 70, 25, 0x385068, std::to_string(k))});
  }
  members.push_back({"btn_ExpressOff.bmp", Button("btn_ExpressOff", 70, 25, 0x683838, "Express")});
  members.push_back({"btn_ExpressOn.bmp", Button("btn_ExpressOn", 70, 25, 0x386838, "Express")});
  members.push_back({"form_task.bmp", Plain(605, 354, 0x303848)});
  members.push_back({"icon_OfficerList.bmp", Named("icon_OfficerList", 80, 20, 0x6040A0)});
}
// -- The banks: the money bank and the item bank windows with their arrows, page buttons, view
// toggles and the lock over the second page's closed blocks.
void AddBankPictures(std::vector<PackMember>& members) {
  members.push_back({"Form_Bank_Money.bmp", Plain(385, 210, 0x304038)});
  members.push_back({"Form_Bank_Thing.bmp", Plain(441, 510, 0x303840)});
  members.push_back({"btn_Bank_Gold_L.bmp", Button("btn_Bank_Gold_L", 27, 22, 0x287878, "<")});
  members.push_back({"btn_Bank_Gold_R.bmp", Button("btn_Bank_Gold_R", 27, 22, 0x787828, ">")});
  members.push_back({"btn_BankUpgrade.bmp", Button("btn_BankUpgrade", 70, 25, 0x506030, "Up")});
  members.push_back({"icon_Bank_1.bmp", Button("icon_Bank_1", 16, 20, 0x405070, "1")});
  members.push_back({"icon_Bank_2.bmp", Button("icon_Bank_2", 16, 20, 0x405070, "2")});
  members.push_back({"icon_BankBox.bmp", Button("icon_BankBox", 36, 20, 0x504070, "Box")});
  members.push_back({"icon_BankBag.bmp", Button("icon_BankBag", 36, 19, 0x504070, "Bag")});
  members.push_back({"icon_ThingGrid.bmp", Plain(180, 180, 0x282830)});
  members.push_back({"icon_ThingGrid_10.bmp", Plain(180, 72, 0x402828)});
}
// -- End of the banks.
// -- The inn: the keeper's icon and the question's answers; the generals window with the buttons
// of its general and party rows and the icons of the party members' elements and careers.
// The warship dock's frame and the marks of the fighting ship and of a ship under repair; the
// water-war bank's frame. Their buttons are the generals window's and the bank's.
void AddWaterWarDockPictures(std::vector<PackMember>& members) {
  members.push_back({"Form_WaterWarInn.bmp", Plain(251, 543, 0x203848)});
  members.push_back({"Form_WaterWarBank.bmp", Plain(440, 298, 0x203848)});
  members.push_back({"Yes.bmp", Named("Yes", 24, 14, 0x288850)});
  members.push_back({"No.bmp", Named("No", 24, 14, 0x885028)});
}

void AddInnAndGeneralsPictures(std::vector<PackMember>& members) {
  members.push_back({"icon_inn.bmp", Named("icon_inn", 40, 30, 0x705838)});
  members.push_back({"btn_YES.bmp", Button("btn_YES", 44, 25, 0x288850, "Yes")});
  members.push_back({"btn_NO.bmp", Button("btn_NO", 44, 25, 0x885028, "No")});
  members.push_back({"form_Team.bmp", Plain(350, 425, 0x283040)});
  const std::tuple<const char*, int32_t, uint32_t, const char*> buttons[] = {
      {"btn_AssignRest", 44, 0x306050, "Rest"},     {"btn_AssignFight", 44, 0x305080, "Fight"},
      {"btn_Dead", 44, 0x505050, "Dead"},           {"btn_AssignLeave", 44, 0x803838, "Out"},
      {"btn_AssignTeamMate", 44, 0x406040, "Mate"}, {"btn_AssignConsole", 44, 0x604080, "Lead"},
      {"btn_leaveTeam", 70, 0x605030, "Leave"},     {"btn_LeaveTeam", 70, 0x605030, "Leave"},
      {"btn_dismiss", 70, 0x603050, "Dismiss"}};
  for (const auto& [name, w, rgb, label] : buttons)
    members.push_back({std::string(name) + ".bmp", Button(name, w, 25, rgb, label)});
  members.push_back({"icon_fan.bmp", Named("icon_fan", 20, 20, 0xC0A040)});
  constexpr uint32_t elements[4] = {0xC04040, 0x40A0C0, 0x40C060, 0xC0C040};
  for (int32_t k = 1; k <= 4; ++k) {
    const std::string element = "icon_0" + std::to_string(k);
    const std::string career = "icon_career_0" + std::to_string(k);
    members.push_back({element + ".bmp", Named(element, 28, 28, elements[k - 1])});
    members.push_back({career + ".bmp", Named(career, 28, 28, Lighter(elements[k - 1], 2))});
  }
}
// -- End of the inn and the generals window.
// -- The music player: its transport icons (one state row each is drawn), the seek bar's rail
// and the music item's picture; its scroll bar, buttons, panel and close button are the other
// windows'.
void AddMusicPlayerPictures(std::vector<PackMember>& members) {
  const std::pair<const char*, const char*> icons[] = {
      {"play3", ">"},   {"Pause3", "="}, {"Stop3", "#"}, {"PlayNext3", ">|"}, {"PlayPrev3", "|<"},
      {"repeat3", "@"}, {"VolDn", "-"},  {"VolUp", "+"}, {"SizeDn", "v"},     {"SizeUp", "^"}};
  for (const auto& [name, label] : icons)
    members.push_back({std::string(name) + ".bmp", Button(name, 16, 16, 0x306080, label)});
  members.push_back({"rail_W3.bmp", Plain(201, 15, 0x202838)});
  members.push_back({"46012.bmp", Named("Mp3", 32, 32, 0x2060C0)});
}
// -- End of the music player.
// -- The character services: the rename window's prompt and editor, the hair style and dye
// windows' titles, level mark and element icons, the look change, special skill and
// items-for-points windows, and the three items' pictures.
void AddCharacterServicePictures(std::vector<PackMember>& members) {
  members.push_back({"icon_InputNewName.bmp", Named("New name", 136, 16, 0x604080)});
  members.push_back({"icon_EditorOn.bmp", Plain(137, 25, 0x101828)});
  members.push_back({"hair.bmp", Named("Hair", 60, 20, 0x806040)});
  members.push_back({"derma.bmp", Named("Skin", 60, 20, 0x806040)});
  members.push_back({"Icon_LV.bmp", Named("LV", 18, 12, 0x408060)});
  constexpr uint32_t elementColours[4] = {0xC04040, 0x40A0C0, 0x40C060, 0xC0C040};
  for (int32_t k = 1; k <= 4; ++k) {
    const std::string name = "btn_Element" + std::to_string(k);
    members.push_back({name + ".bmp", Plain(28, 84, elementColours[k - 1])});
  }
  members.push_back({"Form_NewRole_6.bmp", Plain(486, 368, 0x2A3448)});
  members.push_back({"Form_ForthSkill.bmp", Plain(240, 414, 0x2A3448)});
  members.push_back({"Form_ItemsOnSale.bmp", Plain(668, 280, 0x2A3448)});
  members.push_back({"46180.bmp", Named("Name", 32, 32, 0xA06020)});
  members.push_back({"46190.bmp", Named("Hair", 32, 32, 0x6020A0)});
  members.push_back({"46191.bmp", Named("Dye", 32, 32, 0x20A060)});
}
// -- End of the character services.

// -- The bliss bag: its item picture.
void AddBlissBagPictures(std::vector<PackMember>& members) {
  members.push_back({"46100.bmp", Named("Bag", 32, 32, 0xC08020)});
}
// -- End of the bliss bag.

// -- The hole game and the egg announcement: the field, the holes (each a button of three
// states), the opened hole's three frames, the Christmas coin, the egg window and its eggs.
void AddHoleGamePictures(std::vector<PackMember>& members) {
  members.push_back({"PicHole1.bmp", Plain(800, 600, 0x305030)});
  for (int32_t v = 1; v <= 3; ++v)
    for (int32_t k = 1; k <= 3; ++k) {
      const std::string name = "Icon_hole" + std::to_string(v) + std::to_string(k);
      members.push_back({name + ".bmp", Button("hole", 127, 63, 0x806040)});
    }
  members.push_back({"Icon_BHole.bmp", Strip("open", 127, 64, 3, 0x202020)});
  members.push_back({"31097.bmp", Named("Coin", 32, 32, 0xD0B020)});
  members.push_back({"Form_RollEgg.bmp", Plain(228, 286, 0x503040)});
  for (int32_t k = 1; k <= 3; ++k)
    members.push_back({"Icon_Egg" + std::to_string(k) + ".bmp",
                       Named("Egg" + std::to_string(k), 32, 32, 0xE0E0C0)});
}
// -- End of the hole game and the egg announcement.

// -- The dragon-boat race: the start and finish pictures, the win counter's icon, the light of
// the lake map's doors (six frames, drawn added to the ground) and the standings board's close
// button.
void AddDragonBoatPictures(std::vector<PackMember>& members) {
  members.push_back({"02_start.bmp", Named("START", 300, 120, 0x20A040)});
  members.push_back({"L10788.bmp", Named("FINISH", 300, 120, 0xC03030)});
  members.push_back({"Icon_WinNum.bmp", Named("Wins", 56, 20, 0x806020)});
  members.push_back({"SmallDoorLight.bmp", Plain(40, 6 * 40, 0x302810)});
  members.push_back({"btn_close.bmp", Button("btn_close", 70, 25, 0x604040, "Close")});
}
// -- End of the dragon-boat race.

// -- The mechanism box: its item and the warp crystal, the box window with its sliders, action
// and switch buttons, its two gears and the status bar's gear (the return-condition window's
// icons lie loose in the skin folder).
void AddMechanismBoxPictures(std::vector<PackMember>& members) {
  members.push_back({"46164.bmp", Named("Box", 32, 32, 0x806020)});
  members.push_back({"46162.bmp", Named("Warp", 32, 32, 0x2090A0)});
  members.push_back({"form_AutomaticBox.bmp", Plain(234, 454, 0x30303C)});
  members.push_back({"icon_rail1.bmp", Plain(106, 16, 0x202020)});
  members.push_back({"btn_Ball.bmp", Plain(14, 42, 0xC0C0C0)});
  members.push_back({"icon_SP1.bmp", Plain(100, 10, 0x3050D0)});
  members.push_back({"icon_Warp.bmp", Named("Warp", 24, 24, 0x2090A0)});
  for (const char* name : {"Btn_Attack", "Btn_Skill2", "Btn_Defense", "Btn_Off_Gray", "btn_Set_Up"})
    members.push_back({std::string(name) + ".bmp", Button(name, 44, 25, 0x404850, name)});
  for (const char* name : {"Btn_Attack_Red", "Btn_Skill2_Red", "Btn_Defense_Red", "Btn_On_Red"})
    members.push_back({std::string(name) + ".bmp", Button(name, 44, 25, 0xA02828, name)});
  for (const char* name : {"Btn_Start", "Btn_Pause", "Btn_Hide"})
    members.push_back({std::string(name) + ".bmp", Strip(name, 44, 25, 3, 0x306040)});
  members.push_back({"btn_PetBox.bmp", Named("Pet", 73, 68, 0x403020)});
  members.push_back({"btn_SparBox.bmp", Plain(14, 11, 0x605030)});
  members.push_back({"Light_Gear03.bmp", Strip("Gear", 68, 70, 3, 0x807060)});
  // The box's two gears, six frames that turn while the box runs.
  for (int32_t g = 1; g <= 2; ++g)
    members.push_back({"Light_Gear0" + std::to_string(g) + ".bmp",
                       Strip("G" + std::to_string(g), 36, 36, 6, 0x706858)});
}
// -- End of the mechanism box.

// -- The teleport menus, the horse carts and the arena ranks: the sky teleport item, the warp
// buttons of the sample's destinations, the cart windows and the arena rank window.
void AddWarpCartArenaPictures(std::vector<PackMember>& members) {
  members.push_back({"46200.bmp", Named("Sky", 32, 32, 0x2080C0)});
  members.push_back({"btn_UnKnown.bmp", Button("btn_UnKnown", 44, 25, 0x404040, "?")});
  for (int32_t w = 1; w <= 3; ++w)
    members.push_back({"btn_w" + std::to_string(w) + ".bmp",
                       Button("btn_w" + std::to_string(w), 44, 25, 0x2060A0, std::to_string(w))});
  members.push_back({"Form_Cart1.bmp", Plain(420, 330, 0x2A3448)});
  members.push_back({"Form_Cart2.bmp", Plain(420, 261, 0x2A3448)});
  members.push_back({"SelFNpcRect.bmp", Plain(171, 33, 0x1C2438)});
  members.push_back({"icon_transition1.bmp", Plain(66, 11, 0x202020)});
  members.push_back({"icon_transition2.bmp", Plain(66, 11, 0x20C0F0)});
  for (const char* icon : {"ICON_Cart", "ICON_Cart_Tiger"})
    members.push_back({std::string(icon) + ".bmp", Named("Cart", 48, 32, 0x806040)});
  members.push_back({"Panel22.bmp", Plain(120, 21, 0x203040)});
}
// -- End of the teleport menus, the horse carts and the arena ranks.

// -- The slot machine: its window, buttons, empty cell and the four bulb strips.
void AddSlotMachinePictures(std::vector<PackMember>& members) {
  members.push_back({"form_Slot.bmp", Plain(490, 490, 0x382A48)});
  members.push_back({"btn_SlotHelp.bmp", Button("btn_SlotHelp", 70, 25, 0x286878)});
  members.push_back({"btn_Putin.bmp", Button("btn_Putin", 58, 58, 0xA08020)});
  members.push_back({"btn_SlotExchange.bmp", Button("btn_SlotExchange", 70, 25, 0x604088)});
  members.push_back({"btn_SoltPlay.bmp", Button("btn_SoltPlay", 70, 25, 0x287828)});
  members.push_back({"btn_Double.bmp", Button("btn_Double", 70, 25, 0x902828)});
  members.push_back({"Icon_Slot.bmp", Named("?", 32, 32, 0x202838)});
  for (int32_t g = 1; g <= 4; ++g) {
    const bool across = g <= 2;
    members.push_back({"Icon_Bulb" + std::to_string(g) + ".bmp",
                       Strip("*", across ? 60 : 95, across ? 12 : 19, 5, 0xC0A020)});
  }
}
// -- End of the slot machine.

// -- The big/small dice game: the table (a JPEG of its own), the cup, the stake coin, the big
// and small areas, the table's buttons, the counter frame and labels, and the dice: a rolling
// die of 20 frames (L10251) and the six faces (L10252).
// A dice game's whole-screen table: its cloth with a lighter felt and its name at the top.
std::vector<uint8_t> DiceTableJpeg(uint32_t cloth, const TRect& felt, uint32_t feltRgb,
                                   const char* label) {
  Canvas c(800, 600, cloth);
  c.Fill(felt.Left, felt.Top, felt.Right - felt.Left, felt.Bottom - felt.Top, feltRgb);
  c.Label(0, 20, 800, 40, label, "", 14, true);
  return ScreenJpeg(c);
}

std::vector<uint8_t> BigSmallTable() {
  return DiceTableJpeg(0x1E5A32, {60, 290, 740, 520}, 0x28703E,
                       "BiDaXiao.jpg: the big/small table");
}

// -- The water war and the lake battle: the boat icons, the target marks, the floating items'
// lights and pick mark, the wrecks, the gain effect, the ship gauges and the ranking window.
void AddWaterWarPictures(std::vector<PackMember>& members) {
  for (int32_t kind = 1; kind <= 6; ++kind)
    for (const char* side : {"R", "L"}) {
      const std::string name = "Boat0" + std::to_string(kind) + side;
      members.push_back({name + ".bmp", Strip(name, 64, 40, 4, 0x305878)});
    }
  members.push_back({"L10591.bmp", Strip("", 40, 16, 8, 0xF0E060)});
  members.push_back({"L10592.bmp", Strip("", 40, 16, 8, 0xF06040)});
  members.push_back({"L10672.bmp", Strip("", 28, 28, 5, 0xC08030)});
  members.push_back({"L10673.bmp", Strip("", 28, 28, 5, 0x40A0C0)});
  members.push_back({"L10674.bmp", Strip("", 28, 28, 5, 0x60C060)});
  members.push_back({"L10695.bmp", Strip("", 36, 12, 8, 0xF0F0F0)});
  for (int32_t n = 10682; n <= 10693; ++n)
    members.push_back({"L" + std::to_string(n) + ".bmp", Strip("wreck", 64, 40, 4, 0x504030)});
  members.push_back({"L10694.bmp", Strip("", 40, 40, 7, 0xE0F0FF)});
  members.push_back({"Icon_Yellow.bmp", Plain(100, 10, 0xD0C020)});
  members.push_back({"icon_EXP1.bmp", Plain(100, 10, 0xC0A030)});
  for (const char* icon : {"Icon_Sailor", "Icon_Armor", "Icon_Arms", "Icon_Jewel"})
    members.push_back(
        {std::string(icon) + ".bmp", Named(std::string(icon).substr(5, 1), 14, 14, 0x406080)});
  members.push_back({"form_OrganRank.bmp", Plain(452, 256, 0x304838)});
}
// -- End of the water war and the lake battle.

// -- The ship skills' shots: the volley's shell in its eight directions and its splash, and the
// volley's icons, without which its shortcut slot would not fire it.
void AddShipShotPictures(std::vector<PackMember>& members) {
  for (int32_t n = 10570; n <= 10577; ++n)
    members.push_back({"L" + std::to_string(n) + ".bmp", Strip("", 16, 16, 6, 0x202020)});
  members.push_back({"L10600.bmp", Strip("", 40, 30, 4, 0xE0F0FF)});
  members.push_back({"icon_sk31001.bmp", Named("Volley", 32, 32, 0x704838)});
  members.push_back({"icon_sk31001s.bmp", Named("V", 24, 24, 0x704838)});
}
// -- End of the ship skills' shots.

// -- The child window: its title, the ability panel and the four mood pictures of four frames.
void AddChildWindowPictures(std::vector<PackMember>& members) {
  members.push_back({"title_Child.bmp", Named("Child", 80, 20, 0x605080)});
  members.push_back({"Panel_Ability.bmp", Plain(120, 110, 0x283040)});
  for (const auto& [name, rgb] :
       {std::pair{"Emot_death", 0x404040}, std::pair{"Emot_near-death", 0xA04040},
        std::pair{"Emot_Weak", 0xC0A040}, std::pair{"E108", 0x40C060}})
    members.push_back({std::string(name) + ".bmp", Strip("", 32, 32, 4, uint32_t(rgb))});
}
// -- End of the child window.

// -- The wedding ring: the light at a married couple's feet, fourteen frames played once.
void AddWeddingRingPictures(std::vector<PackMember>& members) {
  members.push_back({"L10247.bmp", Strip("", 40, 20, 14, 0xF0A0C0)});
}
// -- End of the wedding ring.

void AddBigSmallPictures(std::vector<PackMember>& members) {
  members.push_back({"BiDaXiao_Crust.bmp", Named("cup", 120, 90, 0xA04020)});
  members.push_back({"GdMoney3.bmp", Named("$", 16, 10, 0xE0C000)});
  members.push_back({"BiDaXiao_Da.bmp", Named("BIG 11-18", 248, 188, 0x803030)});
  members.push_back({"BiDaXiao_Xiao.bmp", Named("SMALL 3-10", 250, 188, 0x303080)});
  members.push_back({"btn_readme.bmp", Button("btn_readme", 70, 25, 0x286878, "Rules")});
  members.push_back({"panel16.bmp", Plain(120, 21, 0x202020)});
  for (int32_t i = 1; i <= 4; ++i)
    members.push_back(
        {"icon_price" + std::to_string(i) + ".bmp", Named(std::to_string(i), 16, 16, 0x806020)});
  members.push_back({"L10251.bmp", Strip("~", 20, 20, 20, 0xD0D0D0)});
  // One 74 x 59 row per face, as the three-dice game draws them too.
  members.push_back({"L10252.bmp", Strip("", 74, 59, 6, 0xF0F0F0)});
}
// -- End of the big/small dice game.

// -- The three-dice game: the table (a JPEG of its own), the two larger gold piles, the dice
// button, the rules icon and the blue letters of the loss banner. The smallest pile, the dice,
// the counters' frame and labels and the table's buttons are the big/small game's.
std::vector<uint8_t> ThreeDiceTable() {
  return DiceTableJpeg(0x283060, {140, 240, 660, 390}, 0x304078,
                       "ShiBaDo.jpg: the three-dice table");
}

void AddThreeDicePictures(std::vector<PackMember>& members) {
  members.push_back({"GdMoney4.bmp", Named("$$", 20, 12, 0xD07000)});
  members.push_back({"GdMoney5.bmp", Named("$$$", 24, 14, 0x90C020)});
  members.push_back({"Btn_TDice1.bmp", Button("Btn_TDice1", 42, 36, 0xC02080, "Roll")});
  members.push_back({"icon_HELP.bmp", Named("?", 30, 20, 0x20A070)});
  constexpr uint32_t lossRgb = 0x4060F0;
  members.push_back(
      {"Word_LB.bmp", GlyphStrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 27, 36, true, 24, lossRgb)});
  members.push_back(
      {"Word_SB.bmp", GlyphStrip("abcdefghijklmnopqrstuvwxyz", 24, 39, true, 24, lossRgb)});
}
// -- End of the three-dice game.

// -- The battle gift exchange: its window and the two dots beside the points.
void AddBattleGiftPictures(std::vector<PackMember>& members) {
  members.push_back({"Form_BattleGift.bmp", Plain(452, 250, 0x38302A)});
  members.push_back({"BattleDot1.bmp", Named("*", 12, 12, 0xC04030)});
  members.push_back({"BattleDot2.bmp", Named("*", 12, 12, 0x3040C0)});
}
// -- End of the battle gift exchange.

// -- The chess-piece game: the table (a JPEG of its own), the piece sheet (62 x 62 cells: the
// kinds across, the two colours face up, then as discards, and the backs below), the seats'
// panels, the four action buttons of three states, the bill's pictures, the effects and the
// result and waiting windows' skin and buttons. Pure green is the key around the pieces.
std::vector<uint8_t> ChessTableJpeg() {
  Canvas c(800, 600, 0x2A5030);
  c.Fill(120, 90, 560, 420, 0x33663C);
  c.Label(0, 560, 800, 30, "ZMChess.jpg: the chess-piece table", "", 14, true);
  return ScreenJpeg(c);
}

std::vector<uint8_t> ChessPieceSheet() {
  constexpr int32_t cell = 62;
  Canvas c(7 * cell, 5 * cell, 0x00FF00);
  const char* const kinds[] = {"G", "A", "E", "H", "R", "C", "S"};
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t k = 0; k < 7; ++k) {
      const uint32_t face = row % 2 == 0 ? 0xF0E0C0 : 0xD0E0F0;
      c.Fill(k * cell + 4, row * cell + 4, cell - 8, cell - 8, row >= 2 ? 0xB0A890 : face);
      c.Border(k * cell + 4, row * cell + 4, cell - 8, cell - 8, 3,
               row % 2 == 0 ? 0xC02020 : 0x202080);
      c.Label(k * cell, row * cell, cell, cell, kinds[k], "", 14, true);
    }
  for (int32_t k = 0; k < 4; ++k) {
    c.Fill(k * cell + 4, 4 * cell + 4, cell - 8, cell - 8, 0x806040);
    c.Border(k * cell + 4, 4 * cell + 4, cell - 8, cell - 8, 3, 0x503018);
  }
  return c.Bmp();
}

void AddChessPiecePictures(std::vector<PackMember>& members) {
  members.push_back({"ZMC_Piece.bmp", ChessPieceSheet()});
  members.push_back({"ZMC_Status.bmp", Plain(170, 80, 0x405878)});
  const char* const actions[] = {"Eat", "Win", "Pick", "Pass"};
  const int32_t widths[] = {72, 68, 72, 78};
  for (int32_t a = 1; a <= 4; ++a)
    members.push_back(
        {"ZMC_Btn" + std::to_string(a) + ".bmp",
         Button("ZMC_Btn" + std::to_string(a), widths[a - 1], 90, 0x806020, actions[a - 1])});
  for (int32_t n = 1; n <= 7; ++n)
    members.push_back({"ZMC_Bingo" + std::to_string(n) + ".bmp",
                       Named("Bonus " + std::to_string(n), 60, 20, 0x705010)});
  const char* const effects[] = {"Start!", "Picked win!", "Pays", "Drawn", "Win!", "*"};
  for (int32_t n = 1; n <= 6; ++n)
    members.push_back({"ZMC_Eff" + std::to_string(n) + ".bmp",
                       Named(effects[n - 1], n == 6 ? 150 : 200, n == 6 ? 120 : 60, 0xA06010)});
  members.push_back({"panel21.bmp", Panel(0x283848, 5)});
  members.push_back({"btn_GetBill.bmp", Button("btn_GetBill", 70, 25, 0x2A7030, "Collect")});
  members.push_back({"btn_WantConti.bmp", Button("btn_WantConti", 70, 25, 0x2A5070, "Again")});
  members.push_back({"btn_WantQuit.bmp", Button("btn_WantQuit", 70, 25, 0x703028, "Leave")});
  members.push_back({"btn_QuitGame.bmp", Button("btn_QuitGame", 70, 25, 0x703028, "Leave")});
}
// -- End of the chess-piece game.

// -- The lotto (below, after the colour key): its pictures.
void AddLottoPictures(std::vector<PackMember>& members);
std::vector<uint8_t> LottoScreen(const std::string& title, uint32_t rgb);
// -- End of the lotto.

// -- The friend list and mail: the list's two layouts, the readers and the composer, the
// presence and got-mail pictures (two 70 x 25 frames, one above the other) and the buttons.
std::vector<uint8_t> GotMailFrames() {
  Canvas c(70, 50, 0xC0A020);
  c.Fill(0, 25, 70, 25, 0x20A0C0);
  c.Label(0, 0, 70, 25, "Mail!");
  c.Label(0, 25, 70, 25, "Mail!");
  return c.Bmp();
}

void AddFriendAndMailPictures(std::vector<PackMember>& members) {
  members.push_back({"form_Mail.bmp", Plain(290, 414, 0x283848)});
  members.push_back({"form_Mailplus.bmp", Plain(290, 444, 0x283848)});
  members.push_back({"form_MailReceive.bmp", Plain(300, 315, 0x304030)});
  members.push_back({"Form_MailSend.bmp", Plain(300, 280, 0x403030)});
  members.push_back({"form_invitation2.bmp", Named("Invitation", 165, 167, 0x804060)});
  members.push_back({"anim_Gotmail.bmp", GotMailFrames()});
  members.push_back({"online.bmp", Named("on", 16, 16, 0x20C040)});
  members.push_back({"offline.bmp", Named("off", 16, 16, 0x606060)});
  members.push_back({"OnBusy.bmp", Named("busy", 16, 16, 0xC04020)});
  members.push_back({"Away.bmp", Named("away", 16, 16, 0xC0C020)});
  members.push_back({"icon_mail.bmp", Named("Mail", 40, 20, 0x406080)});
  members.push_back({"Icon_Heart.bmp", Named("<3", 16, 16, 0xD02060)});
  members.push_back({"icon_bado01.bmp", Named("GM", 58, 58, 0x805020)});
  members.push_back({"icon_bado02.bmp", Named("GM", 58, 58, 0x805020)});
  members.push_back({"icon_NextMail.bmp", Named("Next", 70, 25, 0x404040)});
  members.push_back({"icon_PrevMail.bmp", Named("Prev", 70, 25, 0x404040)});
  for (const char* name :
       {"btn_Mail", "btn_DeleteFriend", "btn_ArmyMail1", "btn_reply", "btn_NextMail",
        "btn_PrevMail", "btn_deleteMail", "btn_send", "btn_PastMail"})
    members.push_back({std::string(name) + ".bmp", Button(name, 70, 25, 0x305878)});
  for (int32_t k = 0; k < 4; ++k) {
    const std::string name = "Btn_State" + std::to_string(k);
    members.push_back({name + ".bmp", Button(name, 70, 25, 0x406040)});
  }
  members.push_back({"Btn_FriendMail.bmp", Button("Friends", 55, 30, 0x504070)});
  members.push_back({"Btn_ArmyMail.bmp", Button("Army", 55, 30, 0x504070)});
  // The wedding invitations' recipients window: its others tab, title and check boxes (the text
  // tab and the name caption lie loose in the skin folder).
  members.push_back({"Btn_Other.bmp", Button("Others", 55, 30, 0x504070)});
  members.push_back({"icon_invitation.bmp", Named("Invitations", 120, 20, 0x804060)});
  members.push_back({"btn_UnCheck.bmp", Plain(17, 17, 0x607080)});
  members.push_back({"btn_Check.bmp", Named("v", 17, 17, 0x30A040)});
}
// -- End of the friend list and mail.

std::vector<uint8_t> WindowPack() {
  std::vector<PackMember> members = {
      {"icon_SelectServer.bmp", Named("icon_SelectServer", 180, 20, 0x6040A0)},
      {"icon_ServerSignal.bmp", Signal()},
      {"icon_id_Password.bmp", LoginLabels()},
      {"btn_quit.bmp", Button("btn_quit", 70, 25, 0x902828)},
      {"rail_H3.bmp", Rail()},
      {"bar_H3.bmp", Thumb()},
      {"btn_logIn.bmp", Button("btn_logIn", 70, 25, 0x287828)},
      {"btn_cancel.bmp", Button("btn_cancel", 70, 25, 0x785028)},
      {"btn_Clear.bmp", Button("btn_Clear", 70, 25, 0x286878)},
      {"btn_Change.bmp", Button("btn_Change", 70, 25, 0x604088)},
      {"btn_ok.bmp", Button("btn_ok", 70, 25, 0x287828)},
      // The list headers the client writes its column names on.
      {"btn_module.bmp", Button("btn_module", 70, 30, 0x505070, " ")},
      {"Form_Undeviating.bmp", Plain(449, 299, 0x3A3050)},
      // The account windows of the system menu.
      {"form_DeleteRole.bmp",
       PasswordFields(0x602050, {"Password", "Confirm", "Secret code", "Confirm"}, 123, 97, 39,
                      "Delete this character")},
      {"form_changePassword.bmp", PasswordFields(0x303850,
                                                 {"Old password", "New password", "Confirm",
                                                  "Old secret", "New secret", "Confirm"},
                                                 134, 86, 31, "Change password and secret code")},
      {"form_module.bmp", Plain(200, 180, 0x304838)},
      {"Stall1.bmp", StallSign()},
      // The mini-map frame's panel, its follow button and the player's point.
      {"panel17.bmp", Plain(50, 50, 0x283848)},
      {"btn_015.bmp", Button("btn_015", 16, 16, 0x506070, "F")},
      {"Icon_PointRed.bmp", Named("Icon_PointRed", 9, 10, 0xF03030)},
  };
  // The new-character wizard: a background per step (the password step's with its four
  // fields), its buttons, the value bars of the looks step, the patch over the body choice and
  // the digits of the attribute step's values and points left (Number_sb).
  constexpr uint32_t stepColours[5] = {0x3A3050, 0x304050, 0x283848, 0x403828, 0x3A2840};
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = "form_NewRole_" + std::to_string(n);
    members.push_back({name + ".bmp", Plain(449, 299, stepColours[n - 1])});
  }
  members.push_back({"form_NewRole_5.bmp", PasswordStep(stepColours[4])});
  members.push_back({"Number_sb.bmp", GlyphStrip("0123456789", 16, 17, false, 12, 0xF0F0F0)});
  members.push_back({"btn_Next.bmp", Button("btn_Next", 70, 25, 0x287828)});
  members.push_back({"btn_Default.bmp", Button("btn_Default", 70, 25, 0x505078)});
  members.push_back({"btn_ZoomIn.bmp", Button("btn_ZoomIn", 70, 25, 0x287070)});
  members.push_back({"btn_ZoomOut.bmp", Button("btn_ZoomOut", 70, 25, 0x702870)});
  members.push_back({"Arrow_L2.bmp", Button("Arrow_L2", 19, 27, 0x806020, "<")});
  members.push_back({"Arrow_R2.bmp", Button("Arrow_R2", 19, 27, 0x806020, ">")});
  members.push_back({"btn_055.bmp", Button("btn_055", 27, 27, 0x205080, "055")});
  members.push_back({"btn_056.bmp", Button("btn_056", 38, 24, 0x208050, "056")});
  members.push_back({"btn_057.bmp", Button("btn_057", 34, 34, 0x802050, "057")});
  members.push_back({"btn_050.bmp", Button("btn_050", 21, 20, 0x803020, "-")});
  members.push_back({"btn_051.bmp", Button("btn_051", 21, 20, 0x208030, "+")});
  constexpr uint32_t barColours[3] = {0xC04040, 0x40C040, 0x4040C0};
  for (int32_t k = 0; k < 3; ++k) {
    const std::string name = "icon_0" + std::to_string(5 + k);
    members.push_back({name + ".bmp", Plain(109, 16, barColours[k])});
  }
  members.push_back({"icon_sexPatch.bmp", Named("icon_sexPatch", 70, 30, 0x605030)});
  // The chat window's buttons and scroll bar.
  members.push_back({"btn_size.bmp", Button("btn_size", 13, 13, 0x606080, "+")});
  members.push_back({"btn_046.bmp", Button("btn_046", 13, 13, 0x608060, "m")});
  members.push_back({"Btn_scrollUp_S.bmp", Button("Btn_scrollUp_S", 16, 13, 0x505070, "^")});
  members.push_back({"Btn_scrollDn_S.bmp", Button("Btn_scrollDn_S", 16, 13, 0x505070, "v")});
  members.push_back({"rail_H4.bmp", Plain(13, 152, 0x202838)});
  members.push_back({"bar_H4.bmp", Plain(9, 100, 0x6080B0)});
  // The chat bar in its four layouts, its channel, function, fight and ship buttons and the
  // new-mail icon's two frames.
  constexpr uint32_t barColours2[4] = {0x283040, 0x402830, 0x304028, 0x403828};
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = "main_input_" + std::to_string(n);
    members.push_back({name + ".bmp", Plain(800, 35, barColours2[n - 1])});
  }
  for (int32_t c = 2; c <= 7; ++c) {
    const std::string name = "btn_channel_" + std::to_string(c);
    members.push_back({name + ".bmp", Button(name, 39, 19, 0x306080, std::to_string(c))});
  }
  for (const char* name : {"btn_010", "btn_011", "btn_012", "btn_013", "btn_014", "btn_059"})
    members.push_back({std::string(name) + ".bmp", Button(name, 24, 24, 0x505068, name + 5)});
  for (int32_t n = 17; n <= 24; ++n) {
    const std::string name = "btn_0" + std::to_string(n);
    members.push_back({name + ".bmp", Button(name, 32, 28, 0x803828, std::to_string(n))});
  }
  for (int32_t j = 1; j <= 5; ++j) {
    const std::string name = "btn_Water0" + std::to_string(j);
    members.push_back({name + ".bmp", Button(name, 32, 28, 0x286080, "W" + std::to_string(j))});
  }
  members.push_back({"Anim_GotMail_S.bmp", Strip("M", 26, 26, 2, 0xC0A020)});
  // The emote window: its form and tabs (its close buttons are the items window's), the 25
  // emotion strips of four frames, the places' frames and the shortcut slots' numbers.
  members.push_back({"form_Emotion.bmp", Plain(228, 450, 0x304050)});
  members.push_back({"btn_040.bmp", Button("btn_040", 55, 30, 0x405070, "Emote")});
  members.push_back({"btn_041.bmp", Button("btn_041", 55, 30, 0x405070, "Act")});
  for (int32_t n = 100; n <= 124; ++n)
    members.push_back(
        {"E" + std::to_string(n) + ".bmp", Strip(std::to_string(n), 32, 32, 4, 0xB06030)});
  members.push_back({"btn_blank.bmp", Button("btn_blank", 32, 32, 0x202830, " ")});
  for (int32_t k = 1; k <= 14; ++k) {
    const std::string name = "btn_Action" + std::to_string(k);
    members.push_back({name + ".bmp", Button(name, 32, 32, 0x306040, "A" + std::to_string(k))});
  }
  for (int32_t s = 0; s < 10; ++s)
    members.push_back({std::to_string(s) + ".bmp", Named(std::to_string(s), 32, 32, 0x303030)});
  // The main status bar in its three layouts, its portrait, bars, badges and buttons.
  members.push_back({"main_status_1.bmp", Plain(273, 78, 0x2A3450)});
  members.push_back({"main_status_2.bmp", Plain(403, 78, 0x2A3450)});
  members.push_back({"main_status_3.bmp", Plain(244, 78, 0x342A50)});
  constexpr uint32_t elementColours[4] = {0x906030, 0x3060B0, 0xB03020, 0x30A070};
  for (int32_t e = 1; e <= 4; ++e) {
    const std::string name = "class_" + std::to_string(e);
    members.push_back({name + ".bmp", Named(name, 47, 52, elementColours[e - 1])});
  }
  members.push_back({"icon_HP_SP_EXP.bmp", Captions({"HP", "SP", "EXP"}, 26, 46, 0x404858)});
  members.push_back({"icon_Rail1.bmp", Plain(106, 16, 0x202430)});
  members.push_back({"icon_HP1.bmp", Plain(100, 10, 0xC03030)});
  members.push_back({"icon_SP1.bmp", Plain(100, 10, 0x3050C0)});
  members.push_back({"icon_exp1.bmp", Plain(100, 10, 0xC0A030)});
  members.push_back({"icon_HOR_LV.bmp", Captions({"LV"}, 28, 28, 0x605020)});
  for (int32_t k = 1; k <= 3; ++k) {
    const std::string name = "icon_HOR" + std::to_string(k);
    members.push_back({name + ".bmp", Named(name, 14, 14, Lighter(0x806020, k))});
  }
  for (int32_t b = 1; b <= 9; ++b) {
    const std::string name = "btn_00" + std::to_string(b);
    const int32_t size = b <= 4 ? 26 : 24;
    members.push_back({name + ".bmp", Button(name, size, size, 0x405070, std::to_string(b))});
  }
  members.push_back({"btn_058.bmp", Button("btn_058", 24, 24, 0x405070, "58")});
  // The options window, the chat channels window and the block list.
  members.push_back({"form_modulePlus.bmp", Plain(200, 206, 0x304838)});
  members.push_back({"btn_on.bmp", Button("btn_on", 70, 25, 0x287828, "On")});
  members.push_back({"btn_off.bmp", Button("btn_off", 70, 25, 0x782828, "Off")});
  members.push_back({"btn_function.bmp", Button("btn_function", 44, 25, 0x505078, "Ch")});
  for (int32_t m = 1; m <= 5; ++m) {
    const std::string name = "btn_no" + std::to_string(m);
    members.push_back({name + ".bmp", Button(name, 44, 25, 0x506050, std::to_string(m))});
  }
  members.push_back({"btn_No1.bmp", Button("btn_No1", 70, 25, 0x605050, "Mode1")});
  members.push_back({"btn_No2.bmp", Button("btn_No2", 70, 25, 0x605050, "Mode2")});
  members.push_back({"btn_Close_S.bmp", Button("btn_Close_S", 17, 17, 0x785028, "x")});
  members.push_back({"Arrow_L1.bmp", Button("Arrow_L1", 15, 12, 0x806020, "<")});
  members.push_back({"Arrow_R1.bmp", Button("Arrow_R1", 15, 12, 0x806020, ">")});
  members.push_back({"rail_w4.bmp", Plain(143, 4, 0x202838)});
  members.push_back({"bar_w3.bmp", Plain(10, 12, 0x6080B0)});
  members.push_back({"icon_option.bmp", Named("icon_option", 60, 20, 0x6040A0)});
  for (int32_t k = 1; k <= 12; ++k) {
    const std::string name = "icon_option" + std::to_string(k);
    members.push_back({name + ".bmp", Plain(100, 16, 0x403060)});
  }
  for (int32_t k = 1; k <= 6; ++k) {
    const std::string name = "icon_system" + std::to_string(k);
    // The two captions carry their names; the four small pieces beside the switches none.
    members.push_back(
        {name + ".bmp", k <= 2 ? Named(name, 60, 16, 0x403060) : Plain(14, 16, 0x403060)});
  }
  members.push_back({"icon_SoundMode.bmp", Named("icon_SoundMode", 60, 16, 0x403060)});
  members.push_back({"icon_VolumeBarOff.bmp", Plain(136, 20, 0x303030)});
  for (int32_t k = 1; k <= 6; ++k) {
    const std::string name = "icon_channel" + std::to_string(k);
    members.push_back({name + ".bmp", Named(name, 50, 16, 0x403060)});
  }
  members.push_back({"Btn_BlockMsg.bmp", Button("Btn_BlockMsg", 70, 25, 0x505078, "Block list")});
  members.push_back({"btn_Block.bmp", Button("btn_Block", 44, 25, 0x782828, "Block")});
  members.push_back({"btn_unBlock.bmp", Button("btn_unBlock", 44, 20, 0x287828, "Free")});
  members.push_back({"icon_BlockMsg.bmp", Named("icon_BlockMsg", 80, 20, 0x6040A0)});
  // The on-screen keyboard's keys, a character each.
  for (int32_t k = 0; k < 36; ++k) {
    const std::string key(1, k < 10 ? char('0' + k) : char('A' + k - 10));
    members.push_back({"btn_" + key + ".bmp", Button("btn_" + key, 20, 20, 0x404860, key)});
  }
  // The skill window, the shortcut bar and the skill icons of the sample's six skills: the
  // window's form, page, arrow, tree and upgrade buttons, the level-up mark, the bar's form and
  // its collapse button, and the skill frames of both.
  members.push_back({"form_skill.bmp", Plain(274, 360, 0x303848)});
  members.push_back({"btn_030.bmp", Button("btn_030", 20, 35, 0x405070, "All")});
  constexpr const char* pageLabels[5] = {"E", "W", "F", "A", "M"};
  for (int32_t t = 1; t <= 5; ++t) {
    const std::string name = "btn_02" + std::to_string(t + 4);
    members.push_back({name + ".bmp", Button(name, 20, 25, 0x405070, pageLabels[t - 1])});
  }
  members.push_back({"btn_skillTree.bmp", Button("btn_skillTree", 70, 25, 0x405070, "Tree")});
  members.push_back({"btn_upgrade1.bmp", Button("btn_upgrade1", 13, 13, 0x30A030, "+")});
  members.push_back({"icon_levelUp.bmp", Strip("Up", 30, 11, 5, 0xC0A020)});
  members.push_back({"btn_blank1.bmp", SkillFrame(32)});
  members.push_back({"btn_blank2.bmp", SkillFrame(24)});
  members.push_back({"main_hotKey.bmp", Plain(160, 98, 0x2A3450)});
  members.push_back({"btn_016.bmp", Button("btn_016", 10, 10, 0x506070, "+")});
  constexpr uint16_t sampleSkills[6] = {10001, 11001, 12001, 13001, 14002, 14005};
  for (const uint16_t id : sampleSkills) {
    const std::string name = "icon_sk" + std::to_string(id);
    members.push_back({name + ".bmp", Named(std::to_string(id), 32, 32, 0x805030)});
    members.push_back({name + "s.bmp", Named(std::to_string(id % 100), 24, 24, 0x805030)});
  }
  AddItemWindowPictures(members);
  AddShopAndTradePictures(members);
  AddMoneyAndStallPictures(members);
  AddPlayerWindowPictures(members);
  AddBankPictures(members);              // the banks
  AddInnAndGeneralsPictures(members);    // the inn and the generals window
  AddWaterWarDockPictures(members);      // the warship dock and the water-war bank
  AddMusicPlayerPictures(members);       // the music player
  AddCharacterServicePictures(members);  // rename, hair, dyes and the other services
  AddArmyWindowPictures(members);        // the livelihood window and the member list
  AddEmblemAndAlliesPictures(members);   // the emblem page and the allies list
  AddMechanismBoxPictures(members);      // the mechanism box
  AddWarpCartArenaPictures(members);     // the teleport menus, the carts and the arena ranks
  AddSlotMachinePictures(members);       // the wheel of fortune
  AddBigSmallPictures(members);          // the big/small dice game
  AddThreeDicePictures(members);         // the three-dice game
  AddChessPiecePictures(members);        // the chess-piece game
  AddLottoPictures(members);             // the lotto and its drawing machine
  AddFriendAndMailPictures(members);
  AddBlissBagPictures(members);     // the bliss bag
  AddHoleGamePictures(members);     // the hole game and the egg announcement
  AddDragonBoatPictures(members);   // the dragon-boat race
  AddBattleGiftPictures(members);   // the battle gift exchange
  AddWaterWarPictures(members);     // the water war and the lake battle
  AddShipShotPictures(members);     // the ship skills' shots
  AddChildWindowPictures(members);  // the child window
  AddWeddingRingPictures(members);  // the wedding ring
  return EncodePack(members);
}

// The sample map: map 1, 1600 x 1200 pixels of ground in six JPEG pieces
// (640 pixels square, the right column 320 wide, the bottom row 576 high,
// so that every piece is whole 64-pixel tiles). The ground shows the 20-pixel
// cells, squares of 100 pixels numbered row by row, and the blocked cells
// in red with a cross; the grid of the map blocks the same cells.
constexpr int32_t SampleMapNo = 1;
constexpr int32_t SampleMapWidth = 1600, SampleMapHeight = 1200;
constexpr int32_t SampleSquare = 100;

struct SampleBlock {
  int32_t column, row, columns, rows;  // cells, from 1
};
// A wall, a pond and a few posts.
constexpr SampleBlock SampleBlocked[] = {
    {21, 12, 1, 10}, {22, 21, 8, 1}, {45, 30, 4, 3}, {12, 40, 1, 1}, {60, 15, 2, 2}, {70, 50, 6, 1},
};

// The pond's zone (centre cell from 0, in the pond's middle), playing sound\7.wav.
constexpr MapZoneRecord SamplePondZone{46, 30, 7, 6};

// The doors of the sample maps (1-based column and row, columns and rows), each marked on its
// ground as planks in a frame, so that one sees where a door leads on: the sample map's door to
// the lake and its second door to the garden, the lake map's pier to the sea, the garden's gate
// and the sea's quay back to the lake, west of where the ship arrives.
constexpr SampleBlock SampleLakeDoor{30, 8, 2, 1};     // x 580..619, y 140..159
constexpr SampleBlock SampleGardenDoor{39, 34, 2, 1};  // x 760..799, y 660..679
constexpr SampleBlock LakePier{39, 26, 2, 1};          // x 760..799, y 500..519
constexpr SampleBlock GardenGate{59, 31, 4, 1};        // x 1160..1239, y 600..619
constexpr SampleBlock SeaQuay{21, 1, 2, 60};           // x 400..439, the map's height
constexpr SampleBlock LakeArenaDoor{27, 16, 2, 1};     // x 520..559, y 300..319

void MarkDoor(Canvas& c, const SampleBlock& door) {
  const int32_t x = (door.column - 1) * 20, y = (door.row - 1) * 20;
  const int32_t w = door.columns * 20, h = door.rows * 20;
  c.Fill(x, y, w, h, 0x9A6A30);
  for (int32_t k = 5; k < w; k += 6) c.Fill(x + k, y, 1, h, 0x6A4018);
  c.Border(x, y, w, h, 2, 0xF0D070);
}

Canvas SampleGround() {
  Canvas c(SampleMapWidth, 1216, 0x2A4A2A);
  for (int32_t y = 0; y < 1216; y += SampleSquare)
    for (int32_t x = 0; x < SampleMapWidth; x += SampleSquare)
      if ((x / SampleSquare + y / SampleSquare) % 2 == 1)
        c.Fill(x, y, SampleSquare, SampleSquare, 0x30522E);
  for (int32_t x = 0; x < SampleMapWidth; x += 20) c.Fill(x, 0, 1, 1216, 0x3C6038);
  for (int32_t y = 0; y < 1216; y += 20) c.Fill(0, y, SampleMapWidth, 1, 0x3C6038);
  for (const SampleBlock& b : SampleBlocked)
    for (int32_t i = 0; i < b.columns; ++i)
      for (int32_t j = 0; j < b.rows; ++j) {
        const int32_t x = (b.column - 1 + i) * 20, y = (b.row - 1 + j) * 20;
        c.Fill(x, y, 20, 20, 0x803028);
        for (int32_t k = 2; k < 18; ++k) {
          c.Fill(x + k, y + k, 1, 1, 0xE0C0B0);
          c.Fill(x + 19 - k, y + k, 1, 1, 0xE0C0B0);
        }
      }
  int32_t number = 1;
  for (int32_t y = 0; y < SampleMapHeight; y += SampleSquare)
    for (int32_t x = 0; x < SampleMapWidth; x += SampleSquare, ++number) {
      c.Border(x, y, SampleSquare, SampleSquare, 1, 0x6A9A60);
      c.Label(x + 30, y + 40, 40, 20, std::to_string(number), "", 12, true);
    }
  MarkDoor(c, SampleLakeDoor);
  MarkDoor(c, SampleGardenDoor);
  return c;
}

// The region of the canvas as a JPEG picture.
std::vector<uint8_t> SamplePiece(const Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  JpegPicture jpeg;
  jpeg.width = w;
  jpeg.height = h;
  const std::vector<uint32_t> rgb = c.Rgb();
  for (int32_t j = y; j < y + h; ++j)
    for (int32_t i = x; i < x + w; ++i) jpeg.pixels.push_back(rgb[size_t(j) * c.width + size_t(i)]);
  return EncodeJpeg(jpeg);
}

// Three animated ground objects, far from where the player arrives: a
// torch of three frames, a fountain of four drawn with light, a flag of two.
struct SampleObject {
  uint32_t picture;
  int32_t width, height, frames;
  uint16_t interval;
  uint8_t alpha, layer;
  uint16_t x, y;
};
constexpr SampleObject SampleObjects[] = {
    {9001, 20, 40, 3, 150, 255, 3, 1300, 900},
    {9002, 60, 40, 4, 200, 160, 0, 1380, 980},
    {9003, 30, 30, 2, 400, 255, 4, 1240, 1040},
};

std::vector<uint8_t> SampleObjectPicture(const SampleObject& o) {
  Canvas c(o.width, o.height * o.frames, 0x00FF00);
  for (int32_t f = 0; f < o.frames; ++f) {
    const uint32_t rgb = Lighter(0x805010 + uint32_t(o.picture % 3) * 0x102040, f);
    c.Fill(2, f * o.height + 2 + f, o.width - 4, o.height - 4 - f, rgb);
    c.Border(2, f * o.height + 2 + f, o.width - 4, o.height - 4 - f, 1, 0xF0E0A0);
  }
  return c.Bmp();
}
// A map's picture cut into pieces of 640 x 640 pixels (those of the last
// column and row as wide and high as the picture leaves them), row by row and
// numbered from `first`: each one a member of the picture pack and a piece of
// the map.
std::vector<PackMember> CutPieces(const Canvas& c, uint16_t first, MapFile& map) {
  constexpr int32_t side = 640;
  std::vector<PackMember> pieces;
  uint16_t picture = first;
  for (int32_t y = 0; y < c.height; y += side)
    for (int32_t x = 0; x < c.width; x += side) {
      const int32_t w = std::min(side, c.width - x), h = std::min(side, c.height - y);
      pieces.push_back({std::to_string(picture) + ".jpg", SamplePiece(c, x, y, w, h)});
      map.pieces.push_back({picture++, uint16_t(x), uint16_t(y)});
    }
  return pieces;
}

// The second sample map: map 12000, a multiple of 1000 (scene mode 0, under
// clouds), 1200 x 1000 pixels of plain ground in four JPEG pieces of its own
// (pic\map2.Jmg) with the 20-pixel cells drawn, its east part from x 800 a
// lake whose cells are blocked (attribute 1). The player arrives there
// through the sample map's door.
constexpr int32_t LakeMapNo = 12000;
constexpr int32_t LakeMapWidth = 1200, LakeMapHeight = 1000, LakeShoreX = 800;

MapFile PutSampleLake(const fs::path& root) {
  // Whole 64-pixel tiles: the canvas reaches past the map's right and bottom.
  Canvas c(1216, 1024, 0x6A7A3A);
  for (int32_t y = 0; y < 1024; y += 20) c.Fill(0, y, 1216, 1, 0x7A8A48);
  for (int32_t x = 0; x < 1216; x += 20) c.Fill(x, 0, 1, 1024, 0x7A8A48);
  c.Fill(LakeShoreX, 0, 1216 - LakeShoreX, 1024, 0x2A5A9A);
  c.Fill(LakeShoreX, 0, 4, 1024, 0xC8B878);
  MarkDoor(c, LakePier);
  MarkDoor(c, LakeArenaDoor);
  MapFile map = OpenMap(LakeMapWidth, LakeMapHeight);
  const std::vector<PackMember> pieces = CutPieces(c, 12001, map);
  for (int32_t column = LakeShoreX / 20 + 1; column <= LakeMapWidth / 20; ++column)
    for (int32_t row = 1; row <= LakeMapHeight / 20; ++row) map.SetCell(column, row, 1);
  map.name = "Lake";
  Put(root, "pic/map2.Jmg", EncodePack(pieces));
  return map;
}

// The third sample map: map 49401, a sea map of the lake battle, 1600 x 1200 pixels of open
// water in six JPEG pieces of its own (pic\map3.Jmg) with the 20-pixel cells drawn, and an island
// of blocked cells east of where the player arrives, which a ship sailing east stops short of.
// The player comes there through the lake map's door at its shore.
constexpr int32_t SeaMapNo = 49401;
constexpr int32_t SeaMapWidth = 1600, SeaMapHeight = 1200;
constexpr SampleBlock SeaIsland{42, 28, 6, 6};  // x 820..939, y 540..659
// The ship the demo server gives the player at sea: its NPC record and its figure in the NPC set.
constexpr uint16_t SampleShipNpc = 21;
constexpr uint16_t SampleShipFigure = 1472;
constexpr uint16_t SampleRaiderNpc = 23;
// The figures of the child window's two children in the NPC set.
constexpr int32_t SampleChildFigure = 1531;
// The warship dock's keeper, who stands by the lake's pier to the sea.
constexpr uint16_t SampleHarbourmasterNpc = 24;
constexpr int32_t SampleHarbourmasterX = 740, SampleHarbourmasterY = 380;

MapFile PutSampleSea(const fs::path& root) {
  Canvas c(SeaMapWidth, 1216, 0x2050A0);
  for (int32_t y = 0; y < 1216; y += 20) c.Fill(0, y, SeaMapWidth, 1, 0x3060B0);
  for (int32_t x = 0; x < SeaMapWidth; x += 20) c.Fill(x, 0, 1, 1216, 0x3060B0);
  const int32_t islandX = (SeaIsland.column - 1) * 20, islandY = (SeaIsland.row - 1) * 20;
  const int32_t islandW = SeaIsland.columns * 20, islandH = SeaIsland.rows * 20;
  c.Fill(islandX, islandY, islandW, islandH, 0xD8C890);
  c.Fill(islandX + 20, islandY + 20, islandW - 40, islandH - 40, 0x3A7A30);
  MarkDoor(c, SeaQuay);
  MapFile map = OpenMap(SeaMapWidth, SeaMapHeight);
  const std::vector<PackMember> pieces = CutPieces(c, 49401, map);
  for (int32_t i = 0; i < SeaIsland.columns; ++i)
    for (int32_t j = 0; j < SeaIsland.rows; ++j)
      map.SetCell(SeaIsland.column + i, SeaIsland.row + j, 1);
  map.name = "Sea";
  Put(root, "pic/map3.Jmg", EncodePack(pieces));
  return map;
}

// The fourth sample map: map 12501, whose hundreds digit 5 makes it a map of scene mode 2, where
// the mini-map shows what the player has seen of it. A lawn of 1600 x 1200 pixels in six JPEG
// pieces of its own (pic\map4.Jmg) with the 20-pixel cells drawn and rows of flower beds. The
// player comes there through the sample map's second door and arrives in its middle; its gate,
// east of there, leads to the lake map.
constexpr int32_t GardenMapNo = 12501;
constexpr int32_t GardenMapWidth = 1600, GardenMapHeight = 1200;

MapFile PutSampleGarden(const fs::path& root) {
  Canvas c(GardenMapWidth, 1216, 0x3A7A30);
  for (int32_t y = 0; y < 1216; y += 20) c.Fill(0, y, GardenMapWidth, 1, 0x468A3A);
  for (int32_t x = 0; x < GardenMapWidth; x += 20) c.Fill(x, 0, 1, 1216, 0x468A3A);
  for (int32_t y = 100; y < GardenMapHeight; y += 300)
    for (int32_t x = 100; x < GardenMapWidth; x += 400) c.Fill(x, y, 120, 60, 0xC05080);
  MarkDoor(c, GardenGate);
  MapFile map = OpenMap(GardenMapWidth, GardenMapHeight);
  const std::vector<PackMember> pieces = CutPieces(c, GardenMapNo, map);
  map.name = "Garden";
  Put(root, "pic/map4.Jmg", EncodePack(pieces));
  return map;
}

// The fifth sample map: map 49911, the first race map of the dragon-boat race, 1600 x 600
// pixels of water in three JPEG pieces of its own (pic\map5.Jmg) with lanes and the finish line
// at x 1280. The player arrives at its west end through the lake map's arena door.
constexpr int32_t RaceMapNo = 49911;
constexpr int32_t RaceMapWidth = 1600, RaceMapHeight = 600, RaceFinishX = 1280;

MapFile PutSampleRace(const fs::path& root) {
  Canvas c(RaceMapWidth, 640, 0x2868A8);
  for (int32_t y = 100; y < RaceMapHeight; y += 100) c.Fill(0, y, RaceMapWidth, 3, 0xE0E0E0);
  c.Fill(RaceFinishX, 0, 8, 640, 0xF0F040);
  c.Fill(0, 0, RaceMapWidth, 40, 0x5A7A3A);
  c.Fill(0, 560, RaceMapWidth, 80, 0x5A7A3A);
  MapFile map = OpenMap(RaceMapWidth, RaceMapHeight);
  const std::vector<PackMember> pieces = CutPieces(c, RaceMapNo, map);
  map.name = "Dragon-boat race";
  Put(root, "pic/map5.Jmg", EncodePack(pieces));
  return map;
}

// The monsters of the demo's fight: their NPC records and their figures in the NPC set, each
// body in a colour of its own.
struct SampleMonster {
  const char* name;
  uint16_t id;
  uint16_t look;
  uint32_t rgb;
};
constexpr SampleMonster SampleMonsters[] = {
    {"Wolf", SampleWolfNpc, 1010, SampleWolfRgb},
    {"Boar", 42, 1011, SampleBoarRgb},
    {"Crow", 43, 1012, SampleCrowRgb},
};

// The fight field's background, FField3 (832 x 640, an 8-bit picture): trodden earth in large
// squares of two shades, lighter toward the bottom.
std::vector<uint8_t> FightFieldPicture() {
  BmpPicture b;
  b.width = 832;
  b.height = 640;
  b.bitCount = 8;
  b.palette = {0x4A3A28, 0x54432E, 0x5E4C34, 0x68553A};
  b.pixels.reserve(size_t(b.width) * size_t(b.height));
  for (int32_t y = 0; y < b.height; ++y)
    for (int32_t x = 0; x < b.width; ++x)
      b.pixels.push_back(uint32_t((x / 64 + y / 64) % 2 + (y >= 320 ? 2 : 0)));
  return EncodeBmp(b);
}

// The fight's light strips and number pictures, drawn on the colour key: the strike's spark
// (L10000, four frames of a growing yellow star) and slash (L10040, nine frames of a white cut
// lengthening from the upper right), the red digits of the damage numbers (Number_LR) and the
// red capitals and small letters of the words such as "Miss" (Word_LR, Word_SR).
constexpr uint32_t ColourKey = 0x00FF00;
constexpr uint32_t SparkRgb = 0xFFE040, SlashRgb = 0xF0F0FF, DamageRgb = 0xF03030;

// A canvas as a bitmap whose key pixels are pure green, as the picture store takes them.
std::vector<uint8_t> KeyedBmp(const Canvas& c) {
  BmpPicture bmp;
  bmp.width = c.width;
  bmp.height = c.height;
  const uint16_t key = Canvas::Pixel(ColourKey);
  const std::vector<uint32_t> rgb = c.Rgb();
  for (size_t i = 0; i < rgb.size(); ++i)
    bmp.pixels.push_back(c.pixels[i] == key ? ColourKey : rgb[i]);
  return EncodeBmp(bmp);
}

// A skill button's frame: four rows (normal, under the mouse, pressed, disabled), each a border
// round a middle of the colour key, so that the icon under it shows.
std::vector<uint8_t> SkillFrame(int32_t size) {
  constexpr uint32_t rows[4] = {0x8090A0, 0xE0E060, 0x60A0E0, 0x505050};
  Canvas c(size, size * 4, ColourKey);
  for (int32_t r = 0; r < 4; ++r) c.Border(0, r * size, size, size, 2, rows[r]);
  return KeyedBmp(c);
}

std::vector<uint8_t> SparkStrip() {
  constexpr int32_t Side = 48, Frames = 4;
  Canvas c(Side, Side * Frames, ColourKey);
  for (int32_t f = 0; f < Frames; ++f) {
    const int32_t r = 8 + 5 * f;
    for (int32_t y = 0; y < Side; ++y)
      for (int32_t x = 0; x < Side; ++x) {
        const int32_t dx = std::abs(x - Side / 2), dy = std::abs(y - Side / 2);
        if (dx + dy < r || (dx < 2 && dy < r + 6) || (dy < 2 && dx < r + 6))
          c.Fill(x, f * Side + y, 1, 1, SparkRgb);
      }
  }
  return KeyedBmp(c);
}

std::vector<uint8_t> SlashStrip() {
  constexpr int32_t Side = 64, Frames = 9;
  Canvas c(Side, Side * Frames, ColourKey);
  for (int32_t f = 0; f < Frames; ++f)
    for (int32_t y = 0; y < Side * (f + 1) / Frames; ++y)
      for (int32_t x = 0; x < Side; ++x)
        if (std::abs(x - (Side - 1 - y)) < 3) c.Fill(x, f * Side + y, 1, 1, SlashRgb);
  return KeyedBmp(c);
}

// Glyphs in cells of a strip, across or down, in a colour on the colour key.
std::vector<uint8_t> GlyphStrip(const std::string& glyphs, int32_t w, int32_t h, bool down,
                                int32_t size, uint32_t rgb) {
  const int32_t n = int32_t(glyphs.size());
  Canvas c(down ? w : w * n, down ? h * n : h, ColourKey);
  for (int32_t i = 0; i < n; ++i)
    c.Label(down ? 0 : i * w, down ? i * h : 0, w, h, glyphs.substr(size_t(i), 1), "", size, true);
  const uint16_t key = Canvas::Pixel(ColourKey), colour = Canvas::Pixel(rgb);
  for (uint16_t& p : c.pixels)
    if (p != key) p = colour;
  return KeyedBmp(c);
}

// The mark over the fighter whose command is being given: six frames of one cyan arrow
// pointing down, alike, so that the mark stands still while its frames turn.
std::vector<uint8_t> TurnMarkStrip() {
  constexpr int32_t W = 24, H = 16, Frames = 6;
  Canvas c(W, H * Frames, ColourKey);
  for (int32_t f = 0; f < Frames; ++f)
    for (int32_t y = 0; y < H; ++y) {
      const int32_t half = (H - y) * W / (2 * H);
      c.Fill(W / 2 - half, f * H + y, 2 * half, 1, SampleTurnMarkRgb);
    }
  return KeyedBmp(c);
}

// The fire ball of the volley: a round ball in each of the eight directions' columns and the
// three frames' rows, alike, so that the ball looks the same whichever way it flies.
std::vector<uint8_t> FireBallSheet() {
  constexpr int32_t Cell = 16, Directions = 8, Frames = 3;
  Canvas c(Cell * Directions, Cell * Frames, ColourKey);
  for (int32_t y = 0; y < c.height; ++y)
    for (int32_t x = 0; x < c.width; ++x) {
      const int32_t dx = x % Cell - Cell / 2, dy = y % Cell - Cell / 2;
      if (dx * dx + dy * dy < (Cell / 2 - 1) * (Cell / 2 - 1))
        c.Fill(x, y, 1, 1, SampleFireBallRgb);
    }
  return KeyedBmp(c);
}

// A disc of radius r in frame f of a strip of square frames of the side, in one colour.
void GlowDisc(Canvas& c, int32_t side, int32_t f, int32_t r, uint32_t rgb) {
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x) {
      const int32_t dx = x - side / 2, dy = y - side / 2;
      if (dx * dx + dy * dy < r * r) c.Fill(x, f * side + y, 1, 1, rgb);
    }
}

// The radius of GlowStrip's disc in frame f.
int32_t GlowRadius(int32_t side, int32_t frames, int32_t f) {
  const int32_t rise = std::min(f + 1, frames - f);
  return std::max(2, side / 2 * rise * 2 / (frames + 1));
}

// A spell's light strip: a disc that grows over the first half of the frames and shrinks over
// the second, in one colour on the colour key.
std::vector<uint8_t> GlowStrip(int32_t side, int32_t frames, uint32_t rgb) {
  Canvas c(side, side * frames, ColourKey);
  for (int32_t f = 0; f < frames; ++f) GlowDisc(c, side, f, GlowRadius(side, frames, f), rgb);
  return KeyedBmp(c);
}

// A status's light strip: the same disc in every frame, so that the picture holds still while
// the status lasts.
std::vector<uint8_t> SteadyGlowStrip(int32_t side, int32_t frames, uint32_t rgb) {
  Canvas c(side, side * frames, ColourKey);
  for (int32_t f = 0; f < frames; ++f) GlowDisc(c, side, f, side / 2 - 1, rgb);
  return KeyedBmp(c);
}

// A status's light strip that holds still at GlowStrip's disc of one frame (`held`) in all of
// them. Each fighter's light turns its frames by its own clock, and a busy machine puts two
// fighters' lights out of step: a pulse kept on several fighters would show a picture that
// depends on how busy the machine was.
std::vector<uint8_t> HeldGlowStrip(int32_t side, int32_t frames, int32_t held, uint32_t rgb) {
  Canvas c(side, side * frames, ColourKey);
  for (int32_t f = 0; f < frames; ++f) GlowDisc(c, side, f, GlowRadius(side, frames, held), rgb);
  return KeyedBmp(c);
}

// The flying swords' sheet: eight columns, one per direction, of three frames each, a blade
// drawn across each frame.
std::vector<uint8_t> SwordSheet() {
  constexpr int32_t side = 24;
  Canvas c(8 * side, 3 * side, ColourKey);
  for (int32_t column = 0; column < 8; ++column)
    for (int32_t row = 0; row < 3; ++row)
      c.Fill(column * side + 4, row * side + side / 2 - 2, side - 8, 4, 0x60C0FF);
  return KeyedBmp(c);
}

// A light strip of tall frames, each a block of one colour: for pictures drawn far below their
// point, whose real frames reach up from there.
std::vector<uint8_t> ColumnStrip(int32_t width, int32_t height, int32_t frames, uint32_t rgb) {
  Canvas c(width, height * frames, ColourKey);
  c.Fill(0, 0, width, height * frames, rgb);
  return KeyedBmp(c);
}

void AddFightPictures(std::vector<PackMember>& pictures) {
  // The lights of the demo fight's spells: the fire cast (L10078) and Wen's volley with the
  // flash of its strikes (L10096); the water and healing cast (L10070) and the heal's glow
  // (L10004); the falling stone (L10008) and its dust (L10016).
  pictures.push_back({"fireBall2.bmp", FireBallSheet()});
  pictures.push_back({"L10078.bmp", GlowStrip(64, 20, 0xFF6020)});
  pictures.push_back({"L10096.bmp", GlowStrip(48, 10, 0xFFF0A0)});
  pictures.push_back({"L10070.bmp", GlowStrip(64, 32, 0x60A0FF)});
  pictures.push_back({"L10004.bmp", GlowStrip(64, 24, 0x60FF90)});
  pictures.push_back({"L10008.bmp", GlowStrip(64, 15, 0x807060)});
  pictures.push_back({"L10016.bmp", GlowStrip(64, 15, 0xA09070)});
  // Wen's fire amulet: its flames on the player (L10132, L10129) and the amulet's own (L10037,
  // L10299), which stay on the player while the amulet lasts; the Crow's rain of arrows: its leap
  // (L10283), the flying arrows (L10321..L10324), the sparks (L10331..L10334) and the arrows
  // that stick (L10335, L10336); the Boar's ice: the ice round each fighter (L10012) and its
  // frost (L10019).
  pictures.push_back({"L10132.bmp", GlowStrip(48, 15, SampleAmuletRgb)});
  pictures.push_back({"L10129.bmp", GlowStrip(48, 17, SampleAmuletRgb)});
  pictures.push_back({"L10037.bmp", SteadyGlowStrip(16, 24, 0x000080)});
  pictures.push_back({"L10299.bmp", SteadyGlowStrip(16, 11, 0x000080)});
  pictures.push_back({"L10283.bmp", GlowStrip(48, 10, 0x808080)});
  for (int32_t n = 10321; n <= 10324; ++n)
    pictures.push_back({"L" + std::to_string(n) + ".bmp", GlowStrip(16, 10, 0x40A040)});
  for (int32_t n = 10331; n <= 10334; ++n)
    pictures.push_back({"L" + std::to_string(n) + ".bmp", GlowStrip(24, 5, 0xFFFFA0)});
  for (int32_t n = 10335; n <= 10336; ++n)
    pictures.push_back({"L" + std::to_string(n) + ".bmp", SteadyGlowStrip(24, 6, SampleArrowRgb)});
  pictures.push_back({"L10012.bmp", GlowStrip(64, 13, SampleIceRgb)});
  pictures.push_back({"L10019.bmp", GlowStrip(64, 15, SampleIceRgb)});
  // The later spells of the demo fight: the soldier's banner (L10772) and the glow its blessing
  // leaves (L10773, which its status keeps on the three fighters of the row to the end), Red Hare's
  // flying sword (L10678), the tiger's roar (L10492), the rain's bolts (L10720), the peach hero
  // (L10780), the great bow (L10730) and the snake (L10769).
  pictures.push_back({"L10772.bmp", GlowStrip(96, 6, SampleBannerRgb)});
  pictures.push_back({"L10773.bmp", HeldGlowStrip(32, 10, 3, 0x806000)});
  pictures.push_back({"L10678.bmp", GlowStrip(48, 7, SampleFlyingSwordRgb)});
  pictures.push_back({"L10492.bmp", ColumnStrip(64, 440, 4, SampleTigerRoarRgb)});
  pictures.push_back({"L10720.bmp", GlowStrip(32, 17, SampleBoltRainRgb)});
  pictures.push_back({"L10780.bmp", GlowStrip(64, 8, SamplePeachHeroRgb)});
  pictures.push_back({"L10730.bmp", GlowStrip(64, 5, SampleGreatBowRgb)});
  pictures.push_back({"L10769.bmp", GlowStrip(48, 7, SampleSnakeRgb)});
  // The monsters' last answers: the knight's rider (L10533) and dust (L10535), the dragon-king's
  // bodies (L10542), heads (L10544) and rain (L10549), the meteors (L10339) and their blasts
  // (L10250), and the flying swords' cast (L10421, L10422) and swords (L10566: eight directions
  // across, three frames down).
  pictures.push_back({"L10533.bmp", GlowStrip(64, 12, SampleKnightRgb)});
  pictures.push_back({"L10535.bmp", GlowStrip(64, 12, 0x806040)});
  pictures.push_back({"L10542.bmp", GlowStrip(64, 21, 0x804000)});
  pictures.push_back({"L10544.bmp", GlowStrip(48, 18, SampleDragonHeadRgb)});
  pictures.push_back({"L10549.bmp", GlowStrip(32, 10, 0x6060A0)});
  pictures.push_back({"L10339.bmp", GlowStrip(40, 9, SampleMeteorRgb)});
  pictures.push_back({"L10250.bmp", GlowStrip(64, 6, 0x804000)});
  pictures.push_back({"L10421.bmp", GlowStrip(64, 9, SampleSwordCastRgb)});
  pictures.push_back({"L10422.bmp", GlowStrip(64, 9, 0x206050)});
  pictures.push_back({"L10566.bmp", SwordSheet()});
  pictures.push_back({"AwlYellow.bmp", TurnMarkStrip()});
  // Red Hare's anger: its flare (L10436), which its status keeps on it, and the sparks that rise
  // from under it (L10011, L10061, L10063); Wen's gold shield: the earth cast (L10080) and the
  // shield (L10501), whose last frames its status keeps over the player's cell.
  pictures.push_back({"L10436.bmp", SteadyGlowStrip(64, 10, 0x402000)});
  pictures.push_back({"L10011.bmp", GlowStrip(24, 1, SampleAngerSparkRgb)});
  pictures.push_back({"L10061.bmp", GlowStrip(24, 2, SampleAngerSparkRgb)});
  pictures.push_back({"L10063.bmp", GlowStrip(24, 2, SampleAngerSparkRgb)});
  pictures.push_back({"L10080.bmp", GlowStrip(64, 21, 0x404020)});
  pictures.push_back({"L10501.bmp", SteadyGlowStrip(64, 18, SampleGoldShieldRgb)});
  // The strikes the followers and the monsters trade after the spells: the tai chi bolt (L10485,
  // opaque), the fire god's rising flame (L10426) and its fire pit (L10103, opaque), the spirit
  // axe (L10545, opaque), the giant snake's serpents (L10171, opaque), the sea of fire's gathering
  // fire (L10161) and flames (L10539) in pure red, the earth sword's rising picture (L10343), its
  // blades of the upper side (L10741) and its sparks (L10301 to L10303) in a cyan that their
  // level saturates, and the yellow scarf's cast (L10733) in a magenta that its level saturates
  // and its waves (L10735).
  pictures.push_back({"L10485.bmp", GlowStrip(48, 4, SampleBoltRgb)});
  pictures.push_back({"L10426.bmp", GlowStrip(96, 16, 0xFF4010)});
  pictures.push_back({"L10103.bmp", GlowStrip(96, 10, SampleFirePitRgb)});
  pictures.push_back({"L10545.bmp", GlowStrip(40, 4, SampleAxeRgb)});
  pictures.push_back({"L10171.bmp", GlowStrip(64, 6, SampleSerpentRgb)});
  pictures.push_back({"L10161.bmp", GlowStrip(64, 14, 0xFF0000)});
  pictures.push_back({"L10539.bmp", GlowStrip(32, 4, 0xFF0000)});
  pictures.push_back({"L10343.bmp", GlowStrip(80, 17, 0xC08040)});
  for (const char* blade : {"L10741.bmp", "L10301.bmp", "L10302.bmp", "L10303.bmp"})
    pictures.push_back({blade, GlowStrip(40, 16, 0x00FFFF)});
  pictures.push_back({"L10733.bmp", GlowStrip(64, 8, 0xFF00FF)});
  pictures.push_back({"L10735.bmp", GlowStrip(96, 14, 0x4080FF)});
  // The demo fight's last spells: the god water's two waves (L10420, L10404); the shooting
  // stars' rising shell, for either side (L10451, L10452), and the shells that fly and land
  // (L10449); the roasting fire's cast (L10352), its flare (L10028), the fire balls that circle
  // and fly (L10353) and the flame that lifts the target (L10110); the toothed balls that spin
  // (L10447, L10448) and are thrown (L10445, L10446); the cold adularia's frost ring (L10083),
  // its ice shards (L10337) and its glints (L10009); the lightning ball, for either side
  // (L10355, L10356), and its sparks (L10593); and the juggle's flash (L10046). Each picture
  // holds still while it lasts, so that a spell shows the whole time it runs.
  for (const char* wave : {"L10420.bmp", "L10404.bmp"})
    pictures.push_back({wave, SteadyGlowStrip(64, wave[4] == '2' ? 9 : 7, SampleGodWaterRgb)});
  for (const char* shell : {"L10451.bmp", "L10452.bmp"})
    pictures.push_back({shell, SteadyGlowStrip(48, 6, SampleShellRgb)});
  pictures.push_back({"L10449.bmp", SteadyGlowStrip(24, 6, SampleShellRgb)});
  pictures.push_back({"L10352.bmp", SteadyGlowStrip(64, 12, SampleRoastFlameRgb)});
  pictures.push_back({"L10028.bmp", SteadyGlowStrip(48, 24, SampleRoastFlameRgb)});
  pictures.push_back({"L10353.bmp", SteadyGlowStrip(24, 9, SampleRoastFlameRgb)});
  pictures.push_back({"L10110.bmp", SteadyGlowStrip(48, 11, SampleRoastFlameRgb)});
  for (const char* spin : {"L10447.bmp", "L10448.bmp"})
    pictures.push_back({spin, SteadyGlowStrip(40, 14, SampleToothedBallRgb)});
  for (const char* thrown : {"L10445.bmp", "L10446.bmp"})
    pictures.push_back({thrown, SteadyGlowStrip(32, 7, SampleToothedBallRgb)});
  pictures.push_back({"L10083.bmp", SteadyGlowStrip(64, 12, SampleFrostRingRgb)});
  pictures.push_back({"L10337.bmp", SteadyGlowStrip(16, 9, SampleIceShardRgb)});
  pictures.push_back({"L10009.bmp", SteadyGlowStrip(32, 2, SampleFrostRingRgb)});
  for (const char* ball : {"L10355.bmp", "L10356.bmp"})
    pictures.push_back({ball, SteadyGlowStrip(48, 15, SampleLightningBallRgb)});
  pictures.push_back({"L10593.bmp", SteadyGlowStrip(32, 4, SampleLightningBallRgb)});
  pictures.push_back({"L10046.bmp", SteadyGlowStrip(64, 13, SampleJuggleRgb)});
  pictures.push_back({"L10000.bmp", SparkStrip()});
  pictures.push_back({"L10040.bmp", SlashStrip()});
  pictures.push_back({"Number_LR.bmp", GlyphStrip("0123456789", 26, 35, false, 24, DamageRgb)});
  pictures.push_back(
      {"Word_LR.bmp", GlyphStrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 27, 36, true, 24, DamageRgb)});
  pictures.push_back(
      {"Word_SR.bmp", GlyphStrip("abcdefghijklmnopqrstuvwxyz", 24, 39, true, 24, DamageRgb)});
}

// The notice board's seek button.
void AddNoticeBoardPictures(std::vector<PackMember>& pictures) {
  pictures.push_back({"btn_SeekName.bmp", Button("btn_SeekName", 70, 25, 0x286878, "Seek")});
}

// The light digits the windows write their values in: the status bar's level (Number_MB, cells
// of 12 x 15), and the generals' HP and levels, the notice board's page numbers and the items
// window's wearer level (Number_MB2, cells of 10 x 12 a step of 11 apart).
constexpr uint32_t ValueDigitRgb = 0xF0E8A0;
void AddValueDigitPictures(std::vector<PackMember>& pictures) {
  pictures.push_back({"Number_MB.bmp", GlyphStrip("0123456789", 12, 15, false, 12, ValueDigitRgb)});
  pictures.push_back(
      {"Number_MB2.bmp", GlyphStrip("0123456789", 11, 12, false, 10, ValueDigitRgb)});
}

// -- The lotto: the betting screen's and the drawing machine's whole-screen pictures (JPEGs of
// their own), the 42 balls (a round ball on the colour key in three rows: plain, under the
// mouse, chosen), the pool's large digits, the blinking words, the bet table and the prize
// table, the machine's five frames, the rolling ball, the buttons, and the red and white digits
// of the matches and the prize shares.
std::vector<uint8_t> LottoScreen(const std::string& title, uint32_t rgb) {
  Canvas c(800, 600, rgb);
  c.Fill(110, 170, 420, 220, Lighter(rgb, 1));
  c.Label(0, 560, 800, 30, title, "", 14, true);
  return ScreenJpeg(c);
}

std::vector<uint8_t> LottoBallStrip(int32_t n, int32_t side, uint32_t plain) {
  Canvas c(side, side * 3, ColourKey);
  const uint32_t rows[3] = {plain, Lighter(plain, 3), 0xE0B020};
  const int32_t r = side - 2;
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        const int32_t dx = 2 * x - (side - 1), dy = 2 * y - (side - 1);
        if (dx * dx + dy * dy <= r * r) c.Fill(x, row * side + y, 1, 1, rows[row]);
      }
    if (n > 0) c.Label(0, row * side, side, side, std::to_string(n), "", 12, true);
  }
  return KeyedBmp(c);
}

std::vector<uint8_t> LottoPrizeTable() {
  Canvas c(300, 140, 0x283048);
  c.Border(0, 0, 300, 140, 1, Lighter(0x283048, 3));
  c.Label(5, 0, 95, 22, "Total", "", 10, true);
  const char* classes[5] = {"1st", "2nd", "3rd", "4th", "General"};
  for (int32_t k = 1; k <= 5; ++k) c.Label(5, 23 + 20 * k, 95, 20, classes[k - 1]);
  return c.Bmp();
}

void AddLottoPictures(std::vector<PackMember>& members) {
  for (int32_t n = 1; n <= 42; ++n)
    members.push_back({"Ball0" + std::to_string(n) + ".bmp", LottoBallStrip(n, 40, 0x3070C0)});
  for (int32_t d = 0; d <= 9; ++d)
    members.push_back({"LNum" + std::to_string(d) + ".bmp",
                       GlyphStrip(std::to_string(d), 26, 36, false, 26, 0xF0D040)});
  members.push_back({"LWord01.bmp", Named("Lotto pool", 150, 40, 0x603060)});
  members.push_back({"LWord02.bmp", Named("Pick five numbers!", 300, 40, 0x306060)});
  members.push_back({"LWord03.bmp", Named("Pick five numbers!", 300, 40, 0x60A0A0)});
  members.push_back({"LTable01.bmp", Plain(200, 450, 0x283048)});
  members.push_back({"LTable02.bmp", LottoPrizeTable()});
  members.push_back({"machine.bmp", Strip("machine", 462, 228, 5, 0x405060)});
  members.push_back({"Lottosball.bmp", LottoBallStrip(0, 20, 0xF0F0F0)});
  members.push_back({"Btn_ClearN.bmp", Button("Btn_ClearN", 90, 30, 0x605030, "Clear")});
  members.push_back({"Btn_Sel.bmp", Button("Btn_Sel", 90, 30, 0x306050, "Random")});
  members.push_back({"Btn_Makebet.bmp", Button("Btn_Makebet", 90, 30, 0x307030, "Bet")});
  members.push_back({"Btn_LHelp.bmp", Button("Btn_LHelp", 90, 30, 0x286878, "Rules")});
  members.push_back({"Btn_Lexit.bmp", Button("Btn_Lexit", 90, 30, 0x803030, "Leave")});
  members.push_back({"Number_MR2.bmp", GlyphStrip("0123456789", 11, 12, false, 10, 0xF04040)});
  members.push_back({"Number_MW2.bmp", GlyphStrip("0123456789", 11, 12, false, 10, 0xF8F8F8)});
  members.push_back({"Number_sr.bmp", GlyphStrip("0123456789", 16, 17, false, 12, 0xF06060)});
}
// -- End of the lotto.

void PutSampleMap(const fs::path& root) {
  const Canvas ground = SampleGround();
  MapFile map = OpenMap(SampleMapWidth, SampleMapHeight);
  const std::vector<PackMember> pieces = CutPieces(ground, 101, map);
  for (const SampleBlock& b : SampleBlocked)
    for (int32_t i = 0; i < b.columns; ++i)
      for (int32_t j = 0; j < b.rows; ++j) map.SetCell(b.column + i, b.row + j, 1);
  std::vector<WemEntry> records;
  std::vector<PackMember> pictures;
  uint32_t number = 1;
  for (const SampleObject& o : SampleObjects) {
    records.push_back({number,
                       {o.picture, 0, 1, uint8_t(o.frames), o.interval, uint16_t(o.width),
                        uint16_t(o.height * o.frames), o.alpha, o.layer}});
    pictures.push_back({std::to_string(o.picture) + ".bmp", SampleObjectPicture(o)});
    map.grounds.push_back({number++, o.x, o.y});
  }
  pictures.push_back({"FField3.bmp", FightFieldPicture()});
  AddFightPictures(pictures);
  AddNoticeBoardPictures(pictures);
  AddValueDigitPictures(pictures);
  // The pond's own sound, sound 7, heard within 6 cells of its middle.
  map.zones.push_back(SamplePondZone);
  map.name = "Sample";
  Put(root, "pic/map.Jmg", EncodePack(pieces));
  Put(root, "pic/images30.Bmg", EncodePack(pictures));
  Put(root, "Data/Ground.MMG",
      GroundPackage({{SampleMapNo, map},
                     {LakeMapNo, PutSampleLake(root)},
                     {SeaMapNo, PutSampleSea(root)},
                     {GardenMapNo, PutSampleGarden(root)},
                     {RaceMapNo, PutSampleRace(root)}}));
  Put(root, "Data/Wem.MMG", WemPackage(records));
}

// A few texts and NPCs, written plain as the client reads them.
void PutSampleDialogue(const fs::path& root) {
  Put(root, "Data/Talk.Dat",
      TalkFile({{1, "Welcome to the sample map."},
                {2, "The red cells are blocked."},
                {3, cp874("สวัสดี")},
                {4, "Rain clouds gather over the lake beyond the gate."},
                {5, "What will you buy today?"},
                {33108, "Bring %d stones."}}));
  // Two NPCs, then the demo's two followers: a general and a horse
  // (category 9, a mount) with their own figures; then Carter's mount, a
  // white horse, and the horse cart of kind 1 (NPC 30006) it draws.
  std::vector<NpcEntry> npcs;
  for (const auto& [name, id, kind, level, hp, look] :
       {std::tuple{"Guard", 1, 1, 10, 500, 0}, std::tuple{"Merchant", 2, 2, 5, 200, 0},
        std::tuple{"Elder", 3, 1, 20, 400, 1}, std::tuple{"Shopkeeper", 4, 2, 10, 300, 0},
        std::tuple{"Banker", 6, 2, 10, 300, 0},     // the banks
        std::tuple{"Innkeeper", 7, 2, 10, 300, 0},  // the inn
        std::tuple{"Wen", 11, 5, 1, 300, 1003}, std::tuple{"Red Hare", 12, 9, 1, 300, 1004},
        std::tuple{"White Mare", 13, 9, 1, 300, 1007},
        std::tuple{"War Horse", 18020, 9, 1, 300, 1515},  // the knight's mount
        std::tuple{"Cart", 30006, 0, 1, 100, 1006},
        // The demo fight's Brawler, who fights on the player's side with the close-combat
        // strikes of its model (34), and the war elephant whose figure the stampede runs.
        std::tuple{"Brawler", int(SampleBrawlerNpc), 34, 10, 300, 1013},
        std::tuple{"War Elephant", int(SampleWarElephantNpc), 9, 10, 300, 1468}}) {
    NpcEntry e;
    e.name = name;
    e.npcId = uint16_t(id);
    e.kind = uint8_t(kind);
    e.level = uint8_t(level);
    e.hp = uint32_t(hp);
    e.look = uint16_t(look);
    npcs.push_back(e);
  }
  for (const SampleMonster& m : SampleMonsters) {
    NpcEntry e;
    e.name = m.name;
    e.npcId = m.id;
    e.kind = 3;
    e.level = 8;
    e.hp = 400;
    e.look = m.look;
    npcs.push_back(e);
  }
  // The ship the player boards at sea (NPC 21): its figure 1472 in the NPC set, hull kind 1,
  // 120 sailors, armour 30 + 20 + 1 and 80 arms.
  NpcEntry ship;
  ship.name = "Sea Hawk";
  ship.npcId = SampleShipNpc;
  ship.look = SampleShipFigure;
  ship.hp = 120;
  ship.stats = {30, 0, 0, 0, 20, 0};
  ship.raw = {{46, 80}, {62, 1}};
  npcs.push_back(ship);
  // The raider (NPC 23), an event NPC ship of hull kind 1 on the sea map that the demo server
  // sinks: it leaves its wreck.
  NpcEntry raider = ship;
  raider.name = "Raider";
  raider.npcId = SampleRaiderNpc;
  raider.kind = 4;
  npcs.push_back(raider);
  // The keepers of the later services, each appended so that no record before it moves: the
  // Scribe (NPC 5), who keeps the notice board, and the Pointkeeper (NPC 8), the point shop.
  for (const auto& [name, id] : {std::pair{"Scribe", 5}, std::pair{"Pointkeeper", 8}}) {
    NpcEntry keeper;
    keeper.name = name;
    keeper.npcId = uint16_t(id);
    keeper.kind = 2;
    keeper.level = 10;
    keeper.hp = 300;
    npcs.push_back(keeper);
  }
  // The Showman (NPC 10001), the figure of the mini-games' demonstration scene.
  NpcEntry showman;
  showman.name = "Showman";
  showman.npcId = 10001;
  showman.kind = 2;
  showman.level = 10;
  showman.hp = 300;
  showman.look = 1;
  npcs.push_back(showman);
  // The Harbourmaster (NPC 24), the warship dock's keeper by the lake's pier; then the two child
  // characters the child window draws, 15428 for the first look and 15429 for the second, with
  // their figures 1531 and 1532 in the NPC set.
  for (const auto& [name, id, kind, level, look] :
       {std::tuple{"Harbourmaster", int32_t(SampleHarbourmasterNpc), 2, 10, 0},
        std::tuple{"Little Lan", 15428, 4, 1, SampleChildFigure},
        std::tuple{"Little Bo", 15429, 4, 1, SampleChildFigure + 1}}) {
    NpcEntry e;
    e.name = name;
    e.npcId = uint16_t(id);
    e.kind = uint8_t(kind);
    e.level = uint8_t(level);
    e.hp = 300;
    e.look = uint16_t(look);
    npcs.push_back(e);
  }
  Put(root, "Data/Npc.Dat", NpcFile(npcs));
}

// A role of the sample map that stands facing south, owning one event.
TRole StandingRole(uint16_t id, uint16_t npcId, uint8_t event, int32_t x, int32_t y) {
  TRole role;
  role.Id = id;
  role.NpcId = npcId;
  role.EventCount = 1;
  role.EventIds[1] = event;
  role.MoveKind = 1;
  role.Direction = 4;
  role.X = x;
  role.Y = y;
  return role;
}

// The demo's event role on the sample map, in the north-west where no
// walk of the demo comes near: the Elder (role 2, NPC 3) stands at
// (240, 140) and talks when clicked (talk request 20/1); the cell
// (300..319, 140..159) east of it is its trigger area, which sends 20/3
// when the player walks onto it (the demo server plays scene 1 then).
void PutSampleTalkers(EveBlob& blob) {
  TRole elder = StandingRole(2, 3, 3, 240, 140);
  elder.Area = {140, 300, 20, 20};
  blob.roles.push_back(elder);
  blob.events.push_back({3, "elder", 0, {}});
  // The marked place of the demo's fight, south-west of where the player arrives and away from
  // the demo's other walks: the Wolf (role 3) stands at (360, 560), and the cell west of it is
  // its trigger area, which sends 20/3 when the player walks onto it; the player comes within
  // touch of the Wolf on the way, which sends 20/2. The demo server only ends the talk on
  // either: from the place the Wolf is near enough for the fight request of the PK mode.
  TRole wolf = StandingRole(3, SampleWolfNpc, 5, 360, 560);
  wolf.Area = {SampleFightPlace.Top, SampleFightPlace.Left,
               SampleFightPlace.Right - SampleFightPlace.Left,
               SampleFightPlace.Bottom - SampleFightPlace.Top};
  blob.roles.push_back(wolf);
  blob.events.push_back({5, "wolf", 0, {}});
  // The Shopkeeper (role 4, NPC 4) stands west of the Elder at (160, 140); a click on it
  // (talk request 20/1) is answered with its shop (surface 1, the list window): a question
  // (talk line 5) and the goods herbs (item 501) and coats (item 502).
  blob.roles.push_back(StandingRole(4, 4, 6, 160, 140));
  blob.events.push_back({6, "shop", 0, {}});
  // The Scribe (role 5, NPC 5) stands south of the Shopkeeper at (160, 230); a click on it (talk
  // request 20/1) is answered with the notice board.
  blob.roles.push_back(StandingRole(5, 5, 7, 160, 230));
  blob.events.push_back({7, "board", 0, {}});
  EveSurface shop;
  shop.number = 1;
  shop.WindowKind = 1;
  shop.entries = {{5, 1, 1, 1}, {501, 2, 3, 0}, {502, 2, 3, 0}};
  blob.surfaces.push_back(shop);
  // -- The Banker (role 6, NPC 6) stands south-east of the Shopkeeper at (240, 280), apart from
  // the Scribe: near enough to click from where the walk to the Shopkeeper ends, beyond the
  // touch of that place and of where a new character is first put (100, 100); a click on it
  // (talk request 20/1) opens a bank.
  blob.roles.push_back(StandingRole(6, 6, 8, 240, 280));
  blob.events.push_back({8, "bank", 0, {}});
  // -- End of the Banker.
  // -- The Innkeeper (role 7, NPC 7) stands south-east of the Banker at (270, 330): near enough
  // to click from where the walk to the Shopkeeper ends (an NPC is talked to from 150 pixels on
  // each axis), beyond the touch of that place and of the demo's other walks; a click on it (talk
  // request 20/1) is answered with the inn's offer of a rest.
  blob.roles.push_back(StandingRole(7, 7, 9, 270, 330));
  blob.events.push_back({9, "inn", 0, {}});
  // -- End of the Innkeeper.
  // -- The Pointkeeper (role 8, NPC 8) stands south-west of the Banker at (200, 330): near enough
  // to click from where the walk to the Shopkeeper ends, out of the view where the player
  // arrives (its name too) and of the demo's other walks; a click on it (talk request 20/1) is
  // answered with the point shop and the player's balance.
  blob.roles.push_back(StandingRole(8, 8, 10, 200, 330));
  blob.events.push_back({10, "points", 0, {}});
  // -- End of the Pointkeeper.
}

// A door of one event, one cell high, at the cell of (1-based) column and row.
TDoor SampleDoor(uint16_t number, uint8_t event, int32_t column, int32_t row, int32_t columns) {
  TDoor door;
  door.Number = number;
  door.EventCount = 1;
  door.EventIds[1] = event;
  door.X = column;
  door.Y = row;
  door.Columns = columns;
  door.Rows = 1;
  return door;
}

// The sample map's event description: a door two cells wide with its
// light and a guard who stands still, each owning one event.
void PutSampleEvents(const fs::path& root) {
  EveBlob blob;
  blob.title = "Sample";
  TRole guard = StandingRole(1, 1, 1, 460, 300);
  // Hidden until a server shows it: the demo's crowd stands as it stood.
  guard.StartHidden = 1;
  blob.roles = {guard};
  TDoor door = SampleDoor(1, 2, SampleLakeDoor.column, SampleLakeDoor.row, SampleLakeDoor.columns);
  door.Marker = {1, 600, 150};
  // The second door, south-east of where the player arrives and away from the demo's other
  // walks, leads to the garden; it has no light.
  const TDoor garden =
      SampleDoor(2, 4, SampleGardenDoor.column, SampleGardenDoor.row, SampleGardenDoor.columns);
  blob.doors = {door, garden};
  blob.entryPoints = {{1, TEntryPoint{0, 0, 0, 0, 1, "Sample gate", 0, 0}}};
  blob.events = {{1, "guard", 0, {}}, {2, "door", 0, {}}, {4, "garden", 0, {}}};
  PutSampleTalkers(blob);
  EveBlob lake;
  lake.title = "Lake";
  // The lake map's door to the sea, on its shore east of where the player arrives: the two
  // cells (760..799, 500..519) west of the lake.
  TDoor pier = SampleDoor(1, 1, LakePier.column, LakePier.row, LakePier.columns);
  pier.Marker = {1, 780, 510};
  lake.doors = {pier};
  lake.events = {{1, "pier", 0, {}}};
  // The dragon-boat arena's door, event object 39 of the lake map, north-west of where the player
  // arrives and away from the demo's walks: its light shows while the arena is open. The objects
  // before it are doors of no event and no place.
  for (uint16_t k = 2; k < 39; ++k) {
    TDoor none;
    none.Number = k;
    lake.doors.push_back(none);
  }
  TDoor arena = SampleDoor(39, 2, LakeArenaDoor.column, LakeArenaDoor.row, LakeArenaDoor.columns);
  arena.Marker = {1, 540, 310};
  lake.doors.push_back(arena);
  lake.events.push_back({2, "arena", 0, {}});
  // The Harbourmaster (role 1 of the lake map, NPC 24) stands on the shore north of the pier,
  // away from the walks to the pier and to the arena's door: a click on him (talk request 20/1)
  // opens the warship dock.
  lake.roles.push_back(
      StandingRole(1, SampleHarbourmasterNpc, 3, SampleHarbourmasterX, SampleHarbourmasterY));
  lake.events.push_back({3, "harbour", 0, {}});
  EveBlob sea;
  sea.title = "Sea";
  // The sea's quay back to the lake, west of where the ship arrives and as long as the sea is
  // high, so that a ship sailing west comes to it wherever it turned.
  TDoor quay = SampleDoor(1, 1, SeaQuay.column, SeaQuay.row, SeaQuay.columns);
  quay.Rows = SeaQuay.rows;
  sea.doors = {quay};
  sea.events = {{1, "quay", 0, {}}};
  // The raider stands south of where the ship arrives, well below the ship's way east to the
  // island and back west to the quay. It owns no event: a click on it asks the server nothing.
  TRole raider = StandingRole(2, SampleRaiderNpc, 0, 600, 820);
  raider.EventCount = 0;
  raider.EventIds[1] = 0;
  sea.roles.push_back(raider);
  // The garden's gate to the lake, east of where the player arrives: the four cells
  // (1160..1239, 600..619).
  EveBlob gardenBlob;
  gardenBlob.title = "Garden";
  const TDoor gate = SampleDoor(1, 1, GardenGate.column, GardenGate.row, GardenGate.columns);
  gardenBlob.doors = {gate};
  gardenBlob.events = {{1, "gate", 0, {}}};
  Put(root, "Data/Eve.Emg",
      EventPack({{std::to_string(SampleMapNo) + ".eve", EncodeEveBlob(blob)},
                 {std::to_string(LakeMapNo) + ".eve", EncodeEveBlob(lake)},
                 {std::to_string(SeaMapNo) + ".eve", EncodeEveBlob(sea)},
                 {std::to_string(GardenMapNo) + ".eve", EncodeEveBlob(gardenBlob)}}));
}

// The sample story scene sty\1.sty, which event result 5 with the number 1
// plays: on a meadow of its own (Scene1 in pic\map29.Jmg) it fades in, the
// player and Wen walk toward each other, Wen speaks line 1, and it fades out.
void PutSampleScene(const fs::path& root) {
  // The store draws JPEG pictures in whole tiles of 64 pixels.
  Canvas meadow(1024, 704, 0x6890C8);
  meadow.Fill(0, 380, 1024, 324, 0x4C8A3C);
  meadow.Fill(0, 470, 1024, 40, 0x9A8050);
  for (int32_t x = 60; x < 1024; x += 180) meadow.Fill(x, 300, 50, 90, 0x2E5A2A);
  Put(root, "pic/map29.Jmg", EncodePack({{"Scene1.jpg", SamplePiece(meadow, 0, 0, 1024, 704)}}));

  constexpr int32_t Walk = 0, Stand = 8, RoadY = 500;
  auto walker = [](int32_t npcId, int32_t direction, int32_t from, int32_t to) {
    StyRole r;
    r.npcId = npcId;
    r.direction = direction;
    r.steps = {{from, RoadY, 2, Stand},
               {from, RoadY, 2, Stand},
               {to, RoadY, 2, Walk},
               {to, RoadY, 2, Stand},
               {to, RoadY, 2, Stand}};
    return r;
  };
  StyScene scene;
  scene.mainRole = walker(0, 6, 300, 470);
  scene.roles = {walker(11, 2, 720, 540)};
  scene.ground = StyGround{"Scene1", 0, std::vector<StyGroundStep>(5, StyGroundStep{512, 352})};
  // Frames: standing, the fade in, the walk, the talk, the fade out.
  scene.frames = {
      {300, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {600, 0, 0, 0, 0}, {0, 2, 0, 0, 0}};
  scene.talks = {{11, 1, 3, 2500}};
  Put(root, "sty/1.sty", EncodeSty(scene));
}

const char* const Agreement =
    "Sample game folder: agreement\r\n"
    "\r\n"
    "This text stands where a game's user agreement stands. It was generated\r\n"
    "with the sample folder and is read from txt\\AgreeT.dat, scrambled with\r\n"
    "the AgreementKey setting.\r\n"
    "\r\n"
    "Agree to go on to the notice; decline to end the program.\r\n";

const char* const Notice =
    "<html><head><meta charset=\"utf-8\"><title>Notice</title></head>"
    "<body style=\"background:#203040;color:#f0f0f0;font-family:sans-serif\">"
    "<h1>Sample game folder: notice</h1>"
    "<p>This page stands where a game's notice page stands (index1.html).</p>"
    "<p>Close it to reach the server list. The demo server answers the greeting "
    "and a login; see README.</p></body></html>";
}  // namespace

std::string SampleSetupIni(uint16_t gamePort, uint16_t statusPort) {
  return "[System]\r\nLightAddress=127.0.0.1\r\nGamePort=" + std::to_string(gamePort) +
         "\r\nStatusPort=" + std::to_string(statusPort) + "\r\n";
}

namespace {
// The figures' common frame: 24 x 100 pixels, filling a 64 x 100 canvas
// from its top, the same for the bodies and the layers they wear, so that
// every layer lies on its body. A figure is as tall as the client lifts a
// name over a character's point, so that each name stands over its own
// figure and not over the one behind it. Below its head the trunk stands
// FigureLift pixels taller than the lower body; the painters take y from
// -FigureLift (the top) to 55 (the feet). Eight directions counter-clockwise
// from up lean the head.
constexpr int32_t FigureLift = 44;
constexpr int32_t FigureW = 24, FigureH = 56 + FigureLift;
constexpr int32_t LeanX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int32_t LeanY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// The palette of every sample figure and layer; 0 is the transparent key.
enum SampleColour : uint8_t {
  NpcBody = 1,
  Head = 2,
  Legs = 3,
  BlueBody = 4,
  RedBody = 5,
  HatGold = 6,
  VestPurple = 7,
  BladeSilver = 8,
  HiltBrown = 9,
  BootBrown = 10,
  SashOrange = 11,
  RiderTeal = 12,
};

// One pixel of a frame: d the direction, swing the legs' stride, colour the
// body's colour.
struct FramePoint {
  int32_t d, swing, x, y;
  uint8_t colour;
  int32_t HeadX() const { return 12 + 5 * LeanX[d]; }
  int32_t HeadY() const { return 9 - FigureLift + 3 * LeanY[d]; }
  bool OnLeg() const {
    return y >= 40 && ((x >= 6 + swing && x < 10 + swing) || (x >= 14 - swing && x < 18 - swing));
  }
};
using FramePainter = uint8_t (*)(const FramePoint& p);

// The body: a lighter head leaning toward the direction, the trunk in the
// body's colour and the legs swinging through the walk.
uint8_t PaintBody(const FramePoint& p) {
  const int32_t dx = p.x - p.HeadX(), dy = p.y - p.HeadY();
  if (dx * dx + dy * dy <= 25) return Head;
  if (p.y >= 16 - FigureLift && p.y < 40 && p.x >= 5 && p.x < 19) return p.colour;
  return p.OnLeg() ? uint8_t(Legs) : uint8_t(0);
}
// Slot 1, a hat: a crown over the head and a brim across it.
uint8_t PaintHat(const FramePoint& p) {
  const int32_t dx = p.x - p.HeadX(), dy = p.y - p.HeadY();
  if (dy == -3 && dx >= -8 && dx <= 8) return HatGold;
  return dy < -3 && dx * dx + dy * dy <= 36 ? uint8_t(HatGold) : uint8_t(0);
}
// Slot 2, a vest over the upper trunk, the body's colour showing below it.
uint8_t PaintVest(const FramePoint& p) {
  return p.y >= 16 - FigureLift && p.y < 30 && p.x >= 4 && p.x < 20 ? uint8_t(VestPurple)
                                                                    : uint8_t(0);
}
// The weapon, a sword held at the side the figure faces (the right one when
// it faces straight up or down).
uint8_t PaintSword(const FramePoint& p) {
  const int32_t side = LeanX[p.d] < 0 ? 2 : 20;
  if (p.y >= 30 && p.y < 33 && p.x >= side - 1 && p.x < side + 3) return HiltBrown;
  return p.y >= 8 - FigureLift && p.y < 30 && p.x >= side && p.x < side + 2 ? uint8_t(BladeSilver)
                                                                            : uint8_t(0);
}
// Slot 4, boots on the lower legs.
uint8_t PaintBoots(const FramePoint& p) {
  return p.y >= 49 && p.OnLeg() ? uint8_t(BootBrown) : uint8_t(0);
}
// Slot 5, a sash round the waist.
uint8_t PaintSash(const FramePoint& p) {
  return p.y >= 34 && p.y < 38 && p.x >= 5 && p.x < 19 ? uint8_t(SashOrange) : uint8_t(0);
}

// The sample's worn items: an item of each worn kind, its figure for body
// type 1 and for body type 2 in the animation sets of that kind, and how its
// layer is painted. The demo's other players wear them.
struct SampleItem {
  uint16_t id;
  const char* name;
  uint8_t kind;  // the equipment slot
  const char* setOne;
  uint16_t figureOne;
  const char* setTwo;
  uint16_t figureTwo;
  FramePainter paint;
};
constexpr SampleItem SampleItems[] = {
    {101, "Straw hat", 1, "002c", 2601, "pdz5", 3601, PaintHat},
    {102, "Vest", 2, "pdz2", 2602, "pdz6", 3602, PaintVest},
    {103, "Sword", 3, "002w", 2603, "003w", 3603, PaintSword},
    {104, "Boots", 4, "pdz1", 2604, "pdz4", 3604, PaintBoots},
    {105, "Sash", 5, "pdz3", 2605, "003s", 3605, PaintSash},
};

// The poses of a figure that fights: after the walk and the stand in the eight directions, the
// fight's actions in two poses each (the first facing the upper left, where the other side
// stands for the lower side, the second facing the lower right): ready (16), then after the ride
// (18 to 25, eight directions) lying (26), blocking, taking a hit, running, the attacks, casting
// and shooting (44).
constexpr int32_t WorldPoses = 16, FightPoses = 46;
constexpr int32_t LyingPose = 26;
int32_t PoseDirection(int32_t pose) {
  if (pose < WorldPoses) return pose % 8;
  if (pose >= 18 && pose < 26) return (pose - 18) % 8;
  return pose % 2 == 0 ? 1 : 5;
}

// A figure of 16 poses (walk, then stand, each in the eight directions) of
// 4 frames, painted pixel by pixel; with FightPoses the two ready poses follow.
JmaAction SampleFigure(int32_t figure, uint8_t colour, FramePainter paint,
                       int32_t poses = WorldPoses) {
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose = std::vector<uint8_t>(size_t(poses), 4);
  for (int32_t pose = 0; pose < poses; ++pose)
    for (int32_t f = 0; f < 4; ++f) {
      JmaFrameSpec frame;
      frame.canvasWidth = 64;
      frame.canvasHeight = FigureH;
      frame.anchorX = 20;
      frame.anchorY = 0;
      frame.width = FigureW;
      frame.height = FigureH;
      const int32_t swing = pose < 8 ? (f % 2 == 0 ? 3 : -3) : 0;
      if (pose == LyingPose || pose == LyingPose + 1) {
        // The standing figure laid on its side, its feet toward the other side, on the ground;
        // its canvas as wide as it is long, so that it lies centred on its point.
        frame.canvasWidth = 128;
        frame.width = FigureH;
        frame.height = FigureW;
        frame.anchorX = uint16_t(64 - FigureH / 2);
        frame.anchorY = uint16_t(FigureH - FigureW);
        for (int32_t y = 0; y < FigureW; ++y)
          for (int32_t x = 0; x < FigureH; ++x)
            frame.pixels.push_back(
                paint({PoseDirection(pose), 0, FigureW - 1 - y, x - FigureLift, colour}));
      } else {
        for (int32_t y = 0; y < FigureH; ++y)
          for (int32_t x = 0; x < FigureW; ++x)
            frame.pixels.push_back(paint({PoseDirection(pose), swing, x, y - FigureLift, colour}));
      }
      a.frames.push_back(frame);
    }
  a.palette[NpcBody] = 0x30A050;  // green
  a.palette[Head] = 0xF0D0B0;
  a.palette[Legs] = 0x303030;
  a.palette[BlueBody] = 0x3060E0;  // the first player body
  a.palette[RedBody] = 0xD04040;   // the second player body
  a.palette[HatGold] = 0xE0C040;
  a.palette[VestPurple] = 0x8040C0;
  a.palette[BladeSilver] = 0xD0D0E0;
  a.palette[HiltBrown] = 0x804020;
  a.palette[BootBrown] = 0x603010;
  a.palette[SashOrange] = 0xF08020;
  a.palette[RiderTeal] = 0x20A0A0;  // Carter's body
  return a;
}

// How far a rider's figure rises over the standing one: its hips sit on the
// back of Carter's mount, 30 pixels tall.
constexpr int32_t RiderLift = 10;

// A rider's trunk and head where the standing body has them, the legs bent
// astride the mount's flanks below the hips.
uint8_t PaintRider(const FramePoint& p) {
  if (p.y < 40) return PaintBody(p);
  if (p.y >= 50) return 0;
  return (p.x >= 2 && p.x < 6) || (p.x >= 18 && p.x < 22) ? uint8_t(Legs) : uint8_t(0);
}

// A figure that rides too: the 16 poses of SampleFigure, the two poses after
// them as it stands, then one frame each of the eight riding poses (18 to
// 25), drawn RiderLift pixels higher.
JmaAction RiderFigure(int32_t figure, uint8_t colour) {
  JmaAction a = SampleFigure(figure, colour, PaintBody);
  a.framesPerPose.resize(26, 1);
  for (int32_t pose = 16; pose < 26; ++pose) {
    const bool rides = pose >= 18;
    JmaFrameSpec frame = a.frames.front();
    // A taller canvas of the same top puts the figure higher.
    frame.canvasHeight = uint16_t(frame.canvasHeight + (rides ? RiderLift : 0));
    frame.pixels.clear();
    for (int32_t y = -FigureLift; y < FigureH - FigureLift; ++y)
      for (int32_t x = 0; x < FigureW; ++x)
        frame.pixels.push_back(rides ? PaintRider({(pose - 18) % 8, 0, x, y, colour})
                                     : PaintBody({pose % 8, 0, x, y, colour}));
    a.frames.push_back(frame);
  }
  return a;
}

// A figure of w x h pixels painted by paint (palette indexes, 0 not drawn),
// the same in every pose and frame, its feet on the same line as the
// walking figures'.
JmaAction BlockFigure(int32_t figure, int32_t w, int32_t h,
                      const std::function<uint8_t(int32_t x, int32_t y)>& paint) {
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose = std::vector<uint8_t>(FightPoses, 4);
  JmaFrameSpec frame;
  frame.canvasWidth = 64;
  frame.anchorX = uint16_t(20 + (24 - w) / 2);
  frame.anchorY = 40;
  frame.canvasHeight = uint16_t(40 + h);
  frame.width = uint32_t(w);
  frame.height = uint32_t(h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) frame.pixels.push_back(paint(x, y));
  a.frames.assign(FightPoses * 4, frame);
  a.palette.fill(0x808080);
  return a;
}

// A monster of the demo's fight: a sample figure with the ready poses, in a body colour of its
// own.
JmaAction MonsterFigure(int32_t figure, uint32_t body) {
  JmaAction a = SampleFigure(figure, NpcBody, PaintBody, FightPoses);
  a.palette[NpcBody] = body;
  return a;
}

// A follower's figure: one opaque block with a top band of another colour
// (a plume, a mane).
JmaAction FollowerFigure(int32_t figure, int32_t w, int32_t h, uint32_t body, uint32_t top) {
  JmaAction a = BlockFigure(figure, w, h, [](int32_t, int32_t y) { return y < 6 ? 2 : 1; });
  a.palette[1] = body;
  a.palette[2] = top;
  return a;
}

// The horse cart's figure, seen from the side and opaque throughout: a dark
// top rail over a wooden box of planks, and under it a dark chassis with
// two black wheels round grey hubs.
constexpr int32_t CartW = 40, CartH = 22;
JmaAction CartFigure(int32_t figure) {
  JmaAction a = BlockFigure(figure, CartW, CartH, [](int32_t x, int32_t y) -> uint8_t {
    if (y < 3) return 2;
    if (y < 14) return x % 10 == 9 ? 2 : 1;
    for (const int32_t cx : {9, 30}) {
      const int32_t dx = x - cx, dy = y - 17;
      if (dx * dx + dy * dy <= 2) return 5;
      if (dx * dx + dy * dy <= 20) return 4;
    }
    return 3;
  });
  a.palette[1] = 0xB08850;  // the box's wood
  a.palette[2] = 0x604028;  // the rail and the planks' joints
  a.palette[3] = 0x403020;  // the chassis
  a.palette[4] = 0x202020;  // the wheels
  a.palette[5] = 0xA0A0A0;  // the hubs
  return a;
}

// A ship seen from above, the same in every frame of a heading: a brown hull with a lighter
// deck, pointed at the bow, a white sail across it amidships and a red pennant at the bow; the
// eight headings counter-clockwise from up, as the figures walk. Centred on the character's
// point.
JmaAction ShipFigure(int32_t figure) {
  enum : uint8_t { Hull = 1, Deck = 2, Sail = 3, Pennant = 4, Rim = 5 };
  constexpr int32_t Size = 120, Half = Size / 2, Canvas = 128;
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose = std::vector<uint8_t>(16, 4);
  for (int32_t pose = 0; pose < 16; ++pose) {
    const int32_t d = pose % 8;
    const double len = std::hypot(double(LeanX[d]), double(LeanY[d]));
    const double ux = LeanX[d] / len, uy = LeanY[d] / len;
    JmaFrameSpec frame;
    frame.canvasWidth = Canvas;
    frame.canvasHeight = Canvas;
    // The store puts a frame's top 32 pixels below the canvas's for canvases of this height.
    frame.anchorX = Canvas / 2 - Half;
    frame.anchorY = Canvas - 32 - Half;
    frame.width = Size;
    frame.height = Size;
    for (int32_t y = 0; y < Size; ++y)
      for (int32_t x = 0; x < Size; ++x) {
        const double along = (x - Half) * ux + (y - Half) * uy;
        const double across = std::fabs((y - Half) * ux - (x - Half) * uy);
        // The beam narrows from amidships to the point of the bow.
        const double beam = along <= 12 ? 16 : 16 * (48 - along) / 36;
        uint8_t p = 0;
        if (std::fabs(along) <= 4 && across <= 25)
          p = Sail;
        else if (along < -42 || along > 48 || across > beam)
          p = 0;
        else if (beam - across < 2 || along < -40)
          p = Rim;
        else if (along >= 30)
          p = Pennant;
        else
          p = across < beam - 6 ? Deck : Hull;
        frame.pixels.push_back(p);
      }
    a.frames.insert(a.frames.end(), 4, frame);
  }
  a.palette[Hull] = 0x8B5A2B;
  a.palette[Deck] = 0xC89858;
  a.palette[Sail] = 0xF0F0F0;
  a.palette[Pennant] = 0xE03030;
  a.palette[Rim] = 0x402010;
  return a;
}

void PutFigureSet(const fs::path& root, const std::string& set,
                  const std::vector<JmaAction>& figures) {
  const JmaFiles files = EncodeJma(figures);
  Put(root, "jma/" + set + ".jma", files.jma);
  Put(root, "jma/" + set + ".jxa", files.jxa);
}

// The three body sets with their first figures: the NPC set "001" and the
// two player sets "002" and "003" (the NPC set also holds the demo's
// followers: a tall general, 1003, and a low horse, 1004; Carter's horse
// cart, 1006, and its white mount, 1007; the demo fight's three monsters,
// 1010..1012, its brawler, 1013, and the war elephant, 1468; the first player set Carter's
// riding figure, 2003); and the sets of the layers the sample items add to
// each player body (see SampleItems).
void PutSampleFigures(const fs::path& root) {
  const struct {
    const char* set;
    int32_t figure;
    uint8_t colour;
  } sets[] = {{"001", 1000, NpcBody}, {"002", 2000, BlueBody}, {"003", 3000, RedBody}};
  for (const auto& s : sets) {
    std::vector<JmaAction> figures;
    for (int32_t look = 0; look < 3; ++look)
      figures.push_back(SampleFigure(s.figure + look, s.colour, PaintBody, FightPoses));
    if (s.figure == 1000) {
      for (const SampleMonster& m : SampleMonsters) figures.push_back(MonsterFigure(m.look, m.rgb));
      figures.push_back(FollowerFigure(1003, 10, 70, 0xE0B030, 0xC02020));
      figures.push_back(FollowerFigure(1004, 30, 25, 0x806040, 0x302010));
      figures.push_back(CartFigure(1006));
      figures.push_back(FollowerFigure(1007, 36, 30, 0xD8D0C0, 0x908880));
      // The knight's war horse, the animation set its charge draws.
      figures.push_back(FollowerFigure(1515, 36, 28, 0x603018, 0x201008));
      figures.push_back(ShipFigure(SampleShipFigure));
      // The demo fight's brawler (1013) and the war elephant of its stampede (1468).
      figures.push_back(MonsterFigure(1013, SampleBrawlerRgb));
      figures.push_back(FollowerFigure(1468, 40, 30, SampleElephantRgb, 0x800040));
      // The child window's two children, each in a colour of its own.
      figures.push_back(MonsterFigure(SampleChildFigure, 0xE070A0));
      figures.push_back(MonsterFigure(SampleChildFigure + 1, 0x70A0E0));
    }
    if (s.figure == 2000) figures.push_back(RiderFigure(2003, RiderTeal));
    PutFigureSet(root, s.set, figures);
  }
  for (const SampleItem& item : SampleItems) {
    PutFigureSet(root, item.setOne, {SampleFigure(item.figureOne, 0, item.paint, FightPoses)});
    PutFigureSet(root, item.setTwo, {SampleFigure(item.figureTwo, 0, item.paint, FightPoses)});
  }
}

// ---- The portraits (sets 006 and 007) ----
// The portraits the windows show of a player (the status window's, the question dialog's and
// the role lists'): head and shoulders of each body kind's three models, 6000..6002 in the set
// "006" for the first body kind and 7000..7002 in "007" for the second, facing the viewer in
// every pose of the walk and the stand (one frame each), in the body's colour.
constexpr int32_t PortraitW = 36, PortraitH = 40;
JmaAction SamplePortrait(int32_t figure, uint8_t colour) {
  JmaAction a = SampleFigure(figure, colour, PaintBody);
  a.framesPerPose.assign(WorldPoses, 1);
  a.frames.clear();
  JmaFrameSpec frame;
  frame.canvasWidth = 64;
  frame.canvasHeight = 96;
  frame.anchorX = uint16_t(32 - PortraitW / 2);
  frame.anchorY = 40;
  frame.width = PortraitW;
  frame.height = PortraitH;
  for (int32_t y = 0; y < PortraitH; ++y)
    for (int32_t x = 0; x < PortraitW; ++x) {
      const int32_t dx = x - PortraitW / 2, dy = y - 14;
      // The head, a lighter eye line across it, and the shoulders below.
      uint8_t c = 0;
      if (dx * dx + dy * dy <= 100)
        c = (dy == -2 && (dx == -4 || dx == 4)) ? uint8_t(Legs) : uint8_t(Head);
      if (y >= 27 && std::abs(dx) <= 6 + (y - 27)) c = colour;
      frame.pixels.push_back(c);
    }
  a.frames.assign(WorldPoses, frame);
  return a;
}

void PutSamplePortraits(const fs::path& root) {
  for (const auto& [set, first, colour] :
       {std::tuple{"006", 6000, BlueBody}, std::tuple{"007", 7000, RedBody}}) {
    std::vector<JmaAction> portraits;
    for (int32_t look = 0; look < 3; ++look)
      portraits.push_back(SamplePortrait(first + look, uint8_t(colour)));
    PutFigureSet(root, set, portraits);
  }
}
// ---- end of the portraits ----

// The lake map rains (without darkening the screen) under drifting
// clouds: its row of the scene table carries the weather bit in byte C, and
// the rain strips and the five cloud pictures come in a pack of their own,
// drawn on the colour key.
void PutSampleWeather(const fs::path& root) {
  constexpr uint16_t WeatherMapNo = LakeMapNo;
  constexpr uint8_t RainWithoutDarkening = 32;
  Put(root, "Data/SceneSet.Dat",
      TRecordFileWriter(5)
          .Add(table_rows::SceneSet(WeatherMapNo, 0, 0, RainWithoutDarkening))
          .Bytes());
  constexpr uint32_t Key = 0x00FF00;
  std::vector<PackMember> members;
  // Six frames of 12 x 32: a falling streak, then a splash spreading on the ground.
  for (const auto& [name, colour] :
       {std::pair{"icon_Rains1", 0xA8C8F0u}, {"icon_Rains2", 0xD0E0F8u}}) {
    const uint32_t rgb = colour;
    BmpPicture strip;
    strip.width = 12;
    strip.height = 32 * 6;
    strip.pixels.assign(size_t(strip.width * strip.height), Key);
    const auto put = [&](int32_t frame, int32_t x, int32_t y) {
      if (x >= 0 && x < strip.width && y >= 0 && y < 32)
        strip.pixels[size_t((frame * 32 + y) * strip.width + x)] = rgb;
    };
    for (int32_t y = 4; y < 28; ++y) put(0, 8 - y / 12, y);
    for (int32_t f = 1; f < 6; ++f)
      for (int32_t i = -f; i <= f; ++i) put(f, 6 + i, 31 - (i * i) / (f + 1) - (f > 3 ? 2 : 0));
    members.push_back({std::string(name) + ".bmp", EncodeBmp(strip)});
  }
  // Soft round clouds of five sizes, brightest in the middle.
  for (int32_t n = 1; n <= 5; ++n) {
    BmpPicture cloud;
    cloud.width = 240 + 40 * n;
    cloud.height = 140 + 20 * n;
    const double rx = cloud.width / 2.0, ry = cloud.height / 2.0;
    for (int32_t y = 0; y < cloud.height; ++y)
      for (int32_t x = 0; x < cloud.width; ++x) {
        const double dx = (x - rx) / rx, dy = (y - ry) / ry, d = dx * dx + dy * dy;
        const uint32_t v = d >= 1 ? 0 : uint32_t(255 * (1 - d));
        cloud.pixels.push_back(d >= 1 ? Key : v << 16 | v << 8 | v);
      }
    members.push_back({"cloud" + std::to_string(n) + ".bmp", EncodeBmp(cloud)});
  }
  Put(root, "pic/images45.Bmg", EncodePack(members));
}

}  // namespace

namespace {
// The point shop's goods and pictures. Category 1 holds twelve goods in its sub-category 1
// (two pages: herbs and coats by turns, the herb at position 3 sold out, the coat at position 2
// never), nothing in its sub-category 2 (its one placeholder row) and one coat in 3; category 2
// one herb. The goods table is read from the working folder, which the demo's start makes the
// game folder.
void PutSamplePointShop(const fs::path& root) {
  using namespace table_rows;
  TRecordFileWriter goods(11);
  for (uint8_t p = 1; p <= 12; ++p) {
    const bool herb = p % 2 == 1;
    goods.Add(ShopGoods(1, 1, p, herb ? 501 : 502, uint16_t(herb ? 20 + p : 100 + p), herb ? 5 : 1,
                        p == 3   ? 0
                        : p == 2 ? 255
                                 : 20,
                        p == 1 ? 1 : 0));
  }
  goods.Add(ShopGoods(1, 3, 1, 502, 150));
  goods.Add(ShopGoods(2, 1, 1, 501, 10));
  Put(root, "Data/GS.Dat", goods.Bytes());
  std::vector<PackMember> members;
  members.push_back({"Form_GS.bmp", Plain(200, 206, 0x2C3C50)});
  members.push_back({"Panel_GS.bmp", Plain(186, 144, 0x203040)});
  for (int32_t c = 1; c <= 2; ++c)
    members.push_back({"btn_GS_" + std::to_string(c) + "_0.bmp",
                       Button("btn_GS_" + std::to_string(c) + "_0", 51, 30, 0x285078,
                              c == 1 ? "Herbs" : "More")});
  for (int32_t s = 1; s <= 3; ++s)
    members.push_back(
        {"btn_GS_1_" + std::to_string(s) + ".bmp",
         Button("btn_GS_1_" + std::to_string(s), 51, 30, 0x386028, "Sub " + std::to_string(s))});
  members.push_back({"btn_GS_2_1.bmp", Button("btn_GS_2_1", 51, 30, 0x386028, "Sub 1")});
  members.push_back({"btn_Renew.bmp", Button("btn_Renew", 70, 25, 0x287878, "Renew")});
  members.push_back({"icon_ItemsOnSale.bmp", Named("icon_ItemsOnSale", 120, 28, 0x404860)});
  members.push_back({"icon_YourCredit.bmp", Named("icon_YourCredit", 60, 18, 0x605030)});
  members.push_back({"icon_GS_ListBar.bmp", Plain(650, 22, 0x304860)});
  for (const char* heading : {"icon_GS_ItemName", "icon_GS_SellPrice", "icon_GS_Memo"})
    members.push_back({std::string(heading) + ".bmp", Named(heading, 90, 20, 0x405870)});
  members.push_back({"icon_GS_Memo_1.bmp", Plain(30, 52, 0xD06020)});
  members.push_back({"icon_Amounts.bmp", Named("icon_Amounts", 120, 28, 0x404860)});
  for (const char* label : {"icon_ItemName", "icon_ItemNumber", "icon_NeedCredit"})
    members.push_back({std::string(label) + ".bmp", Named(label, 64, 18, 0x405870)});
  Put(root, "pic/images46.Bmg", EncodePack(members));
}
}  // namespace

void WriteSampleTables(const std::string& folder) {
  const fs::path root(folder);
  using namespace table_rows;
  TRecordFileWriter items = ItemFile();
  for (const SampleItem& item : SampleItems)
    items.Add(
        Item(item.id).Name(item.name).Kind(item.kind).Figures(item.figureOne, item.figureTwo));
  // The demo server's gifts: a stack of herbs, eaten (category 17), and a coat of kind 1 with
  // its own colours. The Shopkeeper sells them, at 20 and 100 (the shop price at record offset
  // 84).
  // Herbs may also be donated to the army: donation kind 10 (the third resource, record offset
  // 46), worth 5 each (offset 47).
  items.Add(
      Item(501).Name("Herb").Picture(501).Kind(9).Category(17).U32(84, 20).U8(46, 10).U8(47, 5));
  items.Add(Item(502)
                .Name("Coat")
                .Picture(502)
                .Kind(1)
                .Look(1, 1, 444111444)
                .Look(1, 2, 444111444)
                .U32(84, 100));
  // The music item, which opens the music player when it is used (eaten, category 17).
  items.Add(Item(46012).Name("Music player").Picture(46012).Kind(9).Category(17));
  // The floating items of the sea, each drawn at sea as its own light.
  for (const auto& [id, name] :
       {std::pair{31118, "Crate"}, std::pair{31119, "Barrel"}, std::pair{31120, "Chest"}})
    items.Add(Item(uint16_t(id)).Name(name).Picture(uint16_t(id)).Kind(9).Category(17));
  // The character services' items (category 38): the rename item, the hair style item (use kind
  // 129) and the hair dye (use kind 56).
  items.Add(Item(46180).Name("New name").Picture(46180).Kind(9).Category(38));
  items.Add(Item(46190).Name("Hair style").Picture(46190).Kind(9).Category(38).UseKind(129));
  items.Add(Item(46191).Name("Hair dye").Picture(46191).Kind(9).Category(38).UseKind(56));
  // The sky teleport item (category 38, use kind 6), which opens the sky teleport menu.
  items.Add(Item(46200).Name("Sky warp").Picture(46200).Kind(9).Category(38).UseKind(6));
  // The Christmas coin, spent on a hole of the hole game.
  items.Add(Item(31097).Name("Christmas coin").Picture(31097).Kind(9));
  // The bliss bag, whose contents a right click on it shows.
  items.Add(Item(46100).Name("Bliss bag").Picture(46100).Kind(9));
  // The mechanism box (category 38) and its warp crystal stone (use kind 192).
  items.Add(Item(46164).Name("Mechanism box").Picture(46164).Kind(9).Category(38));
  items.Add(Item(46162).Name("Warp crystal").Picture(46162).Kind(9).Category(38).UseKind(192));
  // The point shop's placeholder row of an empty sub-category.
  items.Add(Item(65500).Name("Nothing on sale").Picture(501).Kind(9));
  // The battle gift exchange's gifts, priced in battle points.
  items.Add(Item(22001)
                .Name("Camp ration")
                .Picture(501)
                .Kind(9)
                .BattlePrice(30)
                .Description("Bread of the camp"));
  items.Add(Item(22002)
                .Name("War banner")
                .Picture(502)
                .Kind(9)
                .BattlePrice(80)
                .Description("A banner of the land battles"));
  items.Add(Item(22003)
                .Name("General's seal")
                .Picture(502)
                .Kind(9)
                .BattlePrice(150)
                .Description("The seal of a general"));
  Put(root, "Data/Item.Dat", items.Bytes());
  PutSamplePointShop(root);
  // The task marks that unlock the teleport destinations: ids 9001..9003, flags 2001..2003.
  TRecordFileWriter marks = MarkFile();
  for (uint16_t m = 1; m <= 3; ++m)
    marks.Add(Mark(uint16_t(9000 + m), uint16_t(2000 + m), "Road " + std::to_string(m)));
  Put(root, "Data/Mark.Dat", marks.Bytes());
  // The teleport destinations, each unlocked by its mark.
  Put(root, "Data/Warp.Dat", WarpFile({{"Lake", 1, 9001}, {"Garden", 2, 9002}, {"Sea", 3, 9003}}));
  // The skills the player and its generals fight with: the normal attack and the defence, which
  // cost nothing, one of each element, a support spell on the caster itself (element 5) and one
  // that must be learned before use. Kind 1 goes at the other side, kind 6 at the own side.
  TRecordFileWriter skills = SkillFile();
  skills.Add(Skill(10000).Name("Attack").SpCost(0).Element(5).TargetKind(1).MaxLevel(1));
  skills.Add(Skill(17001).Name("Defend").SpCost(0).Element(5).TargetKind(6).MaxLevel(1));
  skills.Add(Skill(10001)
                 .Name("Rock Throw")
                 .Category(1)
                 .SpCost(8)
                 .Element(1)
                 .TargetKind(1)
                 .MaxLevel(10)
                 .LearnCost(2)
                 .LevelCost(1));
  skills.Add(Skill(11001)
                 .Name("Water Jet")
                 .Category(1)
                 .SpCost(8)
                 .Element(2)
                 .TargetKind(1)
                 .MaxLevel(10)
                 .LearnCost(2)
                 .LevelCost(1));
  skills.Add(Skill(12001)
                 .Name("Fire Ball")
                 .Category(1)
                 .SpCost(10)
                 .Element(3)
                 .TargetKind(1)
                 .MaxLevel(10)
                 .LearnCost(2)
                 .LevelCost(1));
  skills.Add(Skill(13001)
                 .Name("Wind Blade")
                 .Category(1)
                 .SpCost(10)
                 .Element(4)
                 .TargetKind(1)
                 .MaxLevel(10)
                 .LearnCost(2)
                 .LevelCost(1));
  skills.Add(
      Skill(14002).Name("Mend").Category(2).SpCost(12).Element(5).TargetKind(6).MaxLevel(5).Text(
          "heals the caster"));
  skills.Add(Skill(14005)
                 .Name("Battle Cry")
                 .Category(239)
                 .SpCost(20)
                 .Element(5)
                 .TargetKind(3)
                 .MaxLevel(3));
  // The trading technique, which lets the player keep a stall.
  skills.Add(Skill(14003).Name("Trading").Category(2).Element(5).MaxLevel(9));
  Put(root, "Data/Skill.Dat", skills.Bytes());
  // Two grades of the cannon and a one-grade fire arrow for the ships.
  Put(root, "Data/Skill2.Dat",
      BoatSkillFile()
          .Add(BoatSkill(301)
                   .Name("Cannon")
                   .Ammunition(2)
                   .Range(6)
                   .Cooldown(5)
                   .MaxLevel(5)
                   .NextGrade(302)
                   .TargetCount(1)
                   .LearnCost(1)
                   .LevelUpCost(1))
          .Add(BoatSkill(302)
                   .Name("Heavy Cannon")
                   .Ammunition(4)
                   .Range(8)
                   .Cooldown(8)
                   .MaxLevel(5)
                   .TargetCount(1)
                   .LearnCost(3)
                   .LevelUpCost(2))
          .Add(BoatSkill(311)
                   .Name("Fire Arrows")
                   .Ammunition(3)
                   .Range(5)
                   .Cooldown(10)
                   .MaxLevel(3)
                   .TargetCount(3)
                   .LearnCost(2)
                   .LevelUpCost(2))
          // The volley the demo's ship carries at sea; its range (12 steps of 24 pixels, and 50)
          // reaches the raider from anywhere on the ship's way to the island, where it comes to
          // rest 297 pixels from it.
          .Add(BoatSkill(31001).Name("Volley").Ammunition(2).Range(12).Cooldown(5).MaxLevel(1))
          .Bytes());
  Put(root, "Data/Formula.Dat", Formula(PlausibleGrowth()).Bytes());
  Put(root, "Data/Compound.Dat", CompoundFile().Bytes());
  Put(root, "Data/Scene.Dat", SceneFile().Bytes());
  Put(root, "Data/WeapBody.Dat",
      WeapBodyFileOf([](uint8_t, uint8_t) { return uint16_t(0); }).Bytes());
  const std::pair<const char*, size_t> plain[] = {{"Suit.Dat", 34},      {"Rank.Dat", 43},
                                                  {"BlissBag.Dat", 190}, {"SceneSet.Dat", 5},
                                                  {"RG.Dat", 7},         {"QxoTw.Dat", 31}};
  for (const auto& [name, size] : plain)
    Put(root, std::string("Data/") + name, TRecordFileWriter(size).Bytes());
  // The bliss bag gives one kind of three: Herbs, a coat, the music player.
  TRecordFileWriter blissBags(190);
  blissBags.Add(BlissBag(46100, 1, {{501, 5}, {502, 1}, {46012, 1}}));
  Put(root, "Data/BlissBag.Dat", blissBags.Bytes());
  // The eggs' prizes: six of the first kind (two pages), one of each other kind.
  TRecordFileWriter eggs(7);
  for (const auto& [kind, item, count] :
       std::initializer_list<std::tuple<uint8_t, uint16_t, uint16_t>>{{1, 501, 3},
                                                                      {1, 502, 1},
                                                                      {1, 46012, 1},
                                                                      {1, 46180, 1},
                                                                      {1, 46190, 1},
                                                                      {1, 46191, 1},
                                                                      {2, 501, 5},
                                                                      {3, 502, 2}})
    eggs.Add(RollEgg(kind, item, count));
  Put(root, "Data/RG.Dat", eggs.Bytes());
  for (const auto& [name, bytes] : EmptyDialogueTables()) Put(root, name, bytes);
}

// The map music of the sample maps: map 1 (scene mode 1, first piece 101)
// plays track 3, "Mp3s\WM0001.mp3" in sound mode 1 and "Sound\WC0003.wav"
// otherwise; a second map plays track 1 ("Sound\WC0004.wav") when its first
// piece is 10901, or track 15 ("Sound\WC0002.wav") when its number is a
// multiple of 1000. The waves are short tones of their own pitch; the MP3
// files are silent frames.
void PutSampleMusic(const fs::path& root) {
  const std::pair<const char*, double> tones[] = {
      {"Sound/WC0003.wav", 330.0},
      {"Sound/WC0004.wav", 440.0},
      {"Sound/WC0002.wav", 550.0},
      {"Sound/WC0009.wav", 660.0},  // the inn's tune while the player rests
      {"Sound/7.wav", 880.0}};      // the pond's zone sound
  for (const auto& [name, frequency] : tones) {
    WavShape shape;
    shape.LengthMs = 1500;
    shape.Frequency = frequency;
    Put(root, name, MakeWav(shape));
  }
  Mp3Shape mp3;
  mp3.Frames = 60;
  Put(root, "Mp3s/WM0001.mp3", MakeMp3(mp3));
  Put(root, "Mp3s/WM0006.mp3", MakeMp3(mp3));
}

// -- Two emblem samples for the army window's emblem page (user\*.ens, 288 pixel bytes, pixel
// n = 24 x column + row, the even pixel in the high half): green and blue stripes down the
// columns on the blank, and a red cross.
void PutSampleEmblems(const fs::path& root) {
  std::vector<uint8_t> stripes(288), cross(288);
  for (int32_t n = 0; n < 576; ++n) {
    const int32_t x = n / 24, y = n % 24;
    const uint8_t s = x % 6 < 2 ? 4 : x % 6 < 4 ? 6 : 15;
    const uint8_t c = (x >= 10 && x <= 13) || (y >= 10 && y <= 13) ? 1 : 15;
    stripes[size_t(n / 2)] |= uint8_t(n % 2 == 0 ? s << 4 : s);
    cross[size_t(n / 2)] |= uint8_t(n % 2 == 0 ? c << 4 : c);
  }
  Put(root, "user/Stripes.ens", stripes);
  Put(root, "user/Cross.ens", cross);
}

// -- The music player's tracks, beside the map music in the mp3s folder: one tagged in an ID3v1
// tag with an album, one in an ID3v2 tag with a Thai title, one without a tag, and in the play
// list file a track of the folder's extra folder under a title of its own (its full file name
// is this folder's as it is written). The tracks are silent frames of 5 to 10 seconds.
void PutSampleMusicPlayer(const fs::path& root) {
  Mp3Shape morning;
  morning.Frames = 380;
  morning.Title = "Morning Song";
  morning.Artist = "Sample Band";
  morning.Album = "Demo Sessions";
  Put(root, "Mp3s/Morning Song.mp3", MakeMp3(morning));
  Mp3Shape river;
  river.Frames = 300;
  river.Title = "เพลงแม่น้ำ";
  river.Artist = "Quiet Trio";
  river.Tag = Mp3TagKind::Id3v2Utf16;
  Put(root, "Mp3s/River.mp3", MakeMp3(river));
  Mp3Shape plain;
  plain.Frames = 200;
  Put(root, "Mp3s/untitled tune.mp3", MakeMp3(plain));
  Put(root, "Mp3s/extra/Evening.mp3", MakeMp3(plain));
  const std::string evening = fs::absolute(root / "Mp3s" / "extra" / "Evening.mp3").string();
  Put(root, "Mp3s/Winamp.bm", evening + "\r\nEvening, from the play list\r\n");
}
// -- End of the music player's tracks.

void WriteSampleGame(const std::string& folder) {
  const fs::path root(folder);
  fs::create_directories(root);

  Put(root, "Sinfo.txt", std::string("WindowScreen\r\n\r\n"));
  Put(root, "Setup.ini",
      SampleSetupIni(TClientSettings::DefaultGamePort, TClientSettings::DefaultStatusPort));
  std::string servers;
  for (int32_t n = 1; n <= SampleServerCount; ++n)
    servers += std::to_string(n) + ". Sample server " + std::to_string(n) + "*127.0.0.1*\r\n";
  Put(root, "SERVER.INI", servers);

  std::string agreement = Agreement + cp874("ข้อตกลงตัวอย่าง") + "\r\n";
  for (char& c : agreement) c = char(uint8_t(c) ^ TClientSettings::DefaultAgreementKey);
  Put(root, "txt/AgreeT.dat", agreement);
  Put(root, "index1.html", std::string(Notice));
  // The officers the demo's player meets: the general Wen (NPC 11) joins it, the Wolf (NPC 41)
  // falls to it in the demo's fight.
  const std::string officers =
      OfficerText({{11, "Wen", "A scholar of the south who follows the player."},
                   {41, "Wolf", "The grey wolf of the sample map's east."}});
  Put(root, "txt/Officer.dat", ScrambledOfficerFile(officers, TClientSettings::DefaultOfficerKey));

  const std::string skin = "menu/skins/default/";
  Put(root, skin + "panel15.bmp", Panel(0x284868, 13));
  Put(root, skin + "panel8.bmp", Panel(0x183048, 8));
  Put(root, skin + "panel10.bmp", Panel(0x503828, 10));
  Put(root, skin + "panel18.bmp", Panel(0x304058, 15));
  Put(root, skin + "panel13.bmp", Panel(0x384828, 10));
  Put(root, skin + "editorBG.bmp", Panel(0x101828, 3));
  // The chat window's three backgrounds.
  Put(root, skin + "panel4.bmp", Panel(0x203040, 13));
  Put(root, skin + "panel12.bmp", Panel(0x302030, 13));
  // The HP bar over the fighters and its rail. Characters look these up when they are made, and
  // the first (the player) is made before any pack is read: only pictures lying loose in the
  // skin folder are found then, and a name is looked for once.
  Put(root, skin + "icon_rail2.bmp", EncodeSolidBmp(40, 4, 0x282828));
  Put(root, skin + "icon_HP2.bmp", EncodeSolidBmp(40, 4, 0xD03030));
  // The mechanism box's minus and plus buttons, whose names do not fit in a pack's directory.
  Put(root, skin + "btn_Arrowhead_Subtract.bmp", EncodeSolidBmp(13, 13, 0x607080));
  Put(root, skin + "btn_Arrowhead_Add.bmp", EncodeSolidBmp(13, 13, 0x607080));
  // The generals window's description caption, the return-condition window's icons, the point
  // shop's stock heading and the wedding invitations' text tab and name caption, for the same
  // reason.
  Put(root, skin + "icon_OfficerDiscribe.bmp", Named("icon_OfficerDiscribe", 80, 20, 0x6040A0));
  for (int32_t i = 1; i <= 4; ++i)
    Put(root, skin + "icon_ReturnCodition" + std::to_string(i) + ".bmp",
        Named("R" + std::to_string(i), 30, 30, 0x405060));
  Put(root, skin + "icon_GS_ServerNumbers.bmp", Named("icon_GS_ServerNumbers", 90, 20, 0x405870));
  Put(root, skin + "btn_weddingInvitation.bmp", Button("Text", 55, 30, 0x704050));
  Put(root, skin + "icon_InputPlayerName.bmp", Named("Name:", 60, 16, 0x404858));

  Put(root, "pic/images.Bmg", WindowPack());
  Put(root, "pic/Web01.bmp", Strip("Web01: official site", 200, 45, 3, 0x305080));
  Put(root, "pic/Anim_load0.bmp", Strip("Anim_load0: loading", 200, 40, 4, 0x505030));
  for (int32_t n = 1; n <= 6; ++n)
    Put(root, "pic/LogPic" + std::to_string(n) + ".jpg", Background(n));
  // The mini-games' demonstration scene: its whole-screen picture and the shadow its figure
  // stands on.
  Put(root, "pic/map30.Jmg", EncodePack({{"51007.jpg", SportDemoBackground()}}));
  Put(root, "pic/map31.Jmg",
      EncodePack({{"BiDaXiao.jpg", BigSmallTable()}, {"ZMChess.jpg", ChessTableJpeg()}}));
  Put(root, "pic/map28.Jmg",
      EncodePack(
          {{"ShiBaDo.jpg", ThreeDiceTable()},
           {"LOGround01.jpg", LottoScreen("LOGround01.jpg: the lotto", 0x1E2A50)},
           {"LOGround02.jpg", LottoScreen("LOGround02.jpg: the drawing machine", 0x3A2418)}}));
  Put(root, skin + "Shadow.bmp", EncodeSolidBmp(24, 12, 0x303030));

  constexpr uint32_t cursorColours[12] = {0xFFF0F0F0, 0xFFF0C040, 0xFF40C0F0, 0xFFF06060,
                                          0xFF60F060, 0xFFC060F0, 0xFFF0A0A0, 0xFFA0F0A0,
                                          0xFFA0A0F0, 0xFFF0F060, 0xFF60F0F0, 0xFFF060F0};
  for (int32_t n = 1; n <= 11; ++n)
    Put(root, "cursor/cursor" + std::to_string(n) + ".ani", Cursor(cursorColours[n]));

  for (const auto& [name, bytes] : EmptyRoleSetFiles()) Put(root, name, bytes);
  PutSampleFigures(root);
  PutSamplePortraits(root);

  WriteSampleTables(folder);
  PutSampleWeather(root);
  PutSampleMap(root);
  PutSampleDialogue(root);
  PutSampleEvents(root);
  PutSampleMusic(root);
  PutSampleMusicPlayer(root);  // the music player's tracks
  PutSampleEmblems(root);      // the emblem editor's samples
  WriteSampleScene(folder);
}

void WriteSampleScene(const std::string& folder) {
  PutSampleScene(fs::path(folder));
}
