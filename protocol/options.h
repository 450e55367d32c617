#pragma once
// The UCI options: one table, which the uci reply offers and setoption reads, and the values the
// GUI set. An option reaches the engine either at the next go, sent by its row, or at the next
// poll, which reads its value.
#include <span>
#include <string>
#include <string_view>

namespace dv {

struct uci_state;

// The options as the GUI set them, and as the console program last heard of them.
struct option_values {
    int opt_ponder = 0;
    int opt_ownbook = 1;
    int opt_vitesse = 1;  // n x 200,000 nodes per second; 0 = no limit
    int tm_sent = 0;      // what the console program was last told of Ponder and OwnBook
    int ownbook_sent = 1;
    bool operator==(const option_values&) const = default;
};

struct uci_option {
    std::string_view name;
    std::string_view type;  // check or combo
    std::string_view default_value;
    std::span<const std::string_view> values;  // the choices of a combo
    // Records the value of a setoption. The caller holds state_lock.
    void (*set)(uci_state& st, std::string_view value);
    // Tells the console program of a change since the last go, at the next go; none for an option
    // that the poll reads. The caller holds state_lock.
    void (*send_at_go)(uci_state& st);
};

std::span<const uci_option> option_table();

// The option of that name, the case ignored; none for an unknown name.
const uci_option* find_option(std::string_view name);

// The uci reply's line that offers the option.
std::string option_line(const uci_option& option);

// Sends the console program the option changes since the last go. The caller holds state_lock.
void send_option_changes(uci_state& st);

// The console program's book margin line for the OwnBook value.
const char* book_line(int ownbook);

}  // namespace dv
