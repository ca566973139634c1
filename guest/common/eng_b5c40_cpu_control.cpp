// Fighter types B5C40 and B6E08 played by the computer: the controller task. Each frame it clears the
// fighter's three pad words and, in its running states, lets the target's input, the type's move
// routine and the guard reaction write simulated input. Besides the running states it walks the
// fighter in (action 64 until an opponent is close, then the turn to it with action 3 and a burst
// effect), watches the fighter's points in state 19 and, once they fall below half of their maximum,
// walks it away from the nearest opponent until it has left the view; leaving ends the fighter (task
// state 2). The two types' controllers are one design written twice; the shape below takes what
// differs.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// What differs between the two controllers.
struct cpu_control {
    uint32_t base;       // the routine's canonical entry: its return points lie at fixed distances
    uint32_t move;       // the type's move routine (R4 = the record)
    uint32_t margin;     // how far past the view's edges the fighter may walk, 16.16
    bool entrance_aims;  // the end of the entrance clears +280, takes the nearest as target, timer 256
    bool exit_scores;    // leaving raises the score of the fighters in actor slots 1 and 2 by 8
    bool depth_in_turn;  // the entrance takes the depth distance only once the distance across is near
};

constexpr cpu_control B5C40{vs::F_060B65B2, vs::F_060B6AD0, 0x800000u, true, true, false};
constexpr cpu_control B5C40_IN_TURN{vs::F_060B65B2, vs::F_060B6AD0, 0x800000u, true, true, true};
constexpr cpu_control B6E08{vs::F_060B76B2, vs::F_060B7B58, 0x1000000u, false, false, false};

const sh2_saves &S = vs::SAVES_060B65B2;  // R14 .. R8, PR (the same frame in both)

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

bool is_outside_left(sh2_ctx *c, const sh2_reloc *m, uint32_t margin) {
    return (int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_L) - margin);
}

// R14 = the record, R13 = its fighter, R12 = 0. The end test (a fighter gone: task state 2 or more,
// or its run freed) sends a record below 48 to 48 and on to the switch without the hold test and with
// the pad words as they are; otherwise the hold byte returns and the pad words are cleared. States: 0
// and 1 wait for the fighter (0 stands it and runs as 16; 1 starts the entrance, 18); 16, 17 and 19
// run (17 with the nearer movement input; 19 first watches the points); 18 the entrance; 32 the
// retreat; 48 and 49 free the record; any other state only had the pad words cleared.
void cpu_control_shape(sh2_ctx *c, const sh2_reloc *m, const cpu_control &k) {
    const uint32_t b = k.base;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto state_switch;
    }
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
state_switch:
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    switch (c->r[0]) {
    case 0: goto stand;
    case 1: goto enter;
    case 16: goto run16;
    case 17: goto run17;
    case 18: goto entrance;
    case 19: goto watch;
    case 32: goto retreat;
    case 48: wr16(c->r[14] + ctl::STATE, 49); goto free_record;
    case 49: goto free_record;
    default: return leave(c);
    }

    // State 0: once the fighter has started, stand it (action 16, mode 1) and run.
stand:
    if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, b + 0x6Cu));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D70A), img(m, b + 0x72u));
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 1);
    wr16(c->r[14] + ctl::STATE, 16);
    return leave(c);

    // State 1: once the fighter has started, the entrance walk (action 64, mode 1, both flags set).
enter:
    if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, b + 0x94u));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D70A), img(m, b + 0x9Au));
    wr8(c->r[13] + act::ACTION, 64);
    wr8(c->r[13] + act::MOTION, 1);
    wr8(c->r[13] + act::CPU_PHASE, 1);
    wr8(c->r[13] + act::BOUNDS_OFF, 1);
    wr16(c->r[14] + ctl::STATE, 18);
    return leave(c);

    // State 19: a playing fighter whose points fell below half of their maximum (halved toward zero)
    // turns to the retreat; otherwise as 16.
watch:
    if (rd16(c->r[13] + act::STATE) == 1) {
        c->r[3] = (uint32_t)rds16(c->r[13] + act::POINTS_MAX);
        c->r[3] = shar(c->r[3] + (c->r[3] >> 31), 1);
        if ((int32_t)(uint32_t)rds16(c->r[13] + act::POINTS) < (int32_t)c->r[3]) {
            wr16(c->r[14] + ctl::STATE, 32);
            return leave(c);
        }
    }
    // Running: the target countdown (a new random target and a draw & 0x4FF when it has run out), the
    // movement input toward the target (R11 its routine), the nearest opponent, the move routine and
    // the guard reaction.
run16:
    c->r[11] = img(m, vs::F_0606D806);
    goto running;
run17:
    c->r[11] = img(m, vs::F_0606D9AC);
running:
    c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FDEA), img(m, b + 0xD2u));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, b + 0xDAu));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[11], img(m, b + 0xEAu));
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0xF4u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[4] = c->r[14];
    GCALL(c, img(m, k.move), img(m, b + 0x100u));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606DCF0));

    // State 18, the entrance: out past the left margin it ends as the exit; else, with an opponent
    // within 160.0 across and 48.0 in depth, or once the action is no longer 64, the fighter turns to
    // the nearest opponent (action 3, mode 2) and runs as 17, and the burst rises at it.
entrance:
    if (is_outside_left(c, m, k.margin)) goto exit;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0x13Eu));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[13] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, b + 0x150u));
    c->r[9] = c->r[0];
    if (k.depth_in_turn && (int32_t)c->r[9] >= 0xA00000) {
        // Too far across: no depth distance; only a fighter that has left action 64 turns.
        if (rd8(c->r[13] + act::ACTION) == 64) return leave(c);
        goto entrance_end;
    }
    c->r[4] = rd32(c->r[13] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, b + 0x15Eu));
    if (!((int32_t)c->r[9] < 0xA00000 && (int32_t)c->r[0] < 0x300000) && rd8(c->r[13] + act::ACTION) == 64)
        return leave(c);
entrance_end:
    wr8(c->r[13] + act::FACING,
        (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 1u : 0u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, b + 0x18Au));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D70A), img(m, b + 0x190u));
    wr8(c->r[13] + act::ACTION, 3);
    wr8(c->r[13] + act::MOTION, 2);
    wr8(c->r[13] + act::CPU_PHASE, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 17);
    if (k.entrance_aims) {
        wr8(c->r[13] + act::BOUNDS_OFF, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0x1A8u));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        wr16(c->r[14] + ctl::RETARGET, 256);
    }
    // The burst: a 212-byte effect in the object slots 176 to 527 (none when no run is free).
    GNEW_TASK(c, 212, 176, 528, img(m, vs::F_060787F0), img(m, b + 0x1C0u), img(m, b + 0x1CCu));
    c->r[10] = c->r[0];
    if (c->r[10] == 0) return leave(c);
    ENG_RESET_BLOCKS(10, false, img(m, b + 0x1D6u));
    wr8(c->r[10] + obj::KIND, c->r[12]);
    wr8(c->r[10] + obj::FRAME_PATTERN, 60);
    wr16(c->r[10] + obj::COUNTER, 16);
    wr16(c->r[10] + obj::COLOUR, 144);
    wr32(c->r[10] + obj::X, rd32(c->r[13] + act::X));
    wr32(c->r[10] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) + 0xFFB80000u);
    wr32(c->r[10] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    for (uint32_t off = obj::VX; off <= obj::ADEPTH; off += 4) wr32(c->r[10] + off, c->r[12]);
    wr16(c->r[10] + obj::SCALE, 256);
    wr8(c->r[10] + obj::FACING, c->r[12]);
    wr16(c->r[10] + obj::DEPTH_BIAS, 4);
    return leave(c);

    // State 32, the retreat: a standing fighter starts walking (action 65 at 3.0, bounds off); outside
    // the view's edges widened by the margin (the bounds themselves inside) it ends as the exit; else,
    // walking with the nearest opponent within 48.0 in depth and 128.0 across, it faces away from it.
retreat:
    if (rd8(c->r[13] + act::ACTION) == 16) {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, b + 0x262u));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D70A), img(m, b + 0x268u));
        wr8(c->r[13] + act::ACTION, 65);
        wr8(c->r[13] + act::MOTION, 1);
        wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr32(c->r[13] + act::VX, 0x30000);
    }
    if (is_outside_left(c, m, k.margin)) goto exit;
    if ((int32_t)rd32(c->r[13] + act::X) > (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_R) + k.margin))
        goto exit;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, b + 0x2A0u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    c->r[10] = c->r[0];
    if (c->r[10] == 0 || rd8(c->r[13] + act::ACTION) != 65) return leave(c);
    c->r[4] = rd32(c->r[13] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, b + 0x2B8u));
    if ((int32_t)c->r[0] >= 0x300000) return leave(c);
    c->r[4] = rd32(c->r[13] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, b + 0x2C6u));
    if ((int32_t)c->r[0] >= 0x800000) return leave(c);
    wr8(c->r[13] + act::FACING,
        (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0u : 1u);
    return leave(c);

    // The exit: the record ends (48) and so does the fighter (task state 2).
exit:
    wr16(c->r[14] + ctl::STATE, 48);
    wr16(c->r[13] + act::STATE, 2);
    if (k.exit_scores) {
        for (uint32_t slot = 1; slot <= 2; ++slot) {
            c->r[2] = rd32(k0::STORY_ACTORS + 4 * slot);
            if (c->r[2] != 0) wr16(c->r[2] + act::SCORE, rd16(c->r[2] + act::SCORE) + 8u);
        }
    }
    return leave(c);

    // The record frees itself; the free routine returns to the task runner.
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

}  // namespace

SH2_BODY(eng_060B65B2, vs::F_060B65B2)
void eng_060B65B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control_shape(c, m, B5C40);
}

// Type B5C40's controller in the copy whose entrance takes the two distances in turn (the depth distance
// only once the opponent is within 160.0 across), run by the holder's own entry with its map.
void eng_b5c40_control_in_turn(sh2_ctx *c, const sh2_reloc *m) {
    cpu_control_shape(c, m, B5C40_IN_TURN);
}

SH2_BODY(eng_060B76B2, vs::F_060B76B2)
void eng_060B76B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control_shape(c, m, B6E08);
}
