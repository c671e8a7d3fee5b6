#include "platform/mp3_tags.h"

#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include "platform/codepage.h"
#include "platform/files.h"

namespace {

std::string CodePageText(const TagLib::String& s) {
  if (s.isLatin1()) return s.to8Bit(false);
  return Utf8ToCp874(s.to8Bit(true));
}

}  // namespace

bool ReadMp3Tags(const std::string& fileName, TMp3Tags& tags) {
  tags = TMp3Tags();
  const std::string path = ResolvePath(fileName);
  if (!FileExists(path)) return false;
  TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
  // Without a single MPEG frame it is no MP3 file, whatever tags it holds.
  const TagLib::AudioProperties* props = file.audioProperties();
  if (!file.isValid() || !props || props->lengthInMilliseconds() <= 0) return false;
  if (const TagLib::Tag* tag = file.tag()) {
    tags.Title = CodePageText(tag->title());
    tags.Artist = CodePageText(tag->artist());
  }
  tags.LengthMs = uint32_t(props->lengthInMilliseconds());
  return true;
}
