#include "protocol/ucistate.h"

namespace dv {

uci_state& ucistate = *new uci_state;

}  // namespace dv
