#include "platform/files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

std::string AppPath;

namespace {
bool IsSep(char c) {
  return c == '/' || c == '\\';
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (IsSep(c)) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// The files served from memory, by their path as ServedKeyInto gives it. Only
// the fuzz targets serve files; a program that serves none looks no further
// than the map's emptiness. Never freed, so that files served by objects
// that outlive it at exit can still be let go.
std::map<std::string, TServedBytes>& ServedFiles() {
  static auto* const files = new std::map<std::string, TServedBytes>;
  return *files;
}

// Into the caller's buffer: a look-up, which every read of a served file
// makes, then allocates nothing once the buffer has grown.
void ServedKeyInto(const std::string& path, std::string& key) {
  key.clear();
  for (char c : path) {
    if (IsSep(c)) {
      if (key.empty() || key.back() != '/') key += '/';
    } else {
      key += char(tolower(static_cast<unsigned char>(c)));
    }
  }
  if (key.size() > 1 && key.back() == '/') key.pop_back();
}

// The keys of the last few paths looked up: a reader asks about the same
// two or three files again and again (whether each exists, then opens and
// reads it), and a key is made a character at a time.
struct TRecentKey {
  std::string Path, Key;
};

const std::string& RecentKey(const std::string& path) {
  thread_local std::array<TRecentKey, 4> recent;
  thread_local size_t next = 0;
  for (const TRecentKey& r : recent)
    if (r.Path == path) return r.Key;
  TRecentKey& r = recent[next];
  next = (next + 1) % recent.size();
  r.Path = path;
  ServedKeyInto(path, r.Key);
  return r.Key;
}

const TServedBytes* Served(const std::string& path) {
  std::map<std::string, TServedBytes>& files = ServedFiles();
  if (files.empty()) return nullptr;
  const auto it = files.find(RecentKey(path));
  return it == files.end() ? nullptr : &it->second;
}

bool MaskMatch(const char* mask, const char* name) {
  for (; *mask; ++mask, ++name) {
    if (*mask == '*') {
      for (const char* n = name;; ++n) {
        if (MaskMatch(mask + 1, n)) return true;
        if (!*n) return false;
      }
    }
    if (!*name) return false;
    if (*mask != '?' &&
        tolower(static_cast<unsigned char>(*mask)) != tolower(static_cast<unsigned char>(*name)))
      return false;
  }
  return *name == 0;
}
}  // namespace

void SetAppPath(const std::string& folder) {
  AppPath = folder;
  if (AppPath.empty() || !IsSep(AppPath.back())) AppPath += '\\';
}

void SetAppPathFromExe(const std::string& exePath) {
  // The folder the program was started from, not where a link points: a link
  // to the binary placed in a game folder makes that folder the program folder.
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(exePath), ec);
  SetAppPath(p.parent_path().string());
}

std::string ResolvePath(const std::string& path) {
  if (path.empty()) return path;
  if (Served(path)) {
    std::string given = path;
    for (char& c : given)
      if (IsSep(c)) c = '/';
    return given;
  }
  const bool absolute = IsSep(path.front());
  std::string result = absolute ? "/" : "";
  bool exists = true;
  std::error_code ec;
  for (const std::string& part : SplitComponents(path)) {
    std::string next = result.empty() || result.back() == '/' ? result + part : result + "/" + part;
    if (exists && part != "." && part != ".." && !fs::exists(next, ec)) {
      // Look for the component under another case.
      bool found = false;
      const fs::path dir = result.empty() ? fs::path(".") : fs::path(result);
      for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (SameNoCase(name, part)) {
          next = result.empty() || result.back() == '/' ? result + name : result + "/" + name;
          found = true;
          break;
        }
      }
      if (!found) exists = false;
    }
    result = next;
  }
  return result;
}

std::string ContainedPath(const std::string& relative) {
  if (relative.empty() || IsSep(relative.front())) return {};
  if (relative.size() >= 2 && relative[1] == ':') return {};
  int depth = 0;
  for (const std::string& part : SplitComponents(relative)) {
    if (part == "..") {
      if (--depth < 0) return {};
    } else if (part != ".") {
      ++depth;
    }
  }
  return AppPath + relative;
}

EFileError FileOpenError(const std::string& path) {
  return EFileError("Cannot open file \"" + ResolvePath(path) + "\"");
}

void ServeFile(const std::string& path, TServedBytes bytes) {
  // A fuzz target serves the same few paths input after input. Serving
  // stops as the program ends too, when the recent keys may be gone.
  if (bytes) {
    ServedFiles()[RecentKey(path)] = std::move(bytes);
    return;
  }
  std::string key;
  ServedKeyInto(path, key);
  ServedFiles().erase(key);
}

bool FileExists(const std::string& path) {
  if (Served(path)) return true;
  std::error_code ec;
  return fs::is_regular_file(ResolvePath(path), ec);
}

bool EntryExists(const std::string& path) {
  if (Served(path)) return true;
  std::error_code ec;
  return fs::exists(fs::symlink_status(ResolvePath(path), ec));
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(ResolvePath(path), ec);
}

bool ForceDirectories(const std::string& path) {
  std::error_code ec;
  const std::string p = ResolvePath(path);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(ResolvePath(path), ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(ResolvePath(from), ResolvePath(to), ec);
  return !ec;
}

int64_t FileSize(const std::string& path) {
  if (const TServedBytes* served = Served(path)) return int64_t((*served)->size());
  std::error_code ec;
  const auto size = fs::file_size(ResolvePath(path), ec);
  return ec ? -1 : int64_t(size);
}

namespace {
// Through the reader, so that only a regular file is read: a folder or a
// link to nothing reads as a missing file, never as a file of the size a
// seek reports for it.
template <typename Buffer>
bool ReadInto(const std::string& path, Buffer& out) {
  const FileReader in(path);
  if (!in.IsOpen() || in.Size() > uint64_t(SIZE_MAX)) return false;
  out.resize(size_t(in.Size()));
  const size_t read = in.ReadAt(0, out.data(), out.size());
  // A file that shrank since it was opened gives what it still holds.
  out.resize(read);
  return true;
}
}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  return ReadInto(path, out);
}
bool ReadWholeFile(const std::string& path, std::string& out) {
  return ReadInto(path, out);
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(ResolvePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(static_cast<const char*>(data), std::streamsize(size));
  return bool(out);
}

void (*AtomicWriteBeforeRename)(const std::string&) = nullptr;

bool WriteFileAtomically(const std::string& path, const std::string& data) {
  const std::string target = ResolvePath(path);
  const std::string temp = target + ".tmp" + std::to_string(getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += size_t(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && AtomicWriteBeforeRename) AtomicWriteBeforeRename(temp);
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The new name reaches the disk with its folder.
  const int dir = ::open(ExtractFilePath(target).empty() ? "." : ExtractFilePath(target).c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

FileReader::~FileReader() {
  Close();
}

FileReader::FileReader(FileReader&& other) noexcept
    : fd_(other.fd_), memory_(std::move(other.memory_)), size_(other.size_) {
  other.fd_ = -1;
  other.size_ = 0;
}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    memory_ = std::move(other.memory_);
    size_ = other.size_;
    other.fd_ = -1;
    other.size_ = 0;
  }
  return *this;
}

void FileReader::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  memory_.reset();
  size_ = 0;
}

bool FileReader::Open(const std::string& path) {
  Close();
  if (const TServedBytes* served = Served(path)) {
    memory_ = *served;
    size_ = memory_->size();
    return true;
  }
  // Opened without waiting, so that the check comes first: a pipe or a
  // device under a game file's name would hold a plain open until something
  // writes to it, before a single byte is read.
  const int fd = open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  // A regular file reads the same either way; the flag goes all the same.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  size_ = uint64_t(st.st_size);
  return true;
}

size_t FileReader::ReadAt(uint64_t offset, void* target, size_t size) const {
  if (memory_) {
    // What the bytes hold now, up to the size they had when opened.
    const uint64_t end = std::min<uint64_t>(size_, memory_->size());
    if (offset >= end || size == 0) return 0;
    const size_t n = size_t(std::min<uint64_t>(size, end - offset));
    std::memcpy(target, memory_->data() + offset, n);
    return n;
  }
  if (fd_ < 0) return 0;
  auto* out = static_cast<uint8_t*>(target);
  size_t done = 0;
  while (done < size) {
    const uint64_t at = offset + done;
    if (at > uint64_t(INT64_MAX)) break;
    const ssize_t n = pread(fd_, out + done, size - done, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  return done;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ResolvePath(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (MaskMatch(mask.c_str(), name.c_str())) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExtractFilePath(const std::string& path) {
  const size_t pos = path.find_last_of("/\\");
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string ExtractFileName(const std::string& path) {
  const size_t pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const size_t pos = name.rfind('.');
  return pos == std::string::npos ? std::string() : name.substr(pos);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const std::string ext0 = ExtractFileExt(path);
  return path.substr(0, path.size() - ext0.size()) + ext;
}

std::string GetCurrentDir() {
  std::error_code ec;
  return fs::current_path(ec).string();
}
