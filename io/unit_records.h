#pragma once
// Record access for formatted statements on units: the console units and the files opened on the
// other numbers.
#include <string>
#include <vector>

#include "io/format.h"

namespace dv {

// Sequential: writes the records of one statement; `open` leaves the last one open.
iostat unit_write(word unit, const std::vector<std::string>& records, bool open);
// Sequential: the next record.
iostat unit_read(word unit, std::string& record);
// Direct access, formatted: records rec, rec + 1, ...
iostat unit_write_rec(word unit, word rec, const std::vector<std::string>& records);
iostat unit_read_rec(word unit, word rec, std::string& record);

}  // namespace dv
