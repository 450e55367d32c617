#pragma once
// File units: unit number -> open file with its status, access, form and record length.
#include <string_view>

#include "io/format.h"

namespace dv {

enum class fstatus { old_file, new_file, unknown };
enum class faccess { sequential, direct };
enum class fform { formatted, unformatted };

// Opens `name` on `unit`. "old" must exist, "new" must not; record length (characters or bytes)
// is for direct access.
iostat open_unit(word unit, std::string_view name, fstatus status = fstatus::unknown,
                 faccess access = faccess::sequential, fform form = fform::formatted, word recl = 0,
                 unsigned branches = no_branch);
void close_unit(word unit);
// From now on a write on `unit` that fails and names no error branch is told to the hosting layer
// (io_hooks.engine_write_failed, once for the file) and skipped instead of ending the process: the game
// files, whose loss must not end the game. Lasts until the unit is closed.
void tolerate_write_failures(word unit);
iostat rewind_unit(word unit, unsigned branches = no_branch);
iostat backspace_unit(word unit, unsigned branches = no_branch);

// Unformatted direct-access records: record `rec` holds `count` little-endian 64-bit words.
iostat read_raw(word unit, word rec, word* w, std::size_t count, unsigned branches = no_branch);

// Closes every unit (tests start clean with it).
void reset_units();

// The input/output state as at the start of a process: every unit closed, no failure noted.
void reset_io();

}  // namespace dv
