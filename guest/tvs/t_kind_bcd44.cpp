// The fighter kind of 060BCD44 (VS.BIN's type 8760 shifted by 0x3D8): the entries that differ from
// VS.BIN's copy or run another routine's code. Its bit-1 chooser is VS.BIN's routine entering a box of
// its own (the third word of each of the two size triples -32 where VS.BIN has 8 and 0); its bit-0
// chooser is the code of the movement check 060B5222 (VS.BIN's 060B4E4A) at another address; its mode 17 is
// VS.BIN's with the spark's height draw taken through the absolute value in place of its offset draw. The
// entry 060BE1B0 only returns R0 = 0.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_8760_pad_moves(sh2_ctx *, const sh2_reloc *, const int16_t (&)[9]);
void eng_8760_mode17(sh2_ctx *, const sh2_reloc *, bool);

namespace {

// The box of the forward press's 161: offsets +6/+8/+10, then the two triples +12..+16 and +18..+22.
constexpr int16_t BOX_060BDF92[9] = {8, -32, 0, 32, 8, -32, 32, 0, -32};

}  // namespace

// 060BCE1C: motion mode 17 of fighter R4, the exit with its bolts, sparks and successor object.
SH2_ENTRY void tvs_060BCE1C(sh2_ctx *c) {
    eng_8760_mode17(c, &tvs_reloc, true);
}

// 060BDDF6: the bit-0 chooser of fighter R4, the movement check's code (walk, jump, crouch, turns, the
// depth line, the guard moves).
SH2_SAME(0x060BDDF6, tvs_060B5222)

// 060BDF92: the bit-1 chooser of fighter R4 (R0 = 1 when it started a move).
SH2_ENTRY void tvs_060BDF92(sh2_ctx *c) {
    eng_8760_pad_moves(c, &tvs_reloc, BOX_060BDF92);
}
