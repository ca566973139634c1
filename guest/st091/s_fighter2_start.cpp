// The second fighter kind's action starters (the command dashes, the three actions drawn while walking,
// the floor reaction, the low attacks, the slide and the command move) and its motion modes 26 to 29.
// Each starter resets the action fields and the speeds through GAME.BIN, then writes its action, its
// motion mode, the stance flag and its first speeds; the low attacks end with the facing from the pad.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B9DC, st032_060A1DA4)  // the action-23 starter's end
SH2_SAME(0x0609BC70, st021_0609F184)  // mode 27: X moves on animation frame 1 only
SH2_SAME(0x0609BC8E, st042_060997F2)  // inside mode 27: the new X, then action 18 at the end
SH2_SAME(0x0609BCF2, st051_0609B03E)  // inside mode 28: the new X, then action 18 at the end
SH2_SAME(0x0609BD24, st081_0609F392)  // inside mode 29: the move from R0, R5, R6, standing at the end

namespace {

const sh2_saves &S = st091::SAVES_0609B9BE;

// clang-format off
constexpr stage_setter C24{0x0609B9F4u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, S_VX | S_VH | S_AH, false};
constexpr stage_setter C32{0x0609BA2Eu, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter C64{0x0609BA8Cu, false, false, 64, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter C184{0x0609BAB8u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter C168{0x0609BB18u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C171{0x0609BB50u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C169{0x0609BB88u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
constexpr stage_setter C216{0x0609BBC6u, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX | S_CARRY, false};
// clang-format on

// Where a starter is entered: at its head (`pushed` saves already on the stack), at the return from
// the carried-speed call, or past the resets at its stores (the frame built, R14 = the actor).
enum from { HEAD, AFTER_CARRY, STORES };

// The stores of starter k, then the return or the facing routine as a tail call.
void stores(sh2_ctx *c, const stage_setter &k) {
    const uint32_t a = c->r[14];
    c->r[4] = a;
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.stance);
    if (k.stores & S_FLOOR) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.stores & S_VX) wr32(a + act::VX, k.vx);
    if (k.stores & S_VH) wr32(a + act::VHEIGHT, k.vheight);
    if (k.stores & S_AX) wr32(a + act::AX, k.ax);
    if (k.stores & S_AH) wr32(a + act::AHEIGHT, k.aheight);
    if (k.stores & S_CARRY) wr32(a + act::CARRY, 0);
    if (k.face) {
        c->r[3] = game::F_0606C66E;
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
    }
    pop_saves(c, S);
    RTS(c);
}

// Starter k from `at`; its calls return to its start + 0x0A, + 0x12 and + 0x1A (+ 0x0A and + 0x12
// without the carried-speed call).
void starter(sh2_ctx *c, const stage_setter &k, from at, int pushed = 0) {
    if (at == STORES) return stores(c, k);
    if (at == HEAD) {
        push_saves(c, S, pushed);
        c->r[14] = c->r[4];
        if (k.carry_clear_first) wr32(c->r[14] + act::CARRY, 0);
        if (k.carry_first) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    }
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + (k.carry_first ? 0x12u : 0x0Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + (k.carry_first ? 0x1Au : 0x12u), c->r[14]);
    stores(c, k);
}

// The end of the action-11 starter: R14 = the actor, R0 = the stance's offset, R4 = 0: the stance and
// the carried speed cleared (the longword 60 bytes below the stance), the frame popped.
void end_11(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + c->r[0] - 60u, c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

// One frame's move along the facing: X + speed facing 0, X - speed otherwise.
uint32_t moved_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    return rd8(a + act::FACING) == 0 ? x + v : x - v;
}

// The end test of modes 26 and 29: standing once the animation has ended.
void end_standing(sh2_ctx *c) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// Mode 28's store of the new X (R5, R4 = the actor), then the landing once the animation has ended.
void store_x_landing(sh2_ctx *c) {
    wr32(c->r[4] + act::X, c->r[5]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// Mode 28 from its frame test on (R4 = the actor, the stance already cleared): from frame 4 on the
// stance is set and a forward speed falls by the acceleration (a speed of 0 or less is stopped), then
// the move.
void slide_move(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) >= 4) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0);
    }
    c->r[0] = act::X;
    c->r[5] = moved_x(a);
    store_x_landing(c);
}

// Mode 29's move from R6 = X, R5 = the speed and R0 = the facing's offset, then the end test.
void move_from(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rd8(a + c->r[0]) != 0 ? c->r[6] - c->r[5] : c->r[6] + c->r[5]);
    end_standing(c);
}

}  // namespace

// 0609B9BE: action 23, R4 = the actor: mode 19, forward at 4.0 whatever the facing (0609B9DC from
// R0 = the mode's offset, R4 = 0).
SH2_ENTRY void st091_0609B9BE(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B9C8u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B9D0u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], 19);
    c->r[4] = 0;
    st032_060A1DA4(c);
}
// 0609B9F4: action 24, R4 = the actor: mode 21, back at 4.0 and up at 3.0, falling back at 0.25.
SH2_ENTRY void st091_0609B9F4(sh2_ctx *c) {
    starter(c, C24, HEAD);
}
// 0609BA12: action 24's stores (R14 = the actor, the frame pushed).
SH2_ENTRY void st091_0609BA12(sh2_ctx *c) {
    starter(c, C24, STORES);
}
// 0609BA2E: action 32, R4 = the actor: mode 26 at 2.5.
SH2_ENTRY void st091_0609BA2E(sh2_ctx *c) {
    starter(c, C32, HEAD);
}
// 0609BA60: action 11, R4 = the actor: mode 2, not crouched, no carried speed (0609BA80 from R0 = the
// stance's offset, R4 = 0).
SH2_ENTRY void st091_0609BA60(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BA6Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BA72u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 11);
    wr8(c->r[14] + act::MOTION, 2);
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    end_11(c);
}
// 0609BA80: the end of the action-11 starter (R14 = the actor, R0 = the stance's offset, R4 = 0).
SH2_ENTRY void st091_0609BA80(sh2_ctx *c) {
    end_11(c);
}
// 0609BA8C: action 64, R4 = the actor: mode 2, no carried speed.
SH2_ENTRY void st091_0609BA8C(sh2_ctx *c) {
    starter(c, C64, HEAD);
}
// 0609BAB8: reaction 184, R4 = the actor: mode 2 on its floor, no carried speed.
SH2_ENTRY void st091_0609BAB8(sh2_ctx *c) {
    starter(c, C184, HEAD);
}
// 0609BADC: reaction 184's stores (R14 = the actor, the frame pushed).
SH2_ENTRY void st091_0609BADC(sh2_ctx *c) {
    starter(c, C184, STORES);
}
// 0609BB18: action 168, R4 = the actor: mode 27 crouched at 3.5, the facing from the pad.
SH2_ENTRY void st091_0609BB18(sh2_ctx *c) {
    starter(c, C168, HEAD);
}
// 0609BB1C: the same with the frame pushed already.
SH2_ENTRY void st091_0609BB1C(sh2_ctx *c) {
    starter(c, C168, HEAD, 2);
}
// 0609BB50: action 171, R4 = the actor: mode 27 crouched at 3.0, the facing from the pad.
SH2_ENTRY void st091_0609BB50(sh2_ctx *c) {
    starter(c, C171, HEAD);
}
// 0609BB5A: action 171 past its carried-speed call (R14 = the actor, the frame pushed).
SH2_ENTRY void st091_0609BB5A(sh2_ctx *c) {
    starter(c, C171, AFTER_CARRY);
}
// 0609BB88: action 169, R4 = the actor: the slide, mode 28 at 4.0 slowing by 0.25, the facing from the
// pad.
SH2_ENTRY void st091_0609BB88(sh2_ctx *c) {
    starter(c, C169, HEAD);
}
// 0609BB8A: the same with R14 pushed already.
SH2_ENTRY void st091_0609BB8A(sh2_ctx *c) {
    starter(c, C169, HEAD, 1);
}
// 0609BBBA: the slide's exit (R3 = the facing routine, the frame pushed): the frame popped, a jump to R3.
SH2_ENTRY void st091_0609BBBA(sh2_ctx *c) {
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
// 0609BBC6: action 216, R4 = the actor: no carried speed, mode 29 at 8.0.
SH2_ENTRY void st091_0609BBC6(sh2_ctx *c) {
    starter(c, C216, HEAD);
}
// 0609BBE6: action 216's stores (R14 = the actor, the frame pushed).
SH2_ENTRY void st091_0609BBE6(sh2_ctx *c) {
    starter(c, C216, STORES);
}
// 0609BBFC: motion mode 26, R4 = the actor: the move on animation frames 4 to 7, standing at the end.
SH2_ENTRY void st091_0609BBFC(sh2_ctx *c) {
    const uint32_t a = c->r[4], frame = rd8(a + act::FRAME);
    if (frame > 3 && frame < 8) wr32(a + act::X, moved_x(a));
    end_standing(c);
}
// 0609BC2C: mode 26's end test (R4 = the actor).
SH2_ENTRY void st091_0609BC2C(sh2_ctx *c) {
    end_standing(c);
}
// 0609BCA6: motion mode 28, R4 = the actor: the slide, landing at the end.
SH2_ENTRY void st091_0609BCA6(sh2_ctx *c) {
    wr8(c->r[4] + act::CROUCH, 0);
    slide_move(c);
}
// 0609BCC0: mode 28 from its frame test on (R4 = the actor).
SH2_ENTRY void st091_0609BCC0(sh2_ctx *c) {
    slide_move(c);
}
// 0609BD08: motion mode 29, R4 = the actor: the move on animation frames 1 and 2, standing at the end.
SH2_ENTRY void st091_0609BD08(sh2_ctx *c) {
    const uint32_t a = c->r[4], frame = rd8(a + act::FRAME);
    if (frame != 1 && frame != 2) return end_standing(c);
    c->r[0] = act::FACING;
    c->r[5] = rd32(a + act::VX);
    c->r[6] = rd32(a + act::X);
    move_from(c);
}
