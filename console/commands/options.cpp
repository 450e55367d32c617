#include "console/commands/options.h"

#include <string_view>

#include "console/commands/board_setup.h"
#include "console/commands/clock_commands.h"
#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/game_log_commands.h"
#include "console/commands/hash_commands.h"
#include "console/commands/help.h"
#include "console/commands/play_modes.h"
#include "console/commands/pocmnd.h"
#include "console/commands/processor_commands.h"
#include "console/commands/scoring_commands.h"
#include "console/game/clocks.h"
#include "console/game/display.h"
#include "console/game/forced_move.h"
#include "console/game/game_list.h"
#include "console/game/game_reset.h"
#include "console/game/ratings.h"
#include "console/game/side_switch.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"

namespace dv {
namespace {

void nothing() {}
void console_listing() { hcmnd(0); }
void board_setup() { sbcmnd(1); }

// One row of the command table: the text that must stand in columns 1, 2, ... (a second form
// when there is one), whether the command is refused while a search runs, and its routine.
struct cmdrow {
    std::string_view form;
    std::string_view other;
    bool refused;
    void (*run)();
};

// In test order: the first row whose columns match decides.
constexpr cmdrow cmdtable[] = {
    {"ac", "ag", true, cmd_ac},         {"bp", {}, false, cmd_bp},     {"bm", {}, true, cmd_bm},
    {"cl", {}, false, ccmnd},           {"d ", {}, true, dcmnd},       {"db", {}, false, cmd_db},
    {"dm", {}, false, cmd_dm},          {"do", {}, true, dcmnd},       {"dp", {}, false, cmd_dp},
    {"dr", {}, false, cmd_dr},          {"en", {}, true, cmd_en},      {"ec", {}, false, nothing},
    {"exit", {}, false, cmd_exit},      {"f ", {}, true, fcmnd},       {"he", {}, false, cmd_he},
    {"h ", {}, false, console_listing}, {"hs", {}, true, cmd_hs},      {"in", {}, true, cmd_in},
    {"lg", {}, true, cmd_lg},           {"mp", {}, true, cmd_mp},      {"ms", {}, false, cmd_ms},
    {"nm", {}, false, cmd_nm},          {"pg", {}, false, pgcmnd},     {"pl", {}, true, flip},
    {"po", {}, true, pocmnd},           {"pr", {}, false, cmd_pr},     {"r ", "rk", true, rcmnd},
    {"rs", {}, true, cmd_rs},           {"sb", {}, true, board_setup}, {"sc", {}, true, cmd_sc},
    {"sd", {}, false, cmd_sd},          {"sl", {}, false, cmd_sl},     {"sm", {}, true, cmd_sm},
    {"sn", {}, false, cmd_sn},          {"so", {}, false, cmd_so},     {"sp", {}, true, cmd_sp},
    {"sr", {}, false, srcmnd},          {"st", {}, false, cmd_st},     {"sv", {}, false, cmd_sv},
    {"ti", {}, false, nothing},         {"tm", {}, true, cmd_tm},      {"tn", {}, false, cmd_tn},
    {"tr", {}, false, cmd_tr},          {"tv", {}, false, cmd_tv},     {"vt", {}, false, cmd_vt},
    {"ws", {}, true, cmd_ws},           {"?", {}, false, cmd_query},
};

// Each column is compared as a whole character word, so upper case never matches.
bool columns_hold(std::string_view form) {
    if (form.empty()) return false;
    for (std::size_t k = 0; k < form.size(); ++k) {
        if (cmdline(static_cast<long>(k) + 1) != charword(form[k])) return false;
    }
    return true;
}

// Move lines such as e4, Nf3 or 1. e4: a digit 1..9 in columns 1..3 before the first blank,
// '/' or '='.
bool numeric_line() {
    for (long col = 1; col <= 3; ++col) {
        const char c = cmdchar(col);
        if (c == ' ' || c == '/' || c == '=') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

void options(word busy) {
    retflag = nocommand;
    if (numeric_line()) return;
    fwrite(game_log, "(1x,80a1)", {words{cmdline.at(1), console_line}});
    for (const cmdrow& row : cmdtable) {
        if (!columns_hold(row.form) && !columns_hold(row.other)) continue;
        if (row.refused && busy == 1) {
            retflag = cmdrefused;
            return;
        }
        row.run();
        retflag = cmddone;
        return;
    }
    backspace_unit(game_log);
    retflag = nocommand;
}

void cmd_query() {
    // Before the program's first move there is no move record to show.
    if (mymoves == 0) return;
    const word rec = 2 * mymoves + (mycolor == 2 ? 1 : 0);
    arr<word, 1, 30> text;
    word secs = 0;
    fread_rec(history_file, rec, "(30a1,i6)", {words_in{text.at(1), 30}, secs});
    fwrite(console_out, "(1x,'my move was ',30a1)", {words{text.at(1), 30}});
    fwrite(console_out, "(7x,'clock time was ',a5)", {hms(secs, 5)});
}

}  // namespace dv
