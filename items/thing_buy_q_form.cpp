/*
 * Holds the one definition of the dialog pointer, null until the loader sets it.
 */
#include "items/thing_buy_q_form.h"

TThingBuyQForm* ThingBuyQForm = nullptr;
