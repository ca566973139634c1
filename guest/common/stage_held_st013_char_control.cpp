// ST013.BIN's first character kind's computer control, written once against ST013.BIN's addresses for the
// stages that hold the kind (ST252.BIN's fighter kind A, 0x338 lower): the control task (it clears the
// character's pad words every frame, keeps a random target for a random time, lets GAME.BIN's input step
// move toward it, runs the pad input below against the nearest opponent and ends with GAME.BIN's guard
// reaction) and the pad input itself: from the distances to the opponent and random draws, simulated pad
// words or a completed command slot.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

// One pad outcome: held and newly pressed words, then the turn toward the opponent.
struct pads {
    uint16_t held, pressed;  // TOWARD: the local toward bit
};
constexpr uint16_t TOWARD = 0xFFFF;

}  // namespace

// The pad input from its entries. Registers throughout: R14 = A, R13 = O, R12 = dx, R8 = dy, R9 = 4,
// R10 = the turn routine, R11 = 1, the toward bit in the local word under the frame R14 to R8, PR.
// Inside: 0609BD7C past the first four pushes; 0609BDB4 dy's absolute value (R3 = the service, R4 = the
// difference); 0609BDB8 its return point (R0 = dy); 0609BDEA the blocks (R1 = the toward bit); 0609BE14
// the ground rules (T = dx > 128.0, R3 = 0x800000); 0609BE92 +420 = 0x1000 and out; 0609BEC2 +422 = R3
// and out; 0609BEF2 +420 = 1 and the turn (R0 = 418); 0609BF1E the turn; 0609BF64 and 0609BF94 the odd
// ladder's two far draws; 0609BFC6 the even ladder (R2 = 0x300000); 0609BFF4 the completed byte at A + R0
// = R11, then 0609BFF8 the halfword R11 at A + R0 (R0 = 422) and out; 0609C058 the rules for either in
// the air; 0609C05C the same (R1 = O's height, R3 = O's floor); 0609C0B4 the second rule above O (R3 =
// 0x800000, R4 = O's height); 0609C0EC the first rule below O past its dx test (R1 = 0x500000); 0609C122
// the press of 0x0004 alone. The return points of the calls are chosen inside the routine.
SH2_BODY(stg_0609BD74, st013::F_0609BD74, st013::F_0609BD7C, st013::F_0609BDB4, st013::F_0609BDB8,
         st013::F_0609BDEA, st013::F_0609BE14, st013::F_0609BE92, st013::F_0609BEC2, st013::F_0609BEF2,
         st013::F_0609BF1E, st013::F_0609BF64, st013::F_0609BF94, st013::F_0609BFC6, st013::F_0609BFF4,
         st013::F_0609BFF8, st013::F_0609C058, st013::F_0609C05C, st013::F_0609C0B4, st013::F_0609C0EC,
         st013::F_0609C122)
void stg_0609BD74(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BD74;
    pads out{0, 0};
    uint32_t slot = 0;
    if (entry == st013::F_0609BD7C) {
        push_saves(c, S, 4);
        goto frame_rest;
    }
    if (entry == st013::F_0609BDB4) goto dy;
    if (entry == st013::F_0609BDB8) goto dy_back;
    if (entry == st013::F_0609BDEA) goto toward;
    if (entry == st013::F_0609BE14) goto ground;
    if (entry == st013::F_0609BE92) goto press_1000;
    if (entry == st013::F_0609BEC2) goto changed_r3;
    if (entry == st013::F_0609BEF2) goto pressed_1;
    if (entry == st013::F_0609BF1E) goto face;
    if (entry == st013::F_0609BF64) goto odd_far;
    if (entry == st013::F_0609BF94) goto odd_farther;
    if (entry == st013::F_0609BFC6) goto even;
    if (entry == st013::F_0609BFF4) goto flag_r0;
    if (entry == st013::F_0609BFF8) goto changed_r11;
    if (entry == st013::F_0609C058) goto step6;
    if (entry == st013::F_0609C05C) goto step6_loaded;
    if (entry == st013::F_0609C0B4) goto above_second;
    if (entry == st013::F_0609C0EC) goto below_first;
    if (entry == st013::F_0609C122) {
        out = {0, 4};
        goto turn;
    }

    push_saves(c, S);
frame_rest:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609BD8Cu), c->r[14]);
    if (c->r[0] == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609BD9Cu));
    c->r[12] = c->r[0];
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
dy:
    GCALL(c, c->r[3], img(m, st013::F_0609BDB8));
dy_back:
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609BDC6u));
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80 : 0x40;
    c->r[9] = 4;
toward:
    wr32(c->r[15], c->r[1]);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto step6;
    c->r[3] = 0x800000;
    c->t = (int32_t)c->r[12] > (int32_t)c->r[3];
ground:
    if (c->t && below(c->r[12], 0xA00000)) {
        GRANDOM(c, img(m, 0x0609BE2Au));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90 : 0x50);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 0xDD) {
        if (below(c->r[12], 0x800000)) goto press_1000;
        goto leave;
    }
    GRANDOM(c, img(m, 0x0609BE4Eu));
    if ((c->r[0] & 0x3Fu) == 0) {
        slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, c->r[3] = 0x1000;
        goto flag;
    }
    GRANDOM(c, img(m, 0x0609BE7Cu));
    if ((c->r[0] & 1u) == 0) goto even_ladder;
    {
        struct row {
            int32_t below;
            pads p;
        };
        static const row ODD[] = {{0x300000, {TOWARD, 4}},
                                  {0x400000, {0, 1}},
                                  {0x500000, {0, 4}},
                                  {0x600000, {TOWARD, 1}},
                                  {0x800000, {TOWARD, 4}}};
        for (const row &r : ODD)
            if ((int32_t)c->r[12] < r.below) {
                out = r.p;
                goto turn;
            }
    }
odd_far:
    if (below(c->r[12], 0x1000000)) {
        GRANDOM(c, img(m, 0x0609BF6Eu));
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, c->r[3] = 1;
            goto flag;
        }
    }
odd_farther:
    if (below(c->r[12], 0x2000000)) {
        GRANDOM(c, img(m, 0x0609BF9Eu));
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, c->r[3] = 4;
            goto flag;
        }
    }
    goto step6;
even_ladder:
    c->r[2] = 0x300000;
even:
    if (below(c->r[12], c->r[2])) {
        out = {0x20, 1};
        goto turn;
    }
    if (below(c->r[12], 0x500000)) {
        out = {0x20, 4};
        goto turn;
    }
    if (below(c->r[12], 0x800000)) {
        c->r[0] = done_of(10);
        goto flag_r0;
    }
    if (below(c->r[12], 0x1000000)) {
        GRANDOM(c, img(m, 0x0609C01Au));
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = 10, c->r[3] = 4;
            goto flag;
        }
    }
step6:
    c->r[1] = rd32(c->r[13] + act::HEIGHT);
    c->r[3] = rd32(c->r[13] + act::FLOOR);
step6_loaded:
    if (grounded(c->r[14]) && below(c->r[1], c->r[3])) {
        if (below(c->r[12], 0x600000) && below(c->r[8], 0x600000)) {
            slot = 8, c->r[3] = 1;
            goto flag;
        }
        if (below(c->r[12], 0x800000) && below(c->r[8], 0x800000)) {
            slot = 8, c->r[3] = 4;
            goto flag;
        }
    }
    if (below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) {
        if (below(c->r[12], 0x400000) && below(c->r[8], 0x500000)) {
            out = {0x20, 1};
            goto turn;
        }
        c->r[3] = 0x800000;
        c->r[4] = rd32(c->r[13] + act::HEIGHT);
    above_second:
        if (below(c->r[12], c->r[3]) && below(c->r[8], 0x600000)) {
            out = {0x20, 4};
            goto turn;
        }
        goto leave;
    }
    if (!airborne(c->r[14]) || !airborne(c->r[13]) ||
        !below(rd32(c->r[13] + act::HEIGHT), rd32(c->r[14] + act::HEIGHT)))
        goto leave;
    if (below(c->r[12], 0x400000)) {
        c->r[1] = 0x500000;
    below_first:
        if (below(c->r[8], c->r[1])) {
            out = {0, 1};
            goto turn;
        }
        if (below(c->r[8], 0x600000)) {
            out = {0, 4};
            goto turn;
        }
        goto leave;
    }
    if (below(c->r[12], 0x600000) && below(c->r[8], 0x600000)) {
        out = {0, 4};
        goto turn;
    }
    goto leave;
turn:
    wr16(c->r[14] + act::HELD, out.held == TOWARD ? rd32(c->r[15]) : out.held);
    c->r[0] = act::HELD;
    if (out.pressed != 1) {
        wr16(c->r[14] + act::PRESSED, out.pressed);
        goto face;
    }
pressed_1:
    wr16(c->r[14] + act::PRESSED, 1);
face:
    GCALL_ARGS(c, c->r[10], img(m, 0x0609C13Au), c->r[14], c->r[13]);
    goto leave;
press_1000:
    wr16(c->r[14] + act::PRESSED, 0x1000);
    goto leave;
flag:
    wr8(c->r[14] + done_of(slot), c->r[11]);
changed_r3:
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    goto leave;
flag_r0:
    wr8(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = act::CHANGED;
changed_r11:
    wr16(c->r[14] + c->r[0], c->r[11]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// Control task states.
constexpr uint32_t START = 0, RUNNING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t RETARGET_MASK = 0x04FF;  // 0-255 or 1024-1279 frames

}  // namespace

// The control task from its entries: R14 = the control record C, R13 = its actor A, R12 = 0, the frame
// R14, R13, R12, PR. Inside: 0609BC84 the actor's liveness (R0 = A's state, R3 = 2); 0609BC8E its second
// test (T = A's run length is 0, R4 = 48); 0609BCC0 state 0's step; 0609BCD0 state 0's start past the
// reset of the action fields; 0609BCF2 the countdown; 0609BD24 the new countdown (R0 = the random
// number); 0609BD4A the way out to GAME.BIN's guard reaction (R14 = C, PR popped). The return points of
// the calls are chosen inside the routine.
SH2_BODY(stg_0609BC68, st013::F_0609BC68, st013::F_0609BC84, st013::F_0609BC8E, st013::F_0609BCC0,
         st013::F_0609BCD0, st013::F_0609BCF2, st013::F_0609BD24, st013::F_0609BD4A)
void stg_0609BC68(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BC68;
    if (entry == st013::F_0609BC84) {
        c->r[4] = ENDING;
        goto alive;
    }
    if (entry == st013::F_0609BC8E) goto live;
    if (entry == st013::F_0609BCC0) goto start;
    if (entry == st013::F_0609BCD0) goto started;
    if (entry == st013::F_0609BCF2) goto count_down;
    if (entry == st013::F_0609BD24) goto drawn;
    if (entry == st013::F_0609BD4A) goto guard;

    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = ENDING;
    if (rd16(c->r[14] + ctl::STATE) < ENDING) {
        c->r[0] = rd16(c->r[13] + act::STATE);
        c->r[3] = 2;
    alive:
        if (c->r[0] >= c->r[3]) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto states;
        }
        c->t = rd16(c->r[13] + act::RUN) == 0;
    live:
        if (c->t) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto states;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
    start:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, st013::F_0609BCD0), c->r[13]);
    started:
        wr8(c->r[13] + act::ACTION, 16);
        c->r[0] = act::MOTION, c->r[3] = 2, c->r[4] = RUNNING;
        wr8(c->r[13] + c->r[0], c->r[3]);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto done;
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        count_down:
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609BD1Au), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, st013::F_0609BD24));
        drawn:
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609BD36u), c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609BD40u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, img(m, st013::F_0609BD74), img(m, 0x0609BD46u), c->r[14]);
        c->pr = pop(c);
    guard:
        c->r[4] = c->r[14];
        c->r[12] = pop(c);
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}
