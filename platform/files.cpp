#include "platform/files.h"

#include <fcntl.h>
#include <sys/inotify.h>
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
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

std::string AppPath;

namespace {
bool IsSep(char c) {
  return c == '/' || c == '\\';
}

// The next component at or after `at`, from `begin` to `at` once found; false when there is
// none. Components are taken whole: a character at a time costs a call each under the
// sanitizers, and paths are split for every file the game asks about.
bool NextComponent(const std::string& path, size_t& at, size_t& begin) {
  while (at < path.size() && IsSep(path[at])) ++at;
  if (at == path.size()) return false;
  begin = at;
  while (at < path.size() && !IsSep(path[at])) ++at;
  return true;
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t at = 0, begin = 0; NextComponent(path, at, begin);)
    parts.emplace_back(path, begin, at - begin);
  return parts;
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

// The names in the folders ResolvePath has looked through for a name under
// another case. The game asks for many names that are not there (a picture
// looked for in the skin's folder before the default one), and reading the
// whole folder for each of them was most of the start-up's file system
// work. A listing is used only while it cannot be out of date: the kernel
// reports every change of names in a watched folder (inotify) before the
// change returns to whoever made it, and any report drops every listing; the
// folder must also still be the same one, with the same change times, for a
// file system whose other clients' changes are not reported. A folder that
// cannot be watched is read for each look-up, as before.
class TFolderNames {
 public:
  enum class TLookup { NoFolder, Missing, Found };
  // The first name in the folder, in the folder's own order, that matches
  // part without case: Found, with the name. Missing when none does or the
  // folder cannot be read; NoFolder when there is no folder of that name.
  TLookup Find(const std::string& folder, const std::string& part, std::string& found) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return TLookup::NoFolder;
    std::lock_guard<std::mutex> lock(mutex_);
    DropChanged();
    auto it = listings_.find(folder);
    if (it == listings_.end() || !SameFolder(it->second, st)) {
      if (it != listings_.end()) listings_.erase(it);
      TListing listing;
      // Watched before it is read, so that no change after the read goes unseen.
      const bool watched = Watch(folder);
      if (!Read(folder, listing)) return TLookup::Missing;
      if (!watched) return Match(listing, part, found);
      it = listings_.emplace(folder, std::move(listing)).first;
    }
    return Match(it->second, part, found);
  }

 private:
  struct TListing {
    struct stat st {};
    std::vector<std::string> names;                        // in the folder's order
    std::unordered_map<std::string, size_t> firstByLower;  // into names
  };

  static std::string Lower(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = char(tolower(static_cast<unsigned char>(c)));
    return lower;
  }

  static bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }

  static bool SameFolder(const TListing& listing, const struct stat& st) {
    return listing.st.st_dev == st.st_dev && listing.st.st_ino == st.st_ino &&
           SameTime(listing.st.st_mtim, st.st_mtim) && SameTime(listing.st.st_ctim, st.st_ctim);
  }

  static TLookup Match(const TListing& listing, const std::string& part, std::string& found) {
    const auto it = listing.firstByLower.find(Lower(part));
    if (it == listing.firstByLower.end()) return TLookup::Missing;
    found = listing.names[it->second];
    return TLookup::Found;
  }

  static bool Read(const std::string& folder, TListing& listing) {
    // The folder as it is read: a change while reading moves its times on.
    if (::stat(folder.c_str(), &listing.st) != 0) return false;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return false;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      listing.names.push_back(it->path().filename().string());
      listing.firstByLower.emplace(Lower(listing.names.back()), listing.names.size() - 1);
    }
    return true;
  }

  bool Watch(const std::string& folder) {
    if (fd_ == -2) fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    constexpr uint32_t NameChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    return inotify_add_watch(fd_, folder.c_str(), NameChanges) >= 0;
  }

  void DropChanged() {
    if (fd_ < 0) return;
    alignas(inotify_event) char events[4096];
    bool changed = false;
    for (;;) {
      const ssize_t n = ::read(fd_, events, sizeof events);
      if (n > 0) {
        changed = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    if (changed) listings_.clear();
  }

  std::mutex mutex_;
  int fd_ = -2;  // -2 before the first watch, -1 when the kernel gives no watches
  std::unordered_map<std::string, TListing> listings_;
};

// Never freed: paths are resolved by objects that outlive it at exit.
TFolderNames& FolderNames() {
  static auto* const names = new TFolderNames;
  return *names;
}

bool IsDotOrDotDot(const std::string& part) {
  return part == "." || part == "..";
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

namespace {
// ResolvePath, telling also when the folder's listing showed that the name is
// not there under any case: the path then names nothing, and a caller that
// only asks whether a file is there needs no further look at the disk.
std::string ResolveNoting(const std::string& path, bool& missing) {
  missing = false;
  if (path.empty()) return path;
  if (Served(path)) {
    std::string given = path;
    for (char& c : given)
      if (IsSep(c)) c = '/';
    return given;
  }
  const bool absolute = IsSep(path.front());
  // The components joined by single slashes, made in one pass: the game asks
  // about many paths that are not there (each picture name in the skin's
  // folder first), and under the sanitizers each string made on the way
  // costs more than the look-up; the components themselves are needed only
  // by the walk below.
  std::string joined = absolute ? "/" : "";
  joined.reserve(path.size() + 1);
  size_t lastStart = joined.size(), count = 0;
  for (size_t at = 0, begin = 0; NextComponent(path, at, begin);) {
    if (count++ > 0) joined += '/';
    lastStart = joined.size();
    joined.append(path, begin, at - begin);
  }
  // Most paths name what is there as written: every component then exists
  // under the case given, and the walk below would keep each one.
  struct stat st {};
  if (::stat(joined.c_str(), &st) == 0) return joined;
  // A missing file in a folder that is there as written: only its own name
  // is looked for under another case.
  const std::string last = joined.substr(lastStart);
  if (count > 0 && !IsDotOrDotDot(last) && (absolute || count > 1)) {
    const std::string folder = joined.substr(0, lastStart - 1);
    std::string name;
    switch (FolderNames().Find(folder.empty() ? "/" : folder, last, name)) {
      case TFolderNames::TLookup::Found:
        return folder + "/" + name;
      case TFolderNames::TLookup::Missing:
        missing = true;
        return folder + "/" + last;
      case TFolderNames::TLookup::NoFolder:
        break;  // each component is looked for below
    }
  }
  const std::vector<std::string> parts = SplitComponents(path);
  std::string result = absolute ? "/" : "";
  bool exists = true;
  for (const std::string& part : parts) {
    std::string next = result.empty() || result.back() == '/' ? result + part : result + "/" + part;
    if (exists && !IsDotOrDotDot(part) && ::stat(next.c_str(), &st) != 0) {
      // Look for the component under another case.
      std::string name;
      if (FolderNames().Find(result.empty() ? "." : result, part, name) ==
          TFolderNames::TLookup::Found)
        next = result.empty() || result.back() == '/' ? result + name : result + "/" + name;
      else
        exists = false;
    }
    result = next;
  }
  // A component that is not there under any case: nothing below it is either.
  missing = !exists;
  return result;
}
}  // namespace

std::string ResolvePath(const std::string& path) {
  bool missing = false;
  return ResolveNoting(path, missing);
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
  bool missing = false;
  const std::string resolved = ResolveNoting(path, missing);
  if (missing) return false;
  std::error_code ec;
  return fs::is_regular_file(resolved, ec);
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

bool RemoveDir(const std::string& path) {
  std::error_code ec;
  return DirectoryExists(path) && fs::remove(ResolvePath(path), ec);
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
