#include "items/announce_form.h"

TQe_AnnounceForm* Qe_AnnounceForm = nullptr;
