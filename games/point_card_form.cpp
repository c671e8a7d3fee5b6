#include "games/point_card_form.h"

TPointCardForm* PointCardForm = nullptr;
