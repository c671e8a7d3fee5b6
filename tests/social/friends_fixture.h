#pragma once
// The friend list, the mail readers and the composer on the main window as the program makes
// it, connected to the scripted server with the local player ("Me") entered and Walker standing
// on the map: the friend list comes as 14/5 and mail as 14/1, the windows are opened by their
// keys and clicked on the display, and what they send arrives at the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/army_message_writer.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/mail_log_writer.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace friends_fixture {
constexpr int32_t WalkerId = 4502, HeavenlyId = 120, StanderId = 4503;
// The pictures' colours, 0xRRGGBB.
constexpr uint32_t WindowRgb = 0x102030, OnlineRgb = 0x20E020, OfflineRgb = 0x808080,
                   HeartRgb = 0xE02060, BlinkRgb0 = 0xF0F000, BlinkRgb1 = 0x00F0F0,
                   CardRgb = 0xC08040, AwayRgb = 0xE0A020, BusyRgb = 0xA020E0;
inline uint16_t Pixel565(uint32_t rgb) {
  return BitmapColour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0);
}

struct TFriendEntry {
  uint32_t Id = 0;
  std::string Name;
  uint8_t Level = 0, Element = 0, BodyKind = 0, Figure = 0;
  uint32_t Look1 = 0, Look2 = 0;
  uint8_t Highlight = 0;
};
// 14/5 with the entries.
inline std::string FriendListBody(const std::vector<TFriendEntry>& entries) {
  std::string body = TBodyBuilder(14, 5);
  for (const TFriendEntry& e : entries)
    body += TBodyBuilder()
                .U32(e.Id)
                .LText(e.Name)
                .U8(e.Level)
                .U8(e.Element)
                .U8(e.BodyKind)
                .U8(e.Figure)
                .U32(e.Look1)
                .U32(e.Look2)
                .U8(e.Highlight)
                .Bytes();
  return body;
}
inline std::string MailBody(int32_t sender, const std::string& text, double sent = 46000.5) {
  return TBodyBuilder(14, 1).I32(sender).Double(sent).Text(text);
}
}  // namespace friends_fixture

class FriendsTest : public ItemsSocketTest {
 protected:
  FriendsTest() : ItemsSocketTest(4501) {}
  void Prepare() override {
    using namespace friends_fixture;
    ItemsSocketTest::Prepare();
    const auto put = [&](const std::string& name, const std::vector<uint8_t>& bmp) {
      folder_.Write("menu/skins/default/" + name + ".bmp", std::string(bmp.begin(), bmp.end()));
    };
    put("form_Mail", EncodeSolidBmp(290, 414, WindowRgb));
    put("form_Mailplus", EncodeSolidBmp(290, 444, WindowRgb));
    put("form_MailReceive", EncodeSolidBmp(300, 315, WindowRgb));
    put("Form_MailSend", EncodeSolidBmp(300, 280, WindowRgb));
    put("online", EncodeSolidBmp(16, 16, OnlineRgb));
    put("offline", EncodeSolidBmp(16, 16, OfflineRgb));
    put("Away", EncodeSolidBmp(16, 16, AwayRgb));
    put("OnBusy", EncodeSolidBmp(16, 16, BusyRgb));
    put("Icon_Heart", EncodeSolidBmp(16, 16, HeartRgb));
    put("form_invitation2", EncodeSolidBmp(160, 160, CardRgb));
    BmpPicture blink;
    blink.width = 70;
    blink.height = 50;
    for (int32_t y = 0; y < 50; ++y)
      for (int32_t x = 0; x < 70; ++x) blink.pixels.push_back(y < 25 ? BlinkRgb0 : BlinkRgb1);
    put("anim_Gotmail", EncodeBmp(blink));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    using namespace friends_fixture;
    for (const auto& [id, x] : {std::pair{WalkerId, 460}, std::pair{HeavenlyId, 520}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = x;
      other.Y = 300;
      other.Name = id == WalkerId ? "Walker" : "Angel";
      server_->Reply(OtherEnterMessage(other));
    }
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(WalkerId) != 0 && HumManage->IndexOfId(HeavenlyId) != 0;
    }));
  }
  // The friend list as the server sends it: the GM mailbox, Walker and the others given.
  void Friends(std::vector<friends_fixture::TFriendEntry> more = {}) {
    using namespace friends_fixture;
    std::vector<TFriendEntry> all{{101, "GM"}, {uint32_t(WalkerId), "Walker", 30, 2, 1, 3}};
    all.insert(all.end(), more.begin(), more.end());
    const int32_t count = int32_t(all.size()) - 1;
    Deliver(FriendListBody(all), [count] { return FriendCount == count; });
  }
  // The army "Lions" with Walker in command and the local player ("Me") a member.
  void JoinLions() {
    using namespace friends_fixture;
    TArmyInfoFixture army;
    army.Name = "Lions";
    army.Entries = {TArmyMemberFixture{.Id = uint32_t(WalkerId), .Name = "Walker"},
                    TArmyMemberFixture{}, TArmyMemberFixture{}, TArmyMemberFixture{},
                    TArmyMemberFixture{.Id = uint32_t(Player->Id), .Name = "Me"}};
    Deliver(ArmyInfoBody(army), [] { return OrganManage->ArmyMemberCount >= 5; });
    Player->OrganId = 9;
  }
  void OpenFriendList() {
    if (!Vu_ICQList->Visible) Input().Key('F', ssCtrl);
    ASSERT_TRUE(FramesUntil([] { return Vu_ICQList->Visible; }));
    Frame();
  }
  uint16_t ShownAt(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // The log of the correspondent holding the texts, oldest first.
  static void WriteLog(TPx_ReadMailForm& reader, uint32_t id,
                       const std::vector<std::string>& texts) {
    std::vector<TMailLogEntry> entries;
    for (const std::string& t : texts) entries.push_back({id, t, 46000.25});
    ForceDirectories(reader.LogFolder());
    ASSERT_TRUE(WriteWholeFile(reader.LogPath(id), MailLogFile(entries)));
  }
  static std::vector<std::string> LogTexts(TPx_ReadMailForm& reader, uint32_t id) {
    std::string bytes;
    std::vector<std::string> texts;
    if (!ReadWholeFile(reader.LogPath(id), bytes)) return texts;
    for (size_t at = 0; at + MailRecordBytes <= bytes.size(); at += MailRecordBytes)
      texts.push_back(DecodeMailRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at)).Text);
    return texts;
  }
};
