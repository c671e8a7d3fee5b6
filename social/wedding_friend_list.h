#pragma once
// TPx_WeddingFriendList: the window choosing who receives a wedding
// invitation (global Px_WeddingFriendList, made by the start-up loader).
#include <string>
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_WeddingFriendList : public TPx_Form {
 public:
  // Not built yet: the invitation list the window composes for request 45/1.
  std::string RequestText;
};

extern TPx_WeddingFriendList* Px_WeddingFriendList;
