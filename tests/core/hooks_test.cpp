// The table of calls up: what the layers above install is what the lower libraries call.
#include <gtest/gtest.h>

#include <string>

#include "core/hooks.h"
#include "io/format.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// No console program runs in this suite: the core's calls into it are not installed.
TEST(Seam, ACallUpThatNoLayerInstalledEndsTheProcessNamingIt) {
    word endflag = 0;
    EXPECT_DEATH(hooks.console.command(endflag), "the console program's command was called, but no layer installed it");
    EXPECT_DEATH(hooks.console.stats(), "the console program's stats was called");
    EXPECT_DEATH(hooks.console.dcmnd(), "the console program's dcmnd was called");
}

TEST(Seam, TheFileUnitsCallTheHostThatWasInstalled) {
    const host_calls before = hooks.host;
    host_calls host = before;
    host.io.engine_getline = [](char* buffer, word& status, word length) {
        for (word i = 0; i < length; ++i) buffer[i] = i < 4 ? "e2e4"[i] : ' ';
        status = 0;
    };
    host.engine_clock = []() -> word { return 4711; };
    install_host(host);
    char text[6] = {};
    fread(console_in, "(a6)", {in_item(text, sizeof text)});
    const word clock = hooks.host.engine_clock();
    install_host(before);
    EXPECT_EQ(std::string(text, sizeof text), "e2e4  ");
    EXPECT_EQ(clock, 4711);
}

}  // namespace
}  // namespace dv
