// The character's members that the later subsystems call before their own owners exist.
#include "world/characters/human.h"

void THuman::Say(const std::string& text, int32_t) {
  SpeechText = text;
}
