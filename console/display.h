#pragma once
// Board displays.

namespace dv {

void dcmnd();

}  // namespace dv
