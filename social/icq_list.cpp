#include "social/icq_list.h"

TVu_ICQList* Vu_ICQList = nullptr;
