// make_fonts WINE_FONT_DIR SANS_FONT_FILE OUT_FILE [FALLBACK_FONT_FILE ...]
//
// Renders every font the game's windows use into monochrome glyph bitmaps and writes them
// as a C++ source (the tables of support/FontStrikes.h). The program then draws text from
// these bitmaps alone: the same pixels in the desktop program and the headless runner, and
// no font files needed at run time.
//
// The faces standing in for the design's font names, all in this one place:
//   "MS Sans Serif"       -> fonts-wine's ms_sans_serif.ttf, a bitmap font with strikes of
//                            13, 16 and 20 px cell height (characters of 11, 13 and 16 px);
//                            any other size -> fonts-wine's tahoma.ttf (tahomabd.ttf bold),
//                            set on the baseline the platform's bitmap font has in its cell.
//   "Marlett"             -> fonts-wine's marlett.ttf (key caps and arrows).
//   "Lucida Sans Unicode" -> DejaVu Sans (fonts-dejavu-core), the Debian face closest to it:
//                            a wide humanist sans with the same tall x-height; sized by
//                            Lucida's own cell (ascent 2246 and descent 901 per 2048 of the em)
//                            so that a cell height gives the characters Lucida would have.
// A font that shows players' names also gets the characters beyond Latin-1 that names are
// written in (Latin extensions, Greek, Cyrillic, CJK, Hangul, emoji...): from its own face
// where it has them, else from DejaVu Sans, else from the fallback files in their order
// (GNU Unifont), each sized to the cell and set on the baseline of the font it helps out.
// Bold and italic are synthesised where a face has no such style, as the platform did:
// the outline is thickened by 1/24 em or sheared; a bitmap is smeared one pixel to the right
// (and advances one pixel more) or its rows are shifted.
// Glyphs are never antialiased.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every font (name, Font.Height, bold, italic) that some window draws text in.
struct Wanted {
    const char* name;
    int height;
    bool bold, italic;
    bool names = false;  // shows players' names
};
constexpr Wanted kWanted[] = {
    {"MS Sans Serif", -11, false, false, true},  // the windows' default, the names, "Start"
    {"MS Sans Serif", -13, false, false},        // blockade countdown, pause sign
    {"MS Sans Serif", -13, false, true},         // the credit lines
    {"MS Sans Serif", -32, false, false},        // lives and score
    {"Marlett", -27, true, false},               // key caps on the help window
    {"Marlett", -11, true, false},               // arrows on the key caps
    {"Marlett", -13, true, false},
    {"Lucida Sans Unicode", 50, false, false},  // the intro's texts
};

// Character heights of the bitmap strikes of MS Sans Serif, by cell height.
struct BitmapSize {
    int cell, characters;
};
constexpr BitmapSize kSansSerifStrikes[] = {{13, 11}, {16, 13}, {20, 16}};
// The platform's own MS Sans Serif has larger strikes that fonts-wine lacks; the lives and
// score are drawn in its 24 point one, a 37 px cell (the height of their labels).
constexpr BitmapSize kSansSerifLargeStrikes[] = {{37, 32}};

// Where the platform's MS Sans Serif puts the baseline in a cell: below it lie 2, 3 and 4
// rows in the 13, 16 and 20 px strikes, a row more for every four rows of cell.
int sansSerifAscent(int cell) { return cell - static_cast<int>(std::lround(4 + (cell - 20) / 4.0)); }

// The code points beyond Latin-1 baked for a font that shows names.
struct Range {
    unsigned first, last;
};
constexpr Range kNameRanges[] = {
    {0x0100, 0x024F},    // Latin Extended-A and -B
    {0x0370, 0x03FF},    // Greek
    {0x0400, 0x052F},    // Cyrillic
    {0x1E00, 0x1EFF},    // Latin Extended Additional
    {0x2000, 0x206F},    // punctuation, the ellipsis among it
    {0x20A0, 0x20BF},    // currency signs
    {0x2100, 0x21FF},    // letterlike symbols, number forms, arrows
    {0x2600, 0x27BF},    // symbols and dingbats
    {0x3000, 0x30FF},    // CJK punctuation, Hiragana, Katakana
    {0x4E00, 0x9FFF},    // CJK ideographs
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xFF00, 0xFFEF},    // full-width forms
    {0x1F300, 0x1F6FF},  // emoji: pictographs, faces, transport
    {0x1F900, 0x1F9FF},
};

constexpr FT_Fixed kShear = 0x0366A;  // the slant of a synthesised italic, as a 16.16 tangent

struct Grid {  // one byte per pixel, 0 or 1
    int width = 0, height = 0;
    std::vector<uint8_t> px;
    uint8_t& at(int x, int y) { return px[static_cast<size_t>(y * width + x)]; }
    uint8_t at(int x, int y) const { return px[static_cast<size_t>(y * width + x)]; }
};

struct Baked {
    int left = 0, top = 0;
    int advance = 0;  // 1/64 px
    Grid grid;
};

class Font {
public:
    Font(FT_Library lib, const std::string& wineDir, const std::string& sansFile, const Wanted& w)
        : lib_(lib), wanted_(w) {
        std::string file;
        std::optional<int> strike;  // index of the bitmap strike
        double winAscent = 0, winDescent = 0;
        const int abs = w.height < 0 ? -w.height : w.height;
        const std::string name = w.name;
        if (name == "MS Sans Serif") {
            for (int i = 0; i < 3; ++i) {
                const BitmapSize& b = kSansSerifStrikes[i];
                if (w.height == -b.characters || w.height == b.cell) strike = i;
            }
            file = wineDir + (strike ? "/ms_sans_serif.ttf" : w.bold ? "/tahomabd.ttf" : "/tahoma.ttf");
        } else if (name == "Marlett") {
            file = wineDir + "/marlett.ttf";
        } else if (name == "Lucida Sans Unicode") {
            file = sansFile;
            winAscent = 2246, winDescent = 901;
        } else {
            throw std::runtime_error("no face for " + name);
        }
        if (FT_New_Face(lib_, file.c_str(), 0, &face_)) throw std::runtime_error("cannot open " + file);
        symbol_ = FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0 &&
            FT_Select_Charmap(face_, FT_ENCODING_MS_SYMBOL) == 0;
        emboldenFace_ = w.bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD);
        if (strike) {
            FT_Select_Size(face_, *strike);
            cell_ = kSansSerifStrikes[*strike].cell;
            ascent_ = static_cast<int>(face_->size->metrics.ascender >> 6);
            underlineTop_ = ascent_ + 1;
            underlineThickness_ = 1;
            return;
        }
        const double upem = face_->units_per_EM;
        if (winAscent == 0) {
            auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
            if (!os2) throw std::runtime_error("no OS/2 table in " + file);
            winAscent = os2->usWinAscent;
            winDescent = os2->usWinDescent;
        }
        // Negative: the height of the characters (the em); positive: of the whole cell.
        const double em = w.height < 0 ? abs : abs * upem / (winAscent + winDescent);
        em_ = em;
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72);
        ascent_ = static_cast<int>(std::lround(em * winAscent / upem));
        cell_ = static_cast<int>(std::lround(em * (winAscent + winDescent) / upem));
        if (name == "MS Sans Serif")
            for (const BitmapSize& b : kSansSerifLargeStrikes)
                if (w.height == -b.characters) {
                    cell_ = b.cell;
                    ascent_ = sansSerifAscent(b.cell);
                }
        underlineTop_ = ascent_ - static_cast<int>(std::lround(em * face_->underline_position / upem));
        underlineThickness_ =
            std::max(1, static_cast<int>(std::lround(em * face_->underline_thickness / upem)));
        strength_ = static_cast<FT_Pos>(std::lround(em * 64 / 24));
    }
    // A face helping out `primary` with the characters it lacks: its whole height (ascent
    // and descent) fills the primary's cell, its baseline on the primary's.
    Font(FT_Library lib, const std::string& file, const Font& primary) : lib_(lib), wanted_(primary.wanted_) {
        if (FT_New_Face(lib_, file.c_str(), 0, &face_)) throw std::runtime_error("cannot open " + file);
        FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
        emboldenFace_ = wanted_.bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD);
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        const double height = os2 ? os2->usWinAscent + os2->usWinDescent : face_->ascender - face_->descender;
        em_ = primary.cell_ * face_->units_per_EM / height;
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(em_ * 64)), 72, 72);
        ascent_ = primary.ascent_;
        cell_ = primary.cell_;
        strength_ = static_cast<FT_Pos>(std::lround(em_ * 64 / 24));
    }
    ~Font() { FT_Done_Face(face_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int ascent() const { return ascent_; }
    int cell() const { return cell_; }
    int underlineTop() const { return underlineTop_; }
    int underlineThickness() const { return underlineThickness_; }

    bool has(unsigned codePoint) const { return index(codePoint) != 0; }

    Baked bake(unsigned codePoint) {
        // fonts-wine's Marlett has no key cap "R": it is drawn as a key outline, a narrow
        // upright frame standing on the baseline, with room inside for an arrow laid over it.
        if (symbol_ && codePoint == 'R' && index(codePoint) == 0) return keyCap();
        Baked b = bakeGlyph(codePoint);
        // An arrow's label starts a pixel left of its key cap, and fonts-wine's arrows begin two
        // pixels into their cell, on the cap's frame: a pixel further right they stand free in it.
        if (symbol_ && codePoint >= '3' && codePoint <= '6') ++b.left;
        return b;
    }

private:
    FT_UInt index(unsigned codePoint) const {
        return FT_Get_Char_Index(face_, symbol_ ? 0xF000 + codePoint : codePoint);
    }

    // A one-pixel frame, wide enough that every arrow laid over it keeps a free pixel on
    // either side.
    Baked keyCap() const {
        const int width = std::max(4, static_cast<int>(std::lround(em_ * 0.48)));
        const int height = std::max(4, static_cast<int>(std::lround(em_ * 0.7)));
        Baked b;
        b.top = ascent_ - height;
        b.advance = (width + 1) * 64;
        b.grid = Grid{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height))};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1) b.grid.at(x, y) = 1;
        return b;
    }

    Baked bakeGlyph(unsigned codePoint) {
        FT_UInt index = this->index(codePoint);
        // A character the face lacks is drawn as its missing-character glyph.
        if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO)) FT_Load_Glyph(face_, 0, FT_LOAD_TARGET_MONO);
        FT_GlyphSlot slot = face_->glyph;
        Baked b;
        b.advance = static_cast<int>(FT_IS_SCALABLE(face_) ? slot->linearHoriAdvance >> 10 : slot->advance.x);
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (emboldenFace_) {
                FT_Outline_Embolden(&slot->outline, strength_);
                b.advance += static_cast<int>(strength_);
            }
            if (wanted_.italic) {
                FT_Matrix shear{0x10000, kShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
            b.grid = gridOf(slot->bitmap);
            b.left = slot->bitmap_left;
            b.top = ascent_ - slot->bitmap_top;
            return b;
        }
        if (slot->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
        b.grid = gridOf(slot->bitmap);
        b.left = slot->bitmap_left;
        b.top = ascent_ - slot->bitmap_top;
        if (emboldenFace_) {
            b.grid = smeared(b.grid);
            b.advance += 64;
        }
        if (wanted_.italic) b.grid = sheared(b.grid, b.top, b.left);
        return b;
    }

    Grid gridOf(const FT_Bitmap& source) {
        FT_Bitmap bytes;
        FT_Bitmap_Init(&bytes);
        FT_Bitmap_Convert(lib_, &source, &bytes, 1);
        Grid g;
        g.width = static_cast<int>(bytes.width);
        g.height = static_cast<int>(bytes.rows);
        g.px.resize(static_cast<size_t>(g.width * g.height));
        const bool grey = source.pixel_mode != FT_PIXEL_MODE_MONO;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const uint8_t v = bytes.buffer[y * bytes.pitch + x];
                g.at(x, y) = grey ? v * 2 >= bytes.num_grays : v != 0;
            }
        FT_Bitmap_Done(lib_, &bytes);
        return g;
    }

    static Grid smeared(Grid& g) {
        Grid out{g.width + 1, g.height, std::vector<uint8_t>(static_cast<size_t>((g.width + 1) * g.height))};
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.at(x, y)) out.at(x, y) = out.at(x + 1, y) = 1;
        return out;
    }

    // Leans the rows above the baseline to the right and those below it to the left.
    Grid sheared(Grid& g, int top, int& left) const {
        auto shift = [&](int y) {
            return static_cast<int>(std::floor((ascent_ - (top + y)) * (kShear / 65536.0)));
        };
        const int low = std::min(shift(g.height - 1), 0), high = std::max(shift(0), 0);
        Grid out{g.width + high - low, g.height,
                 std::vector<uint8_t>(static_cast<size_t>((g.width + high - low) * g.height))};
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.at(x, y)) out.at(x + shift(y) - low, y) = 1;
        left += low;
        return out;
    }

    FT_Library lib_;
    Wanted wanted_;
    FT_Face face_ = nullptr;
    bool symbol_ = false, emboldenFace_ = false;
    int ascent_ = 0, cell_ = 0, underlineTop_ = 0, underlineThickness_ = 1;
    FT_Pos strength_ = 0;
    double em_ = 0;  // px, for outline faces
};

std::string cString(const char* s) { return std::string("\"") + s + "\""; }

// The glyph tables of one strike: the records, and their bits as one string of octal escapes.
class StrikeWriter {
public:
    void add(const Baked& b, std::ostream& records) {
        records << b.left << ", " << b.top << ", " << b.grid.width << ", " << b.grid.height << ", "
                << b.advance << ", " << size_ << "}";
        const int pitch = (b.grid.width + 7) / 8;
        for (int y = 0; y < b.grid.height; ++y)
            for (int byte = 0; byte < pitch; ++byte) {
                unsigned v = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = byte * 8 + bit;
                    if (x < b.grid.width && b.grid.at(x, y)) v |= 0x80u >> bit;
                }
                bits_ << '\\' << char('0' + (v >> 6)) << char('0' + (v >> 3 & 7)) << char('0' + (v & 7));
                if (++size_ % 32 == 0) bits_ << "\"\n    \"";
            }
    }
    std::string bits() const { return "\n    \"" + bits_.str() + "\""; }

private:
    std::ostringstream bits_;
    size_t size_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_fonts WINE_FONT_DIR SANS_FONT_FILE OUT_FILE [FALLBACK_FONT_FILE ...]\n";
        return 2;
    }
    std::vector<std::string> fallbacks{argv[2]};
    fallbacks.insert(fallbacks.end(), argv + 4, argv + argc);
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return 1;
    std::ostringstream out;
    out << "// Generated by make_fonts from the fonts of fonts-wine, fonts-dejavu-core and fonts-unifont.\n"
           "#include \"support/FontStrikes.h\"\n\nnamespace wuselix::fontdata {\n\nnamespace {\n\n";
    std::ostringstream strikes;
    strikes << std::boolalpha;
    int n = 0;
    try {
        for (const Wanted& w : kWanted) {
            Font font(lib, argv[1], argv[2], w);
            StrikeWriter writer;
            out << "constexpr Glyph kGlyphs" << n << "[256] = {\n";
            for (unsigned cp = 0; cp < 256; ++cp) {
                out << "    {";
                writer.add(font.bake(cp), out);
                out << ",\n";
            }
            out << "};\n";
            size_t extras = 0;
            if (w.names) {
                std::vector<std::unique_ptr<Font>> helpers;
                for (const std::string& file : fallbacks)
                    helpers.push_back(std::make_unique<Font>(lib, file, font));
                out << "constexpr Extra kExtras" << n << "[] = {\n";
                for (const Range& r : kNameRanges)
                    for (unsigned cp = r.first; cp <= r.last; ++cp) {
                        Font* from = font.has(cp) ? &font : nullptr;
                        for (size_t i = 0; !from && i < helpers.size(); ++i)
                            if (helpers[i]->has(cp)) from = helpers[i].get();
                        if (!from) continue;
                        out << "    {" << cp << ", {";
                        writer.add(from->bake(cp), out);
                        out << "},\n";
                        ++extras;
                    }
                out << "};\n";
            }
            out << "constexpr unsigned char kBits" << n << "[] =" << writer.bits() << ";\n\n";
            strikes << "    {" << cString(w.name) << ", " << w.height << ", " << w.bold << ", " << w.italic
                    << ", " << font.ascent() << ", " << font.cell() << ", " << font.underlineTop() << ", "
                    << font.underlineThickness() << ", kGlyphs" << n << ", kBits" << n << ", "
                    << (extras ? "kExtras" + std::to_string(n) : std::string("nullptr")) << ", " << extras
                    << "},\n";
            ++n;
        }
    } catch (const std::exception& e) {
        std::cerr << "make_fonts: " << e.what() << "\n";
        return 1;
    }
    out << "}  // namespace\n\nextern const Strike kStrikes[] = {\n"
        << strikes.str() << "};\nextern const size_t kStrikeCount = " << n
        << ";\n\n}  // namespace wuselix::fontdata\n";
    FT_Done_FreeType(lib);
    std::ofstream file(argv[3], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
