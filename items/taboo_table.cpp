#include "items/taboo_table.h"

TEp_Taboo* Ep_Taboo = nullptr;
