// Fighter kind 060AFD50's input checks (VS.BIN's type AF978 checks, 0x3D8 higher, at TVS.BIN's own call
// sites and frames). Each takes the fighter in R4 and returns R0 = 1 when it started a move, else 0. A
// completed sequence (done byte +290 + 4n at 1) starts its move, with the facing written first for the
// slots of a mirrored pair, and its done byte is cleared after the starter returns; a sequence whose
// button is not there keeps its flag. Bit 1: the dashes of slots 2 to 4, then the button attacks by the
// held directions. Bit 3: the guard and the crouching and standing button moves. Bit 2: the common slots
// 1 and 11, then the special and gauge moves by the third pad word (0x0001, 0x0004, 0x1000 in turn), and
// 0x1000 with no slot done throws the companion object (212 bytes) and puts the fighter into action 52.
// Bit 4: the dives of slot 8 by button, slots 12 and 13 with no direction held. The movement check of bit
// 0 is the first kind's code.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const m = &tvs_reloc;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool done(const sh2_ctx *c, uint32_t slot) {
    return rds8(c->r[14] + done_of(slot)) == 1;
}
// R15 += locals, the frame popped, R0 = r0, return.
void finish(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}
// The starter of fighter R14 (facing written first unless -1), then the done byte of `slot` (0: none)
// cleared with R13 = 0, R0 = 1. The routine's last statement.
void start(sh2_ctx *c, const sh2_saves &s, uint32_t locals, int facing, uint32_t starter, uint32_t ret,
           uint32_t slot) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    if (slot) wr8(c->r[14] + done_of(slot), c->r[13]);
    finish(c, s, locals, 1);
}

// ---- The third check (bit 1).

const sh2_saves &S1 = tvs::SAVES_060B1E36;

// ---- The second check (bit 2): the rows of each button of the third pad word.

const sh2_saves &S2 = tvs::SAVES_060B2066;
struct candidate {
    uint8_t slot;
    int8_t facing;  // -1: none written
    uint32_t starter, ret;
};
constexpr candidate B_0001[] = {{14, 0, tvs::F_060B00D4, 0x060B2118u},
                                {15, 1, tvs::F_060B00D4, 0x060B2130u},
                                {10, -1, tvs::F_060AFEC0, 0x060B2144u},
                                {8, -1, tvs::F_060AFF52, 0x060B2158u}};
constexpr candidate B_0004[] = {
    {20, 0, tvs::F_060B0168, 0x060B2178u},  {21, 1, tvs::F_060B0168, 0x060B2192u},
    {14, 0, tvs::F_060B010A, 0x060B21AAu},  {15, 1, tvs::F_060B010A, 0x060B21E8u},
    {10, -1, tvs::F_060AFEF2, 0x060B21FCu}, {8, -1, tvs::F_060AFF98, 0x060B2210u}};
constexpr candidate B_1000[] = {
    {18, 0, tvs::F_060B02C4, 0x060B2234u},  {19, 1, tvs::F_060B02C4, 0x060B224Eu},
    {16, 0, tvs::F_060B01AA, 0x060B2268u},  {17, 1, tvs::F_060B01AA, 0x060B2282u},
    {14, 0, tvs::F_060B0224, 0x060B229Au},  {15, 1, tvs::F_060B0224, 0x060B22E0u},
    {10, -1, tvs::F_060B025E, 0x060B22F4u}, {8, -1, tvs::F_060B01EA, 0x060B2308u}};

// ---- The fifth check (bit 4).

const sh2_saves &S4 = vs::SAVES_060A4C6E;  // R14, R13, PR

}  // namespace

// 060B1C76: the movement check, the same code as 06084372.
SH2_SAME(0x060B1C76, tvs_06084372)

// 060B1E36: R14 the fighter, R13 = 0, R11 = 1, R7 = 0xF0, R12 = the held directions d (from the button
// tests on); the stack word the held word.
SH2_ENTRY void tvs_060B1E36(sh2_ctx *c) {
    push_saves(c, S1);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = 0xF0;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (done(c, 2)) return start(c, S1, 4, 0, tvs::F_060AFD5E, 0x060B1E70u, 2);
        if (done(c, 3)) return start(c, S1, 4, 1, tvs::F_060AFD5E, 0x060B1E8Au, 3);
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (done(c, 4)) return start(c, S1, 4, -1, tvs::F_060AFD90, 0x060B1EA6u, 4);
buttons:
    c->r[12] = rd16(c->r[15]) & c->r[7];
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        if (c->r[5] & 0x0001u) return start(c, S1, 4, -1, tvs::F_0606C440, 0x060B1EEEu, 0);
        if (c->r[5] & 0x0004u) return start(c, S1, 4, -1, tvs::F_0606C3DC, 0x060B1EFCu, 0);
    } else if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] & 0x0001u) return start(c, S1, 4, -1, tvs::F_0606C472, 0x060B1F1Au, 0);
        if (c->r[5] & 0x0004u) {
            GCALL_ARGS(c, tvs::F_060AFDCA, 0x060B1F28u, c->r[14]);
            // The forward attack's box, then its entry in box list C.
            c->r[5] = tvs::BOX_REQUEST;
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            static const int16_t box[9] = {8, -60, 0, 32, 4, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * (uint32_t)i, (uint16_t)box[i]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606F5B0, 0x060B1F5Eu);
            return finish(c, S1, 4, 1);
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[5] & 0x0001u) return start(c, S1, 4, -1, tvs::F_0606C528, 0x060B1F72u, 0);
        if (c->r[5] & 0x0004u) return start(c, S1, 4, -1, tvs::F_0606C4A4, 0x060B1F80u, 0);
    }
    // A direction with 0x0020 held: the crouching attacks.
    if ((rd16(c->r[15]) & 0x20u) == 0) return finish(c, S1, 4, 0);
    if (c->r[5] & 0x0001u) return start(c, S1, 4, -1, tvs::F_0606C528, 0x060B1F96u, 0);
    if (c->r[5] & 0x0004u) return start(c, S1, 4, -1, tvs::F_060AFE12, 0x060B1FA4u, 0);
    finish(c, S1, 4, 0);
}

// 060B1FE0: R4 the fighter throughout; the stack word the held word. Held 0x0002 guards (action 60);
// else by held 0x0020 and the new presses 0x0001 before 0x0004 one of four starters.
SH2_ENTRY void tvs_060B1FE0(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_0606E06C;  // PR
    uint32_t to, ret;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[15]) & 0x0002u) {
        to = tvs::F_0606C3A8, ret = 0x060B1FF6u;
    } else {
        c->r[6] = 4;
        c->r[7] = 1;
        c->r[2] = (uint32_t)rds16(c->r[4] + act::PRESSED);
        const bool low = (rd16(c->r[15]) & 0x20u) != 0;
        if (c->r[2] & c->r[7]) {
            to = low ? tvs::F_0606C5F2 : tvs::F_0606C5D0, ret = low ? 0x060B201Eu : 0x060B2042u;
        } else if (c->r[2] & c->r[6]) {
            to = low ? tvs::F_0606C5AE : tvs::F_0606C58C, ret = low ? 0x060B2030u : 0x060B2054u;
        } else {
            return finish(c, S, 4, 0);
        }
    }
    GCALL(c, to, ret);
    finish(c, S, 4, 1);
}

// 060B2066: R14 the fighter, R13 = 0, R12 = 1 and then the thrown companion; the four stack longs the
// addresses of the slots 10, 15, 8 and 14.
SH2_ENTRY void tvs_060B2066(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, 1)) return start(c, S2, 16, -1, tvs::F_0606DA2E, 0x060B2082u, 1);
    if (done(c, 11)) return start(c, S2, 16, -1, tvs::F_060AFF24, 0x060B2098u, 11);
    wr32(c->r[15] + 0, c->r[14] + act::COMMANDS + 4 * 10);
    wr32(c->r[15] + 4, c->r[14] + act::COMMANDS + 4 * 15);
    wr32(c->r[15] + 8, c->r[14] + act::COMMANDS + 4 * 8);
    wr32(c->r[15] + 12, c->r[14] + act::COMMANDS + 4 * 14);
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    struct button {
        uint32_t bit;
        const candidate *rows;
        unsigned n;
    };
    static const button buttons[] = {{0x0001, B_0001, 4}, {0x0004, B_0004, 6}, {0x1000, B_1000, 8}};
    for (const button &b : buttons) {
        if (!(c->r[5] & b.bit)) continue;
        for (unsigned i = 0; i < b.n; ++i) {
            const candidate &k = b.rows[i];
            if (done(c, k.slot)) return start(c, S2, 16, k.facing, k.starter, k.ret, k.slot);
        }
    }
    if (!(c->r[5] & 0x1000u)) return finish(c, S2, 16, 0);
    // The button alone: the companion thrown up from the fighter.
    GNEW_TASK(c, 212, 176, 528, tvs::F_060783DC, 0x060B2318u, 0x060B2324u);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return finish(c, S2, 16, 0);
    ENG_RESET_BLOCKS(12, false, 0x060B2330u);
    wr32(c->r[12] + act::VX, 0);
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) << 14;
    wr32(c->r[12] + act::VHEIGHT, 0u - c->macl);
    wr32(c->r[12] + act::VDEPTH, 0);
    wr16(c->r[12] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[12] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[12] + 8, c->r[14]);
    wr32(c->r[12] + 12, tvs::COMPANION_060D81DC);
    start(c, S2, 16, -1, tvs::F_0606DA52, 0x060B237Au, 0);
}

// 060B238C: R14 the fighter, R13 = 0, R5 = the held directions.
SH2_ENTRY void tvs_060B238C(sh2_ctx *c) {
    push_saves(c, S4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[5] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (done(c, 8)) {
        c->r[6] = rd16(c->r[14] + act::CHANGED);
        if (c->r[6] & 0x0001u) return start(c, S4, 0, -1, tvs::F_060B0014, 0x060B23B8u, 8);
        if (c->r[6] & 0x0004u) return start(c, S4, 0, -1, tvs::F_060B004C, 0x060B23CCu, 8);
    }
    if (done(c, 12) && c->r[5] == 0) return start(c, S4, 0, -1, tvs::F_060B00B2, 0x060B2434u, 12);
    if (done(c, 13) && c->r[5] == 0) return start(c, S4, 0, -1, tvs::F_060B0090, 0x060B2450u, 13);
    finish(c, S4, 0, 0);
}
