// Kind D's set-up and its action entries: each resets the animation (and most clear the speeds), then
// writes the action, the motion mode and the fields of that action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

// The scale word 1.0 at R4 + R0 - 44, then the return (R0 = the parameter block's offset).
void scale_tail(sh2_ctx *c) {
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// A plain action entry's stores after the reset: action, motion mode, the stance, then the X speed and
// the carried speed where the row says.
struct action {
    uint32_t entry;
    uint8_t action, motion;
    bool clears;  // game_0606C612 after the reset
    uint32_t vx;  // +136 (0: not stored)
    bool carry;   // +212 = 0
};
constexpr action A_FE96{0x0609FE96u, 23, 19, true, 0x00080000u, true};
constexpr action A_FEC8{0x0609FEC8u, 24, 19, true, 0xFFF80000u, true};
constexpr action A_FEFA{0x0609FEFAu, 192, 28, true, 0, true};
constexpr action A_FF26{0x0609FF26u, 52, 37, true, 0, true};
constexpr action A_FF52{0x0609FF52u, 170, 34, false, 0, false};

// The entry past the reset, R14 = the actor: the speeds cleared, the stores.
void stores(sh2_ctx *c, const action &k) {
    if (k.clears) GCALL_ARGS(c, game::F_0606C612, k.entry + 0x12u, c->r[14]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (k.vx != 0) wr32(c->r[14] + act::VX, k.vx);
    if (k.carry) wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st052::SAVES_0609FE96);
    RTS(c);
}

void start(sh2_ctx *c, const action &k) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + 0x0Au, c->r[14]);
    stores(c, k);
}

// Action 162 after the reset: the point d ahead as the X target, the floor as the height target and
// the depth 192.0 further as the depth target; the other speeds and the carried speed stay.
void aim(sh2_ctx *c, uint32_t entry, uint32_t d) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, entry + 0x0Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 162);
    wr8(c->r[14] + act::MOTION, 32);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd8(c->r[14] + act::FACING) == 0 ? c->r[3] + d : c->r[3] - d;
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH) + 0x00C00000u);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st052::SAVES_0609FE96);
    RTS(c);
}

// 060A0104's stores: the low byte of R4 at R14 + R0 (the stance), R4 at R14 + R0 - 60 (the carried
// speed), then pops PR and R14.
void clear_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 60;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, st052::SAVES_0609FE96);
    RTS(c);
}

}  // namespace

// 0609FE88: the set-up of a kind D actor: its parameter block, scale 1.0.
SH2_ENTRY void st052_0609FE88(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    c->r[3] = st052::PARAMS_06093C0C;
    wr32(c->r[4] + c->r[0], c->r[3]);
    scale_tail(c);
}
SH2_ENTRY void st052_0609FE90(sh2_ctx *c) {
    scale_tail(c);
}

SH2_ENTRY void st052_0609FE96(sh2_ctx *c) {
    start(c, A_FE96);
}
SH2_ENTRY void st052_0609FEC8(sh2_ctx *c) {
    start(c, A_FEC8);
}
// 0609FED0, 0609FF02: the delay slot of the reset's call (R14 and PR already pushed by the entrant).
SH2_ENTRY void st052_0609FED0(sh2_ctx *c) {
    c->r[14] = c->r[4];
    stores(c, A_FEC8);
}
SH2_ENTRY void st052_0609FEFA(sh2_ctx *c) {
    start(c, A_FEFA);
}
SH2_ENTRY void st052_0609FF02(sh2_ctx *c) {
    c->r[14] = c->r[4];
    stores(c, A_FEFA);
}
SH2_ENTRY void st052_0609FF26(sh2_ctx *c) {
    start(c, A_FF26);
}
SH2_ENTRY void st052_0609FF52(sh2_ctx *c) {
    start(c, A_FF52);
}
SH2_ENTRY void st052_0609FF74(sh2_ctx *c) {
    aim(c, 0x0609FF74u, 0x00800000u);
}
SH2_ENTRY void st052_0609FFF4(sh2_ctx *c) {
    aim(c, 0x0609FFF4u, 0x01000000u);
}
SH2_ENTRY void st052_060A0044(sh2_ctx *c) {
    aim(c, 0x060A0044u, 0x00A00000u);
}
SH2_ENTRY void st052_060A0094(sh2_ctx *c) {
    aim(c, 0x060A0094u, 0x01800000u);
}

// 060A00E4: action 176 (mode 35); its stance and carried speed through 060A0104.
SH2_ENTRY void st052_060A00E4(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A00EEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A00F6u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 35);
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    clear_tail(c);
}
SH2_ENTRY void st052_060A0104(sh2_ctx *c) {
    clear_tail(c);
}

// 060A0140: action 217 (mode 40) when 64 points can be spent; R0 = 1 and nothing changes otherwise.
SH2_ENTRY void st052_060A0140(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x060A014Cu, c->r[14], 64u);
    c->r[0] &= 0xFFu;
    if (c->r[0] == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A015Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A0164u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 217);
        wr8(c->r[14] + act::MOTION, 40);
        wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st052::SAVES_0609FE96);
    RTS(c);
}
