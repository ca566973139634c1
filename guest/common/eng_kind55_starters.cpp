// Object types 55 and 57: the set-up and the fifteen action starters. Each starter takes the object in R4
// and keeps it in R14 (R14 and PR saved); none spends gauge. The action reset, the speed clear where the
// starter has it, then the action, the motion mode, the byte +272 and the starter's own fields in the
// order written, each through R0 = the field's offset. The six momentum starters first capture the
// carried speed (0606D726) and end by jumping to the facing from the held pad (0606D766) with R4 = the
// object, their frame popped, so that routine returns to the starter's caller.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

// The momentum starters' end: R3 = the facing routine, PR popped, R4 = R14, R14 popped, the jump.
void to_facing(sh2_ctx *c, const sh2_reloc *m, bool loaded) {
    if (!loaded) c->r[3] = img(m, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

}  // namespace

// The momentum starters' three calls from `base` on: the carried speed (R14 = R4 in its slot), the
// reset and the speed clear, each through R3; r1..r3 their return points.
#define K55_MOMENTUM(c, m, r1, r2, r3)                                                                       \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D726);                                                                \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), (c)->r[3], (r1));                                                                         \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (r2));                                                                         \
        ENG_STARTER_SPEEDS((c), (m), (r3));                                                                  \
    } while (0)

// 060A5ED8: type 55 gets 060D8860, type 57 060D88A0 at +208, each the scale 1.0 at +164; the type byte is
// read for each test, any other type passes through. 060A5EDC takes R0 = 256 and R5 = 256 as found;
// 060A5EE4, where the test for 55 sends a type 55, makes type 55's two stores (the scale from R5 as
// found) and goes on with the test for 57.
SH2_BODY(eng_060A5ED8, vs::F_060A5ED8, vs::F_060A5EDC, vs::F_060A5EE4)
void eng_060A5ED8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5EE4) goto type55;
    if (entry != vs::F_060A5EDC) {
        c->r[5] = 0x100;
        c->r[0] = 0x100;
    }
    c->r[0] -= 70;
    if (rd8(c->r[4] + c->r[0]) == 55) {
    type55:
        c->r[2] = img(m, vs::KIND55_PARAMS);
        wr32(c->r[4] + act::PARAMS, c->r[2]);
        c->r[0] = act::SCALE;
        wr16(c->r[4] + c->r[0], c->r[5]);
    }
    c->r[0] = act::KIND;
    if (rd8(c->r[4] + c->r[0]) == 57) {
        c->r[2] = img(m, vs::KIND57_PARAMS);
        wr32(c->r[4] + act::PARAMS, c->r[2]);
        c->r[0] = act::SCALE;
        wr16(c->r[4] + c->r[0], c->r[5]);
    }
    RTS(c);
}

// 23/26: x acceleration 0.375, +212 = 0. 060A5F0C: the starter from the action reset on, with R14 and PR
// pushed; 060A5F1C: the action at +R0 from R3 and the rest.
SH2_BODY(eng_060A5F08, vs::F_060A5F08, vs::F_060A5F0C, vs::F_060A5F1C)
void eng_060A5F08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5F1C) goto eF1C;
    if (entry != vs::F_060A5F0C) push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A5F12u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A5F18u));
    c->r[3] = 23;
    c->r[0] = act::ACTION;
eF1C:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 26;
    c->r[3] = 0x00006000u;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 124;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 64;
    wr32(c->r[14] + c->r[0], c->r[4]);
    leave(c);
}

// 220/27 at 8.0, +212 = 0. 060A5F38 is the slot of the return before it (R14 popped) run alone, then on
// into the starter; 060A5F62: R0 += 76 (R0 = 136 as found), +212 from R4 and the return.
SH2_BODY(eng_060A5F3A, vs::F_060A5F3A, vs::F_060A5F38, vs::F_060A5F62)
void eng_060A5F3A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5F62) goto eF62;
    if (entry == vs::F_060A5F38) c->r[14] = pop(c);
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A5F44u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A5F4Au));
    c->r[2] = 220;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 27;
    b8(c, act::MOTION, c->r[2]);
    c->r[3] = 0x00080000u;
    c->r[4] = 0;
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::VX, c->r[3]);
eF62:
    c->r[0] += 76;
    wr32(c->r[14] + c->r[0], c->r[4]);
    leave(c);
}

// 24/26: x acceleration -0.375, +212 = 0. 060A5F6E pushes PR on (R14 pushed) and does the rest.
SH2_BODY(eng_060A5F6C, vs::F_060A5F6C, vs::F_060A5F6E)
void eng_060A5F6C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, S, entry == vs::F_060A5F6E ? 1 : 0);
    ENG_STARTER_RESET(c, m, img(m, 0x060A5F76u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A5F7Cu));
    c->r[3] = 24;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 26;
    c->r[3] = 0xFFFFA000u;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::AX, c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 184/2, the answer to reaction 184: onto the floor between the mode and the stance, +212 = 0. 060A5FA0
// pushes PR on (R14 pushed); 060A5FA4 calls the routine R3 (R14 = R4 in its slot); 060A5FA6 is that slot
// alone (R14 = R4, the call not made). The writes from 060A5FAE on, entered alone, are the leaf that
// other modules hold too (an alias row of the module).
SH2_BODY(eng_060A5F9E, vs::F_060A5F9E, vs::F_060A5FA0, vs::F_060A5FA4, vs::F_060A5FA6)
void eng_060A5F9E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5FA4) goto eFA4;
    if (entry == vs::F_060A5FA6) {
        c->r[14] = c->r[4];
        goto eFA8;
    }
    push_saves(c, S, entry == vs::F_060A5FA0 ? 1 : 0);
    c->r[3] = img(m, vs::F_0606D6E8);
eFA4:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A5FA8u));
eFA8:
    ENG_STARTER_SPEEDS(c, m, img(m, vs::F_060A5FAE));
    c->r[3] = 184;
    b8(c, act::ACTION, c->r[3]);
    c->r[4] = 0;
    c->r[2] = 2;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    l32(c, act::HEIGHT, c->r[3]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 160/28 with the momentum, word +180 = 0. 060A5FE6 is the speed clear's slot (R4 = R14, the call not
// made); 060A5FF8 the stance at +R0 from R4 and the word; 060A6000 the end from PR's pop (R4 = R14, R14
// popped, the jump through R3 as found); 060A6002 that jump with PR popped (the leaf vs_060A6002).
SH2_BODY(eng_060A5FD2, vs::F_060A5FD2, vs::F_060A5FE6, vs::F_060A5FF8, vs::F_060A6000)
void eng_060A5FD2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6000) {
        to_facing(c, m, true);
        return;
    }
    if (entry == vs::F_060A5FE6) {
        c->r[4] = c->r[14];
        goto eFE8;
    }
    if (entry == vs::F_060A5FF8) goto eFF8;
    push_saves(c, S);
    K55_MOMENTUM(c, m, img(m, 0x060A5FDCu), img(m, 0x060A5FE2u), img(m, 0x060A5FE8u));
eFE8:
    c->r[2] = 160;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 28;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[3]);
    c->r[0] = act::CROUCH;
eFF8:
    c->r[3] = img(m, vs::F_0606D766);
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 92;
    wr16(c->r[14] + c->r[0], c->r[4]);
    to_facing(c, m, true);
}

// 161/29 with the momentum. 060A6046: the return of the carried speed's call (R14 the object).
SH2_BODY(eng_060A603C, vs::F_060A603C, vs::F_060A6046)
void eng_060A603C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6046) goto e046;
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D726);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, vs::F_060A6046));
e046:
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A604Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A6052u));
    c->r[2] = 161;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 29;
    c->r[2] = 0;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    to_facing(c, m, false);
}

// 162/30 with the momentum. 060A6094: the mode at +R0 as found, the stance from R2.
SH2_BODY(eng_060A606E, vs::F_060A606E, vs::F_060A6094)
void eng_060A606E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6094) goto e094;
    push_saves(c, S);
    K55_MOMENTUM(c, m, img(m, 0x060A6078u), img(m, 0x060A607Eu), img(m, 0x060A6084u));
    c->r[3] = 162;
    b8(c, act::ACTION, c->r[3]);
    c->r[0] = act::MOTION;
    c->r[2] = 0;
e094:
    c->r[3] = 30;
    wr8(c->r[14] + c->r[0], c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    to_facing(c, m, false);
}

// 168/31 with the momentum, +272 = 1. 060A60B4 is the speed clear's slot (R4 = R14, the call not made).
SH2_BODY(eng_060A60A0, vs::F_060A60A0, vs::F_060A60B4)
void eng_060A60A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A60B4) {
        c->r[4] = c->r[14];
        goto e0B6;
    }
    push_saves(c, S);
    K55_MOMENTUM(c, m, img(m, 0x060A60AAu), img(m, 0x060A60B0u), img(m, 0x060A60B6u));
e0B6:
    c->r[2] = 168;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 31;
    c->r[2] = 1;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    to_facing(c, m, false);
}

// 169/32 with the momentum, +272 = 1. 060A60D4 pushes PR on (R14 pushed); 060A60EC is the action's
// store after the three calls: it loads the action and its offset again (the same values) and goes on.
SH2_BODY(eng_060A60D2, vs::F_060A60D2, vs::F_060A60D4, vs::F_060A60EC)
void eng_060A60D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A60EC) goto e0EC;
    push_saves(c, S, entry == vs::F_060A60D4 ? 1 : 0);
    K55_MOMENTUM(c, m, img(m, 0x060A60DCu), img(m, 0x060A60E2u), img(m, 0x060A60E8u));
e0EC:
    c->r[2] = 169;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 32;
    c->r[2] = 1;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    to_facing(c, m, false);
}

// 170/33 with the momentum, +272 = 1. 060A610A calls the routine R3 first (R14 = R4 in its slot).
SH2_BODY(eng_060A6104, vs::F_060A6104, vs::F_060A610A)
void eng_060A6104(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A610A) goto e10A;
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D726);
e10A:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A610Eu));
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A6114u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A611Au));
    c->r[2] = 170;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 33;
    c->r[2] = 1;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    to_facing(c, m, false);
}

// 178/34: the speeds and +212 kept (no speed clear).
SH2_BODY(eng_060A6136, vs::F_060A6136)
void eng_060A6136(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A6140u));
    c->r[2] = 178;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 34;
    c->r[2] = 0;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
    leave(c);
}

// 216/35: word +180 = 0, 8.0 decelerated by 0.25, +212 = 0. 060A617E calls the routine R3 first (R14 =
// R4 in its slot); 060A618E is the motion mode's store and 060A619C the stance's, each loading its
// value and offset again (the same values) and going on; 060A61A4 the speed from R3 and the
// acceleration from R2 at R0 = 136 as found, +212 from R4.
SH2_BODY(eng_060A6178, vs::F_060A6178, vs::F_060A617E, vs::F_060A618E, vs::F_060A619C, vs::F_060A61A4)
void eng_060A6178(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A617E) goto e17E;
    if (entry == vs::F_060A618E) goto e18E;
    if (entry == vs::F_060A619C) {
        c->r[4] = 0;
        goto e19C;
    }
    if (entry == vs::F_060A61A4) goto e1A4;
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D6E8);
e17E:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A6182u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A6188u));
    c->r[2] = 216;
    b8(c, act::ACTION, c->r[2]);
e18E:
    c->r[3] = 35;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[3]);
e19C:
    b8(c, act::CROUCH, c->r[4]);
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[2] = 0xFFFFC000u;
    c->r[3] = 0x00080000u;
    c->r[0] = act::VX;
e1A4:
    wr32(c->r[14] + c->r[0], c->r[3]);
    l32(c, act::AX, c->r[2]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 217/36, +212 = 0. 060A61C8: the action at +R0 from R3 and the rest.
SH2_BODY(eng_060A61B4, vs::F_060A61B4, vs::F_060A61C8)
void eng_060A61B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A61C8) goto e1C8;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A61BEu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A61C4u));
    c->r[3] = 217;
    c->r[0] = act::ACTION;
e1C8:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 36;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 218/37: word +180 = 0, the rise at 2.0 / -8.0 with gravity 0.25, +212 kept. 060A6208 is the word's
// store: it loads the zero and the offset again (the same values) and goes on.
SH2_BODY(eng_060A61E0, vs::F_060A61E0, vs::F_060A6208)
void eng_060A61E0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6208) {
        c->r[4] = 0;
        goto e208;
    }
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A61EAu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A61F0u));
    c->r[2] = 218;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 37;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[4]);
e208:
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::VX, 0x00020000u);
    l32(c, act::VHEIGHT, 0xFFF80000u);
    c->r[3] = 0x00004000u;
    l32(c, act::AHEIGHT, c->r[3]);
    leave(c);
}

// 219/38: the leap at 12.0 / -3.0 with gravity 0.1875, +212 kept. 060A6228 is the reset's return point
// (R14 the object); 060A6234 the writes from R3 (action) and R2 (mode) at R0 = 86 as found; 060A6254
// the return (PR popped, R14 popped in its slot).
SH2_BODY(eng_060A621E, vs::F_060A621E, vs::F_060A6228, vs::F_060A6234, vs::F_060A6254)
void eng_060A621E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6228) goto e228;
    if (entry == vs::F_060A6234) goto e234;
    if (entry == vs::F_060A6254) goto e254;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, vs::F_060A6228));
e228:
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A622Eu));
    c->r[2] = 38;
    c->r[3] = 219;
    c->r[0] = act::ACTION;
e234:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[2] = 0x000C0000u;
    b8(c, act::CROUCH, c->r[3]);
    c->r[3] = 0xFFFD0000u;
    l32(c, act::VX, c->r[2]);
    c->r[2] = 0x00003000u;
    l32(c, act::VHEIGHT, c->r[3]);
    l32(c, act::AHEIGHT, c->r[2]);
    c->pr = pop(c);
e254:
    c->r[14] = pop(c);
    RTS(c);
}

#undef K55_MOMENTUM
