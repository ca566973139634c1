// The fighter kind's basic-move chooser, the check of bit 0x01: from the held buttons, the action, the
// facing and the stance it starts one of GAME.BIN's basic moves by a tail jump (the depth-plane change,
// the three actions of button 0x0002, the jump, the turns, the stance changes, the walk, standing), or
// returns without a change. R14 is pushed and holds the action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint32_t { UP = 0x10, DOWN = 0x20, LEFT = 0x40, RIGHT = 0x80, DIRS = 0xF0 };

// The turns: standing (the turn, unless already turning) and low (the low turn, unless already in it).
struct turn {
    uint32_t skip, stance, to;
};
const turn TURNS[] = {{17, 0, game::F_0606AAAC}, {19, 1, game::F_0606AAF4}};

// The starter the rules pick, 0 for none; a turn writes the new facing first.
uint32_t choose(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t p = rd16(a + act::HELD);
    const uint32_t action = c->r[14];
    const int32_t f = rds8(a + act::FACING);
    const uint32_t low = rd8(a + act::CROUCH);
    if (p & 0xA800u) return game::F_0606C25C;
    if (p & 0x0002u) return (p & UP) ? game::F_0606AE20 : (p & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
    if (action != 25 && (p & UP)) return game::F_0606AB4E;
    for (const turn &t : TURNS) {
        if (action == t.skip || low != t.stance) continue;
        if (f == 0 && (p & LEFT)) {
            wr8(a + act::FACING, 1);
            return t.to;
        }
        if (f == 1 && (p & RIGHT)) {
            wr8(a + act::FACING, 0);
            return t.to;
        }
    }
    if (action != 20 && low == 0 && (p & DOWN)) return game::F_0606AA5C;
    if (action == 21) return 0;
    if (low == 1 && !(p & DOWN)) return game::F_0606AA84;
    if ((action == 1 || action == 16) && low == 0 &&
        ((f == 0 && (p & DIRS) == RIGHT) || (f == 1 && (p & DIRS) == LEFT)))
        return game::F_0606AB1C;
    if (action == 22 && (p & DIRS) == 0) return game::F_0606AA00;
    return 0;
}

}  // namespace

SH2_ENTRY void st291_0609B17C(sh2_ctx *c) {
    push_saves(c, st291::SAVES_0609B17C);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    const uint32_t to = choose(c);
    pop_saves(c, st291::SAVES_0609B17C);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}
