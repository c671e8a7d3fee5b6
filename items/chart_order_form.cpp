#include "items/chart_order_form.h"

TQe_ChartOrderForm* Qe_ChartOrderForm = nullptr;
