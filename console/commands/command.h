#pragma once
// Console input: every operator line comes through here.
#include <string_view>

#include "core/areas/array.h"
#include "io/unit_numbers.h"
#include "io/units.h"

namespace dv {

// Reads one line into cmdline (80 character words, blank-filled), from the console or from a
// command file; endflag 0 when a line was delivered, 1 when a command file has ended. The engine
// core calls it through its hooks.
void command(word& endflag);
// "in x [title]": read the following lines from command file x, from its title record on when
// a title is given.
void cmd_in();
// "exit": input back on the console.
void cmd_exit();

// Closes cmdunit and opens it on `name`. Whatever command file was being read has ended then:
// input is back on the console until the caller switches it to the new file.
iostat reopen_cmdunit(std::string_view name, fstatus status, unsigned branches);
// The command-file name buffer, trailing blanks dropped.
std::string_view cmdfile_name();
// Puts `length` characters of cmdline from column `from` into the command-file name buffer.
void set_cmdfile(long from, long length);

}  // namespace dv
