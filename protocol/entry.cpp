// The process entry: the UCI layer starts the process and runs the console program inside it.
#include "protocol/startup.h"

int main() { return dv::uci_main(); }
