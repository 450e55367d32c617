#pragma once
// Better bounds passed between the processors of a split.
namespace dv {

// After a back-up into a ply that has a block: publishes the better bound in the block and asks
// the block's other processors to take it.
void sharev();
// Takes the better bounds of the blocks on the processor's path into its own tree.
void share();

}  // namespace dv
