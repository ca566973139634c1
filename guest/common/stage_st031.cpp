// Routines of the third area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st011/st011.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// The reaction each pending reaction value hands on to (0: none); 24 and 25 depend on the points.
uint32_t reaction_of(uint32_t r, int32_t points) {
    switch (r) {
    case 2:
    case 4:
    case 6:
    case 8: return game::F_0606B5B4;
    case 3:
    case 5:
    case 7:
    case 9: return game::F_0606B69C;
    case 10: return game::F_0606B786;
    case 11: return game::F_0606B7E8;
    case 12:
    case 22:
    case 254: return game::F_0606B826;
    case 13:
    case 23:
    case 255: return game::F_0606B908;
    case 14: return game::F_0606BCC8;
    case 15: return game::F_0606BD60;
    case 16:
    case 17: return game::F_0606BE0A;
    case 18:
    case 19: return game::F_0606BE90;
    case 20: return game::F_0606B9F0;
    case 21: return game::F_0606BA8C;
    case 24: return points < 0 ? game::F_0606B826 : game::F_0606BC82;
    case 25: return points < 0 ? game::F_0606B908 : game::F_0606BC82;
    default: return 0;
    }
}

}  // namespace

// 0609959C: the set-up of kind E for actor R4: its parameter block, scale 1.0.
void st031_0609959C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_06093C0C);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

// 0609B9C4: the set-up of the first own kind for actor R4: its parameter block, scale 1.0.
void st031_0609B9C4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609354C);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

// 0609BA6A: the command recognisers of the first own kind: GAME.BIN's standard slots, by a tail jump
// with the registers as received.
void st031_0609BA6A(sh2_ctx *c) {
    GJUMP(c, game::F_0606CE6E);
}

// 0609C260: the set-up of the second own kind for actor R4: its parameter block, scale 1.0.
void st031_0609C260(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060935CC);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

// 0609C3CC: the end of the second kind's movement check from the walk test on, under its frame of R14
// (the caller's): R14 = the action, R5 = the held word, R6 = the facing, T = (the facing is 0). In the
// actions 16 and 1 the one direction of the facing alone is the walk; in the walk 22 no direction is
// the stop; the frame popped, the setter by a tail jump.
void st031_0609C3CC(sh2_ctx *c) {
    constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;
    uint32_t setter = 0;
    if (c->r[14] == 16 || c->r[14] == 1) {
        if (c->t && (c->r[5] & DIRS) == DIR_0) setter = game::F_0606AB1C;
        if ((int32_t)c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1) setter = game::F_0606AB1C;
    } else if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
    }
    c->r[14] = pop(c);
    if (setter) GJUMP(c, setter);
    RTS(c);
}

// 0609C52A: the reaction step of the second own kind: every pending reaction is GAME.BIN's, by a tail
// jump with the registers as received.
void st031_0609C52A(sh2_ctx *c) {
    GJUMP(c, game::F_06069540);
}

// 0609C624: the end of the second kind's leap attack setters, under their frame of R14 (the actor) and
// PR: the height acceleration from R2, the frame popped, then the facing from the held pad by a tail
// jump.
void st031_0609C624(sh2_ctx *c) {
    c->r[0] = act::AHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_060995AA);
    GJUMP(c, game::F_0606C66E);
}

// 0609C68C: motion mode 26 of actor R4, the leap: X by the speed along the facing, the height speed by
// its acceleration and the height by the speed; past the floor the landing, by a tail jump.
void st031_0609C68C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

// 0609CAE0: the reaction step of actor R4: the stun words at 9999, then the kind's knock-back for the
// pending reaction by a tail jump (24 and 25 by the points), or nothing.
void st031_0609CAE0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    c->r[1] = (uint32_t)(int32_t)rds16(a + act::POINTS);
    c->r[0] = rd8(a + act::REACTION);
    const uint32_t to = reaction_of(c->r[0], (int32_t)c->r[1]);
    if (to) GJUMP(c, to);
    RTS(c);
}

// 0609BB1C: the upright turn toward smaller X inside a routine that pushed R14 only: the facing of actor
// R4 from R3, R14 popped, then the turn by a tail jump.
void st031_0609BB1C(sh2_ctx *c) {
    wr8(c->r[4] + act::FACING, c->r[3]);
    pop_saves(c, st011::SAVES_0609BA70);
    GJUMP(c, game::F_0606AAAC);
}

// 0609BB5A: the low-stance turn, the facing written already: R14 popped, then the turn by a tail jump.
void st031_0609BB5A(sh2_ctx *c) {
    pop_saves(c, st011::SAVES_0609BA70);
    GJUMP(c, game::F_0606AAF4);
}

// 0609D104: the turn check of actor R4: outside action 17 and the low stance, a held direction against
// the facing turns it (the facing written first) by a tail jump.
void st031_0609D104(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ACTION) != 17 && rd8(a + act::CROUCH) == 0) {
        const uint32_t facing = rd8(a + act::FACING), held = rd16(a + act::HELD);
        if (facing == 0 && (held & 0x0040u)) {
            wr8(a + act::FACING, 1);
            GJUMP(c, game::F_0606AAAC);
        }
        if (facing == 1 && (held & 0x0080u)) {
            wr8(a + act::FACING, 0);
            GJUMP(c, game::F_0606AAAC);
        }
    }
    RTS(c);
}
