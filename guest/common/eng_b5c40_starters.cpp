// Fighter types B5C40 and B6E08: the action starters after their set-ups (type B6E08's eight behave as
// type B5C40's of the same move; it has no 11/2 and 64/2), and the two types' checks on bit 2 of the
// check flags: a completed slot-8 sequence starts the 216/29 move facing 0, slot 9 facing 1.
#include "guest/common/eng.h"
#include "guest/common/eng_b45fc_shape.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t N = B45_NONE;

// action, mode, stance, x speed, y speed, x accel, y accel, momentum, +212, floor, facing
constexpr b45_start S_23{23, 19, 0, 0x00040000u, 0, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_24{24,    21,   0, 0xFFFC0000u, 0xFFFD0000u, N, 0x4000u, false, B45_CARRY_KEPT,
                         false, false};
constexpr b45_start S_32{32, 26, 0, 0x00028000u, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_11{11, 2, 0, N, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_64{64, 2, 0, N, N, N, N, false, B45_CARRY_AFTER, false, false};
constexpr b45_start S_184{184, 2, 0, N, N, N, N, false, B45_CARRY_AFTER, true, false};
constexpr b45_start S_168{168, 27, 1, 0x00038000u, N, N, N, true, B45_CARRY_KEPT, false, true};
constexpr b45_start S_171{171, 27, 1, 0x00030000u, N, N, N, true, B45_CARRY_KEPT, false, true};
constexpr b45_start S_169{169, 28, 0, 0x00040000u, N, 0xFFFFC000u, N, true, B45_CARRY_KEPT, false, true};
constexpr b45_start S_216{216, 29, 0, 0x00080000u, N, N, N, false, B45_CARRY_FIRST, false, false};

}  // namespace

// Type B5C40.
// 23/19, the dash at 4.0 (no rise).
SH2_BODY(eng_060B5C4E, vs::F_060B5C4E)
void eng_060B5C4E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_23);
}
// 24/21, the back hop at -4.0 / -3.0 with gravity 0.25.
SH2_BODY(eng_060B5C84, vs::F_060B5C84)
void eng_060B5C84(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_24);
}
// 32/26 at 2.5.
SH2_BODY(eng_060B5CBE, vs::F_060B5CBE)
void eng_060B5CBE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_32);
}
// 11/2.
SH2_BODY(eng_060B5CF0, vs::F_060B5CF0)
void eng_060B5CF0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_11);
}
// 64/2.
SH2_BODY(eng_060B5D1C, vs::F_060B5D1C)
void eng_060B5D1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_64);
}
// 184/2, the answer to reaction 184: onto the floor.
SH2_BODY(eng_060B5D48, vs::F_060B5D48)
void eng_060B5D48(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_184);
}
// 168/27 crouched at 3.5 with the momentum, the facing from the pad.
SH2_BODY(eng_060B5DA8, vs::F_060B5DA8)
void eng_060B5DA8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_168);
}
// 171/27 crouched at 3.0 with the momentum, the facing from the pad.
SH2_BODY(eng_060B5DE0, vs::F_060B5DE0)
void eng_060B5DE0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_171);
}
// 169/28 at 4.0 braked by 0.25 with the momentum, the facing from the pad.
SH2_BODY(eng_060B5E18, vs::F_060B5E18)
void eng_060B5E18(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_169);
}
// 216/29 at 8.0; +212 = 0 before the reset, no momentum.
SH2_BODY(eng_060B5E56, vs::F_060B5E56)
void eng_060B5E56(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_216);
}

// Type B6E08: type B5C40's starters of the same move at its own addresses.
SH2_BODY(eng_060B6E16, vs::F_060B6E16)
void eng_060B6E16(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_23);
}
SH2_BODY(eng_060B6E4C, vs::F_060B6E4C)
void eng_060B6E4C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_24);
}
SH2_BODY(eng_060B6E86, vs::F_060B6E86)
void eng_060B6E86(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_32);
}
SH2_BODY(eng_060B6EB8, vs::F_060B6EB8)
void eng_060B6EB8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_184);
}
SH2_BODY(eng_060B6EEC, vs::F_060B6EEC)
void eng_060B6EEC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_168);
}
SH2_BODY(eng_060B6F5C, vs::F_060B6F5C)
void eng_060B6F5C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_171);
}
SH2_BODY(eng_060B6F94, vs::F_060B6F94)
void eng_060B6F94(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_169);
}
SH2_BODY(eng_060B6FD2, vs::F_060B6FD2)
void eng_060B6FD2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b45_starter(c, m, entry, S_216);
}

namespace {

constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2;
constexpr uint32_t DONE_9 = act::COMMANDS + 4 * 9 + 2;
constexpr uint32_t START_B5C40 = vs::F_060B5E56, START_B6E08 = vs::F_060B6FD2;  // the 216/29 starters

// The check on bit 2 entered at `entry` (R4 = the fighter): slot 8 before slot 9, nothing read of the
// pad or the gauge. Return points 0x14 and 0x2C past the entry.
void b5c_check_bit2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t starter) {
    const sh2_saves &S = vs::SAVES_060B6382;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd8(c->r[14] + DONE_8) == c->r[13])
        return b45_sequence_start(c, m, S, DONE_8, 0, starter, entry + 0x14u);
    if (rd8(c->r[14] + DONE_9) == c->r[13])
        return b45_sequence_start(c, m, S, DONE_9, 1, starter, entry + 0x2Cu);
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_060B6382, vs::F_060B6382)
void eng_060B6382(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b5c_check_bit2(c, m, entry, START_B5C40);
}
SH2_BODY(eng_060B74FE, vs::F_060B74FE)
void eng_060B74FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    b5c_check_bit2(c, m, entry, START_B6E08);
}
