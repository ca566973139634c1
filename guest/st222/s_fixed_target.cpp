// The fixed target and the collapsing body, their small routines: the two action starters (the collapse,
// action 68 in mode 26; the destroyed state, action 114 in mode 17), the collapsing body's motion step,
// the fixed target's reaction step that holds it on its start position until its points run out; the
// set-up of the fixed target and the reaction step the collapsing body has not.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

void m_0krnl_0600440E(sh2_ctx *c);
void st032_060A4C16(sh2_ctx *c);

namespace {

constexpr uint32_t START_X = 216, START_HEIGHT = 224;

// A starter: R14 and PR pushed, the action fields reset and the motion cleared, the action and the mode,
// the stance and the carried word 0; R4 = the actor.
void start(sh2_ctx *c, uint32_t action, uint32_t mode, uint32_t base) {
    push_saves(c, st222::SAVES_060A5980);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, base + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, base + 0x12u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st222::SAVES_060A5980);
    RTS(c);
}

}  // namespace

// 060A5980: the collapse, action 68 in motion mode 26.
SH2_ENTRY void st222_060A5980(sh2_ctx *c) {
    start(c, 68, 26, 0x060A5980u);
}
// 060A5CC6: the fixed target's destroyed state, action 114 in motion mode 17.
SH2_ENTRY void st222_060A5CC6(sh2_ctx *c) {
    start(c, 114, 17, 0x060A5CC6u);
}

// 060A5C9C: the collapsing body's motion step: mode 26's collapse, any other mode GAME.BIN's step.
SH2_ENTRY void st222_060A5C9C(sh2_ctx *c) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? st222::F_060A59AC : game::F_0606943C);
}

// 060A5CB4: the collapsing body's reaction step, which only returns.
SH2_SAME(0x060A5CB4, m_0krnl_0600440E)

// 060A5F6C: the destroyed state's last pop of R14, running on into the set-up below.
SH2_ENTRY void st222_060A5F6C(sh2_ctx *c) {
    c->r[14] = pop(c);
    st032_060A4C16(c);
}
// 060A5F6E: the fixed target's set-up: its parameter block, scale 1.0, its position kept as the start.
SH2_SAME(0x060A5F6E, st032_060A4C16)

// 060A61C8: the fixed target's reaction step, R4 = the actor: the third point pair at 9999, the side
// restored, back on its start position while its points are not below 0; a hit below 0 starts the
// destroyed state by a jump. 060A61E0: the points' test (R2 = the points, R3 = -1).
namespace {
void fixed_reaction(sh2_ctx *c, bool at_test) {
    const uint32_t a = c->r[4];
    if (!at_test) {
        wr16(a + act::STUN_MAX, 9999);
        wr16(a + act::STUN, 9999);
        wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
        c->r[2] = (uint32_t)(int32_t)rds16(a + act::POINTS);
        c->r[3] = 0xFFFFFFFFu;
    }
    if ((int32_t)c->r[2] > (int32_t)c->r[3]) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st222::F_060A5CC6);
    RTS(c);
}
}  // namespace
SH2_ENTRY void st222_060A61C8(sh2_ctx *c) {
    fixed_reaction(c, false);
}
SH2_ENTRY void st222_060A61E0(sh2_ctx *c) {
    fixed_reaction(c, true);
}
