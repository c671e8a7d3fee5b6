#pragma once
// TYm_OfficerView: the officer posts window (global Ym_OfficerView, made by
// the start-up loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TYm_OfficerView : public TPx_Form {
 public:
  // The numbers of the player's officer posts, in the list's order (request 5/6).
  std::vector<uint8_t> Posts;
  // Server messages, each handed the whole body; none changes anything yet.
  void SetPostsFromServer(const std::string&) {}
  // Empties the player's post list; none is kept yet.
  void Clear() {}
  // Not built yet: an event NPC's id offered after an event step; no post is kept, so none is
  // added.
  void AddPost(int32_t, bool) {}
};

extern TYm_OfficerView* Ym_OfficerView;
