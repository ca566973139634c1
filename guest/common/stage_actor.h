// Pieces of the stage overlays' actor routines that several modules' routines share: the cases of their
// kind dispatch tables (a displacement and the one or two routines its case calls, or the empty routine
// once or twice) and the gauge effect's look. Plain record work without guest calls: each routine keeps
// its own calls and entries.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// A case of a kind dispatch table: the displacement d, the routines of its two calls (0: none) and the
// return point of the first call where the case has an entry there (0: d + 6 past the table base).
struct stage_kind_case {
    int16_t d;
    uint32_t first, second;
    uint32_t ret1 = 0;
};

// The case of displacement d: a row of `cases`, or a row built for the empty routine (called once for the
// displacements of `once`, twice for those of `twice`); false when d is not a case of the module.
inline bool stage_find_case(const stage_kind_case *cases, size_t n, const int16_t *once, size_t n_once,
                            const int16_t *twice, size_t n_twice, int16_t d, uint32_t empty,
                            stage_kind_case *out) {
    for (size_t i = 0; i < n; ++i)
        if (cases[i].d == d) {
            *out = cases[i];
            return true;
        }
    for (size_t i = 0; i < n_once; ++i)
        if (once[i] == d) {
            *out = {d, empty, 0};
            return true;
        }
    for (size_t i = 0; i < n_twice; ++i)
        if (twice[i] == d) {
            *out = {d, empty, empty};
            return true;
        }
    return false;
}

// A kind dispatch table's cases as a module knows them: its routines' cases, the displacements whose
// cases call the empty routine once or twice, and that routine's address.
struct stage_case_table {
    const stage_kind_case *cases;
    size_t n;
    const int16_t *once;
    size_t n_once;
    const int16_t *twice;
    size_t n_twice;
    uint32_t empty;
};
template <size_t N, size_t O, size_t T>
constexpr stage_case_table stage_cases(const stage_kind_case (&cases)[N], const int16_t (&once)[O],
                                       const int16_t (&twice)[T], uint32_t empty) {
    return {cases, N, once, O, twice, T, empty};
}
template <size_t N, size_t O>
constexpr stage_case_table stage_cases(const stage_kind_case (&cases)[N], const int16_t (&once)[O],
                                       uint32_t empty) {
    return {cases, N, once, O, nullptr, 0, empty};
}

// A stage's kind tables, the one form every actor routine reads them in: the set-up, per-frame and motion
// (sub-step) cases, each with its once and twice lists and its empty routine. The rows several stages
// hold alike are named once in guest/common/stage_kinds.h.
struct stage_kind_tables {
    stage_case_table setup, pre, step;
};

// The case of displacement d in table t; false when d is not a case of the module.
inline bool stage_table_case(const stage_case_table &t, int16_t d, stage_kind_case *out) {
    return stage_find_case(t.cases, t.n, t.once, t.n_once, t.twice, t.n_twice, d, t.empty, out);
}

// The gauge effect's look by how far below zero the gauge g is: the effect request's byte +52 and
// halfword +50.
inline void stage_gauge_look(uint32_t req, int32_t g) {
    uint32_t look = 0x45, word = 0x1890;
    if (g >= -15) {
        look = 0x44, word = 0x1840;
    } else if (g >= -31) {
        look = 0x4C, word = 0x1880;
    } else if (g >= -47) {
        look = 0x4E, word = 0x1850;
    } else if (g >= -63) {
        look = 0x4D, word = 0x1850;
    }
    wr8(req + 52, look);
    wr16(req + 50, word);
}

// The gauge effect's request at req for actor a: its kind 29, a's scale, the look by a's gauge, a's
// facing, no life count, a's depth bias and a as the owner (the other fields as the last user left them).
inline void stage_gauge_request(uint32_t req, uint32_t a) {
    wr8(req + 54, 29);
    wr16(req + 42, rd16(a + act::SCALE));
    stage_gauge_look(req, (int32_t)rds16(a + act::STUN));
    wr8(req + 55, rd8(a + act::FACING));
    wr16(req + 48, 0);
    wr16(req + 46, rd16(a + act::DEPTH_BIAS));
    wr32(req + 0, a);
}

// The set-up's field defaults of the actor R14, with the routine's R11 = 0x100, R12 = 0xFFFFFFFF and
// R13 = 0: the slot bit, no status object, unit stretches, the sub-step count and frame cleared, no frame
// timer, frames of 8 ticks. Memory only: the routine keeps its own register work around it.
inline void stage_actor_defaults(const sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::BIT, rd8(a + act::SLOT));
    wr32(a + act::STATUS_OBJ, c->r[13]);
    wr16(a + act::STRETCH_X, c->r[11]);
    wr16(a + act::STRETCH_Y, c->r[11]);
    wr16(a + act::SUBSTEP, 0);
    wr16(a + act::FRAME_TIMER, c->r[12]);
    wr8(a + act::FRAME_LEN, 8);
    wr8(a + act::FRAME, 0);
}

// A mirrored actor's frame: the picture's X offset and the whole-pixel X displacement negated.
inline void stage_frame_mirror(uint32_t a) {
    wr16(a + act::FRAME_X, 0u - rd16(a + act::FRAME_X));
    wr8(a + act::FRAME_DX, 0u - rd8(a + act::FRAME_DX));
}

// The frame's displacement added to the position, whole pixels into the 16.16 X and height.
inline void stage_frame_displace(uint32_t a) {
    wr32(a + act::X, rd32(a + act::X) + (rds8(a + act::FRAME_DX) << 16));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + (rds8(a + act::FRAME_DY) << 16));
}

// The gauge's recovery step of the actor R14: the gauge grows by a 64th of its maximum (rounded toward
// zero, left in R3) plus one, and is capped at the maximum (a sum that wraps below zero is not).
inline void stage_gauge_regen(sh2_ctx *c) {
    c->r[3] = rds16(c->r[14] + act::STUN_MAX);
    if ((int32_t)c->r[3] < 0) c->r[3] += 63;
    c->r[3] = shar(c->r[3], 6);
    wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN) + c->r[3] + 1);
    if ((int32_t)rds16(c->r[14] + act::STUN) > (int32_t)rds16(c->r[14] + act::STUN_MAX))
        wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
}

// The hold shake of the actor R14 once a frame, R13 = 0: while the hold countdown runs it is counted
// down (R3 = the new count) and the placement's X nudge set to one side or the other of the amplitude
// (R2); once it has run out the amplitude is cleared and the nudge left alone.
inline void stage_hold_shake(sh2_ctx *c) {
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
        return;
    }
    c->r[3] -= 1;
    wr16(c->r[14] + act::PAUSE, c->r[3]);
    c->r[2] = rd8(c->r[14] + act::KNOCK_TIME);
    if (c->r[3] & 1)
        wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
    else
        wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
}

// The gauge effect's request as stage_gauge_request writes it, with the second look's halfword given
// (a stage whose table holds another word there than 0x1880).
inline void stage_gauge_request_word2(uint32_t req, uint32_t a, uint32_t word2) {
    stage_gauge_request(req, a);
    if (rd8(req + 52) == 0x4C) wr16(req + 50, word2);
}
