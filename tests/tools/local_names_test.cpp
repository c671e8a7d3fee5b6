/*
 * Checks which names a source text keeps to itself (LocalNames), which names a header gives to the
 * whole program (HeaderNames), and how FindLocalNameClashes brings both together over files on
 * disk. The first two run through tables of code snippets with the set of names expected from
 * each. The clash tests write a small source tree and a list file into a temporary folder; a line
 * of the list pairs a kind with a source path, and names are compared among files of the same
 * kind.
 */
#include "tools/local_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// names is a set, so order is ignored and a function that is both declared and defined appears
// once. A function is named by its signature without parameter names or default values, its type
// tokens set apart by spaces: "const std::string& text, int ms = 3" becomes "const std :: string
// &,int".
struct LocalNamesCase {
  const char* what;
  const char* text;
  std::set<std::string> names;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocalNamesCase; without it a failure would print the struct as raw bytes.
void PrintTo(const LocalNamesCase& c, std::ostream* os) {
  *os << c.what;
}

class LocalNamesOf : public ::testing::TestWithParam<LocalNamesCase> {};

TEST_P(LocalNamesOf, AreFound) {
  EXPECT_EQ(LocalNames(GetParam().text), GetParam().names) << GetParam().what;
}

// A name counts when it comes from an anonymous namespace, is static, or is a constant at file
// scope, since const alone gives internal linkage in C++. Types and aliases count even outside an
// anonymous namespace, but a mere forward declaration such as Later does not. Enumerators of an
// enum class are left out because they are reached through the enum's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalNamesOf,
    ::testing::Values(
        LocalNamesCase{"a function in the anonymous namespace",
                       "namespace {\nint Twice(int a) { return 2 * a; }\n}",
                       {"Twice(int)"}},
        LocalNamesCase{"a static function and its declaration",
                       "static void Tell(const std::string& text, int ms = 3);\n"
                       "static void Tell(const std::string& t, int m) {}",
                       {"Tell(const std :: string &,int)"}},
        LocalNamesCase{
            "a global function has external linkage", "void Shared(int a) {}\nint Count();", {}},
        LocalNamesCase{
            "constants",
            "namespace {\nconstexpr int32_t ShadowStyle = 2;\n}\nconst char Title[] = \"x\";",
            {"ShadowStyle", "Title"}},
        LocalNamesCase{
            "a global variable has external linkage", "int Counter = 0;\nTFoo* Foo = nullptr;", {}},
        LocalNamesCase{"members defined out of their class",
                       "void TFoo::Bar(int a) { int Local = 0; }\nTFoo::TFoo() : x(1) {}\n"
                       "const int TFoo::Limit = 3;",
                       {}},
        LocalNamesCase{"types, aliases and forward declarations",
                       "namespace {\nstruct Case { int a; };\nclass Later;\nusing Rows = "
                       "std::vector<int>;\n}\n"
                       "struct Row final : Base<int> { void F() {} };",
                       {"Case", "Rows", "Row"}},
        LocalNamesCase{"enumerators of an unscoped enum only",
                       "namespace {\nenum Kind : uint8_t { Walk = 1, Run = (1 << 2), Swim };\n"
                       "enum class Mode { Still, Moving };\n}",
                       {"Kind", "Walk", "Run", "Swim", "Mode"}},
        LocalNamesCase{"initializers with braces, lambdas and templates",
                       "namespace {\nconst std::array<int, 2> Table{{1, 2}};\n"
                       "const auto Pick = [](int a) { return a; };\n"
                       "std::function<void(int)> Callback;\n"
                       "template <typename T> T Max(T a, T b) { return a > b ? a : b; }\n}",
                       {"Table", "Pick", "Callback", "Max(T,T)"}},
        LocalNamesCase{"nothing in comments, literals or preprocessor lines",
                       "// namespace { int A = 1; }\n/* static int B; */\n"
                       "std::string Text = \"namespace { int C; }\";\n"
                       "#define STATIC_D static int D = 1;\n"
                       "std::string Raw = R\"x(static int E;)x\";",
                       {}},
        LocalNamesCase{"test macros name nothing",
                       "TEST(Suite, Case) { int Local = 1; }\n"
                       "INSTANTIATE_TEST_SUITE_P(All, Param, ::testing::Values(1, 2));",
                       {}},
        LocalNamesCase{
            "named namespaces count as the file's scope",
            "namespace outer {\nnamespace {\nint Inner = 1;\n}\nstatic int Outer = 2;\n}",
            {"Inner", "Outer"}}));

class HeaderNamesOf : public ::testing::TestWithParam<LocalNamesCase> {};

TEST_P(HeaderNamesOf, AreFound) {
  EXPECT_EQ(HeaderNames(GetParam().text), GetParam().names) << GetParam().what;
}

// The reverse of the cases above: extern variables and non-static functions at global scope count,
// while static functions and names inside a namespace do not. A struct gives its own name but not
// its members, so TBox appears without Draw or Count.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderNamesOf,
    ::testing::Values(
        LocalNamesCase{
            "functions, inline ones and templates",
            "bool LocalInFight();\nvoid Tell(const std::string& text, uint32_t ms = 3);\n"
            "inline int Twice(int a) { return 2 * a; }\n"
            "template <typename T> T Max(T a, T b);",
            {"LocalInFight()", "Tell(const std :: string &,uint32_t)", "Twice(int)", "Max(T,T)"}},
        LocalNamesCase{
            "variables, constants, types, aliases and enumerators",
            "extern uint16_t ScreenWidth;\nextern TFoo* Foo;\n"
            "constexpr int GridTileSize = 40;\nstruct TRow { int a; };\n"
            "using Rows = std::vector<TRow>;\nenum Kind { Walk, Run };\n"
            "enum class Mode { Still };",
            {"ScreenWidth", "Foo", "GridTileSize", "TRow", "Rows", "Kind", "Walk", "Run", "Mode"}},
        LocalNamesCase{"nothing of a namespace, a file's own, a class's or a declaration ahead",
                       "namespace client { bool Inner(); }\nnamespace {\nint Hidden = 1;\n}\n"
                       "static int Own(int a) { return a; }\nclass TLater;\n"
                       "struct TBox { void Draw(); static int Count; };\n"
                       "enum class TKind : uint8_t;\n"
                       "extern \"C\" { int CFunc(); }",
                       {"TBox"}}));

class LocalNameClashes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so that tests of this fixture do not share a folder.
    root_ = std::filesystem::temp_directory_path() /
            ("local_names_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left, since a stale file could change the
    // result.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "lib");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // finder reads it.
    std::ofstream(root_ / rel) << text;
  }
  std::filesystem::path root_;
};

TEST_F(LocalNameClashes, APlantedPairOfOneKindIsFoundAndOverloadsAreNot) {
  Write(
      "lib/a.cpp",
      "namespace {\nconstexpr int StandPose = 8;\nvoid PrintTo(const A& a, std::ostream* o) {}\n}");
  Write(
      "lib/b.cpp",
      "namespace {\nconstexpr int StandPose = 8;\nvoid PrintTo(const B& b, std::ostream* o) {}\n}");
  Write("lib/c.cpp", "namespace {\nconstexpr int StandPose = 8;\n}");
  // a and b may share a batch; c is of another kind (it reaches other headers).
  Write("clientlib.txt", "lib_human lib/a.cpp\nlib_human lib/b.cpp\nlib lib/c.cpp\n");
  std::vector<std::string> missing;
  // StandPose is planted three times but clashes once, between a and b, because c is listed under
  // the kind lib. The two PrintTo functions differ in their parameter type, so their signatures
  // differ. The reported kind joins the list file's stem and the kind in the line:
  // "clientlib:lib_human".
  const std::vector<LocalNameClash> clashes =
      FindLocalNameClashes(root_.string(), {(root_ / "clientlib.txt").string()}, missing);
  EXPECT_TRUE(missing.empty());
  ASSERT_EQ(clashes.size(), 1u);
  EXPECT_EQ(clashes[0].Kind, "clientlib:lib_human");
  EXPECT_EQ(clashes[0].Name, "StandPose");
  EXPECT_EQ(clashes[0].Files, (std::vector<std::string>{"lib/a.cpp", "lib/b.cpp"}));
}

// In a batch, a file's own name meets the same name that a header declares for the whole
// program when a file before it includes that header.
TEST_F(LocalNameClashes, AFileLocalNameThatAHeaderOfItsKindDeclaresIsFound) {
  Write("lib/frame.h", "#pragma once\nbool InFight();\nextern int ScreenWidth;\nint Other();\n");
  Write("lib/wrap.h", "#pragma once\n#include \"lib/frame.h\"\n");
  // This file includes nothing, so the clash exists only through the headers that b and c bring
  // into its kind. InFight(int) has another signature than the header's InFight() and is not
  // reported.
  Write("lib/a.cpp",
        "namespace {\nbool InFight() { return false; }\nbool InFight(int) { return true; }\n"
        "constexpr int ScreenWidth = 800;\n}");
  // b reaches the header through another; c includes it itself and keeps a name of its own.
  Write("lib/b.cpp", "#include \"lib/wrap.h\"\nvoid B() {}\n");
  Write("lib/c.cpp", "#include \"lib/frame.h\"\nnamespace {\nint Own = 1;\n}");
  // d, of another kind, has the same name as a, but no file of its kind reaches the header.
  Write("lib/d.cpp", "namespace {\nbool InFight() { return false; }\n}");
  Write("clientlib.txt",
        "lib_human lib/a.cpp\nlib_human lib/b.cpp\nlib_human lib/c.cpp\nlib lib/d.cpp\n");
  std::vector<std::string> missing;
  const std::vector<LocalNameClash> clashes =
      FindLocalNameClashes(root_.string(), {(root_ / "clientlib.txt").string()}, missing);
  // Checked first, because an unread file would contribute no names and distort the clashes below.
  EXPECT_TRUE(missing.empty());
  ASSERT_EQ(clashes.size(), 2u);
  EXPECT_EQ(clashes[0].Kind, "clientlib:lib_human");
  EXPECT_EQ(clashes[0].Name, "InFight()");
  EXPECT_EQ(clashes[0].Files, (std::vector<std::string>{"lib/a.cpp", "lib/frame.h"}));
  EXPECT_EQ(clashes[1].Name, "ScreenWidth");
  EXPECT_EQ(clashes[1].Files, (std::vector<std::string>{"lib/a.cpp", "lib/frame.h"}));
}

// The path is returned as the list spells it, relative to the root, and the unreadable file yields
// no clash.
TEST_F(LocalNameClashes, AFileThatCannotBeReadIsReported) {
  Write("test_world.txt", "gr_basic lib/gone.cpp\n");
  std::vector<std::string> missing;
  EXPECT_TRUE(
      FindLocalNameClashes(root_.string(), {(root_ / "test_world.txt").string()}, missing).empty());
  EXPECT_EQ(missing, (std::vector<std::string>{"lib/gone.cpp"}));
}

}  // namespace
