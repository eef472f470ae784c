/*
 * Writes a surface as a short text header and then rows of three-byte pixels, one row at a time
 * through a reused buffer.
 */
#include "toolkit/PictureFile.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace wuselix {

bool writePpm(const std::string& path, const Surface& s) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) return false;
    std::fprintf(f.get(), "P6\n%d %d\n255\n", static_cast<int>(s.width()), static_cast<int>(s.height()));
    std::vector<char> rgb;
    rgb.reserve(static_cast<size_t>(s.width()) * 3);
    for (int32_t y = 0; y < s.height(); ++y) {
        rgb.clear();
        for (int32_t x = 0; x < s.width(); ++x) {
            const Pixel p = s.pixel(x, y);
            // Red, green and blue go out in that order and the top byte is dropped: 0x00112233
            // becomes 11 22 33.
            rgb.insert(rgb.end(),
                       {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)});
        }
        std::fwrite(rgb.data(), 1, rgb.size(), f.get());
    }
    // The flush brings out errors on buffered data, and ferror still remembers an earlier failed
    // write.
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}

}  // namespace wuselix
