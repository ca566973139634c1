// Fighter kind 060C8CA0's routines that TVS.BIN states otherwise than the shared ones.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Fighter kind 060C8CA0 (VS.BIN's kind 060C64A0 block, 0x3D8 higher): the two per-frame routines that
// TVS.BIN's copy states otherwise than the shared ones. The check runner calls only the bit-0 and bit-1
// checks (bit 2 reads the changed pad word and tests 0x1000 without a call; bits 4 and 3 are only
// tested) and leaves the shape's R0: the reaction code, the bit-1 check's low byte, or +273, each
// sign-extended. The frame routine hands the reaction code to the shared dispatch in R0.
namespace {

const sh2_saves &S = vs::SAVES_0606BAF8;  // R14, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060C826C: the check runner of fighter R4. Nothing while a reaction is pending (R0 = its code); else,
// by +273 read afresh before each test, the bit-0 check (its result unused) and the bit-1 check, whose
// non-zero low byte ends the runner. R0 = that byte or the last +273, sign-extended.
SH2_ENTRY void tvs_060C826C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060C7FFE, 0x060C8280u);
    }
    // Bit 2 only tests 0x1000 of the changed pad word, bit 4 nothing: no call, no result.
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060C810C, 0x060C82B2u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)(c->r[0] & 0xFFu);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);  // bit 3 is tested only
    leave(c);
}

// 060C836A: the frame routine of fighter R4: +252 and +250 = 9999; action 192 in the kind's mode 28
// from actions 96 to 98 with a negative x acceleration and a new press 0x0004; then the reaction code
// (zero-extended) in R0 and the shared reaction dispatch by a tail jump.
SH2_ENTRY void tvs_060C836A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u)) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060C68EA, 0x060C83A0u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, tvs::F_0606AA10);
}

// Fighter kind 060C8CA0's controller task (VS.BIN's kind 060C64A0 one, 0x3D8 higher): R3 = 48, the push
// chain entered at every push, then the body. TVS.BIN's copy reads the state word zero-extended for the
// end test (a state at 0x8000 or above is not below 48); the rest is the shared task under the module's
// map.
void eng_c64a0_task(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool unsigned_state);

namespace {

void task(sh2_ctx *c, uint32_t entry) {
    eng_c64a0_task(c, &tvs_reloc, entry, true);
}

}  // namespace

// 060C83DE: the controller task, R4 = the controller record: R3 = 48, then the chain.
SH2_ENTRY void tvs_060C83DE(sh2_ctx *c) {
    task(c, vs::F_060C8006);
}
// 060C83E0 .. 060C83EE: one push each (060C83E4 also takes R4 into R13); 060C83F0: push PR, the body.
SH2_ENTRY void tvs_060C83E0(sh2_ctx *c) {
    task(c, vs::F_060C8008);
}
SH2_ENTRY void tvs_060C83E2(sh2_ctx *c) {
    task(c, vs::F_060C800A);
}
SH2_ENTRY void tvs_060C83E4(sh2_ctx *c) {
    task(c, vs::F_060C800C);
}
SH2_ENTRY void tvs_060C83E8(sh2_ctx *c) {
    task(c, vs::F_060C8010);
}
SH2_ENTRY void tvs_060C83EA(sh2_ctx *c) {
    task(c, vs::F_060C8012);
}
SH2_ENTRY void tvs_060C83EC(sh2_ctx *c) {
    task(c, vs::F_060C8014);
}
SH2_ENTRY void tvs_060C83EE(sh2_ctx *c) {
    task(c, vs::F_060C8016);
}
SH2_ENTRY void tvs_060C83F0(sh2_ctx *c) {
    task(c, vs::F_060C8018);
}
