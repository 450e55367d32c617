#include "core/board/packer.h"

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/keys.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

arr2<std::uint64_t, 1, packer_slots, 1, 8> pstore;

namespace {

// Two board rows as sixteen 4-bit fields, the first square in the most significant one; a field
// holds the code raised by the king's, 0..12.
std::uint64_t rows_word(word lower_row) {
    std::uint64_t w = 0;
    for (word row = lower_row; row <= lower_row + 1; ++row)
        for (word col = first_column; col <= last_column; ++col)
            w = (w << 4) | static_cast<std::uint64_t>(board(10 * row + col) + piece::king);
    return w;
}

// The en-passant key when the other side's last move was a double step next to a pawn of ours.
std::uint64_t enpassant_word() {
    if (ply < 2) return 0;
    const word to = pto(ply - 1);
    const word step = pfrom(ply - 1) - to;
    if ((step != 20 && step != -20) || board(to) != -piece::pawn * sign) return 0;
    if (board(to - 1) != piece::pawn * sign && board(to + 1) != piece::pawn * sign) return 0;
    return epkey(to % 10);
}

}  // namespace

void packer(word id) {
    if (id < 1 || id > packer_slots) {
        fwrite(console_out, "(///1x,'--------------bad id to packer = ',i9)", {id});
        return;
    }
    for (word k = 1; k <= 4; ++k) pstore(id, k) = rows_word(2 * k);
    pstore(id, 5) = castlekey(castrt(ply), castrt(ply + 1));
    pstore(id, 6) = enpassant_word();
    pstore(id, 7) = hash;
    pstore(id, 8) = hashbd;

    std::uint64_t key = 0;
    for (word s = first_square; s <= last_square; ++s)
        if (board(s) != piece::offboard) key ^= keytab(s, board(s));
    if (key != hash)
        fwrite(console_out, "(////'can''t match hash (good, bad - 1) =',2x,z16,2x,z16)",
               {static_cast<word>(hash), static_cast<word>(key)});
    const std::uint64_t bd = pstore(id, 5) ^ pstore(id, 6) ^ key;
    if (bd != hashbd)
        fwrite(console_out, "(////'can''t match hashbd (good, bad - 2) =',2x,z16,2x,z16)",
               {static_cast<word>(hashbd), static_cast<word>(bd)});
}

void packreset() { pstore.fill(0); }

}  // namespace dv
