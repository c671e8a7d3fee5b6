#!/usr/bin/env bash
# Writes docs/files.md, the index of the tree's headers: per folder, each
# header with the classes it declares and the first sentence of its first
# comment. With
# --check it writes nothing and fails when docs/files.md differs from the
# tree (CI runs that), or when a header has no comment of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
index=docs/files.md

# Tracked headers and new ones not yet added, as they stand in the tree.
mapfile -t headers < <(git ls-files --cached --others --exclude-standard '*.h' |
  while read -r f; do [ -f "$f" ] && echo "$f"; done | LC_ALL=C sort -u)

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
  awk '
    function flush() {
      if (file == "") return
      if (first == "") { missing = missing "\n  " file }
      dir = file; sub(/\/[^\/]*$/, "", dir)
      if (dir == file) dir = "."
      if (dir != lastdir) {
        printf "\n## `%s/`\n\n| Header | Classes | What |\n|---|---|---|\n", dir
        lastdir = dir
      }
      name = file; sub(/.*\//, "", name)
      gsub(/\|/, "\\|", first)
      printf "| `%s` | %s | %s |\n", name, classes, first
    }
    FNR == 1 { flush(); file = FILENAME; first = ""; classes = ""; code = 0; done = 0 }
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
      n = "`" substr(line, 1, RLENGTH) "`"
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
  trap 'rm -f "$fresh"' EXIT
  generate >"$fresh"
  if ! diff -u "$index" "$fresh"; then
    echo "$index differs from the headers: run bash tools/files-index.sh and commit it" >&2
    exit 1
  fi
else
  generate >"$index.new"
  mv "$index.new" "$index"
fi
