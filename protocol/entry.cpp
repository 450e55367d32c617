// Process entry: not there yet.
#include <cstdio>
int main() { std::puts("dornvimbo: no entry yet"); return 0; }
