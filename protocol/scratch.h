#pragma once
// The private scratch directory "dornvimbo_<pid>" in the temporary directory, where the book
// files and the console program's game files live.
//
// The temporary directory is shared with other users, so the layer only ever works in a new
// directory of its own (mode 0700), and its cleaning never follows a symbolic link and touches
// only directories that the user running the engine owns.
#include <filesystem>
#include <mutex>
#include <vector>

namespace dv {

// Empties and removes the scratch directories that other runs left behind more than 24 hours
// ago. Entries whose names begin with '.' and subdirectories are kept, and so is a directory
// that still holds them.
void remove_stale_scratch_dirs(const std::filesystem::path& temp_dir);
// Creates the scratch directory of process `pid`; when that name is taken, a fresh one with the
// same prefix. Gives its path, or "" when no directory could be made.
std::filesystem::path make_scratch_dir(const std::filesystem::path& temp_dir, int pid);
// Makes the scratch directory of process `pid` in the first of the temporary directories that
// allows it, after removing the stale ones there. A relative directory is passed over: the layer
// changes the current directory, and every path it keeps must still name the same place. Gives
// "" when no directory could be made.
std::filesystem::path prepare_scratch_dir(const std::vector<std::filesystem::path>& temp_dirs, int pid);
// Deletes the directory's files (except names beginning with '.'), leaves it as the current
// directory and removes it. Failures are ignored.
void remove_scratch_directory(const std::filesystem::path& dir);
// The process's own scratch directory is filled at start-up and removed at the end under one lock.
// The start-up holds it while it writes the book files, so that a removal never runs beside
// those writes and leaves a file behind.
[[nodiscard]] std::unique_lock<std::mutex> lock_scratch_dir();
// Takes that lock for good and removes the process's own scratch directory: the exit handler,
// and the first step of every other end. Whoever comes second (an end signal, or the console
// program failing on a book file that a signal has just removed) waits there while the first
// ends the process, so the directory goes whole and the first end's status stands.
void remove_scratch_dir();

}  // namespace dv
