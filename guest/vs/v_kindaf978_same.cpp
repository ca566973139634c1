// Fighter type AF978's entries that hold the code of a shared routine at their own address: the leap of
// mode 28 and the hop of mode 31 (kind B's), and the standing check of bit 0 (the second kind's).
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_06082928(sh2_ctx *c);
void vs_06082D30(sh2_ctx *c);
void vs_06083F9A(sh2_ctx *c);

SH2_SAME(0x060B0220, vs_06082928)
SH2_SAME(0x060B0634, vs_06082D30)
SH2_SAME(0x060B189E, vs_06083F9A)
