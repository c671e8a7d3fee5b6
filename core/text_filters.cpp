#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "items/taboo_table.h"
#include "platform/codepage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// A list entry is a short string of at most this many bytes.
constexpr size_t ShortPatternBytes = 8;
constexpr size_t NameWordBytes = 12;
constexpr size_t ChatWordBytes = 10;

// Entries are matched as bytes anywhere in the text, case and spaces as
// they are. An empty entry would match every text, so none is.
using TWordList = std::vector<std::string>;

TWordList Words(std::initializer_list<const char*> utf8, size_t maxBytes) {
  TWordList list;
  for (const char* word : utf8) {
    std::string bytes = cp874(word);
    if (bytes.size() > maxBytes) bytes.resize(maxBytes);
    list.push_back(std::move(bytes));
  }
  return list;
}

// The "?" entries look like letters lost when the list went through a code
// page without them. They are kept byte for byte: the server may refuse the
// same names, and a name it refuses must not get past the client.
const TWordList& ShortNamePatterns() {
  static const TWordList list = Words(
      {
          "GM", "GN", "Gm", "Gn", "gM", "gN", "gm", "gn", "??", "??", "??",   "??",   "?m",
          "?M", "?n", "?N", "??", "??", "??", "??", "?m", "?M", "?n", "?N",   "?m",   "?n",
          "??", "??", "g?", "G?", "g?", "G?", "g?", "G?", "g?", "G?", "FUCK", "fuck", "Fuck",
      },
      ShortPatternBytes);
  return list;
}

// Entry 2 (index 1) is the one the staff may use.
const TWordList& NameWords() {
  static const TWordList list = Words(
      {
          "GM",         "จีเอ็ม",
          "ไบรท์เวลล์",  // the publisher, in Thai script
          "Brightwell", "ในหลวง",
          "NORTHWIND",  // the broadcaster: its name, its initials and its Thai name
          "เอ็นดับบลิว",   "นอร์ธ วินด์ มีเดีย",
          "นอร์ธวินด์ส์",   "เกมมาสเตอร์",
          "GAMEMASTER", "GAME MASTER",
          "ควย",        "แม่เอ็ง",
          "แม่มึง",       "พ่อมึง",
          "แม่ง",        "กู",
          "มึง",         "Brightwell",
          "ศูนย์บริการ",   "BOT",
          "fuck",       "พระพุทธเจ้า",
          "สิทธัตถะ",     "พระนเรศวร",
          "เหี้ย",        "แม่ง",
          "ควย",        "หำ",
          "FUCK",       "หี",
          "ค ว ย",      "เย็ด",
          "ห่า",         "f u c k",
          "มึง",         "ปี้",
          "ภูมิพล",       "นเรศวร",
      },
      NameWordBytes);
  return list;
}

// Entry 2 (index 1) is the one the staff may use.
const TWordList& ChatWords() {
  static const TWordList list = Words(
      {"เหี้ย",  "fuck",  "แม่ง", "แมร่ง", "ควย",     "ฆวย", "จวย",     "ครวย", "คะรวย",  "หำ", "FUCK",
       "หี",    "ค ว ย", "เย็ด", "ห่า",   "f u c k", "มึง",  "มรึง",     "เอ็ง",  "SUCKER", "กู",  "เย็ด",
       "หมอย", "PUSSY", "ปี้",   "เงี่ยน", "ปิ๊",       "แตด", "ASSHOLE", "KUY",  "KUAY",   "กรู", "ระยำ"},
      ChatWordBytes);
  return list;
}

bool Contains(const std::string& text, const std::string& word) {
  return text.find(word) != std::string::npos;
}

// The staff classes may write the one tolerated entry; the class is the
// local player's, whoever the text is about.
bool StaffTolerated() {
  const uint8_t rights = RightClassOfId(Player ? Player->Id : 0);
  return rights == 5 || rights == 7;
}

bool PassesWords(const std::string& text, const TWordList& words) {
  const bool tolerated = StaffTolerated();
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 1 && tolerated) continue;
    if (Contains(text, words[i])) return false;
  }
  return true;
}
}  // namespace

bool TFCtrl::IsNameAllowed(const std::string& text) {
  for (const std::string& pattern : ShortNamePatterns())
    if (Contains(text, pattern)) return false;
  return PassesWords(text, NameWords());
}

bool TFCtrl::IsTextAllowed(const std::string& text) {
  return PassesWords(text, ChatWords());
}

bool TFCtrl::IsNotTaboo(const std::string& text) {
  return !Ep_Taboo || Ep_Taboo->FindTabooWord(text) == 0;
}
