#include "items/thing_sale_form.h"

TThingSaleForm* ThingSaleForm = nullptr;
