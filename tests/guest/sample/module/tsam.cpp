// Sample translated unit: one plain entry, one body shared by two modules through their address maps,
// and an alias of a kernel routine.
#include "runtime/sh2_unit.h"
#include "tests/guest/sample/module/tsam.h"

// The canonical (VS-style) addresses of the shared body, and two maps: identity and a shifted copy
// whose image lies 0x10F8 lower and whose variables lie 0x4A65C lower.
static const sh2_reloc::range canon_img[] = {{0x06060000, 0x060D6500, 0}};
static const sh2_reloc::range shifted_img[] = {{0x06060000, 0x060D6500, -0x10F8}};
static const sh2_reloc::range shifted_bss[] = {{0x060D6500, 0x060F0000, -0x4A65C}};
// Maps are shared by every unit of a module: give them external linkage (a module header declares them).
extern const sh2_reloc tsam_canon_reloc, tsam_shifted_reloc;
const sh2_reloc tsam_canon_reloc = {canon_img, 1, nullptr, 0};
const sh2_reloc tsam_shifted_reloc = {shifted_img, 1, shifted_bss, 1};

// Body: R0 = the module's variable, then a call into the module's own image, then R1 = an image address.
// The return point 0607000A is an entry of its own, reached through the resume path with the frame on
// the stack.
void eng_06070000(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == tsam::F_0607000A) goto back;
    push_saves(c, tsam::SAVES_06070000);
    c->r[0] = rd32(bss(m, 0x060E1D58));
    GCALL(c, img(m, tsam::F_06070100), img(m, 0x0607000A));
back:
    c->r[1] = img(m, 0x06070020);
    pop_saves(c, tsam::SAVES_06070000);
    RTS(c);
}
SH2_BIND(tsam_06070000, eng_06070000, &tsam_canon_reloc, tsam::F_06070000)
SH2_BIND(tsam_0607000A, eng_06070000, &tsam_canon_reloc, tsam::F_0607000A)
SH2_BIND(tsam_0606EF08, eng_06070000, &tsam_shifted_reloc, tsam::F_06070000)
SH2_ABSENT(eng_06070000, &tsam_shifted_reloc, tsam::F_0607000A,
           "the shifted copy is only entered at its head")

// The sine routine of the kernel also sits in this module at another address (position-free code).
SH2_SAME(0x06098000, m_0krnl_06009764)

// A plain entry: R0 = R4 + R5.
SH2_ENTRY void tsam_06060000(sh2_ctx *c) {
    c->r[0] = c->r[4] + c->r[5];
    RTS(c);
}
// SH2_ENTRY void tsam_06060010(sh2_ctx *c)  -- a marker inside a comment is not a row

// A push chain, one body with an entry selector: 0x06060100 saves R14 and falls into 0x06060102,
// which saves R13 and PR and runs the body; callers of 0x06060102 have pushed R14 themselves.
static void chain_body(sh2_ctx *c, int pushed) {
    push_saves(c, tsam::SAVES_06060100, pushed);
    c->r[13] = c->r[4];
    GCALL(c, tsam::F_06060000, 0x0606010C);  // no native local survives the call: R13 carries the value
    c->r[0] += c->r[13];
    pop_saves(c, tsam::SAVES_06060100);
    RTS(c);
}
SH2_ENTRY void tsam_06060100(sh2_ctx *c) {
    chain_body(c, 0);
}
SH2_ENTRY void tsam_06060102(sh2_ctx *c) {
    chain_body(c, 1);
}
