// Fighter type B299C: the fifteen action starters. Each keeps the fighter in R14 (R14 and PR saved):
// the momentum starters first capture the carried speed (0606D726), then the action reset and (all but
// the one that keeps its speeds) the speed clear, each through R3; then the action, the motion mode and
// the stance byte +272 = 0, and the starter's own fields in the order x speed, y speed, y acceleration,
// height onto the floor, carried speed +212 = 0, each through R0 = the field's offset. The gauge move
// pays 16 points first and starts nothing when the spend refuses (R0 its answer).
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// One starter's calls and fields; a speed of NONE is not written.
constexpr uint32_t NONE = 0xFFFFFFFFu;
struct b299c_start {
    uint32_t entry;  // canonical entry: the return points follow it
    bool keep;       // 0606D726 first
    bool clear;      // 0606D70A after the reset
    uint8_t action, motion;
    uint32_t vx = NONE, vy = NONE, ay = NONE;
    bool floor = false;  // height = floor +120
    bool carry = false;  // +212 = 0
};

// The writes after the calls: the action and mode (R3, R2), the stance (R4 = 0), then the fields.
void b299c_writes(sh2_ctx *c, const b299c_start &k) {
    c->r[3] = k.action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = k.motion;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    if (k.vx != NONE) l32(c, act::VX, k.vx);
    if (k.vy != NONE) l32(c, act::VHEIGHT, k.vy);
    if (k.ay != NONE) l32(c, act::AHEIGHT, k.ay);
    if (k.floor) {
        c->r[0] = act::FLOOR;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        l32(c, act::HEIGHT, c->r[3]);
    }
    if (k.carry) l32(c, act::CARRY, c->r[4]);
}

// The shape of every starter but the gauge move's; R14 pushed first, PR second.
void b299c_starter(sh2_ctx *c, const sh2_reloc *m, const b299c_start &k) {
    push_saves(c, vs::SAVES_06085142);
    uint32_t ret = img(m, k.entry) + 0x0Au;
    c->r[14] = c->r[4];
    if (k.keep) {
        c->r[3] = img(m, vs::F_0606D726);
        GCALL(c, c->r[3], ret);
        ret += 6;
        c->r[4] = c->r[14];
    }
    c->r[3] = img(m, vs::F_0606D6E8);
    GCALL(c, c->r[3], ret);
    if (k.clear) ENG_STARTER_SPEEDS(c, m, ret + 6);
    b299c_writes(c, k);
    leave(c);
}

const b299c_start S_29AA{vs::F_060B29AA, false, true, 23, 19, 0x00040000u, NONE, NONE, false, true};
const b299c_start S_29DC{vs::F_060B29DC, false, true, 24, 21, 0xFFFC0000u, 0xFFFD0000u, 0x00004000u};
const b299c_start S_2A16{vs::F_060B2A16, false, true, 184, 40, NONE, NONE, NONE, true, true};
const b299c_start S_2A4A{vs::F_060B2A4A, false, true, 185, 2, NONE, NONE, NONE, true, true};
const b299c_start S_2A7E{vs::F_060B2A7E, false, true, 54, 39};
const b299c_start S_2AA6{vs::F_060B2AA6, false, true, 164, 2};
const b299c_start S_2AF8{vs::F_060B2AF8, true, true, 216, 26, NONE, 0xFFFA0000u, 0x00004000u};
const b299c_start S_2B32{vs::F_060B2B32, true, true, 217, 26, NONE, 0xFFF60000u, 0x00003800u};
const b299c_start S_2B6C{vs::F_060B2B6C, true, true, 220, 2};
const b299c_start S_2B9A{vs::F_060B2B9A, false, true, 218, 27, 0x00050000u, NONE, NONE, false, true};
const b299c_start S_2BCC{vs::F_060B2BCC, false, true, 219, 27, 0x00050000u, NONE, NONE, false, true};
const b299c_start S_2BFE{vs::F_060B2BFE, false, true, 222, 29, 0x00030000u, 0x00060000u, NONE, false, true};
const b299c_start S_2C6C{vs::F_060B2C6C, false, true, 223, 30, 0x00080000u, 0x00080000u, NONE, false, true};
const b299c_start S_2CA2{vs::F_060B2CA2, false, false, 225, 5};

}  // namespace

// 060B29AA: 23/19, the dash at 4.0, +212 = 0.
SH2_BODY(eng_060B29AA, vs::F_060B29AA)
void eng_060B29AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_29AA);
}
// 060B29DC: 24/21, the back hop at -4.0 / -3.0 with gravity 0.25.
SH2_BODY(eng_060B29DC, vs::F_060B29DC)
void eng_060B29DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_29DC);
}
// 060B2A16: 184/40 onto the floor, +212 = 0 (the answer to reaction 184).
SH2_BODY(eng_060B2A16, vs::F_060B2A16)
void eng_060B2A16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2A16);
}
// 060B2A4A: 185/2 onto the floor, +212 = 0 (from mode 40).
SH2_BODY(eng_060B2A4A, vs::F_060B2A4A)
void eng_060B2A4A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2A4A);
}
// 060B2A7E: 54/39 (the answer to reaction 54).
SH2_BODY(eng_060B2A7E, vs::F_060B2A7E)
void eng_060B2A7E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2A7E);
}
// 060B2AA6: 164/2, the follow-up of action 162.
SH2_BODY(eng_060B2AA6, vs::F_060B2AA6)
void eng_060B2AA6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2AA6);
}
// 060B2AF8: 216/26 with the momentum: the jump at -6.0 with gravity 0.25.
SH2_BODY(eng_060B2AF8, vs::F_060B2AF8)
void eng_060B2AF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2AF8);
}
// 060B2B32: 217/26 with the momentum: the jump at -10.0 with gravity 0.21875.
SH2_BODY(eng_060B2B32, vs::F_060B2B32)
void eng_060B2B32(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2B32);
}
// 060B2B6C: 220/2 with the momentum (the answer to reaction 220).
SH2_BODY(eng_060B2B6C, vs::F_060B2B6C)
void eng_060B2B6C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2B6C);
}
// 060B2B9A: 218/27, the short dash attack at 5.0, +212 = 0.
SH2_BODY(eng_060B2B9A, vs::F_060B2B9A)
void eng_060B2B9A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2B9A);
}
// 060B2BCC: 219/27, the long dash attack at 5.0, +212 = 0.
SH2_BODY(eng_060B2BCC, vs::F_060B2BCC)
void eng_060B2BCC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2BCC);
}
// 060B2BFE: 222/29, the dive at 3.0 / 6.0, +212 = 0.
SH2_BODY(eng_060B2BFE, vs::F_060B2BFE)
void eng_060B2BFE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2BFE);
}
// 060B2C6C: 223/30, the dive at 8.0 / 8.0, +212 = 0.
SH2_BODY(eng_060B2C6C, vs::F_060B2C6C)
void eng_060B2C6C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2C6C);
}
// 060B2CA2: 225/5 after the reset alone: the speeds and accelerations are kept.
SH2_BODY(eng_060B2CA2, vs::F_060B2CA2)
void eng_060B2CA2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b299c_starter(c, m, S_2CA2);
}

// 060B2CC4: 226/33 after 16 gauge points (refused while half the cost is not below the gauge: R0 the
// spend's answer, the fighter unchanged).
SH2_BODY(eng_060B2CC4, vs::F_060B2CC4)
void eng_060B2CC4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(m, vs::F_0606E520);
    c->r[5] = 16;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060B2CD0u));
    if ((c->r[0] & 0xFFu) != 0) return leave(c);
    // The spend may change R4: R4 = R14 in the reset's slot.
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060B2CDAu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060B2CE0u));
    c->r[3] = 226;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 33;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    leave(c);
}
