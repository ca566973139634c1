// The transforming kind's motion mode 32, the gauge move: at the first tick of animation frame 1 an
// effect object beside the actor (and sound 32) and a follower task linked to the actor, at the first
// tick of frame 4 a second effect object farther out on the other side, turned a quarter and living
// twice as long; at the animation's end the actor stands, or with its gauge below zero takes GAME.BIN's
// exhausted action. Frame: R14 to R8, PR, MACL and a local halfword (16 x the actor's third stat byte);
// R14 = the actor, R13 = the object being set up.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT_SIZE = 320, FIRST = 176, END = 528;
constexpr uint32_t STAT_SCALE = act::STATS + 2;  // u8: the effect objects' extra scale, 1/16 a point

enum entry : uint32_t {
    // 0609A936: motion mode 32, R4 = the actor.
    E_START = 0x0609A936u,
    // 0609AC00: the second effect object's last fields (R0 = 261, R13 = the object, R4 = the actor, R5 = the
    // object), the frame popped, then the stat bytes copied by a tail call.
    E_LAST_FIELDS = 0x0609AC00u,
};

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st212::SAVES_0609A936);
}

// A 320-byte object run by `handler` in R13 (0: none free).
#define OBJECT(c, handler, ret)                                                                              \
    do {                                                                                                     \
        GCALL_ARGS(c, k0::F_060094F4, (ret), OBJECT_SIZE);                                                   \
        GCALL_ARGS(c, k0::F_06009478, (ret) + 14, FIRST, END, (c)->r[0], (handler));                         \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

// An effect object's look and place: `reach` and `rise` scale the actor's X and height scales into the
// offsets, `sign` the facing's sign (-1 for facing 0, 1 for facing 1) times the X side.
void effect_fields(const sh2_ctx *c, int32_t sign, uint32_t reach, uint32_t rise, uint32_t life,
                   uint32_t angle) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, rd32(a + act::X) + (uint32_t)(sign * rds16(a + act::SCALE_X)) * reach);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * rise);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::COUNTER, life);
    wr16(o + obj::HEADING, angle);
    wr8(o + obj::BIT, rd8(a + act::BIT));
}

}  // namespace

SH2_INNER(st212_gauge_move, 0x0609A936u, 0x0609AC00u)
void st212_gauge_move(sh2_ctx *c, uint32_t at) {
    int32_t d = 0;
    if (at == E_LAST_FIELDS) goto last_fields;
    push_saves(c, st212::SAVES_0609A936);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], 16 * rd8(c->r[14] + STAT_SCALE));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        leave(c);
        GJUMP(c, to);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The first effect object, 8.0 behind the actor at unit scale.
        OBJECT(c, game::F_0607D306, 0x0609A97Cu);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609A996u);
            d = 2 * rds8(c->r[14] + act::FACING) - 1;
            effect_fields(c, d, 0x800, 0x6A00, 16, 0);
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609AA2Au, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609AA32u, 32u);
        }
        // The follower, linked to the actor while it lives.
        OBJECT(c, game::F_0607CBDA, 0x0609AA3Eu);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609AA5Au);
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::PARENT, a);
            wr16(o + obj::FRAME_TIMER, 54);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609AAB6u, c->r[14], c->r[13]);
        }
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) != 4) goto done;
    // The second effect object, 32.0 ahead at unit scale, a quarter turn, 32 frames.
    OBJECT(c, game::F_0607D306, 0x0609AAD0u);
    if (c->r[13] == 0) goto done;
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609AAEAu);
    d = 2 * rds8(c->r[14] + act::FACING) - 1;
    effect_fields(c, -d, 0x2000, 0x4C00, 32, 256);
    c->r[0] = act::SAVED_SIDE;
    c->r[4] = c->r[14], c->r[5] = c->r[13];
last_fields:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    leave(c);
    GJUMP(c, game::F_0606F434);

done:
    leave(c);
    RTS(c);
}

#undef OBJECT
