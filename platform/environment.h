#pragma once
// The process environment, read only here so that the client's folders never
// reach the operating system themselves.
#include <string>

// The value of the environment variable name; empty when it is unset.
std::string GetEnvironmentVariable(const std::string& name);
