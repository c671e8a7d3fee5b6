#include "items/mark_table.h"

TFMark* FMark = nullptr;
