/*
 * Builds one table of glyph bitmaps, keyed by Unicode, from a JIS font and a Latin one. FreeType
 * loads the glyphs, iconv turns JIS codes into Unicode, and a map gathers the records before they
 * are written in ascending code order. The first glyph stored for a code stays, so where both
 * fonts draw U+00D7 the JIS one is kept.
 */
#include "font/GlyphTable.h"

#include <freetype/freetype.h>
#include <iconv.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "runtime/text/GlyphRecord.h"

namespace font {
namespace {

using Glyphs = std::map<std::uint16_t, rt::GlyphRecord>;

class BitmapFace {
public:
    explicit BitmapFace(const std::string& path) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
        // Held before the face is opened, so that a throw below still frees the library.
        library_.reset(library);
        // FreeType selects a Unicode charmap by default when it finds one; setting the first
        // charmap keeps lookups in the font's own codes.
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || face->num_charmaps == 0 ||
            FT_Select_Size(face, 0) != 0 || FT_Set_Charmap(face, face->charmaps[0]) != 0) {
            throw std::runtime_error(path + " is no bitmap font");
        }
        face_ = face;
    }

    /// `code` is in the font's own encoding.
    std::optional<rt::GlyphRecord> glyph(unsigned code) const {
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return std::nullopt;
        const FT_GlyphSlotRec& slot = *face_->glyph;
        rt::GlyphRecord record{.width = static_cast<std::uint16_t>(slot.advance.x / 64)};
        // The ascender is in 1/64 pixel, and bitmap_top counts up from the baseline: an ascender
        // of 14 pixels and a bitmap_top of 10 put the first row at 4.
        const long top = face_->size->metrics.ascender / 64 - slot.bitmap_top;
        for (unsigned row = 0; row < slot.bitmap.rows; ++row) {
            const unsigned char* bytes = slot.bitmap.buffer + row * slot.bitmap.pitch;
            // The leftmost pixel goes to bit 15: a single byte 0x18 becomes 0x1800, which a
            // bitmap_left of 1 shifts to 0x0C00.
            const int bits = bytes[0] << 8 | (slot.bitmap.width > 8 ? bytes[1] : 0);
            record.rows.at(top + row) = static_cast<std::uint16_t>(bits >> slot.bitmap_left);
        }
        return record;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr,
                                                                          FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< Owned by the library.
};

class JisDecoder {
public:
    explicit JisDecoder(const char* encoding) {
        const iconv_t converter = iconv_open("UCS-2BE", encoding);
        if (converter == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv lacks ") + encoding);
        }
        converter_.reset(converter);
    }

    std::optional<std::uint16_t> toUnicode(unsigned jis) const {
        // The high bit set in both bytes makes EUC: 0x2422 becomes A4 A2, which converts to 30 42,
        // so U+3042.
        char euc[] = {static_cast<char>(jis >> 8 | 0x80), static_cast<char>(jis | 0x80)};
        unsigned char ucs[2] = {};
        char* in = euc;
        char* out = reinterpret_cast<char*>(ucs);
        std::size_t inLeft = sizeof euc, outLeft = sizeof ucs;
        if (iconv(converter_.get(), &in, &inLeft, &out, &outLeft) != 0) return std::nullopt;
        return ucs[0] << 8 | ucs[1];
    }

private:
    std::unique_ptr<void, decltype(&iconv_close)> converter_{nullptr, iconv_close};
};

void addJapanese(const BitmapFace& face, Glyphs& glyphs) {
    // The two mappings disagree on signs such as "〜" and "－"; writers use either.
    for (const char* encoding : {"EUC-JP", "EUC-JP-MS"}) {
        const JisDecoder decoder(encoding);
        for (unsigned jis = 0x2121; jis <= 0x7E7E; ++jis) {
            const auto glyph = face.glyph(jis);
            const auto code = glyph ? decoder.toUnicode(jis) : std::nullopt;
            if (code) glyphs.emplace(*code, *glyph);
        }
    }
}

void addLatin(const BitmapFace& face, Glyphs& glyphs) {
    // The counter is wider than a byte so that it can pass 0xFF and end the loop.
    for (std::uint16_t code = ' '; code <= 0xFF; ++code) {
        if (const auto glyph = face.glyph(code)) glyphs.emplace(code, *glyph);
    }
}

}  // namespace

void writeGlyphTable(const std::string& latinFont, const std::string& jisFont,
                     const std::string& output) {
    Glyphs glyphs;
    addJapanese(BitmapFace(jisFont), glyphs);
    addLatin(BitmapFace(latinFont), glyphs);

    std::ofstream file(output, std::ios::binary);
    for (auto& [code, record] : glyphs) {
        // Records go out as they lie in memory, so the layout of GlyphRecord and the machine's
        // byte order shape the file.
        record.code = code;
        file.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    if (!file.flush()) throw std::runtime_error("cannot write " + output);
}

}  // namespace font
