// Writes the page's icons (the favicon and the installed app's) as PNG files, run by node
// in the build: the application icon, transparent outside its tile.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/Art.h"

// clang-format off
// Rows of RGBA bytes, each behind its PNG filter byte, deflated by node's zlib into a file.
EM_JS(int, write_png, (const char* path, int size, const uint8_t* rows, int length), {
    const zlib = require("zlib");
    const crcTable = Array.from({ length: 256 }, (_, n) => {
        for (let k = 0; k < 8; k++) n = n & 1 ? 0xedb88320 ^ (n >>> 1) : n >>> 1;
        return n >>> 0;
    });
    const crc = (bytes) => {
        let c = 0xffffffff;
        for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    };
    const chunk = (type, data) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(data.length, 0);
        head.write(type, 4, "latin1");
        const tail = Buffer.alloc(4);
        tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
        return Buffer.concat([head, data, tail]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter method, no interlace
    const data = zlib.deflateSync(Buffer.from(HEAPU8.subarray(rows, rows + length)), { level: 9 });
    try {
        require("fs").writeFileSync(UTF8ToString(path), Buffer.concat([
            Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header), chunk("IDAT", data),
            chunk("IEND", Buffer.alloc(0))]));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_web_icons OUT_DIR\n");
        return 2;
    }
    for (int size : {32, 192, 512}) {
        const std::vector<uint32_t> argb = wuselix::forms::appIconWithAlpha(size);
        std::vector<uint8_t> rows;
        for (int y = 0; y < size; ++y) {
            rows.push_back(0);
            for (int x = 0; x < size; ++x) {
                const uint32_t p = argb[static_cast<size_t>(y * size + x)];
                for (const uint32_t v : {p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24})
                    rows.push_back(static_cast<uint8_t>(v));
            }
        }
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!write_png(path.c_str(), size, rows.data(), static_cast<int>(rows.size()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
