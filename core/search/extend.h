#pragma once
// The check extension below the horizon.

namespace dv {

// Below the horizon: may the side to move go on giving check (sets extflag(ply))?
void extend();

}  // namespace dv
