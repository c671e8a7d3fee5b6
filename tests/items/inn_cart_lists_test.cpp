// The inn's and the cart's lists of generals as the server sends them: their limits, their name
// lengths, and bodies cut at every length.
#include <gtest/gtest.h>

#include <string>

#include "games/cart_manage.h"
#include "items/inn_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace inn_cart_lists_test {
namespace {
// One entry of either list: number, general id, level, HP, name.
void ListEntry(TBodyBuilder& b, uint8_t number, uint16_t id, uint8_t level, uint16_t hp,
               const std::string& name) {
  // Entries are appended in call order with no count in front, so where a list ends shows only
  // from the body's length or the reader's own limits.
  b.U8(number).U16(id).U8(level).U16(hp).LText(name);
}

class InnCartLists : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(InnManage);
    Own(Lv_CartManage);
  }
  // The number sent in an entry is used directly as the index here. Places count from 1, which
  // leaves 0 free as the lookups' answer for "not found".
  static const TPlayer::TInnGeneral& Inn(size_t place) { return Player->InnGenerals[place]; }
  static const TPlayer::TCartGeneral& Cart(size_t entry) { return Player->CartGenerals[entry]; }
};

TEST_F(InnCartLists, TheInnListEndsAtAPlaceOutsideTheInn) {
  TBodyBuilder b(31, 6);
  ListEntry(b, 1, 20001, 31, 300, "Zhao");
  // Place 7 is one past the last of the six places. The valid entry after it shows that the whole
  // list stops here, unlike the cart's, which goes on past a bad number.
  ListEntry(b, 7, 20002, 32, 301, "Guan");
  ListEntry(b, 3, 20003, 33, 302, "Ma");
  Receive(b);
  EXPECT_EQ(Inn(1).Id, 20001);
  EXPECT_EQ(Inn(1).Level, 31);
  EXPECT_EQ(Inn(1).Hp, 300);
  EXPECT_EQ(Inn(1).Name, "Zhao");
  EXPECT_EQ(Inn(3).Id, 0) << "the list ended at place 7";
  EXPECT_EQ(InnManage->IndexOfGeneral(20001), 1);
  EXPECT_EQ(InnManage->IndexOfGeneral(0), 0) << "even with empty places";
}

TEST_F(InnCartLists, TheInnListTakesTwentyEntriesAndFourteenCharacters) {
  TBodyBuilder b(31, 6);
  // Places repeat 1 to 6, so later entries overwrite earlier ones. Entry 15 lands on place 3 (14 %
  // 6 + 1), and entry 21 would too (20 % 6 + 1), so 20015 staying there proves the limit of
  // twenty.
  for (int n = 1; n <= 21; ++n)
    ListEntry(b, uint8_t((n - 1) % 6 + 1), uint16_t(20000 + n), uint8_t(n), 100,
              n == 1 ? "SixteenLettersXY" : "G");
  Receive(b);
  EXPECT_EQ(Inn(3).Id, 20015) << "entry 21 for place 3 was not read";
  EXPECT_EQ(Inn(2).Id, 20020);
  EXPECT_EQ(Inn(1).Id, 20019);
  // The long name needs a list of its own, because entries 7, 13 and 19 have overwritten place 1
  // above.
  TBodyBuilder one(31, 6);
  ListEntry(one, 5, 20099, 1, 1, "SixteenLettersXY");
  Receive(one);
  EXPECT_EQ(Inn(5).Name, "SixteenLetters");
}

TEST_F(InnCartLists, TheCartListTakesFourEntriesAndTenCharacters) {
  TBodyBuilder b(15, 10);
  ListEntry(b, 1, 20001, 31, 300, "TwelveLetter");
  ListEntry(b, 2, 20002, 32, 301, "Guan");
  // The same id as entry 2, giving the lookup below two candidates.
  ListEntry(b, 3, 20002, 33, 302, "Guan");
  ListEntry(b, 4, 20004, 34, 303, "Wei");
  // Number 1 is valid, so only the limit of four keeps this entry from replacing 20001.
  ListEntry(b, 1, 20005, 35, 304, "Fifth");
  Receive(b);
  EXPECT_EQ(Cart(1).Id, 20001) << "the fifth entry was not read";
  EXPECT_EQ(Cart(1).Name, "TwelveLett");
  EXPECT_EQ(Cart(4).Level, 34);
  EXPECT_EQ(Lv_CartManage->IndexOfCart(20002), 2) << "the lowest entry";
  EXPECT_EQ(Lv_CartManage->IndexOfCart(0), 0);

  TBodyBuilder renamed(15, 10);
  ListEntry(renamed, 4, 20006, 36, 305, "");
  Receive(renamed);
  EXPECT_EQ(Cart(4).Id, 20006);
  EXPECT_EQ(Cart(4).Level, 36);
  EXPECT_EQ(Cart(4).Hp, 305);
  EXPECT_EQ(Cart(4).Name, "Wei") << "no name keeps the old one";

  // Removal makes the id unfindable but leaves the name, so a name left in an entry doesn't mean
  // that it is occupied.
  Receive(TBodyBuilder(15, 11).U8(4));
  EXPECT_EQ(Lv_CartManage->IndexOfCart(20006), 0);
  EXPECT_EQ(Cart(4).Name, "Wei");
  Receive(TBodyBuilder(15, 11).U8(200));
  TBodyBuilder outside(15, 10);
  ListEntry(outside, 9, 20007, 1, 1, "Out");
  ListEntry(outside, 3, 20008, 1, 1, "In");
  Receive(outside);
  EXPECT_EQ(Cart(3).Id, 20008) << "an entry outside the cart is read past";
}

TEST_F(InnCartLists, ListsCutAtEveryLengthChangeOnlyWhatArrived) {
  for (const uint8_t code : {31, 15}) {
    const uint8_t sub = code == 31 ? 6 : 10;
    TBodyBuilder whole(code, sub);
    ListEntry(whole, 1, 20001, 31, 300, "Zhao");
    ListEntry(whole, 2, 20002, 32, 301, "Guan");
    const std::string& bytes = whole.Bytes();
    for (size_t n = 2; n <= bytes.size(); ++n) {
      // Both lists are emptied for each cut, so nothing stored by a shorter one carries over.
      Player->InnGenerals = {};
      Player->CartGenerals = {};
      Receive(bytes.substr(0, n));
      // Neither entry names 3 or 4, so an id there would come from a misread cut. Both lists are
      // checked for either code.
      for (size_t k = 3; k < 5; ++k) {
        EXPECT_EQ(Inn(k).Id, 0) << int(code) << " cut at " << n;
        EXPECT_EQ(Cart(k).Id, 0) << int(code) << " cut at " << n;
      }
      if (n == bytes.size()) {
        EXPECT_EQ(code == 31 ? Inn(2).Name : Cart(2).Name, "Guan");
      }
    }
  }
}
}  // namespace
}  // namespace inn_cart_lists_test
