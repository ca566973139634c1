// Fighter B: the decisions its check dispatch runs (ground movement, attacks, air moves). Its motion modes
// 26 to 29 are in guest/st081/s_fighter_b_modes.cpp; its action setters, command recognisers, special
// decision and frame routines (the check dispatch, the motion and reaction steps) are another stage's
// kind's, held through the module's map (guest/common/stage_held_kind_a_*.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

constexpr uint32_t DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

}  // namespace

// 0609D376: the ground-movement decision of actor R4: the first basic action that applies, by a tail
// call of its setter, or nothing.
SH2_ENTRY void st081_0609D376(sh2_ctx *c) {
    const sh2_saves &S = st081::SAVES_0609D376;
    push_saves(c, S);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[5] = rd16(c->r[4] + act::HELD);
    const uint32_t setter = stage_leaper_movement(c->r[4], c->r[14], c->r[5], rds8(c->r[4] + act::FACING));
    pop_saves(c, S);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}
// 0609D4C8: the walk test of an actor in action 16 or 1 (T = its stance is 0, R14 pushed): walking when
// the held directions are exactly the facing's; else nothing.
SH2_ENTRY void st081_0609D4C8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t dirs = rd16(a + act::HELD) & DIRS;
    const int32_t facing = rds8(a + act::FACING);
    const bool walk = c->t && ((facing == 0 && dirs == DIR_0) || (facing == 1 && dirs == DIR_1));
    pop_saves(c, st081::SAVES_0609D376);
    if (walk) {
        GJUMP(c, game::F_0606AB1C);
        return;
    }
    RTS(c);
}

namespace {

// The attack decision from its start and from 0609D5C0 (action 160 with result 1; R14 = the actor, R13 =
// 0, R11 = 1, the frame and its word pushed). The held directions are kept in the frame's word.
void attacks(sh2_ctx *c, bool at_160) {
    const sh2_saves &S = st081::SAVES_0609D526;
    uint32_t setter = 0;
    if (at_160) {
        setter = game::F_0606AF0C;
        goto plain;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto buttons;
        goto slot4;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st081::F_0609C7B2, 0x0609D562u);
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto yes;
    }
    if (rd8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st081::F_0609C7B2, 0x0609D57Au);
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto yes;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st081::F_0609C7E4, 0x0609D596u);
    wr8(c->r[14] + done_of(4), c->r[13]);
    goto yes;
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (!b1 && !b4) goto no;
    if (d == 0) {
        if (!b1) goto at_160_entry;
        setter = game::F_0606AF70;
    } else if (d == DIR_0 || d == DIR_1) {
        setter = b1 ? game::F_0606AFA2 : st081::F_0609C81E;
    } else if (d & DOWN) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    if (setter == st081::F_0609C81E) {
        c->r[4] = c->r[14];
        GCALL(c, st081::F_0609C81E, 0x0609D638u);
        stage_box_template(game::BOX_REQUEST, BOX_161);
        c->r[4] = c->r[14];
        c->r[5] = game::BOX_REQUEST;
        GCALL(c, game::F_0606E0E0, 0x0609D680u);
        goto yes;
    }
    goto plain;
at_160_entry:
    setter = game::F_0606AF0C;
plain:
    c->r[4] = c->r[14];
    GCALL(c, setter, setter == game::F_0606AF0C ? 0x0609D5C8u : 0x0609D62Au);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D526: the attack decision of actor R4: the dash (slots 2 and 3, not while dashing), the back hop
// (slot 4, not during it), then the newly pressed buttons by the held directions. R0 = 1 when an action
// was started, else 0.
SH2_ENTRY void st081_0609D526(sh2_ctx *c) {
    attacks(c, false);
}
SH2_ENTRY void st081_0609D5C0(sh2_ctx *c) {
    attacks(c, true);
}

namespace {

// The air decision from its start and from its two branches (0609D6D2 with held 0x20, 0609D718
// without; PR and the held word pushed): the guard bit held is action 60, else a newly pressed 0x0001
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
void air(sh2_ctx *c, int entry) {
    const sh2_saves &S = st081::SAVES_0609D69C;
    uint32_t setter = 0, p = 0;
    if (entry == 1) goto down;
    if (entry == 2) goto level;
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        setter = game::F_0606AED8;
        goto call;
    }
    if (rd32(c->r[15]) & DOWN) {
    down:
        p = rd16(c->r[4] + act::PRESSED);
        setter = (p & 0x0001u) ? game::F_0606B100 : (p & 0x0004u) ? game::F_0606B0DE : 0;
    } else {
    level:
        p = rd16(c->r[4] + act::PRESSED);
        setter = (p & 0x0001u) ? game::F_0606B100 : (p & 0x0004u) ? game::F_0606B0BC : 0;
    }
    if (setter == 0) {
        c->r[0] = 0;
        goto leave;
    }
call:
    GCALL(c, setter, 0x0609D734u);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st081_0609D69C(sh2_ctx *c) {
    air(c, 0);
}
SH2_ENTRY void st081_0609D6D2(sh2_ctx *c) {
    air(c, 1);
}
SH2_ENTRY void st081_0609D718(sh2_ctx *c) {
    air(c, 2);
}
