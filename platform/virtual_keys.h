#pragma once
// The Windows virtual-key codes of the keys the game names: the key codes of
// the surface's and the form's key events and of the key state.
#include <cstdint>

constexpr uint16_t vkBack = 8;
constexpr uint16_t vkTab = 9;
constexpr uint16_t vkReturn = 13;
constexpr uint16_t vkShift = 16;
constexpr uint16_t vkControl = 17;
constexpr uint16_t vkMenu = 18;  // Alt
constexpr uint16_t vkEscape = 27;
constexpr uint16_t vkSpace = 32;
constexpr uint16_t vkPrior = 33;
constexpr uint16_t vkNext = 34;
constexpr uint16_t vkEnd = 35;
constexpr uint16_t vkHome = 36;
constexpr uint16_t vkLeft = 37;
constexpr uint16_t vkUp = 38;
constexpr uint16_t vkRight = 39;
constexpr uint16_t vkDown = 40;
constexpr uint16_t vkInsert = 45;
constexpr uint16_t vkDelete = 46;
constexpr uint16_t vkNumpad0 = 96;
constexpr uint16_t vkF1 = 112;
constexpr uint16_t vkF5 = 116;
constexpr uint16_t vkF10 = 121;
