#include "platform/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Environment, AnswersTheValueOrEmpty) {
  setenv("CLIENT_TEST_VARIABLE", "zh_CN.UTF-8", 1);
  EXPECT_EQ(GetEnvironmentVariable("CLIENT_TEST_VARIABLE"), "zh_CN.UTF-8");
  unsetenv("CLIENT_TEST_VARIABLE");
  EXPECT_EQ(GetEnvironmentVariable("CLIENT_TEST_VARIABLE"), "");
}

}  // namespace
