/*
 * Builds words by shifting rather than copying memory, so the character order does not depend on
 * the machine's byte order.
 */
#include "io/word.h"

namespace dv {

word wordpk(const char* text, word length) {
    std::uint64_t w = 0;
    for (word i = 0; i < 8; ++i) {
        const unsigned char c = i < length ? static_cast<unsigned char>(text[i]) : ' ';
        // Character i lands in bits 8i to 8i+7: "AB" gives 0x2020202020204241.
        w |= static_cast<std::uint64_t>(c) << (8 * i);
    }
    return static_cast<word>(w);
}

word charword(char c) { return wordpk(&c, 1); }

std::string wordstext(const word* w, std::size_t n) {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = wordchar(w[i]);
    return s;
}

void textwords(std::string_view text, word* w, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) w[i] = charword(i < text.size() ? text[i] : ' ');
}

}  // namespace dv
