// The password of the login and the name, birth date and card number of the
// identity registration are typed, sent, and gone from their editors once
// the request has reached the server: nothing of them stays behind for a
// core file, while the server receives every byte as typed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/select_server.h"
#include "tests/kit/pre_world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "ui/button.h"

namespace {

// True when the editor is empty and the bytes of its text, the text's own
// storage among them, hold no four bytes in a row of the secret.
bool NothingOf(const std::string& secret, const TPx_Editor& editor) {
  if (!editor.Text.empty()) return false;
  const std::string_view held(reinterpret_cast<const char*>(&editor.Text), sizeof editor.Text);
  for (size_t at = 0; at + 4 <= secret.size(); ++at)
    if (held.find(std::string_view(secret).substr(at, 4)) != std::string_view::npos) return false;
  return true;
}

class SecretsAfterTheRequest : public PreWorldTest {
 protected:
  void SetUp() override {
    PreWorldTest::SetUp();
    if (HasFatalFailure()) return;
    folder.Write("pic\\buttons.Bmg",
                 EncodePack({{"btn_ok.bmp", EncodeSolidBmp(70, 25, 0x605040)}}));
    PicDB->RegisterPack(AppPath + "pic\\buttons.Bmg");
    // The button takes its picture again now that the store has one.
    Px_Undeviating->OkButton->Setup("btn_ok", 190, 257, 150, 25, true, 0, 0, 70, 25);
    // The first server of the list; the greeting is answered with its number.
    folder.Write("SERVER.INI", "1.Server 1*127.0.0.1\r\n");
    Px_SelectServer->Show();
    Px_SelectServer->ChooseServer(0);
    server_->Expect(std::string(1, '\0')).Reply(TBodyBuilder(1, 9).U8(1));
    ASSERT_TRUE(Until([&] {
      Tick();
      return Px_IDPassored->Visible;
    }));
  }
  // Ticks until the server has the client's next request; it is returned.
  std::string NextRequest() {
    const size_t before = server_->Received().size();
    std::string got;
    EXPECT_TRUE(Until([&] {
      Tick();
      return server_->Received().size() > before;
    }));
    if (server_->Received().size() > before) got = server_->Received()[before];
    return got;
  }
};

TEST_F(SecretsAfterTheRequest, TheLoginLeavesNothingOfThePassword) {
  TPx_IDPassored& w = *Px_IDPassored;
  ASSERT_EQ(Dev().FFocusedObject, &w.AccountEditor);
  TypeChars("QW1234");
  PressKey(13);
  ASSERT_EQ(Dev().FFocusedObject, &w.PasswordEditor);
  TypeChars("Secret789");
  PressKey(13);

  EXPECT_EQ(NextRequest(),
            TBodyBuilder(1).U8(9).I32(1234).Text("QW").U16(187).Text("Secret789").Bytes());
  EXPECT_TRUE(NothingOf("Secret789", w.PasswordEditor));
  EXPECT_EQ(w.AccountEditor.Text, "QW1234") << "the account stays for the next login";
}

TEST_F(SecretsAfterTheRequest, TheRegistrationLeavesNothingOfTheIdentity) {
  TPx_Undeviating& w = *Px_Undeviating;
  w.Show();
  // The name editor, right of the online help that opens over its left part.
  ClickAt(w.Left + 330, w.Top + 80);
  ASSERT_EQ(Dev().FFocusedObject, &w.NameEditor);
  for (const char* typed : {"Somchai Jaidee", "2000", "2", "29"}) {
    TypeChars(typed);
    PressKey(9);
  }
  const std::string card = "110120200002291234";
  TypeChars(card);
  ClickAt(w.Left + 220, w.Top + 268);  // OK

  EXPECT_EQ(NextRequest(),
            TBodyBuilder(71, 1).LText("Somchai Jaidee").U16(2000).U8(2).U8(29).Text(card).Bytes());
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(NothingOf("Somchai Jaidee", w.NameEditor));
  EXPECT_TRUE(NothingOf("2000", w.YearEditor));
  EXPECT_EQ(w.MonthEditor.Text, "");
  EXPECT_EQ(w.DayEditor.Text, "");
  EXPECT_TRUE(NothingOf(card, w.CardEditor));
}

}  // namespace
