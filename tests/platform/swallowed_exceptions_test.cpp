// Exceptions the client swallows are noted, and the kit fails the test that
// let one happen unless it declared it. The kit's check runs under
// GoogleTest's failure catcher here, so that the tests of the check pass.
#include "platform/swallowed_exceptions.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "tests/kit/swallowed_check.h"

namespace {

struct SwallowedExceptions : ::testing::Test {
  TApplication app;
  void SetUp() override { Application = &app; }
  void TearDown() override { Application = nullptr; }

  // What a half-built class does: it throws from a handler the loop runs.
  void ThrowInTheLoop() {
    app.Post([] { throw std::logic_error("Not built yet: TPx_Example::Draw"); });
    app.ProcessMessages();
  }
};

TEST_F(SwallowedExceptions, OneReachingTheLoopFailsTheTestWithWhereAndWhat) {
  int handled = 0;
  app.OnException = [&](std::exception_ptr) { ++handled; };
  ThrowInTheLoop();
  EXPECT_EQ(handled, 1) << "the loop's handler still hears of it";
  EXPECT_NONFATAL_FAILURE(
      CheckSwallowed(),
      "caught in TApplication::HandleException: Not built yet: TPx_Example::Draw");
  CheckSwallowed();  // told once: the check forgets what it reported
}

TEST_F(SwallowedExceptions, OneThatIsNoStdExceptionIsNamedByAFixedText) {
  app.Post([] { throw 42; });
  app.ProcessMessages();
  EXPECT_NONFATAL_FAILURE(CheckSwallowed(), "an exception that is not a std::exception");
}

TEST_F(SwallowedExceptions, AHandlerThatThrowsInTurnIsNotedToo) {
  app.OnException = [](std::exception_ptr) { throw std::runtime_error("in the handler"); };
  ThrowInTheLoop();
  const std::vector<TSwallowedException> noted = TakeSwallowed();
  ASSERT_EQ(noted.size(), 2u);
  EXPECT_EQ(noted[0].Where, "TApplication::HandleException");
  EXPECT_EQ(noted[1].What, "in the handler");
}

TEST_F(SwallowedExceptions, ADeclaredOneGoesToTheInnermostScopeItMatches) {
  {
    ExpectSwallowed outer("TPx_Example", 1);
    {
      ExpectSwallowed other("no such text", 0);
      ThrowInTheLoop();
      EXPECT_EQ(other.Seen(), 0u);
    }
    {
      ExpectSwallowed inner("HandleException", 1);
      ThrowInTheLoop();
    }
    EXPECT_EQ(outer.Seen(), 1u);
  }
  EXPECT_NONFATAL_FAILURE(
      { ExpectSwallowed expected("never thrown"); },
      "expected one or more swallowed exceptions matching \"never thrown\", saw 0");
}

TEST_F(SwallowedExceptions, ADeclarationWithACountFailsOnAnyOtherCount) {
  EXPECT_NONFATAL_FAILURE(
      {
        ExpectSwallowed expected("TPx_Example", 2);
        app.Post([] { throw std::logic_error("Not built yet: TPx_Example::Draw"); });
        app.ProcessMessages();
      },
      "expected 2 swallowed exceptions matching \"TPx_Example\", saw 1");
}

TEST_F(SwallowedExceptions, OneFromBeforeTheDeclarationIsNotTakenByIt) {
  ThrowInTheLoop();
  ExpectSwallowed later("TPx_Example", 0);
  EXPECT_NONFATAL_FAILURE(CheckSwallowed(), "TPx_Example::Draw");
}

// The loader thread notes what it catches and hands it to the loop, whose
// handler sees the same exception again: it is listed once, where it was first
// caught. Threads may note at the same time.
TEST_F(SwallowedExceptions, OneHandedOnIsListedOnceAndThreadsMayNote) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < 3; ++i) {
        try {
          throw std::runtime_error("loader " + std::to_string(t));
        } catch (...) {
          NoteSwallowed("TLoadingThread::Execute", std::current_exception());
          auto error = std::current_exception();
          app.Post([this, error] { app.HandleException(error); });
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  app.ProcessMessages();
  const std::vector<TSwallowedException> noted = TakeSwallowed();
  ASSERT_EQ(noted.size(), 12u);
  for (const TSwallowedException& e : noted) EXPECT_EQ(e.Where, "TLoadingThread::Execute");
}

}  // namespace
