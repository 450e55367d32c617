#pragma once
// The opening-book files that the console program opens in its working directory.
#include <filesystem>
#include <span>

namespace dv {

// Writes the whole image to "book" in `dir` in one write, then makes "bookw" and "bookb" links
// to it: the console program only reads them, so one copy serves all three (a copy of their own
// where the filesystem has no links). Stops at the first file that cannot be made or written in
// full; false then.
bool write_book_files(const std::filesystem::path& dir, std::span<const unsigned char> image);

}  // namespace dv
