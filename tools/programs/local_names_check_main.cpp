// Fails when two files that may share a unity batch define the same
// file-local name, or a file defines one that a header another file of its
// batch kind includes declares for the whole program: under another cut of
// the batches they would meet in one translation unit. Reads the batch lists
// the build writes.
// Usage: local_names_check <source root> <batch list or folder of them>...
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/local_names.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <source root> <batch list>...\n", argv[0]);
    return 2;
  }
  std::vector<std::string> manifests;
  for (int i = 2; i < argc; ++i) {
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto& e : std::filesystem::directory_iterator(argv[i])) {
        if (e.path().extension() == ".txt") manifests.push_back(e.path().string());
      }
    } else {
      manifests.emplace_back(argv[i]);
    }
  }
  std::vector<std::string> missing;
  const std::vector<LocalNameClash> clashes = FindLocalNameClashes(argv[1], manifests, missing);
  for (const std::string& m : missing) std::fprintf(stderr, "cannot read %s\n", m.c_str());
  for (const LocalNameClash& c : clashes) {
    const bool header = c.Files.size() == 2 && c.Files[1].ends_with(".h");
    if (header) {
      std::fprintf(stderr, "%s: '%s' is defined file-locally by %s and declared by %s\n",
                   c.Kind.c_str(), c.Name.c_str(), c.Files[0].c_str(), c.Files[1].c_str());
      continue;
    }
    std::fprintf(stderr, "%s: '%s' is defined file-locally by", c.Kind.c_str(), c.Name.c_str());
    for (const std::string& f : c.Files) std::fprintf(stderr, " %s", f.c_str());
    std::fprintf(stderr, "\n");
  }
  if (!clashes.empty() || !missing.empty()) return 1;
  std::printf(
      "no file-local name is defined twice in one batch kind, nor declared by a header of its "
      "kind (%zu lists)\n",
      manifests.size());
  return 0;
}
