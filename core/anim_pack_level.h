#pragma once
// How much of the main animation file jma\001.jma is installed, judged by
// its size: AnimPackLevel 0..9 and AnimPackParts 1..9 (entry 0 unused), set
// by the character-set loader at start-up.
#include <array>
#include <cstdint>

extern uint8_t AnimPackLevel;
extern std::array<bool, 10> AnimPackParts;

// Sets both from the file's size in bytes; -1 stands for a missing file,
// which still counts the first installed piece (AnimPackParts[1]) as present.
void SetAnimPackLevel(int64_t size);
