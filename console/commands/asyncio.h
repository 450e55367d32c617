#pragma once
// A console reader meant to run beside a search. The console program's input design has it,
// though nothing starts it now.

namespace dv {

// Reads console records into asybuf while asyrun is positive, flagging each in intflg, then
// ends the program.
[[noreturn]] void asyncio();

}  // namespace dv
