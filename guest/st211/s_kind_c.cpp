// Kind C's per-frame routines and its own setters, R4 = the actor: the checks (the movement, ground-attack
// and air-attack handlers by the check flags, none while a reaction is pending; a started ground attack ends
// them), the movement handler (GAME.BIN's setters as tail calls with R14 popped), the ground attacks (the
// special moves of the standard slots 2 to 4, else the attacks by the newly pressed buttons), the air
// attacks, the request check (actions 46 and 218 from slots 1 and 11), the motion step (GAME.BIN's, then
// the checks again when asked), the reaction step and the setters of actions 23 and 24; the handlers give
// R0 = 1 when they started an action. The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609C058: the landing's floor line (its head 0609C036 is held from guest/common): the height on the
// floor, the stance and the carried speed 0, then the frame popped.
SH2_SAME(0x0609C058, st211_0609C058)
// 0609C0CE: the command recognisers, GAME.BIN's standard slots by a jump.
SH2_SAME(0x0609C0CE, st031_0609BA6A)
// 0609C24C: the movement handler's walk for facing 1, else its stop, else its return (R14 popped).
SH2_SAME(0x0609C24C, st122_060A2F40)
// 0609C430: a started attack's exit: the local dropped, PR popped, R0 = 1.
SH2_SAME(0x0609C430, vs_060A5098)
// 0609C492: the request check's exit with nothing started: R0 = 0, PR and R14 popped.
SH2_SAME(0x0609C492, vs_060A0BFA)

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;
constexpr uint32_t SLOT1 = act::COMMANDS + 4 * 1 + 2, SLOT2 = act::COMMANDS + 4 * 2 + 2,
                   SLOT3 = act::COMMANDS + 4 * 3 + 2, SLOT4 = act::COMMANDS + 4 * 4 + 2,
                   SLOT11 = act::COMMANDS + 4 * 11 + 2;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// ---- The movement handler: R4 = the actor, R5 = the held word, R14 = the action, R6 = the facing, R2 =
// the stance; the caller's R14 pushed.

void move_start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}
bool stance(sh2_ctx *c, uint32_t v) {
    return (c->r[2] & 0xFFu) == v;
}
void move_turn(sh2_ctx *c, uint32_t to, uint32_t setter) {
    wr8(c->r[4] + act::FACING, to);
    move_start(c, setter);
}

void move_rules(sh2_ctx *c) {
    const uint32_t p = c->r[5], a = c->r[14];
    const int32_t f = (int32_t)c->r[6];
    if (p & 0xA800u) return move_start(c, game::F_0606C25C);
    if (p & 0x0002u)
        return move_start(c, (p & 0x0010u)   ? game::F_0606AE20
                             : (p & 0x0020u) ? game::F_0606AE7C
                                             : game::F_0606ADC4);
    if (a != 25 && (p & 0x0010u)) return move_start(c, game::F_0606AB4E);
    if (a != 17) {
        if (stance(c, 0)) {
            if (f == 0 && (p & 0x0040u)) return move_turn(c, 1, game::F_0606AAAC);
            if (f == 1 && (p & 0x0080u)) return move_turn(c, 0, game::F_0606AAAC);
        }
        if (a == 19) goto crouch;
    }
    if (stance(c, 1)) {
        if (f == 0 && (p & 0x0040u)) return move_turn(c, 1, game::F_0606AAF4);
        if (f == 1 && (p & 0x0080u)) return move_turn(c, 0, game::F_0606AAF4);
    }
    if (a == 20) goto stand;
crouch:
    if (stance(c, 0) && (p & 0x0020u)) return move_start(c, game::F_0606AA5C);
    if (a == 21) goto back;
stand:
    if (stance(c, 1) && (p & 0x0020u) == 0) return move_start(c, game::F_0606AA84);
    if ((a == 16 || a == 1) && stance(c, 0)) {
        if (f == 0 && (p & 0x00F0u) == 0x0080u) return move_start(c, game::F_0606AB1C);
        return st122_060A2F40(c);
    }
    if (a == 22 && (p & 0x00F0u) == 0) return move_start(c, game::F_0606AA00);
back:
    c->r[14] = pop(c);
    RTS(c);
}

// ---- The ground attacks: frame R14, R13, R12, PR and the two halfword locals (the held word at R15, its
// direction group at R15 + 2); R13 = 0, R12 = 1.

constexpr sh2_saves GS = st211::SAVES_0609B84C;

void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, GS);
    RTS(c);
}

// A completed slot's special move: the facing (`facing` < 0: left), the setter, the flag cleared.
void special(sh2_ctx *c, uint32_t slot, int facing, uint32_t setter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    GCALL_ARGS(c, setter, ret, c->r[14]);
    wr8(c->r[14] + slot, c->r[13]);
    ground_leave(c, c->r[12]);
}

void ground_attack(sh2_ctx *c, uint32_t setter, uint32_t ret, bool box) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (box) {
        constexpr uint32_t B = game::BOX_REQUEST;
        static constexpr uint16_t FIELDS[] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
        wr8(B + 4, 0xB8);
        wr8(B + 5, 0x1A);
        for (uint32_t k = 0; k < 9; ++k) wr16(B + 6 + 2 * k, FIELDS[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609C37Au, c->r[14], B);
    }
    ground_leave(c, c->r[12]);
}

void ground_buttons(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[15]), d = rd16(c->r[15] + 2), n = rd16(c->r[14] + act::PRESSED);
    if (d == 0x80 || d == 0x40) {
        if (n & 1) return ground_attack(c, game::F_0606AF70, 0x0609C318u, false);
        if (n & 4) return ground_attack(c, game::F_0606AF0C, 0x0609C324u, true);
    }
    if (p & 0x0020u) {
        if (n & 1) return ground_attack(c, game::F_0606B058, 0x0609C392u, false);
        if (n & 4) return ground_attack(c, game::F_0606AFD4, 0x0609C39Eu, false);
        return ground_leave(c, c->r[13]);
    }
    if (n & 1) return ground_attack(c, game::F_0606AF70, 0x0609C3AAu, false);
    if (n & 4) return ground_attack(c, game::F_0606AF0C, 0x0609C3B6u, false);
    ground_leave(c, c->r[13]);
}

// ---- The air attacks: PR pushed, the held word in the local halfword below; R7 = 1, R6 = 4.

void air_attacks(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    if (n & c->r[7]) {
        GCALL(c, game::F_0606B100, 0x0609C3E0u);
        if ((p & 0x0020u) == 0) return vs_060A5098(c);
        c->r[0] = 1;
    } else if (n & c->r[6]) {
        GCALL(c, (p & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC, 0x0609C406u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, st211::SAVES_0609DC2E);
    RTS(c);
}

// ---- The request check: R14 = the actor.

void request_second(sh2_ctx *c) {
    if (rd8(c->r[14] + SLOT11) != 1) return vs_060A0BFA(c);
    GCALL_ARGS(c, game::F_06081174, 0x0609C482u, c->r[14]);
    wr8(c->r[14] + SLOT11, 0);
    c->r[0] = 1;
    done(c);
}

void request_first(sh2_ctx *c) {
    push(c, c->pr);
    if (rd8(c->r[14] + c->r[0]) != 1) return request_second(c);
    GCALL_ARGS(c, game::F_0606C55E, 0x0609C468u, c->r[14]);
    wr8(c->r[14] + SLOT1, 0);
    c->r[0] = 1;
    done(c);
}

}  // namespace

// 0609C06A: the checks. The flags are read again before each test.
SH2_ENTRY void st211_0609C06A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return done(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01) GCALL_ARGS(c, st211::F_0609C0D4, 0x0609C080u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x02) {
        GCALL_ARGS(c, st211::F_0609C276, 0x0609C08Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return done(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08) GCALL_ARGS(c, st211::F_0609C3BE, 0x0609C0A2u, c->r[14]);
    done(c);
}

// 0609C0AC: the motion step.
SH2_ENTRY void st211_0609C0AC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606943C, 0x0609C0B8u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609C06A, 0x0609C0C4u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    done(c);
}

// 0609C0D4: the movement handler.
SH2_ENTRY void st211_0609C0D4(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = (uint32_t)rds8(c->r[4] + act::FACING);
    c->r[2] = (uint32_t)rds8(c->r[4] + act::CROUCH);
    move_rules(c);
}

// 0609C276: the ground attacks. The special moves wait while dashing; the second one while hopping.
SH2_ENTRY void st211_0609C276(sh2_ctx *c) {
    push_saves(c, GS);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    wr16(c->r[15] + 2, rd16(c->r[15]) & 0x00F0u);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        if (rd8(c->r[14] + SLOT2) == 1) return special(c, SLOT2, 0, st211::F_0609C4EC, 0x0609C2A6u);
        if (rd8(c->r[14] + SLOT3) == 1) return special(c, SLOT3, 1, st211::F_0609C4EC, 0x0609C2C0u);
        if (a == 24) return ground_buttons(c);
    }
    if (rd8(c->r[14] + SLOT4) == 1) return special(c, SLOT4, -1, st211::F_0609C550, 0x0609C2D6u);
    ground_buttons(c);
}

// 0609C3BE: the air attacks. 0609C3CC: past the held word's store (R6 = 4, R7 = 1, the local in place).
SH2_INNER(st211_kind_c_air, st211::F_0609C3BE, 0x0609C3CCu)
void st211_kind_c_air(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609C3CCu) {
        c->r[7] = 1;
        c->r[6] = 4;
        push_saves(c, st211::SAVES_0609DC2E);
        c->r[15] -= 4;
        wr16(c->r[15], rd16(c->r[4] + act::HELD));
    }
    air_attacks(c);
}

// 0609C454: the request check. 0609C45A: past R14's push (R0 = 294, R14 = the actor). 0609C476: its slot-11
// half (R14 and PR pushed).
SH2_INNER(st211_kind_c_request, 0x0609C454u, 0x0609C45Au, 0x0609C476u)
void st211_kind_c_request(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609C476u) return request_second(c);
    if (e != 0x0609C45Au) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        c->r[0] = SLOT1;
    }
    request_first(c);
}

// 0609C49A: the reaction step.
SH2_ENTRY void st211_0609C49A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609C4C6u, c->r[14]);
    c->r[4] = c->r[14];
    const bool landing = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, S);
    if (landing) GJUMP(c, st211::F_0609C036);
    GJUMP(c, game::F_06069540);
}

// 0609C4EC: action 23 (mode 20, 4.0), the speeds and the carried speed cleared; the accelerations kept.
SH2_ENTRY void st211_0609C4EC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C4F8u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 23);
    wr8(a + act::MOTION, 20);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::CARRY, 0);
    done(c);
}

// 0609C550: action 24 (mode 19, crouched, -3.0); the carried speed and the accelerations kept.
SH2_ENTRY void st211_0609C550(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C55Cu, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 19);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0xFFFD0000u);
    wr32(a + act::VHEIGHT, 0);
    done(c);
}
