// Kind B's command recognisers and input handlers, R4 = the actor: the recognisers (GAME.BIN's standard
// slots and the kind's slots 8 and 9), the command dash (action 216 from slot 8 or 9), the ground attacks
// (the dashes and the back hop from the standard slots 2 to 4, else the attacks by the newly pressed buttons
// and the held directions) and the air attacks; the handlers give R0 = 1 when they started an action. R14
// and PR pushed; R14 = the actor. The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;
constexpr uint32_t SLOT2 = act::COMMANDS + 4 * 2 + 2, SLOT3 = act::COMMANDS + 4 * 3 + 2,
                   SLOT4 = act::COMMANDS + 4 * 4 + 2, SLOT8 = act::COMMANDS + 4 * 8 + 2,
                   SLOT9 = act::COMMANDS + 4 * 9 + 2;

void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, S);
    RTS(c);
}

// A completed slot's move: the facing (`facing` < 0: left), the setter, the flag cleared; R0 = 1.
void slot_move(sh2_ctx *c, uint32_t slot, int facing, uint32_t setter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    GCALL_ARGS(c, setter, ret, c->r[14]);
    wr8(c->r[14] + slot, 0);
    leave(c, 1);
}

// One setter, then R0 = 1; action 161 then registers its attack box.
void attack(sh2_ctx *c, uint32_t setter, uint32_t ret, bool box) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (box) {
        constexpr uint32_t B = game::BOX_REQUEST;
        static constexpr uint16_t FIELDS[] = {8, 0xFFE2u, 0, 32, 4, 8, 0, 0, 0};
        wr8(B + 4, 184);
        wr8(B + 5, 26);
        for (uint32_t k = 0; k < 9; ++k) wr16(B + 6 + 2 * k, FIELDS[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609EBE6u, c->r[14], B);
    }
    leave(c, 1);
}

// The ground attacks by the buttons (step 3 on).
void ground_buttons(sh2_ctx *c) {
    const uint32_t h = rd16(c->r[14] + act::HELD), n = rd16(c->r[14] + act::PRESSED), d = h & 0xF0u;
    if (d == 0) {
        if (n & 1) return attack(c, game::F_0606AF70, 0x0609EB3Cu, false);
        if (n & 4) return attack(c, game::F_0606AF0C, 0x0609EB48u, false);
    } else if (d == 0x80 || d == 0x40) {
        if (n & 1) return attack(c, game::F_0606AFA2, 0x0609EB62u, false);
        if (n & 4) return attack(c, game::F_0606AF3E, 0x0609EB6Eu, true);
    } else if (d == 0x20) {
        if (n & 1) return attack(c, game::F_0606B058, 0x0609EB88u, false);
        if (n & 4) return attack(c, st211::F_0609E6B4, 0x0609EB94u, false);
    }
    if (h & 0x0020u) {
        if (n & 1) return attack(c, st211::F_0609E724, 0x0609EBFEu, false);
        if (n & 4) return attack(c, st211::F_0609E75C, 0x0609EC0Au, false);
    }
    leave(c, 0);
}

}  // namespace

// 0609E918: the command recognisers.
SH2_ENTRY void st211_0609E918(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609E924u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609E92Eu, c->r[14], 0x06092E1Eu, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609E938u, c->r[14], 0x06092E42u, 9u);
    pop_saves(c, S);
    RTS(c);
}

// 0609EC98: the command dash, slot 8 before slot 9.
SH2_ENTRY void st211_0609EC98(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + SLOT8) == 1) return slot_move(c, SLOT8, 0, st211::F_0609E79A, 0x0609ECB0u);
    if (rd8(c->r[14] + SLOT9) == 1) return slot_move(c, SLOT9, 1, st211::F_0609E79A, 0x0609ECCAu);
    leave(c, 0);
}

// 0609EAA6: the ground attacks. The dashes wait while dashing; the back hop waits while hopping.
SH2_ENTRY void st211_0609EAA6(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        if (rd8(c->r[14] + SLOT2) == 1) return slot_move(c, SLOT2, 0, st211::F_0609E5DE, 0x0609EAC4u);
        if (rd8(c->r[14] + SLOT3) == 1) return slot_move(c, SLOT3, 1, st211::F_0609E5DE, 0x0609EADEu);
        if (a == 24) return ground_buttons(c);
    }
    if (rd8(c->r[14] + SLOT4) == 1) return slot_move(c, SLOT4, -1, st211::F_0609E614, 0x0609EAF4u);
    ground_buttons(c);
}

// 0609EC26: the air attacks, by down held and the newly pressed button.
SH2_ENTRY void st211_0609EC26(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const bool down = (rd16(c->r[14] + act::HELD) & 0x0020u) != 0;
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (n & 1) return attack(c, down ? game::F_0606B122 : game::F_0606B100, 0x0609EC4Au, false);
    if (n & 4) return attack(c, down ? game::F_0606B0DE : game::F_0606B0BC, 0x0609EC62u, false);
    leave(c, 0);
}
