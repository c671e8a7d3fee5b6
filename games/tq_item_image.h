#pragma once
// TTq_ItemImage: the item cell of the feature menus, the mechanism box's crystal stones among
// them. Under the mouse it gets the crystal stone pop-up instead of the item pop-up.
#include "ui/item_image.h"

class TTq_ItemImage : public TPx_ItemImage {
 public:
  using TPx_ItemImage::TPx_ItemImage;
};
