#include "ui/drag_item.h"

TPx_DragItem* Px_DragItem = nullptr;
