// The creation of a 320-byte record by a shared body (a routine with `c` and its map `m` in scope): the
// record count of `size` bytes from `count_fn`, a run of that many task records in the slots `lo` to
// `hi` from `alloc_fn` with handler `h`, the run in R`dst`, and, when there is one, its blocks reset in
// the order of every creator (the two longwords, the animation, box and motion blocks, the state
// block). `ret` is the base of the return points; `h` and `ret` are already mapped. A macro: the calls
// stay in the routine itself.
#pragma once
#include "guest/common/eng.h"
#include "guest/common/records.h"

#define ENG_CREATE_RECORD(dst, count_fn, size, lo, hi, alloc_fn, h, ret)                                     \
    c->r[4] = (size);                                                                                        \
    GCALL(c, (count_fn), (ret));                                                                             \
    c->r[6] = c->r[0];                                                                                       \
    c->r[4] = (lo);                                                                                          \
    c->r[5] = (hi);                                                                                          \
    c->r[7] = (h);                                                                                           \
    GCALL(c, (alloc_fn), (ret) + 10u);                                                                       \
    c->r[dst] = c->r[0];                                                                                     \
    if (c->r[dst] != 0) {                                                                                    \
        c->r[4] = c->r[dst];                                                                                 \
        GCALL(c, img(m, eng::F_0606DDF4), (ret) + 20u);                                                      \
        c->r[4] = c->r[dst] + obj::ANIM;                                                                     \
        GCALL(c, img(m, eng::F_0606DDFC), (ret) + 28u);                                                      \
        c->r[4] = c->r[dst] + obj::BOXES;                                                                    \
        GCALL(c, img(m, eng::F_0606DE32), (ret) + 36u);                                                      \
        c->r[4] = c->r[dst] + obj::POS;                                                                      \
        GCALL(c, img(m, eng::F_0606DE54), (ret) + 44u);                                                      \
        c->r[4] = c->r[dst] + obj::STATE_BLOCK;                                                              \
        GCALL(c, img(m, eng::F_0606DEB0), (ret) + 52u);                                                      \
    }

// The usual form: 320 bytes in the object slots 0xB0 to 0x210 through the kernel's allocator, into R14.
#define ENG_CREATE_OBJECT(h, ret)                                                                            \
    ENG_CREATE_RECORD(14, k0::F_060094F4, 320u, 0xB0u, 0x210u, k0::F_06009478, (h), (ret))
