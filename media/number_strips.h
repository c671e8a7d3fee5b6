#pragma once
// Numbers and large Latin letters drawn from picture strips of the picture
// store instead of the font: digit strips hold "0" to "9" side by side, letter
// strips hold "A" to "Z" or "a" to "z" one below the other. Each character's
// cell is scaled onto its drawn size, either into the store's target buffer
// (Software) or onto the back surface; a character that would not lie wholly
// on the 800 x 600 screen is left out.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t NumberStripCount = 13;
constexpr int32_t NumberSizeCount = 10;

// Picture indexes of the strips, -1 (nothing drawn) until they are looked up.
extern std::array<int32_t, NumberStripCount> NumberPictures;
// Capitals and small letters of three colours: entry Colour holds the
// capitals, Colour + 1 the small letters.
extern std::array<int32_t, 6> WordPictures;

void LoadNumberPictures();
void LoadWordPictures();

// The decimal digits of Value (a negative value without its sign) from
// strip Strip (0 to 12) in size Size (0 to 9). With Centre sizes 0 to 6 are
// centred on X and sizes 7 to 9 end at X.
void DrawNumber(int32_t X, int32_t Y, int32_t Value, uint8_t Strip, uint8_t Size, bool Centre,
                bool Software);
// The same, not centred, on the back surface, right-aligned so that its last digit starts at X,
// DigitWidth pixels a digit.
void DrawNumberEndingAt(int32_t X, int32_t Y, int32_t Value, uint8_t Strip, uint8_t Size,
                        int32_t DigitWidth);

// The letters of Text in colour Colour (0, 2 or 4) scaled by Scale, each
// character StepX, StepY further on (any other character leaves its step
// empty); with Centre the whole run is centred on (X, Y).
void DrawLetterText(int32_t X, int32_t Y, const std::string& Text, uint8_t Colour, float Scale,
                    int32_t StepX, int32_t StepY, bool Centre, bool Software);
