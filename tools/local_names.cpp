#include "tools/local_names.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

bool IsIdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdent(const std::string& t) {
  return !t.empty() && IsIdentStart(t[0]);
}

// Words that can stand where a scan expects a name but never are one.
const std::set<std::string>& Keywords() {
  static const std::set<std::string> words = {
      "alignas",      "alignof",   "auto",      "bool",          "char",     "class",
      "const",        "constexpr", "consteval", "constinit",     "decltype", "default",
      "delete",       "double",    "enum",      "explicit",      "extern",   "final",
      "float",        "friend",    "inline",    "int",           "long",     "mutable",
      "namespace",    "noexcept",  "operator",  "override",      "return",   "short",
      "signed",       "sizeof",    "static",    "static_assert", "struct",   "template",
      "thread_local", "typedef",   "typename",  "union",         "unsigned", "using",
      "virtual",      "void",      "volatile",  "wchar_t",       "char8_t",  "char16_t",
      "char32_t",     "requires",  "concept",   "asm",           "if",       "for",
      "while",        "switch",    "do",        "else",          "case",     "true",
      "false",        "nullptr",   "this",      "new",           "throw",    "try",
      "catch",        "goto",      "break",     "continue",      "public",   "private",
      "protected"};
  return words;
}

bool IsMacroName(const std::string& t) {
  bool letter = false;
  for (char c : t) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    if (std::isupper(static_cast<unsigned char>(c))) letter = true;
  }
  return letter;
}

// The text as tokens: identifiers, numbers, "" for every string or character
// literal, "::" and single punctuation characters. Comments and preprocessor
// lines are dropped.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = s.size();
  bool lineStart = true;
  while (i < n) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {
      while (i < n && s[i] != '\n') {
        if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') ++i;
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
      continue;
    }
    if (IsIdentStart(c)) {
      size_t j = i;
      while (j < n && IsIdentChar(s[j])) ++j;
      std::string word = s.substr(i, j - i);
      // A raw string literal: R"delim( ... )delim", with any prefix.
      if (j < n && s[j] == '"' && !word.empty() && word.back() == 'R') {
        const size_t open = s.find('(', j);
        if (open != std::string::npos) {
          const std::string close = ")" + s.substr(j + 1, open - j - 1) + "\"";
          const size_t end = s.find(close, open);
          i = end == std::string::npos ? n : end + close.size();
          out.emplace_back("\"\"");
          continue;
        }
      }
      if (j < n && (s[j] == '"' || s[j] == '\'') &&
          (word == "u8" || word == "u" || word == "U" || word == "L")) {
        i = j;
        continue;
      }
      out.push_back(std::move(word));
      i = j;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      size_t j = i + 1;
      while (j < n) {
        const char d = s[j];
        if (IsIdentChar(d) || d == '.' || d == '\'') {
          ++j;
        } else if ((d == '+' || d == '-') &&
                   (s[j - 1] == 'e' || s[j - 1] == 'E' || s[j - 1] == 'p' || s[j - 1] == 'P')) {
          ++j;
        } else {
          break;
        }
      }
      out.push_back(s.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < n && s[j] != c && s[j] != '\n') {
        if (s[j] == '\\') ++j;
        ++j;
      }
      i = j + 1;
      out.emplace_back("\"\"");
      continue;
    }
    if (c == ':' && i + 1 < n && s[i + 1] == ':') {
      out.emplace_back("::");
      i += 2;
      continue;
    }
    out.emplace_back(1, c);
    ++i;
  }
  return out;
}

bool Has(const std::vector<std::string>& toks, size_t end, const char* word) {
  for (size_t i = 0; i < end && i < toks.size(); ++i) {
    if (toks[i] == word) return true;
  }
  return false;
}

// Drops leading "template <...>" heads and attributes.
std::vector<std::string> WithoutHeads(const std::vector<std::string>& st) {
  size_t i = 0;
  for (;;) {
    if (i < st.size() && st[i] == "template" && i + 1 < st.size() && st[i + 1] == "<") {
      int depth = 0;
      size_t j = i + 1;
      for (; j < st.size(); ++j) {
        if (st[j] == "<") ++depth;
        if (st[j] == ">" && --depth == 0) break;
      }
      i = j + 1;
      continue;
    }
    if (i + 1 < st.size() && st[i] == "[" && st[i + 1] == "[") {
      size_t j = i + 2;
      while (j + 1 < st.size() && !(st[j] == "]" && st[j + 1] == "]")) ++j;
      i = j + 2;
      continue;
    }
    break;
  }
  return i >= st.size() ? std::vector<std::string>{}
                        : std::vector<std::string>(st.begin() + i, st.end());
}

// Where the statement's first '(' and '=' at nesting depth 0 stand (outside
// template arguments), or npos.
struct Marks {
  size_t paren = std::string::npos;
  size_t assign = std::string::npos;
};

Marks FindMarks(const std::vector<std::string>& st) {
  Marks m;
  int angle = 0, bracket = 0;
  for (size_t i = 0; i < st.size(); ++i) {
    const std::string& t = st[i];
    if (t == "<" && i > 0 && IsIdent(st[i - 1])) ++angle;
    if (t == ">" && angle > 0) --angle;
    if (t == "[") ++bracket;
    if (t == "]" && bracket > 0) --bracket;
    if (angle || bracket) continue;
    if (t == "(" && m.paren == std::string::npos && m.assign == std::string::npos) m.paren = i;
    if (t == "=" && m.assign == std::string::npos && m.paren == std::string::npos) m.assign = i;
  }
  return m;
}

// The last identifier before end at depth 0 of brackets and template
// arguments, unless it is qualified (a member defined out of its class).
std::string LastName(const std::vector<std::string>& st, size_t end) {
  int angle = 0, bracket = 0;
  std::string name;
  bool qualified = false;
  for (size_t i = 0; i < end && i < st.size(); ++i) {
    const std::string& t = st[i];
    if (t == "<" && i > 0 && IsIdent(st[i - 1])) ++angle;
    if (t == ">" && angle > 0) --angle;
    if (t == "[") ++bracket;
    if (t == "]" && bracket > 0) --bracket;
    if (angle || bracket) continue;
    if (IsIdent(t) && !Keywords().count(t)) {
      name = t;
      qualified = i > 0 && st[i - 1] == "::";
    }
  }
  return qualified ? std::string() : name;
}

// A function's name with its parameter types ("PrintTo(const Case &,std::ostream *)"):
// overloads of one name in two files do not clash, the same signature does.
// Parameter names and default values are left out.
std::string Signature(const std::vector<std::string>& st, size_t paren) {
  std::string out = st[paren - 1] + "(";
  std::vector<std::string> param;
  int depth = 0;
  bool inDefault = false;
  auto flush = [&]() {
    if (param.size() > 1 && IsIdent(param.back()) && !Keywords().count(param.back()) &&
        param[param.size() - 2] != "::")
      param.pop_back();
    for (size_t k = 0; k < param.size(); ++k) out += (k ? " " : "") + param[k];
    param.clear();
    inDefault = false;
  };
  for (size_t i = paren + 1; i < st.size(); ++i) {
    const std::string& t = st[i];
    if (t == "(" || t == "<" || t == "[" || t == "{") ++depth;
    if (t == ")" || t == ">" || t == "]" || t == "}") {
      if (depth == 0) break;
      --depth;
    }
    if (depth == 0 && t == ",") {
      flush();
      out += ",";
      continue;
    }
    if (depth == 0 && t == "=") inDefault = true;
    if (!inDefault) param.push_back(t);
  }
  flush();
  return out + ")";
}

struct Scanner {
  enum Kind { Anon, Named, Other, Enum };
  struct Scope {
    Kind kind;
    bool continues;  // the statement that opened it goes on after it closes
    bool local;      // an enum whose enumerators count
  };
  std::vector<Scope> stack;
  std::vector<std::string> st;  // the statement at namespace scope so far
  int parens = 0;
  std::set<std::string> names;
  // Collects the names a header declares for the whole program instead: outside every
  // namespace, neither static nor in an anonymous namespace.
  bool globals = false;
  // Enumerator collection.
  bool expectEnumerator = false;
  int enumParens = 0;

  bool AtNamespaceScope() const {
    for (const Scope& s : stack) {
      if (s.kind != Anon && s.kind != Named) return false;
    }
    return true;
  }
  bool InAnon() const {
    for (const Scope& s : stack) {
      if (s.kind == Anon) return true;
    }
    return false;
  }
  bool InNamespace() const {
    for (const Scope& s : stack) {
      if (s.kind == Anon || s.kind == Named) return true;
    }
    return false;
  }
  // Whether a name declared here is one the mode collects; isStatic for a static one, isConst
  // for a constant (file-local at namespace scope).
  bool Collects(bool isStatic, bool isConst) const {
    if (globals) return !isStatic && !InNamespace();
    return isStatic || InAnon() || isConst;
  }

  void Add(const std::string& name) {
    if (!name.empty() && !Keywords().count(name)) names.insert(name);
  }

  // A statement that ends with ';' at namespace scope.
  void EndStatement() {
    const std::vector<std::string> s = WithoutHeads(st);
    st.clear();
    parens = 0;
    if (s.empty()) return;
    const std::string& first = s[0];
    if (first == "using") {
      if (s.size() >= 3 && IsIdent(s[1]) && s[2] == "=" && Collects(false, true)) Add(s[1]);
      return;
    }
    if (first == "extern" && globals && s.size() > 1 && s[1] != "\"\"" && Collects(false, false)) {
      const Marks m = FindMarks(s);
      if (m.paren != std::string::npos) {
        if (m.paren > 0 && IsIdent(s[m.paren - 1])) Add(Signature(s, m.paren));
      } else {
        Add(LastName(s, s.size()));
      }
      return;
    }
    if (first == "extern" || first == "friend" || first == "template" || first == "static_assert" ||
        first == "namespace" || first == "typedef")
      return;
    if ((first == "struct" || first == "class" || first == "union" || first == "enum") &&
        s.size() <= 4)
      return;  // a forward declaration
    if (first == "enum" && Has(s, s.size(), ":") && !Has(s, s.size(), "="))
      return;  // an opaque enum's declaration: enum class TKind : uint8_t;
    const Marks m = FindMarks(s);
    const bool isStatic = Has(s, s.size(), "static");
    if (m.paren != std::string::npos) {
      // A function's declaration, a macro's use, or a variable built with
      // arguments: only a static or anonymous one is a local name, and a
      // declaration of a function defined later names the same one.
      if (m.paren == 0 || !IsIdent(s[m.paren - 1]) || IsMacroName(s[m.paren - 1])) return;
      if (m.paren >= 2 && s[m.paren - 2] == "::") return;
      if (Collects(isStatic, false)) Add(Signature(s, m.paren));
      return;
    }
    const size_t end = m.assign != std::string::npos ? m.assign : s.size();
    const bool isConst = Has(s, end, "const") || Has(s, end, "constexpr");
    if (!Collects(isStatic, isConst)) return;
    Add(LastName(s, end));
    // The later declarators of one declaration (constexpr int A = 1, B = 2;): each name that
    // follows a comma outside brackets and stands before its '=' or the next comma.
    int depth = 0;
    for (size_t i = end; i < s.size(); ++i) {
      const std::string& t = s[i];
      if (t == "(" || t == "[" || t == "{") ++depth;
      if (t == ")" || t == "]" || t == "}") --depth;
      if (depth != 0 || t != "," || i + 1 >= s.size() || !IsIdent(s[i + 1])) continue;
      if (i + 2 == s.size() || s[i + 2] == "=" || s[i + 2] == "," || s[i + 2] == "{") Add(s[i + 1]);
    }
  }

  // A '{' at namespace scope, outside parentheses: a namespace, a class or
  // enum, a function's body or an initializer.
  void OpenBrace() {
    const std::vector<std::string> s = WithoutHeads(st);
    if (!s.empty() && s[0] == "namespace") {
      stack.push_back({s.size() == 1 ? Anon : Named, false, false});
      st.clear();
      return;
    }
    if (!s.empty() && s[0] == "extern" && s.size() == 2 && s[1] == "\"\"") {
      stack.push_back({Named, false, false});
      st.clear();
      return;
    }
    const Marks m = FindMarks(s);
    if (m.assign != std::string::npos) {
      stack.push_back({Other, true, false});
      return;
    }
    // A class, struct, union or enum head.
    for (size_t i = 0; i < s.size(); ++i) {
      const std::string& t = s[i];
      if (t == "(" || t == "=") break;
      if (t == "struct" || t == "class" || t == "union" || t == "enum") {
        size_t j = i + 1;
        bool scoped = false;
        if (t == "enum" && j < s.size() && (s[j] == "class" || s[j] == "struct")) {
          scoped = true;
          ++j;
        }
        while (j < s.size() && (s[j] == "alignas" || s[j] == "[")) {
          // alignas(...) or [[...]] before the name
          const std::string closer = s[j] == "[" ? "]" : ")";
          while (j < s.size() && s[j] != closer) ++j;
          while (j < s.size() && s[j] == closer) ++j;
        }
        const bool named = j < s.size() && IsIdent(s[j]) && s[j] != "final";
        const bool specialised = named && j + 1 < s.size() && (s[j + 1] == "<" || s[j + 1] == "::");
        if (named && !specialised && Collects(false, true)) Add(s[j]);
        const bool local = t == "enum" && !scoped && Collects(false, true);
        stack.push_back({t == "enum" ? Enum : Other, false, local});
        if (local) {
          expectEnumerator = true;
          enumParens = 0;
        }
        st.clear();
        return;
      }
    }
    if (m.paren != std::string::npos) {
      // A function's body.
      if (m.paren > 0 && IsIdent(s[m.paren - 1]) && !IsMacroName(s[m.paren - 1]) &&
          !(m.paren >= 2 && s[m.paren - 2] == "::")) {
        if (Collects(Has(s, m.paren, "static"), false)) Add(Signature(s, m.paren));
      }
      stack.push_back({Other, false, false});
      st.clear();
      return;
    }
    // An initializer in braces: "std::array<int, 2> Table{...}".
    stack.push_back({Other, true, false});
  }

  void Run(const std::vector<std::string>& toks) {
    for (const std::string& t : toks) {
      if (!stack.empty() && stack.back().kind == Enum) {
        if (t == "(" || t == "{" || t == "[") ++enumParens;
        if (t == ")" || t == "]") --enumParens;
        if (t == "}" && enumParens > 0) {
          --enumParens;
          continue;
        }
        if (t == "}") {
          stack.pop_back();
          expectEnumerator = false;
          continue;
        }
        if (enumParens == 0) {
          if (t == ",") {
            expectEnumerator = true;
          } else if (expectEnumerator && IsIdent(t)) {
            if (stack.back().local) Add(t);
            expectEnumerator = false;
          }
        }
        continue;
      }
      if (!AtNamespaceScope()) {
        if (t == "{") stack.push_back({Other, false, false});
        if (t == "}") {
          const Scope closed = stack.back();
          stack.pop_back();
          if (!closed.continues && AtNamespaceScope()) st.clear();
        }
        continue;
      }
      if (t == "(") ++parens;
      if (t == ")" && parens > 0) --parens;
      if (t == "{") {
        if (parens > 0) {
          stack.push_back({Other, true, false});
        } else {
          OpenBrace();
        }
        continue;
      }
      if (t == "}") {
        if (!stack.empty()) stack.pop_back();
        st.clear();
        parens = 0;
        continue;
      }
      if (t == ";" && parens == 0) {
        EndStatement();
        continue;
      }
      st.push_back(t);
    }
  }
};

}  // namespace

std::set<std::string> LocalNames(const std::string& text) {
  Scanner s;
  s.Run(Tokens(text));
  return s.names;
}

std::set<std::string> HeaderNames(const std::string& text) {
  Scanner s;
  s.globals = true;
  s.Run(Tokens(text));
  return s.names;
}

namespace {
// The quoted includes of a text, as written (relative to the tree's root).
std::vector<std::string> QuotedIncludes(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
    const size_t open = line.find('"', i + 7);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close != std::string::npos) out.push_back(line.substr(open + 1, close - open - 1));
  }
  return out;
}

// The tree's headers that files reach through their quoted includes, with the names each
// declares for the whole program; read once each.
class HeaderReach {
 public:
  explicit HeaderReach(std::string root) : root_(std::move(root)) {}

  // The headers the text reaches, directly or through other headers.
  std::set<std::string> Reached(const std::string& text) {
    std::set<std::string> out;
    for (const std::string& h : QuotedIncludes(text)) Visit(h, out);
    return out;
  }
  const std::set<std::string>& Names(const std::string& header) { return headers_[header].names; }

 private:
  struct Header {
    bool read = false;
    std::vector<std::string> includes;
    std::set<std::string> names;
  };
  void Visit(const std::string& path, std::set<std::string>& out) {
    if (!out.insert(path).second) return;
    Header& h = headers_[path];
    if (!h.read) {
      h.read = true;
      std::ifstream file(std::filesystem::path(root_) / path, std::ios::binary);
      if (file) {
        std::stringstream text;
        text << file.rdbuf();
        h.includes = QuotedIncludes(text.str());
        h.names = HeaderNames(text.str());
      }
    }
    const std::vector<std::string> includes = h.includes;
    for (const std::string& i : includes) Visit(i, out);
  }
  std::string root_;
  std::map<std::string, Header> headers_;
};
}  // namespace

std::vector<LocalNameClash> FindLocalNameClashes(const std::string& root,
                                                 const std::vector<std::string>& manifests,
                                                 std::vector<std::string>& missing) {
  // kind -> name -> files
  std::map<std::string, std::map<std::string, std::vector<std::string>>> seen;
  // kind -> header -> the files of the kind that reach it
  std::map<std::string, std::map<std::string, std::set<std::string>>> reach;
  // kind -> file -> its local names
  std::map<std::string, std::map<std::string, std::set<std::string>>> locals;
  HeaderReach headers(root);
  for (const std::string& manifest : manifests) {
    std::ifstream in(manifest);
    if (!in) {
      missing.push_back(manifest);
      continue;
    }
    const std::string target = std::filesystem::path(manifest).stem().string();
    std::string line;
    while (std::getline(in, line)) {
      const size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      const std::string kind = target + ":" + line.substr(0, space);
      const std::string path = line.substr(space + 1);
      std::ifstream file(std::filesystem::path(root) / path, std::ios::binary);
      if (!file) {
        missing.push_back(path);
        continue;
      }
      std::stringstream text;
      text << file.rdbuf();
      const std::set<std::string> names = LocalNames(text.str());
      for (const std::string& name : names) seen[kind][name].push_back(path);
      locals[kind][path] = names;
      for (const std::string& h : headers.Reached(text.str())) reach[kind][h].insert(path);
    }
  }
  std::vector<LocalNameClash> clashes;
  for (const auto& [kind, names] : seen) {
    for (const auto& [name, files] : names) {
      if (files.size() > 1) clashes.push_back({kind, name, files});
    }
  }
  // A file's own name that a header declares for the whole program clashes when a file of its
  // kind that the batch may put before it includes that header (the file itself does not: it
  // would not compile at all).
  for (const auto& [kind, files] : locals) {
    for (const auto& [header, readers] : reach[kind]) {
      const std::set<std::string>& declared = headers.Names(header);
      if (declared.empty()) continue;
      for (const auto& [path, names] : files) {
        if (readers.count(path)) continue;
        for (const std::string& name : names) {
          if (declared.count(name)) clashes.push_back({kind, name, {path, header}});
        }
      }
    }
  }
  return clashes;
}
