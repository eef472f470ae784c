// A snapshot file: a binary PPM with the surface's size and its pixels as RGB, row by row;
// a file that cannot be written is reported, never taken for a snapshot.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/PictureFile.h"

namespace wuselix::test {
namespace {

TEST(PictureFile, HoldsTheSizeAndEveryPixelAsRgbRowByRow) {
    Surface s(2, 2);
    s.setPixel(0, 0, 0x112233);
    s.setPixel(1, 0, 0xFF0080);
    s.setPixel(0, 1, 0x000001);
    s.setPixel(1, 1, 0xFFFFFF);
    const std::string path = testing::TempDir() + "picture_file_test.ppm";
    ASSERT_TRUE(writePpm(path, s));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes,
              std::string("P6\n2 2\n255\n"
                          "\x11\x22\x33\xFF\x00\x80"
                          "\x00\x00\x01\xFF\xFF\xFF",
                          23));
    std::remove(path.c_str());
}

TEST(PictureFile, AFileThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(writePpm(testing::TempDir() + "no-such-folder/x.ppm", Surface(1, 1)));
}

}  // namespace
}  // namespace wuselix::test
