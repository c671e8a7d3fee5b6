#pragma once
// The preview figures of the look windows (hair style, dyes, look change and
// special skill): copies of a character made with owner -2, which never
// enter the map's tables, turning once drawn; their head close-ups; the
// three colour sliders with their bars; and the steps of a style or a
// slider within its range.
#include <array>
#include <cstdint>
#include <memory>

class THuman;
class Trole_show;

// A preview figure facing the pose code (0..7).
std::unique_ptr<THuman> MakePreviewFigure(uint8_t pose);
// The figure takes the character's name, level, element, figure, hair style, looks, equipment
// and cart; its pose stays.
void CopyLook(THuman& figure, const THuman& source);
// The whole figure standing at screen (x, y); true when it was drawn from a ready set.
bool DrawPreviewFigure(THuman& figure, int32_t x, int32_t y);
// The head close-up at screen (x, y) of the preview's looks, hair style and figure kind, in the
// close-up's own pose: figure kinds 1 and 2 have one.
void DrawPreviewCloseUp(THuman& closeUp, const THuman& preview, int32_t x, int32_t y);
// Once the figure has been drawn, every intervalMs its pose code steps down (0 becomes 7).
void TurnPreview(THuman& figure, bool drawn, double& lastTurn, double intervalMs);

// A colour value's bar, 1 pixel at 0 to 109 at 9.
int32_t SliderBarWidth(int32_t value);
// A slider value one down or up, held in 0..9.
int32_t StepSlider(int32_t value, bool up);
// The frame (a 117 x 24 piece of "form_NewRole_2") at (frameX, frameY) and the bar picture's
// left part for the value at (barX, barY).
void DrawSliderRow(int32_t framePicture, int32_t frameX, int32_t frameY, int32_t barPicture,
                   int32_t barX, int32_t barY, int32_t value);
// The pictures of the three bars, "icon_05" to "icon_07".
std::array<int32_t, 3> SliderBarPictures();

// The style after one step back or forward within first..last, wrapping round; a style outside
// the range steps to the range's first (forward) or last (back); an empty range keeps it.
uint8_t StepStyle(uint8_t style, int32_t first, int32_t last, bool forward);
// The style count a hair or figure animation set keeps from its file's header; 0 without it.
int32_t SetStyleCount(const Trole_show* set);
