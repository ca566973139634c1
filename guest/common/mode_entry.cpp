// The entry stubs that modules hold at 06060000: each saves the start of the frame and falls into the
// module's main routine at 06060004, which saves the rest. They reach the routine through its absolute
// address, so every module loaded at 06060000 that starts the same way shares one through an SH2_SAME
// row. The versus modules and the versus start module save two registers; the story and experience
// modules save one and clear it.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06060000: pushes R14 and R13 and continues at 06060004 (PR unchanged).
void vs_06060000(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    GJUMP(c, k0::F_06060004);
}

// 06060000 of the story and experience modules: pushes R14, R14 = 0, continues at 06060004.
void game_06060000(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = 0;
    GJUMP(c, k0::F_06060004);
}
