#include "platform/wipe_text.h"

#include <string.h>

void WipeText(std::string& text) {
  // The room past the end may hold what an earlier, longer text left there.
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}
