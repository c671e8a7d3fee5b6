// The items window's skill button, clicked on the equipment page: the skill window opens on the
// shown wearer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/main_status.h"
#include "hud/skill_form.h"
#include "items/equip_form2.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "world/player/player.h"

namespace equip_skill_button_test {
namespace {

class EquipSkillButton : public ItemsSocketTest {
 protected:
  EquipSkillButton() : ItemsSocketTest(6400) {}
  // The button takes clicks where its picture is drawn.
  void Prepare() override {
    const std::vector<uint8_t> pack =
        EncodePack({{"btn_skill.bmp", EncodeSolidBmp(44, 25, 0x305060)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
};

TEST_F(EquipSkillButton, OpensTheSkillWindowOnTheShownWearer) {
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_TRUE(Px_EquipForm2->Visible);
  Frame();
  ASSERT_EQ(Px_EquipForm2->Page, 0);
  ClickOn(*Px_EquipForm2->SkillButton, 20, 12);
  ASSERT_TRUE(Px_SkillForm->Visible);
  EXPECT_EQ(Px_SkillForm->ShownCharacter, Player);
  EXPECT_EQ(Px_SkillForm->ShownOrder, 0);
}

}  // namespace
}  // namespace equip_skill_button_test
