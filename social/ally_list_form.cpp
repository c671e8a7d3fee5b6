#include "social/ally_list_form.h"

TPx_AllyListForm* Px_AllyListForm = nullptr;
