#pragma once
// The hash-table area and the tree-table probe and stores.
#include "core/array.h"

namespace dv {

inline arr<word, 1, 978160> htable;

void lookup();
void hstore();
void hstore2();

}  // namespace dv
