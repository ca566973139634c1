// The action setters of ST043.BIN's type B character, written once against ST043.BIN's addresses for the
// stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher): each resets the action
// fields (and, for most, the speeds), then sets the action, the motion mode and the upright posture, and
// for some a speed, the floor height or the move's target. The paid ones spend gauge points first and
// change nothing when the actor has too few.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LANE_MID = 0x00600000u;   // the middle depth lane (96.0)
constexpr uint32_t LANE_BACK = 0x00C00000u;  // the far depth lane (192.0)

// A starter: its head address, action, motion mode, cost (0 = free), whether the speeds are cleared too,
// the X speed it sets (0 = none) and whether it clears the carried speed.
struct starter {
    uint32_t at;
    uint8_t action, mode;
    uint8_t cost;
    bool speeds;
    uint32_t vx;
    bool carry0;
};

// The stores after the resets, then the frame popped and the return.
void stores(sh2_ctx *c, const starter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.carry0) wr32(a + act::CARRY, 0);
    pop_saves(c, st043::SAVES_0609FE02);
    RTS(c);
}

// The resets from the call of GAME.BIN's action reset on (R14 the actor, frame pushed); `from_speeds`
// enters at the return point of that call.
void resets(sh2_ctx *c, const sh2_reloc *m, const starter &k, bool from_speeds) {
    const uint32_t ret = img(m, k.at) + (k.cost ? 0x1Cu : 10u);
    if (!from_speeds) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, ret);
    }
    if (k.speeds) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 6u);
    }
    stores(c, k);
}

// The payment of `cost` through R3 (R14 the actor, frame pushed): true when it failed, the frame then
// popped and the routine returned.
#define PAY_OR_LEAVE(c, k)                                                                                   \
    do {                                                                                                     \
        (c)->r[5] = (k).cost;                                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], img(m, (k).at) + 14u);                                                         \
        if (((c)->r[0] & 0xFFu) != 0) {                                                                      \
            pop_saves((c), st043::SAVES_0609FE02);                                                           \
            RTS(c);                                                                                          \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)

// A starter from its head.
void start(sh2_ctx *c, const sh2_reloc *m, const starter &k) {
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    if (k.cost) {
        c->r[3] = game::F_0606D428;
        PAY_OR_LEAVE(c, k);
    }
    resets(c, m, k, false);
}
// A paid starter after its payment routine was loaded into R3.
void start_paying(sh2_ctx *c, const sh2_reloc *m, const starter &k) {
    PAY_OR_LEAVE(c, k);
    resets(c, m, k, false);
}

//                        head         A    M  cost speeds vx           carry0
constexpr starter K_FE02{0x0609FE02u, 23, 19, 0, true, 0x00060000u, true};
constexpr starter K_FE34{0x0609FE34u, 24, 19, 0, true, 0xFFFA0000u, true};
constexpr starter K_FE9A{0x0609FE9Au, 192, 28, 0, true, 0, true};
constexpr starter K_FEC6{0x0609FEC6u, 52, 30, 0, true, 0, true};
constexpr starter K_FEF2{0x0609FEF2u, 64, 29, 0, true, 0, true};
constexpr starter K_FFE6{0x0609FFE6u, 160, 31, 16, false, 0, false};
constexpr starter K_0016{0x060A0016u, 161, 32, 16, false, 0, false};
constexpr starter K_006C{0x060A006Cu, 162, 33, 4, false, 0, false};
constexpr starter K_009C{0x060A009Cu, 163, 34, 8, false, 0, false};
constexpr starter K_00CC{0x060A00CCu, 168, 35, 16, false, 0, false};
constexpr starter K_00FC{0x060A00FCu, 169, 36, 16, false, 0, false};
constexpr starter K_012C{0x060A012Cu, 224, 39, 16, true, 0, true};
constexpr starter K_0166{0x060A0166u, 225, 40, 4, true, 0, true};
constexpr starter K_0244{0x060A0244u, 53, 41, 0, true, 0, true};
constexpr starter K_0270{0x060A0270u, 216, 42, 0, true, 0, false};
constexpr starter K_0298{0x060A0298u, 219, 43, 0, true, 0, false};
constexpr starter K_02D8{0x060A02D8u, 220, 44, 32, true, 0, false};
constexpr starter K_030E{0x060A030Eu, 221, 45, 32, true, 0, false};
constexpr starter K_0344{0x060A0344u, 221, 46, 32, true, 0, false};
constexpr starter K_01BC{0x060A01BCu, 176, 37, 16, false, 0, false};
constexpr starter K_0200{0x060A0200u, 178, 38, 4, false, 0, false};
constexpr starter K_037A{0x060A037Au, 226, 47, 64, true, 0, false};

// 060A01BC / 060A0200: after the payment, an actor already in action 225 goes on to the paid starter
// `then` (which pays again); any other starts `k` with the action fields reset only, from its own label
// 0x28 past the head (R14 the actor, the frame pushed; 060A01E4 is entered there).
void start_or_chain(sh2_ctx *c, const sh2_reloc *m, const starter &k, uint32_t then, bool at_reset = false) {
    if (at_reset) goto reset;
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606D428;
    PAY_OR_LEAVE(c, k);
    if (rd8(c->r[14] + act::ACTION) == 225) {
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609FE02);
        GJUMP(c, img(m, then));
    }
reset:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, k.at) + 0x2Eu);
    stores(c, k);
}

// The setters' shared tail: the longword at R14 + R0 - 60 = R4, PR and R14 popped, return.
void setter_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0] - 60u, c->r[4]);
    pop_saves(c, st043::SAVES_0609FE02);
    RTS(c);
}

}  // namespace

// 0609FE02 (canonical): action 23, common mode 19, X speed 6.0.
SH2_BODY(stg_0609FE02, st043::F_0609FE02)
void stg_0609FE02(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_FE02);
}
// 0609FE34 (canonical): action 24, common mode 19, X speed -6.0.
SH2_BODY(stg_0609FE34, st043::F_0609FE34)
void stg_0609FE34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_FE34);
}
// 0609FE66 (canonical): action 184, mode 27, back onto the floor; the carried speed cleared by the
// shared tail, run in place (ST043.BIN jumps to it at 0609FE90; other holders have no entry there).
SH2_BODY(stg_0609FE66, st043::F_0609FE66)
void stg_0609FE66(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609FE70u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609FE76u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 27);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    setter_tail(c);
}
// 0609FE90 (canonical): the shared tail: the longword at R14 + R0 - 60 = R4, PR and R14 popped, return.
SH2_BODY(stg_0609FE90, st043::F_0609FE90)
void stg_0609FE90(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    setter_tail(c);
}
// 0609FE9A (canonical): action 192, mode 28.
SH2_BODY(stg_0609FE9A, st043::F_0609FE9A)
void stg_0609FE9A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_FE9A);
}
// 0609FEC6 (canonical): action 52, mode 30. 0609FECC runs it from its call of the reset routine in R3
// (R4 the actor, the frame pushed); 0609FED0 after its action reset (R14 the actor, the frame pushed):
// the speeds on.
SH2_BODY(stg_0609FEC6, st043::F_0609FEC6, st043::F_0609FECC, st043::F_0609FED0)
void stg_0609FEC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_0609FECC) {
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, st043::F_0609FED0));
        return resets(c, m, K_FEC6, true);
    }
    if (entry == st043::F_0609FED0) return resets(c, m, K_FEC6, true);
    start(c, m, K_FEC6);
}
// 0609FEF2 (canonical): action 64, mode 29. 0609FF02 runs it after both resets (R14 the actor, the frame
// pushed): the stores on.
SH2_BODY(stg_0609FEF2, st043::F_0609FEF2, st043::F_0609FF02)
void stg_0609FEF2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_0609FF02) return stores(c, K_FEF2);
    start(c, m, K_FEF2);
}
// 0609FF40 (canonical): action 50, mode 26: the depth-lane change. The target is the next lane of the cycle
// 0, 96.0, 192.0, backward when the held pad has any of the bits 0x8020; a depth off the lanes leaves the
// target 0.
SH2_BODY(stg_0609FF40, st043::F_0609FF40)
void stg_0609FF40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609FF4Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609FF50u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 50);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    const uint32_t d = rd32(a + act::DEPTH);
    const bool back = (rd16(a + act::HELD) & 0x8020u) != 0;
    if (d == LANE_BACK && back)
        wr32(a + act::MOTION_WORD, LANE_MID);
    else if (d == LANE_MID && back)
        wr32(a + act::MOTION_WORD, 0);
    else if (d == 0)
        wr32(a + act::MOTION_WORD, back ? LANE_BACK : LANE_MID);
    else if (d == LANE_MID)
        wr32(a + act::MOTION_WORD, LANE_BACK);
    else if (d == LANE_BACK)
        wr32(a + act::MOTION_WORD, 0);
    pop_saves(c, st043::SAVES_0609FE02);
    RTS(c);
}
// 0609FFE6 (canonical): action 160, mode 31, 16 points; the speeds kept.
SH2_BODY(stg_0609FFE6, st043::F_0609FFE6)
void stg_0609FFE6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_FFE6);
}
// 060A0016 (canonical): action 161, mode 32, 16 points; the speeds kept.
SH2_BODY(stg_060A0016, st043::F_060A0016)
void stg_060A0016(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0016);
}
// 060A006C (canonical): action 162, mode 33, 4 points; the speeds kept.
SH2_BODY(stg_060A006C, st043::F_060A006C)
void stg_060A006C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_006C);
}
// 060A009C (canonical): action 163, mode 34, 8 points; the speeds kept.
SH2_BODY(stg_060A009C, st043::F_060A009C)
void stg_060A009C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_009C);
}
// 060A00CC (canonical): action 168, mode 35, 16 points; the speeds kept.
SH2_BODY(stg_060A00CC, st043::F_060A00CC)
void stg_060A00CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_00CC);
}
// 060A00FC (canonical): action 169, mode 36, 16 points; the speeds kept. 060A0104 runs it with its frame
// pushed, R14 the actor and the payment routine in R3: the payment on.
SH2_BODY(stg_060A00FC, st043::F_060A00FC, st021::F_060A0104)
void stg_060A00FC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_060A0104) return start_paying(c, m, K_00FC);
    start(c, m, K_00FC);
}
// 060A012C (canonical): action 224, mode 39, 16 points.
SH2_BODY(stg_060A012C, st043::F_060A012C)
void stg_060A012C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_012C);
}
// 060A0166 (canonical): action 225, mode 40, 4 points.
SH2_BODY(stg_060A0166, st043::F_060A0166)
void stg_060A0166(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0166);
}
// 060A01BC (canonical): 16 points; from action 225 on to 060A012C, else action 176, mode 37 (speeds kept).
SH2_BODY(stg_060A01BC, st043::F_060A01BC)
void stg_060A01BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start_or_chain(c, m, K_01BC, st043::F_060A012C);
}
// 060A01E4: that starter's own continuation, the action fields reset and action 176 from there (R14 the
// actor, R14 and PR pushed).
SH2_BODY(stg_060A01E4, st043::F_060A01E4)
void stg_060A01E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start_or_chain(c, m, K_01BC, st043::F_060A012C, true);
}
// 060A0200 (canonical): 4 points; from action 225 on to 060A0166, else action 178, mode 38 (speeds kept).
SH2_BODY(stg_060A0200, st043::F_060A0200)
void stg_060A0200(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start_or_chain(c, m, K_0200, st043::F_060A0166);
}
// 060A0244 (canonical): action 53, mode 41.
SH2_BODY(stg_060A0244, st043::F_060A0244)
void stg_060A0244(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0244);
}
// 060A0270 (canonical): action 216, mode 42.
SH2_BODY(stg_060A0270, st043::F_060A0270)
void stg_060A0270(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0270);
}
// 060A0298 (canonical): action 219, mode 43.
SH2_BODY(stg_060A0298, st043::F_060A0298)
void stg_060A0298(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0298);
}
// 060A02D8 (canonical): action 220, mode 44, 32 points.
SH2_BODY(stg_060A02D8, st043::F_060A02D8)
void stg_060A02D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_02D8);
}
// 060A030E (canonical): action 221, mode 45, 32 points. 060A0330 is its tail (R14 the actor, R14 and PR
// pushed): the byte R14 + R0 (86) = R3 (the action), the mode, the posture, return; the two resets before
// it return at 060A0326 and 060A032C (a choice: ST103.BIN enters the tail there, past R0 and R3's loads).
SH2_BODY(stg_060A030E, st043::F_060A030E, st043::F_060A0330)
void stg_060A030E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A0330) goto tail;
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606D428;
    PAY_OR_LEAVE(c, K_030E);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A0326u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A032Cu));
    c->r[0] = act::ACTION;
    c->r[3] = K_030E.action;
tail:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, K_030E.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st043::SAVES_0609FE02);
    RTS(c);
}
// 060A0344 (canonical): action 221, mode 46, 32 points.
SH2_BODY(stg_060A0344, st043::F_060A0344)
void stg_060A0344(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m, K_0344);
}
// 060A037A (canonical): action 226, mode 47, 64 points; the move's target 48.0.
SH2_BODY(stg_060A037A, st043::F_060A037A)
void stg_060A037A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_0609FE02);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606D428;
    PAY_OR_LEAVE(c, K_037A);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A0396u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A039Cu));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 226);
    wr8(a + act::MOTION, 47);
    wr32(a + act::MOTION_WORD, 0x00300000u);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, st043::SAVES_0609FE02);
    RTS(c);
}

#undef PAY_OR_LEAVE
