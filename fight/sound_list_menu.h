#pragma once
// THx_SoundListMenu: test list of fight sounds (global Hx_SoundListMenu, made by the start-up
// loader): plays any of 20 weapon and blow sounds, in a fight or not.
#include <cstdint>
#include <string>

#include "ui/form.h"

class THx_SoundListMenu : public TPx_Form {
 public:
  THx_SoundListMenu();

  void SoundClick(int32_t tag);
};

// The sound file under the program folder that a tag of the list plays; empty for a tag without
// one.
std::string TestSoundOfTag(int32_t tag);

extern THx_SoundListMenu* Hx_SoundListMenu;
