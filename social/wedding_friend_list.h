#pragma once
// TPx_WeddingFriendList: the window choosing who receives a wedding
// invitation (global Px_WeddingFriendList, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_WeddingFriendList : public TPx_Form {};

extern TPx_WeddingFriendList* Px_WeddingFriendList;
