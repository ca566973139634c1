// ST013.BIN's second stage kind's computer control, written once against ST013.BIN's addresses for the
// stages that hold the kind at a shift (ST272.BIN's beam-charging fighter, 0x4AD4 higher; ST271.BIN's kind
// 3BCC, 0x1D7C higher): the per-frame
// task that fights (a target, GAME.BIN's simulated pad words, the kind's own attack choice, the guard
// reaction) or leaves the screen to the left, and the attack choice that sets the pad words by distances,
// heights, draws and the gauge.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st013::SAVES_0609D71C;

// The end of the task from 0609D8A0 on (PR popped, R4 = the task).
void free_task(sh2_ctx *c) {
    pop_saves(c, st013::SAVES_0609D8A0);
    GJUMP(c, k0::F_060093FA);
}

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D71C: the computer-control task of the second kind (R4 = its control record). R13 = the task,
// R14 = the controlled actor, R10 = 2, R11 = 48. 0609D77E: the states past 0, 1 and 16 (R0 = the state);
// 0609D880: the leaving state's exit test by the screen's left edge; 0609D88C: the leaving state's retire
// (the task to 48, the actor to 2); 0609D8A0: the end (PR popped, R4 = the task).
SH2_BODY(stg_0609D71C, st013::F_0609D71C, st013::F_0609D77E, st013::F_0609D880, st013::F_0609D88C,
         st013::F_0609D8A0)
void stg_0609D71C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609D8A0) return free_task(c);
    if (entry == st013::F_0609D77E) goto other_states;
    if (entry == st013::F_0609D880) goto exit_test;
    if (entry == st013::F_0609D88C) goto retire;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[10] = 2;
    c->r[11] = 48;
    if (rd16(c->r[13] + ctl::STATE) < c->r[11] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::CHANGED, 0);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] == 0 || c->r[0] == 1) {
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609D782u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::VHEIGHT, 0);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16 : 17);
        return done(c);
    }
    if (c->r[0] == 16) {
        c->r[12] = (uint32_t)rds16(c->r[13] + ctl::RETARGET);
        if ((int32_t)c->r[12] <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609D7BAu), c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, img(m, 0x0609D7C2u));
            c->r[12] = c->r[0] & 0x4FFu;
        } else {
            c->r[12] -= 1;
        }
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609D7D6u), c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609D7DEu), c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return done(c);
        GCALL_ARGS(c, img(m, st013::F_0609D8EC), img(m, 0x0609D7EAu), c->r[13]);
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    }
other_states:
    switch (c->r[0]) {
    case 17:
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609D808u), c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609D810u), c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, 0);
        goto exit_test;
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->pr = pop(c);
        c->r[4] = c->r[13];
        free_task(c);
        return;
    default: return done(c);
    }
exit_test : {
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u))
        return done(c);
}
retire:
    wr16(c->r[13] + ctl::STATE, c->r[11]);
    wr16(c->r[14] + act::STATE, c->r[10]);
    done(c);
}

namespace {

const sh2_saves &T = st013::SAVES_0609D71C;

// The ending from 0609DAD0 on: R8 = the held word, R3 = the newly pressed word; the turn toward the
// opponent, then the three longwords and the saves.
void write_words(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[14] + act::HELD, c->r[8]);
    wr16(c->r[14] + act::PRESSED, c->r[3]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, img(m, 0x0609DADEu));
    c->r[15] += 12;
    pop_saves(c, T);
    RTS(c);
}

void choice_return(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, T);
    RTS(c);
}

void words(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    c->r[8] = held;
    c->r[3] = pressed;
    write_words(c, m);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// Steps 5 to 8: the air cases.
void air_cases(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)rd32(c->r[15]);
    if (on_floor(a) && in_air(o)) {
        if (dx < 0x00600000 && dy < 0x00600000) return words(c, m, 0, 0x0001);
        if (dx < 0x00C00000 && dy < 0x00800000) return words(c, m, 0, 0x0004);
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT) && dx < 0x00600000 && dy < 0x00600000)
        return words(c, m, 0, 0x0001);
    if (!in_air(a) || !in_air(o) || (int32_t)rd32(a + act::HEIGHT) <= (int32_t)rd32(o + act::HEIGHT))
        return choice_return(c);
    if (dx < 0x00600000 && dy < 0x00600000) return words(c, m, 0, 0x0001);
    if (dx < 0x00C00000 && dy < 0x00800000) return words(c, m, 0, 0x0004);
    choice_return(c);
}

// The odd branch's special-move draw (r3 in R0): its low four bits through the absolute value.
void arm_or_not(sh2_ctx *c, const sh2_reloc *m) {
    GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609DA3Au));
    if (c->r[0] != 0) return air_cases(c, m);
    const uint32_t a = c->r[14];
    wr8(a + (rd8(a + act::FACING) == 0 ? 354u : 358u), 1);
    wr16(a + act::CHANGED, 0x1000);
    choice_return(c);
}

// Step 4b from the draw of r2 (in R0).
void ground_choice(sh2_ctx *c, const sh2_reloc *m) {
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t toward = rd32(c->r[15] + 4), toward_crouch = rd32(c->r[15] + 8);
    if ((c->r[0] & 1u) == 0) {
        if (dx < 0x00280000) return words(c, m, 0, 0x0004);
        if (dx < 0x00400000) return words(c, m, toward_crouch, 0x0001);
        if (dx < 0x00C00000) return words(c, m, toward, 0x0004);
        return air_cases(c, m);
    }
    if (dx < 0x00280000) return words(c, m, toward, 0x0004);
    if (dx < 0x00600000) return words(c, m, 0, 0x0001);
    if (dx <= 0x01FFFFFF && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GCALL(c, k0::F_06012336, img(m, st013::F_0609DA32));
        arm_or_not(c, m);
        return;
    }
    air_cases(c, m);
}

}  // namespace

// 0609D8EC: the attack choice of the second kind for control record R4. R14 = the actor, R13 = the
// nearest opponent, R12 = dx; three longwords below the saves: dy, the direction toward the opponent
// and that direction with the crouch bit. 0609DA32: past the special-move draw (R0 = the draw, R4 = 15,
// the locals below the saves); 0609DAD0: the words written (R8 = held, R3 = pressed) and the turn.
SH2_BODY(stg_0609D8EC, st013::F_0609D8EC, st013::F_0609DA32, st013::F_0609DAD0)
void stg_0609D8EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609DA32) return arm_or_not(c, m);
    if (entry == st013::F_0609DAD0) return write_words(c, m);
    push_saves(c, T);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0;
    c->r[9] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609D90Cu));
    if ((c->r[0] & 0xFFu) == 0) return choice_return(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D91Cu));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D92Au));
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D938u));
    if ((int32_t)c->r[0] > 0x00100000) return choice_return(c);
    {
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u;
        wr32(c->r[15] + 4, toward);
        wr32(c->r[15] + 8, toward | 0x0020u);
    }
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return air_cases(c, m);
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GCALL(c, k0::F_06012336, img(m, 0x0609D99Au));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return choice_return(c);
        }
    }
    GCALL(c, k0::F_06012336, img(m, 0x0609D9B6u));
    ground_choice(c, m);
}
