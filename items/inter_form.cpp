#include "items/inter_form.h"

TInterForm* InterForm = nullptr;
