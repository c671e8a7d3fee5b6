#pragma once
// The hit sounds: the skills with sounds of their own, their sound table by the effect's phase
// and step, and the normal attack's sound by damage and weapon (the TFightHum members
// HasSkillSound, PlaySkillSound and PlayAttackSound).
#include <cstdint>
#include <string>
#include <vector>

// The wave files a skill's hit plays at a phase and a step, in order, relative to the program
// folder; none for a step its row leaves silent.
std::vector<std::string> SkillSoundFiles(uint16_t skill, uint8_t phase, uint8_t step);
// The file of the normal attack's hit.
std::string AttackSoundFile(int32_t hp, int32_t maxHp, int32_t damage, uint8_t weaponKind);
