/*
 * Builds package files byte by byte, opens each through THx_WmgData and compares the directory it
 * reads, and the offsets it answers, with expected values. One parameterized body runs over a
 * table of cases, each carrying the file's bytes, the names expected and the lookups to try. Two
 * separate tests cover a package that does not exist and one with a large body whose entry sizes
 * are checked too. In each test the ProgramFolder exists before a path is built from AppPath.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "media/wmg_data.h"
#include "platform/files.h"
#include "tools/mmg_writer.h"
#include "tools/program_folder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// A name to ask for and the offset GetOffset must give. A name the directory lacks is answered
// with 0, as 28.Map shows, and that is also the true offset of a first entry, so an expected 0
// says little without the check of the names.
struct TLookup {
  std::string name;
  uint32_t offset;
};

struct TPackageCase {
  // Also becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* what;
  std::vector<uint8_t> file;
  std::vector<std::string> names;  // the directory as read
  std::vector<TLookup> lookups;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by its label
// instead of dumping the bytes of the struct.
void PrintTo(const TPackageCase& c, std::ostream* os) {
  *os << c.what;
}

// GoogleTest builds a new fixture for each case, so no case sees the Ground.MMG that another one
// wrote.
class WmgDataTest : public ::testing::TestWithParam<TPackageCase> {
 protected:
  ProgramFolder folder_;
};

TEST_P(WmgDataTest, ReadsTheDirectoryAndAnswersOffsets) {
  const TPackageCase& c = GetParam();
  folder_.Write("Data\\Ground.MMG", c.file);
  // The program builds the path Windows-style, in whatever case.
  const THx_WmgData package(AppPath + "DATA\\ground.mmg");
  EXPECT_EQ(package.Names.Strings, c.names);
  // One entry is expected per name, so a refused package must leave both lists empty, not just the
  // names.
  ASSERT_EQ(package.Entries.size(), c.names.size());
  for (const TLookup& l : c.lookups) EXPECT_EQ(package.GetOffset(l.name), l.offset) << l.name;
}

// Each offset is the sum of the sizes before it: 0, then 5, then 5 + 6 = 11, then 11 + 5 = 16.
const std::vector<MmgMember> Maps = {
    {"1.Map", Bytes("first")},    // offset 0
    {"27.Map", Bytes("second")},  // offset 5
    {"1.MAP", Bytes("third")},    // offset 11: same name as the first, other case
    {"300.Map", Bytes("")},       // offset 16, empty
};

// MmgPackage works the directory out from the members, while MmgFile takes entries as given, so a
// case can state offsets, a length byte or a count that do not fit the file. In lengthAbove20 the
// byte says 200 but the name stops at 20 bytes, the 8 letters and 12 zeros; that is not equal to
// "long.Map", so the lookup gives 0 and not the entry's 9.
INSTANTIATE_TEST_SUITE_P(
    Packages, WmgDataTest,
    ::testing::Values(TPackageCase{"count0", {0, 0}, {}, {{"1.Map", 0}, {"", 0}}},
                      TPackageCase{"count0AfterData",
                                   MmgFile(Bytes("data before an empty directory"), {}),
                                   {},
                                   {{"1.Map", 0}}},
                      TPackageCase{"maps",
                                   MmgPackage(Maps),
                                   {"1.Map", "27.Map", "1.MAP", "300.Map"},
                                   {{"27.Map", 5}, {"27.map", 5}, {"300.MAP", 16}, {"28.Map", 0}}},
                      // The earlier of two equal names wins, whatever the case of either.
                      TPackageCase{
                          "duplicates",
                          MmgFile(Bytes("0123456789"), {{"9.wem", 4, 2, {}}, {"9.WEM", 8, 2, {}}}),
                          {"9.wem", "9.WEM"},
                          {{"9.WEM", 4}, {"9.wem", 4}}},
                      TPackageCase{"fullLengthName",
                                   MmgFile({}, {{"12345678901234567890", 77, 1, {}}}),
                                   {"12345678901234567890"},
                                   {{"12345678901234567890", 77}}},
                      // A length byte above 20 does not take the offset's bytes into the name.
                      TPackageCase{"lengthAbove20",
                                   MmgFile({}, {{"long.Map", 9, 1, uint8_t(200)}}),
                                   {std::string("long.Map") + std::string(12, '\0')},
                                   {{"long.Map", 0}}},
                      // Offsets are unsigned and taken as written, even past the file.
                      TPackageCase{"offsetsAsWritten",
                                   MmgFile({}, {{"a", 0xFFFFFFF0u, 16, {}}}),
                                   {"a"},
                                   {{"A", 0xFFFFFFF0u}}},
                      // Malformed packages leave the directory empty.
                      TPackageCase{"oneByte", {7}, {}, {{"1.Map", 0}}},
                      TPackageCase{"empty", {}, {}, {{"1.Map", 0}}},
                      TPackageCase{"countPastTheFile",
                                   MmgFile({}, {{"1.Map", 3, 1, {}}}, uint16_t(2)),
                                   {},
                                   {{"1.Map", 0}}},
                      TPackageCase{"countAll", {0xFF, 0xFF}, {}, {{"1.Map", 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

// Opening must not throw: the object stands with no entries and answers 0 as for an unknown name.
TEST(WmgDataFile, AMissingPackageHasAnEmptyDirectory) {
  ProgramFolder folder;
  const THx_WmgData package(AppPath + "Data\\Wem.MMG");
  EXPECT_EQ(package.Names.Count(), 0);
  EXPECT_EQ(package.GetOffset("1.wem"), 0u);
}

TEST(WmgDataFile, KeepsSizesAndReadsOnlyTheTail) {
  ProgramFolder folder;
  // A large body before the directory: the directory lies at the end.
  std::vector<MmgMember> members = {{"big.wem", std::vector<uint8_t>(1 << 20, 0xAB)},
                                    {"7.wem", Bytes("seven")}};
  folder.Write("Data\\Wem.MMG", MmgPackage(members));
  const THx_WmgData package(AppPath + "Data\\Wem.MMG");
  ASSERT_EQ(package.Entries.size(), 2u);
  EXPECT_EQ(package.Entries[0].Size, 1u << 20);
  // Bodies lie back to back from offset 0, so the second starts where the first one's 1 << 20 =
  // 1048576 bytes end.
  EXPECT_EQ(package.Entries[1].Offset, 1u << 20);
  EXPECT_EQ(package.Entries[1].Size, 5u);
  EXPECT_EQ(package.GetOffset("7.WEM"), 1u << 20);
}

}  // namespace
