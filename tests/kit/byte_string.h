#pragma once
// Byte strings spelled out as lists of numbers (0 to 255), as the tests write
// wire bodies and file bytes.
#include <initializer_list>
#include <string>

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(char(b));
  return s;
}
