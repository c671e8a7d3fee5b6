#pragma once
// Files and folders. The game code builds its paths Windows-style from the
// program folder (AppPath + "Data\Item.Dat"); every such path goes through
// ResolvePath, which turns backslashes into slashes and matches each
// component case-insensitively, because game folders come from Windows.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file-open error for a game file that cannot be read, naming it as the
// file system has it.
EFileError FileOpenError(const std::string& path);

// The program folder with a trailing backslash, as the game code expects.
// Set once at start from the program file (SetAppPathFromExe) or by a test.
extern std::string AppPath;
void SetAppPathFromExe(const std::string& exePath);
void SetAppPath(const std::string& folder);

// The Linux path for a Windows-style path. Components that exist under
// another case are matched; components that do not exist are kept as given.
std::string ResolvePath(const std::string& path);

// AppPath + relative, for a relative path that comes from data or from the
// server: empty when it is absolute, has a drive, or climbs out of the
// program folder with "..".
std::string ContainedPath(const std::string& relative);

// A regular file (a link to one counts).
bool FileExists(const std::string& path);
// Anything at all: a file, a folder, a link even to nothing. A game file
// that is not missing but cannot be read is told apart from a missing one
// by this.
bool EntryExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool ForceDirectories(const std::string& path);
bool DeleteFile(const std::string& path);
// An empty folder; false for a missing one or one that still holds entries.
bool RemoveDir(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
int64_t FileSize(const std::string& path);  // -1 when missing

// Whole-file access; ReadWholeFile answers false for a missing or unreadable
// file and for anything that is not a regular file (a folder, a link to
// nothing), WriteWholeFile replaces the file.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
bool ReadWholeFile(const std::string& path, std::string& out);
bool WriteWholeFile(const std::string& path, const void* data, size_t size);
inline bool WriteWholeFile(const std::string& path, const std::string& data) {
  return WriteWholeFile(path, data.data(), data.size());
}

// Replaces the file whole or not at all: the bytes go to a temporary file
// beside it, reach the disk, and only then take the file's name. A crash, a
// kill or a full disk leaves either the old file or the new one, never a
// piece of either; a failed write removes the temporary file and answers
// false.
bool WriteFileAtomically(const std::string& path, const std::string& data);
// Runs between the temporary file's write and its rename, with the
// temporary file's path: the one moment a crash could hurt, which tests
// use to stop the writer there. Unset in the program.
extern void (*AtomicWriteBeforeRename)(const std::string& tempPath);

// Files served from memory in place of the disk, for the fuzz targets: while
// bytes are served at a path, every read of that path (FileExists,
// EntryExists, FileSize, ReadWholeFile, FileReader) finds a regular file of
// those bytes and the disk is not asked; ResolvePath gives the path as
// written, with slashes. A reader opened on them keeps
// them, as an open file keeps its contents when another takes its name; the
// holder of the bytes may change them in place between reads. Paths compare
// as the game writes them: either separator, letter case ignored. Serving
// empty (a null pointer) stops serving the path.
using TServedBytes = std::shared_ptr<const std::vector<uint8_t>>;
void ServeFile(const std::string& path, TServedBytes bytes);

// A game file opened once for reading pieces of it where they lie: a pack
// read member by member, the directory at the end of a map file. The path
// goes through ResolvePath; only a regular file opens.
class FileReader {
 public:
  FileReader() = default;
  explicit FileReader(const std::string& path) { Open(path); }
  ~FileReader();
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&& other) noexcept;

  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0 || memory_ != nullptr; }
  // The size when the file was opened.
  uint64_t Size() const { return size_; }
  // Up to size bytes from offset into target; answers how many were read,
  // fewer than asked at the end of the file, 0 when it is not open.
  size_t ReadAt(uint64_t offset, void* target, size_t size) const;

 private:
  void Close();
  int fd_ = -1;
  TServedBytes memory_;  // a file served from memory
  uint64_t size_ = 0;
};

// File names of a folder matching a simple mask ("*.bmg"), case-insensitive.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);

// Path pieces, for either separator.
std::string ExtractFilePath(const std::string& path);  // with the trailing separator
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path);  // with the dot
std::string ChangeFileExt(const std::string& path, const std::string& ext);

// The process's working folder, without a trailing separator; some game
// tables are looked for under it rather than under the program folder.
std::string GetCurrentDir();
