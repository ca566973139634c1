// The stage's computer-control task with walk-in and retreat (off screen by 256.0): plays a
// computer-controlled actor through its simulated pad words. It waits for its actor, then fights at once or
// walks in until an opponent comes near (with a marker shown above the actor's head), may retreat when its
// vitality falls below half, and has a walking-in or retreating actor removed once it is far enough off
// screen.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TIMER = 24;        // s16 frames to the next target draw
constexpr uint32_t FLAG_285 = 285;    // u8 set while the actor lies in wait
constexpr uint32_t NO_CLAMP = 280;    // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t POINTS = 242;      // s16 current points
constexpr uint32_t POINTS_MAX = 244;  // s16 their maximum
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x01000000u;  // 256.0
constexpr uint32_t NEAR_X = 0x00A00000u;      // 160.0
constexpr uint32_t NEAR_Z = 0x00300000u;      // 48.0
constexpr uint32_t TURN_X = 0x00800000u;      // 128.0

// The notice shown above the actor: a display task of GAME.BIN, 212 bytes.
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;

}  // namespace

// 060A43C2: the control task, R4 = its record. R13 = the record (the marker's object from its allocation
// to the end of the walk-in), R14 = the actor, R8 = 0606C612, R9 = 48, R10 = 0606EA28 (the opponent in
// the walk-in test), R11 = 1, R12 = 0; the frame R14, R13, R12, R11, R10, R9, R8, PR.
SH2_ENTRY void st093_060A43C2(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A43C2;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[9] = 48;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9] &&
        (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    // A gone actor's record may already be another task's (the frame after a removal, in state 48):
    // its pad words are left alone.
    if (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2) goto dispatch;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
dispatch:
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[11] = 1;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0: c->t = rd16(c->r[14] + act::STATE) == 0; goto state_0;
    case 1: goto state_1;
    case 16: goto state_16;
    case 17: goto state_17;
    case 18: goto state_18;
    case 19: goto state_19;
    case 32: goto state_32;
    case 48: c->r[0] = 49; goto free_state;
    case 49: goto free_record;
    default: goto done;
    }

state_0:
    if (c->t) goto done;
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A4470u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A4478u);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    goto done;

state_1:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A44A0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A44A8u);
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + FLAG_285, c->r[11]);
    wr8(c->r[14] + NO_CLAMP, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    goto done;

state_19:
    if (rd16(c->r[14] + act::STATE) == 1) {
        const int32_t max = (int32_t)rds16(c->r[14] + POINTS_MAX);
        if ((int32_t)rds16(c->r[14] + POINTS) < max / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
    }
state_16:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1u);
        goto engaged_a;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606ECF2, 0x060A44E4u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GCALL(c, k0::F_06012336, 0x060A44ECu);
    wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
engaged_a:
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x060A44FAu);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x060A4502u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st093::F_060A4868, 0x060A450Eu);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

state_17:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        c->r[0] = rd16(c->r[13] + TIMER) - 1u;
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x060A452Au);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x060A4532u);
        c->r[0] &= 0x4FFu;
    }
    wr16(c->r[13] + TIMER, c->r[0]);
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C8B4, 0x060A454Au);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x060A4552u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st093::F_060A4868, 0x060A4560u);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

state_18:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) goto removal;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x060A45E6u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[10] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x060A45FEu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) goto not_near;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A4612u);
    if ((int32_t)c->r[0] < (int32_t)NEAR_Z) goto notice;
not_near:
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
notice:
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A4644u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A464Cu);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + FLAG_285, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x060A4668u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + TIMER, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x060A4676u);
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x060A4682u);
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x060A468Eu);
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, 0x060A4696u);
    c->r[4] = c->r[13] + 100u;
    GCALL(c, game::F_0606CD3A, 0x060A469Eu);
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, 0x060A46A6u);
    c->r[3] = 60;
    stage_notice_fields(c->r[13], c->r[14], c->r[3]);
    stage_notice_end(c->r[13]);
    goto done;

state_32:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A47BEu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x060A47C6u);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + NO_CLAMP, c->r[11]);
        c->r[3] = 0x00030000u;
    } else {
        goto flee_edges;
    }
    wr32(c->r[14] + act::VX, c->r[3]);
flee_edges:
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        goto removal;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x060A4860u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A4882u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) goto done;
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, k0::F_0601BBBC, 0x060A4892u);
    if ((int32_t)c->r[0] >= (int32_t)TURN_X) goto done;
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    goto done;

removal:
    wr16(c->r[13] + ctl::STATE, c->r[9]);
    wr16(c->r[14] + act::STATE, 2);
    goto done;

free_state:
    wr16(c->r[13] + ctl::STATE, c->r[0]);
free_record:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);

done:
    pop_saves(c, S);
    RTS(c);
}

namespace {

constexpr uint32_t MAX_DEPTH = 0x00100000u;  // 16.0

}  // namespace

// 060A4868: the attack choice, R4 = the record: on a successful roll, by the distances to the nearest
// opponent, whether each stands on its floor and a draw's parity, the held and newly pressed words and
// the turn toward the opponent (or only a jump's held word, or nothing). R14 = the actor, R13 = the
// opponent, R12 = dx, R10 = dy; the locals [R15] = D | 0x20, [R15 + 4] = D (0x80: the opponent at a
// greater X).
SH2_ENTRY void st093_060A4868(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A4868;
    uint32_t h = 0, p = 0;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A4884u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A4894u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x060A48A2u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A48B0u);
    if ((int32_t)c->r[0] > (int32_t)MAX_DEPTH) goto leave;
    {
        const uint32_t d =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15] + 4, d);
        wr32(c->r[15], d | 0x20u);
    }
    if (stage_on_floor(c->r[14]) && stage_on_floor(c->r[13])) {
        if ((int32_t)c->r[12] > 0x00800000 && stage_below(c->r[12], 0x00A00000u)) {
            GCALL(c, k0::F_06012336, 0x060A48F2u);
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
                goto leave;
            }
        }
        GCALL(c, k0::F_06012336, 0x060A4904u);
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
            if (stage_below(c->r[12], 0x00500000u)) {
                h = rd32(c->r[15] + 4), p = 4;
                goto out;
            }
        } else {
            if (stage_below(c->r[12], 0x00200000u)) {
                h = 0x20, p = 1;
                goto out;
            }
            if (stage_below(c->r[12], 0x00300000u)) {
                h = rd32(c->r[15]), p = 1;
                goto out;
            }
            if (stage_below(c->r[12], 0x00400000u)) {
                h = 0x20, p = 4;
                goto out;
            }
            if (stage_below(c->r[12], 0x00500000u)) {
                h = rd32(c->r[15]), p = 4;
                goto out;
            }
        }
    }
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (stage_below(c->r[12], 0x00200000u) && stage_below(c->r[10], 0x00600000u)) {
            h = rd32(c->r[15]), p = 1;
            goto out;
        }
        if (stage_below(c->r[12], 0x00400000u) && stage_below(c->r[10], 0x00800000u)) {
            h = 0, p = 4;
            goto out;
        }
        if (stage_below(c->r[12], 0x00600000u) && (int32_t)c->r[10] > 0x00600000) {
            h = 0x20, p = 4;
            goto out;
        }
    }
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto out;
    goto leave;
out:
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x060A4A20u);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
