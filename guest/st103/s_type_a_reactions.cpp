// The type A character's computer reactions: once a frame, while its control task runs and a nearest
// opponent exists, a success roll and then, against an opponent within 16.0 of its depth, at most one
// outcome from the distances, the two floors and random draws: a held direction with a pressed button
// (turned into a pure turn by GAME.BIN's facing check when the character faces away), a jump toward
// the opponent, or a completed command slot with a changed button.
//
// R14 = the character, R13 = the opponent, R12 = dx, R8 = dy (absolute X and height differences),
// R9 = 4, R10 = the facing check, R11 = 1; the word at R15 = the held direction toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, TO_LESS_X = 0x0040u, TO_MORE_X = 0x0080u;

enum reaction_entry : uint32_t {
    R_START = st103::F_0609FE48,
    R_DEPTH = 0x0609FE90u,        // R0 = 132 (the depth), R12 = dx, R8 = dy
    R_AIR = 0x0609FED0u,          // the air block
    R_JUMP_TOWARD = 0x0609FF02u,  // T = the character's X at or past the opponent's
};

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t dx(sh2_ctx *c) {
    return (int32_t)c->r[12];
}
int32_t dy(sh2_ctx *c) {
    return (int32_t)c->r[8];
}
// The side slot: 14 facing toward more X, 15 the other way.
uint32_t side_slot(sh2_ctx *c) {
    return rd8(c->r[14] + act::FACING) == 0 ? 14u : 15u;
}
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_0609FE48);
    RTS(c);
}
// A completed command slot and the changed word; no turn.
void command(sh2_ctx *c, uint32_t slot, uint32_t changed) {
    wr8(c->r[14] + done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    leave(c);
}

}  // namespace

// 0609FE48: the reactions of control record R4 (+8 the character, +16 its nearest opponent).
// 0609FE90: the depth difference from R0 = 132, with R12 = dx and R8 = dy; then the set-up of R9 to R11
// and the direction word, and the reactions.
// 0609FED0: the air block.
// 0609FF02: the jump toward the opponent (T = the character's X at or past the opponent's).
SH2_INNER(st103_type_a_reactions, st103::F_0609FE48, 0x0609FE90u, 0x0609FED0u, 0x0609FF02u)
void st103_type_a_reactions(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case R_START: break;
    case R_DEPTH: goto depth;
    case R_AIR: goto air;
    case R_JUMP_TOWARD: goto jump_toward;
    }
    push_saves(c, st103::SAVES_0609FE48);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FE58u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609FE6Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609FE8Au);
    c->r[8] = c->r[0];
    c->r[0] = act::DEPTH;
depth:
    GABS(c, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]), 0x0609FE9Cu);
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    wr32(c->r[15],
         (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? TO_MORE_X : TO_LESS_X);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;

    // Both on their floors.
    if (dx(c) > 0x800000 && dx(c) < 0xA00000) {
        GRANDOM(c, 0x0609FEF4u);
        if ((c->r[0] & 0xFu) == 0) {
            c->t = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X);
            goto jump_toward;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (dx(c) < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return leave(c);
    }
    GRANDOM(c, 0x0609FF2Cu);
    if ((c->r[0] & 0x3Fu) == 0) return command(c, side_slot(c), 0x1000);
    GRANDOM(c, 0x0609FF40u);
    if ((c->r[0] & 1u) != 0) {
        if (dx(c) < 0x300000)
            held = rd32(c->r[15]), pressed = 4;
        else if (dx(c) < 0x400000)
            held = 0, pressed = 1;
        else if (dx(c) < 0x500000)
            held = 0, pressed = 4;
        else if (dx(c) < 0x600000)
            held = rd32(c->r[15]), pressed = 1;
        else if (dx(c) < 0x800000)
            held = rd32(c->r[15]), pressed = 4;
        else if (dx(c) < 0x2000000) {
            if (dx(c) < 0x1000000) {
                GRANDOM(c, 0x0609FFB0u);
                if ((c->r[0] & 0xFu) == 0) return command(c, side_slot(c), 1);
            }
            GRANDOM(c, 0x0609FFC8u);
            if ((c->r[0] & 0xFu) == 0) return command(c, side_slot(c), 4);
            goto air;
        } else
            goto air;
    } else {
        if (dx(c) < 0x300000)
            held = DOWN, pressed = 1;
        else if (dx(c) < 0x500000)
            held = DOWN, pressed = 4;
        else if (dx(c) < 0x800000)
            return command(c, 10, 1);
        else if (dx(c) < 0x1000000) {
            GRANDOM(c, 0x0609FFF0u);
            if ((c->r[0] & 0xFu) == 0) return command(c, 10, 4);
            goto air;
        } else
            goto air;
    }
    goto press;

air:
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        if (dx(c) < 0x600000 && dy(c) < 0x600000) return command(c, 8, 1);
        if (dx(c) < 0x600000 && dy(c) < 0x800000) return command(c, 8, 4);
        if (dx(c) >= 0x600000 && dx(c) < 0x800000 && dy(c) < 0x800000) return command(c, 8, 4);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        held = DOWN;
        if (dx(c) < 0x400000 && dy(c) < 0x500000) {
            pressed = 1;
            goto press;
        }
        if (dx(c) < 0x400000 && dy(c) < 0x600000) {
            pressed = 4;
            goto press;
        }
        if (dx(c) >= 0x400000 && dx(c) < 0x800000 && dy(c) < 0x600000) {
            pressed = 4;
            goto press;
        }
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        held = 0;
        if (dx(c) < 0x400000 && dy(c) < 0x500000) {
            pressed = 1;
            goto press;
        }
        if (dx(c) < 0x400000 && dy(c) < 0x600000) {
            pressed = 4;
            goto press;
        }
        if (dx(c) >= 0x400000 && dx(c) < 0x600000 && dy(c) < 0x600000) {
            pressed = 4;
            goto press;
        }
    }
    return leave(c);

    // The held word and the pressed button, then the facing check.
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x060A0010u);
    return leave(c);

    // Up with the direction toward the opponent; no facing check.
jump_toward:
    wr16(c->r[14] + act::HELD, c->t ? (UP | TO_LESS_X) : (UP | TO_MORE_X));
    return leave(c);
}
