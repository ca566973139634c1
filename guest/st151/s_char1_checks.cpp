// Character 1's command recognisers, its check sequence with the button, airborne and command-move
// checks, its motion step and its reaction step. The guest's return points of these routines' calls are
// not known: they are chosen inside each routine, after each call, in the routine's order.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609A2AC;  // R14 and PR

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

constexpr struct {
    uint32_t table, slot;
} SLOTS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10}, {0x06092E96u, 12},
             {0x06092EAEu, 13}, {0x06092D3Au, 14}, {0x06092D2Eu, 15}};

}  // namespace

// 06099CD0: the command recognisers: GAME.BIN's standard slots, then the slots 8, 9, 10 and 12 to 15.
SH2_ENTRY void st151_06099CD0(sh2_ctx *c) {
    push_saves(c, st151::SAVES_06099CD0);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x06099CDAu);
    c->r[13] = game::F_0606925C;
    uint32_t ret = 0x06099CE2u;
    for (const auto &s : SLOTS) {
        GCALL_ARGS(c, c->r[13], ret, c->r[14], s.table, s.slot);
        ret += 8;
    }
    pop_saves(c, st151::SAVES_06099CD0);
    RTS(c);
}

namespace {

const sh2_saves &B = st151::SAVES_06099EDE;

void button_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, B);
    RTS(c);
}

// A button start: `to` for the actor, then R0 = 1.
void button_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    button_end(c, 1);
}

// The slot move `to` (after the facing f unless 0xFF), its completed byte cleared, R0 = 1.
void slot_start(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done(n), c->r[13]);
    button_end(c, 1);
}

// The box of action 161 in GAME.BIN's box request record, then its entry for the actor.
void box_161(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF3E, 0x06099FBCu);
    const uint32_t q = game::BOX_REQUEST;
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    wr16(q + 6, 8);
    wr16(q + 8, 0xFFF8u);
    wr16(q + 10, 0);
    wr16(q + 12, 24);
    wr16(q + 14, 8);
    wr16(q + 16, 8);
    wr16(q + 18, 32);
    wr16(q + 20, 0);
    wr16(q + 22, 0);
    c->r[4] = c->r[14];
    c->r[5] = q;
    GCALL(c, game::F_0606E0E0, 0x06099FFAu);
    button_end(c, 1);
}

}  // namespace

// 06099EDE: the button check: the dash and action-24 commands, then the new buttons by the direction part
// D of the held word (kept as a local).
SH2_ENTRY void st151_06099EDE(sh2_ctx *c) {
    push_saves(c, B);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = (uint32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[11] & 0xF0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + done(2)) == 1) return slot_start(c, 2, 0, st151::F_060994DE, 0x06099F0Cu);
        if (rds8(c->r[14] + done(3)) == 1) return slot_start(c, 3, 1, st151::F_060994DE, 0x06099F26u);
    }
    if (action != 24 && rds8(c->r[14] + done(4)) == 1)
        return slot_start(c, 4, 0xFF, st151::F_06099510, 0x06099F42u);
    {
        const uint32_t d = rd16(c->r[15]), n = rd16(c->r[14] + act::PRESSED);
        if (d == 0) {
            if (n & 0x01u) return button_start(c, game::F_0606AF70, 0x06099F66u);
            if (n & 0x04u) return button_start(c, game::F_0606AF0C, 0x06099F76u);
        } else if (d == 0x80u || d == 0x40u) {
            if (n & 0x01u) return button_start(c, game::F_0606AFA2, 0x06099F9Eu);
            if (n & 0x04u) return box_161(c);
        } else if (d & 0x20u) {
            if (n & 0x01u) return button_start(c, game::F_0606B058, 0x0609A018u);
            if (n & 0x04u) return button_start(c, game::F_0606AFD4, 0x0609A028u);
        }
    }
    button_end(c, 0);
}

namespace {

// The airborne check's start of `to` for the actor in R4 (the held word on the stack), then R0 = 1.
void air_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL(c, to, ret);
    c->r[15] += 4;
    c->r[0] = 1;
    pop_saves(c, st151::SAVES_0609A076);
    RTS(c);
}

}  // namespace

// 0609A076: the airborne check by the held word (kept as a local) and the newly pressed buttons; every
// move keeps the velocities.
SH2_ENTRY void st151_0609A076(sh2_ctx *c) {
    push_saves(c, st151::SAVES_0609A076);
    push(c, (uint32_t)rds16(c->r[4] + act::HELD));
    const uint32_t s = rd32(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    if (s & 0x02u) return air_start(c, game::F_0606AED8, 0x0609A08Au);
    if (s & 0x20u) {
        if (n & 0x01u) return air_start(c, game::F_0606B100, 0x0609A0A2u);
        if (n & 0x04u) return air_start(c, game::F_0606B0DE, 0x0609A0B6u);
    } else {
        if (n & 0x01u) return air_start(c, game::F_0606B100, 0x0609A0D0u);
        if (n & 0x04u) return air_start(c, game::F_0606B0BC, 0x0609A0E4u);
    }
    c->r[15] += 4;
    c->r[0] = 0;
    pop_saves(c, st151::SAVES_0609A076);
    RTS(c);
}

namespace {

const sh2_saves &M = st151::SAVES_0609A0FC;

void move_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, M);
    RTS(c);
}

// The command move `to` (after the facing f unless 0xFF), the completed byte at `flag` cleared, R0 = 1.
void command_move(sh2_ctx *c, uint32_t flag, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(flag, c->r[13]);
    move_end(c, c->r[12]);
}

}  // namespace

// 0609A0FC: the command-move check: slot 1, then by the changed word C the moves of slots 8, 9, 12 and 13
// (their completed bytes read once, their addresses kept as locals), 14 and 15, and slot 10's.
SH2_ENTRY void st151_0609A0FC(sh2_ctx *c) {
    push_saves(c, M);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    if (rds8(a + done(1)) == 1) return command_move(c, a + done(1), 0xFF, game::F_0606C55E, 0x0609A110u);
    const uint32_t cw = rd16(a + act::CHANGED);
    static constexpr uint32_t FOUR[] = {8, 9, 12, 13};
    int8_t v[4];
    for (uint32_t i = 0; i < 4; ++i) {
        wr32(c->r[15] + 4 * i, a + done(FOUR[i]));
        v[i] = rds8(a + done(FOUR[i]));
    }
    if (cw & 0x0001u) {
        static constexpr uint32_t TO[] = {st151::F_06099576, st151::F_06099576, st151::F_06099640,
                                          st151::F_06099640};
        for (uint32_t i = 0; i < 4; ++i)
            if (v[i] == 1)
                return command_move(c, rd32(c->r[15] + 4 * i), i & 1u, TO[i], 0x0609A140u + 0x12 * i);
    }
    if (cw & 0x0004u) {
        if (rds8(a + done(14)) == 1) return command_move(c, a + done(14), 0, st151::F_060996A4, 0x0609A1A0u);
        if (rds8(a + done(15)) == 1) return command_move(c, a + done(15), 1, st151::F_060996A4, 0x0609A1B2u);
        static constexpr uint32_t TO[] = {st151::F_060995BC, st151::F_060995BC, st151::F_06099672,
                                          st151::F_06099672};
        for (uint32_t i = 0; i < 4; ++i)
            if (v[i] == 1)
                return command_move(c, rd32(c->r[15] + 4 * i), i & 1u, TO[i], 0x0609A1C4u + 0x12 * i);
    }
    if ((cw & 0x1000u) && rds8(a + done(10)) == 1)
        return command_move(c, a + done(10), 0xFF, st151::F_060996D0, 0x0609A240u);
    move_end(c, 0);
}

// 0609A2AC: the check sequence: nothing while a reaction is pending; else the checks the check flags
// select, the command-move check before the button check.
SH2_ENTRY void st151_0609A2AC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_06099D1E, 0x0609A2C2u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609A0FC, 0x0609A2D6u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_06099EDE, 0x0609A2EEu);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto done;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609A076, 0x0609A304u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609A31A: the motion step: the mode's routine (26 to 29) or GAME.BIN's motion step, then the check
// sequence again when the re-run byte is 1.
SH2_ENTRY void st151_0609A31A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st151::F_06099706, 0x0609A33Au); break;
    case 27: GCALL(c, st151::F_06099814, 0x0609A342u); break;
    case 28: GCALL(c, st151::F_060998F8, 0x0609A34Au); break;
    case 29: GCALL(c, st151::F_060999E0, 0x0609A352u); break;
    default: GCALL(c, game::F_0606943C, 0x0609A35Au); break;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609A2AC, 0x0609A36Au);
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609A378: the reaction step: the quick recovery from actions 96 to 98, then the reaction 184 of the
// character's own setter or GAME.BIN's reaction service.
SH2_ENTRY void st151_0609A378(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], n = rd8(a + act::ACTION);
        if (n >= 96 && n <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609A3A0u);
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, st151::F_06099542);
    GJUMP(c, game::F_06069540);
}
