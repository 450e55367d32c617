#pragma once
// A block in which only this processor is left is dissolved into its tree.
namespace dv {

// Takes the split lock. mrgflg: 0 before; 1 afterwards when a finished result was loaded and the
// search must leave the ply.
void unsplit();
// The same, the split lock already held (by merge).
void unsplit_held();

}  // namespace dv
