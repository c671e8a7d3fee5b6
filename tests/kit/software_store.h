#pragma once
// A picture store on a headless display whose software blits go into a
// buffer of the display's size, as the game's frame buffer: the blitting
// library set up for RGB565 with colour key 0, the display made, the buffer
// filled with one pixel value, and the store's surface budget the game's.
#include <cstdint>
#include <vector>

class TDXDraw;
class TPx_CachePicDB;

void StartSoftwareStore(TDXDraw& draw, TPx_CachePicDB& store, std::vector<uint16_t>& buffer,
                        uint16_t fill);
