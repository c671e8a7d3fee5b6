#pragma once
// The text renderer of the game surface, made for the display component and
// made again after the surfaces were lost.
class TDXDraw;

void InitTextSystem(TDXDraw& dxDraw);
void InitTextColors();
void FreeTextSystem();
