#include "protocol/scratch.h"

#include <string>

#include "platform/platform.h"
#include "protocol/ucistate.h"

namespace dv {
namespace {

constexpr std::string_view scratch_prefix = "dornvimbo_";
constexpr std::uint64_t stale_age_100ns = 864'000'000'000;  // 24 hours
std::mutex own_scratch_lock;

void delete_visible_files(const platform::owned_directory& dir) {
    for (const std::string& name : dir.entry_names())
        if (name.front() != '.') dir.remove_entry(name);
}

}  // namespace

void remove_stale_scratch_dirs(const std::filesystem::path& temp_dir) {
    for (const std::string& name : platform::list_names(temp_dir)) {
        if (!name.starts_with(scratch_prefix)) continue;
        std::filesystem::path path = temp_dir / name;
        platform::owned_directory dir(path);
        if (!dir.is_open()) continue;
        // Unsigned on purpose: a last write in the future counts as stale too.
        std::uint64_t age = platform::system_time_100ns() - dir.last_write_100ns();
        if (age <= stale_age_100ns) continue;
        delete_visible_files(dir);
        platform::remove_empty_directory(path);
    }
}

std::filesystem::path make_scratch_dir(const std::filesystem::path& temp_dir, int pid) {
    std::filesystem::path dir = temp_dir / (std::string(scratch_prefix) + std::to_string(pid));
    if (platform::make_private_directory(dir)) return dir;
    return platform::make_fresh_private_directory(dir.string() + "_");
}

std::filesystem::path prepare_scratch_dir(const std::vector<std::filesystem::path>& temp_dirs, int pid) {
    for (const std::filesystem::path& temp : temp_dirs) {
        if (!temp.is_absolute()) continue;
        remove_stale_scratch_dirs(temp);
        if (std::filesystem::path dir = make_scratch_dir(temp, pid); !dir.empty()) return dir;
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

std::unique_lock<std::mutex> lock_scratch_dir() { return std::unique_lock(own_scratch_lock); }

void remove_scratch_dir() {
    own_scratch_lock.lock();  // never given back: the process is ending
    remove_scratch_directory(ucistate.scratch_dir);
}

}  // namespace dv
