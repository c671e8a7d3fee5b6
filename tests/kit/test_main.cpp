// The main of every test program: GoogleTest's, with one listener that fails a
// test for each exception the client swallowed in it without the test
// expecting it (tests/kit/swallowed_check.h).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "tests/kit/swallowed_check.h"

namespace {
// The software GL driver that the real display's renderer loads keeps a few
// allocations for as long as it is loaded, and it is unloaded when the video
// system shuts down; by the time the leak report runs, nothing can name
// them, so no suppression could match. Held loaded for the whole process,
// they stay named and tests/lsan.supp suppresses them like the other
// toolkits' one-time allocations.
void KeepGlDriverLoaded() {
  for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(driver, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
}

class SwallowedExceptionsListener : public testing::EmptyTestEventListener {
  // What was swallowed between tests (a suite's set-up, a thread that ran on)
  // fails the next test, said to be from before it began.
  void OnTestStart(const testing::TestInfo& test) override {
    CheckSwallowedAt(test.file(), test.line(), "before this test began");
  }
  void OnTestEnd(const testing::TestInfo& test) override {
    CheckSwallowedAt(test.file(), test.line(), "in this test");
  }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override {
    CheckSwallowedAt(__FILE__, __LINE__, "after the last test of " + std::string(suite.name()));
  }
};
}  // namespace

int main(int argc, char** argv) {
  KeepGlDriverLoaded();
  testing::InitGoogleTest(&argc, argv);
  // Appended after the result printer: at a test's end it runs first, so the
  // failures it adds are printed with the test.
  testing::UnitTest::GetInstance()->listeners().Append(new SwallowedExceptionsListener);
  return RUN_ALL_TESTS();
}
