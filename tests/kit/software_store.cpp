#include "tests/kit/software_store.h"

#include "media/picture_store.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"

void StartSoftwareStore(TDXDraw& draw, TPx_CachePicDB& store, std::vector<uint16_t>& buffer,
                        uint16_t fill) {
  fv_Init(0);
  fv_CheckMMX_Bit16(1);
  draw.Initialize();
  buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight()), fill);
  store.SetDXDraw(&draw);
  store.SetTargetBuffer(buffer.data());
  store.BudgetBytes = 1638400;
}
