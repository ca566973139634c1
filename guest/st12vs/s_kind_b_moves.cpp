// Fighter kind B's command input, ground moves and movement requests: the recognisers it steps every
// frame, the held pad word turned into GAME.BIN's movement actions, and the dash requests of the
// command slots before its button table.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;  // the completed bytes the requests serve

// R14 popped, then the setter `fn` for the actor R4 as the tail call.
void set(sh2_ctx *c, uint32_t fn) {
    pop_saves(c, st12vs::SAVES_0609F078);
    GJUMP(c, fn);
}

// The movement requests' exit with an action started: R0 = 1, the frame popped.
void started(sh2_ctx *c) {
    c->r[0] = 1;
    pop_saves(c, st12vs::SAVES_0609F1EE);
    RTS(c);
}

// The hand-over to the button table (R14 the actor, R13 = 0, R5 the held word, R6 its direction group,
// the frame in place).
void buttons(sh2_ctx *c) {
    c->r[12] = c->r[6] & 0xFFFFu;
    c->r[0] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = 4;
    GJUMP(c, st12vs::F_0609F282);
}

}  // namespace

// 0609EFEE: kind B's command recognisers: GAME.BIN's standard slots, then slots 8 to 11 with the
// kind's command tables.
SH2_ENTRY void st12vs_0609EFEE(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609EFEE);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609EFF8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F004u, c->r[14], game::CMD_A_SLOT8, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F010u, c->r[14], game::KIND_A_SLOT8, 9u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F01Cu, c->r[14], game::KIND_A_SLOT12, 10u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F028u, c->r[14], game::KIND_A_SLOT13, 11u);
    pop_saves(c, st12vs::SAVES_0609EFEE);
    RTS(c);
}

// 0609F078: kind B's ground moves for actor R4 (R14 = its action while it runs): the depth-plane change,
// the three held-button actions, the jump, the turns, the crouch and the rise, the walk and the stop;
// at most one a call, its setter the tail call.
SH2_ENTRY void st12vs_0609F078(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609F078);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t pad = rd16(a + act::HELD), dirs = pad & 0x00F0u;
    const uint8_t crouched = rd8(a + act::CROUCH), facing = rd8(a + act::FACING);
    if (pad & 0xA800u) return set(c, game::F_0606C25C);
    if (pad & 0x0002u) {
        if (pad & 0x0010u) return set(c, game::F_0606AE20);
        if (pad & 0x0020u) return set(c, game::F_0606AE7C);
        return set(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (pad & 0x0010u)) return set(c, game::F_0606AB4E);
    if (c->r[14] != 17 && crouched == 0) {
        if (facing == 1 && (pad & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return set(c, game::F_0606AAAC);
        }
        if (facing == 0 && (pad & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return set(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && crouched == 1) {
        if (facing == 1 && (pad & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return set(c, game::F_0606AAF4);
        }
        if (facing == 0 && (pad & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return set(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20) {
        if (crouched == 0 && (pad & 0x0020u)) return set(c, game::F_0606AA5C);
        if (c->r[14] == 21) goto stop;
    }
    if (crouched == 1 && (pad & 0x0020u) == 0) return set(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && crouched == 0 &&
        ((facing == 1 && dirs == 0x0040u) || (facing == 0 && dirs == 0x0080u)))
        return set(c, game::F_0606AB1C);
stop:
    if (c->r[14] == 22 && dirs == 0) return set(c, game::F_0606AA00);
    pop_saves(c, st12vs::SAVES_0609F078);
    RTS(c);
}

// 0609F1EE: kind B's movement requests for actor R4: the dash on of slots 2 and 3 (out of action 23),
// the back hop of slot 4 (out of action 24), each consumed with R0 = 1; else on to the button table.
SH2_ENTRY void st12vs_0609F1EE(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609F1EE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[5] = rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[5] & 0x00F0u;
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (rds8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609E7D2, 0x0609F210u);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return started(c);
        }
        if (rds8(c->r[14] + SLOT3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609E7D2, 0x0609F244u);
            wr8(c->r[14] + SLOT3, c->r[13]);
            return started(c);
        }
        if (c->r[11] == 24) return buttons(c);
    }
    if (rds8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609E804, 0x0609F262u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return started(c);
    }
    c->r[5] = rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[5] & 0x00F0u;
    buttons(c);
}
// 0609F224: the movement requests' exit with an action started, entered by a jump: R0 = 1, PR, R11, R12,
// R13 and R14 popped, return.
SH2_ENTRY void st12vs_0609F224(sh2_ctx *c) {
    started(c);
}
