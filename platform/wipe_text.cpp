#include "platform/wipe_text.h"

#include <string.h>

void WipeText(std::string& text) {
  // The room past the end may hold what an earlier, longer text left there.
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}

void WipeTail(std::string& text) {
  const size_t size = text.size();
  if (text.capacity() > size) explicit_bzero(text.data() + size + 1, text.capacity() - size);
}
