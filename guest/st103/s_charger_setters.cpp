// The charge-attack kind's action setters: the two dashes, the depth-line change, the charge, the two
// releases, the strike and the three point-spending specials. Each pushes R14 and PR, resets the action
// fields (and, but for the releases, clears the motion longwords), sets the action, the motion mode and
// stance 0, and pops and returns; a spending setter changes nothing when the points do not suffice.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE_1 = 0x00600000u, LINE_2 = 0x00C00000u;  // the depth lines past line 0
constexpr uint32_t BACK = 0x8020u;                              // held bits that reverse the order

// The common ending: action, mode, stance 0; and the pop and return.
void set_action(sh2_ctx *c, uint8_t action, uint8_t mode) {
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
}
void leave(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A5B56);
    RTS(c);
}

// The setters that reset and clear: entry + 10 and entry + 16 are the calls' return points.
void plain(sh2_ctx *c, uint32_t entry, uint8_t action, uint8_t mode, uint32_t more_at, uint32_t more) {
    push_saves(c, st103::SAVES_060A5B56);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, entry + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 0x10u);
    set_action(c, action, mode);
    if (more_at) wr32(c->r[14] + more_at, more);
    leave(c);
}

// The releases: the reset only, the velocities and +148 to +156 kept.
void release(sh2_ctx *c, uint32_t entry, uint8_t mode) {
    push_saves(c, st103::SAVES_060A5B56);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, entry + 0x0Au);
    set_action(c, 160, mode);
    leave(c);
}

// The spenders past the spending call (R0 = its result): nothing unless the points sufficed, else reset,
// clear, the action in motion mode 32 or 33 and the variant +148 when `variant` >= 0.
void spent(sh2_ctx *c, uint32_t ret, uint8_t action, uint8_t mode, int variant) {
    if ((c->r[0] & 0xFFu) != 0) return leave(c);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret + 0x0Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 0x12u);
    set_action(c, action, mode);
    if (variant >= 0) wr32(c->r[14] + act::AX, (uint32_t)variant);
    leave(c);
}
// The spenders from their head: `cost` points, the call returning to entry + 12.
void spender(sh2_ctx *c, uint32_t entry, uint32_t cost, uint8_t action, uint8_t mode, int variant) {
    push_saves(c, st103::SAVES_060A5B56);
    c->r[14] = c->r[4];
    c->r[5] = cost;
    GCALL(c, game::F_0606D428, entry + 0x0Cu);
    spent(c, entry + 0x0Cu, action, mode, variant);
}

// The depth-line change past the choice of line 2 (R0 = 418, R5 = line 2, R6 = line 1, R7 = 0): with
// the bits held back to line 1, else on to line 0.
void from_line_2(sh2_ctx *c) {
    wr32(c->r[14] + act::MOTION_WORD, (rd16(c->r[14] + c->r[0]) & BACK) != 0 ? c->r[6] : c->r[7]);
    leave(c);
}

}  // namespace

// 060A5B56: action 23 in motion mode 26, dashing at 96.0.
SH2_ENTRY void st103_060A5B56(sh2_ctx *c) {
    plain(c, 0x060A5B56u, 23, 26, act::VX, LINE_1);
}
// 060A5B84: action 24 in motion mode 26, dashing back at 96.0.
SH2_ENTRY void st103_060A5B84(sh2_ctx *c) {
    plain(c, 0x060A5B84u, 24, 26, act::VX, 0xFFA00000u);
}
// 060A5BB2: action 50 in motion mode 27, the change to the next depth line in +156: 0, 96.0, 192.0 and
// round, the other way with 0x8000 or 0x0020 held; from between the lines +156 stays 0.
SH2_ENTRY void st103_060A5BB2(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A5B56);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A5BBCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A5BC2u);
    set_action(c, 50, 27);
    const uint32_t depth = rd32(c->r[14] + act::DEPTH);
    const bool back = (rd16(c->r[14] + act::HELD) & BACK) != 0;
    if (depth == 0) {
        wr32(c->r[14] + act::MOTION_WORD, back ? LINE_2 : LINE_1);
    } else if (depth == LINE_1) {
        wr32(c->r[14] + act::MOTION_WORD, back ? 0 : LINE_2);
    } else if (depth == LINE_2) {
        c->r[0] = act::HELD;
        c->r[5] = LINE_2;
        c->r[6] = LINE_1;
        c->r[7] = 0;
        return from_line_2(c);
    }
    leave(c);
}
// 060A5BE2: the change from line 2, entered from 060A5BB2 with R0 = 418, R5 = line 2, R6 = line 1,
// R7 = 0 and the frame pushed.
SH2_ENTRY void st103_060A5BE2(sh2_ctx *c) {
    from_line_2(c);
}
// 060A5C84: action 216 in motion mode 28, the charge.
SH2_ENTRY void st103_060A5C84(sh2_ctx *c) {
    plain(c, 0x060A5C84u, 216, 28, 0, 0);
}
// 060A5CAC, 060A5CCE: action 160 in motion mode 29 or 30, the releases.
SH2_ENTRY void st103_060A5CAC(sh2_ctx *c) {
    release(c, 0x060A5CACu, 29);
}
SH2_ENTRY void st103_060A5CCE(sh2_ctx *c) {
    release(c, 0x060A5CCEu, 30);
}
// 060A5CF0: action 168 in motion mode 31.
SH2_ENTRY void st103_060A5CF0(sh2_ctx *c) {
    plain(c, 0x060A5CF0u, 168, 31, 0, 0);
}
// 060A5D18: 16 points for action 218 in motion mode 32.
SH2_ENTRY void st103_060A5D18(sh2_ctx *c) {
    spender(c, 0x060A5D18u, 16, 218, 32, -1);
}
// 060A5D4E, 060A5D88, 060A5DDC: 32 points for action 217 in motion mode 33, variants 0, 1 and 2.
SH2_ENTRY void st103_060A5D4E(sh2_ctx *c) {
    spender(c, 0x060A5D4Eu, 32, 217, 33, 0);
}
SH2_ENTRY void st103_060A5D88(sh2_ctx *c) {
    spender(c, 0x060A5D88u, 32, 217, 33, 1);
}
SH2_ENTRY void st103_060A5DDC(sh2_ctx *c) {
    spender(c, 0x060A5DDCu, 32, 217, 33, 2);
}
// 060A5DE8: variant 2 past its spending call, R0 = the call's result and the frame pushed.
SH2_ENTRY void st103_060A5DE8(sh2_ctx *c) {
    spent(c, 0x060A5DE8u, 217, 33, 2);
}
