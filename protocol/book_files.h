#pragma once
// The opening-book files that the console program opens in its working directory.
#include <filesystem>
#include <span>

namespace dv {

// Writes "book", "bookw" and "bookb" in `dir`, in this order, each created anew and filled with
// the whole image in one write. Stops at the first file that cannot be created or written in
// full; false then.
bool write_book_files(const std::filesystem::path& dir, std::span<const unsigned char> image);

}  // namespace dv
