// The entries of kinds 8778 and 87B8 that do not come from a held body as they stand: kind 8778's mode
// 41 (the radial burst with the stat byte read unsigned, as VS.BIN's copy runs it), its ground attacks
// (the shared check with the box request's last halfword 8) and their box tail, kind 87B8's mode 26
// (the hover that runs on into its take-off itself, as in VS.BIN's copy, which has no entry at the
// take-off), its flag check (the shared dispatcher with no check of bit 4), and the exits and checks that
// are the same code as rows of this or VS.BIN's table.
#include "guest/common/eng.h"
#include "guest/common/eng_radial_burst.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_hover_own_take_off(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_ground_attacks_box(sh2_ctx *, const sh2_reloc *, uint16_t);
void eng_checks_without_bit4(sh2_ctx *, const sh2_reloc *);

// 06089322: the shared exit piece of kind 8778's mode 38 (R14 popped, return).
SH2_SAME(0x06089322, vs_06092A9C)
// 06089D72: kind 8778's check of bit 0, the basic moves: the same code as the first kind's 06084372 (tail
// jumps to the setters only, no return point).
SH2_SAME(0x06089D72, tvs_06084372)
// 0608A170: the common exit of kind 8778's ground attacks (R0 = 1, the local dropped, the saves popped).
SH2_SAME(0x0608A170, vs_06089D50)
// 0608B23A: kind 87B8's check of bit 0, the basic moves of the first kind's copy without the guard rule.
SH2_SAME(0x0608B23A, tvs_06081706)

namespace {
const eng_burst_kind BURST_06089A96{false, 4, vs::F_060896BE};
}  // namespace

// 06089A96: motion mode 41 of a kind-8778 fighter R4.
SH2_ENTRY void tvs_06089A96(sh2_ctx *c) {
    eng_radial_burst(c, &tvs_reloc, BURST_06089A96);
}

// 06089F2A: the check of bit 1 of a kind-8778 fighter R4, the ground attacks; the forward press of 0x04
// asks for its collision box with +22 = 8.
SH2_ENTRY void tvs_06089F2A(sh2_ctx *c) {
    eng_ground_attacks_box(c, &tvs_reloc, 8);
}

// 0608A0FE: the ground attacks' box tail on the routine's frame (its saves and the held-directions word
// pushed, R14 = the fighter): R4 = the box request, R0 = 26, R5 = 8, R11 = 32 and R13 = 0 as the routine
// leaves them. Byte +5 and the halfwords +6 to +22 from those registers, then the box of fighter R14 from
// the request; R0 = 1 and the routine's exit.
SH2_ENTRY void tvs_0608A0FE(sh2_ctx *c) {
    wr8(c->r[4] + 5, c->r[0]);
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFF8u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, 4);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, c->r[11]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[5]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606F5B0, 0x0608A12Eu);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06089B52);
    RTS(c);
}

// 0608AEAE: motion mode 26 of a kind-87B8 fighter R4, the count-down and the take-off.
SH2_ENTRY void tvs_0608AEAE(sh2_ctx *c) {
    eng_hover_own_take_off(c, &tvs_reloc, vs::F_0608AAD6);
}

// 0608B5CE: the flag check of a kind-87B8 fighter R4: checks of bits 0, 2, 1 and 3; bit 4 starts nothing.
SH2_ENTRY void tvs_0608B5CE(sh2_ctx *c) {
    eng_checks_without_bit4(c, &tvs_reloc);
}
