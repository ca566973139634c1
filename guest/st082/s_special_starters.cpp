// The special actor kind's action starters: each resets the action fields (and, for most, the speeds),
// then sets the action, the motion mode and the upright posture, and for some a speed, the floor
// height, the carried speed or the move's target. The paid ones spend gauge points first and change
// nothing when the actor has too few (only the low byte of the payment's answer counts).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// 0609EB88, before the first starter: another stage's kind set-up, +208 = 0x06093A4C and +164 =
// 0x0100.
SH2_SAME(0x0609EB88, st043_0609FDF4)

namespace {

constexpr uint32_t LANE_MID = 0x00600000u;   // the middle depth lane
constexpr uint32_t LANE_BACK = 0x00C00000u;  // the far depth lane
constexpr uint16_t LANE_BACKWARD = 0x8020u;  // held pad bits that step the lanes backward

const sh2_saves &S = st082::SAVES_0609EB96;

// A starter: its head address, action, motion mode, cost (0 = free), whether the speeds are cleared too,
// the X speed it sets (0 = none), whether it clears the carried speed, the target it sets (0 = none).
struct starter {
    uint32_t at;
    uint8_t action, mode;
    uint8_t cost;
    bool speeds;
    uint32_t vx;
    bool carry0;
    uint32_t target;
};

// The stores after the resets, then the frame popped and the return.
void stores(sh2_ctx *c, const starter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.target) wr32(a + act::MOTION_WORD, k.target);
    if (k.carry0) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

// The resets from the call of GAME.BIN's action reset on (R14 the actor, frame pushed).
void resets(sh2_ctx *c, const starter &k) {
    const uint32_t ret = k.cost ? k.at + 0x1Cu : k.at + 10u;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (k.speeds) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 6u);
    }
    stores(c, k);
}

// The payment of `cost` (R14 the actor, frame pushed): when the answer's low byte is not 0 the frame is
// popped and the routine returns.
#define PAY_OR_LEAVE_OWN(c, k)                                                                               \
    do {                                                                                                     \
        (c)->r[3] = game::F_0606D428;                                                                        \
        (c)->r[5] = (k).cost;                                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (k).at + 14u);                                                                 \
        if (((c)->r[0] & 0xFFu) != 0) {                                                                      \
            pop_saves((c), S);                                                                               \
            RTS(c);                                                                                          \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// A starter from its head.
void start(sh2_ctx *c, const starter &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.cost) PAY_OR_LEAVE_OWN(c, k);
    resets(c, k);
}

//                        head         A    M  cost speeds vx           carry0 target
constexpr starter K_EB96{0x0609EB96u, 23, 19, 0, true, 0x00060000u, true, 0};
constexpr starter K_EC2E{0x0609EC2Eu, 192, 28, 0, true, 0, true, 0};
constexpr starter K_EC5A{0x0609EC5Au, 52, 30, 0, true, 0, true, 0};
constexpr starter K_EC86{0x0609EC86u, 64, 29, 0, true, 0, true, 0};
constexpr starter K_ED7A{0x0609ED7Au, 160, 31, 16, false, 0, false, 0};
constexpr starter K_EDAA{0x0609EDAAu, 161, 32, 16, false, 0, false, 0};
constexpr starter K_EE00{0x0609EE00u, 162, 33, 4, false, 0, false, 0};
constexpr starter K_EE30{0x0609EE30u, 163, 34, 8, false, 0, false, 0};
constexpr starter K_EE60{0x0609EE60u, 168, 35, 16, false, 0, false, 0};
constexpr starter K_EE90{0x0609EE90u, 169, 36, 16, false, 0, false, 0};
constexpr starter K_EEC0{0x0609EEC0u, 224, 39, 16, true, 0, true, 0};
constexpr starter K_EEFA{0x0609EEFAu, 225, 40, 4, true, 0, true, 0};
constexpr starter K_EF50{0x0609EF50u, 176, 37, 16, false, 0, false, 0};
constexpr starter K_EF94{0x0609EF94u, 178, 38, 4, false, 0, false, 0};
constexpr starter K_EFD8{0x0609EFD8u, 53, 41, 0, true, 0, true, 0};
constexpr starter K_F004{0x0609F004u, 216, 42, 0, true, 0, false, 0};
constexpr starter K_F02C{0x0609F02Cu, 219, 43, 0, true, 0, false, 0};
constexpr starter K_F06C{0x0609F06Cu, 220, 44, 32, true, 0, false, 0};
constexpr starter K_F0A2{0x0609F0A2u, 221, 45, 32, true, 0, false, 0};
constexpr starter K_F0D8{0x0609F0D8u, 221, 46, 32, true, 0, false, 0};
constexpr starter K_F10E{0x0609F10Eu, 226, 47, 64, true, 0, false, 0x00300000u};

// 0609EFBA's part of 0609EF94 (frame pushed, R14 the actor): the action reset, action 178, mode 38.
void start_178(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609EFC0u);
    stores(c, K_EF94);
}

// The shared ending (frame pushed, R14 the actor): the longword at R14 + R0 + 76 = R4, PR and R14
// popped, return.
void end_212(sh2_ctx *c) {
    c->r[0] += 76;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609EB96: the dash, action 23 in GAME.BIN's mode 19 at X speed 6.0, the carried speed cleared.
SH2_ENTRY void st082_0609EB96(sh2_ctx *c) {
    start(c, K_EB96);
}
// 0609EBC8: the back step, action 24 in mode 19 at X speed -6.0; the carried speed cleared by the
// shared ending with R0 = the speed's offset and R4 = 0.
SH2_ENTRY void st082_0609EBC8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609EBD2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609EBD8u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 19);
    c->r[4] = 0;
    wr8(a + act::CROUCH, c->r[4]);
    c->r[0] = act::VX;
    wr32(a + c->r[0], 0xFFFA0000u);
    end_212(c);
}
// 0609EBF0: the shared ending of the starters.
SH2_ENTRY void st082_0609EBF0(sh2_ctx *c) {
    end_212(c);
}
// 0609EBFA: action 184, mode 27, the height put onto the floor, the carried speed cleared.
SH2_ENTRY void st082_0609EBFA(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609EC04u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609EC0Au);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 27);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}
// 0609EC2E: action 192, mode 28.
SH2_ENTRY void st082_0609EC2E(sh2_ctx *c) {
    start(c, K_EC2E);
}
// 0609EC5A: action 52, mode 30: the gauge charge.
SH2_ENTRY void st082_0609EC5A(sh2_ctx *c) {
    start(c, K_EC5A);
}
// 0609EC86: action 64, mode 29.
SH2_ENTRY void st082_0609EC86(sh2_ctx *c) {
    start(c, K_EC86);
}
// 0609ECD4: action 50, mode 26: the depth-lane change. The target is the next lane of the cycle 0,
// 96.0, 192.0, backward while the held pad has any of the bits 0x8020; a depth off the lanes leaves the
// target as the speed clear left it.
SH2_ENTRY void st082_0609ECD4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609ECDEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609ECE4u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 50);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    const uint32_t d = rd32(a + act::DEPTH);
    const bool back = (rd16(a + act::HELD) & LANE_BACKWARD) != 0;
    if (d == 0)
        wr32(a + act::MOTION_WORD, back ? LANE_BACK : LANE_MID);
    else if (d == LANE_MID)
        wr32(a + act::MOTION_WORD, back ? 0 : LANE_BACK);
    else if (d == LANE_BACK)
        wr32(a + act::MOTION_WORD, back ? LANE_MID : 0);
    pop_saves(c, S);
    RTS(c);
}
// 0609ED7A: action 160, mode 31, 16 points; the speeds kept.
SH2_ENTRY void st082_0609ED7A(sh2_ctx *c) {
    start(c, K_ED7A);
}
// 0609EDAA: action 161, mode 32, 16 points; the speeds kept.
SH2_ENTRY void st082_0609EDAA(sh2_ctx *c) {
    start(c, K_EDAA);
}
// 0609EE00: action 162, mode 33, 4 points; the speeds kept.
SH2_ENTRY void st082_0609EE00(sh2_ctx *c) {
    start(c, K_EE00);
}
// 0609EE30: action 163, mode 34, 8 points; the speeds kept.
SH2_ENTRY void st082_0609EE30(sh2_ctx *c) {
    start(c, K_EE30);
}
// 0609EE60: action 168, mode 35, 16 points; the speeds kept.
SH2_ENTRY void st082_0609EE60(sh2_ctx *c) {
    start(c, K_EE60);
}
// 0609EE90: action 169, mode 36, 16 points; the speeds kept.
SH2_ENTRY void st082_0609EE90(sh2_ctx *c) {
    start(c, K_EE90);
}
// 0609EEC0: action 224, mode 39, 16 points.
SH2_ENTRY void st082_0609EEC0(sh2_ctx *c) {
    start(c, K_EEC0);
}
// 0609EEFA: action 225, mode 40, 4 points.
SH2_ENTRY void st082_0609EEFA(sh2_ctx *c) {
    start(c, K_EEFA);
}
// 0609EF50: 16 points; an actor already in action 225 goes on to 0609EEC0 (which pays again), any other
// takes action 176, mode 37 with the action fields reset only.
SH2_ENTRY void st082_0609EF50(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    PAY_OR_LEAVE_OWN(c, K_EF50);
    if (rd8(c->r[14] + act::ACTION) == 225) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, st082::F_0609EEC0);
        return;
    }
    resets(c, K_EF50);
}
// 0609EF94: 4 points; from action 225 on to 0609EEFA (which pays again), else on at 0609EFBA.
SH2_ENTRY void st082_0609EF94(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    PAY_OR_LEAVE_OWN(c, K_EF94);
    if (rd8(c->r[14] + act::ACTION) == 225) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, st082::F_0609EEFA);
        return;
    }
    start_178(c);
}
// 0609EFBA: 0609EF94 after its payment (frame pushed, R14 the actor): action 178, mode 38.
SH2_ENTRY void st082_0609EFBA(sh2_ctx *c) {
    start_178(c);
}
// 0609EFD8: action 53, mode 41.
SH2_ENTRY void st082_0609EFD8(sh2_ctx *c) {
    start(c, K_EFD8);
}
// 0609F004: action 216, mode 42.
SH2_ENTRY void st082_0609F004(sh2_ctx *c) {
    start(c, K_F004);
}
// 0609F02C: action 219, mode 43.
SH2_ENTRY void st082_0609F02C(sh2_ctx *c) {
    start(c, K_F02C);
}
// 0609F06C: action 220, mode 44, 32 points.
SH2_ENTRY void st082_0609F06C(sh2_ctx *c) {
    start(c, K_F06C);
}
// 0609F0A2: action 221, mode 45, 32 points.
SH2_ENTRY void st082_0609F0A2(sh2_ctx *c) {
    start(c, K_F0A2);
}
// 0609F0D8: action 221, mode 46, 32 points.
SH2_ENTRY void st082_0609F0D8(sh2_ctx *c) {
    start(c, K_F0D8);
}
// 0609F10E: action 226, mode 47, 64 points; the move's target 48.0.
SH2_ENTRY void st082_0609F10E(sh2_ctx *c) {
    start(c, K_F10E);
}

#undef PAY_OR_LEAVE_OWN
