#pragma once
// The character services' windows on the main window as the program makes it, connected to the
// scripted server with the local player ("Me") entered: the items that open them lie in the
// item table, a double click on a bag cell uses one, typed keys and clicks go through the
// display, and what the windows send arrives at the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace services_fixture {
constexpr uint16_t RenameItem = 46180, GeneralRenameItem = 65170;
constexpr uint16_t HairStyleItem = 46190, HairDyeItem = 46191, SkinDyeItem = 46192;
// Goods the items-for-points window offers, 25 of them (a full bag).
constexpr uint16_t FirstGoods = 21101;
// Generals 1..4 of the NPC table; general n knows skills 11n1, 11n2, 11n3 and 11n4.
constexpr uint16_t FirstGeneral = 20011;
inline uint16_t GeneralSkill(int32_t general, int32_t k) {
  return uint16_t(11000 + 10 * general + k);
}
}  // namespace services_fixture

class ServicesTest : public ItemsSocketTest {
 protected:
  explicit ServicesTest(int32_t ownId) : ItemsSocketTest(ownId) {}
  void Prepare() override {
    using namespace services_fixture;
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    items.Add(Item(RenameItem).Name("rename").Category(38));
    items.Add(Item(GeneralRenameItem).Name("rename2").Category(38));
    items.Add(Item(HairStyleItem).Name("hair").Category(38).UseKind(129));
    items.Add(Item(HairDyeItem).Name("hairdye").Category(38).UseKind(56));
    items.Add(Item(SkinDyeItem).Name("skindye").Category(38).UseKind(57));
    for (uint16_t n = 0; n < 25; ++n)
      items.Add(Item(uint16_t(FirstGoods + n)).Name("goods" + std::to_string(n + 1)));
    folder_.Write("Data/Item.Dat", items.Bytes());
    std::vector<NpcEntry> npcs;
    for (int32_t n = 1; n <= 4; ++n) {
      NpcEntry e;
      e.npcId = uint16_t(FirstGeneral + n - 1);
      e.name = "General" + std::to_string(n);
      e.kind = 4;
      e.look = 301;
      e.level = uint8_t(10 * n);
      e.element = uint8_t(n);
      for (int32_t k = 1; k <= 4; ++k) {
        const size_t at = k < 4 ? size_t(64 + 2 * k) : 85;
        e.raw.push_back({at, uint8_t(GeneralSkill(n, k) & 0xFF)});
        e.raw.push_back({at + 1, uint8_t(GeneralSkill(n, k) >> 8)});
      }
      npcs.push_back(e);
    }
    const std::vector<uint8_t> npcFile = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(npcFile.begin(), npcFile.end()));
  }
  // General n joins the party in follower slot n.
  void Recruit(int32_t n) {
    server_->Reply(TBodyBuilder(15, 1)
                       .I32(Player->Id)
                       .U8(uint8_t(n))
                       .U32(uint32_t(services_fixture::FirstGeneral + n - 1))
                       .U8(1));
    ASSERT_TRUE(Settled([n] {
      return Player->Followers[size_t(n)] &&
             Player->Followers[size_t(n)]->Id == services_fixture::FirstGeneral + n - 1;
    }));
  }

  // The item comes into the bag; its slot.
  uint8_t Give(uint16_t id) {
    server_->Reply(BagAdd(id, 1));
    uint8_t slot = 0;
    EXPECT_TRUE(Settled([&] {
      for (size_t s = 1; s < Player->Bag.size(); ++s)
        if (Player->Bag[s].Id == id) slot = uint8_t(s);
      return slot != 0;
    }));
    return slot;
  }
  // A double click on the item's bag cell, the items window opened by its key first.
  void UseFromBag(uint8_t slot) {
    if (!Px_EquipForm2->Visible) {
      Input().Key('I', ssCtrl);
      Frame();
    }
    ASSERT_TRUE(Px_EquipForm2->Visible);
    const TRect r = Px_EquipForm2->BagCells[slot]->GetScreenRect();
    DoubleClickOn(*Px_EquipForm2->BagCells[slot], (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2);
  }
  // The question's OK or Cancel, once the panel has rolled open.
  void Answer(bool ok) {
    ASSERT_TRUE(Px_AskPanel->Visible);
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
    ClickOn(ok ? *Px_AskPanel->OkButton : *Px_AskPanel->CancelButton);
  }
  static std::string Question() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    return text;
  }
  // The requests of (code, sub) the server holds once a fence sent after them has come.
  std::vector<std::string> Requests(uint8_t code, uint8_t sub) {
    return ReceivedUpToFence([&](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == code && uint8_t(b[1]) == sub;
    });
  }
  static std::string Hex(const std::string& s) { return TScriptedServer::Hex(s); }
};
