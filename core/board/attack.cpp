#include "core/board/attack.h"

#include <array>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/castling.h"
#include "core/board/keys.h"
#include "core/board/rays.h"

namespace dv {
namespace {

// Castling occupancy: words 1-8 the bits of the king's and rook's squares after castling,
// words 9-16 the squares the castling touches; (k, k + 8) is the pair of one castling.
constexpr long cmask_pair(word colour, word r, word type) { return 1 + (colour - 1) + 2 * (r / 70) + 4 * (type - 1); }

struct castle_masks {
    std::uint64_t w[16];
    constexpr std::uint64_t operator()(long k) const { return w[k - 1]; }
};

constexpr castle_masks make_cmask() {
    castle_masks m{};
    for (word colour = 1; colour <= 2; ++colour)
        for (word r = 0; r <= 70; r += 70)
            for (word type = movetype::castle_king_side; type <= movetype::castle_queen_side; ++type) {
                const castle_squares c = castling(colour, type);
                const long k = cmask_pair(colour, r, type);
                m.w[k - 1] = square_bit(r + c.kto) | square_bit(r + c.rto);
                const word lo = c.kfrom < c.rfrom ? c.kfrom : c.rfrom;
                const word hi = c.kfrom < c.rfrom ? c.rfrom : c.kfrom;
                for (word s = lo; s <= hi; ++s) m.w[k + 7] |= square_bit(r + s);
            }
    return m;
}

constexpr castle_masks cmask1 = make_cmask();  // for givchs
constexpr castle_masks cmask2 = make_cmask();  // for ilegls

static_assert(cmask1(1) == (square_bit(23) | square_bit(24)));
static_assert(cmask1(13) == (square_bit(25) | square_bit(26) | square_bit(27) | square_bit(28) | square_bit(29)));
static_assert(cmask1(8) == (square_bit(94) | square_bit(95)));

// Does some entry of side `s` attack square `target` under occupancy `occ`?
word hits(word s, word target, std::uint64_t occ) {
    // An entry attacks when its mask meets no occupied square. A mask of all ones marks a target
    // the piece cannot reach, and any non-empty occupancy rejects it; a captured entry has square
    // 0 and is skipped.
    for (word i = plfirst(s); i <= pllast(s); ++i)
        if (plsq(i) != 0 && (blkmsk(plsq(i), target, pltype(i)) & occ) == 0) return -1;
    return 0;
}

// The position after a castling, en passant or promotion lives for the duration of one test: the
// patched entries and ksq are put back afterwards.
class move_patch {
public:
    explicit move_patch(const castle_masks& cmask) : s_(chkwork(1)), sg_(chkwork(2)) {
        if (mtype >= movetype::promote_knight) {
            to_ = pindex(mto);
            from_ = pindex(mfrom);
            remember();
            occ_ = (occupy | bitsq(mto)) & nbitsq(mfrom);
            plsq(to_) = 0;
            pltype(to_) = 0;
            plsq(from_) = mto;
            pltype(from_) = sg_ * mpromo;
        } else if (mtype == movetype::en_passant) {
            const word e = mto - 10 * sg_;
            from_ = pindex(mfrom);
            to_ = pindex(e);
            remember();
            plsq(from_) = mto;
            plsq(to_) = 0;
            pltype(to_) = 0;
            occ_ = ((occupy & nbitsq(mfrom)) | bitsq(mto)) & nbitsq(e);
        } else {
            const word r = rowoff(s_);
            const castle_squares c = castling(mycolor, mtype);
            const long k = cmask_pair(mycolor, r, mtype);
            std::uint64_t value = cmask(k), mask = cmask(k + 8);
            occ_ = bitmrg(value, occupy, mask);
            castle_ = c;
            row_ = r;
            plsq(pindex(r + c.kfrom)) = r + c.kto;
            plsq(pindex(r + c.rfrom)) = r + c.rto;
            ksq(s_) = r + c.kto;
        }
    }
    ~move_patch() {
        if (mtype >= movetype::en_passant) {
            plsq(from_) = from_sq_;
            pltype(from_) = from_type_;
            plsq(to_) = to_sq_;
            pltype(to_) = to_type_;
        } else {
            plsq(pindex(row_ + castle_.kfrom)) = row_ + castle_.kfrom;
            plsq(pindex(row_ + castle_.rfrom)) = row_ + castle_.rfrom;
            ksq(s_) = row_ + castle_.kfrom;
        }
    }
    move_patch(const move_patch&) = delete;
    move_patch& operator=(const move_patch&) = delete;

    word side() const { return s_; }
    std::uint64_t occ() const { return occ_; }

private:
    void remember() {
        from_sq_ = plsq(from_);
        from_type_ = pltype(from_);
        to_sq_ = plsq(to_);
        to_type_ = pltype(to_);
    }

    word s_, sg_;
    std::uint64_t occ_ = 0;
    word from_ = 0, to_ = 0;  // entries patched by en passant and promotion
    word from_sq_ = 0, from_type_ = 0, to_sq_ = 0, to_type_ = 0;
    castle_squares castle_{};
    word row_ = 0;
};

constexpr std::uint64_t off_line = ~std::uint64_t{0};  // no queen line joins the squares

// The direction index (as in the direction table) of the line from a square to one that lies
// d = to - from away on a line of it.
struct line_directions {
    std::array<std::uint8_t, 155> of{};
    constexpr std::uint8_t operator()(word d) const { return of[static_cast<std::size_t>(d + 77)]; }
};

constexpr line_directions make_line_directions() {
    line_directions t{};
    for (std::uint8_t i = 1; i <= 8; ++i)
        for (word k = 1; k <= 7; ++k) t.of[static_cast<std::size_t>(k * rays_detail::line[i - 1] + 77)] = i;
    return t;
}

constexpr line_directions line_direction = make_line_directions();

// A plain move from `from` to `to` with piece `code` against a king on `king` that was not attacked
// before it, occ the occupancy after it: -1 when the king is attacked after it, else 0. Only the
// moved piece, or the piece that the emptied square uncovers on its line of the king, can attack it.
word moved_piece_checks(word king, word from, word to, word code, std::uint64_t occ) {
    if ((blkmsk(to, king, code) & occ) == 0) return -1;
    if (blkmsk(from, king, piece::queen) == off_line) return 0;
    // The moved piece itself, found first on the line, was tested above and covers the rest.
    const word q = first_occupied(king, line_direction(from - king), occ);
    if (q == 0 || q == to) return 0;
    const word c = board(q);
    if ((c > 0) != (code > 0)) return 0;
    return (blkmsk(q, king, c) & occ) == 0 ? -1 : 0;
}

}  // namespace

word attack(word sg, word sq) { return hits(sg >= 0 ? 1 : 2, sq, occupy); }

word givchk(word s) {
    chkwork(1) = s;
    chkwork(2) = sgn(s);
    if (mtype != movetype::normal) return givchs();
    const std::uint64_t occ = (occupy | bitsq(mto)) & nbitsq(mfrom);
    const word i0 = pindex(mfrom);
    const word kept = plsq(i0);
    plsq(i0) = mto;
    const word result = hits(s, ksq(3 - s), occ);
    plsq(i0) = kept;
    return result;
}

word ilegal(word s) {
    chkwork(1) = s;
    chkwork(2) = sgn(s);
    if (mtype != movetype::normal) return ilegls();
    const std::uint64_t occ = (occupy | bitsq(mto)) & nbitsq(mfrom);
    const word i0 = pindex(mto);  // the captured piece no longer attacks
    const word kept = plsq(i0);
    plsq(i0) = 0;
    const word king = board(mfrom) == piece::king || board(mfrom) == -piece::king ? mto : ksq(s);
    const word result = hits(3 - s, king, occ);
    plsq(i0) = kept;
    return result;
}

word givchk_generated(word s) {
    if (mtype != movetype::normal) return givchk(s);
    const std::uint64_t occ = (occupy | bitsq(mto)) & nbitsq(mfrom);
    return moved_piece_checks(ksq(3 - s), mfrom, mto, board(mfrom), occ);
}

word checked_after(word s, word from, word to, word type) {
    if (type != movetype::normal) return hits(3 - s, ksq(s), occupy);
    return moved_piece_checks(ksq(s), from, to, board(to), occupy);
}

std::uint64_t check_answers(word s) {
    const word king = ksq(s), o = 3 - s;
    std::uint64_t answers = 0;
    int checkers = 0;
    for (word i = plfirst(o); i <= pllast(o); ++i) {
        const word from = plsq(i);
        if (from == 0) continue;
        const std::uint64_t between = blkmsk(from, king, pltype(i));
        if ((between & occupy) != 0) continue;
        answers = between | bitsq(from);
        ++checkers;
    }
    if (checkers == 0) return ~std::uint64_t{0};  // not in check after all: every move is tested
    return checkers == 1 ? answers : 0;
}

word ilegal_in_check(word s, std::uint64_t answers) {
    const bool king_moves = board(mfrom) == piece::king || board(mfrom) == -piece::king;
    if (mtype == movetype::normal && !king_moves && (bitsq(mto) & answers) == 0) return -1;
    return ilegal(s);
}

word givchs() {
    const move_patch patch(cmask1);
    // The result is computed before patch is destroyed, so hits sees the patched list.
    return hits(patch.side(), ksq(3 - patch.side()), patch.occ());
}

// Tests the king's final square only; the squares it leaves and crosses in castling are not
// covered here.
word ilegls() {
    const move_patch patch(cmask2);
    return hits(3 - patch.side(), ksq(patch.side()), patch.occ());
}

}  // namespace dv
