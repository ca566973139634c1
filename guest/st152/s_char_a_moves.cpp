// Character A's action setters (the dash, the back hop, the three idle actions, its own reaction, the
// moving and sliding attacks and the rush), its motion modes 26 to 29 and its per-frame motion routine.
// Each setter resets the action fields and the speeds through GAME.BIN, then writes its action, its
// motion mode, the stance byte and its first speeds; the attacks end with the facing from the pad. The
// modes are routines other stages hold with the same code, entered here also inside their steps; the
// per-frame motion routine is ST032.BIN's third kind's, held 0x886C lower.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099758, st011_0609AF40)  // mode 26: X moves on animation frames 4 to 7, standing at the end
SH2_SAME(0x060997CC, st021_0609F184)  // mode 27: X moves on animation frame 1, crouching at the end
SH2_SAME(0x06099864, st011_0609B04C)  // mode 29: X moves on animation frames 1 and 2, standing at the end

namespace {

const sh2_saves &S = st152::SAVES_0609951A;

// clang-format off
constexpr stage_setter C23{0x0609951Au, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
constexpr stage_setter C24{0x06099550u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, S_VX | S_VH | S_AH, false};
constexpr stage_setter C32{0x0609958Au, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter C11{0x060995BCu, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter C64{0x060995E8u, false, false, 64, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter C184{0x06099614u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter C168{0x06099674u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C171{0x060996ACu, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C169{0x060996E4u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
constexpr stage_setter C216{0x06099722u, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX | S_CARRY, false};
// clang-format on

// X after one move along the facing: X + the speed at facing 0, X - the speed at any other facing.
uint32_t moved(uint32_t a, uint32_t x, uint32_t v) {
    return rds8(a + act::FACING) == 0 ? x + v : x - v;
}

// The end test of modes 26 and 29: standing once the animation has ended.
void end_standing(sh2_ctx *c) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609951A: action 23, R4 = the actor: the dash, mode 19 at 4.0, no height speed, no carried speed.
SH2_ENTRY void st152_0609951A(sh2_ctx *c) {
    stage_set(c, C23, false);
}
// 06099550: action 24, R4 = the actor: the back hop, mode 21, back at 4.0 and up at 3.0, falling back
// at 0.25.
SH2_ENTRY void st152_06099550(sh2_ctx *c) {
    stage_set(c, C24, false);
}
// 0609956C: the back hop past its action (R0 = the mode's offset, R2 = the mode, R3 = the stance, R14 =
// the actor, the frame pushed): the mode, the stance and the three speeds.
SH2_ENTRY void st152_0609956C(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[2]);
    wr8(a + act::CROUCH, c->r[3]);
    wr32(a + act::VX, C24.vx);
    wr32(a + act::VHEIGHT, C24.vheight);
    wr32(a + act::AHEIGHT, C24.aheight);
    pop_saves(c, S);
    RTS(c);
}
// 0609958A: idle action 32, R4 = the actor: the step, mode 26 at 2.5, no carried speed.
SH2_ENTRY void st152_0609958A(sh2_ctx *c) {
    stage_set(c, C32, false);
}
// 06099594: action 32 past its first reset (R14 = the actor, the frame pushed): the speeds' reset, then
// the stores.
SH2_ENTRY void st152_06099594(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606C612, C32.entry + 0x12u, c->r[14]);
    stage_set(c, C32, true);
}
// 060995BC: idle action 11, R4 = the actor: mode 2, no carried speed.
SH2_ENTRY void st152_060995BC(sh2_ctx *c) {
    stage_set(c, C11, false);
}
// 060995E8: idle action 64, R4 = the actor: mode 2, no carried speed.
SH2_ENTRY void st152_060995E8(sh2_ctx *c) {
    stage_set(c, C64, false);
}
// 06099614: the character's own reaction 184, R4 = the actor: mode 2 on its floor, no carried speed.
SH2_ENTRY void st152_06099614(sh2_ctx *c) {
    stage_set(c, C184, false);
}
// 06099674: action 168, R4 = the actor: mode 27 crouched at 3.5, the facing from the pad.
SH2_ENTRY void st152_06099674(sh2_ctx *c) {
    stage_set(c, C168, false);
}
// 060996AC: action 171, R4 = the actor: mode 27 crouched at 3.0, the facing from the pad.
SH2_ENTRY void st152_060996AC(sh2_ctx *c) {
    stage_set(c, C171, false);
}
// 060996E4: action 169, R4 = the actor: the slide, mode 28 at 4.0 slowing by 0.25, the facing from the
// pad.
SH2_ENTRY void st152_060996E4(sh2_ctx *c) {
    stage_set(c, C169, false);
}
// 06099722: action 216, R4 = the actor: the rush, no carried speed, mode 29 at 8.0.
SH2_ENTRY void st152_06099722(sh2_ctx *c) {
    stage_set(c, C216, false);
}
// 06099770: mode 26's move (R4 = the actor, R0 = the speed's offset, R6 = X), then its end test.
SH2_ENTRY void st152_06099770(sh2_ctx *c) {
    wr32(c->r[4] + act::X, moved(c->r[4], c->r[6], rd32(c->r[4] + c->r[0])));
    end_standing(c);
}
// 060997F2: mode 27's end test (R4 = the actor, R0 = the end flag's offset): crouching once the
// animation has ended.
SH2_ENTRY void st152_060997F2(sh2_ctx *c) {
    if (rds8(c->r[4] + c->r[0]) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}
// 06099866: mode 29 from its frame test (R4 = the actor, R0 = the frame's offset): the move on frames 1
// and 2, then the end test.
SH2_ENTRY void st152_06099866(sh2_ctx *c) {
    const uint32_t a = c->r[4], frame = rd8(a + c->r[0]);
    if (frame == 1 || frame == 2) wr32(a + act::X, moved(a, rd32(a + act::X), rd32(a + act::VX)));
    end_standing(c);
}
