#pragma once
// The table of file units, shared by the unit commands and the statements that use the units.
#include <string>

#include "io/unit_numbers.h"
#include "io/units.h"
#include "platform/files.h"

namespace dv {

struct unit_file {
    int fd = -1;
    faccess access = faccess::sequential;
    fform form = fform::formatted;
    word recl = 0;
    platform::file_offset pos = 0;  // sequential: start of the next record
    bool past_end = false;          // sequential: a read met the end of the file
    bool open_record = false;       // the last record written was left open by a trailing $
    bool lost_record = false;       // sequential: the last write failed and left nothing
    bool tolerant = false;          // write failures are told and skipped
    bool failure_told = false;
    std::string name;
};

// The open file on `unit`, or nullptr (also for the console units and numbers out of range).
unit_file* file_unit(word unit);
// "unit 3" with the file's name when one is open, for messages.
std::string unit_label(word unit);
// Finishes a record left open by a trailing $ before anything else is done on the unit.
iostat end_open_record(unit_file& u);
// settle for the outcome of writing records on `unit`; on a unit that tolerates write failures,
// a failure without an error branch is told once and returned.
iostat settle_write(word unit, iostat st, unsigned branches);

}  // namespace dv
