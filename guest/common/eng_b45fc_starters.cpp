// Fighter type B45FC: the nine action starters after its set-up, and its check on bit 2 of the check
// flags, which turns the completed own button sequences into the type's moves (slot 1's common sequence
// first, then by the changed buttons 0x0001, 0x0004 and 0x1000 the slots of each button in their order).
#include "guest/common/eng.h"
#include "guest/common/eng_b45fc_shape.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t N = B45_NONE;

// action, mode, stance, x speed, y speed, x accel, y accel, momentum, +212, floor, facing
constexpr b45_start S_23{23, 19, 0, 0x00040000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_24{24, 19, 0, 0xFFFE0000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_184{184, 2, 0, N, N, N, N, false, B45_CARRY_AFTER, true, false};
constexpr b45_start S_216{
    216, 26, 0, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x4000u, true, B45_CARRY_KEPT, false, false};
constexpr b45_start S_217{
    217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, true, B45_CARRY_KEPT, false, false};
constexpr b45_start S_218{218, 27, 0, 0x00040000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_219{219, 28, 0, 0x00040000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_220{220, 2, 0, N, N, N, N, false, B45_CARRY_AFTER, false, false};

}  // namespace

// 23/19, the dash at 4.0.
SH2_BODY(eng_060B460A, vs::F_060B460A)
void eng_060B460A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_23);
}

// 24/19, the back step at -2.0.
SH2_BODY(eng_060B463C, vs::F_060B463C)
void eng_060B463C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_24);
}

// 184/2, the answer to reaction 184: onto the floor.
SH2_BODY(eng_060B466E, vs::F_060B466E)
void eng_060B466E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_184);
}

// 216/26 with the momentum: the leap at 5.0 / -5.0, braked by 0.25, gravity 0.25.
SH2_BODY(eng_060B46A2, vs::F_060B46A2)
void eng_060B46A2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_216);
}

// 217/26 with the momentum: the leap at 8.0 / -8.0, braked by 0.25, gravity 0.21875.
SH2_BODY(eng_060B46E8, vs::F_060B46E8)
void eng_060B46E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_217);
}

// 218/27, the short run at 4.0.
SH2_BODY(eng_060B476C, vs::F_060B476C)
void eng_060B476C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_218);
}

// 219/28, the long run at 4.0.
SH2_BODY(eng_060B479E, vs::F_060B479E)
void eng_060B479E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_219);
}

// 220/2.
SH2_BODY(eng_060B47D0, vs::F_060B47D0)
void eng_060B47D0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_220);
}

// 221/29 after 64 gauge points (the spend refuses when half the cost is not below the gauge: the fighter
// unchanged); the reset, the speed clear, the action, the mode and the stance.
SH2_BODY(eng_060B47FC, vs::F_060B47FC)
void eng_060B47FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(m, vs::F_0606E520);
    c->r[5] = 64;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060B4808u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060B4814u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060B481Au));
    c->r[3] = 221;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 29;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    leave(c);
}

namespace {

// One slot of a button group: its done flag, the facing written before the start, the starter, the
// call's return point.
struct b45_try {
    uint32_t done;
    int facing;
    uint32_t starter, ret;
};

constexpr uint32_t DONE_1 = act::COMMANDS + 4 * 1 + 2;
constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2;
constexpr uint32_t DONE_9 = act::COMMANDS + 4 * 9 + 2;
constexpr uint32_t DONE_10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE_12 = act::COMMANDS + 4 * 12 + 2;
constexpr uint32_t DONE_13 = act::COMMANDS + 4 * 13 + 2;
constexpr uint32_t DONE_14 = act::COMMANDS + 4 * 14 + 2;
constexpr uint32_t DONE_15 = act::COMMANDS + 4 * 15 + 2;

constexpr b45_try SLOT_1{DONE_1, -1, vs::F_0606D656, 0x060B5240u};
constexpr b45_try SLOT_10{DONE_10, -1, vs::F_060B47FC, 0x060B5380u};
constexpr b45_try BUTTON_1[] = {{DONE_8, 0, vs::F_060B46A2, 0x060B5270u},
                                {DONE_9, 1, vs::F_060B46A2, 0x060B5288u},
                                {DONE_12, 0, vs::F_060B476C, 0x060B52A0u},
                                {DONE_13, 1, vs::F_060B476C, 0x060B52B8u}};
constexpr b45_try BUTTON_4[] = {
    {DONE_14, 0, vs::F_060B47D0, 0x060B52E0u}, {DONE_15, 1, vs::F_060B47D0, 0x060B52F8u},
    {DONE_8, 0, vs::F_060B46E8, 0x060B5310u},  {DONE_9, 1, vs::F_060B46E8, 0x060B5328u},
    {DONE_12, 0, vs::F_060B479E, 0x060B5340u}, {DONE_13, 1, vs::F_060B479E, 0x060B5358u}};

}  // namespace

// 060B5228: R14 = the fighter, R13 = the changed buttons (+422). R0 = 1 when a done flag was taken (the
// gauge move's flag also when the spend refused), else 0.
SH2_BODY(eng_060B5228, vs::F_060B5228)
void eng_060B5228(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B5228;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[0] = DONE_1;
    if (rd8(c->r[14] + c->r[0]) == c->r[12])
        return b45_sequence_start(c, m, S, SLOT_1.done, SLOT_1.facing, SLOT_1.starter, SLOT_1.ret);
    c->r[0] = act::CHANGED;
    c->r[13] = rd16(c->r[14] + c->r[0]);
    if (c->r[13] & 0x0001u)
        for (const b45_try &t : BUTTON_1)
            if (rd8(c->r[14] + t.done) == c->r[12])
                return b45_sequence_start(c, m, S, t.done, t.facing, t.starter, t.ret);
    if (c->r[13] & 0x0004u)
        for (const b45_try &t : BUTTON_4)
            if (rd8(c->r[14] + t.done) == c->r[12])
                return b45_sequence_start(c, m, S, t.done, t.facing, t.starter, t.ret);
    if ((c->r[13] & 0x1000u) && rd8(c->r[14] + DONE_10) == c->r[12])
        return b45_sequence_start(c, m, S, SLOT_10.done, SLOT_10.facing, SLOT_10.starter, SLOT_10.ret);
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
}
