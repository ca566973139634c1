// Kind A's input handlers and command recognisers, R4 = the actor: the movement handler (depth-plane
// change, guard, jump, turns, crouch, stand, walk and stop by GAME.BIN's setters as tail calls), the
// command move (the charged beam from slot 16 or 17 with button 0x1000 changed), the ground and air
// attacks by the newly pressed buttons (R0 = 1 when one started), and the recognisers (GAME.BIN's standard
// slots and the kind's slots 16 and 17). The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st072_0609EBF0(sh2_ctx *c);

// 0609DAF0: the walk for facing 1, then the stop (the same code as other stages' movement checks).
SH2_SAME(0x0609DAF0, st072_0609EBF0)

namespace {

constexpr uint32_t SLOT16_DONE = act::COMMANDS + 4 * 16 + 2, SLOT17_DONE = act::COMMANDS + 4 * 17 + 2;

// ---- The movement handler: R4 = the actor, R5 = the held word, R14 = the action, R6 = the facing, R2 =
// the stance; the caller's R14 pushed.

void move_start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}
void move_done(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
bool stance(sh2_ctx *c, uint32_t v) {
    return (c->r[2] & 0xFFu) == v;
}

// The stop of a walk with no direction held.
void move_stop(sh2_ctx *c) {
    if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) return move_start(c, game::F_0606AA00);
    move_done(c);
}

// The walk (from the standing actions): toward the faced side with that direction alone.
void move_walk(sh2_ctx *c) {
    if (stance(c, 0) && c->r[6] == 0 && (c->r[5] & 0x00F0u) == 0x0080u)
        return move_start(c, game::F_0606AB1C);
    if (stance(c, 0) && c->r[6] == 1) {
        c->r[0] = 0xF0;
        return st072_0609EBF0(c);
    }
    move_stop(c);
}

// A turn to the facing `to` by the setter `setter`.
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
    if (a == 21) return move_done(c);
stand:
    if (stance(c, 1) && (p & 0x0020u) == 0) return move_start(c, game::F_0606AA84);
    if (a == 16 || a == 1) return move_walk(c);
    move_stop(c);
}

// ---- The attacks

void leave(sh2_ctx *c, const sh2_saves &s, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, s);
    RTS(c);
}

// The command move's second half: slot 17 (T its completed flag) turns the actor toward decreasing X.
void command_slot17(sh2_ctx *c) {
    if (!c->t) return leave(c, st211::SAVES_0609B450, 0);
    wr8(c->r[14] + act::FACING, 1);
    GCALL_ARGS(c, st211::F_0609C95A, 0x0609DD20u, c->r[14]);
    wr8(c->r[14] + SLOT17_DONE, c->r[13]);
    leave(c, st211::SAVES_0609B450, 1);
}

}  // namespace

// 0609D976: the movement handler. 0609DAD0: its walk rule (R2 = the stance, R5 = the held word, R6 = the
// facing, R14 = the action, the caller's R14 pushed).
SH2_INNER(st211_kind_a_movement, st211::F_0609D976, 0x0609DAD0u)
void st211_kind_a_movement(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DAD0u) return move_walk(c);
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = (uint32_t)rds8(c->r[4] + act::FACING);
    c->r[2] = (uint32_t)rds8(c->r[4] + act::CROUCH);
    move_rules(c);
}

// 0609D954: the command recognisers; slot 17's by a tail call.
SH2_ENTRY void st211_0609D954(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D960u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D96Au, c->r[14], 0x06092F4Au, 16u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092F68u;
    c->r[6] = 17;
    pop_saves(c, st211::SAVES_0609AC0E);
    GJUMP(c, game::F_0606925C);
}

// 0609DCDA: the command move, R0 = 1 when a completed slot was taken (even when the gauge is short).
// 0609DD10: its second half (R13 = 0, T = slot 17's flag is 1, R14 = the actor, the frame pushed).
SH2_INNER(st211_kind_a_command, st211::F_0609DCDA, 0x0609DD10u)
void st211_kind_a_command(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DD10u) return command_slot17(c);
    push_saves(c, st211::SAVES_0609B450);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0) return leave(c, st211::SAVES_0609B450, 0);
    if (rd8(c->r[14] + SLOT16_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st211::F_0609C95A, 0x0609DD00u, c->r[14]);
        wr8(c->r[14] + SLOT16_DONE, c->r[13]);
        return leave(c, st211::SAVES_0609B450, 1);
    }
    c->t = rd8(c->r[14] + SLOT17_DONE) == 1;
    command_slot17(c);
}

// 0609DB12: the ground attacks (the direction group in the local halfword below the frame); action 161
// with a single horizontal direction registers its attack box.
SH2_ENTRY void st211_0609DB12(sh2_ctx *c) {
    constexpr sh2_saves S = st211::SAVES_0609B84C;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);
    const uint32_t d = rd16(c->r[15]), n = rd16(c->r[14] + act::PRESSED);
    uint32_t fn = 0, ret = 0;
    bool box = false;
    if (d == 0) {
        if (n & 1)
            fn = game::F_0606AF70, ret = 0x0609DB3Au;
        else if (n & 4)
            fn = game::F_0606AF0C, ret = 0x0609DB46u;
    } else if (d == 0x80 || d == 0x40) {
        if (n & 1)
            fn = game::F_0606AF70, ret = 0x0609DB5Cu;
        else if (n & 4)
            fn = st211::F_0609C906, ret = 0x0609DB68u, box = true;
    } else if (d == 0x20) {
        if (n & 1)
            fn = game::F_0606B058, ret = 0x0609DBC0u;
        else if (n & 4)
            fn = game::F_0606AF0C, ret = 0x0609DBCCu;
    }
    if (fn == 0 && (rd16(c->r[14] + act::HELD) & 0x0020u)) {
        if (n & 1)
            fn = game::F_0606B058, ret = 0x0609DBEAu;
        else if (n & 4)
            fn = st211::F_0609C906, ret = 0x0609DBF6u;
    }
    if (fn == 0) {
        c->r[15] += 4;
        return leave(c, S, 0);
    }
    GCALL_ARGS(c, fn, ret, c->r[14]);
    if (box) {
        constexpr uint32_t B = game::BOX_REQUEST;
        static constexpr uint16_t FIELDS[] = {8, 0xFFE0u, 0, 32, 8, 8, 32, 0, 0};
        wr8(B + 4, 184);
        wr8(B + 5, 26);
        for (uint32_t k = 0; k < 9; ++k) wr16(B + 6 + 2 * k, FIELDS[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609DBA6u, c->r[14], B, c->r[13]);
    }
    c->r[15] += 4;
    leave(c, S, 1);
}

// 0609DC2E: the air attacks (the held word in the local halfword below PR).
SH2_ENTRY void st211_0609DC2E(sh2_ctx *c) {
    constexpr sh2_saves S = st211::SAVES_0609DC2E;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    uint32_t fn = 0, ret = 0;
    if (rd16(c->r[15]) & 0x0002u)
        fn = game::F_0606AED8, ret = 0x0609DC48u;
    else if (n & 1)
        fn = game::F_0606B100, ret = 0x0609DC58u;
    else if (n & 4)
        fn = st211::F_0609C938, ret = 0x0609DC68u;
    if (fn == 0) {
        c->r[15] += 4;
        return leave(c, S, 0);
    }
    GCALL(c, fn, ret);
    c->r[15] += 4;
    leave(c, S, 1);
}
