// Finds the names a C++ file keeps to itself (anonymous namespace, static,
// const at namespace scope), for the check that no two files of one unity
// batch kind define the same one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The file-local names that the text of one C++ file defines: functions,
// variables, types, aliases and unscoped enumerators declared directly in an
// anonymous namespace, and static or const definitions at namespace scope.
// A function is named with its parameter types, since overloads of one name
// may stand side by side. A lexical scan, not a parse: comments, literals and
// preprocessor lines are skipped, members and function bodies are never
// looked into.
std::set<std::string> LocalNames(const std::string& text);

// The names a header declares for the whole program, in the same forms: functions, variables,
// constants, types, aliases and unscoped enumerators outside every namespace, neither static
// nor in an anonymous namespace.
std::set<std::string> HeaderNames(const std::string& text);

// One clash: a name that two or more files of the same kind define.
struct LocalNameClash {
  std::string Kind;
  std::string Name;
  std::vector<std::string> Files;
};

// Reads manifests of "kind path" lines (the batch lists the build writes),
// reads each path below root, and returns every name defined by two files of
// one kind, and every file-local name that a header another file of the kind
// reaches through its quoted includes declares for the whole program (the
// clash then lists the file and the header). Files that cannot be read are
// reported in missing.
std::vector<LocalNameClash> FindLocalNameClashes(const std::string& root,
                                                 const std::vector<std::string>& manifests,
                                                 std::vector<std::string>& missing);
