// Sample translated unit: one plain entry, a shared body the module holds through its address map
// (reloc.inc, bodies.inc), and an alias of a kernel routine.
#include "runtime/sh2_unit.h"
#include "tests/guest/sample/module/tsam.h"

// Body written against canonical (VS-style) addresses: R0 = the module's variable, then a call into the
// module's own image, then R1 = an image address. The return point 0607000A is an entry of its own,
// reached through the resume path with the frame on the stack. The sample module holds it 0x10F8 lower.
SH2_BODY(eng_06070000, tsam::F_06070000, tsam::F_0607000A)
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
