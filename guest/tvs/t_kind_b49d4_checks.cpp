// Fighter kind 060B49D4's second and third checks (R4 = the fighter, kept in R14). The third check turns
// the common dash and back-step sequences and the attack buttons by the held direction D = +418 & 0xF0
// into moves; the second turns the kind's completed sequences, chosen by the third pad word +422, into
// its special moves. A start calls the starter, clears the done flag it used (once the starter has
// returned) and ends with R0 = 1; with no start R0 = 0.
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- Third check: R13 = 0, R11 = 1, R12 = D, D also in the local word below the frame.
void third_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060B53E2);
    RTS(c);
}
// A sequence move: the facing (2: kept) written, the starter, then the slot's flag cleared.
void third_sequence(sh2_ctx *c, uint32_t slot, uint32_t facing, uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    third_leave(c, c->r[11]);
}
void third_attack(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    third_leave(c, c->r[11]);
}
// Action 161, then its one attack box for the frame.
void third_161(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606C40E, 0x060B54C4u);
    static constexpr int16_t BOX[9] = {8, -8, 0, 24, 8, 8, 32, 0, 0};
    c->r[5] = tvs::BOX_REQUEST;
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)BOX[i]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606F5B0, 0x060B54F8u);
    third_leave(c, c->r[11]);
}

// ---- Second check: R13 = 0, R12 = 1, four local longs below the frame.
void second_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, tvs::SAVES_060B5600);
    RTS(c);
}
void second_move(sh2_ctx *c, uint32_t slot, uint32_t facing, uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    second_leave(c, c->r[12]);
}

}  // namespace

// 060B53E2: the third check. Outside action 23 a completed slot 2 (facing 0) or 3 (facing 1) starts the
// dash; outside action 24 a completed slot 4 the back step. Then by D, pressed 0x0001 before 0x0004: no
// direction 162 / 160, one horizontal direction 163 / 161 with its box, D = 0x0020 170 / 168; where D
// started nothing, held 0x0020 starts 170 / 168.
SH2_ENTRY void tvs_060B53E2(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060B53E2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + done_of(2)) == c->r[11]) return third_sequence(c, 2, 0, tvs::F_060B49E2, 0x060B541Au);
        if (rd8(a + done_of(3)) == c->r[11]) return third_sequence(c, 3, 1, tvs::F_060B49E2, 0x060B5432u);
    }
    if (action != 24 && rd8(a + done_of(4)) == c->r[11])
        return third_sequence(c, 4, 2, tvs::F_060B4A14, 0x060B5466u);
    c->r[12] = rd16(c->r[15]);
    c->r[7] = rd16(a + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    if (c->r[12] == 0) {
        if (c->r[5]) return third_attack(c, tvs::F_0606C440, 0x060B548Eu);
        if (c->r[4]) return third_attack(c, tvs::F_0606C3DC, 0x060B549Cu);
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5]) return third_attack(c, tvs::F_0606C472, 0x060B54B6u);
        if (c->r[4]) return third_161(c);
    } else if (c->r[12] == 0x20u) {
        if (c->r[5]) return third_attack(c, tvs::F_0606C528, 0x060B550Cu);
        if (c->r[4]) return third_attack(c, tvs::F_0606C4A4, 0x060B551Au);
    }
    if (rd16(a + act::HELD) & 0x0020u) {
        if (c->r[5]) return third_attack(c, tvs::F_0606C528, 0x060B5558u);
        if (c->r[4]) return third_attack(c, tvs::F_0606C4A4, 0x060B5566u);
    }
    third_leave(c, 0);
}

// 060B5600: the second check. A completed slot 1 starts action 46 whatever the pad. Then the flags of
// slots 8, 9, 12 and 13, read once, by the third pad word: 0x0001 starts 216 (slots 8 / 9) or 218 (12 /
// 13); 0x0004 starts 220 (14 / 15), 217 (8 / 9) or 219 (12 / 13), each even slot with facing 0 and odd
// slot with facing 1; 0x1000 with slot 10 the gauge move 221, whose flag is cleared and R0 = 1 also when
// the gauge refused.
SH2_ENTRY void tvs_060B5600(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060B5600);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    if (rd8(a + done_of(1)) == c->r[12]) return second_move(c, 1, 2, tvs::F_0606DA2E, 0x060B561Cu);
    c->r[4] = rd16(a + act::CHANGED);
    c->r[7] = rd8(a + done_of(8));
    c->r[1] = rd8(a + done_of(9));
    c->r[5] = rd8(a + done_of(12));
    c->r[6] = rd8(a + done_of(13));
    struct row {
        uint32_t bit, slot, facing, starter, ret;
    };
    static constexpr row ROWS[] = {
        {0x0001, 8, 0, tvs::F_060B4A7A, 0x060B569A},  {0x0001, 9, 1, tvs::F_060B4A7A, 0x060B56B0},
        {0x0001, 12, 0, tvs::F_060B4B44, 0x060B56C6}, {0x0001, 13, 1, tvs::F_060B4B44, 0x060B56DC},
        {0x0004, 14, 0, tvs::F_060B4BA8, 0x060B56FA}, {0x0004, 15, 1, tvs::F_060B4BA8, 0x060B5712},
        {0x0004, 8, 0, tvs::F_060B4AC0, 0x060B5728},  {0x0004, 9, 1, tvs::F_060B4AC0, 0x060B5750},
        {0x0004, 12, 0, tvs::F_060B4B76, 0x060B5766}, {0x0004, 13, 1, tvs::F_060B4B76, 0x060B577C},
    };
    for (const row &r : ROWS) {
        if ((c->r[4] & r.bit) == 0) continue;
        const uint32_t flag = r.slot == 8    ? c->r[7]
                              : r.slot == 9  ? c->r[1]
                              : r.slot == 12 ? c->r[5]
                              : r.slot == 13 ? c->r[6]
                                             : rd8(a + done_of(r.slot));
        if (flag == c->r[12]) return second_move(c, r.slot, r.facing, r.starter, r.ret);
    }
    c->r[3] = 0x1000;
    if ((c->r[4] & c->r[3]) != 0 && rd8(a + done_of(10)) == c->r[12])
        return second_move(c, 10, 2, tvs::F_060B4BD4, 0x060B5796u);
    second_leave(c, 0);
}
