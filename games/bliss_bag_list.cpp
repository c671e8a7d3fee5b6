#include "games/bliss_bag_list.h"

TTq_BlissBagList* Tq_BlissBagList = nullptr;
