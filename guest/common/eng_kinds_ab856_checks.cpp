// The ground-move check (bit 0 of +273) and the guard check (bit 3) of the eight character types of
// blocks 060AB856..060B76B2, each on actor R4 with the held pad word +418 and the newly pressed word +420.
// Each type has its own copy of both routines; each shape is written once and each copy is one body.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SG = vs::SAVES_06085EC6;   // R14
const sh2_saves &SP = vs::SAVES_0606E06C;   // PR; then the held word's slot
constexpr uint32_t GUARD = vs::F_0606BFD0;  // the guard starter, action 60

// A tail jump of actor R14 with R14 popped.
void tail(sh2_ctx *c, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, SG);
    GJUMP(c, target);
}

// ---- Ground-move check. P = the held word (R5), A = the action (R6), F = the facing (R7, signed), D =
// the held directions (R1). Full form: depth change, attack, jump, turn, crouch-turn, crouch, stand up,
// walk, stop; each start a tail jump to its starter. `walk_from_1`: action 1 may start a walk like 16.
// The reduced form has only the depth change, jump, turn, walk and stop. R0 = the action when nothing
// starts.
void ground(sh2_ctx *c, const sh2_reloc *m, bool reduced, bool walk_from_1) {
    push_saves(c, SG);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0xA800u) return tail(c, img(m, vs::F_0606D354));
    if (!reduced && (c->r[5] & 0x02u)) {
        if (c->r[5] & 0x10u) return tail(c, img(m, vs::F_0606BF18));
        if (c->r[5] & 0x20u) return tail(c, img(m, vs::F_0606BF74));
        return tail(c, img(m, vs::F_0606BEBC));
    }
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[7] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[1] = c->r[5] & 0xF0u;
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return tail(c, img(m, vs::F_0606BC46));
    if (c->r[6] != 17 && rds8(c->r[14] + act::CROUCH) == 0) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return tail(c, img(m, vs::F_0606BBA4));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return tail(c, img(m, vs::F_0606BBA4));
        }
    }
    if (reduced) {
        if (c->r[6] == 17) goto stop;
        goto walk;
    }
    if (c->r[6] == 19) goto low;
    if (rds8(c->r[14] + act::CROUCH) == 1) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return tail(c, img(m, vs::F_0606BBEC));
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return tail(c, img(m, vs::F_0606BBEC));
        }
    }
    if (c->r[6] == 20) goto rise;
low:
    if (rds8(c->r[14] + act::CROUCH) == 0 && (c->r[5] & 0x20u)) return tail(c, img(m, vs::F_0606BB54));
    if (c->r[6] == 21) goto stop;
rise:
    if (rds8(c->r[14] + act::CROUCH) == 1 && !(c->r[5] & 0x20u)) return tail(c, img(m, vs::F_0606BB7C));
walk:
    if ((c->r[6] == 16 || (walk_from_1 && c->r[6] == 1)) && rds8(c->r[14] + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && c->r[1] == 0x80) || (c->r[7] == 1 && c->r[1] == 0x40))
            return tail(c, img(m, vs::F_0606BC14));
    }
stop:
    if (c->r[6] == 22 && c->r[1] == 0) return tail(c, img(m, vs::F_0606BAF8));
    c->r[0] = c->r[6];
    pop_saves(c, SG);
    RTS(c);
}

// ---- Guard check. The held word kept in the frame's slot; full form: held 0x02 starts the guard (action
// 60). Then by held 0x20, newly pressed 0x01 before 0x04, one of four starters. R0 = 1 when one ran.
struct guard_type {
    uint32_t entry;  // canonical entry: the base of the return points
    bool full;       // the guard test on held 0x02
    uint32_t held20_new1, held20_new4, new1, new4;
    uint8_t rets[5] = {0x14, 0x2C, 0x3C, 0x56,
                       0x66};  // return points: guard, 0x20 + 0x01, 0x20 + 0x04, 0x01, 0x04
};

// `at_button_4`: entered at the test of the new 0x04 without held 0x20 (T = 1: not pressed), the frame
// built.
void guard(sh2_ctx *c, const sh2_reloc *m, const guard_type &t, bool at_button_4 = false) {
    uint32_t to = 0, ret = 0;
    if (at_button_4) goto button_4;
    push_saves(c, SP);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = (uint32_t)rds16(c->r[4] + c->r[0]);
    wr16(c->r[15], c->r[3]);
    if (t.full && (c->r[3] & 0x02u)) {
        to = GUARD;
        ret = t.entry + t.rets[0];
        goto start;
    }
    c->r[0] = act::PRESSED;
    c->r[2] = (uint32_t)rds16(c->r[4] + c->r[0]);
    if (rd16(c->r[15]) & 0x20u) {
        if (c->r[2] & 0x01u) {
            to = t.held20_new1;
            ret = t.entry + t.rets[1];
        } else if (c->r[2] & 0x04u) {
            to = t.held20_new4;
            ret = t.entry + t.rets[2];
        } else {
            goto none;
        }
    } else if (c->r[2] & 0x01u) {
        to = t.new1;
        ret = t.entry + t.rets[3];
    } else {
        c->t = (c->r[2] & 0x04u) == 0;
    button_4:
        if (c->t) goto none;
        to = t.new4;
        ret = t.entry + t.rets[4];
    }
start:
    GCALL(c, img(m, to), img(m, ret));
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
    return;
none:
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
}

// The types' constants of each copy. Type AB36C's last call returns past its button-4 test, 060ACA20.
const guard_type G_060AC9B4{vs::F_060AC9B4,
                            true,
                            vs::F_060AB412,
                            vs::F_0606C1D6,
                            vs::F_0606C1F8,
                            vs::F_0606C1B4,
                            {0x1A, 0x3E, 0x4E, 0x60, 0x76}};
// Type AD404's two columns share their call sites.
const guard_type G_060ADB9A{vs::F_060ADB9A,
                            false,
                            vs::F_0606C1F8,
                            vs::F_0606C1D6,
                            vs::F_0606C1F8,
                            vs::F_0606C1D6,
                            {0x14, 0x1E, 0x3E, 0x1E, 0x3E}};
const guard_type G_060AF170{vs::F_060AF170, true,           vs::F_0606C1F8,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const guard_type G_060B1C08{vs::F_060B1C08, true,           vs::F_0606C21A,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const guard_type G_060B3A4E{vs::F_060B3A4E, true,           vs::F_0606C1F8,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const guard_type G_060B51A2{vs::F_060B51A2, true,           vs::F_0606C1F8,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const guard_type G_060B6310{vs::F_060B6310, false,          vs::F_0606C21A,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};
const guard_type G_060B748C{vs::F_060B748C, false,          vs::F_0606C21A,
                            vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4};

}  // namespace

// ---- Ground-move checks (types AF978 and B299C enter the copies of 06083F9A and 06085EC6).

// 060AC690: type AB36C, full form.
SH2_BODY(eng_060AC690, vs::F_060AC690)
void eng_060AC690(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, false, true);
}
// 060AD9B2: type AD404, reduced form (no attack, crouch-turn, crouch or stand-up).
SH2_BODY(eng_060AD9B2, vs::F_060AD9B2)
void eng_060AD9B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, true, true);
}
// 060AEE4A: type AE278, full form.
SH2_BODY(eng_060AEE4A, vs::F_060AEE4A)
void eng_060AEE4A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, false, true);
}
// 060B4E4A: type B45FC, full form.
SH2_BODY(eng_060B4E4A, vs::F_060B4E4A)
void eng_060B4E4A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, false, true);
}
// 060B5FF8: type B5C40, full form; walks from action 16 only.
SH2_BODY(eng_060B5FF8, vs::F_060B5FF8)
void eng_060B5FF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, false, false);
}
// 060B7172: type B6E08, full form; walks from action 16 only.
SH2_BODY(eng_060B7172, vs::F_060B7172)
void eng_060B7172(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ground(c, m, false, false);
}

// ---- Guard checks.

namespace eng {
constexpr uint32_t F_060ACA20 = 0x060ACA20u;  // type AB36C guard check: the new 0x04 without held 0x20 (T)
}  // namespace eng

// 060AC9B4: type AB36C; held 0x20 with a new 0x01 starts its own 219/28. 060ACA20: the test of the new
// 0x04 without held 0x20 (T = 1: not pressed; PR and the held word's slot on the stack), which only
// stage copies enter.
SH2_BODY(eng_060AC9B4, vs::F_060AC9B4, eng::F_060ACA20)
void eng_060AC9B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    guard(c, m, G_060AC9B4, entry == eng::F_060ACA20);
}
// 060ADB9A: type AD404, short form; held 0x20 changes nothing (178 on 0x01, 177 on 0x04).
SH2_BODY(eng_060ADB9A, vs::F_060ADB9A)
void eng_060ADB9A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060ADB9A);
}
// 060AF170: type AE278.
SH2_BODY(eng_060AF170, vs::F_060AF170)
void eng_060AF170(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060AF170);
}
// 060B1C08: type AF978; held 0x20 with a new 0x01 starts 179.
SH2_BODY(eng_060B1C08, vs::F_060B1C08)
void eng_060B1C08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060B1C08);
}
// 060B3A4E: type B299C.
SH2_BODY(eng_060B3A4E, vs::F_060B3A4E)
void eng_060B3A4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060B3A4E);
}
// 060B51A2: type B45FC.
SH2_BODY(eng_060B51A2, vs::F_060B51A2)
void eng_060B51A2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060B51A2);
}
// 060B6310: type B5C40, short form.
SH2_BODY(eng_060B6310, vs::F_060B6310)
void eng_060B6310(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060B6310);
}
// 060B748C: type B6E08, short form.
SH2_BODY(eng_060B748C, vs::F_060B748C)
void eng_060B748C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    guard(c, m, G_060B748C);
}
