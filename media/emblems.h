#pragma once
// Army emblems and the client's fixed colour lists.
//
// An emblem is 24 x 24 pixels of 4-bit indexes into a 16-colour palette,
// 288 bytes, numbered column by column (pixel n = x x 24 + y), two to a
// byte with the even pixel in the high half. Index 15 (colour 0) is
// transparent.
#include <array>
#include <cstdint>
#include <string>

class TDirectDrawSurface;

constexpr int32_t EnsignSide = 24;
constexpr int32_t EnsignPixels = EnsignSide * EnsignSide;
constexpr size_t EnsignBytes = EnsignPixels / 2;

using TEnsign = std::array<uint8_t, EnsignBytes>;

// All 0 (nothing of an emblem drawn) until InitEnsignPalette.
extern std::array<uint16_t, 16> EnsignPalette;
void InitEnsignPalette();

// Pixels outside 0 to 575 read as 0 and are not written.
uint8_t GetEnsignPixel(const TEnsign& Emblem, int32_t n);
void SetEnsignPixel(TEnsign& Emblem, int32_t n, uint8_t Value);

// False for a missing file, Emblem left alone; a file shorter than an
// emblem throws EFileError.
bool LoadEnsign(const std::string& FileName, TEnsign& Emblem);
// Throws EFileError when the file cannot be written.
void SaveEnsign(const std::string& FileName, const TEnsign& Emblem);

// The emblem's visible pixels at (X, Y), clipped to the target. Pitch in
// bytes. A surface that cannot be locked gets nothing.
void DrawEnsign(const TEnsign& Emblem, TDirectDrawSurface* Surface, int32_t X, int32_t Y);
void DrawEnsignToBuffer(int32_t TargetWidth, int32_t TargetHeight, const TEnsign& Emblem,
                        uint16_t* Pixels, int32_t Pitch, int32_t X, int32_t Y);

// The client's list of 54 colours; 0 above 53.
uint16_t ColorByIndex(uint8_t Index);

// The colours of the text colour numbers 0 to 10, filled by InitTextColors.
extern std::array<uint16_t, 11> TextColors;
void InitTextColors();
