// The text page's task: the text in a boxed panel, clipped to the screen, scrolled by the held
// direction buttons while the page waits for its closing press. A text of at most 192 pixels cannot
// scroll; a longer one scrolls until its last line ends at y = 208.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, LEFT = 0x0040u, RIGHT = 0x0080u;

enum { AT_HEAD, AT_BODY };

// R14 = the task: +8 the text, +12 x, +14 y, +20 the smallest y, +22 the largest y, +24 the clipped
// text record. R13 = y, R12 = the box's bottom.
void text_task(sh2_ctx *c, int at) {
    if (at == AT_BODY) goto body;
    push_saves(c, vst::SAVES_06069250);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
body:
    if (rd16(c->r[14] + 2) == 1) goto frame;
    if (rd16(c->r[14] + 2) != 0) goto out;
    GCALL_ARGS(c, k0::F_0600A24C, 0x06069272u, c->r[14] + 24);
    wr16(c->r[14] + 12, 16);
    wr16(c->r[14] + 22, 16);
    GCALL_ARGS(c, k0::F_0600A1D4, 0x06069282u, rd32(c->r[14] + 8));
    wr16(c->r[14] + 20, 208 - c->r[0]);
    if ((int32_t)rds16(c->r[14] + 20) > (int32_t)rds16(c->r[14] + 22))
        wr16(c->r[14] + 20, rd16(c->r[14] + 22));
    wr16(c->r[14] + 14, rd16(c->r[14] + 22));
    wr16(c->r[14] + 24, rd16(c->r[14] + 12));
    wr16(c->r[14] + 26, rd16(c->r[14] + 14));
    wr16(c->r[14] + 28, 256);
    wr32(c->r[14] + 36, rd32(c->r[14] + 8));
    wr32(c->r[14] + 32, 0x00010000u);
    wr16(c->r[14] + 2, 1);
frame:
    if (rds16(vst::PAGE_PHASE) != 4) goto box;
    // the first held direction, each read afresh
    GCALL_ARGS(c, k0::F_06007F2C, 0x060692C6u, k0::PAD_ALL);
    c->r[13] = 8;
    if (c->r[0] & UP) goto scroll;
    GCALL_ARGS(c, k0::F_06007F2C, 0x060692D6u, k0::PAD_ALL);
    c->r[13] = 0xFFFFFFF8u;
    if (c->r[0] & DOWN) goto scroll;
    GCALL_ARGS(c, k0::F_06007F2C, 0x060692E6u, k0::PAD_ALL);
    c->r[13] = 2;
    if (c->r[0] & LEFT) goto scroll;
    GCALL_ARGS(c, k0::F_06007F2C, 0x060692F6u, k0::PAD_ALL);
    c->r[13] = 0xFFFFFFFEu;
    if (c->r[0] & RIGHT) goto scroll;
    c->r[13] = 0;
scroll:
    wr16(c->r[14] + 14, rds16(c->r[14] + 14) + c->r[13]);
    if ((int32_t)rds16(c->r[14] + 14) > (int32_t)rds16(c->r[14] + 22))
        wr16(c->r[14] + 14, rd16(c->r[14] + 22));
    if ((int32_t)rds16(c->r[14] + 14) < (int32_t)rds16(c->r[14] + 20))
        wr16(c->r[14] + 14, rd16(c->r[14] + 20));
    wr16(c->r[14] + 26, rd16(c->r[14] + 14));
box:
    GCALL_ARGS(c, k0::F_0600A1D4, 0x0606933Au, rd32(c->r[14] + 8));
    c->r[13] = rds16(c->r[14] + 14) - 4;
    if ((int32_t)c->r[13] < 0) c->r[13] = 0xFFFFFFFFu;
    c->r[12] = rds16(c->r[14] + 14) + c->r[0] + 4;
    if ((int32_t)c->r[12] > 224) c->r[12] = 225;
    wr32(c->r[15], 12u << 16 | (c->r[13] & 0xFFFFu));
    wr32(c->r[15] + 4, 308u << 16 | (c->r[12] & 0xFFFFu));
    GCALL_ARGS(c, k0::F_06005D4C, 0x06069372u, c->r[15], 0, 2);
    GCALL_ARGS(c, k0::F_0600A274, 0x0606937Au, c->r[14] + 24);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06069250);
    RTS(c);
}

}  // namespace

// 06069250: the text task, R4 = its block; pushes its saves, reserves the rectangle and goes on at
// 0606925C.
SH2_ENTRY void vstart_06069250(sh2_ctx *c) {
    text_task(c, AT_HEAD);
}
// 0606925C: the text task's body: R14 = the block, its saves pushed and the rectangle reserved.
SH2_ENTRY void vstart_0606925C(sh2_ctx *c) {
    text_task(c, AT_BODY);
}
