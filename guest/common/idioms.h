// Guest idioms: the call sequences that many translated routines share, written once. Included by a
// unit next to runtime/sh2_unit.h, which holds the call forms they are built on (GCALL, GCALL_BOOL,
// GCALL_ARGS).
//
// Every idiom here is a macro, not a function, because it makes guest calls: GCALL returns from the
// enclosing C function unless the callee came back, so the calls must stay in the routine itself (the
// entry function, or a body it tail-calls), and nothing native may live across them: what the rest of
// the routine needs is in the registers and on the guest stack, as in the guest. Each expands to the guest's
// own sequence: the same register writes in the same order, the same calls and return points. Arguments are
// evaluated where the guest computes them, after the calls written before them, so an argument may read what
// an earlier call left in a register.
#pragma once
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// ---- Pads

// Player `pad`'s pad record (k0::PAD_ALL and above: the OR over the players in use) copied to
// `record`: R4 = the player, the record's address pushed as the stack argument and dropped after.
#define GPAD_READ(c, pad, record, ret)                                                                       \
    do {                                                                                                     \
        (c)->r[4] = (pad);                                                                                   \
        push((c), (record));                                                                                 \
        GCALL((c), k0::F_06007EAC, (ret));                                                                   \
        (c)->r[15] += 4;                                                                                     \
    } while (0)

// ---- The compiler's run-time arithmetic

// R0 = num op den by the run-time routine `fn` (R1 = num, R0 = den).
#define GBINARY(c, fn, num, den, ret)                                                                        \
    do {                                                                                                     \
        (c)->r[1] = (num);                                                                                   \
        (c)->r[0] = (den);                                                                                   \
        GCALL((c), (fn), (ret));                                                                             \
    } while (0)
// R0 = num / den and num % den, signed.
#define GDIVIDE(c, num, den, ret)    GBINARY((c), k0::F_0601B6A0, (num), (den), (ret))
#define GREMAINDER(c, num, den, ret) GBINARY((c), k0::F_0601B7A4, (num), (den), (ret))
// R0 = |v| (R4 = v).
#define GABS(c, v, ret) GCALL_ARGS((c), k0::F_0601BBBC, (ret), (v))

// ---- Random numbers

// R0 = the kernel's next random number.
#define GRANDOM(c, ret) GCALL((c), k0::F_06012336, (ret))
// R0 = a random number % bound, unsigned: R1 = the random number, R0 = bound for the remainder
// routine. `bound` is evaluated after the random call.
#define GRANDOM_MOD(c, bound, ret_random, ret_mod)                                                           \
    do {                                                                                                     \
        GRANDOM((c), (ret_random));                                                                          \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (bound), (ret_mod));                                         \
    } while (0)
// R0 = |random % bound|: the remainder above through the absolute value (R4 = the remainder).
#define GRANDOM_MOD_ABS(c, bound, ret_random, ret_mod, ret_abs)                                              \
    do {                                                                                                     \
        GRANDOM_MOD((c), (bound), (ret_random), (ret_mod));                                                  \
        GABS((c), (c)->r[0], (ret_abs));                                                                     \
    } while (0)

// R0 = |random & mask|: the random number's low bits through the absolute value (R4 = random & mask);
// the one-in-N draws of the computer-control routines, 0 passing.
#define GRANDOM_MASK_ABS(c, mask, ret_random, ret_abs)                                                       \
    do {                                                                                                     \
        GRANDOM((c), (ret_random));                                                                          \
        GABS((c), (c)->r[0] & (mask), (ret_abs));                                                            \
    } while (0)

// R0 = the random number's low bits: random & mask.
#define GRANDOM_AND(c, mask, ret)                                                                            \
    do {                                                                                                     \
        GRANDOM((c), (ret));                                                                                 \
        (c)->r[0] &= (mask);                                                                                 \
    } while (0)

// The computer player's difficulty gate: goes to `yes` at difficulty 2 and, at difficulty 1, when a
// random draw (returning to `ret`) has its low four bits 0; goes on at difficulty 0 and otherwise.
#define GDIFFICULTY_GATE(c, ret, yes)                                                                        \
    do {                                                                                                     \
        const int32_t gate_level = (int32_t)rds8(k0::DIFFICULTY);                                            \
        if (gate_level == 2) goto yes;                                                                       \
        if (gate_level == 1) {                                                                               \
            GRANDOM((c), (ret));                                                                             \
            if (((c)->r[0] & 15u) == 0) goto yes;                                                            \
        }                                                                                                    \
    } while (0)

// ---- Tasks

// R0 = a task of `bytes` bytes with `handler`: the record count from `count_fn` (R4 = bytes), then the
// first free run of that many records from R4 = lo to R5 = hi from `alloc_fn` (R6 = the count, R7 =
// the handler); R0 = 0 when none is free. For routines that hold the two routines in registers.
#define GNEW_TASK_VIA(c, count_fn, alloc_fn, bytes, lo, hi, handler, ret_count, ret_alloc)                   \
    do {                                                                                                     \
        (c)->r[4] = (bytes);                                                                                 \
        GCALL((c), (count_fn), (ret_count));                                                                 \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = (lo);                                                                                    \
        (c)->r[5] = (hi);                                                                                    \
        (c)->r[7] = (handler);                                                                               \
        GCALL((c), (alloc_fn), (ret_alloc));                                                                 \
    } while (0)
// The same through the kernel's routines; GNEW_TASK_ANY searches the whole table (records 0 to 640).
#define GNEW_TASK(c, bytes, lo, hi, handler, ret_count, ret_alloc)                                           \
    GNEW_TASK_VIA((c), k0::F_060094F4, k0::F_06009478, (bytes), (lo), (hi), (handler), (ret_count),          \
                  (ret_alloc))
#define GNEW_TASK_ANY(c, bytes, handler, ret_count, ret_alloc)                                               \
    GNEW_TASK((c), (bytes), 0, 640, (handler), (ret_count), (ret_alloc))
// The same, the task kept in the longword at `var` (R0 = the task).
#define GNEW_TASK_TO(c, bytes, handler, var, ret_count, ret_alloc)                                           \
    do {                                                                                                     \
        GNEW_TASK_ANY((c), (bytes), (handler), (ret_count), (ret_alloc));                                    \
        wr32((var), (c)->r[0]);                                                                              \
    } while (0)

// ---- Screens

// The frame loop of a screen (R14 = its leave flag, 0 until the loop is to end): while R14 is 0, the
// button combination (it sets `result` to -1 and R14 to 1 after the quit call), the screen's step
// (a non-zero low halfword in R0 leaves at once), the frame's display work, the palette copy and the
// wait for the frame. `ret` is the return point of the first call; the others follow at the guest's
// distances (+8, +0x16, +0x20, +0x28, +0x2E). A routine entered at the loop's head labels this line.
#define GSCREEN_LOOP(c, step, result, ret)                                                                   \
    while ((c)->r[14] == 0) {                                                                                \
        GCALL((c), k0::F_06007FF4, (ret));                                                                   \
        if ((c)->r[0] != 0) {                                                                                \
            GCALL((c), k0::F_06006276, (ret) + 0x08u);                                                       \
            wr16((result), 0xFFFFu);                                                                         \
            (c)->r[14] = 1;                                                                                  \
        }                                                                                                    \
        GCALL((c), (step), (ret) + 0x16u);                                                                   \
        if (((c)->r[0] & 0xFFFFu) != 0) break;                                                               \
        GCALL((c), k0::F_0600D730, (ret) + 0x20u);                                                           \
        (c)->r[4] = k0::COLOURS;                                                                             \
        GCALL((c), k0::F_060071D4, (ret) + 0x28u);                                                           \
        GCALL((c), k0::F_060043DC, (ret) + 0x2Eu);                                                           \
    }

// ---- Box lists

// The overlap test of two box-list entries R14 and R13 on one axis: R0 = |the difference of their
// halfwords at +centre| by the kernel's absolute value, and no overlap (goto miss) unless R0 is below
// the sum of their halfwords at +halfsz.
static inline bool gbox_axis_misses(const sh2_ctx *c, uint32_t halfsz) {
    return !((int32_t)c->r[0] < (int32_t)(rds16(c->r[14] + halfsz) + rds16(c->r[13] + halfsz)));
}
#define GBOX_AXIS(c, centre, halfsz, ret, miss)                                                              \
    do {                                                                                                     \
        GABS((c), rds16((c)->r[14] + (centre)) - rds16((c)->r[13] + (centre)), (ret));                       \
        if (gbox_axis_misses((c), (halfsz))) goto miss;                                                      \
    } while (0)
// The three axes in the guest's order (depth, X, height), the return points 0x1C apart from `ret`.
#define GBOX_OVERLAP(c, ret, miss)                                                                           \
    do {                                                                                                     \
        GBOX_AXIS((c), 10, 16, (ret), miss);                                                                 \
        GBOX_AXIS((c), 6, 12, (ret) + 0x1Cu, miss);                                                          \
        GBOX_AXIS((c), 8, 14, (ret) + 0x38u, miss);                                                          \
    } while (0)

// ---- Touch masks of story actors

// Bit n of actor `from`'s contact mask (act::CONTACT), n = actor `to`'s bit number (act::BIT), is set while
// `from` may still touch `to`; both tests go through the compiler's run-time shifts. GMAY_TOUCH: R0 = the
// mask >> n; no touch (goto miss) when its bit 0 is clear.
#define GMAY_TOUCH(c, from, to, ret, miss)                                                                   \
    do {                                                                                                     \
        (c)->r[0] = rd32((from) + act::CONTACT);                                                             \
        (c)->r[1] = rd8((to) + act::BIT);                                                                    \
        GCALL((c), k0::F_0601BA04, (ret));                                                                   \
        if (((c)->r[0] & 1u) == 0) goto miss;                                                                \
    } while (0)
// GUNTOUCH: R0 = 1 << n, and the bit flipped in the mask.
#define GUNTOUCH(c, from, to, ret)                                                                           \
    do {                                                                                                     \
        (c)->r[0] = 1;                                                                                       \
        (c)->r[1] = rd8((to) + act::BIT);                                                                    \
        GCALL((c), k0::F_0601B944, (ret));                                                                   \
        wr32((from) + act::CONTACT, rd32((from) + act::CONTACT) ^ (c)->r[0]);                                \
    } while (0)

// ---- Spawn requests

// Spawn request R takes actor a's position, scale, facing and drawing order (the landing dust and the
// effects that start where an actor stands).
static inline void gspawn_request_from(uint32_t R, uint32_t a) {
    wr32(R + 4, rd32(a + act::X));
    wr32(R + 8, rd32(a + act::HEIGHT));
    wr32(R + 12, rd32(a + act::DEPTH));
    wr16(R + 42, rd16(a + act::SCALE));
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS));
}

// ---- Screen records

// A rectangle {s16 x0, y0, x1, y1} at r, for the kernel's box and fill routines.
static inline void grect(uint32_t r, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(r, x0);
    wr16(r + 2, y0);
    wr16(r + 4, x1);
    wr16(r + 6, y1);
}
// A text record at r for a string of 16-bit codes: x, y, scale 256, 0, the glyph word, the string and
// its reload flag set.
static inline void gtext16(uint32_t r, uint32_t x, uint32_t y, uint32_t glyph, uint32_t str) {
    wr16(r, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, glyph);
    wr32(r + 12, str);
    wr16(r + 16, 1);
}

// ---- Fades and scripts

// A fade started by `fn` (one of the kernel's fade starters, or a register that holds one): R4 = the
// step, R5 = the colour-offset enable word, R6 = 0; the fade's task into the longword at `var`.
#define GFADE(c, fn, step, enable, var, ret)                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), (fn), (ret), (step), (enable), 0);                                                   \
        wr32((var), (c)->r[0]);                                                                              \
    } while (0)
// Whether the task whose address is in the longword at `var` is done (its byte +8 set).
static inline bool gtask_done(uint32_t var) {
    return rd8(rd32(var) + 8) != 0;
}
// A script over the state word at R14 goes on with its next state.
#define GSCRIPT_NEXT(c) wr16((c)->r[14], rd16((c)->r[14]) + 1)

// ---- Leaving

// The routine's frame popped (`saves`), then a jump to `to`.
#define GPOP_JUMP(c, saves, to)                                                                              \
    do {                                                                                                     \
        pop_saves((c), (saves));                                                                             \
        GJUMP((c), (to));                                                                                    \
    } while (0)
