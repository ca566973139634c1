// Fighter type 8AA0: the set-up and the sixteen action starters. Each starter takes the fighter in R4 and
// keeps it in R14 (R14 and PR saved): the action reset and the speed clear (the momentum starters first
// capture the carried speed, 0606D726), then the action, the motion mode, the stance byte +272 and the
// starter's own fields in the order written, each through R0 = the field's offset. A starter ends by
// returning, or with its frame popped by a jump that returns to its caller: the facing from the held pad
// (0606D766, R4 = the fighter) or a sound effect (060082B4, R4 = its number). The three action-220
// starters store a destination point, not speeds, in +136/+140/+144: the x from the module's variable
// less 128.0, as it is or plus 128.0, the fighter's own height and depth.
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
// R4 = the sound effect, PR and R14 popped, the jump to the request (which returns to the caller).
void to_sound(sh2_ctx *c, uint32_t effect) {
    c->r[4] = effect;
    c->r[3] = k0::F_060082B4;
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, c->r[3]);
}

}  // namespace

namespace eng {
// Labels only stage copies of the starters are entered at (VS.BIN and TVS.BIN list them absent).
constexpr uint32_t F_060AB5B0 = 0x060AB5B0u;  // starter 218/30 at 10.0: from the stance byte's store on
constexpr uint32_t F_060AB7A4 = 0x060AB7A4u;  // starter 225/32: past the push of R14 and R14 = R4
}  // namespace eng

// The momentum starters' three calls: the carried speed (R14 = R4 in its slot), the reset and the speed
// clear, each through R3; r1..r3 their return points.
#define K8AA0_MOMENTUM(c, m, r1, r2, r3)                                                                     \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D726);                                                                \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), (c)->r[3], (r1));                                                                         \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (r2));                                                                         \
        ENG_STARTER_SPEEDS((c), (m), (r3));                                                                  \
    } while (0)

// 060AB36C: the parameter record 060D8AA0 at +208 and the scale 1.0 at +164 (stored in the return's
// slot); nothing else of the record.
SH2_BODY(eng_060AB36C, vs::F_060AB36C)
void eng_060AB36C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    c->r[3] = img(m, vs::KIND8AA0_PARAMS);
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 23/19 forward at 5.0, +212 = 0.
SH2_BODY(eng_060AB37A, vs::F_060AB37A)
void eng_060AB37A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB384u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB38Au));
    stance(c, 23, 19);
    l32(c, act::VX, 0x00050000u);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 24/19 at -5.0, +212 = 0.
SH2_BODY(eng_060AB3AC, vs::F_060AB3AC)
void eng_060AB3AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB3B6u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB3BCu));
    stance(c, 24, 19);
    l32(c, act::VX, 0xFFFB0000u);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 184/2, the answer to reaction 184: onto the floor (height = floor) before the stance, +212 = 0.
SH2_BODY(eng_060AB3DE, vs::F_060AB3DE)
void eng_060AB3DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB3E8u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB3EEu));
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

// 219/28 at 4.0 / 0.5, +212 = 0, the facing from the pad (a call), then sound 198. 060AB430: R0 += 9 from
// R0 = 263 with R4 = 0 (R14, PR pushed), the stance and the rest.
SH2_BODY(eng_060AB412, vs::F_060AB412, vs::F_060AB430)
void eng_060AB412(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AB430) goto e430;
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB41Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB422u));
    c->r[3] = 219;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 28;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
e430:
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = 0x00040000u;
    l32(c, act::VX, c->r[3]);
    c->r[3] = 0x00008000u;
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 72;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = img(m, vs::F_0606D766);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AB44Au));
    to_sound(c, 198);
}

// 163/26 with the momentum, then the facing from the pad.
SH2_BODY(eng_060AB454, vs::F_060AB454)
void eng_060AB454(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    K8AA0_MOMENTUM(c, m, img(m, 0x060AB45Eu), img(m, 0x060AB464u), img(m, 0x060AB46Au));
    stance(c, 163, 26);
    to_facing(c, m);
}

// 161/27 with the momentum: the hop at 2.5 / -2.0 with gravity 0.078125, then the facing from the pad.
SH2_BODY(eng_060AB4C0, vs::F_060AB4C0)
void eng_060AB4C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    K8AA0_MOMENTUM(c, m, img(m, 0x060AB4CAu), img(m, 0x060AB4D0u), img(m, 0x060AB4D6u));
    stance(c, 161, 27);
    l32(c, act::VX, 0x00028000u);
    l32(c, act::VHEIGHT, 0xFFFE0000u);
    l32(c, act::AHEIGHT, 0x00001400u);
    to_facing(c, m);
}

// 216/29 with the momentum: 5.0 / -5.0 braked by 0.25 with gravity 0.25; +212 as the capture left it.
SH2_BODY(eng_060AB504, vs::F_060AB504)
void eng_060AB504(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    K8AA0_MOMENTUM(c, m, img(m, 0x060AB50Eu), img(m, 0x060AB514u), img(m, 0x060AB51Au));
    stance(c, 216, 29);
    l32(c, act::VX, 0x00050000u);
    l32(c, act::VHEIGHT, 0xFFFB0000u);
    l32(c, act::AX, 0xFFFFC000u);
    l32(c, act::AHEIGHT, 0x00004000u);
    leave(c);
}

// 217/29 with the momentum: 8.0 / -8.0 braked by 0.25 with gravity 0.21875; +212 as the capture left it.
// 060AB54C: past the push of R14 (PR still to push).
// 060AB580: +148 from R3 at R0 = 140 as found, the gravity, the return (R14, PR pushed).
SH2_BODY(eng_060AB54A, vs::F_060AB54A, vs::F_060AB54C, vs::F_060AB580)
void eng_060AB54A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AB580) goto e580;
    push_saves(c, vs::SAVES_06085142, entry == vs::F_060AB54C ? 1 : 0);
    K8AA0_MOMENTUM(c, m, img(m, 0x060AB554u), img(m, 0x060AB55Au), img(m, 0x060AB560u));
    stance(c, 217, 29);
    l32(c, act::VX, 0x00080000u);
    l32(c, act::VHEIGHT, 0xFFF80000u);
    c->r[3] = 0xFFFFC000u;
e580:
    c->r[0] += 8;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 4;
    c->r[3] = 0x00003800u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    leave(c);
}

namespace {

// The 218/30 leaps from the stance byte's store on (R0 = 263, R4 = 0, R3 = the X speed): the stance
// byte, the speeds, braking and gravity, +212 = 0, then sound 188.
void leap_rest(sh2_ctx *c, uint32_t vy, uint32_t ay) {
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::VX, c->r[3]);
    l32(c, act::VHEIGHT, vy);
    l32(c, act::AX, 0xFFFFE000u);
    l32(c, act::AHEIGHT, ay);
    l32(c, act::CARRY, c->r[4]);
    to_sound(c, 188);
}

}  // namespace

// The two 218/30 leaps: the action and the mode, R4 = 0 and R3 = the X speed loaded ahead of the stance
// byte, then the rest. K8AA0_LEAP_ON is the leap from the speed clear on.
#define K8AA0_LEAP(c, m, r1, r2, vx, vy, ay)                                                                 \
    do {                                                                                                     \
        push_saves((c), vs::SAVES_06085142);                                                                 \
        ENG_STARTER_RESET((c), (m), (r1));                                                                   \
        K8AA0_LEAP_ON(c, m, r2, vx, vy, ay);                                                                 \
    } while (0)
#define K8AA0_LEAP_ON(c, m, r2, vx, vy, ay)                                                                  \
    do {                                                                                                     \
        ENG_STARTER_SPEEDS((c), (m), (r2));                                                                  \
        (c)->r[3] = 218;                                                                                     \
        b8((c), act::ACTION, (c)->r[3]);                                                                     \
        (c)->r[2] = 30;                                                                                      \
        b8((c), act::MOTION, (c)->r[2]);                                                                     \
        (c)->r[4] = 0;                                                                                       \
        (c)->r[3] = (vx);                                                                                    \
        leap_rest((c), (vy), (ay));                                                                          \
    } while (0)

// 218/30 at 10.0 / -5.0, gravity 0.25. 060AB59A: the reset's return point, entered with R14 = the
// fighter (R14, PR pushed): the speed clear and the rest. 060AB5B0: the stance byte's store (R0 = 263,
// R2 = 30, R3 = 10.0, R4 = 0; the action and the mode written).
SH2_BODY(eng_060AB590, vs::F_060AB590, vs::F_060AB59A, eng::F_060AB5B0)
void eng_060AB590(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060AB5B0) return leap_rest(c, 0xFFFB0000u, 0x00004000u);
    if (entry == vs::F_060AB59A) {
        K8AA0_LEAP_ON(c, m, img(m, 0x060AB5A0u), 0x000A0000u, 0xFFFB0000u, 0x00004000u);
        return;
    }
    K8AA0_LEAP(c, m, img(m, 0x060AB59Au), img(m, 0x060AB5A0u), 0x000A0000u, 0xFFFB0000u, 0x00004000u);
}

// 218/30 at 6.0 / -8.0, gravity 0.21875.
SH2_BODY(eng_060AB620, vs::F_060AB620)
void eng_060AB620(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    K8AA0_LEAP(c, m, img(m, 0x060AB62Au), img(m, 0x060AB630u), 0x00060000u, 0xFFF80000u, 0x00003800u);
}

// 224/2 with the momentum.
SH2_BODY(eng_060AB668, vs::F_060AB668)
void eng_060AB668(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    K8AA0_MOMENTUM(c, m, img(m, 0x060AB672u), img(m, 0x060AB678u), img(m, 0x060AB67Eu));
    stance(c, 224, 2);
    leave(c);
}

namespace {

// The action-220 starters' writes: 220/31, the stance, the destination (x = the module's point + dx,
// the fighter's height and depth) and +212 = 0.
void point_start(sh2_ctx *c, const sh2_reloc *m, uint32_t dx) {
    stance(c, 220, 31);
    c->r[3] = rd32(bss(m, vs::CAMERA_X)) + dx;
    l32(c, act::VX, c->r[3]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    l32(c, act::VHEIGHT, c->r[3]);
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    l32(c, act::VDEPTH, c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

}  // namespace

// 220/31 toward the point 128.0 to the left. 060AB6A2: the speed clear through R2 (R4 = R14 in its
// slot; R14, PR pushed) and the writes.
SH2_BODY(eng_060AB696, vs::F_060AB696, vs::F_060AB6A2)
void eng_060AB696(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AB6A2) goto e6A2;
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB6A0u));
    c->r[2] = img(m, vs::F_0606D70A);
e6A2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x060AB6A6u));
    point_start(c, m, 0xFF800000u);
}

// 220/31 toward the point itself.
SH2_BODY(eng_060AB6DE, vs::F_060AB6DE)
void eng_060AB6DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB6E8u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB6EEu));
    point_start(c, m, 0);
}

// 220/31 toward the point 128.0 to the right.
SH2_BODY(eng_060AB722, vs::F_060AB722)
void eng_060AB722(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AB72Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB732u));
    point_start(c, m, 0x00800000u);
}

// 225/32 after 64 gauge points (the spend refuses at 32 or less: the fighter unchanged): the reset, the
// speed clear and the z acceleration 128.0 (+272 and +212 not written). R14 is pushed and takes the
// fighter before PR's push. 060AB7A4: past those two (R14 pushed, R14 = the fighter). 060AB7B0: the test
// of T (1 = spent; R14, PR pushed).
SH2_BODY(eng_060AB7A0, vs::F_060AB7A0, eng::F_060AB7A4, vs::F_060AB7B0)
void eng_060AB7A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AB7B0) goto e7B0;
    if (entry != eng::F_060AB7A4) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, vs::SAVES_06085142, 1);
    c->r[3] = img(m, vs::F_0606E520);
    c->r[5] = 64;
    GCALL(c, c->r[3], img(m, 0x060AB7ACu));
    c->r[0] &= 0xFFu;
    c->t = c->r[0] == 0;
e7B0:
    if (!c->t) return leave(c);
    // The spend may change R4: R4 = R14 in the reset's slot.
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AB7B8u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AB7BEu));
    c->r[3] = 225;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 32;
    b8(c, act::MOTION, c->r[2]);
    l32(c, act::MOTION_WORD, 0x00800000u);
    leave(c);
}

#undef K8AA0_MOMENTUM
#undef K8AA0_LEAP
#undef K8AA0_LEAP_ON
