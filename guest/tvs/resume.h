// Rows of TVS.BIN's own at points inside held VS.BIN routines: the routine run under TVS.BIN's map from
// one of its points, or again from its head by an entry that finds part of the head's frame built.
#pragma once

#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

namespace tvs_rows {

using body = void (*)(sh2_ctx *, const sh2_reloc *, uint32_t);

// The routine from one of its points under TVS.BIN's map.
inline void resume(sh2_ctx *c, body fn, uint32_t at) {
    fn(c, &tvs_reloc, at);
}

// The routine from its head: the locals and the first `pushed` saves the entry finds are dropped and
// popped (the caller's registers back), the object in R4 (from R14 when `in_r14`), then the head.
inline void again(sh2_ctx *c, body fn, uint32_t head, const sh2_saves &s, int pushed, uint32_t locals,
                  bool in_r14) {
    const uint32_t object = in_r14 ? c->r[14] : c->r[4];
    c->r[15] += locals;
    for (int k = pushed - 1; k >= 0; --k) *sh2_save_reg(c, s.code[k]) = pop(c);
    c->r[4] = object;
    fn(c, &tvs_reloc, head);
}

}  // namespace tvs_rows
