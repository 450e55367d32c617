#include "core/areas/splitcom.h"

#include <cstring>

#include "core/search/processors.h"
#include "io/word.h"

namespace dv {

void make_splitini(splitcom_t& s) {
    std::memset(&s, 0, sizeof s);
    s.nproc = 1;
    s.ntasks = 1;
    s.minsplit = 2;
    // Processor 1 is "a ", processor 2 "b ", and so on.
    for (long p = 1; p <= maxproc; ++p) {
        const char label[2] = {static_cast<char>('a' + p - 1), ' '};
        s.pidlbl(p) = wordpk(label, 2);
    }
}

void splitreset() {
    // The start image has one processor: the others must not run on the words being reset.
    end_all_processors();
    make_splitini(splitcom);
    std::memset(&splitblk, 0, sizeof splitblk);
}

}  // namespace dv
