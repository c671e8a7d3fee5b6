#pragma once
// TTq_BlissBagList: bliss-bag list window (global Tq_BlissBagList, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_BlissBagList : public TPx_Form {};

extern TTq_BlissBagList* Tq_BlissBagList;
