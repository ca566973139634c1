// ST021.BIN's fighter kind A's computer control, which ST161.BIN holds 0x5930 lower (its entering and
// retreating control) and ST081.BIN 0x1020 lower (its kind C's control): the control task (opening actions,
// fighting with either steering routine, waiting in action 64 until an opponent comes near, fleeing once its
// points fall below half, leaving beyond the screen edges, the effect object of the turn to fight) and its
// decision, which from the distances to the nearest opponent, random draws and the difficulty writes
// simulated pad words.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_fighter_decide.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st021::SAVES_0609F836;
constexpr uint32_t FIGHT = 16, FIGHT_2 = 17, WAIT = 18, WATCH = 19, FLEE = 32, FREEING = 49;
constexpr uint32_t BEYOND = 0x00800000u;  // 128.0 past a screen edge
constexpr uint32_t HELD_BACK = 285;       // u8 of the actor: 1 while it waits out of the fight
constexpr uint32_t SEEN_BY_1 = k0::STORY_ACTORS + 4, SEEN_BY_2 = k0::STORY_ACTORS + 8;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// A leaves: the task ends, A's own task state becomes 2 and the actors of table entries 1 and 2 score 8.
void leave_screen(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t e : {SEEN_BY_1, SEEN_BY_2}) {
        const uint32_t p = rd32(e);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8u);
    }
    done(c);
}

// A reset to `action` in motion mode `mode` (the reset and the clear of the speeds first).
#define RESET_ACTION_HELD(c, action, mode, ret)                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, (ret), (c)->r[14]);                                                \
        GCALL_ARGS((c), game::F_0606C612, (ret) + 6u, (c)->r[14]);                                           \
        wr8((c)->r[14] + act::ACTION, (action));                                                             \
        wr8((c)->r[14] + act::MOTION, (mode));                                                               \
    } while (0)

void fight(sh2_ctx *c, const sh2_reloc *m, uint32_t steer) {
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609F9A4u), c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x0609F9AEu));
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, steer, img(m, 0x0609F9C6u), c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609F9D0u), c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GCALL_ARGS(c, img(m, st021::F_0609FD54), img(m, 0x0609F9DCu), c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

enum from : int { TOP, TURNED, OBJECT_REST };

// The turn to fight from its return of the reset on (R9 = the nearest-opponent search, R12 = 0), then
// the effect object; from 0609FB2A R13 = the object, R3 = 60.
void turn_to_fight(sh2_ctx *c, const sh2_reloc *m, int from) {
    if (from == OBJECT_REST) goto object_rest;
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609FAC0u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + HELD_BACK, c->r[12]);
    wr16(c->r[13] + ctl::STATE, FIGHT_2);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    GCALL_ARGS(c, c->r[9], img(m, 0x0609FAD8u), c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    GNEW_TASK(c, 212, 176, 528, game::F_060776F8, img(m, 0x0609FAEAu), img(m, 0x0609FAF4u));
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609FB02u), c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609FB0Au), c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609FB12u), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609FB1Au), c->r[13] + act::POS);
    wr8(c->r[13] + obj::KIND, c->r[12]);
    c->r[3] = 60;
    wr8(c->r[13] + obj::FRAME_PATTERN, c->r[3]);
    c->r[0] = obj::COUNTER;
    wr16(c->r[13] + c->r[0], 16);
object_rest : {
    const uint32_t o = c->r[13], a = c->r[14];
    wr16(o + obj::COLOUR, c->r[3] + 84u);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = obj::ADEPTH; f >= obj::VX; f -= 4) wr32(o + f, c->r[12]);
    wr16(o + obj::SCALE, 0x0100);
    wr8(o + obj::FACING, 0);
    wr16(o + obj::DEPTH_BIAS, 4);
}
    done(c);
}

void wait_step(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    if ((int32_t)rd32(a + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - BEYOND))
        return leave_screen(c);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609FA3Cu), a);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GABS(c, rd32(a + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), img(m, 0x0609FA52u));
    if ((int32_t)c->r[0] < 0x00A00000) {
        GABS(c, rd32(a + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH),
             img(m, 0x0609FA66u));
        if ((int32_t)c->r[0] < 0x00300000) goto turn;
    }
    if (rd8(a + act::ACTION) == 64) return done(c);
turn:
    wr8(a + act::FACING,
        (int32_t)rd32(a + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 1u : 0u);
    c->r[9] = game::F_0606EA28;
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609FAB8u), a);
    turn_to_fight(c, m, TURNED);
}

void flee_step(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) == 16) {
        RESET_ACTION_HELD(c, 65, 1, img(m, 0x0609FB8Cu));
        wr8(a + act::BOUNDS_OFF, c->r[11]);
        wr32(a + act::VX, 0x00030000);
    }
    if ((int32_t)rd32(a + act::X) > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + BEYOND) ||
        (int32_t)rd32(a + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - BEYOND))
        return leave_screen(c);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609FBE4u), a);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    if (rd8(a + act::ACTION) != 65) return done(c);
    GABS(c, rd32(a + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), img(m, 0x0609FBFCu));
    if ((int32_t)c->r[0] >= 0x00300000) return done(c);
    GABS(c, rd32(a + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), img(m, 0x0609FC0Au));
    if ((int32_t)c->r[0] >= (int32_t)BEYOND) return done(c);
    wr8(a + act::FACING,
        (int32_t)rd32(a + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 0u : 1u);
    done(c);
}

}  // namespace

// 0609F836 (canonical): the control task of record R4; 0609F838: with R14 pushed by the caller.
// 0609FAB8: the turn to fight past its reset; 0609FB2A: its effect object from the colour on (R13 = the
// object, R3 = 60); 0609FAF8: the exit.
SH2_BODY(stg_0609F836, st021::F_0609F836, st021::F_0609F838, st021::F_0609FAB8, st021::F_0609FAF8,
         st021::F_0609FB2A)
void stg_0609F836(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609FAB8) return turn_to_fight(c, m, TURNED);
    if (entry == st021::F_0609FB2A) return turn_to_fight(c, m, OBJECT_REST);
    if (entry == st021::F_0609FAF8) return done(c);
    push_saves(c, S, entry == st021::F_0609F838 ? 1 : 0);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    c->r[11] = 1;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    const uint32_t a = c->r[14];
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(a + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        RESET_ACTION_HELD(c, 16, 1, img(m, 0x0609F8B6u));
        wr16(c->r[13] + ctl::STATE, FIGHT);
        return done(c);
    case 1:
        if (rd16(a + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        RESET_ACTION_HELD(c, 64, 1, img(m, 0x0609F8E8u));
        wr8(a + HELD_BACK, c->r[11]);
        wr8(a + act::BOUNDS_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, WAIT);
        return done(c);
    case FIGHT: return fight(c, m, game::F_0606C70E);
    case FIGHT_2: return fight(c, m, game::F_0606C8B4);
    case WAIT: return wait_step(c, m);
    case WATCH:
        if (rd16(a + act::STATE) == 1 &&
            (int32_t)rds16(a + act::POINTS) < (int32_t)rds16(a + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLEE);
            return done(c);
        }
        return fight(c, m, game::F_0606C70E);
    case FLEE: return flee_step(c, m);
    case 48: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return done(c);
    }
}
namespace {

const fighter_decision DECISION{&st021::SAVES_0609FD54,
                                true,
                                {0x0609FD6Eu, 0x0609FD7Eu, 0x0609FD8Cu, 0x0609FD9Au, 0x0609FDE2u, 0x0609FE0Au,
                                 0x0609FEE2u, 0x0609FF1Au, 0x0609FF4Cu, 0x0609FFF6u}};

}  // namespace

// 0609FD54 (canonical): the decision of record R4 against its nearest opponent; 0609FDB8 past its X
// comparison (R3 = the direction toward the opponent), 0609FE90 at the toward-and-4 answer (R1 =
// toward), 0609FF02 at the even answers from 32.0 on, 0609FF70 in the air rules with A on its floor (O's
// test in the air next; the registers and locals of the decision).
SH2_BODY(stg_0609FD54, st021::F_0609FD54, st021::F_0609FDB8, st021::F_0609FE90, st021::F_0609FF02,
         st021::F_0609FF70)
void stg_0609FD54(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_0609FF70) return stage_fighter_decide(c, m, DECISION, FD_AIR_STANDS);
    if (entry == st021::F_0609FDB8) return stage_fighter_decide(c, m, DECISION, FD_COMPARED);
    if (entry == st021::F_0609FE90) return stage_fighter_decide(c, m, DECISION, FD_TOWARD_4);
    if (entry == st021::F_0609FF02) return stage_fighter_decide(c, m, DECISION, FD_EVEN_64);
    stage_fighter_decide(c, m, DECISION, FD_TOP);
}

#undef RESET_ACTION_HELD
