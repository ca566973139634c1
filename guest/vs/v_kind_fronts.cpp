// The control tasks of computer-played fighters of kinds 83A0, 8820 and 8B20 (one routine with a row
// per kind), and the three routines of this module's copies of kinds 83A0, 83E0 and 8B20 that differ
// from the shared bodies: they run those bodies with other arguments.
#include "guest/common/eng.h"
#include "guest/common/eng_fighter_front.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_kind4_bit2_one(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_hover_own_take_off(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_spell_bit1_low_box(sh2_ctx *, const sh2_reloc *);

namespace {

// The three copies of the controller routine: their decision routines and the return points of their
// calls.
const ffront::copy FRONT_0608A41A{vs::F_0608A52C, 0x0608A482u, 0x0608A4C8u, 0x0608A4D0u,
                                  0x0608A4E4u,    0x0608A4ECu, 0x0608A4FAu, {}};
const ffront::copy FRONT_0608E21A{vs::F_0608E32C, 0x0608E282u, 0x0608E2C8u, 0x0608E2D0u,
                                  0x0608E2E4u,    0x0608E2ECu, 0x0608E2FAu, {}};
const ffront::copy FRONT_06091AB6{vs::F_06091BC8, 0x06091B1Eu, 0x06091B64u, 0x06091B6Cu,
                                  0x06091B80u,    0x06091B88u, 0x06091B96u, {}};

}  // namespace

// The control tasks of kinds 83A0, 8820 and 8B20: the shared controller routine
// (guest/common/eng_fighter_fronts.cpp) entered at its head.
SH2_ENTRY void vs_0608A41A(sh2_ctx *c) {
    eng_fighter_front(c, &vs_reloc, FRONT_0608A41A, 0x0608A41Au);
}
SH2_ENTRY void vs_0608E21A(sh2_ctx *c) {
    eng_fighter_front(c, &vs_reloc, FRONT_0608E21A, 0x0608E21Au);
}
SH2_ENTRY void vs_06091AB6(sh2_ctx *c) {
    eng_fighter_front(c, &vs_reloc, FRONT_06091AB6, 0x06091AB6u);
}

// Kind 83A0's check of bit 2: its follow-on case (action 164 after 162) returns 1.
SH2_ENTRY void vs_06089E5E(sh2_ctx *c) {
    eng_kind4_bit2_one(c, &vs_reloc, vs::F_06089E5E);
}
// Kind 83E0's mode 26, the hover, runs on into the take-off (action 217) itself.
SH2_ENTRY void vs_0608AAD6(sh2_ctx *c) {
    eng_hover_own_take_off(c, &vs_reloc, vs::F_0608AAD6);
}
// Kind 8B20's check of bit 1: the box request of the forward press has +16 = 8 and +22 = 0.
SH2_ENTRY void vs_06091270(sh2_ctx *c) {
    eng_spell_bit1_low_box(c, &vs_reloc);
}
