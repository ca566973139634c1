// The entry stub that the versus modules and the versus start module hold at 06060000: it saves two
// registers and falls into the module's main routine at 06060004, which saves the rest of its frame.
// It reaches the routine through its absolute address, so every module loaded at 06060000 that starts
// this way shares it through an SH2_SAME row.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06060000: pushes R14 and R13 and continues at 06060004 (PR unchanged).
void vs_06060000(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    GJUMP(c, k0::F_06060004);
}
