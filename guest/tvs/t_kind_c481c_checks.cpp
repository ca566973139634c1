// Fighter kind 060C481C's four own check routines, one per bit of the check byte +273 (R4 = the fighter):
// bit 1 the dashes of the common sequences and the ground attacks by direction and new button, bit 3 the
// guard and the air attacks, bit 2 the special moves of the completed sequences by the changed buttons,
// bit 4 the dive of slot 8. A routine that calls a starter returns R0 = 1 after it (the done flag it
// tested cleared once the starter has returned), else R0 = 0. H is the held word +418, N the newly
// pressed +420, P the changed +422, D = H & 0xF0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- Bit 1: R14 the fighter, R13 = 0, R11 = 1, D kept in the stack word below the frame.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C3BFA);
    RTS(c);
}
// A sequence move: the facing (2: kept) written, the starter, then the slot's flag cleared.
void ground_sequence(sh2_ctx *c, uint32_t slot, uint32_t facing, uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    ground_leave(c, c->r[11]);
}
void ground_attack(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    ground_leave(c, c->r[11]);
}
// The lunge of action 161, then its one attack box for the frame.
void ground_lunge(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_060C32BA, 0x060C3CAAu);
    static constexpr int16_t BOX[9] = {8, -16, 0, 32, 16, 8, 0, -32, 0};
    c->r[5] = tvs::BOX_REQUEST;
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 28);
    for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)BOX[i]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606F5B0, 0x060C3CECu);
    ground_leave(c, c->r[11]);
}

// ---- Bit 2: R14 the fighter, R13 = 0, R12 = 1.
void special_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, tvs::SAVES_060C3E12);
    RTS(c);
}
void special_move(sh2_ctx *c, uint32_t slot, uint32_t facing, uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    special_leave(c, c->r[12]);
}

// ---- Bit 3: only PR saved, H in the stack word, the fighter stays in R4.
void air_move(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    GCALL(c, starter, ret);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C3D8C);
    RTS(c);
}

// ---- Bit 4: R14 the fighter.
void dive(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c->r[2] = 0;
    wr8(c->r[14] + done_of(8), c->r[2]);
    c->r[0] = 1;
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

}  // namespace

// 060C3BFA: bit 1. Outside action 23 a completed slot 2 (facing 0) or 3 (facing 1) starts the dash; outside
// action 24 a completed slot 4 the back hop. Then by D, button 0x01 before 0x04: no direction the attacks
// of actions 162 / 160, one direction the kind's 163 / the lunge 161 with its box, any other D with 0x20
// the attacks of actions 170 / 168; nothing else starts a move.
SH2_ENTRY void tvs_060C3BFA(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C3BFA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0xF0u;
    wr16(c->r[15], c->r[12]);
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + done_of(2)) == c->r[11]) return ground_sequence(c, 2, 0, tvs::F_060C321A, 0x060C3C2Au);
        if (rd8(a + done_of(3)) == c->r[11]) return ground_sequence(c, 3, 1, tvs::F_060C321A, 0x060C3C42u);
    }
    if (action != 24 && rd8(a + done_of(4)) == c->r[11])
        return ground_sequence(c, 4, 2, tvs::F_060C324C, 0x060C3C5Au);
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED);
    if (d == 0) {
        if (n & 0x01u) return ground_attack(c, tvs::F_0606C440, 0x060C3C7Cu);
        if (n & 0x04u) return ground_attack(c, tvs::F_0606C3DC, 0x060C3C8Au);
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 0x01u) return ground_attack(c, tvs::F_060C32EC, 0x060C3C9Cu);
        if (n & 0x04u) return ground_lunge(c);
    } else if (d & 0x20u) {
        if (n & 0x01u) return ground_attack(c, tvs::F_0606C528, 0x060C3D00u);
        if (n & 0x04u) return ground_attack(c, tvs::F_0606C4A4, 0x060C3D0Eu);
    }
    ground_leave(c, 0);
}

// 060C3D8C: bit 3. Held 0x02 the guard (action 60); else N 0x01 action 178; else N 0x04 action 177 with
// held 0x20, 176 without.
SH2_ENTRY void tvs_060C3D8C(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C3D8C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    if (h & 0x02u) return air_move(c, tvs::F_0606C3A8, 0x060C3DA4u);
    if (n & 0x01u) return air_move(c, tvs::F_0606C5D0, 0x060C3DB6u);
    if (n & 0x04u) {
        if (h & 0x20u) return air_move(c, tvs::F_0606C5AE, 0x060C3DCEu);
        return air_move(c, tvs::F_0606C58C, 0x060C3DDAu);
    }
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C3D8C);
    RTS(c);
}

// 060C3E12: bit 2. A completed slot 1 starts action 46 whatever the pad. Then the flags of slots 14, 15
// and 8, read once into R5-R7, by P: 0x01 starts 218 (slot 14 facing 0, slot 15 facing 1) or 216 (slot
// 8), 0x04 219 or 217, 0x1000 222 (slots 14 and 15 only). The flag is cleared and R0 = 1 also when a
// starter refused for its gauge cost.
SH2_ENTRY void tvs_060C3E12(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C3E12);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    if (rd8(a + done_of(1)) == c->r[12]) return special_move(c, 1, 2, tvs::F_0606DA2E, 0x060C3E2Eu);
    c->r[1] = rd16(a + act::CHANGED);
    c->r[5] = rd8(a + done_of(14));
    c->r[6] = rd8(a + done_of(15));
    c->r[7] = rd8(a + done_of(8));
    struct row {
        uint32_t bit, slot, facing, starter;
    };
    static constexpr row ROWS[] = {
        {0x0001, 14, 0, tvs::F_060C33BA}, {0x0001, 15, 1, tvs::F_060C33BA}, {0x0001, 8, 2, tvs::F_060C3324},
        {0x0004, 14, 0, tvs::F_060C33E6}, {0x0004, 15, 1, tvs::F_060C33E6}, {0x0004, 8, 2, tvs::F_060C338C},
        {0x1000, 14, 0, tvs::F_060C3492}, {0x1000, 15, 1, tvs::F_060C3492},
    };
    for (uint32_t i = 0; i < 8; ++i) {
        const row &r = ROWS[i];
        const uint32_t flag = r.slot == 14 ? c->r[5] : r.slot == 15 ? c->r[6] : c->r[7];
        if ((c->r[1] & r.bit) != 0 && flag == c->r[12])
            return special_move(c, r.slot, r.facing, r.starter, 0x060C3E6Au + 0x14u * i);
    }
    special_leave(c, 0);
}

// 060C3F5E: bit 4. A completed slot 8 with P 0x01 dives at 4.0 / 4.0, with P 0x04 at 6.0 / 3.0.
SH2_ENTRY void tvs_060C3F5E(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    const uint32_t p = rd16(c->r[14] + act::CHANGED);
    const bool slot8 = rd8(c->r[14] + done_of(8)) == 1;
    if ((p & 0x01u) && slot8) return dive(c, tvs::F_060C3424, 0x060C3F7Au);
    if ((p & 0x04u) && slot8) return dive(c, tvs::F_060C345A, 0x060C3F96u);
    c->r[0] = 0;
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// 060C3A42: the bit-0 check of fighter R4, the movement check's code (walk, jump, crouch, turns, the depth
// line, the guard moves), the routine kind 060B49D4 has at 060B5222.
SH2_SAME(0x060C3A42, tvs_060B5222)
