#include "protocol/options.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "protocol/engine_send.h"
#include "protocol/own_ponder.h"
#include "protocol/text.h"
#include "protocol/ucistate.h"

namespace dv {
namespace {

int check_value(std::string_view value) { return equal_ignoring_case(value, "true") ? 1 : 0; }

// Thinking on the opponent's time ends now; the console program hears of the option at the next go.
void set_ponder(uci_state& st, std::string_view value) {
    st.options.opt_ponder = check_value(value);
    if (st.options.opt_ponder == 0) set_own_ponder(st, own_ponder::end);
}

void set_ownbook(uci_state& st, std::string_view value) { st.options.opt_ownbook = check_value(value); }

// The rate factor a Vitesse value names, 0 for no limit; nothing for a value that names none
// (no number, or x0), which leaves the rate in force instead of lifting the limit.
std::optional<int> vitesse_value(std::string_view value) {
    if (equal_ignoring_case(value, "maxi") || equal_ignoring_case(value, "max")) return 0;
    if (value.starts_with('x')) value.remove_prefix(1);
    std::int64_t n = leading_number(value);
    if (n == 0) return std::nullopt;
    if (n < 0) return 1;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// A new rate holds from the next poll on, which anchors it afresh: the nodes a search counted at
// the old rate owe the new one no time (a search without limit would otherwise sleep for all of it).
void set_vitesse(uci_state& st, std::string_view value) {
    std::optional<int> vitesse = vitesse_value(value);
    if (!vitesse) return;
    if (*vitesse != st.options.opt_vitesse) st.poll.node_origin = 0;
    st.options.opt_vitesse = *vitesse;
}

void send_book_line(uci_state& st) {
    engine_send(st, book_line(st.options.opt_ownbook));
    st.options.ownbook_sent = st.options.opt_ownbook;
}

// "tm" toggles the console program's thinking on the opponent's time and resets its book margin,
// which the book line then sets again.
void send_ponder(uci_state& st) {
    if (st.options.tm_sent == st.options.opt_ponder) return;
    engine_send(st, "tm");
    st.options.tm_sent = st.options.opt_ponder;
    send_book_line(st);
}

void send_ownbook(uci_state& st) {
    if (st.options.ownbook_sent != st.options.opt_ownbook) send_book_line(st);
}

constexpr std::string_view vitesse_choices[] = {"x1", "x2", "x5", "x10", "maxi"};

constexpr uci_option options[] = {
    {"Ponder", "check", "false", {}, set_ponder, send_ponder},
    {"OwnBook", "check", "true", {}, set_ownbook, send_ownbook},
    {"Vitesse", "combo", "x1", vitesse_choices, set_vitesse, nullptr},
};

}  // namespace

std::span<const uci_option> option_table() { return options; }

const uci_option* find_option(std::string_view name) {
    auto at = std::find_if(std::begin(options), std::end(options),
                           [&](const uci_option& option) { return equal_ignoring_case(option.name, name); });
    return at == std::end(options) ? nullptr : at;
}

std::string option_line(const uci_option& option) {
    std::string line = "option name " + std::string(option.name) + " type " + std::string(option.type) + " default " +
                       std::string(option.default_value);
    for (std::string_view choice : option.values) line += " var " + std::string(choice);
    return line;
}

void send_option_changes(uci_state& st) {
    for (const uci_option& option : options)
        if (option.send_at_go != nullptr) option.send_at_go(st);
}

const char* book_line(int ownbook) { return ownbook != 0 ? "so=100" : "so=-1"; }

}  // namespace dv
