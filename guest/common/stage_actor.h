// Pieces of the stage overlays' actor routines that several modules' routines share: the cases of their
// kind dispatch tables (a displacement and the one or two routines its case calls, or the empty routine
// once or twice) and the gauge effect's look. Plain record work without guest calls: each routine keeps
// its own calls and entries.
#pragma once
#include <stddef.h>
#include <stdint.h>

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
