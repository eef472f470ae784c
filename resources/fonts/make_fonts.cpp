// make_fonts WINE_FONT_DIR SANS_FONT_FILE OUT_FILE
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
};
constexpr Wanted kWanted[] = {
    {"MS Sans Serif", -11, false, false},  // the windows' default, the "Start" label
    {"MS Sans Serif", -13, false, false},  // blockade countdown, pause sign
    {"MS Sans Serif", -13, false, true},   // the credit lines
    {"MS Sans Serif", -32, false, false},  // lives and score
    {"Marlett", -27, true, false},         // key caps on the help window
    {"Marlett", -11, true, false},         // arrows on the key caps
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

constexpr FT_Fixed kShear = 0x0366A;  // the slant of a synthesised italic, as a 16.16 tangent

struct Grid {  // one byte per pixel, 0 or 1
    int width = 0, height = 0;
    std::vector<uint8_t> px;
    uint8_t& at(int x, int y) { return px[static_cast<size_t>(y * width + x)]; }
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
        underlineThickness_ = std::max(1, static_cast<int>(std::lround(em * face_->underline_thickness / upem)));
        strength_ = static_cast<FT_Pos>(std::lround(em * 64 / 24));
    }
    ~Font() { FT_Done_Face(face_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int ascent() const { return ascent_; }
    int cell() const { return cell_; }
    int underlineTop() const { return underlineTop_; }
    int underlineThickness() const { return underlineThickness_; }

    Baked bake(unsigned codePoint) {
        // fonts-wine's Marlett has no key cap "R": it is drawn as a key outline, a narrow
        // upright frame standing on the baseline, with room inside for an arrow laid over it.
        if (symbol_ && codePoint == 'R' && index(codePoint) == 0) return keyCap();
        return bakeGlyph(codePoint);
    }

private:
    FT_UInt index(unsigned codePoint) const {
        return FT_Get_Char_Index(face_, symbol_ ? 0xF000 + codePoint : codePoint);
    }

    Baked keyCap() const {
        const int width = std::max(4, static_cast<int>(std::lround(em_ * 0.45)));
        const int height = std::max(4, static_cast<int>(std::lround(em_ * 0.7)));
        const int thickness = wanted_.bold ? 2 : 1;
        Baked b;
        b.top = ascent_ - height;
        b.advance = (width + 1) * 64;
        b.grid = Grid{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height))};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x < thickness || y < thickness || x >= width - thickness || y >= height - thickness)
                    b.grid.at(x, y) = 1;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_fonts WINE_FONT_DIR SANS_FONT_FILE OUT_FILE\n";
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return 1;
    std::ostringstream out;
    out << "// Generated by make_fonts from the fonts of fonts-wine and fonts-dejavu-core.\n"
           "#include \"support/FontStrikes.h\"\n\nnamespace wuselix::fontdata {\n\nnamespace {\n\n";
    std::ostringstream strikes;
    strikes << std::boolalpha;
    int n = 0;
    try {
        for (const Wanted& w : kWanted) {
            Font font(lib, argv[1], argv[2], w);
            std::vector<uint8_t> bits;
            std::ostringstream glyphs;
            for (unsigned cp = 0; cp < 256; ++cp) {
                Baked b = font.bake(cp);
                glyphs << "    {" << b.left << ", " << b.top << ", " << b.grid.width << ", " << b.grid.height
                       << ", " << b.advance << ", " << bits.size() << "},\n";
                const int pitch = (b.grid.width + 7) / 8;
                for (int y = 0; y < b.grid.height; ++y)
                    for (int byte = 0; byte < pitch; ++byte) {
                        uint8_t v = 0;
                        for (int bit = 0; bit < 8; ++bit) {
                            const int x = byte * 8 + bit;
                            if (x < b.grid.width && b.grid.at(x, y)) v |= static_cast<uint8_t>(0x80 >> bit);
                        }
                        bits.push_back(v);
                    }
            }
            out << "constexpr Glyph kGlyphs" << n << "[256] = {\n" << glyphs.str() << "};\n";
            out << "constexpr uint8_t kBits" << n << "[] = {";
            for (size_t i = 0; i < bits.size(); ++i) out << (i % 24 ? " " : "\n    ") << int{bits[i]} << ",";
            if (bits.empty()) out << "0";
            out << "\n};\n\n";
            strikes << "    {" << cString(w.name) << ", " << w.height << ", " << w.bold << ", " << w.italic
                    << ", " << font.ascent() << ", " << font.cell() << ", " << font.underlineTop() << ", "
                    << font.underlineThickness() << ", kGlyphs" << n << ", kBits" << n << "},\n";
            ++n;
        }
    } catch (const std::exception& e) {
        std::cerr << "make_fonts: " << e.what() << "\n";
        return 1;
    }
    out << "}  // namespace\n\nextern const Strike kStrikes[] = {\n"
        << strikes.str() << "};\nextern const size_t kStrikeCount = " << n << ";\n\n}  // namespace wuselix::fontdata\n";
    FT_Done_FreeType(lib);
    std::ofstream file(argv[3], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
