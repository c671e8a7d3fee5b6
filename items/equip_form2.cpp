#include "items/equip_form2.h"

#include "media/picture_store.h"

TPx_EquipForm2* Px_EquipForm2 = nullptr;

TPx_EquipForm2::TPx_EquipForm2() {
  if (!PicDB) return;
  BarFramePicture = PicDB->GetIndex("icon_transition1");
  BarFillPicture = PicDB->GetIndex("icon_transition2");
}
