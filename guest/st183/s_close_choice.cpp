// The programmed control task's close-range input choice: after a success roll and within 16.0 in
// depth of the nearest opponent, the actor's held and newly pressed pad words from the distances, the
// floor state of both actors, random draws and the difficulty, then GAME.BIN's turn toward the
// opponent. Return points the code does not give are chosen inside the routine, one per call site.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The rules gated by the difficulty: taken at 2, on a draw of 1 in 16 at 1 (the draw's return point
// `ret`), never otherwise.
#define BY_DIFFICULTY(c, ret, fail)                                                                          \
    do {                                                                                                     \
        if (rds8(k0::DIFFICULTY) != 2) {                                                                     \
            if (rds8(k0::DIFFICULTY) != 1) goto fail;                                                        \
            GRANDOM((c), (ret));                                                                             \
            if (((c)->r[0] & 0xFu) != 0) goto fail;                                                          \
        }                                                                                                    \
    } while (0)

// 060A0480: R4 = the control record. R14 = the actor, R13 = the opponent, R12 = dx, R10 = dh, R8 = 1,
// R9 = 4, R11 = 0606EEFE; the locals [R15] = toward | 0x20, [R15 + 4] = toward (0x80: the opponent at a
// greater X, else 0x40); from the height rules on R4 = 0x00600000.
// 060A075C: the last height group, both actors above their floors and the opponent higher up, entered
// by a branch with the frame and all those registers and T = (the opponent's height < the actor's).
SH2_INNER(st183_close_choice, st183::F_060A0480, 0x060A075Cu)
void st183_close_choice(sh2_ctx *c, uint32_t e) {
    constexpr sh2_saves S = st183::SAVES_060A0480;
    uint32_t h, p;
    if (e == 0x060A075Cu) goto both_up;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A049Au);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A04A8u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x060A04B6u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A04C4u);
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    {
        const uint32_t toward = stage_below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
        wr32(c->r[15] + 4, toward);
        wr32(c->r[15], toward + 0x20u);
    }
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) goto heights;
    if ((int32_t)c->r[12] > 0x00800000 && stage_below(c->r[12], 0x00A00000u)) {
        GRANDOM(c, 0x060A0502u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, 0x060A0512u);
    if (c->r[0] & 1u) {
        if (stage_below(c->r[12], 0x00200000u)) {
            h = 0, p = 1;
        } else if (stage_below(c->r[12], 0x00300000u)) {
            h = 0, p = 4;
        } else if (stage_below(c->r[12], 0x00400000u)) {
            h = rd32(c->r[15] + 4), p = 1;
        } else if (stage_below(c->r[12], 0x00500000u)) {
            h = rd32(c->r[15] + 4), p = 4;
        } else {
            goto heights;
        }
        goto out;
    }
    if (stage_below(c->r[12], 0x00200000u)) {
        h = 0x20, p = 1;
        goto out;
    }
    if (stage_below(c->r[12], 0x00300000u)) {
        BY_DIFFICULTY(c, 0x060A05A4u, q3);
        h = rd32(c->r[15]), p = 1;
        goto out;
    }
q3:
    if (stage_below(c->r[12], 0x00400000u)) {
        BY_DIFFICULTY(c, 0x060A05D8u, q4);
        h = 0x20, p = 4;
        goto out;
    }
q4:
    if (stage_below(c->r[12], 0x00500000u)) {
        BY_DIFFICULTY(c, 0x060A060Cu, heights);
        h = rd32(c->r[15]), p = 4;
        goto out;
    }

heights:
    c->r[4] = 0x00600000u;
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (stage_below(c->r[12], 0x00200000u) && stage_below(c->r[10], c->r[4])) {
            h = rd32(c->r[15]), p = 1;
            goto out;
        }
        if (stage_below(c->r[12], 0x00400000u) && stage_below(c->r[10], 0x00800000u)) {
            h = 0, p = 4;
            goto out;
        }
        if (stage_below(c->r[12], 0x00600000u) && (int32_t)c->r[10] > (int32_t)c->r[4]) {
            h = 0x20, p = 4;
            goto out;
        }
    }
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto out;
    goto leave;

both_up:
    // The group's own tests, T first (the height compare made before the branch is not made again).
    if (!c->t || !stage_in_air(c->r[14]) || !stage_in_air(c->r[13])) goto leave;
    h = 0;
    if (stage_below(c->r[12], 0x00300000u) && stage_below(c->r[10], 0x00500000u)) {
        p = 1;
    } else if (stage_below(c->r[12], 0x00600000u) && stage_below(c->r[10], 0x00600000u)) {
        p = 4;
    } else {
        goto leave;
    }
    goto out;

out:
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x060A0740u);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

#undef BY_DIFFICULTY
