// The special actor kind's shot-firing motion cases: each plays an attack animation and fires on the
// first tick of one of its frames a 320-byte shot under one of GAME.BIN's shot handlers; at the end of
// the animation the actor goes back to standing (or crouching). A shot whose records are not free is
// skipped with everything that belongs to it. R13 the actor, R14 the shot.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/special.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S_ONE = st082::SAVES_0609F1C6;   // cases 2, 10 and 11
const sh2_saves &S_PAIR = st082::SAVES_0609F2FC;  // case 3
const sh2_saves &S_DART = st082::SAVES_0609F6EC;  // case 8

constexpr uint32_t LIFE = 182;  // s16 the shot's lifetime

// Case 2's and case 3's shot from its height on (X written), up to its scale; `vx` its X speed.
void orb_rest(uint32_t a, uint32_t p, uint32_t vx) {
    wr32(p + act::HEIGHT, sp_above(a, 0x3000u));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(p + off, 0);
    wr32(p + act::VX, vx);
    wr32(p + act::MOTION_WORD, 32);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::SCALE, rd16(a + act::SCALE));
}
// Case 2's and case 3's shot: `side` = +1 in front, -1 behind.
void orb(uint32_t a, uint32_t p, uint32_t side, uint32_t vx) {
    wr16(p + LIFE, 32);
    wr8(p + act::KIND, 0);
    wr8(p + act::MOTION, 28);
    wr8(p + act::BOX_PAT, 4);
    wr16(p + act::COLOUR, 0x1850);
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    wr32(p + act::X, rd32(a + act::X) - side * (s * (uint32_t)rds16(a + act::SCALE_X)) * 0x2000u);
    orb_rest(a, p, vx);
}

}  // namespace

// Case 2 from its entries: its head, the block services from the third (R14 the shot), the fields from
// the height.
// 0609F1C6: one shot 32.0 in front and 48.0 up, at rest, on frame 2's first tick.
// 0609F224: the shot's block services from the third on, then its fields.
// 0609F282: the shot's fields from its height on (its X written).
SH2_INNER(st082_case2, 0x0609F1C6u, 0x0609F224u, 0x0609F282u)
void st082_case2(sh2_ctx *c, uint32_t from) {
    if (from == 0x0609F224u) goto clear;
    if (from == 0x0609F282u) goto rest;
    push_saves(c, S_ONE);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_ONE, c->r[13], game::F_0606AA00);
        return;
    }
    if (!sp_at(c->r[13], 2, 0)) goto out;
    SP_NEW_CHILD(c, game::F_0607C074, 0x0609F1F4u, 0x0609F200u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    SP_CLEAR_FROM(c, c->r[14], 0, 0x0609F20Au);
    orb(c->r[13], c->r[14], 1, 0);
    goto out;
clear:
    SP_CLEAR_FROM(c, c->r[14], 2, 0x0609F20Au);
    orb(c->r[13], c->r[14], 1, 0);
    goto out;
rest:
    orb_rest(c->r[13], c->r[14], 0);
out:
    pop_saves(c, S_ONE);
    RTS(c);
}

namespace {

// Case 3's second shot, behind the actor at -4.0 (R13 the actor).
void pair_second(sh2_ctx *c) {
    SP_NEW_CHILD(c, game::F_0607C074, 0x0609F41Au, 0x0609F426u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        SP_CLEAR_FROM(c, c->r[14], 0, 0x0609F430u);
        orb(c->r[13], c->r[14], 0xFFFFFFFFu, 0xFFFC0000u);
    }
    pop_saves(c, S_PAIR);
    RTS(c);
}
}  // namespace

// Case 3 from its entries: its head, the frame test (R13 the actor), the first shot's fields from its
// height (R14 the first shot).
// 0609F2FC: the mirrored pair on frame 2's first tick: one in front moving at 4.0, one behind at -4.0
// (each tried whatever became of the other).
// 0609F328: the pair's frame test on (frame pushed, R13 the actor).
// 0609F392: the first shot's fields from its height on, then the second shot.
SH2_INNER(st082_case3, 0x0609F2FCu, 0x0609F328u, 0x0609F392u)
void st082_case3(sh2_ctx *c, uint32_t from) {
    if (from == 0x0609F328u) goto test;
    if (from == 0x0609F392u) goto rest;
    push_saves(c, S_PAIR);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_PAIR, c->r[13], game::F_0606AA00);
        return;
    }
test:
    if (!sp_at(c->r[13], 2, 0)) {
        pop_saves(c, S_PAIR);
        RTS(c);
        return;
    }
    SP_NEW_CHILD(c, game::F_0607C074, 0x0609F32Eu, 0x0609F33Au);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        SP_CLEAR_FROM(c, c->r[14], 0, 0x0609F344u);
        orb(c->r[13], c->r[14], 1, 0x00040000u);
    }
    pair_second(c);
    return;
rest:
    orb_rest(c->r[13], c->r[14], 0x00040000u);
    pair_second(c);
}

namespace {

// Case 8's flash at the shot R14 from the request's +50 on, then GAME.BIN's spawn by a jump.
void dart_flash_tail(sh2_ctx *c) {
    const uint32_t p = c->r[14], s = game::SPAWN_REQUEST;
    wr16(s + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(s + 55, rd8(p + act::FACING));
    wr16(s + 46, rd16(p + act::DEPTH_BIAS));
    pop_saves(c, S_DART);
    c->r[4] = s;
    GJUMP(c, game::F_06077FFC);
}
// Case 8 from its sound on (R13 the actor, R14 the shot, set up): sound 29, then the flash request
// (its +0, +40, +44 and +48 as the last user left them).
void dart_sound(sh2_ctx *c) {
    GCALL_ARGS(c, k0::F_060082B4, 0x0609FAC0u, 29u);
    const uint32_t p = c->r[14], s = game::SPAWN_REQUEST;
    wr32(s + 4, rd32(p + act::X));
    wr32(s + 8, rd32(p + act::HEIGHT));
    wr32(s + 12, rd32(p + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, rd16(p + act::SCALE));
    wr8(s + 52, 16);
    wr8(s + 54, 0);
    dart_flash_tail(c);
}

// Case 11's shot from its scale on (R13 the actor, R14 the shot).
void spark_from_scale(sh2_ctx *c) {
    const uint32_t a = c->r[13], p = c->r[14];
    wr16(p + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4) * 3u);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
        wr32(p + off, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    sp_marks(a, p);
    pop_saves(c, S_ONE);
    RTS(c);
}
// Case 11's shot from its X on (R13 the actor, R14 the shot).
void spark_from_x(sh2_ctx *c) {
    const uint32_t a = c->r[13], p = c->r[14];
    wr32(p + act::X, sp_front(a, (uint32_t)rds16(a + act::SCALE), 0x5000u));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, 0x00040000u);
    wr8(p + act::FRAME_LEN, 6);
    wr16(p + LIFE, 256);
    spark_from_scale(c);
}

}  // namespace

// 0609F942: on frame 1's first tick a shot 36.0 in front and 50.0 up moving away at 4.0 and slowing,
// owned, with the actor's stat bytes; then sound 29 and a flash at the shot through GAME.BIN's spawn.
SH2_ENTRY void st082_0609F942(sh2_ctx *c) {
    push_saves(c, S_DART);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_DART, c->r[13], game::F_0606AA00);
        return;
    }
    if (!sp_at(c->r[13], 1, 0)) {
        pop_saves(c, S_DART);
        RTS(c);
        return;
    }
    SP_NEW_CHILD(c, game::F_0607B5EA, 0x0609F98Au, 0x0609F996u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S_DART);
        RTS(c);
        return;
    }
    SP_CLEAR_FROM(c, c->r[14], 0, 0x0609F9A2u);
    const uint32_t a = c->r[13], p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 7);
    wr8(p + act::MOTION, 5);
    wr16(p + act::COLOUR, 64);
    wr32(p + act::X, sp_front_x(a, 0x2400u));
    wr32(p + act::HEIGHT, sp_above(a, 0x3200u));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, rd8(a + act::FACING) != 0 ? 0xFFFC0000u : 0x00040000u);
    wr32(p + act::VDEPTH, 0);
    wr32(p + act::VHEIGHT, 0);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + off, 0x00008000u);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr16(p + LIFE, 64);
    sp_marks(a, p);
    wr32(p + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609FAB8u, a, p);
    dart_sound(c);
}
// 0609FAB8: the shot set up: sound 29 and the flash.
SH2_ENTRY void st082_0609FAB8(sh2_ctx *c) {
    dart_sound(c);
}
// 0609FAF8: the flash request from its +50 on (its place, speeds, scale, action and +54 written).
SH2_ENTRY void st082_0609FAF8(sh2_ctx *c) {
    dart_flash_tail(c);
}

// 0609FC6A: on frame 2's first tick a shot 80.0 in front at the actor's height, at rest, with the
// actor's stat bytes (no owner); then sound 31. At the animation's end crouching.
SH2_ENTRY void st082_0609FC6A(sh2_ctx *c) {
    push_saves(c, S_ONE);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_ONE, c->r[13], game::F_0606AA36);
        return;
    }
    if (sp_at(c->r[13], 2, 0)) {
        SP_NEW_CHILD(c, game::F_0607C074, 0x0609FC98u, 0x0609FCA4u);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            SP_CLEAR_FROM(c, c->r[14], 0, 0x0609FCAEu);
            const uint32_t a = c->r[13], p = c->r[14];
            wr16(p + LIFE, 257);
            wr16(p + act::MODE_TIMER, 64);
            wr8(p + act::KIND, 0);
            wr8(p + act::MOTION, 21);
            wr8(p + act::BOX_PAT, 2);
            wr16(p + act::COLOUR, 0x1850);
            wr32(p + act::X, sp_front_x(a, 0x5000u));
            wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(p + act::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX}) wr32(p + off, 0);
            wr32(p + act::MOTION_WORD, 8);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + act::SCALE, rd16(a + act::SCALE));
            sp_marks(a, p);
            GCALL_ARGS(c, game::F_0606F434, 0x0609FD94u, a, p);
            pop_saves(c, S_ONE);
            c->r[4] = 31;
            GJUMP(c, k0::F_060082B4);
            return;
        }
    }
    pop_saves(c, S_ONE);
    RTS(c);
}

// 0609FDC2: on frame 2's first tick a shot 80.0 in front by the scale word at the actor's height,
// moving at 4.0 whatever the facing, at three quarters of the actor's scale; no owner, no stat bytes,
// no sound. At the animation's end crouching.
SH2_ENTRY void st082_0609FDC2(sh2_ctx *c) {
    push_saves(c, S_ONE);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_ONE, c->r[13], game::F_0606AA36);
        return;
    }
    if (sp_at(c->r[13], 2, 0)) {
        SP_NEW_CHILD(c, game::F_0607BA42, 0x0609FDF0u, 0x0609FDFCu);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            SP_CLEAR_FROM(c, c->r[14], 0, 0x0609FE06u);
            const uint32_t p = c->r[14];
            wr8(p + act::KIND, 0);
            wr8(p + act::ACTION, 71);
            wr8(p + act::MOTION, 6);
            wr16(p + act::COLOUR, 0x1840);
            spark_from_x(c);
            return;
        }
    }
    pop_saves(c, S_ONE);
    RTS(c);
}
// 0609FE90: the shot's fields from its X on (its bytes and colour written).
SH2_ENTRY void st082_0609FE90(sh2_ctx *c) {
    spark_from_x(c);
}
// 0609FED0: the shot's fields from its scale on.
SH2_ENTRY void st082_0609FED0(sh2_ctx *c) {
    spark_from_scale(c);
}
// 0609FF02: the shot's facing, depth bias and contact marks.
SH2_ENTRY void st082_0609FF02(sh2_ctx *c) {
    const uint32_t a = c->r[13], p = c->r[14];
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    sp_marks(a, p);
    pop_saves(c, S_ONE);
    RTS(c);
}
