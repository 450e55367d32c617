#pragma once
// Running one statement through its parsed template: the records an output statement builds, and
// the items an input statement fills from the records it is given.
#include <string>
#include <vector>

#include "io/format.h"
#include "io/format_parse.h"

namespace dv {

// The records of one output statement, in order; `open` is set when the last one stays open.
iostat build_records(const fmt_template& t, out_list items, std::vector<std::string>& records, bool& open);

// Where an input statement takes its records from, one at a time.
class record_source {
public:
    virtual iostat next(std::string& record) = 0;

protected:
    ~record_source() = default;
};

iostat read_records(const fmt_template& t, in_list items, record_source& source);

}  // namespace dv
