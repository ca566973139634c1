// Fighter kind of 060A1424: the set-up and the twenty-four action starters. Each starter takes the
// fighter in R4 and keeps it in R14 (R14 and PR saved); fourteen first pay their cost from the gauge
// (0606E520, R0's low byte 0 = paid) and change nothing when it is refused. Then the action reset, the
// speed clear where the starter has it, the action, the motion mode, the stance byte +272 and the
// starter's own fields in the order written. Every write goes through R0 = the field's offset, as the
// guest's indexed stores do; an inner entry continues from its point with the registers it finds.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_060A1724(sh2_ctx *c);  // the stance byte, PR and R14 popped (leaf.cpp)
void vs_060A148C(sh2_ctx *c);  // carried speed R4, PR and R14 popped (leaf.cpp)

namespace {

const sh2_saves &S = vs::SAVES_06085142;   // R14, PR
const sh2_saves &S1 = vs::SAVES_06085EC6;  // R14 alone (PR popped)

}  // namespace

// The payment of `cost` through R3 (R4 the fighter), R0's low byte kept; `ret` its return point.
#define K14_PAY(c, m, cost, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606E520);                                                                \
        (c)->r[5] = (cost);                                                                                  \
        GCALL((c), (c)->r[3], (ret));                                                                        \
        (c)->r[0] &= 0xFFu;                                                                                  \
    } while (0)
// The action reset after a payment, which may spend R4: R4 = R14 in the call's slot.
#define K14_RESET_PAID(c, m, ret)                                                                            \
    do {                                                                                                     \
        (c)->r[3] = img((m), vs::F_0606D6E8);                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (ret));                                                                        \
    } while (0)

// 060A1424: the parameter record at +208 and the scale 1.0 at +164 (stored in the return's slot, R0 left
// at 164). Its tail from 060A142C is the leaf that other set-ups fall into (an alias row of the module).
SH2_BODY(eng_060A1424, vs::F_060A1424)
void eng_060A1424(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    c->r[3] = img(m, vs::KIND1424_PARAMS);
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 23/19 at 6.0, +212 = 0. 060A144C: the mode byte from R2, R3 = 6.0; 060A1452: R0 += 9, the stance from
// R4, the speed from R3; 060A145A: R0 += 76, +212 from R4, PR popped; 060A1460: the return (R14 left).
SH2_BODY(eng_060A1432, vs::F_060A1432, vs::F_060A144C, vs::F_060A1452, vs::F_060A145A, vs::F_060A1460)
void eng_060A1432(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A144C) goto e44C;
    if (entry == vs::F_060A1452) goto e452;
    if (entry == vs::F_060A145A) goto e45A;
    if (entry == vs::F_060A1460) goto e460;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A143Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1442u));
    c->r[2] = 19;
    c->r[3] = 23;
    b8(c, act::ACTION, c->r[3]);
    c->r[4] = 0;
e44C:
    b8(c, act::MOTION, c->r[2]);
    c->r[3] = 0x00060000u;
e452:
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::VX, c->r[3]);
e45A:
    c->r[0] += 76;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->pr = pop(c);
e460:
    c->r[14] = pop(c);
    RTS(c);
}

// 24/19 at -6.0, +212 = 0. 060A148A: the speed at +R0 from R3; 060A148C: +212 from R4.
SH2_BODY(eng_060A1464, vs::F_060A1464, vs::F_060A148A)
void eng_060A1464(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A148A) goto e48A;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A146Eu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1474u));
    c->r[3] = 24;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 19;
    c->r[3] = 0xFFFA0000u;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    c->r[0] = act::VX;
e48A:
    wr32(c->r[14] + c->r[0], c->r[3]);
    vs_060A148C(c);
}

// 184/27: onto the floor (height = floor before the stance), +212 = 0. 060A149C calls the routine R3
// (R14 = R4 in its slot); 060A14AC the writes from R3 (action), R2 (mode) and R0 as found; 060A14BC the
// stance and +212 from R4; 060A14C4 the return.
SH2_BODY(eng_060A1496, vs::F_060A1496, vs::F_060A149C, vs::F_060A14AC, vs::F_060A14BC, vs::F_060A14C4)
void eng_060A1496(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A149C) goto e49C;
    if (entry == vs::F_060A14AC) goto e4AC;
    if (entry == vs::F_060A14BC) goto e4BC;
    if (entry == vs::F_060A14C4) goto e4C4;
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D6E8);
e49C:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A14A0u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A14A6u));
    c->r[0] = act::ACTION;
    c->r[2] = 27;
    c->r[3] = 184;
e4AC:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    l32(c, act::HEIGHT, c->r[3]);
e4BC:
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
e4C4:
    leave(c);
}

// 192/28, +212 = 0. 060A14CC pushes PR (R14 pushed); 060A14CE takes R14 = R4 (both pushed); 060A14F4
// is the return's slot: R14 popped, on into the gauge charge below in address order.
SH2_BODY(eng_060A14CA, vs::F_060A14CA, vs::F_060A14CC, vs::F_060A14CE, vs::F_060A14F4)
void eng_060A14CA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A14F4) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A14F6));
        return;
    }
    if (entry != vs::F_060A14CE) push_saves(c, S, entry == vs::F_060A14CC ? 1 : 0);
    ENG_STARTER_RESET(c, m, img(m, 0x060A14D6u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A14DCu));
    c->r[3] = 192;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 28;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 52/30, the gauge charge, +212 = 0. 060A1510: the mode from R2, the stance and +212 from R4. 060A1518
// lies in those stores (before the pops) at an instruction not known: they run again from the action's,
// constants into the same fields.
SH2_BODY(eng_060A14F6, vs::F_060A14F6, vs::F_060A1510, vs::F_060A1518)
void eng_060A14F6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1518) goto stores;
    if (entry == vs::F_060A1510) goto e510;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A1500u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1506u));
stores:
    c->r[3] = 52;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 30;
    c->r[4] = 0;
e510:
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 64/29, +212 = 0. 060A1530 is the speed clear's slot (R4 = R14, the call not made); 060A1542 the stance
// at +R0 and +212 from R4. 060A1528, with both pushed, lies at or before the reset's call (its address's
// load, the call): the reset runs from its address's load (R14 = R4 in the call's slot).
SH2_BODY(eng_060A1522, vs::F_060A1522, vs::F_060A1528, vs::F_060A1530, vs::F_060A1542)
void eng_060A1522(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1528) goto reset;
    if (entry == vs::F_060A1530) {
        c->r[4] = c->r[14];
        goto e532;
    }
    if (entry == vs::F_060A1542) goto e542;
    push_saves(c, S);
reset:
    ENG_STARTER_RESET(c, m, img(m, 0x060A152Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1532u));
e532:
    c->r[3] = 64;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 29;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] = act::CROUCH;
e542:
    wr8(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 50/26, the depth-line change: the target lane +156 from the depth +132 (R5 = 192.0, R6 = 96.0, R7 = 0)
// and the held bits 0x8020: with one of them 192 -> 96 -> 0 -> 192, without 0 -> 96 -> 192 -> 0; any
// other depth keeps the cleared 0. Each return pops PR, returns and pops R14 in its slot; 060A15B2 is
// such a slot entered alone (R14 popped, then the middle lane's test, the frame below it), 060A1614 the
// last one (R14 popped, on into 160/31 in address order).
SH2_BODY(eng_060A1570, vs::F_060A1570, vs::F_060A1574, vs::F_060A157A, vs::F_060A157E, vs::F_060A1590,
         vs::F_060A15A6, vs::F_060A15AC, vs::F_060A15B2, vs::F_060A15C8, vs::F_060A15DC, vs::F_060A15EC,
         vs::F_060A15EE, vs::F_060A1608, vs::F_060A1610, vs::F_060A1614)
void eng_060A1570(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1574) goto e574;
    if (entry == vs::F_060A157A) goto e57A;
    if (entry == vs::F_060A157E) {
        c->r[4] = c->r[14];
        goto e580;
    }
    if (entry == vs::F_060A1590) goto e590;
    if (entry == vs::F_060A15A6) goto e5A6;
    if (entry == vs::F_060A15AC) goto e5AC;
    if (entry == vs::F_060A15B2) {
        c->r[14] = pop(c);
        goto e5B4;
    }
    if (entry == vs::F_060A15C8) goto e5C8;
    if (entry == vs::F_060A15DC) goto e5DC;
    if (entry == vs::F_060A15EC) goto e5EC;
    if (entry == vs::F_060A15EE) goto e5EE;
    if (entry == vs::F_060A1608) goto e608;
    if (entry == vs::F_060A1610) goto e610;
    if (entry == vs::F_060A1614) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A1616));
        return;
    }
    push_saves(c, S);
e574:
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, vs::F_060A157A));
e57A:
    c->r[2] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x060A1580u));
e580:
    c->r[3] = 50;
    c->r[5] = 0x00C00000u;
    c->r[6] = 0x00600000u;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 26;
    c->r[0] = act::MOTION;
    c->r[7] = 0;
e590:
    wr8(c->r[14] + c->r[0], c->r[2]);
    b8(c, act::CROUCH, c->r[7]);
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    if (c->r[3] != c->r[5]) goto e5B4;
    c->r[0] = act::HELD;
    c->r[3] = 0x8020;
    c->r[1] = rd16(c->r[14] + c->r[0]);
e5A6:
    if ((c->r[1] & c->r[3]) == 0) goto e5B4;
    c->r[0] = act::MOTION_WORD;
e5AC:
    wr32(c->r[14] + c->r[0], c->r[6]);
    leave(c);
    return;
e5B4:
    c->r[0] = act::DEPTH;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    if (c->r[4] == c->r[6]) {
        c->r[0] = act::HELD;
        c->r[2] = rd16(c->r[14] + c->r[0]);
        c->r[3] = 0x8020;
        if ((c->r[2] & c->r[3]) != 0) goto e5C8;
    }
    if (c->r[4] != 0) goto e5EC;
    c->r[0] = act::HELD;
    c->r[2] = 0x8020;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
e5DC:
    c->r[3] &= 0xFFFFu;
    if ((c->r[2] & c->r[3]) == 0) goto e5EC;
    l32(c, act::MOTION_WORD, c->r[5]);
    leave(c);
    return;
e5C8:
    l32(c, act::MOTION_WORD, c->r[7]);
    leave(c);
    return;
e5EC:
    c->t = c->r[4] == 0;
e5EE:
    if (c->t) {
        l32(c, act::MOTION_WORD, c->r[6]);
        leave(c);
        return;
    }
    if (c->r[4] == c->r[6]) {
        l32(c, act::MOTION_WORD, c->r[5]);
        leave(c);
        return;
    }
e608:
    if (c->r[4] == c->r[5]) l32(c, act::MOTION_WORD, c->r[7]);
e610:
    leave(c);
}

// 160/31 (16 points), the speeds kept. 060A1624 tests R0 as found; 060A162E the writes; 060A1634 the
// action from R2 and the mode from R3 at R0 as found; 060A163C the stance from R2; 060A1640 the return.
SH2_BODY(eng_060A1616, vs::F_060A1616, vs::F_060A1624, vs::F_060A162E, vs::F_060A1634, vs::F_060A163C,
         vs::F_060A1640)
void eng_060A1616(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1624) goto e624;
    if (entry == vs::F_060A162E) goto e62E;
    if (entry == vs::F_060A1634) goto e634;
    if (entry == vs::F_060A163C) goto e63C;
    if (entry == vs::F_060A1640) goto e640;
    push_saves(c, S);
    c->r[14] = c->r[4];
    K14_PAY(c, m, 16, img(m, 0x060A1622u));
e624:
    if (c->r[0] != 0) goto e640;
    K14_RESET_PAID(c, m, img(m, vs::F_060A162E));
e62E:
    c->r[0] = act::ACTION;
    c->r[2] = 160;
    c->r[3] = 31;
e634:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[2] = 0;
    b8(c, act::MOTION, c->r[3]);
e63C:
    b8(c, act::CROUCH, c->r[2]);
e640:
    leave(c);
}

// 161/32 (16 points), the speeds kept. 060A164A is entered with both pushed (R14, then PR): R14 = R4
// and the payment's address in R3 on; 060A164E pays through R3 as found (R14 the fighter).
SH2_BODY(eng_060A1646, vs::F_060A1646, vs::F_060A164A, vs::F_060A164E)
void eng_060A1646(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A164E) goto e64E;
    if (entry != vs::F_060A164A) push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = img(m, vs::F_0606E520);
e64E:
    c->r[5] = 16;
    GCALL(c, c->r[3], img(m, 0x060A1652u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A165Eu));
    c->r[2] = 161;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 0;
    c->r[3] = 32;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
out:
    leave(c);
}

// 162/33 (4 points), the speeds kept. 060A16C0: the mode from R3 at R0 as found, R0 += 9, the stance from
// R2; 060A16C6 the return.
SH2_BODY(eng_060A169C, vs::F_060A169C, vs::F_060A16C0, vs::F_060A16C6)
void eng_060A169C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A16C0) goto e6C0;
    if (entry == vs::F_060A16C6) goto e6C6;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[3] = img(m, vs::F_0606E520);
    push(c, c->pr);
    c->r[5] = 4;
    GCALL(c, c->r[3], img(m, 0x060A16A8u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto e6C6;
    K14_RESET_PAID(c, m, img(m, 0x060A16B4u));
    c->r[3] = 162;
    b8(c, act::ACTION, c->r[3]);
    c->r[0] = act::MOTION;
    c->r[2] = 0;
    c->r[3] = 33;
e6C0:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[2]);
e6C6:
    leave(c);
}

// 163/34 (8 points), the speeds kept. 060A16D4 pays through R3 as found (R14 pushed before PR);
// 060A16E0 resets through R3 as found; 060A16E8 the action from R2 at R0 as found; 060A16F2 the
// stance from R2.
SH2_BODY(eng_060A16CC, vs::F_060A16CC, vs::F_060A16D4, vs::F_060A16E0, vs::F_060A16E8, vs::F_060A16F2)
void eng_060A16CC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A16D4) goto e6D4;
    if (entry == vs::F_060A16E0) goto e6E0;
    if (entry == vs::F_060A16E8) goto e6E8;
    if (entry == vs::F_060A16F2) goto e6F2;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[3] = img(m, vs::F_0606E520);
    push(c, c->pr);
e6D4:
    c->r[5] = 8;
    GCALL(c, c->r[3], img(m, 0x060A16D8u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto out;
    c->r[3] = img(m, vs::F_0606D6E8);
e6E0:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A16E4u));
    c->r[2] = 163;
    c->r[0] = act::ACTION;
e6E8:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[2] = 0;
    c->r[3] = 34;
    b8(c, act::MOTION, c->r[3]);
e6F2:
    b8(c, act::CROUCH, c->r[2]);
out:
    leave(c);
}

// 168/35 (16 points), the speeds kept. 060A1724: the stance at +R0 from R2.
SH2_BODY(eng_060A16FC, vs::F_060A16FC)
void eng_060A16FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    K14_PAY(c, m, 16, img(m, 0x060A1708u));
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A1714u));
    c->r[2] = 168;
    b8(c, act::ACTION, c->r[2]);
    c->r[3] = 35;
    b8(c, act::MOTION, c->r[3]);
    c->r[2] = 0;
    c->r[0] = act::CROUCH;
    return vs_060A1724(c);
out:
    leave(c);
}

// 169/36 (16 points), the speeds kept. 060A1730 loads R3 (R14 pushed, R14 the fighter); 060A1732 pushes
// PR and pays through R3; 060A173A tests R0 as found; 060A173C goes on T; 060A1746 the action from R2;
// 060A1754 the stance at +R0 from R2.
SH2_BODY(eng_060A172C, vs::F_060A172C, vs::F_060A1730, vs::F_060A1732, vs::F_060A173A, vs::F_060A173C,
         vs::F_060A1746, vs::F_060A1754)
void eng_060A172C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1730) goto e730;
    if (entry == vs::F_060A1732) goto e732;
    if (entry == vs::F_060A173A) goto e73A;
    if (entry == vs::F_060A173C) goto e73C;
    if (entry == vs::F_060A1746) goto e746;
    if (entry == vs::F_060A1754) goto e754;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
e730:
    c->r[3] = img(m, vs::F_0606E520);
e732:
    push(c, c->pr);
    c->r[5] = 16;
    GCALL(c, c->r[3], img(m, 0x060A1738u));
    c->r[0] &= 0xFFu;
e73A:
    c->t = c->r[0] == 0;
e73C:
    if (!c->t) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A1744u));
    c->r[2] = 169;
e746:
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 0;
    c->r[3] = 36;
    b8(c, act::MOTION, c->r[3]);
    c->r[0] = act::CROUCH;
e754:
    wr8(c->r[14] + c->r[0], c->r[2]);
out:
    leave(c);
}

// 224/39 (16 points), +212 = 0. 060A177C the writes from the action on (R0 as found); 060A178A the stance
// at +R0 and +212 from R4. 060A1790 lies at the writes' end or the first pop: the writes run again from
// the action's (R0 = 86), constants into the same fields, then the pops.
SH2_BODY(eng_060A175C, vs::F_060A175C, vs::F_060A177C, vs::F_060A178A, vs::F_060A1790)
void eng_060A175C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1790) goto writes;
    if (entry == vs::F_060A177C) goto e77C;
    if (entry == vs::F_060A178A) goto e78A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    K14_PAY(c, m, 16, img(m, 0x060A1768u));
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A1774u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A177Au));
writes:
    c->r[0] = act::ACTION;
e77C:
    c->r[2] = 39;
    c->r[3] = 224;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[0] = act::CROUCH;
e78A:
    wr8(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::CARRY, c->r[4]);
out:
    leave(c);
}

// 225/40 (4 points), +212 = 0. 060A1798: PR pushed on (R14 pushed); 060A179C: the payment on (both
// pushed, R14 the fighter).
SH2_BODY(eng_060A1796, vs::F_060A1796, vs::F_060A1798, vs::F_060A179C)
void eng_060A1796(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_060A179C) {
        push_saves(c, S, entry == vs::F_060A1798 ? 1 : 0);
        c->r[14] = c->r[4];
    }
    K14_PAY(c, m, 4, img(m, 0x060A17A2u));
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A17AEu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A17B4u));
    c->r[3] = 225;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 40;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
out:
    leave(c);
}

// 176/37 (16 points), the speeds kept; paid in action 225 (read zero-extended) it releases its frame and
// goes on into 224/39, which pays again. 060A1804: the action R3 against R2 as found.
SH2_BODY(eng_060A17EC, vs::F_060A17EC, vs::F_060A1804)
void eng_060A17EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1804) goto e804;
    push_saves(c, S);
    c->r[14] = c->r[4];
    K14_PAY(c, m, 16, img(m, 0x060A17F8u));
    if (c->r[0] != 0) goto out;
    c->r[2] = 225;
    c->r[0] = act::ACTION;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
e804:
    c->r[3] &= 0xFFu;
    if (c->r[3] == c->r[2]) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060A175C));
        return;
    }
    K14_RESET_PAID(c, m, img(m, 0x060A1812u));
    c->r[2] = 176;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 0;
    c->r[3] = 37;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
out:
    leave(c);
}

// 178/38 (4 points), the speeds kept; in action 225 it goes on into 225/40 the same way. 060A1834 loads
// R3 and pushes PR (R14 pushed, R14 the fighter); 060A1838 pays through R3; 060A185A is the reset's slot
// (R4 = R14, the call not made).
SH2_BODY(eng_060A1830, vs::F_060A1830, vs::F_060A1834, vs::F_060A1838, vs::F_060A185A)
void eng_060A1830(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1834) goto e834;
    if (entry == vs::F_060A1838) goto e838;
    if (entry == vs::F_060A185A) {
        c->r[4] = c->r[14];
        goto e85C;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
e834:
    c->r[3] = img(m, vs::F_0606E520);
    push(c, c->pr);
e838:
    c->r[5] = 4;
    GCALL(c, c->r[3], img(m, 0x060A183Cu));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto out;
    c->r[2] = 225;
    c->r[0] = act::ACTION;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]) & 0xFFu;
    if (c->r[3] == c->r[2]) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060A1796));
        return;
    }
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A185Cu));
e85C:
    c->r[2] = 178;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 0;
    c->r[3] = 38;
    b8(c, act::MOTION, c->r[3]);
    b8(c, act::CROUCH, c->r[2]);
out:
    leave(c);
}

// 53/41, the free flight, +212 = 0. 060A187C is the reset's slot (R14 = R4, the call not made);
// 060A1880 calls the speed clear through R2 as found.
SH2_BODY(eng_060A1874, vs::F_060A1874, vs::F_060A187C, vs::F_060A1880)
void eng_060A1874(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A187C) {
        c->r[14] = c->r[4];
        goto e87E;
    }
    if (entry == vs::F_060A1880) goto e880;
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A187Eu));
e87E:
    c->r[2] = img(m, vs::F_0606D70A);
e880:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x060A1884u));
    c->r[3] = 53;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 41;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 216/42, +212 kept. 060A18A2 pushes PR on (R14 pushed); 060A18BE the stance from R3.
SH2_BODY(eng_060A18A0, vs::F_060A18A0, vs::F_060A18A2, vs::F_060A18BE)
void eng_060A18A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A18BE) goto e8BE;
    push_saves(c, S, entry == vs::F_060A18A2 ? 1 : 0);
    ENG_STARTER_RESET(c, m, img(m, 0x060A18AAu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A18B0u));
    c->r[2] = 216;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 42;
    b8(c, act::MOTION, c->r[2]);
    c->r[3] = 0;
e8BE:
    b8(c, act::CROUCH, c->r[3]);
    leave(c);
}

// 219/43, +212 kept.
SH2_BODY(eng_060A18C8, vs::F_060A18C8)
void eng_060A18C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    ENG_STARTER_RESET(c, m, img(m, 0x060A18D2u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A18D8u));
    c->r[2] = 219;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 43;
    c->r[3] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[3]);
    leave(c);
}

// 220/44 (32 points), +212 kept. 060A190E pushes PR on (R14 pushed, R14 the fighter, R3 the payment);
// 060A1910 pays through R3; 060A1932 the mode from R2 at R0 as found, the stance from R3.
SH2_BODY(eng_060A1908, vs::F_060A1908, vs::F_060A190E, vs::F_060A1910, vs::F_060A1932)
void eng_060A1908(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A190E) goto e90E;
    if (entry == vs::F_060A1910) goto e910;
    if (entry == vs::F_060A1932) goto e932;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[3] = img(m, vs::F_0606E520);
e90E:
    push(c, c->pr);
e910:
    c->r[5] = 32;
    GCALL(c, c->r[3], img(m, 0x060A1914u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A1920u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1926u));
    c->r[2] = 44;
    b8(c, act::ACTION, 220);
    c->r[3] = 0;
    c->r[0] = act::MOTION;
e932:
    wr8(c->r[14] + c->r[0], c->r[2]);
    b8(c, act::CROUCH, c->r[3]);
out:
    leave(c);
}

// 221/45 (32 points), +212 kept. 060A1950: paid, the calls and the writes; 060A196E the return;
// 060A1972 is the return's slot (R14 popped, on into 221/46 in address order).
SH2_BODY(eng_060A193E, vs::F_060A193E, vs::F_060A1950, vs::F_060A196E, vs::F_060A1972)
void eng_060A193E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1950) goto e950;
    if (entry == vs::F_060A196E) goto e96E;
    if (entry == vs::F_060A1972) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A1974));
        return;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    K14_PAY(c, m, 32, img(m, 0x060A194Au));
    if (c->r[0] != 0) goto e96E;
e950:
    K14_RESET_PAID(c, m, img(m, 0x060A1956u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A195Cu));
    c->r[2] = 221;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 45;
    c->r[3] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[3]);
e96E:
    leave(c);
}

// 221/46 (32 points), +212 kept. 060A1976 takes R14 = R4 (R14 pushed); 060A1978 loads R3 (R14 pushed, R14
// the fighter); 060A197A pushes PR and pays through R3. 060A199C lies in the writes (before the pops) at
// an instruction not known: they run again from the action's, constants into the same fields.
SH2_BODY(eng_060A1974, vs::F_060A1974, vs::F_060A1976, vs::F_060A1978, vs::F_060A197A, vs::F_060A199C)
void eng_060A1974(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A199C) goto writes;
    if (entry == vs::F_060A1978) goto e978;
    if (entry == vs::F_060A197A) goto e97A;
    if (entry != vs::F_060A1976) push(c, c->r[14]);
    c->r[14] = c->r[4];
e978:
    c->r[3] = img(m, vs::F_0606E520);
e97A:
    push(c, c->pr);
    c->r[5] = 32;
    GCALL(c, c->r[3], img(m, 0x060A1980u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto out;
    K14_RESET_PAID(c, m, img(m, 0x060A198Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A1992u));
writes:
    c->r[2] = 221;
    b8(c, act::ACTION, c->r[2]);
    c->r[2] = 46;
    c->r[3] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[3]);
out:
    leave(c);
}

// 226/47 (64 points), the charge and release: +156 = 48.0 before the stance, +212 kept. 060A19B4 is the
// payment's slot (R5 = 64, the call not made: R0 as found); 060A19DE the stance at +R0 from R2, PR
// popped; 060A19E2 the return (R14 popped in its slot).
SH2_BODY(eng_060A19AA, vs::F_060A19AA, vs::F_060A19B4, vs::F_060A19DE, vs::F_060A19E2)
void eng_060A19AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A19B4) {
        c->r[5] = 64;
        goto e9B6;
    }
    if (entry == vs::F_060A19DE) goto e9DE;
    if (entry == vs::F_060A19E2) goto e9E2;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = img(m, vs::F_0606E520);
    c->r[5] = 64;
    GCALL(c, c->r[3], img(m, 0x060A19B6u));
e9B6:
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) {
        c->pr = pop(c);
        goto e9E2;
    }
    K14_RESET_PAID(c, m, img(m, 0x060A19C2u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060A19C8u));
    c->r[3] = 226;
    b8(c, act::ACTION, c->r[3]);
    c->r[3] = 47;
    b8(c, act::MOTION, c->r[3]);
    c->r[3] = 0x00300000u;
    l32(c, act::MOTION_WORD, c->r[3]);
    c->r[2] = 0;
    c->r[0] = act::CROUCH;
e9DE:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->pr = pop(c);
e9E2:
    c->r[14] = pop(c);
    RTS(c);
}

#undef K14_PAY
#undef K14_RESET_PAID
