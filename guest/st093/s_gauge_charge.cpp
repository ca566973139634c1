// The gauge fighter's charge (motion mode 30): ST043.BIN's type B body, run under a map of this stage's
// own that takes the model's whole stretch 0x1654 lower, its effect object's spawner included (the
// module's map gives that part of the model's addresses to the transforming actor).
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

void stg_060A0774(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

namespace {

constexpr sh2_reloc::range CHARGE_RANGES[] = {{0x0609FE02u, 0x060A4C40u, -0x1654}};
const sh2_reloc CHARGE_MAP = {CHARGE_RANGES, 1, nullptr, 0, {0x0609FE02u, 0x060A4C40u, -0x1654}};

}  // namespace

// 0609F120: the charge of actor R4, once a frame.
SH2_ENTRY void st093_0609F120(sh2_ctx *c) {
    stg_060A0774(c, &CHARGE_MAP, st043::F_060A0774);
}
