/*
 * Lays out a grid of sound buttons from one table and plays the file of the pressed button. A
 * button hands over its tag, which TestSoundOfTag looks up in the same table.
 */
#include "fight/sound_list_menu.h"

#include <array>

#include "fight/test_form_buttons.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"

THx_SoundListMenu* Hx_SoundListMenu = nullptr;

namespace {
struct TSoundButton {
  const char* Caption;
  int32_t Tag;
  const char* File;
};
// The tags must stay distinct, as the lookup stops at the first match.
constexpr std::array<TSoundButton, 20> SoundButtons{{
    {"劍氣", 11, "sound\\WB0020.wav"}, {"揮短", 21, "sound\\WB0019.wav"},
    {"揮重", 22, "sound\\WB0018.wav"}, {"揮長", 23, "sound\\WB0017.wav"},
    {"擋普", 31, "sound\\WB0016.wav"}, {"擋強", 32, "sound\\WB0015.wav"},
    {"擋重", 33, "sound\\WB0014.wav"}, {"拳短", 41, "sound\\WB0013.wav"},
    {"拳輕", 42, "sound\\WB0012.wav"}, {"拳普", 43, "sound\\WB0011.wav"},
    {"拳重", 44, "sound\\WB0010.wav"}, {"拳久", 45, "sound\\WB0009.wav"},
    {"射短", 51, "sound\\WB0008.wav"}, {"射長", 52, "sound\\WB0007.wav"},
    {"刺輕", 61, "sound\\WB0006.wav"}, {"刺重", 62, "sound\\WB0005.wav"},
    {"砍輕", 71, "sound\\WB0004.wav"}, {"砍重", 72, "sound\\WB0002.wav"},
    {"砍強", 73, "sound\\WB0003.wav"}, {"拉弩", 81, "sound\\WB0001.wav"},
}};
}  // namespace

std::string TestSoundOfTag(int32_t tag) {
  for (const TSoundButton& b : SoundButtons)
    if (b.Tag == tag) return b.File;
  return {};
}

THx_SoundListMenu::THx_SoundListMenu() {
  SetupTestForm(*this, "Hx_SoundListMenu", 580, 0, 220, 260);
  // Fills rows of four: button 6 has column 2 and row 1, so it stands at (110, 60).
  for (size_t i = 0; i < SoundButtons.size(); ++i)
    TestFormTagButton(*this, cp950(SoundButtons[i].Caption), SoundButtons[i].Tag,
                      10 + 50 * int32_t(i % 4), 30 + 30 * int32_t(i / 4), 50, 30,
                      [this](int32_t tag) { SoundClick(tag); });
}

void THx_SoundListMenu::SoundClick(int32_t tag) {
  const std::string file = TestSoundOfTag(tag);
  // An unknown tag plays nothing. No separator is put between the two parts, so AppPath has to end
  // with one.
  if (!file.empty()) PlayEffect(AppPath + file);
}
