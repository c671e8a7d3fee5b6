#include "media/text_system.h"

// The renderer has no fonts or glyph surfaces of its own yet; there is
// nothing to make or free.
void InitTextSystem(TDXDraw&) {}
void InitTextColors() {}
void FreeTextSystem() {}
