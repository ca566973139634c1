// The shapeshifter's fourteen move starters: each resets the action fields and the speeds (the carried
// speed taken over first for the two leaps), writes the action, the motion mode and the posture flag,
// then the start values of its move. The plain rows are the setters' common form (stage_setter.h); the
// leaps, the two steerable flights and the circle write fields that form lacks.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, face}.
constexpr stage_setter S_9C0A{0x06099C0Au, false, false, 64, 26, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter S_9C36{0x06099C36u, false, false,          23,   19, 0, 0x00060000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter S_9C68{0x06099C68u, false, false,          52,   27, 0, 0x00060000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter S_9C9A{0x06099C9Au, false, false,          24,   19, 0, 0xFFFA0000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter S_9CCC{0x06099CCCu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter S_9D00{0x06099D00u, false, false, 161, 28, 0, 0, 0, 0, 0, S_CARRY, true};
constexpr stage_setter S_9EF6{0x06099EF6u, false, false,          221,  32, 0, 0x00010000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter S_9F28{
    0x06099F28u, false, false, 224, 33, 0, 0, 0xFFF80000u, 0, 0x3000u, S_VX | S_VH | S_AH | S_CARRY, false};
constexpr stage_setter S_9F64{0x06099F64u,           false, false, 225, 34, 0, 0x00040000u, 0x00080000u, 0, 0,
                              S_VX | S_VH | S_CARRY, false};

// The reset of the action fields and of the speeds (the carried speed taken over first when asked),
// returning to entry + 0x0A, + 0x12 (and + 0x1A); false when a call returned elsewhere.
bool reset(sh2_ctx *c, uint32_t entry, bool carry_first) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    uint32_t ret = entry + 0x0Au;
    if (carry_first) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C62E, ret);
        ret += 8;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 8);
    return true;
}

void head(uint32_t a, uint8_t action, uint8_t mode) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, 0);
}

void done(sh2_ctx *c) {
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// The leaps of mode 29: the carried speed taken over, the spawn counter 0, the rise and its gravity, the
// size parameter.
void leap(sh2_ctx *c, uint32_t entry, uint8_t action, uint32_t vh, uint32_t ah, uint32_t size) {
    if (!reset(c, entry, true)) return;
    const uint32_t a = c->r[14];
    head(a, action, 29);
    wr16(a + act::MODE_TIMER, 0);
    wr32(a + act::VHEIGHT, vh);
    wr32(a + act::AHEIGHT, ah);
    wr32(a + act::MOTION_WORD, size);
    done(c);
}

// The steerable flights of mode 30: 8.0 ahead, the last moving animation frame.
void flight(sh2_ctx *c, uint32_t entry, uint8_t action, uint32_t last_frame) {
    if (!reset(c, entry, false)) return;
    const uint32_t a = c->r[14];
    head(a, action, 30);
    wr32(a + act::VX, 0x00080000u);
    wr32(a + act::MOTION_WORD, last_frame);
    wr32(a + act::CARRY, 0);
    done(c);
}

}  // namespace

SH2_ENTRY void st281_06099C0A(sh2_ctx *c) {
    stage_set(c, S_9C0A, false);
}
SH2_ENTRY void st281_06099C36(sh2_ctx *c) {
    stage_set(c, S_9C36, false);
}
SH2_ENTRY void st281_06099C68(sh2_ctx *c) {
    stage_set(c, S_9C68, false);
}
SH2_ENTRY void st281_06099C9A(sh2_ctx *c) {
    stage_set(c, S_9C9A, false);
}
SH2_ENTRY void st281_06099CCC(sh2_ctx *c) {
    stage_set(c, S_9CCC, false);
}
SH2_ENTRY void st281_06099D00(sh2_ctx *c) {
    stage_set(c, S_9D00, false);
}
SH2_ENTRY void st281_06099D58(sh2_ctx *c) {
    leap(c, 0x06099D58u, 216, 0xFFFA0000u, 0x4000u, 384);
}
SH2_ENTRY void st281_06099D9C(sh2_ctx *c) {
    leap(c, 0x06099D9Cu, 217, 0xFFF60000u, 0x3800u, 512);
}
SH2_ENTRY void st281_06099DE0(sh2_ctx *c) {
    flight(c, 0x06099DE0u, 218, 9);
}
SH2_ENTRY void st281_06099E18(sh2_ctx *c) {
    flight(c, 0x06099E18u, 219, 17);
}
// 06099E50: the circle of mode 31 around a centre 80.0 ahead, at the starting depth, its angle starting
// a quarter turn off with a step of 16 the facing's way.
SH2_ENTRY void st281_06099E50(sh2_ctx *c) {
    if (!reset(c, 0x06099E50u, false)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 220);
    wr8(a + act::MOTION, 31);
    wr32(a + act::VDEPTH, rd32(a + act::DEPTH));
    wr32(a + act::MOTION_WORD, rd32(a + act::DEPTH));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    if (rd8(a + act::FACING) != 0) {
        wr32(a + act::VX, rd32(a + act::X) - 0x00500000u);
        wr16(a + act::MODE_TIMER, 0x0100);
        wr32(a + act::AHEIGHT, 0xFFFFFFF0u);
    } else {
        wr32(a + act::VX, rd32(a + act::X) + 0x00500000u);
        wr16(a + act::MODE_TIMER, 0xFF00);
        wr32(a + act::AHEIGHT, 16);
    }
    done(c);
}
SH2_ENTRY void st281_06099EF6(sh2_ctx *c) {
    stage_set(c, S_9EF6, false);
}
SH2_ENTRY void st281_06099F28(sh2_ctx *c) {
    stage_set(c, S_9F28, false);
}
SH2_ENTRY void st281_06099F64(sh2_ctx *c) {
    stage_set(c, S_9F64, false);
}
