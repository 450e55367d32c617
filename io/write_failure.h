#pragma once
// A game file that can no longer be written is told to the layer hosting the program (the UCI
// layer, or a test); that layer defines this call. The program goes on without the lost records.
#include <string_view>

namespace dv {

// Called once for each such file, with its name as it was opened.
void engine_write_failed(std::string_view file);

}  // namespace dv
