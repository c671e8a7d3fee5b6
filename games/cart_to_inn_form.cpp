#include "games/cart_to_inn_form.h"

#include "platform/clock.h"

TLv_CartToInnForm* Lv_CartToInnForm = nullptr;

void TLv_CartToInnForm::StartTimer() {
  StartStamp = GetTickCount();
  Waiting = 0;
}
