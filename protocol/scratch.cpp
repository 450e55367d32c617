#include "protocol/scratch.h"

#include <mutex>
#include <string>

#include "protocol/ucistate.h"

namespace dv {
namespace {

constexpr std::string_view scratch_prefix = "dornvimbo_";
// Another engine's start-up may take a directory just made, not yet locked, for a leftover
// and remove it; each time, a new one is made.
constexpr int make_attempts = 8;
std::mutex own_scratch_lock;

void delete_visible_files(const platform::owned_directory& dir) {
    for (const std::string& name : dir.entry_names())
        if (name.front() != '.') dir.remove_entry(name);
}

// Locks a directory just made; an empty place when it has gone before the lock was taken.
scratch_place claim(const std::filesystem::path& dir) {
    auto handle = std::make_unique<platform::owned_directory>(dir);
    // Where the system gives no lock, the directory is used unlocked: a start-up that cannot lock
    // a directory leaves it alone.
    handle->lock();
    if (!handle->is_at(dir)) return {};
    return {dir, std::move(handle)};
}

}  // namespace

void remove_stale_scratch_dirs(const std::filesystem::path& temp_dir) {
    for (const std::string& name : platform::list_names(temp_dir)) {
        if (!name.starts_with(scratch_prefix)) continue;
        std::filesystem::path path = temp_dir / name;
        platform::owned_directory dir(path);
        // Held while the directory is emptied, so that its owner, had it just made it, finds it
        // gone once it has the lock.
        if (!dir.is_open() || !dir.try_lock()) continue;
        delete_visible_files(dir);
        platform::remove_empty_directory(path);
    }
}

scratch_place make_scratch_dir(const std::filesystem::path& temp_dir, int pid) {
    std::filesystem::path dir = temp_dir / (std::string(scratch_prefix) + std::to_string(pid));
    for (int attempt = 0; attempt < make_attempts; ++attempt) {
        std::filesystem::path made =
            platform::make_private_directory(dir) ? dir : platform::make_fresh_private_directory(dir.string() + "_");
        if (made.empty()) return {};
        if (scratch_place place = claim(made); !place.dir.empty()) return place;
    }
    return {};
}

scratch_place prepare_scratch_dir(const std::vector<std::filesystem::path>& temp_dirs, int pid,
                                  const scratch_filler& fill) {
    for (const std::filesystem::path& temp : temp_dirs) {
        if (!temp.is_absolute()) continue;
        remove_stale_scratch_dirs(temp);
        scratch_place place = make_scratch_dir(temp, pid);
        if (place.dir.empty()) continue;
        if (fill(place.dir)) return place;
        delete_visible_files(*place.handle);
        platform::remove_empty_directory(place.dir);
    }
    return {};
}

void remove_scratch_directory(const std::filesystem::path& dir) {
    if (dir.empty()) return;
    // A second pass takes what the console program wrote there while the first ran (a game file
    // when a signal ends the process): once the current directory is elsewhere, nothing more
    // lands in it.
    for (int pass = 0; pass < 2; ++pass) {
        {
            platform::owned_directory own(dir);
            if (!own.is_open()) return;
            delete_visible_files(own);
        }
        platform::change_directory("/");
        if (platform::remove_empty_directory(dir)) return;
    }
}

void remove_scratch_dir() {
    own_scratch_lock.lock();  // never given back: the process is ending
    remove_scratch_directory(ucistate.scratch_dir);
}

}  // namespace dv
