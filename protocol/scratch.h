#pragma once
// The private scratch directory "dornvimbo_<pid>" in the temporary directory, where the book
// files and the console program's game files live.
//
// The temporary directory is shared with other users, so the layer only ever works in a new
// directory of its own (mode 0700), and its cleaning never follows a symbolic link and touches
// only directories that the user running the engine owns.
//
// A running engine holds the lock of its directory for as long as it lives, and the system lets
// go of it when the process ends, however it ends: a directory that nobody holds is what an
// engine that has ended left behind, whatever its age.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace dv {

// A scratch directory of this process, locked while `handle` lives.
struct scratch_place {
    std::filesystem::path dir;  // "" when none could be made
    std::unique_ptr<platform::owned_directory> handle;
};

// Empties and removes the scratch directories of engines that have ended: those that nobody
// holds. Entries whose names begin with '.' and subdirectories are kept, and so is a directory
// that still holds them.
void remove_stale_scratch_dirs(const std::filesystem::path& temp_dir);
// Creates and locks the scratch directory of process `pid`; when that name is taken, a fresh one
// with the same prefix. An empty place when no directory could be made.
scratch_place make_scratch_dir(const std::filesystem::path& temp_dir, int pid);
// Fills a new scratch directory (the book files); false when the directory cannot take them.
using scratch_filler = std::function<bool(const std::filesystem::path&)>;
// Makes the scratch directory of process `pid` in the first of the temporary directories that
// allows it and takes `fill`, after removing the stale ones there. A directory that cannot take
// the fill (its filesystem is full) is removed again, as if it could not have been made. A
// relative directory is passed over: the layer changes the current directory, and every path it
// keeps must still name the same place. An empty place when no directory could be made and filled.
scratch_place prepare_scratch_dir(const std::vector<std::filesystem::path>& temp_dirs, int pid,
                                  const scratch_filler& fill);
// Deletes the directory's files (except names beginning with '.'), leaves it as the current
// directory and removes it. Failures are ignored.
void remove_scratch_directory(const std::filesystem::path& dir);
// Removes the process's own scratch directory: the exit handler, and the first step of every
// other end. Whoever comes second (an end signal, or the console program failing on a book file
// that a signal has just removed) waits there while the first ends the process, so the directory
// goes whole and the first end's status stands.
void remove_scratch_dir();

}  // namespace dv
