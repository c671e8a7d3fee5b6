/*
 * Reads the count through Form1 here, sparing the header main_window.h.
 */
#include "tests/world/characters/presence_fixture.h"

#include "core/main_window.h"

int presence_test::PresenceTest::MemoLines() {
  return Form1->Memo1->Lines.Count();
}
