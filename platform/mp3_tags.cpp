#include "platform/mp3_tags.h"

#include <taglib/id3v2framefactory.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/tiostream.h>

#include <algorithm>

#include "platform/codepage.h"
#include "platform/files.h"

namespace {

std::string CodePageText(const TagLib::String& s) {
  if (s.isLatin1()) return s.to8Bit(false);
  return Utf8ToCp874(s.to8Bit(true));
}

// The MP3 file as TagLib reads and seeks it, through the file layer, so that
// its path is resolved like every game file's and only a regular file is
// read. Read only: the tags are never written back.
class TTagInput : public TagLib::IOStream {
 public:
  TTagInput(const std::string& path, FileReader file) : path_(path), file_(std::move(file)) {}

  TagLib::FileName name() const override { return path_.c_str(); }
  bool readOnly() const override { return true; }
  bool isOpen() const override { return file_.IsOpen(); }
  long tell() const override { return long(at_); }
  long length() override { return long(file_.Size()); }

  // Never more than the file holds after the position, whatever a tag's
  // sizes ask for.
  TagLib::ByteVector readBlock(unsigned long length) override {
    const uint64_t left = at_ < file_.Size() ? file_.Size() - at_ : 0;
    const size_t size = size_t(std::min<uint64_t>(length, left));
    TagLib::ByteVector block(static_cast<unsigned int>(size), '\0');
    const size_t got = size == 0 ? 0 : file_.ReadAt(at_, block.data(), size);
    block.resize(static_cast<unsigned int>(got));
    at_ += got;
    return block;
  }

  void seek(long offset, Position p) override {
    int64_t base = 0;
    if (p == Current) base = int64_t(at_);
    if (p == End) base = int64_t(file_.Size());
    int64_t to = 0;
    if (__builtin_add_overflow(base, int64_t(offset), &to) || to < 0) return;
    at_ = uint64_t(to);
  }

  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  void truncate(long) override {}

 private:
  std::string path_;
  FileReader file_;
  uint64_t at_ = 0;
};

}  // namespace

bool ReadMp3Tags(const std::string& fileName, TMp3Tags& tags) {
  tags = TMp3Tags();
  FileReader reader;
  if (!reader.Open(fileName)) return false;
  TTagInput input(ResolvePath(fileName), std::move(reader));
  TagLib::MPEG::File file(&input, TagLib::ID3v2::FrameFactory::instance(), true,
                          TagLib::AudioProperties::Average);
  // Without a single MPEG frame it is no MP3 file, whatever tags it holds.
  const TagLib::AudioProperties* props = file.audioProperties();
  if (!file.isValid() || !props || props->lengthInMilliseconds() <= 0) return false;
  tags.Tagged = file.hasID3v1Tag() || file.hasID3v2Tag();
  if (const TagLib::Tag* tag = file.tag()) {
    tags.Title = CodePageText(tag->title());
    tags.Artist = CodePageText(tag->artist());
    tags.Album = CodePageText(tag->album());
  }
  tags.LengthMs = uint32_t(props->lengthInMilliseconds());
  return true;
}
