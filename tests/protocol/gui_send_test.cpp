/*
 * Pins down how a reply is formatted, ended and cut, and that gui_send puts nothing in the journal
 * or into an output already marked closed.
 */
#include <string>
#include <vector>

#include "protocol/gui_send.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using lines = std::vector<std::string>;

class GuiSend : public uci_fixture {};

TEST_F(GuiSend, FormatsOneLine) {
    gui_send(st, "bestmove %s ponder %s", "e2e4", "e7e5");
    gui_send(st, "info nodes %lld", 123LL);
    EXPECT_EQ(gui_lines(), (lines{"bestmove e2e4 ponder e7e5", "info nodes 123"}));
}

TEST_F(GuiSend, LongRepliesAreCut) {
    std::string text(5000, 'x');
    gui_send(st, "%s", text.c_str());
    // Of 5,000 characters 4,093 arrive: a longer reply is shortened and still comes out as one
    // line.
    EXPECT_EQ(gui_lines(), lines{std::string(4093, 'x')});
}

TEST_F(GuiSend, NothingOnceTheOutputIsClosed) {
    st.output_closed = true;
    gui_send(st, "readyok");
    EXPECT_TRUE(gui_lines().empty());
}

TEST_F(GuiSend, RepliesAreNotJournalled) {
    gui_send(st, "readyok");
    EXPECT_TRUE(journal_lines().empty());
}

}  // namespace
}  // namespace dv::test
