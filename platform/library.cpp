#include "platform/library.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include "platform/files.h"

namespace {
// Whether the file at path is one of the program's loaded objects, told by
// the file itself: the loader may have found it under another name (through
// a link, or the program's own folder where the game folder holds a link).
bool AlreadyInProgram(const std::string& path) {
  struct TWanted {
    struct stat file;
    bool found;
  } wanted{};
  if (::stat(path.c_str(), &wanted.file) != 0) return false;
  // Walking the loaded objects takes only the lock a load holds while it adds
  // one to the list, not the one it holds for its whole length.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* w = static_cast<TWanted*>(data);
        struct stat st {};
        if (info->dlpi_name && info->dlpi_name[0] && ::stat(info->dlpi_name, &st) == 0 &&
            st.st_dev == w->file.st_dev && st.st_ino == w->file.st_ino)
          w->found = true;
        return w->found ? 1 : 0;
      },
      &wanted);
  return wanted.found;
}
}  // namespace

TSharedLibrary::~TSharedLibrary() {
  Free();
}

bool TSharedLibrary::Load(const std::string& name) {
  Free();
  if (!AppPath.empty()) {
    const std::string beside = ResolvePath(AppPath + name);
    if (FileExists(beside)) {
      if (AlreadyInProgram(beside)) {
        loadedPath_ = beside;
        return true;
      }
      handle_ = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
  }
  if (!handle_) handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = dlerror();
    error_ = e ? e : "cannot load " + name;
  }
  return handle_ != nullptr;
}

void TSharedLibrary::Free() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  loadedPath_.clear();
}

void* TSharedLibrary::Symbol(const std::string& name) {
  // The object is in the program already: this open only finds it.
  if (!handle_ && !loadedPath_.empty())
    handle_ = dlopen(loadedPath_.c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}
