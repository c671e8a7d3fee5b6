#!/usr/bin/env bash
# Writes docs/files.md, the index of the tree's headers: per folder (sorted
# by folder, then by name), each header with the classes it declares, the
# first sentence of its first comment and the .cpp files that define members
# of its classes. With
# --check it writes nothing and fails when docs/files.md differs from the
# tree (CI runs that), or when a header has no comment of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
index=docs/files.md

# Tracked headers and new ones not yet added, as they stand in the tree.
mapfile -t headers < <(git ls-files --cached --others --exclude-standard '*.h' |
  while read -r f; do [ -f "$f" ] && echo "$f"; done | LC_ALL=C sort -u |
  awk '{ d = $0; if (!sub(/\/[^\/]*$/, "", d)) d = "."; print d "\t" $0 }' |
  LC_ALL=C sort -t "$(printf '\t')" -k1,1 -k2,2 | cut -f2)

# "Class<TAB>file" for every member a .cpp file defines (a line that starts
# at the margin and ends its name with "Class::member(").
defs=$(mktemp)
trap 'rm -f "$defs"' EXIT
git ls-files --cached --others --exclude-standard '*.cpp' | while read -r f; do [ -f "$f" ] && echo "$f"; done |
  xargs -r grep -H -o -E '^[A-Za-z_][^/(;]*[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(' |
  sed -E 's/^([^:]*):(.*[^A-Za-z0-9_])?([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\($/\3\t\1/' |
  LC_ALL=C sort -u >"$defs"

generate() {
  cat <<'EOF'
# Files

The tree's headers by folder: the classes each declares and the first
sentence of its own comment. Written by `tools/files-index.sh` from the headers themselves;
do not edit it by hand, run `bash tools/files-index.sh` after adding,
renaming or describing a header (CI fails while this file differs from the
tree). Some files are named for their role rather than their class
(`core/login_window.h` holds `TPx_IDPassored`): search here for the class.
EOF
  awk -v defs="$defs" '
    function flush() {
      if (file == "") return
      if (first == "") { missing = missing "\n  " file }
      dir = file; sub(/\/[^\/]*$/, "", dir)
      if (dir == file) dir = "."
      if (dir != lastdir) {
        printf "\n## `%s/`\n\n| Header | Classes | What | Defined in |\n|---|---|---|---|\n", dir
        lastdir = dir
      }
      name = file; sub(/.*\//, "", name)
      gsub(/\|/, "\\|", first)
      # The files that define members of the header'"'"'s classes.
      split("", seen)
      where = ""
      for (i = 1; i <= nnames; i++) {
        c = names[i]
        if (!(c in files)) continue
        m = split(files[c], list, " ")
        for (j = 1; j <= m; j++) {
          if (list[j] in seen) continue
          seen[list[j]] = 1
          where = where == "" ? "`" list[j] "`" : where ", `" list[j] "`"
        }
      }
      printf "| `%s` | %s | %s | %s |\n", name, classes, first, where
    }
    BEGIN {
      while ((getline line < defs) > 0) {
        split(line, f, "\t")
        files[f[1]] = (f[1] in files) ? files[f[1]] " " f[2] : f[2]
      }
    }
    FNR == 1 { flush(); file = FILENAME; first = ""; classes = ""; nnames = 0; code = 0; done = 0 }
    # The header'"'"'s own comment stands above its includes and code; the index
    # takes its first sentence.
    # An empty or indented comment line (a table, an example) ends it too.
    !code && !done && first != "" && /^\/\/( |$)( |$)/ { done = 1; next }
    !code && !done && /^\/\/ ?/ {
      line = $0; sub(/^\/\/ ?/, "", line)
      first = first == "" ? line : first " " line
      if (match(first, /\. /)) { first = substr(first, 1, RSTART); done = 1 }
      next
    }
    !code && first != "" { done = 1 }
    !code && /^#pragma once/ { next }
    !code && /^[[:space:]]*$/ { next }
    !code { code = 1 }
    /^(template <.*> *)?(class|struct|typedef struct) [A-Za-z_][A-Za-z0-9_]*/ && !/;[[:space:]]*$/ {
      line = $0
      sub(/^template <.*> */, "", line)
      sub(/^(typedef struct|class|struct) /, "", line)
      match(line, /^[A-Za-z_][A-Za-z0-9_]*/)
      names[++nnames] = substr(line, 1, RLENGTH)
      n = "`" names[nnames] "`"
      classes = classes == "" ? n : classes ", " n
    }
    END {
      flush()
      if (missing != "") {
        printf "headers without a comment of their own above their code:%s\n", missing > "/dev/stderr"
        exit 1
      }
    }' "${headers[@]}"
}

if [ "${1:-}" = "--check" ]; then
  fresh=$(mktemp)
  trap 'rm -f "$fresh" "$defs"' EXIT
  generate >"$fresh"
  if ! diff -u "$index" "$fresh"; then
    echo "$index differs from the headers: run bash tools/files-index.sh and commit it" >&2
    exit 1
  fi
else
  generate >"$index.new"
  mv "$index.new" "$index"
fi
