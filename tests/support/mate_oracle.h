#pragma once
// An independent mate finder for tests: plain legal-move tree walks, no search machinery.
namespace dv::testsupport {

// Can the side to move mate within n of its own moves?
bool mates_within(int n);
// Is every legal move of the side to move answered by a mate within n moves (and is there one)?
bool mated_within(int n);

}  // namespace dv::testsupport
