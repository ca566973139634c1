// The action starts of character types 82E0, 84A0, 89E0 and 8360 (parameter records 060D82E0, 060D84A0,
// 060D89E0, 060D8360): each one row of the common start shape. Type 84A0's starts are type 82E0's of the
// same action at its own entries. Type 89E0's 220 pays a sixteenth of word +244, type 8360's action 50
// ends by choosing its target depth line.
#include "guest/common/eng.h"
#include "guest/common/eng_kinds_b7b58_start.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Types 82E0 and 84A0.
constexpr b7b58_row R_23{
    .action = 23, .mode = 20, .s = {b7b58_l(act::VX, 0x40000u), b7b58_l(act::VHEIGHT, 0), ST23_CARRY0}};
constexpr b7b58_row R_24{
    .action = 24,
    .mode = 21,
    .s = {b7b58_l(act::VX, 0xFFFC0000u), b7b58_l(act::VHEIGHT, 0xFFFD0000u), b7b58_l(act::AHEIGHT, 0x4000u)}};
constexpr b7b58_row R_32{.action = 32, .mode = 26, .s = {b7b58_l(act::VX, 0x28000u), ST23_CARRY0}};
constexpr b7b58_row R_184{.action = 184, .mode = 2, .s = {ST23_ON_FLOOR, ST23_CARRY0}};
constexpr b7b58_row R_168{
    .momentum = true, .action = 168, .mode = 27, .b272 = 1, .s = {b7b58_l(act::VX, 0x38000u)}, .face = true};
constexpr b7b58_row R_171{
    .momentum = true, .action = 171, .mode = 27, .b272 = 1, .s = {b7b58_l(act::VX, 0x30000u)}, .face = true};
constexpr b7b58_row R_169{.momentum = true,
                          .action = 169,
                          .mode = 28,
                          .s = {b7b58_l(act::VX, 0x40000u), b7b58_l(act::AX, 0xFFFFC000u)},
                          .face = true};
constexpr b7b58_row R_216{.carry_first = true, .action = 216, .mode = 29, .s = {b7b58_l(act::VX, 0x80000u)}};

// Type 89E0.
constexpr b7b58_row R9_23{.action = 23, .mode = 19, .s = {b7b58_l(act::VX, 0x50000u), ST23_CARRY0}};
constexpr b7b58_row R9_168{.momentum = true, .action = 168, .mode = 26, .b272 = 1, .face = true};
constexpr b7b58_row R9_216{.action = 216, .mode = 27, .s = {b7b58_l(act::VX, 0x80000u), ST23_CARRY0}};
constexpr b7b58_row R9_217{.action = 217, .mode = 27, .s = {b7b58_l(act::VX, 0x80000u), ST23_CARRY0}};
constexpr b7b58_row R9_220{.gauge = ST23_COST_244, .action = 220, .mode = 28, .s = {ST23_CARRY0}};
constexpr b7b58_row R9_219{.gauge = ST23_COST,
                           .cost = 64,
                           .action = 219,
                           .mode = 29,
                           .s = {ST23_CARRY0, b7b58_w(act::MODE_TIMER, 0)}};

// Type 8360.
constexpr b7b58_row R3_23{.action = 23, .mode = 26, .s = {b7b58_l(act::VX, 0x600000u)}};
constexpr b7b58_row R3_24{.action = 24, .mode = 26, .s = {b7b58_l(act::VX, 0xFFA00000u)}};
constexpr b7b58_row R3_50{.action = 50, .mode = 27};
constexpr b7b58_row R3_216{.action = 216, .mode = 28};
constexpr b7b58_row R3_160a{.clear = false, .action = 160, .mode = 29};
constexpr b7b58_row R3_160b{.clear = false, .action = 160, .mode = 30};
constexpr b7b58_row R3_168{.action = 168, .mode = 31};
constexpr b7b58_row R3_218{.gauge = ST23_COST, .cost = 16, .action = 218, .mode = 32};
constexpr b7b58_row R3_217_0{
    .gauge = ST23_COST, .cost = 32, .action = 217, .mode = 33, .s = {b7b58_l(act::AX, 0)}};
constexpr b7b58_row R3_217_1{
    .gauge = ST23_COST, .cost = 32, .action = 217, .mode = 33, .s = {b7b58_l(act::AX, 1)}};
constexpr b7b58_row R3_217_2{
    .gauge = ST23_COST, .cost = 32, .action = 217, .mode = 33, .s = {b7b58_l(act::AX, 2)}};

// The depth line that mode 27 moves the actor to (long +156), from its depth long +132 and the held
// bits 0x8000 / 0x20 (the smaller line) among the lines 0, 96.0 and 192.0; another depth writes nothing.
void depth_target(sh2_ctx *c) {
    constexpr uint32_t LINE0 = 0, LINE1 = 0x00600000u, LINE2 = 0x00C00000u;
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    uint32_t smaller, greater;
    if (c->r[3] == LINE2) {
        smaller = LINE1, greater = LINE0;
    } else if (c->r[3] == LINE1) {
        smaller = LINE0, greater = LINE2;
    } else if (c->r[3] == LINE0) {
        smaller = LINE2, greater = LINE1;
    } else {
        return;
    }
    c->r[0] = act::HELD;
    c->r[2] = rd16(c->r[14] + c->r[0]) & 0x8020u;
    c->r[3] = c->r[2] != 0 ? smaller : greater;
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[3]);
}

}  // namespace

// ---- Type 82E0.
// 23/20, the dash at 4.0 on the ground.
SH2_BODY(eng_060B7E46, vs::F_060B7E46)
void eng_060B7E46(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_23);
}
// 24/21, the back hop at -4.0 / -3.0 with gravity 0.25.
SH2_BODY(eng_060B7E7C, vs::F_060B7E7C)
void eng_060B7E7C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_24);
}
// 32/26 at 2.5.
SH2_BODY(eng_060B7EB6, vs::F_060B7EB6)
void eng_060B7EB6(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_32);
}
// 184/2, onto the floor.
SH2_BODY(eng_060B7EE8, vs::F_060B7EE8)
void eng_060B7EE8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_184);
}
// 168/27 and 171/27 with the momentum, +272 = 1, then the facing.
SH2_BODY(eng_060B7F1C, vs::F_060B7F1C)
void eng_060B7F1C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_168);
}
SH2_BODY(eng_060B7F8C, vs::F_060B7F8C)
void eng_060B7F8C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_171);
}
// 169/28 with the momentum, at 4.0 braked by 0.25, then the facing.
SH2_BODY(eng_060B7FC4, vs::F_060B7FC4)
void eng_060B7FC4(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_169);
}
// 216/29 at 8.0, +212 cleared first.
SH2_BODY(eng_060B8002, vs::F_060B8002)
void eng_060B8002(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_216);
}

// ---- Type 84A0: type 82E0's rows (no 184; 060B8B9E is called by no routine).
SH2_BODY(eng_060B8B9E, vs::F_060B8B9E)
void eng_060B8B9E(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_23);
}
SH2_BODY(eng_060B8BD4, vs::F_060B8BD4)
void eng_060B8BD4(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_24);
}
SH2_BODY(eng_060B8C0E, vs::F_060B8C0E)
void eng_060B8C0E(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_32);
}
SH2_BODY(eng_060B8C40, vs::F_060B8C40)
void eng_060B8C40(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_168);
}
SH2_BODY(eng_060B8C78, vs::F_060B8C78)
void eng_060B8C78(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_171);
}
SH2_BODY(eng_060B8CEC, vs::F_060B8CEC)
void eng_060B8CEC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_169);
}
SH2_BODY(eng_060B8D2A, vs::F_060B8D2A)
void eng_060B8D2A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_216);
}

// ---- Type 89E0.
// 23/19 at 5.0; 24/21 the back hop.
SH2_BODY(eng_060B979A, vs::F_060B979A)
void eng_060B979A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_23);
}
SH2_BODY(eng_060B97CC, vs::F_060B97CC)
void eng_060B97CC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R_24);
}
// 168/26 with the momentum, +272 = 1, then the facing.
SH2_BODY(eng_060B9806, vs::F_060B9806)
void eng_060B9806(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_168);
}
// 216/27 and 217/27 at 8.0.
SH2_BODY(eng_060B986C, vs::F_060B986C)
void eng_060B986C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_216);
}
SH2_BODY(eng_060B989E, vs::F_060B989E)
void eng_060B989E(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_217);
}
// 220/28 for a sixteenth of word +244.
SH2_BODY(eng_060B9908, vs::F_060B9908)
void eng_060B9908(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_220);
}
// 219/29 for 64 gauge points, its counter +180 cleared.
SH2_BODY(eng_060B9954, vs::F_060B9954)
void eng_060B9954(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R9_219);
}

// ---- Type 8360.
// 23/26 and 24/26, the dashes at +-96.0.
SH2_BODY(eng_060BA9FA, vs::F_060BA9FA)
void eng_060BA9FA(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_23);
}
SH2_BODY(eng_060BAA28, vs::F_060BAA28)
void eng_060BAA28(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_24);
}
// 50/27, the change of depth line: the target depth into +156.
SH2_BODY(eng_060BAA56, vs::F_060BAA56)
void eng_060BAA56(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_50, depth_target);
}
// 216/28.
SH2_BODY(eng_060BAB28, vs::F_060BAB28)
void eng_060BAB28(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_216);
}
// 160/29 and 160/30, the speeds kept.
SH2_BODY(eng_060BAB50, vs::F_060BAB50)
void eng_060BAB50(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_160a);
}
SH2_BODY(eng_060BAB72, vs::F_060BAB72)
void eng_060BAB72(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_160b);
}
// 168/31.
SH2_BODY(eng_060BAB94, vs::F_060BAB94)
void eng_060BAB94(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_168);
}
// 218/32 for 16 gauge points.
SH2_BODY(eng_060BABBC, vs::F_060BABBC)
void eng_060BABBC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_218);
}
// 217/33 for 32 gauge points, variant 0, 1 or 2 in +148.
SH2_BODY(eng_060BABF2, vs::F_060BABF2)
void eng_060BABF2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_217_0);
}
SH2_BODY(eng_060BAC2C, vs::F_060BAC2C)
void eng_060BAC2C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_217_1);
}
SH2_BODY(eng_060BAC80, vs::F_060BAC80)
void eng_060BAC80(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    b7b58_start(c, m, e, R3_217_2);
}
