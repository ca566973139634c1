// Kind C's movement check: the held pad word turned into the depth-plane change, the three actions of
// button 0x0002, the jump, the turns, the posture actions, walking and standing, each through GAME.BIN's
// starter by a jump (the starter returns to the check step). R14 is saved; from the continuation on it
// holds the action, R5 the held word and R6 the facing.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

void st222_060A0104(sh2_ctx *c);

namespace {

// The frame popped and the starter entered with R4 = the actor, PR as the caller left it.
void start(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, st222::SAVES_0609FFBA);
    GJUMP(c, starter);
}

// The facing looks away from the held direction: facing 0 with 0x0040, facing 1 with 0x0080.
bool turns(int32_t facing, uint32_t pad) {
    return (facing == 0 && (pad & 0x0040u)) || (facing == 1 && (pad & 0x0080u));
}

// Exactly one direction held, the one the facing looks to.
bool walks(int32_t facing, uint32_t pad) {
    return (facing == 1 && (pad & 0x00F0u) == 0x0040u) || (facing == 0 && (pad & 0x00F0u) == 0x0080u);
}

}  // namespace

// 0609FFBA: R4 = the actor. The first test that holds starts its action; none: the return.
SH2_ENTRY void st222_0609FFBA(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609FFBA);
    const uint32_t a = c->r[4];
    const uint32_t pad = rd16(a + act::HELD);
    const uint32_t action = rd8(a + act::ACTION);
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    const int32_t posture = (int32_t)rds8(a + act::CROUCH);
    if (pad & 0xA800u) return start(c, game::F_0606C25C);
    if (pad & 0x0002u) {
        if (pad & 0x0010u) return start(c, game::F_0606AE20);
        if (pad & 0x0020u) return start(c, game::F_0606AE7C);
        return start(c, game::F_0606ADC4);
    }
    if (action != 25 && (pad & 0x0010u)) return start(c, game::F_0606AB4E);
    if (action != 17 && posture == 0 && turns(facing, pad)) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return start(c, game::F_0606AAAC);
    }
    if (action != 19 && posture == 1 && turns(facing, pad)) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return start(c, game::F_0606AAF4);
    }
    if (action != 20 && posture == 0 && (pad & 0x0020u)) return start(c, game::F_0606AA5C);
    if (action == 21) goto done;
    if (posture == 1 && !(pad & 0x0020u)) return start(c, game::F_0606AA84);
    if (action == 16) {
        if (posture == 0 && walks(facing, pad)) return start(c, game::F_0606AB1C);
        goto done;
    }
    // The continuation 060A0104: the walk from action 1, the stop from the walk.
    c->r[5] = pad;
    c->r[6] = (uint32_t)facing;
    c->r[14] = action;
    st222_060A0104(c);
    return;
done:
    pop_saves(c, st222::SAVES_0609FFBA);
    RTS(c);
}
