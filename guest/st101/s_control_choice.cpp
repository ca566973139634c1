// The control task's attack choice: from the distances to the nearest opponent,
// whether each stands on its floor, random numbers and the difficulty, it writes the actor's held and
// newly-pressed pad words (or only the held word, or nothing), then lets GAME.BIN turn the actor toward
// the opponent when it faces away.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st011_0609BC5C(sh2_ctx *c);

namespace {

constexpr uint32_t MAX_DEPTH = 0x00100000u;  // 16.0

}  // namespace

// 0609A4DC: the choice, R4 = the control record. R8 = 1, R9 = 4, R10 = dh, R11 = 0606EEFE, R12 = dx,
// R13 = the opponent, R14 = the actor; the locals [R15] = toward | 0x20, [R15 + 4] = toward (0x40: the
// opponent at the actor's X or left of it, 0x80: right of it); from the height cases on R4 = 0x00600000.
SH2_ENTRY void st101_0609A4DC(sh2_ctx *c) {
    const sh2_saves &S = st101::SAVES_0609A4DC;
    uint32_t h, p;  // the output's pad words, set just before it
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609A4FAu);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609A50Cu);
    c->r[12] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x0609A51Cu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609A528u);
    if ((int32_t)c->r[0] > (int32_t)MAX_DEPTH) goto leave;
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15], 0x60);
        wr32(c->r[15] + 4, 0x40);
        goto decide;
    }
    wr32(c->r[15], 0xA0);
    wr32(c->r[15] + 4, 0x80);
decide:
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) goto h_cases;
    if ((int32_t)c->r[12] > 0x00800000 && stage_below(c->r[12], 0x00A00000u)) {
        GCALL(c, k0::F_06012336, 0x0609A5A8u);
        if ((c->r[0] & 0xFu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[13] + act::X);
            goto held_only;
        }
    }
    GCALL(c, k0::F_06012336, 0x0609A5D2u);
    if ((c->r[0] & 1u) != 0) {
        if (stage_below(c->r[12], 0x00200000u)) {
            h = 0, p = 1;
            goto out;
        }
        if (stage_below(c->r[12], 0x00300000u)) {
            h = 0, p = 4;
            goto out;
        }
        if (stage_below(c->r[12], 0x00400000u)) {
            h = rd32(c->r[15] + 4), p = 1;
            goto out;
        }
        if (!stage_below(c->r[12], 0x00500000u)) goto h_cases;
        c->r[1] = rd32(c->r[15] + 4);
        goto out_r1_4;
    }
    if (stage_below(c->r[12], 0x00200000u)) {
        h = 0x20, p = 1;
        goto out;
    }
    if (stage_below(c->r[12], 0x00300000u)) {  // E2
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609A662u);
            if ((c->r[0] & 0xFu) == 0) goto out_toward_stance_1;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_toward_stance_1;
    }
    if (stage_below(c->r[12], 0x00400000u)) {  // E3
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609A69Eu);
            if ((c->r[0] & 0xFu) == 0) goto out_stance_4;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_stance_4;
    }
    if (stage_below(c->r[12], 0x00500000u)) {  // E4
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609A6CAu);
            if ((c->r[0] & 0xFu) == 0) goto out_toward_stance_4;
        }
        c->r[0] = (uint32_t)(int32_t)rds8(k0::DIFFICULTY);
        if (c->r[0] == 2) goto out_toward_stance_4;
    }

h_cases:
    c->r[4] = 0x00600000u;
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (stage_below(c->r[12], 0x00200000u)) {
            if (stage_below(c->r[10], c->r[4])) goto out_toward_stance_1;
        } else if (!stage_below(c->r[12], 0x00400000u)) {
            goto h1c;
        }
        c->t = (int32_t)c->r[10] >= 0x00800000;
        if (!c->t) {
            h = 0, p = 4;
            goto out;
        }
    h1c:
        if (stage_below(c->r[12], 0x00600000u) && (int32_t)c->r[10] > (int32_t)c->r[4]) goto out_stance_4;
    }
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto out;
    goto leave;

held_only:
    // The held-only end: ST011.BIN's code at this stage's own address.
    return st011_0609BC5C(c);
out_r1_4:
    h = c->r[1], p = 4;
    goto out;
out_toward_stance_1:
    h = rd32(c->r[15]), p = 1;
    goto out;
out_stance_4:
    h = 0x20, p = 4;
    goto out;
out_toward_stance_4:
    h = rd32(c->r[15]), p = 4;
out:
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x0609A762u);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
