// Characters 1 and 2's movement checks (the depth-plane change, the guard actions, the jump, the turns,
// the stance changes, the walk and the stand from the held pad word) and character 2's command
// recognisers. A movement check pushes R14 alone and ends in a tail call of the GAME.BIN setter it chose
// (R14 popped, R4 = the actor), or returns with R0 = the action byte.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

void st151_06099EC8(sh2_ctx *c);  // the check's end, a plain body other stages enter too

namespace {

constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

// The rules both movement checks open with: the depth-plane change, the guard actions, the jump. 0: none.
uint32_t opening(uint32_t held, uint32_t action) {
    if (held & 0xA800u) return game::F_0606C25C;
    if (held & 0x0002u)
        return (held & UP) ? game::F_0606AE20 : (held & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
    if (action != 25 && (held & UP)) return game::F_0606AB4E;
    return 0;
}

// A turn of the stance `stance` toward the held direction: the facing written, then `setter`; 0: none.
uint32_t turn(uint32_t a, uint32_t held, int32_t stance, uint32_t setter) {
    if ((int32_t)rds8(a + act::CROUCH) != stance) return 0;
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    if (facing == 0 && (held & DIR_1)) {
        wr8(a + act::FACING, 1);
        return setter;
    }
    if (facing == 1 && (held & DIR_0)) {
        wr8(a + act::FACING, 0);
        return setter;
    }
    return 0;
}

// The walk forward: exactly the direction bit of the facing held.
bool walks(uint32_t a, uint32_t held) {
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    return (facing == 0 && (held & DIRS) == DIR_0) || (facing == 1 && (held & DIRS) == DIR_1);
}

// R14 popped, then the setter with R4 = the actor.
void start(sh2_ctx *c, uint32_t a, uint32_t setter) {
    c->r[14] = pop(c);
    c->r[4] = a;
    GJUMP(c, setter);
}

// Character 1's check from its end (R14 = the action, R5 = the held word, R4 = the actor, R14 pushed):
// the stand out of the walk with no direction held, else the return with R0 = the action.
}  // namespace

// 06099D1E: character 1's movement check, R4 = the actor.
SH2_ENTRY void st151_06099D1E(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    const uint32_t held = rd16(a + act::HELD), action = rd8(a + act::ACTION);
    uint32_t to = opening(held, action);
    if (to == 0 && action != 17) to = turn(a, held, 0, game::F_0606AAAC);
    if (to == 0) {
        if (action != 19) to = turn(a, held, 1, game::F_0606AAF4);
        if (to == 0 && action != 20 && rds8(a + act::CROUCH) == 0 && (held & DOWN)) to = game::F_0606AA5C;
        if (to == 0 && action != 21) {
            if (rds8(a + act::CROUCH) == 1 && !(held & DOWN)) {
                to = game::F_0606AA84;
            } else if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0 && walks(a, held)) {
                to = game::F_0606AB1C;
            }
        }
    }
    if (to != 0) return start(c, a, to);
    c->r[14] = action;
    c->r[5] = held;
    st151_06099EC8(c);
}

// 0609AEAA: character 2's command recognisers, R4 = the actor: the standard slots, then its slots 8 and 9
// (the second by a tail call).
SH2_ENTRY void st151_0609AEAA(sh2_ctx *c) {
    push_saves(c, st151::SAVES_0609AEAA);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609AEB4u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609AEBEu, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st151::SAVES_0609AEAA);
    GJUMP(c, game::F_0606925C);
}

// 0609AECC: character 2's movement check, R4 = the actor. The walk toward -X goes through the shared
// tail 0609B03E (R2 = the walk's setter, R14 still pushed).
SH2_ENTRY void st151_0609AECC(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    const uint32_t held = rd16(a + act::HELD), action = rd8(a + act::ACTION);
    uint32_t to = opening(held, action);
    if (to == 0 && action != 17) to = turn(a, held, 0, game::F_0606AAAC);
    if (to == 0 && action != 19) to = turn(a, held, 1, game::F_0606AAF4);
    if (to == 0 && action != 20 && rds8(a + act::CROUCH) == 0 && (held & DOWN)) to = game::F_0606AA5C;
    if (to == 0 && action != 21 && rds8(a + act::CROUCH) == 1 && !(held & DOWN)) to = game::F_0606AA84;
    if (to == 0 && action == 16 && rds8(a + act::CROUCH) == 0) {
        const int32_t facing = (int32_t)rds8(a + act::FACING);
        if (facing == 0 && (held & DIRS) == DIR_0) {
            to = game::F_0606AB1C;
        } else if (facing == 1 && (held & DIRS) == DIR_1) {
            c->r[2] = game::F_0606AB1C;
            c->r[4] = a;
            GJUMP(c, st151::F_0609B03E);
        }
    }
    if (to == 0 && action == 22 && (held & DIRS) == 0) to = game::F_0606AA00;
    if (to != 0) return start(c, a, to);
    c->r[0] = action;
    c->r[14] = pop(c);
    RTS(c);
}
