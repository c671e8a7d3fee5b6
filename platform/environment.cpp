/*
 * Copies getenv's text, checking for null before building a string.
 */
#include "platform/environment.h"

#include <cstdlib>

std::string GetEnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}
