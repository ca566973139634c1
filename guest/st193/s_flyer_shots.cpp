// The flying fighter's shots, one sub-step each, R4 = the actor: the single shot from the air (a random
// steep angle on frame 2's first tick, with a flash at its start), the spray (a shot every fourth tick
// of frame 6, its angle swinging with the sweep counter +180) and the ground shot (frame 3's first
// tick). Each shot is a 320-byte object of task records 176 to 527 under GAME.BIN's object handler; a
// failed allocation skips the shot (the spray still sweeps). The air shots end in the flight, the
// ground shot in standing. The return points of the calls are chosen inside each routine; the air
// shots keep the angle's sine at R15 + 4 and its cosine at R15.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/s_object_blocks.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SINE = 4, COSINE = 0;

// The allocation of a shot object (into R14) and its five block set-ups; false when the routine ended
// (in a callee); R14 = 0 when no records are free.
bool blocks(sh2_ctx *c, uint32_t ret);
bool new_shot(sh2_ctx *c, uint32_t ret, bool counted, bool set_up = true) {
    if (!counted) {
        c->r[4] = 320;
        GCALL_BOOL(c, k0::F_060094F4, ret);
    }
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, ret + 0x0Au);
    c->r[14] = c->r[0];
    if (c->r[14] == 0 || !set_up) return true;
    return blocks(c, ret + 0x14u);
}

// The five block set-ups of the shot R14.
bool blocks(sh2_ctx *c, uint32_t ret) {
    return st193_object_blocks(c, c->r[14], ret);
}

// The angle's sine and cosine into the locals.
bool angle(sh2_ctx *c, uint32_t a, uint32_t ret) {
    c->r[4] = a;
    GCALL_BOOL(c, k0::F_06009764, ret);
    wr16(c->r[15] + SINE, c->r[0]);
    c->r[4] = a;
    GCALL_BOOL(c, k0::F_06009772, ret + 0x08u);
    wr16(c->r[15] + COSINE, c->r[0]);
    return true;
}

uint32_t sign(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}

// The shot's kind, action, motion mode and colour word, and its place ahead of and above the actor (R2 =
// the facing sign, R3 = the actor's +166).
void head(sh2_ctx *c, uint8_t action, uint8_t mode, uint16_t colour) {
    const uint32_t o = c->r[14], a = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, action);
    wr8(o + act::MOTION, mode);
    wr16(o + act::COLOUR, colour);
    wr32(o + act::X, rd32(a + act::X) - c->r[2] * c->r[3] * 0x1400u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x3800u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
}

void zeros(uint32_t o) {
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
}

void leave_single(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st193::SAVES_0609A5DC);
}

}  // namespace

// 0609EB22: the single shot (frame R14, R13, R12, PR, MACL and 8 bytes; R13 = the actor). 0609EBF0: the
// shot's fields past its block set-up (R14 = the shot, R2 = the facing sign, R3 = the actor's +166),
// the stats, sound 29 and the flash at its start by a tail jump.
SH2_INNER(st193_flyer_single_shot, 0x0609EB22u, 0x0609EBF0u)
void st193_flyer_single_shot(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609EBF0u) goto fields;
    push_saves(c, st193::SAVES_0609A5DC);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        leave_single(c);
        GJUMP(c, st193::F_0609E888);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        leave_single(c);
        RTS(c);
        return;
    }
    GCALL(c, k0::F_06012336, 0x0609EB4Au);
    if (!angle(c, (c->r[0] & 0x3Fu) | 0x140u, 0x0609EB56u)) return;
    if (!new_shot(c, 0x0609EB6Au, false)) return;
    if (c->r[14] == 0) {
        leave_single(c);
        RTS(c);
        return;
    }
    c->r[2] = sign(c->r[13]);
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE_X);
fields : {
    const uint32_t o = c->r[14], a = c->r[13];
    head(c, 7, 4, 96);
    wr32(o + act::VX, (uint32_t)rds16(c->r[15] + SINE) * 32u);
    wr32(o + act::VHEIGHT, 0u - (uint32_t)rds16(c->r[15] + COSINE) * 32u);
    zeros(o);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 64);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609EC8Au, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609EC92u, 29u);
    {
        const uint32_t o = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(o + act::X));
        wr32(q + 8, rd32(o + act::HEIGHT));
        wr32(q + 12, rd32(o + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
        wr16(q + 42, rd16(o + act::SCALE));
        wr8(q + 52, 16);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(o + act::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(o + act::FACING));
        wr16(q + 46, rd16(o + act::DEPTH_BIAS));
        c->r[4] = q;
    }
    leave_single(c);
    GJUMP(c, game::F_06077FFC);
}

namespace {

void leave_spray(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st193::SAVES_0609ED44);
}

// One spray shot (R13 = the actor): the angle swung by the sweep, the shot, sound 54, its fields and
// stats; then the sweep. False when the routine ended in a callee.
bool spray_shot(sh2_ctx *c) {
    c->r[4] = rd16(c->r[13] + act::MODE_TIMER) & 0x3FFu;
    GCALL_BOOL(c, k0::F_06009764, 0x0609ED7Au);
    const int32_t s = (int16_t)c->r[0];
    uint32_t a = 384u + (uint32_t)(s / 128);
    if (rd8(c->r[13] + act::FACING) != 0) a = 1024u - a;
    if (!angle(c, a, 0x0609EDA0u)) return false;
    if (!new_shot(c, 0x0609EDAEu, false, false)) return false;
    if (c->r[14] != 0) {
        c->r[4] = 54;
        GCALL_BOOL(c, k0::F_060082B4, 0x0609EDC2u);
        if (!blocks(c, 0x0609EDCAu)) return false;
        c->r[2] = sign(c->r[13]);
        c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE_X);
        head(c, 1, 10, 0x1860);
        const uint32_t v = (uint32_t)rds16(c->r[15] + SINE) * 5120u;
        c->r[1] = rd8(c->r[13] + act::FACING) != 0 ? 0u - v : v;
        c->r[0] = 256;
        GCALL_BOOL(c, k0::F_0601B6A0, 0x0609EE6Au);
        wr32(c->r[14] + act::VX, c->r[0]);
        c->r[1] = 0u - (uint32_t)rds16(c->r[15] + COSINE) * 5120u;
        c->r[0] = 256;
        GCALL_BOOL(c, k0::F_0601B6A0, 0x0609EE86u);
        wr32(c->r[14] + act::VHEIGHT, c->r[0]);
        zeros(c->r[14]);
        wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
        wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
        c->r[1] = (uint32_t)rds16(c->r[13] + act::SCALE) * 320u;
        c->r[0] = 256;
        GCALL_BOOL(c, k0::F_0601B6A0, 0x0609EEB6u);
        wr16(c->r[14] + act::SCALE, c->r[0]);
        wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
        wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
        c->r[4] = c->r[13];
        c->r[5] = c->r[14];
        GCALL_BOOL(c, game::F_0606F434, 0x0609EEDAu);
    }
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 32u);
    return true;
}

}  // namespace

// 0609ED44: the spray (frame R14, R13, PR, MACL and 8 bytes; R13 = the actor). 0609EF50: its end past
// the restores of MACL, PR and R13: R14 popped, then the flight (R4 = the actor).
SH2_INNER(st193_flyer_spray, 0x0609ED44u, 0x0609EF50u)
void st193_flyer_spray(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609EF50u) goto to_flight;
    push_saves(c, st193::SAVES_0609ED44);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::FRAME) == 6) {
        c->r[1] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x0609ED62u);
        if (c->r[0] == 0 && !spray_shot(c)) return;
    }
    if (rd8(c->r[13] + act::ANIM_END) != 1) {
        leave_spray(c);
        RTS(c);
        return;
    }
    c->r[4] = c->r[13];
    c->r[15] += 8;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[13] = pop(c);
to_flight:
    c->r[14] = pop(c);
    GJUMP(c, st193::F_0609E888);
}

namespace {

void leave_ground(sh2_ctx *c) {
    pop_saves(c, st193::SAVES_0609ED44);
}

}  // namespace

// 0609EF60: the ground shot (frame R14, R13, PR, MACL; R13 = the actor). 0609EFBA: the shot from its
// allocation on (R0 = the record count), its fields and stats, then sound 34 by a tail jump.
SH2_INNER(st193_flyer_ground_shot, 0x0609EF60u, 0x0609EFBAu)
void st193_flyer_ground_shot(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609EFBAu) goto allocate;
    push_saves(c, st193::SAVES_0609ED44);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        leave_ground(c);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 3 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        leave_ground(c);
        RTS(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609EF8Eu);
allocate:
    if (!new_shot(c, 0x0609EFBAu, true)) return;
    if (c->r[14] == 0) {
        leave_ground(c);
        RTS(c);
        return;
    }
    {
        const uint32_t o = c->r[14], a = c->r[13];
        const uint32_t s = rds16(a + act::SCALE);
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 10);
        wr8(o + act::MOTION, 35);
        wr16(o + act::COLOUR, 0x1880);
        wr32(o + act::X, rd32(a + act::X) - sign(a) * s * 0x2800u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - s * 0x4400u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, rd32(a + act::VX));
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::MOTION_WORD, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + obj::HEADING, 960);
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + act::SCALE, s + (uint32_t)((int32_t)s / 2));
        wr16(o + obj::LIFE, 64);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F08Au, c->r[13], c->r[14]);
    leave_ground(c);
    c->r[4] = 34;
    GJUMP(c, k0::F_060082B4);
}
