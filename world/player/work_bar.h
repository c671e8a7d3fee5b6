#pragma once
// The progress bar under the player's work captions: the items window's frame picture with its
// filling of 22 steps of 3 pixels, drawn 15 pixels left of and below a screen point.
#include <cstdint>

constexpr uint8_t WorkBarSteps = 22;

// Steps 0..22 of the time passed out of a duration, rounded half to even; none while the
// duration is unknown. A duration far shorter than the time passed only fills the bar.
int32_t WorkBarStepsOf(double passed, uint32_t duration);
void DrawWorkBarAt(int32_t x, int32_t y, int32_t steps);
