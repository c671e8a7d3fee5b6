#include "platform/text_output.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/codepage.h"
#include "platform/files.h"

namespace {

constexpr size_t kRunCacheSize = 2048;
constexpr size_t kGlyphCacheSize = 8192;
// A line's kept ink: at most a line across the screen in the largest font,
// and a few megabytes for all the kept lines together.
constexpr size_t kLineInkPixels = 800 * 48;
constexpr size_t kLineInkBudget = size_t(8) << 20;

int32_t PixelEm(int32_t size) {
  return (std::clamp(size, 1, 400) * 96 + 36) / 72;
}

// A letter every font of the code page must have: how a font in the game's
// folder is told to be Thai or Chinese.
FT_ULong ProbeChar(TTextCodePage codePage) {
  return codePage == TTextCodePage::Thai874 ? 0x0E01 : 0x4E2D;
}

struct TFontLocation {
  std::string File;
  int Index = 0;
};

struct TFtLibrary {
  FT_Library Lib = nullptr;
  TFtLibrary() {
    if (FT_Init_FreeType(&Lib) != 0) Lib = nullptr;
  }
  ~TFtLibrary() {
    if (Lib != nullptr) FT_Done_FreeType(Lib);
  }
  TFtLibrary(const TFtLibrary&) = delete;
  TFtLibrary& operator=(const TFtLibrary&) = delete;
};

// The process's own configuration, which the toolkit has read already as it
// started: one more of the same would read every file of it again.
struct TFcConfigOwner {
  FcConfig* Config = FcConfigReference(nullptr);
  TFcConfigOwner() = default;
  ~TFcConfigOwner() {
    if (Config != nullptr) FcConfigDestroy(Config);
  }
  TFcConfigOwner(const TFcConfigOwner&) = delete;
  TFcConfigOwner& operator=(const TFcConfigOwner&) = delete;
};

struct TFtFaceDeleter {
  void operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
};
using TFtFacePtr = std::unique_ptr<FT_FaceRec_, TFtFaceDeleter>;

struct THbFontDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct THbBufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
struct TFcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TFcPatternPtr = std::unique_ptr<FcPattern, TFcPatternDeleter>;

bool IsBoldFace(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ||
         (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass >= 600);
}

TFtFacePtr OpenFace(FT_Library lib, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), index, &face) != 0) return nullptr;
  return TFtFacePtr(face);
}

// The first font of the game's font folder with letters of the code page,
// a face of the asked weight before one of the other.
std::optional<TFontLocation> FontFromGameFolder(FT_Library lib, TTextCodePage codePage, bool bold) {
  if (AppPath.empty()) return std::nullopt;
  const std::string folder = ResolvePath(AppPath + "font");
  if (!DirectoryExists(folder)) return std::nullopt;
  std::vector<std::string> names;
  for (const char* mask : {"*.ttf", "*.otf", "*.ttc"}) {
    for (std::string& name : ListFiles(folder, mask)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  std::optional<TFontLocation> first;
  for (const std::string& name : names) {
    const std::string file = folder + "/" + name;
    TFtFacePtr face = OpenFace(lib, file, 0);
    if (!face) continue;
    const FT_Long faces = face->num_faces;
    for (FT_Long index = 0; index < faces && index < 64; ++index) {
      if (index > 0) face = OpenFace(lib, file, int(index));
      if (!face || FT_Get_Char_Index(face.get(), ProbeChar(codePage)) == 0) continue;
      const TFontLocation found{file, int(index)};
      if (IsBoldFace(face.get()) == bold) return found;
      if (!first) first = found;
    }
  }
  return first;
}

std::optional<TFontLocation> FontFromFontconfig(FcConfig* config, TTextCodePage codePage,
                                                bool bold) {
  if (config == nullptr) return std::nullopt;
  const bool thai = codePage == TTextCodePage::Thai874;
  TFcPatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(thai ? "Loma" : "AR PL UMing TW"));
  FcPatternAddString(pattern.get(), FC_LANG,
                     reinterpret_cast<const FcChar8*>(thai ? "th" : "zh-tw"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  TFcPatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
    return std::nullopt;
  }
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return TFontLocation{reinterpret_cast<const char*>(file), index};
}

struct TFontFace {
  TFtFacePtr Face;
  std::unique_ptr<hb_font_t, THbFontDeleter> Hb;
  std::string File;
  uint32_t Id = 0;
  bool SyntheticBold = false;
  int32_t Ascent = 0;
  int32_t Descent = 0;
};

struct TPlacedGlyph {
  uint32_t Glyph = 0;
  int32_t X = 0;  // from the line's start
  int32_t Y = 0;  // upwards from the baseline
};

// One bit a pixel spread to a byte a pixel (0 or 0xFF, so that a byte widens
// to a pixel's mask); Left and Top as FreeType gives them (Top upwards from
// the baseline).
struct TGlyphImage {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Ink;
  // Of a line's ink: each row's first inked column and the one after its
  // last, two a row (a row with none gives 0, 0); empty for a glyph, whose
  // rows are drawn whole.
  std::vector<int32_t> RowInk;
};

// What an image of ink keeps in memory: its ink and its rows' spans.
size_t KeptBytes(const TGlyphImage& image) {
  return image.Ink.size() + image.RowInk.size() * sizeof(image.RowInk[0]);
}

enum class TLineInkState : uint8_t { NotYet, Built, GlyphByGlyph };

struct TShapedRun {
  std::vector<TPlacedGlyph> Glyphs;
  int32_t Width = 0;
  // Every glyph of the line is drawn in the one colour, so the union of
  // their ink, placed once, draws the very pixels they draw one by one: a
  // label drawn every frame then costs one pass over its box instead of a
  // look-up and a short row for each letter. Left and Top from the line's
  // start and baseline; the box holds every glyph's image whole, which may
  // reach outside the line's cell.
  TGlyphImage LineInk;
  TLineInkState InkState = TLineInkState::NotYet;
};

// A shaped line's key: the text and what it was shaped with. The index holds
// views into the cached lines' own keys, so a look-up builds nothing.
struct TRunKey {
  std::string_view Text;
  int32_t Em = 0;
  uint8_t CodePage = 0;
  bool Bold = false;
  bool operator==(const TRunKey&) const = default;
};

struct TRunKeyHash {
  size_t operator()(const TRunKey& key) const {
    const size_t font = size_t(key.Em) << 9 | size_t(key.CodePage) << 1 | size_t(key.Bold);
    return std::hash<std::string_view>()(key.Text) ^ (font * 0x9E3779B97F4A7C15ull);
  }
};

struct TCachedRun {
  std::string Text;
  TRunKey Key;  // Text's view of this entry's own Text
  TShapedRun Run;
};

class TTextEngine {
 public:
  std::mutex Lock;

  TFontFace* Face(const TTextFont& font, TTextCodePage codePage) {
    if (appPath_ != AppPath) {
      Clear(false);
      appPath_ = AppPath;
    }
    const auto key = std::make_tuple(int(codePage), PixelEm(font.Size), font.Bold);
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, OpenFont(font, codePage)).first;
    return it->second.get();
  }

  TShapedRun& Shape(TFontFace& face, const std::string& text, const TTextFont& font,
                    TTextCodePage codePage) {
    const TRunKey key{text, PixelEm(font.Size), uint8_t(codePage), font.Bold};
    // A line is most often asked for again at once: measured, then drawn,
    // its shadow first. The last line asked for is the first of the list.
    if (last_ != nullptr && last_->Key == key) {
      ++stats_.Reused;
      return last_->Run;
    }
    if (auto it = index_.find(key); it != index_.end()) {
      runs_.splice(runs_.begin(), runs_, it->second);
      ++stats_.Reused;
      last_ = &*it->second;
      return last_->Run;
    }
    ++stats_.Shaped;
    if (runs_.size() >= kRunCacheSize) {
      if (last_ == &runs_.back()) last_ = nullptr;
      index_.erase(runs_.back().Key);
      lineInkBytes_ -= KeptBytes(runs_.back().Run.LineInk);
      runs_.pop_back();
    }
    TCachedRun& cached = runs_.emplace_front();
    cached.Text = text;
    cached.Key = key;
    cached.Key.Text = cached.Text;
    cached.Run = ShapeLine(face, text, codePage);
    index_.emplace(cached.Key, runs_.begin());
    last_ = &cached;
    return cached.Run;
  }

  // The line's ink in one image, made the first time the line is drawn. A
  // line too large for the budget of kept ink (a long text on a wide
  // target) is drawn glyph by glyph, as a line with nothing to put is.
  void BuildLineInk(TFontFace& face, TShapedRun& run) {
    run.InkState = TLineInkState::GlyphByGlyph;
    int64_t left = INT64_MAX, top = INT64_MIN, right = INT64_MIN, bottom = INT64_MAX;
    for (const TPlacedGlyph& placed : run.Glyphs) {
      const TGlyphImage& image = Glyph(face, placed.Glyph);
      if (image.Ink.empty()) continue;
      left = std::min<int64_t>(left, int64_t(placed.X) + image.Left);
      right = std::max<int64_t>(right, int64_t(placed.X) + image.Left + image.Width);
      top = std::max<int64_t>(top, int64_t(placed.Y) + image.Top);
      bottom = std::min<int64_t>(bottom, int64_t(placed.Y) + image.Top - image.Height);
    }
    if (left >= right || bottom >= top) return;
    const int64_t pixels = (right - left) * (top - bottom);
    const size_t bytes = size_t(pixels) + size_t(top - bottom) * 2 * sizeof(int32_t);
    if (pixels > int64_t(kLineInkPixels) || lineInkBytes_ + bytes > kLineInkBudget) return;
    TGlyphImage& ink = run.LineInk;
    ink.Left = int32_t(left);
    ink.Top = int32_t(top);
    ink.Width = int32_t(right - left);
    ink.Height = int32_t(top - bottom);
    ink.Ink.assign(size_t(pixels), 0);
    for (const TPlacedGlyph& placed : run.Glyphs) {
      const TGlyphImage& image = Glyph(face, placed.Glyph);
      if (image.Ink.empty()) continue;
      const int64_t col = int64_t(placed.X) + image.Left - left;
      const int64_t row0 = top - (int64_t(placed.Y) + image.Top);
      for (int32_t r = 0; r < image.Height; ++r) {
        const uint8_t* from = image.Ink.data() + size_t(r) * size_t(image.Width);
        uint8_t* to = ink.Ink.data() + size_t(row0 + r) * size_t(ink.Width) + size_t(col);
        for (int32_t c = 0; c < image.Width; ++c) to[c] |= from[c];
      }
    }
    ink.RowInk.assign(size_t(ink.Height) * 2, 0);
    for (int32_t r = 0; r < ink.Height; ++r) {
      const uint8_t* row = ink.Ink.data() + size_t(r) * size_t(ink.Width);
      int32_t first = 0, end = ink.Width;
      while (first < end && row[first] == 0) ++first;
      while (end > first && row[end - 1] == 0) --end;
      ink.RowInk[size_t(r) * 2] = first;
      ink.RowInk[size_t(r) * 2 + 1] = end;
    }
    lineInkBytes_ += KeptBytes(ink);
    run.InkState = TLineInkState::Built;
  }

  const TGlyphImage& Glyph(TFontFace& face, uint32_t glyph) {
    const uint64_t key = uint64_t(face.Id) << 32 | glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= kGlyphCacheSize) glyphs_.clear();
    ++stats_.GlyphsRendered;
    return glyphs_.emplace(key, RenderGlyph(face, glyph)).first->second;
  }

  void Clear(bool shapeOnly) {
    runs_.clear();
    index_.clear();
    last_ = nullptr;
    lineInkBytes_ = 0;
    if (shapeOnly) return;
    stats_ = {};
    glyphs_.clear();
    faces_.clear();
  }

  TTextCacheStats Stats() const { return stats_; }

 private:
  std::unique_ptr<TFontFace> OpenFont(const TTextFont& font, TTextCodePage codePage) {
    if (library_.Lib == nullptr) return nullptr;
    std::optional<TFontLocation> where = FontFromGameFolder(library_.Lib, codePage, font.Bold);
    if (!where) where = FontFromFontconfig(fontconfig_.Config, codePage, font.Bold);
    if (!where) return nullptr;
    auto face = std::make_unique<TFontFace>();
    face->Face = OpenFace(library_.Lib, where->File, where->Index);
    if (!face->Face) return nullptr;
    const int32_t em = PixelEm(font.Size);
    if (FT_Set_Pixel_Sizes(face->Face.get(), 0, FT_UInt(em)) != 0) return nullptr;
    face->Hb.reset(hb_ft_font_create_referenced(face->Face.get()));
    hb_ft_font_set_load_flags(face->Hb.get(), FT_LOAD_TARGET_MONO);
    face->File = where->File;
    face->Id = ++lastFaceId_;
    // The face itself tells whether it is bold: fontconfig answers a bold
    // request for a family without one with its regular face.
    face->SyntheticBold = font.Bold && !IsBoldFace(face->Face.get());
    // The cell is as tall as the font's Windows ascent and descent, so that
    // an opaque box covers stacked marks as the canvas's box did.
    const FT_Size_Metrics& metrics = face->Face->size->metrics;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->Face.get(), FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      face->Ascent = int32_t((FT_MulFix(os2->usWinAscent, metrics.y_scale) + 32) >> 6);
      face->Descent = int32_t((FT_MulFix(os2->usWinDescent, metrics.y_scale) + 32) >> 6);
    } else {
      face->Ascent = int32_t((metrics.ascender + 32) >> 6);
      face->Descent = int32_t((-metrics.descender + 32) >> 6);
    }
    return face;
  }

  static TShapedRun ShapeLine(TFontFace& face, const std::string& text, TTextCodePage codePage) {
    TShapedRun run;
    const std::string utf8 =
        codePage == TTextCodePage::Thai874 ? Cp874ToUtf8(text) : Cp950ToUtf8(text);
    if (utf8.empty()) return run;
    std::unique_ptr<hb_buffer_t, THbBufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    if (codePage == TTextCodePage::Thai874) {
      hb_buffer_set_script(buffer.get(), HB_SCRIPT_THAI);
      hb_buffer_set_language(buffer.get(), hb_language_from_string("th", -1));
    } else {
      hb_buffer_set_script(buffer.get(), HB_SCRIPT_HAN);
      hb_buffer_set_language(buffer.get(), hb_language_from_string("zh-tw", -1));
    }
    hb_shape(face.Hb.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    run.Glyphs.reserve(count);
    int64_t pen = 0;
    for (unsigned i = 0; i < count; ++i) {
      run.Glyphs.push_back(TPlacedGlyph{infos[i].codepoint,
                                        int32_t((pen + positions[i].x_offset + 32) >> 6),
                                        int32_t((positions[i].y_offset + 32) >> 6)});
      pen += positions[i].x_advance;
      // The canvas's made-up bold strikes each letter twice, a pixel apart,
      // and gives it that pixel more room.
      if (face.SyntheticBold && positions[i].x_advance != 0) pen += 64;
    }
    run.Width = int32_t(std::max<int64_t>(0, (pen + 32) >> 6));
    return run;
  }

  static TGlyphImage RenderGlyph(TFontFace& face, uint32_t glyph) {
    TGlyphImage image;
    FT_Face ft = face.Face.get();
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_MONO) != 0) return image;
    if (ft->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_MONO) != 0) {
      return image;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    const int32_t extra = face.SyntheticBold ? 1 : 0;
    image.Left = ft->glyph->bitmap_left;
    image.Top = ft->glyph->bitmap_top;
    image.Width = int32_t(bitmap.width) + (bitmap.width > 0 ? extra : 0);
    image.Height = int32_t(bitmap.rows);
    image.Ink.assign(size_t(image.Width) * size_t(image.Height), 0);
    for (int32_t row = 0; row < int32_t(bitmap.rows); ++row) {
      const unsigned char* src = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
      uint8_t* dst = image.Ink.data() + size_t(row) * size_t(image.Width);
      for (int32_t col = 0; col < int32_t(bitmap.width); ++col) {
        bool on = false;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
          on = (src[col >> 3] & (0x80 >> (col & 7))) != 0;
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
          on = src[col] >= 128;
        }
        if (!on) continue;
        dst[col] = 0xFF;
        if (extra != 0) dst[col + 1] = 0xFF;
      }
    }
    return image;
  }

  TFtLibrary library_;
  TFcConfigOwner fontconfig_;
  std::string appPath_;
  uint32_t lastFaceId_ = 0;
  std::map<std::tuple<int, int32_t, bool>, std::unique_ptr<TFontFace>> faces_;
  std::list<TCachedRun> runs_;
  std::unordered_map<TRunKey, std::list<TCachedRun>::iterator, TRunKeyHash> index_;
  size_t lineInkBytes_ = 0;
  TCachedRun* last_ = nullptr;
  std::unordered_map<uint64_t, TGlyphImage> glyphs_;
  TTextCacheStats stats_;
};

TTextEngine& Engine() {
  static TTextEngine engine;
  return engine;
}

bool Usable(const TTextTarget& target) {
  return target.Bits != nullptr && target.Width > 0 && target.Height > 0 &&
         int64_t(target.Pitch) >= int64_t(target.Width) * 2;
}

uint16_t* Row(const TTextTarget& target, int32_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(target.Bits) +
                                     ptrdiff_t(y) * target.Pitch);
}

void FillBox(const TTextTarget& target, int64_t left, int64_t top, int64_t right, int64_t bottom,
             uint16_t pixel) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, target.Width);
  bottom = std::min<int64_t>(bottom, target.Height);
  for (int64_t y = top; y < bottom; ++y) {
    uint16_t* row = Row(target, int32_t(y));
    std::fill(row + left, row + std::max(left, right), pixel);
  }
}

#if defined(__SSE2__)
// The colour where the mask is set, what is below elsewhere.
inline __m128i Inked(__m128i mask, __m128i below, __m128i colour) {
  return _mm_or_si128(_mm_andnot_si128(mask, below), _mm_and_si128(mask, colour));
}

// Where a byte of ink is 0xFF the pixel takes the colour, elsewhere it keeps
// what is below: n pixels (16, 8 or 4) from column c.
template <int N>
inline void PutInkStep(uint16_t* row, const uint8_t* ink, int64_t c, __m128i colour) {
  if constexpr (N == 16) {
    const __m128i inks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + c));
    for (int half = 0; half < 2; ++half) {
      const __m128i mask =
          half == 0 ? _mm_unpacklo_epi8(inks, inks) : _mm_unpackhi_epi8(inks, inks);
      auto* at = reinterpret_cast<__m128i*>(row + c + 8 * half);
      const __m128i below = _mm_loadu_si128(at);
      _mm_storeu_si128(at, Inked(mask, below, colour));
    }
  } else if constexpr (N == 8) {
    const __m128i inks = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(ink + c));
    const __m128i mask = _mm_unpacklo_epi8(inks, inks);
    auto* at = reinterpret_cast<__m128i*>(row + c);
    const __m128i below = _mm_loadu_si128(at);
    _mm_storeu_si128(at, Inked(mask, below, colour));
  } else {
    int32_t four = 0;
    std::memcpy(&four, ink + c, sizeof four);
    const __m128i inks = _mm_cvtsi32_si128(four);
    const __m128i mask = _mm_unpacklo_epi8(inks, inks);
    auto* at = reinterpret_cast<__m128i*>(row + c);
    const __m128i below = _mm_loadl_epi64(at);
    _mm_storel_epi64(at, Inked(mask, below, colour));
  }
}

// A row's columns first..end in steps of n; the last step ends at end and
// may go over pixels a step before it did: a pixel given the colour takes it
// again and one left alone stays as it is, so nothing changes twice.
template <int N>
inline void PutInkSteps(uint16_t* row, const uint8_t* ink, int64_t first, int64_t end,
                        __m128i colour) {
  int64_t c = first;
  for (; c + N <= end; c += N) PutInkStep<N>(row, ink, c, colour);
  if (c < end) PutInkStep<N>(row, ink, end - N, colour);
}
#endif

// Puts an image of ink with its top left at (left, top), clipped to the
// target.
void PutInk(const TTextTarget& target, const TGlyphImage& image, int64_t left, int64_t top,
            uint16_t pixel) {
  const int64_t firstCol = std::max<int64_t>(0, -left);
  const int64_t endCol = std::min<int64_t>(image.Width, int64_t(target.Width) - left);
  const int64_t firstRow = std::max<int64_t>(0, -top);
  const int64_t endRow = std::min<int64_t>(image.Height, int64_t(target.Height) - top);
  if (firstCol >= endCol) return;
  const bool byRows = !image.RowInk.empty();
#if defined(__SSE2__)
  const __m128i colour = _mm_set1_epi16(int16_t(pixel));
#endif
  for (int64_t r = firstRow; r < endRow; ++r) {
    // A line's row is put from its first ink to its last: the rows of its
    // marks and tails hold a few letters' worth.
    const int64_t from =
        byRows ? std::max<int64_t>(firstCol, image.RowInk[size_t(r) * 2]) : firstCol;
    const int64_t to = byRows ? std::min<int64_t>(endCol, image.RowInk[size_t(r) * 2 + 1]) : endCol;
    if (from >= to) continue;
    const int64_t span = to - from;
    const uint8_t* ink = image.Ink.data() + r * image.Width;
    uint16_t* row = Row(target, int32_t(top + r)) + left;
#if defined(__SSE2__)
    if (span >= 16) {
      PutInkSteps<16>(row, ink, from, to, colour);
      continue;
    }
    if (span >= 8) {
      PutInkSteps<8>(row, ink, from, to, colour);
      continue;
    }
    if (span >= 4) {
      PutInkSteps<4>(row, ink, from, to, colour);
      continue;
    }
#endif
    // Through a mask, which the compiler cannot turn into a branch.
    for (int64_t c = from; c < to; ++c) {
      const auto inked = uint16_t(int16_t(int8_t(ink[c])));
      row[c] = uint16_t(row[c] ^ ((row[c] ^ pixel) & inked));
    }
  }
}

}  // namespace

uint16_t TextPixel(TTextColor color, bool rgb555) {
  const uint32_t red = color & 0xFF;
  const uint32_t green = (color >> 8) & 0xFF;
  const uint32_t blue = (color >> 16) & 0xFF;
  if (rgb555) return uint16_t((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
  return uint16_t((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

TTextExtent MeasureText(const std::string& text, const TTextFont& font, TTextCodePage codePage) {
  TTextEngine& engine = Engine();
  std::lock_guard<std::mutex> guard(engine.Lock);
  TFontFace* face = engine.Face(font, codePage);
  if (face == nullptr) return {};
  return TTextExtent{engine.Shape(*face, text, font, codePage).Width, face->Ascent + face->Descent};
}

int32_t DrawText(const TTextTarget& target, int32_t x, int32_t y, const std::string& text,
                 const TTextStyle& style) {
  TTextEngine& engine = Engine();
  std::lock_guard<std::mutex> guard(engine.Lock);
  TFontFace* face = engine.Face(style.Font, style.CodePage);
  if (face == nullptr) return 0;
  TShapedRun& run = engine.Shape(*face, text, style.Font, style.CodePage);
  if (!Usable(target)) return run.Width;
  if (style.Opaque) {
    FillBox(target, x, y, int64_t(x) + run.Width, int64_t(y) + face->Ascent + face->Descent,
            TextPixel(style.BackColor, target.Rgb555));
  }
  const uint16_t pixel = TextPixel(style.Color, target.Rgb555);
  const int64_t baseline = int64_t(y) + face->Ascent;
  if (run.InkState == TLineInkState::NotYet) engine.BuildLineInk(*face, run);
  if (run.InkState == TLineInkState::Built) {
    PutInk(target, run.LineInk, int64_t(x) + run.LineInk.Left, baseline - run.LineInk.Top, pixel);
    return run.Width;
  }
  for (const TPlacedGlyph& placed : run.Glyphs) {
    const TGlyphImage& image = engine.Glyph(*face, placed.Glyph);
    if (image.Ink.empty()) continue;
    PutInk(target, image, int64_t(x) + placed.X + image.Left, baseline - placed.Y - image.Top,
           pixel);
  }
  return run.Width;
}

std::string TextFontFile(const TTextFont& font, TTextCodePage codePage) {
  TTextEngine& engine = Engine();
  std::lock_guard<std::mutex> guard(engine.Lock);
  const TFontFace* face = engine.Face(font, codePage);
  return face == nullptr ? std::string() : face->File;
}

TTextCacheStats TextCacheStats() {
  TTextEngine& engine = Engine();
  std::lock_guard<std::mutex> guard(engine.Lock);
  return engine.Stats();
}

void ClearTextCaches(bool shapeOnly) {
  TTextEngine& engine = Engine();
  std::lock_guard<std::mutex> guard(engine.Lock);
  engine.Clear(shapeOnly);
}
