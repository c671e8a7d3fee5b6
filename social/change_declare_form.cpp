#include "social/change_declare_form.h"

TPx_ChangeDeclareForm* Px_ChangeDeclareForm = nullptr;
