#include "core/input_device.h"

TPx_HInputDevice* Px_HInputDevice = nullptr;
