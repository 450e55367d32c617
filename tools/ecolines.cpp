#include "tools/ecolines.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dv::bookbuild {
namespace {

// "12.Nf3" -> "Nf3", "O-O+" -> "o-o"; an empty text for a bare move number.
std::string plainmove(const std::string& token) {
    const auto start = token.find_first_not_of("0123456789.");
    const auto end = token.find_last_not_of("+#!?");
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    const std::string m(token.data() + start, end + 1 - start);
    if (m == "O-O") return "o-o";
    if (m == "O-O-O") return "o-o-o";
    return m;
}

}  // namespace

std::vector<openingline> readeco(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path + " (tools/install_scid_data.sh installs it)");
    std::vector<openingline> lines;
    openingline entry;
    bool named = false;  // the entry's quoted name has been passed
    int row = 0, open_row = 0;
    for (std::string text; std::getline(in, text);) {
        ++row;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        for (std::string w; words >> w;) {
            if (entry.where.empty()) {  // the code opens an entry
                open_row = row;
                entry.where = path + ":" + std::to_string(open_row) + " " + w;
                named = false;
                continue;
            }
            if (!named) {  // the name runs from one quote to the next
                if (w.size() > 1 && w.back() == '"') named = true;
                continue;
            }
            if (w == "*") {
                if (!entry.moves.empty()) lines.push_back(std::move(entry));
                entry = {};
                continue;
            }
            if (const auto m = plainmove(w); !m.empty()) entry.moves.push_back(m);
        }
    }
    return lines;
}

}  // namespace dv::bookbuild
