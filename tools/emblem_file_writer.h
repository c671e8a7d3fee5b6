#pragma once
// Writes the army emblem file of a server (user\Server<n>\AllOrgEnsign.dat: 296-byte records of
// army id, 288 pixel bytes, version and three reserved bytes) and the emblem replies 39/31
// (army ids and versions) and 39/32 (ids, versions and pixels).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TEmblemFixture {
  uint32_t ArmyId = 0;
  uint8_t Version = 0;
  std::array<uint8_t, 288> Pixels{};
};

// Every pixel of the emblem in the colour 0..15.
std::array<uint8_t, 288> SolidEmblemPixels(uint8_t colour);
// The emblem every 288 bytes 255: not yet received.
std::array<uint8_t, 288> BlankEmblemPixels();

std::string EmblemFileBytes(const std::vector<TEmblemFixture>& records);
std::string EmblemListBody(const std::vector<TEmblemFixture>& armies);
std::string EmblemDataBody(const std::vector<TEmblemFixture>& armies);

// An emblem sample file (user\<name>.ens): the 288 pixel bytes, nothing else.
std::string EnsignFileBytes(const std::array<uint8_t, 288>& pixels);
