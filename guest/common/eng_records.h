// The creation of a 320-byte record by a shared body (a routine with `c` and its map `m` in scope): the
// record count of `size` bytes from `count_fn`, a run of that many task records in the slots `lo` to
// `hi` from `alloc_fn` with handler `h`, the run in R`dst`, and, when there is one, its blocks reset in
// the order of every creator (the two longwords, the animation, box and motion blocks, the state
// block). `ret` is the base of the return points; `h` and `ret` are already mapped. A macro: the calls
// stay in the routine itself.
#pragma once
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"

#define ENG_CREATE_RECORD(dst, count_fn, size, lo, hi, alloc_fn, h, ret)                                     \
    GNEW_TASK_VIA(c, (count_fn), (alloc_fn), (size), (lo), (hi), (h), (ret), (ret) + 10u);                   \
    c->r[dst] = c->r[0];                                                                                     \
    if (c->r[dst] != 0) {                                                                                    \
        ENG_RESET_BLOCKS(dst, true, (ret) + 20u);                                                            \
    }

// The blocks of the new record R`dst` reset in the creators' order: the two longwords, the animation,
// box and motion blocks, and the state block when `full`. The return points follow `ret` (already
// mapped) 8 apart.
#define ENG_RESET_BLOCKS(dst, full, ret)                                                                     \
    do {                                                                                                     \
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), (ret), c->r[dst]);                                             \
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), (ret) + 8u, c->r[dst] + obj::ANIM);                            \
        GCALL_ARGS(c, img(m, vs::F_0606DE32), (ret) + 16u, c->r[dst] + obj::BOXES);                          \
        GCALL_ARGS(c, img(m, vs::F_0606DE54), (ret) + 24u, c->r[dst] + obj::POS);                            \
        if (full) GCALL_ARGS(c, img(m, vs::F_0606DEB0), (ret) + 32u, c->r[dst] + obj::STATE_BLOCK);          \
    } while (0)

// The usual form: 320 bytes in the object slots 0xB0 to 0x210 through the kernel's allocator, into R14.
#define ENG_CREATE_OBJECT(h, ret)                                                                            \
    ENG_CREATE_RECORD(14, k0::F_060094F4, 320u, 0xB0u, 0x210u, k0::F_06009478, (h), (ret))
