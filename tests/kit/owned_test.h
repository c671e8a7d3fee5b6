#pragma once
// TOwnedTest: the fixture base whose tests make the owners behind the client's globals through
// Own and leave the freeing to it: TearDown frees them, the last made first, and empties each
// global again, the local player included, so that the next test of the process finds none.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class TOwnedTest : public ::testing::Test {
 protected:
  // A fixture that overrides TearDown calls this one after its own steps.
  void TearDown() override;

  // Makes the owner from the arguments into its global; TearDown frees it and empties the
  // global.
  template <typename T, typename... Args>
  T& Own(T*& global, Args&&... args) {
    global = new T(std::forward<Args>(args)...);
    AtTearDown([&global] {
      delete global;
      global = nullptr;
    });
    return *global;
  }
  // The local player (global Player), made as a new player is; a test that looks into it
  // includes world/player/player.h itself.
  void OwnLocalPlayer();
  // Frees what Own made and runs the steps now, the last first, as TearDown does: a test of
  // what happens without the owners.
  void FreeOwned();
  // A step for TearDown, run in the same reverse order as the frees: a table emptied, a
  // setting put back.
  void AtTearDown(std::function<void()> step);

 private:
  std::vector<std::function<void()>> steps_;
};
