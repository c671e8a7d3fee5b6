/*
 * Stores the spoken text in SpeechText, replacing the previous one.
 */
#include "world/characters/human.h"

void THuman::Say(const std::string& text, int32_t) {
  SpeechText = text;
}
