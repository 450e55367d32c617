/*
 * Pins the size and record count of the built-in book image, then writes tiny images into a
 * temporary directory to check what the names hold, that they share one file, and how a failure
 * ends the writing.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/book_image.h"
#include "protocol/book_files.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

TEST(BookImage, IsABookOf3000Records) {
    auto image = builtin_book_image();
    // Fatal on purpose: the copy below reads eight bytes from the image. The size comes to 800
    // bytes for each of the 3,000 records, the count's own bytes included.
    ASSERT_EQ(image.size(), 2'400'000u);
    std::int64_t records = 0;
    std::memcpy(&records, image.data(), sizeof records);  // little-endian words
    EXPECT_EQ(records, 3000);
}

TEST(BookFiles, EachNameHoldsTheWholeImage) {
    temp_dir tmp;
    // 250 does not fit a signed char, so it shows that bytes above 127 survive the round trip.
    const std::vector<unsigned char> image = {1, 2, 3, 250};
    ASSERT_TRUE(write_book_files(tmp.path(), image));
    for (const char* name : {"book", "bookw", "bookb"}) {
        std::ifstream in(tmp.path() / name, std::ios::binary);
        std::vector<unsigned char> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, image) << name;
    }
}

// The image is 2.4 MB: written once, not once for each name.
TEST(BookFiles, OneCopyServesTheThreeNames) {
    temp_dir tmp;
    ASSERT_TRUE(write_book_files(tmp.path(), std::vector<unsigned char>(1000, 9)));
    // Equal contents would not be enough here: equivalent is true only when both paths lead to the
    // same file.
    EXPECT_TRUE(fs::equivalent(tmp.path() / "book", tmp.path() / "bookw"));
    EXPECT_TRUE(fs::equivalent(tmp.path() / "book", tmp.path() / "bookb"));
}

TEST(BookFiles, StopAtTheFirstFileThatCannotBeMade) {
    temp_dir tmp;
    fs::create_directory(tmp.path() / "book");  // "book" cannot be created as a file
    const std::vector<unsigned char> image = {7};
    EXPECT_FALSE(write_book_files(tmp.path(), image));
    EXPECT_FALSE(fs::exists(tmp.path() / "bookw"));
    EXPECT_FALSE(fs::exists(tmp.path() / "bookb"));
}

}  // namespace
}  // namespace dv::test
