#include "tests/kit/owned_test.h"

#include "tests/kit/local_player.h"

void TOwnedTest::TearDown() {
  FreeOwned();
}

void TOwnedTest::FreeOwned() {
  while (!steps_.empty()) {
    std::function<void()> step = std::move(steps_.back());
    steps_.pop_back();
    step();
  }
}

void TOwnedTest::OwnLocalPlayer() {
  MakeLocalPlayer();
  AtTearDown(FreeLocalPlayer);
}

void TOwnedTest::AtTearDown(std::function<void()> step) {
  steps_.push_back(std::move(step));
}
