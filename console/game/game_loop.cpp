#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/options.h"
#include "console/game/clocks.h"
#include "console/game/conlog.h"
#include "console/game/draw_claims.h"
#include "console/game/game_move.h"
#include "console/game/main_program.h"
#include "console/game/ponder.h"
#include "console/game/settings_file.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/areas/root_record.h"
#include "core/areas/score.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/game/driver.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// The steps of the loop: turn start, wait, read a line, handle the line, the opponent's move,
// the program's move, the predicted reply (and the rest of the program's move), game end.
enum class label { T, W, R, L, A, M, P, E };

enum class ending { no_move, fifty_moves, material, repetition };

// What one step leaves for the next.
struct loop_state {
    bool by_go = false;  // M reached through "go": no opponent move to compare with the prediction
    word secs = 0;       // seconds of the move just made
    word rec = 0;        // its history record
    ending why = ending::no_move;
};

bool line_is_go() { return cmdchar(1) == 'g' && cmdchar(2) == 'o'; }

// The number of the move about to be counted.
word move_number() { return (oppmoves + mymoves) / 2 + 1; }

// A move line: `head`, the move number in three columns (more when it needs them, since the
// protocol layer reads the move after it), `tail`, the move text.
void move_line(std::string_view head, std::string_view tail) {
    const word number = move_number();
    int width = 3;
    for (word n = number; n > 999; n /= 10) ++width;
    const std::string tmpl =
        "(1x,'" + std::string(head) + "',i" + std::to_string(width) + ",'" + std::string(tail) + "',10a1)";
    conlog(runtime_template(tmpl), {number, words{movetext.at(1), 10}});
}

// The record of the move just counted: record 2n holds white's n-th move, 2n + 1 black's.
word history_record(bool white_moved) {
    word r = mymoves + oppmoves + 1;
    if ((r % 2 == 0) != white_moved) ++r;
    return r;
}

void prompt() { fwrite(console_out, "(1x,'your move, ',a20)", {oppname_text()}); }

void record_move(const loop_state& s) {
    fwrite_rec(history_file, s.rec, "(30a1,4i6)", {words{movetext.at(1), 30}, s.secs, myclock, oppclock, bookleft});
    fwrite(console_out, "(17x,'clock time was ',a5)", {clock_text(s.secs, 5)});
}

// The draw claims after a game move whose count hlen already includes it.
std::optional<ending> draw_claim(bool material_counts) {
    if (hlen > 100) return ending::fifty_moves;
    ply = 0;
    drawmt();
    if (retflag == no_mating_material && material_counts) return ending::material;
    if (repcnt() == 3) return ending::repetition;
    return std::nullopt;
}

label turn_start(loop_state& s) {
    word most = 0;
    cptime(stamps(1), most);
    query();
    if (gameover != 0) return label::W;
    for (long slot = 1; slot <= 10; ++slot) {
        if (progcmd(1, slot) == charword(' ')) continue;
        cmdline.fill(charword(' '));
        for (long c = 1; c <= 5; ++c) cmdline(c) = progcmd(c, slot);
        options(0);
        // A slot holding "go" makes the program move; one holding a move does nothing.
        if (retflag == nocommand && line_is_go()) {
            s.by_go = true;
            return label::M;
        }
    }
    return label::W;
}

label wait_for_opponent(loop_state&) {
    saveset();
    if (statlvl == 0 && timedmode != 0) prompt();
    if (gameover != 0) return label::R;
    ponder();
    if (retflag == ponder_abandoned) return label::L;
    if (retflag == ponder_predicted) return label::A;
    return label::R;
}

label read_line(loop_state&) {
    if (statlvl != 0 || timedmode == 0) prompt();
    word ended = 0;
    command(ended);
    if (statlvl == 0) fwrite(console_out, "(1x,'ok.')");
    if (ended != 0) return label::R;
    if (inunit != console_in) fwrite(console_out, "(1x,30a1)", {words{cmdline.at(1), 30}});
    if (cmdchar(1) == ' ') return label::R;
    return label::L;
}

label handle_line(loop_state& s) {
    word most = 0;
    cptime(stamps(2), most);
    options(0);
    // A command has run; while the game is over every other line is ignored.
    if (gameover != 0 || retflag != nocommand) return label::W;
    if (line_is_go()) {
        s.by_go = true;
        return label::M;
    }
    ply = 2;
    input(1);
    return retflag == input_move ? label::A : label::W;
}

label opponent_move(loop_state& s) {
    ply = 2;
    side = 2;
    sign = -1;
    announce(2, false);
    playmv();
    fifty();
    lastmv = packcur();
    move_line("your move", mycolor == 2 ? ". " : ". ...  ");
    s.secs = (stamps(2) - stamps(1)) / 100;
    oppmoves += 1;
    s.rec = history_record(mycolor == 2);
    oppclock += s.secs;
    setclk();
    record_move(s);
    hlen += 1;
    if (const auto claim = draw_claim(eval <= mate_min)) {
        s.why = *claim;
        return label::E;
    }
    s.by_go = false;
    return label::M;
}

// True-value mode: the root move with the highest dynamic value is played, the first on ties.
void take_best_root_record() {
    long best = 1;
    for (long k = 2; k <= std::min<word>(lend(1), 200); ++k)
        if (rootrec(root::dynamic_score, k) > rootrec(root::dynamic_score, best)) best = k;
    pv(1, 1) = rootrec(root::move, best);
    pv(2, 1) = rootrec(root::reply, best);
    pv(pvrow::length_word, 1) = rootrec(root::length_word, best);
    pv(pvrow::depth_word, 1) = rootrec(root::depth_word, best);
    eval = rootrec(root::dynamic_score, best);
}

label program_move(loop_state& s) {
    word kept = pv_cleared;
    if (s.by_go) {
        for (long i = 1; i <= pvrow::words; ++i) pv(i, 1) = 0;
    } else {
        keeppv();
        kept = retflag;
    }
    if (kept == pv_cleared) {
        castsv();
        driver();
    }
    word now = 0, most = 0;
    cptime(now, most);
    clocknow = usecpu != 0 ? most : now;
    s.secs = (clocknow - srchstart) / 100;
    if (truevalue != 0 && inbook == 0) take_best_root_record();
    if (pv_length(1) == 0) {
        s.why = ending::no_move;
        return label::E;
    }
    ply = side = 1;
    sign = 1;
    mfrom = extrct(pv(1, 1));
    for (long k = 1; k <= 48; ++k) {
        killer1(k) = killer1(k + 2);
        killer2(k) = killer2(k + 2);
        kcount1(k) = kcount1(k + 2);
        kcount2(k) = kcount2(k + 2);
    }
    if (eval > mate_min && eval != mate_in(3) && eval != mate_in(2)) {
        fwrite(console_out, "(1x,a1)", {beepch});
        conlog("(/'     Dorn Vimbo will mate in 'i2,' moves.'/)", {(mate_score - eval) / 2});
    }
    announce(1, eval == mate_in(2));
    fwrite(console_out, "(1x,a1)", {beepch});
    move_line("my move  ", mycolor == 1 ? ". " : ". ...  ");
    if (eval < mate_min && nodecnt > 0) {
        const float now_value = static_cast<float>(eval), before = static_cast<float>(prevval);
        if (now_value - before > 1750.0f) fwrite(console_out, "(/1x,'be careful.'/)");
        if (before - now_value > 1750.0f) fwrite(console_out, "(/1x,'I didn''t see that.'/)");
    }
    prevval = eval;
    if (statlvl == 0) fwrite(console_out, "(/1x,'eval',f8.1)", {static_cast<float>(eval) / 1000.0f});
    playmv();
    fifty();
    forcemv = pv(1, 1);
    mymoves += 1;
    s.rec = history_record(mycolor == 1);
    myclock += s.secs;
    ponmatch = 0;
    setclk();
    record_move(s);
    return label::P;
}

// Is mv one of the opponent's legal moves in the list generated at ply 2?
bool legal_reply(word mv) {
    for (long i = lstart(2); i <= lend(2); ++i) {
        if (mvlist(i) != mv) continue;
        mfrom = extrct(mv);
        castrt(4) = castrt(2);
        makemv();
        const bool legal = ilegal(2) == 0;
        unmakemv();
        if (legal) return true;
    }
    return false;
}

// Without a reply in the variation, the reply that the root search found for the move played,
// if legal, else the first legal reply among the first 20 root records.
void predict_from_root_records() {
    for (long k = 1; k <= 200; ++k)
        if (rootrec(root::move, k) == pv(1, 1)) predpk = rootrec(root::reply, k);
    ply = side = 2;
    sign = -1;
    lstart(2) = 1000;
    plylim = 100;
    movgen();
    if (legal_reply(predpk)) return;
    for (long k = 1; k <= 20; ++k) {
        if (legal_reply(rootrec(root::reply, k))) {
            predpk = rootrec(root::reply, k);
            return;
        }
    }
    predpk = 0;
}

// The predicted reply, then the end of the program's move: mate, draw claims, the variation
// moved on two plies for the pondering search.
label predicted_reply(loop_state& s) {
    predpk = pv_length(1) >= 2 ? pv(2, 1) : 0;
    if (predpk == 0) predict_from_root_records();
    if (eval == mate_in(2)) {
        // The "++" of the announcement is the only sign of the mate.
        gameover = 1;
        return label::T;
    }
    hlen += 1;
    ply = 0;
    if (eval <= mate_min) {
        if (const auto claim = draw_claim(true)) {
            s.why = *claim;
            return label::E;
        }
    }
    for (long k = 1; k <= maxply - 2; ++k) pv(k, 1) = pv(k + 2, 1);
    const word length = pv(pvrow::length_word, 1);
    pv(pvrow::length_word, 1) = (length & pvrow::table_tail) | std::max<word>(pvrow::length(length) - 2, 0);
    pv(pvrow::depth_word, 1) = std::max<word>(pv(pvrow::depth_word, 1) - 2, 0);
    ponhit = 0;
    if (fixflag != 0) {
        svbound += 2;
        dlimit -= 2;
    }
    return label::T;
}

label game_end(loop_state& s) {
    switch (s.why) {
        case ending::no_move: {
            if (attack(-1, ksq(1)) != 0) conlog("(1x,'checkmate ',a20)", {oppname_text()});
            else conlog("(1x,'the game is a stalemate, ',a20)", {oppname_text()});
            break;
        }
        case ending::fifty_moves: conlog("(1x,'the game is a draw due to the 50 move rule.')"); break;
        case ending::material: {
            // The log gets the same lines without the bells.
            constexpr std::string_view tmpl =
                "(/1x,'the game is a draw due to insufficient material'/1x,'by either side to force checkmate',"
                "3(a1,15(' '))/)";
            fwrite(console_out, tmpl, {beepch, beepch, beepch});
            fwrite(game_log, tmpl);
            break;
        }
        case ending::repetition: {
            const word m = move_number();
            for (long i = 1; i <= 2; ++i) repidx(i) = m - (hlen - repidx(i)) / 2;
            conlog(
                "(/1x,'I claim a draw by repetition, ',a20/1x,'this position repeats the ones at moves',i3,"
                "' and',i3/)",
                {oppname_text(), repidx(1), repidx(2)});
            break;
        }
    }
    gameover = 1;
    return label::T;
}

}  // namespace

void gameloop() {
    loop_state s;
    label at = label::T;
    for (;;) {
        switch (at) {
            case label::T: at = turn_start(s); break;
            case label::W: at = wait_for_opponent(s); break;
            case label::R: at = read_line(s); break;
            case label::L: at = handle_line(s); break;
            case label::A: at = opponent_move(s); break;
            case label::M: at = program_move(s); break;
            case label::P: at = predicted_reply(s); break;
            case label::E: at = game_end(s); break;
        }
    }
}

}  // namespace dv
