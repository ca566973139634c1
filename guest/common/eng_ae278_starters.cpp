// Fighter type AE278: the eleven action starters and the two checks that choose among them. Each starter
// takes the fighter in R4 and keeps it in R14 (R14 and PR saved): the action reset and the speed clear
// (the momentum starters first capture the carried speed, 0606D726), then the action, the motion mode,
// the stance byte +272 and the starter's own fields in the order written, each through R0 = the field's
// offset. A starter returns, or pops its frame and jumps to the facing from the held pad (0606D766),
// which returns to its caller.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The action and the motion mode (through R3 and R2), then the stance byte +272 = 0 (R4).
void stance(sh2_ctx *c, uint32_t action, uint32_t motion) {
    c->r[3] = action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = motion;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
}
// PR popped, R4 = R14, R14 popped, the jump to the facing from the held pad.
void to_facing(sh2_ctx *c, const sh2_reloc *m) {
    c->r[3] = img(m, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

}  // namespace

// The momentum starters' three calls: the carried speed (R14 = R4 in its slot), the reset and the speed
// clear, each through R3; r1..r3 their return points.
#define AE278_MOMENTUM(c, m, r1, r2, r3)                                                                     \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D726);                                                                \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), (c)->r[3], (r1));                                                                         \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (r2));                                                                         \
        ENG_STARTER_SPEEDS((c), (m), (r3));                                                                  \
    } while (0)
// The plain starters' two calls; r1, r2 their return points.
#define AE278_PLAIN(c, m, r1, r2)                                                                            \
    do {                                                                                                     \
        ENG_STARTER_RESET((c), (m), (r1));                                                                   \
        ENG_STARTER_SPEEDS((c), (m), (r2));                                                                  \
    } while (0)

// 23/19, the dash forward at 6.0, +212 = 0.
SH2_BODY(eng_060AE286, vs::F_060AE286)
void eng_060AE286(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE290u), img(m, 0x060AE296u));
    stance(c, 23, 19);
    l32(c, act::VX, 0x00060000u);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 24/21, the back hop: -6.0 / -4.5 with gravity 0.375.
SH2_BODY(eng_060AE2B8, vs::F_060AE2B8)
void eng_060AE2B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE2C2u), img(m, 0x060AE2C8u));
    stance(c, 24, 21);
    l32(c, act::VX, 0xFFFA0000u);
    l32(c, act::VHEIGHT, 0xFFFB8000u);
    l32(c, act::AHEIGHT, 0x00006000u);
    leave(c);
}

// 161/21 with the momentum: the hop at 3.0 / -2.0 with gravity 0.078125, +278 = 0, then the facing.
SH2_BODY(eng_060AE2F2, vs::F_060AE2F2)
void eng_060AE2F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_MOMENTUM(c, m, img(m, 0x060AE2FCu), img(m, 0x060AE302u), img(m, 0x060AE308u));
    stance(c, 161, 21);
    l32(c, act::VX, 0x00030000u);
    l32(c, act::VHEIGHT, 0xFFFE0000u);
    l32(c, act::AHEIGHT, 0x00001400u);
    b8(c, act::AIR_JUMPS, c->r[4]);
    to_facing(c, m);
}

// 184/2, the answer to reaction 184: onto the floor (height = floor) before the stance, +212 = 0.
SH2_BODY(eng_060AE33A, vs::F_060AE33A)
void eng_060AE33A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE344u), img(m, 0x060AE34Au));
    c->r[3] = 184;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 2;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    l32(c, act::HEIGHT, c->r[3]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

namespace {

// The two jumping attacks of mode 26 after their three calls: speeds, braking and gravity, the facing.
void jump_attack(sh2_ctx *c, const sh2_reloc *m, uint32_t action, uint32_t vx, uint32_t vy, uint32_t ay) {
    stance(c, action, 26);
    l32(c, act::VX, vx);
    l32(c, act::VHEIGHT, vy);
    l32(c, act::AX, 0xFFFFC000u);
    l32(c, act::AHEIGHT, ay);
    to_facing(c, m);
}
// A ground attack after its two calls: the action and mode, the forward speed (and the braking).
void ground_attack(sh2_ctx *c, uint32_t action, uint32_t motion, uint32_t vx, bool brake) {
    stance(c, action, motion);
    l32(c, act::VX, vx);
    if (brake) l32(c, act::AX, 0xFFFFC000u);
    leave(c);
}

}  // namespace

// 216/26 with the momentum: 4.0 / -5.0 braked by 0.25, gravity 0.25.
SH2_BODY(eng_060AE36E, vs::F_060AE36E)
void eng_060AE36E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_MOMENTUM(c, m, img(m, 0x060AE378u), img(m, 0x060AE37Eu), img(m, 0x060AE384u));
    jump_attack(c, m, 216, 0x00040000u, 0xFFFB0000u, 0x00004000u);
}

// 217/26 with the momentum: 8.0 / -8.0 braked by 0.25, gravity 0.21875.
SH2_BODY(eng_060AE400, vs::F_060AE400)
void eng_060AE400(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_MOMENTUM(c, m, img(m, 0x060AE40Au), img(m, 0x060AE410u), img(m, 0x060AE416u));
    jump_attack(c, m, 217, 0x00080000u, 0xFFF80000u, 0x00003800u);
}

// 218/27, the slide at 12.0 braked by 0.25.
SH2_BODY(eng_060AE44A, vs::F_060AE44A)
void eng_060AE44A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE454u), img(m, 0x060AE45Au));
    ground_attack(c, 218, 27, 0x000C0000u, true);
}

// 219/27, the same slide under the other action.
SH2_BODY(eng_060AE47E, vs::F_060AE47E)
void eng_060AE47E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE488u), img(m, 0x060AE48Eu));
    ground_attack(c, 219, 27, 0x000C0000u, true);
}

// 222/28, the double throw with 3.0 handed to the projectiles.
SH2_BODY(eng_060AE4B2, vs::F_060AE4B2)
void eng_060AE4B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE4BCu), img(m, 0x060AE4C2u));
    ground_attack(c, 222, 28, 0x00030000u, false);
}

// 222/28 with 6.0.
SH2_BODY(eng_060AE4E0, vs::F_060AE4E0)
void eng_060AE4E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    AE278_PLAIN(c, m, img(m, 0x060AE4EAu), img(m, 0x060AE4F0u));
    ground_attack(c, 222, 28, 0x00060000u, false);
}

// 221/29, the charged throw, after 64 gauge points (the spend refuses at 32 or less: the fighter
// unchanged): the reset, the speed clear, the charge +156 = 64 and the stance.
SH2_BODY(eng_060AE544, vs::F_060AE544)
void eng_060AE544(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(m, vs::F_0606E520);
    c->r[5] = 64;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060AE550u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AE55Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AE562u));
    c->r[3] = 221;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 29;
    b8(c, act::MOTION, c->r[2]);
    l32(c, act::MOTION_WORD, 0x40u);
    c->r[4] = 0;
    b8(c, act::CROUCH, c->r[4]);
    leave(c);
}

#undef AE278_MOMENTUM
#undef AE278_PLAIN
