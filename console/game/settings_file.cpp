#include "console/game/settings_file.h"

#include <algorithm>
#include <string_view>

#include "console/commands/clock_commands.h"
#include "console/commands/hash_commands.h"
#include "console/commands/play_modes.h"
#include "console/commands/processor_commands.h"
#include "console/commands/scan.h"
#include "console/game/game_reset.h"
#include "console/game/startup.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "core/tables/htable.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"

namespace dv {
namespace {

// The words the hash tables need, as the settings report them.
word memory_need() { return 3 * htsize + 2 * ksize + (3 * psize) / 2 + 21504; }

// 2 to the power e (0 for a negative e); exponents past 62 stand for sizes far too large anyway.
word size_of_exponent(word e) { return e < 0 ? 0 : word{1} << std::min<word>(e, 62); }

// A file may have been edited or damaged: each setting that a command checks gets the same check
// and message here, and a refused value gives way as it does for the command.
void check_read_settings(word processors) {
    if (!search_depth_allowed(sdepth)) sdepth = 0;
    if (stime != 0 && !time_limit_allowed(stime)) stime = 0;  // 0: no time per move
    if (vtype != 0) vtype = video_type(vtype);                // 0: never set
    if (!beginning_time_allowed(begtime)) begtime = 0;
    if (!surplus_allowed(surplus)) surplus = 0;
    if (processor_count_allowed(processors)) {
        nproc = processors;
        start_processors(nproc);
    }
    if (minsplit < 2) raise_split_ply();
}

// The sizes of the file when they fit; otherwise the rule of "hs" shrinks them, with its lines
// (31, the exponent written for "no size up to 2**30", is the largest worth starting from).
void install_read_sizes(word e, word f, word g) {
    if (htgeom(size_of_exponent(e), size_of_exponent(f), size_of_exponent(g))) return;
    fit_hash_sizes(std::min<word>(e, 31), std::min<word>(f, 31), std::min<word>(g, 31));
}

}  // namespace

void saveset() {
    rewind_unit(settings_file);
    fwrite(settings_file,
           "(1x,'automatic stats',t30,i10/1x,'first move out of book',t30,i10/1x,'book scoring margin',t30,i10/"
           "1x,'program color',t30,i10/1x,'draw score',t30,i10/1x,'absolute search depth',t30,i10/"
           "1x,'absolute search time',t30,i10/1x,'nodes before stat display',t30,i10/"
           "1x,'tournament mode flag',t30,i10/1x,'program moves made',t30,i10/1x,'opponent moves made',t30,i10/"
           "1x,'opponents name',t30,a20/1x,'predicted move',t30,i10/1x,'programs rating',t30,i10/"
           "1x,'opponents rating',t30,i10)",
           {statlvl, bookleft, bookmargin, mycolor, drawscore, sdepth, stime, statnodes, timedmode, mymoves, oppmoves,
            oppname_text(), predpk, myrate, opprate});
    fwrite(settings_file,
           "(1x,'first timing parameter',t30,i10/1x,'second timing parameter',t30,i10/"
           "1x,'third timing parameter',t30,i10/1x,'fourth timing parameter',t30,i10/"
           "1x,'fifth timing parameter',t30,i10/1x,'clock surplus',t30,i10/1x,'time controls reached',t30,i10/"
           "1x,'use cpu time flag',t30,i10/1x,'clock query flag',t30,i10/1x,'beginning clock time',t30,i10/"
           "1x,'programs elapsed time',t30,i10/1x,'opponents elapsed time',t30,i10/"
           "1x,'number of processors',t30,i10/1x,'hash table size',t30,i10/1x,'pawn hash table size',t30,i10/"
           "1x,'king safety hash table size',t30,i10/1x,'minimum split ply',t30,i10/"
           "1x,'video device type',t30,i10/)",
           {timeparm(1), timeparm(2), timeparm(3), timeparm(4), timeparm(5), surplus, ctlreach, usecpu, clkqry, begtime,
            myclock, oppclock, nproc, log2up(htsize), log2up(psize), log2up(ksize), minsplit, vtype});
    fwrite(settings_file, "(1x,'programmed commands follow'/10(5a1/))", {words{progcmd.data(), progcmd.size}});
    rewind_unit(settings_file);
    retflag = settings_saved;
}

void loadset() {
    const word old_need = memory_need();
    rewind_unit(settings_file);
    fread(settings_file, "(11(t30,i10/),t30,a20,3(/t30,i10))",
          {statlvl, bookleft, bookmargin, mycolor, drawscore, sdepth, stime, statnodes, timedmode, mymoves, oppmoves,
           in_item(oppname.data(), oppname.size), predpk, myrate, opprate});
    word processors = 0, e = 0, f = 0, g = 0;  // the hash lines hold base-2 logarithms
    fread(settings_file, "(30(t30,i10/))",
          {timeparm(1), timeparm(2), timeparm(3), timeparm(4), timeparm(5), surplus, ctlreach, usecpu, clkqry, begtime,
           myclock, oppclock, processors, e, f, g, minsplit, vtype});
    fread(settings_file, "(/10(5a1/))", {words_in{progcmd.data(), progcmd.size}});
    check_read_settings(processors);

    replay_to_opponent_move();

    install_read_sizes(e, f, g);
    memreq(wordpk("UC"), memory_need() - old_need);
    // The next line written to the log replaces the old log's last line.
    backspace_unit(game_log);
    retflag = settings_loaded;
}

}  // namespace dv
