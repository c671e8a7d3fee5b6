#include <gtest/gtest.h>

#include <string>

#include "core/wire_transport.h"
#include "items/taboo_table.h"
#include "platform/codepage.h"
#include "world/player/player.h"

namespace {
enum class TCheck { Name, Text, Taboo };

// Local player ids by rights class: 0 ordinary, 100 class 5, 151 class 7,
// 1001 class 9 (special, but not among the tolerated staff).
constexpr int32_t Ordinary = 0;
constexpr int32_t Staff5 = 100;
constexpr int32_t Staff7 = 151;
constexpr int32_t Class9 = 1001;

struct TFilterCase {
  TCheck check;
  const char* text;  // UTF-8, sent as code page 874
  int32_t playerId;
  bool allowed;
};

class TextFilters : public ::testing::Test {
 protected:
  void SetUp() override {
    Player = new TPlayer;
    Ep_Taboo = new TEp_Taboo;
  }
  void TearDown() override {
    delete Ep_Taboo;
    Ep_Taboo = nullptr;
    delete Player;
    Player = nullptr;
  }
};

bool Passes(TCheck check, const std::string& text) {
  switch (check) {
    case TCheck::Name:
      return TFCtrl::IsNameAllowed(text);
    case TCheck::Text:
      return TFCtrl::IsTextAllowed(text);
    case TCheck::Taboo:
      return TFCtrl::IsNotTaboo(text);
  }
  return false;
}

TEST_F(TextFilters, Cases) {
  const TFilterCase cases[] = {
      // GM and its case variants, wherever they stand.
      {TCheck::Name, "GM", Ordinary, false},
      {TCheck::Name, "GmHero", Ordinary, false},
      {TCheck::Name, "BigMan", Ordinary, false},
      {TCheck::Name, "Mango", Ordinary, true},
      {TCheck::Name, "xgMx", Ordinary, false},
      {TCheck::Name, "Kingm", Ordinary, false},
      {TCheck::Name, "Gnome", Ordinary, false},
      {TCheck::Name, "Game", Ordinary, true},
      {TCheck::Name, "GM", Staff5, false},
      // The "?" patterns: before m, n, M, N, after g or G, or doubled.
      {TCheck::Name, "a?m", Ordinary, false},
      {TCheck::Name, "?N", Ordinary, false},
      {TCheck::Name, "dog?", Ordinary, false},
      {TCheck::Name, "G?", Ordinary, false},
      {TCheck::Name, "a??b", Ordinary, false},
      {TCheck::Name, "?a?", Ordinary, true},
      {TCheck::Name, "?", Ordinary, true},
      // Name words: bytes as they are, no case folding.
      {TCheck::Name, "BOTANY", Ordinary, false},
      {TCheck::Name, "bot", Ordinary, true},
      {TCheck::Name, "THEGAMEMASTER", Ordinary, false},
      {TCheck::Name, "Fuck", Ordinary, false},
      {TCheck::Name, "นักรบกูเอง", Ordinary, false},
      {TCheck::Name, "ผู้กล้า", Ordinary, true},
      {TCheck::Name, "ศูนย์บริการเกม", Ordinary, false},
      // The staff tolerance: name word 2 for classes 5 and 7 alone.
      {TCheck::Name, "จีเอ็มเอ", Ordinary, false},
      {TCheck::Name, "จีเอ็มเอ", Staff5, true},
      {TCheck::Name, "จีเอ็มเอ", Staff7, true},
      {TCheck::Name, "จีเอ็มเอ", Class9, false},
      {TCheck::Name, "เกมมาสเตอร์", Staff5, false},
      // Chat words, and chat word 2 for the staff.
      {TCheck::Text, "fuck you", Ordinary, false},
      {TCheck::Text, "fuck you", Staff5, true},
      {TCheck::Text, "fuck you", Staff7, true},
      {TCheck::Text, "fuck you", Class9, false},
      {TCheck::Text, "FUCK", Staff5, false},
      {TCheck::Text, "f u c k", Staff7, false},
      {TCheck::Text, "Fuck", Ordinary, true},
      {TCheck::Text, "GM here", Ordinary, true},
      {TCheck::Text, "ไปกินข้าวกัน", Ordinary, true},
      {TCheck::Text, "ไอ้ระยำ", Ordinary, false},
      {TCheck::Text, "ค ว ย", Staff5, false},
      // The forbidden-word table of the data files decides a received line.
      {TCheck::Taboo, "Somchai:hello", Ordinary, true},
      // The empty text passes all three.
      {TCheck::Name, "", Ordinary, true},
      {TCheck::Text, "", Ordinary, true},
      {TCheck::Taboo, "", Ordinary, true},
  };
  for (const TFilterCase& c : cases) {
    Player->Id = c.playerId;
    EXPECT_EQ(Passes(c.check, cp874(c.text)), c.allowed)
        << "check " << int(c.check) << " text \"" << c.text << "\" player " << c.playerId;
  }
}

TEST_F(TextFilters, WithoutLocalPlayerTheTextIsJudgedAsAnOrdinaryCharacters) {
  delete Player;
  Player = nullptr;
  EXPECT_FALSE(TFCtrl::IsNameAllowed(cp874("จีเอ็ม")));
  EXPECT_FALSE(TFCtrl::IsTextAllowed("fuck"));
  EXPECT_TRUE(TFCtrl::IsNameAllowed(cp874("ผู้กล้า")));
}
}  // namespace
