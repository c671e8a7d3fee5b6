#include "platform/library.h"

#include <dlfcn.h>

#include "platform/files.h"

TSharedLibrary::~TSharedLibrary() {
  Free();
}

bool TSharedLibrary::Load(const std::string& name) {
  Free();
  if (!AppPath.empty()) {
    const std::string beside = ResolvePath(AppPath + name);
    if (FileExists(beside)) handle_ = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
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
}

void* TSharedLibrary::Symbol(const std::string& name) const {
  return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}
