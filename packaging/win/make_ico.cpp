// Writes the application icon as one Windows icon file holding every size Explorer and the
// taskbar ask for. Each entry is a 32-bit bitmap with alpha plus the 1-bit mask older
// renderers use; no Qt, so that it runs on any machine that cross-builds the program.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "forms/Art.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One entry's image: the bitmap header (twice the height: colours, then mask), rows bottom up.
std::string entryImage(int size) {
    const std::vector<uint32_t> argb = wuselix::forms::appIconWithAlpha(size);
    const auto n = static_cast<uint32_t>(size);
    const uint32_t maskStride = (n + 31) / 32 * 4;
    std::string out;
    for (const uint32_t v : {40u, n, 2 * n}) put32(out, v);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    for (const uint32_t v : {0u, n * n * 4 + maskStride * n, 0u, 0u, 0u, 0u}) put32(out, v);
    const auto at = [&](int x, int y) { return argb[static_cast<size_t>(y * size + x)]; };
    const auto shown = [&](int x, int y) { return at(x, y) >> 24 != 0; };
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) put32(out, at(x, y));
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < size; ++x)
            if (!shown(x, y)) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> x % 8);
        out.append(row.begin(), row.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ico OUT.ico\n");
        return 2;
    }
    const uint32_t count = std::size(kSizes);
    std::string directory, images;
    put16(directory, 0);
    put16(directory, 1);  // an icon, not a cursor
    put16(directory, count);
    for (const int size : kSizes) {
        const std::string image = entryImage(size);
        directory += static_cast<char>(size & 0xFF);  // 256 is written as 0
        directory += static_cast<char>(size & 0xFF);
        put16(directory, 0);  // no palette, reserved
        put16(directory, 1);
        put16(directory, 32);
        put32(directory, static_cast<uint32_t>(image.size()));
        put32(directory, 6 + 16 * count + static_cast<uint32_t>(images.size()));
        images += image;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << directory << images;
    return file.flush() ? 0 : 1;
}
