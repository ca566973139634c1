// Fighter kind D8DF8's move choosers at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Fighter kind D8DF8's air attack chooser and its two sequence-move choosers (R4 = the fighter). A
// chooser that calls a starter returns R0 = 1 after it (the done byte it acted on cleared once the
// starter has returned, also when the starter refused for its gauge cost), else R0 = 0. H is the held
// word +418, N the newly pressed +420, K the third pad word +422. Slots 10/11 and 12/13 are the two
// screen sides of one move: the even slot faces 0, the odd one 1.
namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- Air attack chooser: only PR saved, H in the stack word, the fighter stays in R4.
void air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C3D8C);
    RTS(c);
}
void air_move(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    GCALL(c, starter, ret);
    air_leave(c, 1);
}
// From 060982A0: neither the guard nor the low stance; N 0x0001 action 178, else N 0x0004 action 176.
void air_standing(sh2_ctx *c) {
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    if (n & 0x0001u) return air_move(c, tvs::F_06094EDE, 0x060982B2u);
    if (n & 0x0004u) return air_move(c, tvs::F_0606C58C, 0x060982C0u);
    air_leave(c, 0);
}

// ---- The sequence-move choosers: R14 the fighter, R13 = 0 (the cleared done byte), R12 = 1.
void sequence_move(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t slot, uint32_t facing,
                   uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    c->r[0] = c->r[12];
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}
void sequence_leave(sh2_ctx *c, const sh2_saves &s, uint32_t locals) {
    c->r[0] = 0;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609825C: the air attack chooser. H 0x0002 the guard in the air (action 60); H 0x0020 N 0x0001 action
// 179, N 0x0004 action 177; then (060982A0) the standing pair.
SH2_ENTRY void tvs_0609825C(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C3D8C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]);
    if (h & 0x0002u) return air_move(c, tvs::F_0606C3A8, 0x06098272u);
    if (h & 0x0020u) {
        const uint32_t n = rd16(c->r[4] + act::PRESSED);
        if (n & 0x0001u) return air_move(c, tvs::F_0606C5F2, 0x0609828Au);
        if (n & 0x0004u) return air_move(c, tvs::F_06094EAE, 0x06098298u);
        return air_leave(c, 0);
    }
    air_standing(c);
}
// 060982A0: the air attack chooser's standing pair (R4 the fighter, H in the stack word).
SH2_ENTRY void tvs_060982A0(sh2_ctx *c) {
    air_standing(c);
}

// 06098308: the sequence-move chooser. R10 = K; the done bytes of slots 10 and 11 are read once into the
// two stack words, those of slots 12 and 13 into R6 and R7. Slot 8 with K 0x0004 action 56, slot 9
// action 220; then K 0x0002 the lane move of slots 10/11, K 0x0001 and K 0x0004 the lane moves and the
// dashes of slots 12/13, each at its own strength.
SH2_ENTRY void tvs_06098308(sh2_ctx *c) {
    const sh2_saves &S = tvs::SAVES_06098308;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[10] = rd16(c->r[14] + act::CHANGED);
    const uint32_t a = c->r[14];
    if (rd8(a + done_of(8)) == c->r[12] && (c->r[10] & 0x0004u))
        return sequence_move(c, S, 4, 8, 2, tvs::F_06094F3A, 0x0609833Au);
    if (rd8(a + done_of(9)) == c->r[12]) return sequence_move(c, S, 4, 9, 2, tvs::F_06095078, 0x06098350u);
    wr16(c->r[15], rds8(a + done_of(10)));
    wr16(c->r[15] + 2, rds8(a + done_of(11)));
    if (c->r[10] & 0x0002u) {
        if (rd16(c->r[15]) == c->r[12]) return sequence_move(c, S, 4, 10, 0, tvs::F_06094F80, 0x06098382u);
        if (rd16(c->r[15] + 2) == c->r[12])
            return sequence_move(c, S, 4, 11, 1, tvs::F_06094F80, 0x06098396u);
    }
    c->r[6] = rd8(a + done_of(12));
    c->r[7] = rd8(a + done_of(13));
    // K 0x0001 then K 0x0004: the lane starter of slots 10/11 and the dash of slots 12/13.
    static constexpr struct {
        uint32_t bit, lane, dash, ret;
    } BUTTONS[2] = {{0x0001, tvs::F_06094FB0, tvs::F_06095014, 0x060983C2u},
                    {0x0004, tvs::F_06094FE2, tvs::F_06095046, 0x06098434u}};
    for (const auto &b : BUTTONS) {
        if (!(c->r[10] & b.bit)) continue;
        if (rd16(c->r[15]) == c->r[12]) return sequence_move(c, S, 4, 10, 0, b.lane, b.ret);
        if (rd16(c->r[15] + 2) == c->r[12]) return sequence_move(c, S, 4, 11, 1, b.lane, b.ret + 0x14u);
        if (c->r[6] == c->r[12]) return sequence_move(c, S, 4, 12, 0, b.dash, b.ret + 0x28u);
        if (c->r[7] == c->r[12]) return sequence_move(c, S, 4, 13, 1, b.dash, b.ret + 0x3Cu);
    }
    sequence_leave(c, S, 4);
}

// 060984E4: the short sequence-move chooser. The done bytes of slots 12, 13 and 16 are read once into
// the three stack words; K 0x0001 the dash at 8.0 (slots 12/13) or the leap at 2.0 / 12.0 (slot 16, the
// facing kept), then K 0x0004 the dash at 16.0 or the leap at 8.0 / 8.0.
SH2_ENTRY void tvs_060984E4(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_0606FE9C;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[7] = rd16(c->r[14] + act::CHANGED);
    wr16(c->r[15], rds8(c->r[14] + done_of(12)));
    wr16(c->r[15] + 2, rds8(c->r[14] + done_of(13)));
    wr16(c->r[15] + 4, rds8(c->r[14] + done_of(16)));
    static constexpr struct {
        uint32_t bit, dash, leap, ret;
    } BUTTONS[2] = {{0x0001, tvs::F_06095014, tvs::F_060950D4, 0x06098520u},
                    {0x0004, tvs::F_06095046, tvs::F_0609510C, 0x06098570u}};
    for (const auto &b : BUTTONS) {
        if (!(c->r[7] & b.bit)) continue;
        if (rd16(c->r[15]) == c->r[12]) return sequence_move(c, S, 8, 12, 0, b.dash, b.ret);
        if (rd16(c->r[15] + 2) == c->r[12]) return sequence_move(c, S, 8, 13, 1, b.dash, b.ret + 0x14u);
        if (rd16(c->r[15] + 4) == c->r[12]) return sequence_move(c, S, 8, 16, 2, b.leap, b.ret + 0x26u);
    }
    sequence_leave(c, S, 8);
}

// Fighter kind D8DF8's movement chooser of check bit 0x01: a byte copy of the engine's basic movement
// check (0608629E) inside the kind's block.

SH2_SAME(0x06097F0A, tvs_0608629E)
