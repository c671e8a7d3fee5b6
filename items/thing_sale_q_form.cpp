/*
 * Holds the one definition of the dialog pointer, null until the loader sets it.
 */
#include "items/thing_sale_q_form.h"

TThingSaleQForm* ThingSaleQForm = nullptr;
