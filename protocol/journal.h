#pragma once
// The protocol journal: one flushed line per event, a tag, a blank and the text.
// Tags: "<ui" a line from the GUI, ">dv" a console line queued for the console program,
// "!dv" a console line refused because the queue is full, "<dv" a line the console program printed.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace dv {

class journal_file {
public:
    journal_file() = default;
    ~journal_file();
    journal_file(const journal_file&) = delete;
    journal_file& operator=(const journal_file&) = delete;

    // Opens `path` for appending; without success there is no journal.
    void open(const std::filesystem::path& path);
    bool is_open() const { return file_ != nullptr; }
    // Each line is one formatted write followed by a flush, so the lines of the three threads
    // stay whole without a lock.
    void write(std::string_view tag, std::string_view text) const;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace dv
