/*
 * Appends tagged lines to a stream closed on destruction; while it is null, writes do nothing.
 */
#include "protocol/journal.h"

namespace dv {

journal_file::~journal_file() {
    if (file_ != nullptr) std::fclose(file_);
}

void journal_file::open(const std::filesystem::path& path) { file_ = std::fopen(path.c_str(), "a"); }

void journal_file::write(std::string_view tag, std::string_view text) const {
    if (file_ == nullptr) return;
    // The precisions bound the reads, as a string_view need not end in a null character.
    std::fprintf(file_, "%.*s %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
    std::fflush(file_);
}

}  // namespace dv
