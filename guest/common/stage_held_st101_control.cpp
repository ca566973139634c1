// ST101.BIN's computer-control task with walk-in and retreat and its attack choice, written once against
// ST101.BIN's addresses for the stages that hold them at a shift (ST141.BIN's second control handler,
// 0x940 higher; ST271.BIN's kind 358C, 0xF0 higher). The task plays a computer-controlled actor through its
// simulated pad words: it waits for its actor, then fights at once or walks in until an opponent comes near
// (with a marker shown above the actor's head), may retreat when its vitality falls below half, and has a
// walking-in or retreating actor removed once it is far enough off screen. The choice writes the actor's held
// and newly pressed pad words from the distances to the nearest opponent, whether each stands on its floor,
// random numbers and the difficulty, then lets GAME.BIN turn the actor toward the opponent.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

void st011_0609BC5C(sh2_ctx *c);  // the held-only end (guest/common/stage_st011_close.cpp)

namespace {

constexpr uint32_t TIMER = 24;        // s16 frames to the next target draw
constexpr uint32_t FLAG_285 = 285;    // u8 set while the actor lies in wait
constexpr uint32_t NO_CLAMP = 280;    // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t CREDIT = 254;      // s16 of the actors of slots 1 and 2, +8 per removal
constexpr uint32_t POINTS = 242;      // s16 current points
constexpr uint32_t POINTS_MAX = 244;  // s16 their maximum
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0
constexpr uint32_t NEAR_X = 0x00A00000u;      // 160.0
constexpr uint32_t NEAR_Z = 0x00300000u;      // 48.0
constexpr uint32_t TURN_X = 0x00800000u;      // 128.0

// The notice shown above the actor: a display task of GAME.BIN, 212 bytes.
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;

}  // namespace

// The task from its four entries: the head, the fight's ending at 0609A398 (the frame on, R13 = the
// record: the attack choice, then the guard reaction by a tail jump), the retreat past its resets at
// 0609A3CC (R2 = the action 65, R3 = the speed 3.0), and the retreat's turn test at 0609A488 (R14 = the
// actor, R13 = the opponent, R0 = 124, R3 = the opponent's X). R13 = the record (the marker's object from its
// allocation to the end of the walk-in), R14 = the actor, R8 = 48, R10 = the actor table, R11 = 1,
// R12 = 0; the frame R14, R13, R12, R11, R10, R9, R8, PR.
SH2_BODY(stg_06099FBE, st101::F_06099FBE, st101::F_0609A398, st101::F_0609A3CC, st101::F_0609A488)
void stg_06099FBE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_06099FBE;
    if (entry == st101::F_0609A398) goto fight_ending;
    if (entry == st101::F_0609A3CC) goto flee_set;
    if (entry == st101::F_0609A488) goto flee_x;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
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
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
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
    GCALL(c, game::F_0606C5F0, img(m, 0x0609A06Cu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609A074u));
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    goto done;

state_1:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609A09Cu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609A0A4u));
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
    GCALL(c, game::F_0606ECF2, img(m, 0x0609A0E0u));
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GCALL(c, k0::F_06012336, img(m, 0x0609A0E8u));
    wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
engaged_a:
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, img(m, 0x0609A0F6u));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609A0FEu));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, img(m, st101::F_0609A4DC), img(m, 0x0609A10Au));
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

fight_ending:
    c->r[4] = c->r[13];
    GCALL(c, img(m, st101::F_0609A4DC), img(m, 0x0609A3A0u));
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

state_17:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        c->r[0] = rd16(c->r[13] + TIMER) - 1u;
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, img(m, 0x0609A126u));
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, img(m, 0x0609A12Eu));
        c->r[0] &= 0x4FFu;
    }
    wr16(c->r[13] + TIMER, c->r[0]);
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C8B4, img(m, 0x0609A146u));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609A14Eu));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, img(m, st101::F_0609A4DC), img(m, 0x0609A15Cu));
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CBF8;
    pop_saves(c, st101::SAVES_0609A166);
    GJUMP(c, c->r[2]);

state_18:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) goto removal;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609A1E2u));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[10] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A1FAu));
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) goto not_near;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A20Eu));
    if ((int32_t)c->r[0] < (int32_t)NEAR_Z) goto notice;
not_near:
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
notice:
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609A240u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609A248u));
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + FLAG_285, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609A264u));
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + TIMER, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, img(m, 0x0609A272u));
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, img(m, 0x0609A27Eu));
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, img(m, 0x0609A28Au));
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, img(m, 0x0609A292u));
    c->r[4] = c->r[13] + 100u;
    GCALL(c, game::F_0606CD3A, img(m, 0x0609A29Au));
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, img(m, 0x0609A2A2u));
    c->r[3] = 60;
    stage_notice_fields(c->r[13], c->r[14], c->r[3]);
    stage_notice_end(c->r[13]);
    goto done;

state_32:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609A3BAu));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609A3C2u));
        c->r[2] = 65;
        c->r[3] = 0x00030000u;
    } else {
        goto flee_edges;
    }
flee_set:
    wr8(c->r[14] + act::ACTION, c->r[2]);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + NO_CLAMP, c->r[11]);
    wr32(c->r[14] + act::VX, c->r[3]);
flee_edges:
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        goto removal;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609A45Cu));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A47Eu));
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) goto done;
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
flee_x:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A48Eu));
    if ((int32_t)c->r[0] >= (int32_t)TURN_X) goto done;
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    goto done;

removal:
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[4] = rd32(c->r[10] + 4);
    if (c->r[4] != 0) wr16(c->r[4] + CREDIT, rd16(c->r[4] + CREDIT) + 8u);
    c->r[4] = rd32(c->r[10] + 8);
    if (c->r[4] == 0) goto done;
    c->r[0] = CREDIT;
    c->r[3] = rd16(c->r[4] + c->r[0]) + 8u;
    wr16(c->r[4] + c->r[0], c->r[3]);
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

// 0609A4DC: the choice, R4 = the control record. R8 = 1, R9 = 4, R10 = dh, R11 = 0606EEFE, R12 = dx,
// R13 = the opponent, R14 = the actor; the locals [R15] = toward | 0x20, [R15 + 4] = toward (0x40: the
// opponent at the actor's X or left of it, 0x80: right of it); from the height cases on R4 = 0x00600000.
// 0609A770: the height cases past the test of which is the higher (T = 1: the actor is not).
SH2_BODY(stg_0609A4DC, st101::F_0609A4DC, st101::F_0609A698, st101::F_0609A6FE, st101::F_0609A770,
         st101::F_0609A7A4)
void stg_0609A4DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609A4DC;
    uint32_t h, p;  // the output's pad words, set just before it
    if (entry == st101::F_0609A698) goto middle_draw;
    if (entry == st101::F_0609A6FE) goto ground_opponent;
    if (entry == st101::F_0609A770) goto heights_by_t;
    if (entry == st101::F_0609A7A4) goto both_in_air;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609A4FAu));
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A50Cu));
    c->r[12] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A51Cu));
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609A528u));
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
        GCALL(c, k0::F_06012336, img(m, 0x0609A5A8u));
        if ((c->r[0] & 0xFu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[13] + act::X);
            goto held_only;
        }
    }
    GCALL(c, k0::F_06012336, img(m, 0x0609A5D2u));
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
            GCALL(c, k0::F_06012336, img(m, 0x0609A662u));
            if ((c->r[0] & 0xFu) == 0) goto out_toward_stance_1;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_toward_stance_1;
    }
    if (stage_below(c->r[12], 0x00400000u)) {  // E3
        if (rds8(k0::DIFFICULTY) == 1) {
        middle_draw:
            GCALL(c, k0::F_06012336, img(m, 0x0609A69Eu));
            if ((c->r[0] & 0xFu) == 0) goto out_stance_4;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_stance_4;
    }
    if (stage_below(c->r[12], 0x00500000u)) {  // E4
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, img(m, 0x0609A6CAu));
            if ((c->r[0] & 0xFu) == 0) goto out_toward_stance_4;
        }
        c->r[0] = (uint32_t)(int32_t)rds8(k0::DIFFICULTY);
        if (c->r[0] == 2) goto out_toward_stance_4;
    }

h_cases:
    c->r[4] = 0x00600000u;
    if (!stage_on_floor(c->r[14])) goto heights;
    c->t = !stage_in_air(c->r[13]);
ground_opponent:
    if (!c->t) {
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
heights:
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto out;
    goto leave;

heights_by_t:
    // The height cases with the test made (T: the actor not the higher; R5 = the opponent's height).
    if (c->t) goto both_in_air;
    if (stage_below(c->r[12], 0x00300000u) && stage_below(c->r[10], 0x00500000u)) {
        h = 0x20, p = 1;
        goto out;
    }
    if (stage_below(c->r[12], 0x00600000u) && stage_below(c->r[10], 0x00600000u)) {
        h = 0x20, p = 4;
        goto out;
    }
    goto leave;

both_in_air:
    // Both in the air with the actor lower down (R5 = the opponent's height): nothing held.
    if (!stage_in_air(c->r[14]) || !stage_in_air(c->r[13]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)c->r[5])
        goto leave;
    if (stage_below(c->r[12], 0x00300000u) && stage_below(c->r[10], 0x00500000u)) {
        h = 0, p = 1;
        goto out;
    }
    if (stage_below(c->r[12], 0x00600000u) && stage_below(c->r[10], 0x00600000u)) {
        h = 0, p = 4;
        goto out;
    }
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
    GCALL(c, game::F_0606EEFE, img(m, 0x0609A762u));
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
