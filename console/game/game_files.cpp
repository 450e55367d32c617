#include "console/game/game_files.h"

#include <cstdlib>
#include <string>

#include "console/game/settings_file.h"
#include "core/areas/engcom.h"
#include "core/areas/namcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"

namespace dv {
namespace {

// A prefix and the 20 characters of the name; the units drop the trailing blanks.
std::string file_name(std::string_view prefix, std::string_view suffix = "") {
    return std::string(prefix) + std::string(oppname.data(), oppname.size) + std::string(suffix);
}

// A full disk must not end the game: what cannot be written to these files is lost, and play
// goes on.
void keep_playing_past_write_failures() {
    for (word unit : {history_file, settings_file, game_log}) tolerate_write_failures(unit);
}

void continue_game() {
    const bool opened = open_unit(history_file, file_name("a"), fstatus::old_file, faccess::direct, fform::formatted,
                                  80, err_branch) == iostat::ok &&
                        open_unit(settings_file, file_name("b"), fstatus::old_file, faccess::sequential,
                                  fform::formatted, 0, err_branch) == iostat::ok &&
                        open_unit(game_log, file_name("", " "), fstatus::old_file, faccess::sequential,
                                  fform::formatted, 0, err_branch) == iostat::ok;
    if (!opened) {
        fwrite(console_out, "(///'  error:  no file with that name exists.'/'  please retry.'//)");
        std::exit(0);
    }
    keep_playing_past_write_failures();
    // The log goes on after its last line.
    while (fread(game_log, "(80a1)", {words_in{movetext.at(1), 80}}, end_branch) == iostat::ok) {
    }
    backspace_unit(game_log);
}

void new_game() {
    open_unit(history_file, file_name("a"), fstatus::unknown, faccess::direct, fform::formatted, 80);
    open_unit(settings_file, file_name("b"), fstatus::unknown, faccess::sequential, fform::formatted);
    open_unit(game_log, file_name("", " "), fstatus::unknown, faccess::sequential, fform::formatted);
    keep_playing_past_write_failures();
    for (word rec = 1; rec <= 400; ++rec) fwrite_rec(history_file, rec, "('...',77x)");
    saveset();
}

}  // namespace

void setio(word answer) {
    retflag = files_opened;
    if (answer == charword('Y') || answer == charword('y')) continue_game();
    else new_game();
}

}  // namespace dv
