// The move starters of the stage's own characters: each puts the actor into its move's action and
// motion mode and sets the speeds the move begins with; the carrying ones keep the X speed in the
// carried speed first and end at GAME.BIN's facing from the held pad. Also the parameter block of the
// kinds 55 and 57.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 0609AD0C: PR and R14 popped, return.
SH2_SAME(0x0609AD0C, vs_0609B7AC)

namespace {

enum prefix : uint8_t { P_RESET, P_CARRY, P_KEEP };  // the resets, after the carry, or the action fields only

// A starter: its prefix, action, motion mode, motion flag, the further stores and the end.
struct starter {
    prefix pre;
    uint8_t action, mode, flag;
    int8_t timer;  // halfword +180 = 0 when 1
    uint32_t vx;   // +136 when set
    uint32_t vh;   // +140 when set
    uint32_t ax;   // +148 when has_ax
    bool has_ax;
    uint32_t ah;   // +152 when set
    bool floor;    // height onto the floor
    bool carry0;   // +212 = 0
    bool face;     // ends at the facing from the pad
    uint32_t ret;  // return point of the first call
};

// The stores after the prefix, then the end (the frame popped).
void stores(sh2_ctx *c, const starter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, k.flag);
    if (k.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.timer) wr16(a + act::MODE_TIMER, 0);
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.has_ax) wr32(a + act::AX, k.ax);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.carry0) wr32(a + act::CARRY, 0);
    pop_saves(c, st043::SAVES_0609A990);
    if (k.face) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

// A starter from its head: the frame, the prefix's calls, the stores.
void start(sh2_ctx *c, const starter &k) {
    push_saves(c, st043::SAVES_0609A990);
    c->r[14] = c->r[4];
    uint32_t ret = k.ret;
    if (k.pre == P_CARRY) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (k.pre != P_KEEP) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 6);
    }
    stores(c, k);
}

//                                   pre      A    M   F  tmr  vx           vh           ax           has_ax
//                                   ah       floor  carry0 face   ret
constexpr starter K_0609A990{P_RESET,     23,   26, 0,     0,    0,     0,
                             0x00006000u, true, 0,  false, true, false, 0x0609A99Au};
constexpr starter K_0609A9C2{P_RESET, 220,   27, 0,     0,    0x00080000u, 0,
                             0,       false, 0,  false, true, false,       0x0609A9CCu};
constexpr starter K_0609A9F4{P_RESET,     24,   26, 0,     0,    0,     0,
                             0xFFFFA000u, true, 0,  false, true, false, 0x0609A9FEu};
constexpr starter K_0609AA26{P_RESET, 184, 2, 0, 0, 0, 0, 0, false, 0, true, true, false, 0x0609AA30u};
constexpr starter K_0609AA5A{P_CARRY, 160, 28, 0, 1, 0, 0, 0, false, 0, false, false, true, 0x0609AA64u};
constexpr starter K_0609AAC4{P_CARRY, 161, 29, 0, 0, 0, 0, 0, false, 0, false, false, true, 0x0609AACEu};
constexpr starter K_0609AAF6{P_CARRY, 162, 30, 0, 0, 0, 0, 0, false, 0, false, false, true, 0x0609AB00u};
constexpr starter K_0609AB28{P_CARRY, 168, 31, 1, 0, 0, 0, 0, false, 0, false, false, true, 0x0609AB32u};
constexpr starter K_0609AB5A{P_CARRY, 169, 32, 1, 0, 0, 0, 0, false, 0, false, false, true, 0x0609AB64u};
constexpr starter K_0609AB8C{P_CARRY, 170, 33, 1, 0, 0, 0, 0, false, 0, false, false, true, 0x0609AB96u};
constexpr starter K_0609ABBE{P_KEEP, 178, 34, 0, 0, 0, 0, 0, false, 0, false, false, false, 0x0609ABC8u};
constexpr starter K_0609AC00{P_RESET,     216,  35, 0,     1,    0x00080000u, 0,
                             0xFFFFC000u, true, 0,  false, true, false,       0x0609AC0Au};
constexpr starter K_0609AC3C{P_RESET, 217, 36, 0, 0, 0, 0, 0, false, 0, false, true, false, 0x0609AC46u};
constexpr starter K_0609AC68{P_RESET, 218,   37,          0,     1,     0x00020000u, 0xFFF80000u,
                             0,       false, 0x00004000u, false, false, false,       0x0609AC72u};
constexpr starter K_0609ACA6{P_RESET, 219,   38,          0,     0,     0x000C0000u, 0xFFFD0000u,
                             0,       false, 0x00003000u, false, false, false,       0x0609ACB0u};
constexpr starter K_0609AD12{P_RESET, 221,   39, 0,     0,    0x000C0000u, 0,
                             0,       false, 0,  false, true, false,       0x0609AD1Cu};
constexpr starter K_0609AD78{P_RESET, 222, 40, 0, 0, 0, 0, 0, true, 0, false, true, false, 0x0609AD82u};
constexpr starter K_0609ADA8{P_RESET, 222, 40, 0, 0, 0, 0, 1, true, 0, false, true, false, 0x0609ADB2u};
constexpr starter K_0609ADDA{P_RESET, 222, 40, 0, 0, 0, 0, 2, true, 0, false, true, false, 0x0609ADE4u};
constexpr starter K_0609AE0C{P_RESET, 223, 41, 0, 0, 0, 0, 0, false, 0, false, true, false, 0x0609AE22u};

}  // namespace

// 0609A990: action 23, mode 26, X acceleration 0.375.
SH2_ENTRY void st043_0609A990(sh2_ctx *c) {
    start(c, K_0609A990);
}
// 0609A9C2: action 220, mode 27, X speed 8.0.
SH2_ENTRY void st043_0609A9C2(sh2_ctx *c) {
    start(c, K_0609A9C2);
}
// 0609A9F4: action 24, mode 26, X acceleration -0.375.
SH2_ENTRY void st043_0609A9F4(sh2_ctx *c) {
    start(c, K_0609A9F4);
}
// 0609AA26: action 184, mode 2, back onto the floor.
SH2_ENTRY void st043_0609AA26(sh2_ctx *c) {
    start(c, K_0609AA26);
}
// 0609AA5A: action 160, mode 28, the move timer cleared; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AA5A(sh2_ctx *c) {
    start(c, K_0609AA5A);
}
// 0609AAC4: action 161, mode 29; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AAC4(sh2_ctx *c) {
    start(c, K_0609AAC4);
}
// 0609AAF6: action 162, mode 30; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AAF6(sh2_ctx *c) {
    start(c, K_0609AAF6);
}
// 0609AB28: action 168, mode 31, motion flag 1; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AB28(sh2_ctx *c) {
    start(c, K_0609AB28);
}
// 0609AB5A: action 169, mode 32, motion flag 1; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AB5A(sh2_ctx *c) {
    start(c, K_0609AB5A);
}
// 0609AB8C: action 170, mode 33, motion flag 1; carries the X speed, facing from the pad.
SH2_ENTRY void st043_0609AB8C(sh2_ctx *c) {
    start(c, K_0609AB8C);
}
// 0609ABBE: action 178, mode 34; the speeds kept (the action fields reset only).
SH2_ENTRY void st043_0609ABBE(sh2_ctx *c) {
    start(c, K_0609ABBE);
}
// 0609AC00: action 216, mode 35: X speed 8.0 slowing by 0.25, the move timer cleared.
SH2_ENTRY void st043_0609AC00(sh2_ctx *c) {
    start(c, K_0609AC00);
}
// 0609AC3C: action 217, mode 36.
SH2_ENTRY void st043_0609AC3C(sh2_ctx *c) {
    start(c, K_0609AC3C);
}
// 0609AC66: R14 popped, then the starter below.
SH2_ENTRY void st043_0609AC66(sh2_ctx *c) {
    c->r[14] = pop(c);
    start(c, K_0609AC68);
}
// 0609AC68: action 218, mode 37: a hop (X 2.0, height speed -8.0, gravity 0.25), the move timer cleared.
SH2_ENTRY void st043_0609AC68(sh2_ctx *c) {
    start(c, K_0609AC68);
}
// 0609ACA6: action 219, mode 38: a low leap (X 12.0, height speed -3.0, gravity 0.1875).
SH2_ENTRY void st043_0609ACA6(sh2_ctx *c) {
    start(c, K_0609ACA6);
}
// 0609ACE0: action 221, mode 39, X speed 6.0; returns through the shared return sequence.
SH2_ENTRY void st043_0609ACE0(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609A990);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609ACEAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609ACF0u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 221);
    wr8(a + act::MOTION, 39);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00060000u);
    wr32(a + act::CARRY, 0);
    GJUMP(c, st043::F_0609AD0C);
}
// 0609AD12: action 221, mode 39, X speed 12.0.
SH2_ENTRY void st043_0609AD12(sh2_ctx *c) {
    start(c, K_0609AD12);
}
// 0609AD78, 0609ADA8, 0609ADDA: action 222, mode 40, with the variant 0, 1 or 2 left in +148.
SH2_ENTRY void st043_0609AD78(sh2_ctx *c) {
    start(c, K_0609AD78);
}
SH2_ENTRY void st043_0609ADA8(sh2_ctx *c) {
    start(c, K_0609ADA8);
}
SH2_ENTRY void st043_0609ADDA(sh2_ctx *c) {
    start(c, K_0609ADDA);
}
// 0609AE0C: action 223, mode 41, when GAME.BIN's point cost (64 of the gauge) could be paid; else
// nothing changes.
SH2_ENTRY void st043_0609AE0C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609A990);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609AE18u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st043::SAVES_0609A990);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, K_0609AE0C.ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, K_0609AE0C.ret + 6);
    stores(c, K_0609AE0C);
}

// 0609A960: the parameter block of the kinds 55 and 57 (scale 1.0); other kinds keep theirs (the code
// other stages hold).
SH2_SAME(0x0609A960, st043_0609A960)
