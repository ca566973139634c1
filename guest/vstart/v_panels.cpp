// The panel tasks of the start screens: each frame the title bar, the frame box and the screen's fixed
// texts. State word +2: 0 = fill the text records (then draw in the same frame), 1 = draw, any other
// value = nothing. The rectangles are built in an 8-byte area on the guest stack.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

enum panel_kind { CHOICE, KEYS, TALLY };

// Return points of one panel's calls.
enum { R_LEN16, R_LEN8, R_BAR_FILL, R_BAR_LINE, R_BOX, R_FOOT_BAR, R_TITLE, R_PLAYER, R_FOOT, R_N };

struct panel_def {
    panel_kind kind;
    const sh2_saves *saves;
    uint32_t box_y1;
    uint32_t ret[R_N];
};

const panel_def choice_panel = {
    CHOICE,
    &vst::SAVES_06064A10,
    172,
    {0x06064A22u, 0, 0x06064A58u, 0x06064A66u, 0x06064A82u, 0, 0x06064A8Cu, 0, 0}};
const panel_def keys_panel = {KEYS,
                              &vst::SAVES_06064EF0,
                              204,
                              {0, 0x06064F04u, 0x06064F6Cu, 0x06064F7Au, 0x06064F94u, 0x06064FB0u,
                               0x06064FBAu, 0x06064FC4u, 0x06064FCEu}};
const panel_def tally_panel = {TALLY,
                               &vst::SAVES_0606579C,
                               164,
                               {0x060657AEu, 0x060657B8u, 0x06065800u, 0x0606580Eu, 0x0606582Au, 0x0606584Eu,
                                0x06065834u, 0, 0x06065858u}};

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
}

// A text record at t + o: x, y, 256, 0, glyph word, string, reload flag 1.

// An ASCII record at r: x, y, 256, 0, string.
void text8(uint32_t r, uint32_t x, uint32_t y, uint32_t str) {
    wr16(r, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, str);
}

// R14 = the task.
void panel(sh2_ctx *c, const panel_def &d) {
    push_saves(c, *d.saves);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto draw;
    if (c->r[0] != 0) goto out;
    // set-up: the centred texts are measured first
    if (d.kind == CHOICE) {
        c->r[4] = vst::CHOICE_TITLE;
        GCALL(c, k0::F_0600A19A, d.ret[R_LEN16]);
        gtext16(c->r[14] + 8, 160 - (c->r[0] << 2), 16, 0x10000, vst::CHOICE_TITLE);
    } else if (d.kind == KEYS) {
        c->r[4] = vst::KEYS_FOOT;
        GCALL(c, k0::F_0600A49C, d.ret[R_LEN8]);
        text8(c->r[14] + 48, 160 - (c->r[0] << 2), 208, vst::KEYS_FOOT);
        gtext16(c->r[14] + 8, 80, 16, 0x10000, vst::KEYS_TITLE);
        gtext16(c->r[14] + 28, 224, 16, 0x10400,
                rd32(vst::KEYS_PLAYER_NAMES + (rds8(k0::MAPPING_PLAYER) << 2)));
    } else {
        c->r[4] = vst::TALLY_TITLE;
        GCALL(c, k0::F_0600A19A, d.ret[R_LEN16]);
        gtext16(c->r[14] + 8, 160 - (c->r[0] << 2), 16, 0x10000, vst::TALLY_TITLE);
        c->r[4] = vst::TALLY_FOOT;
        GCALL(c, k0::F_0600A49C, d.ret[R_LEN8]);
        text8(c->r[14] + 28, 160 - (c->r[0] << 2), 208, vst::TALLY_FOOT);
    }
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
draw:
    rect(c, 64, 12, 256, 36);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 20;
    GCALL(c, k0::F_06005E26, d.ret[R_BAR_FILL]);
    c->r[4] = c->r[15];
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, d.ret[R_BAR_LINE]);
    rect(c, 16, d.kind == KEYS ? 44 : 60, 304, d.box_y1);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, d.ret[R_BOX]);
    if (d.kind == KEYS) {
        rect(c, 80, 206, 240, 218);
        c->r[4] = c->r[15];
        c->r[5] = 0;
        GCALL(c, k0::F_06005E98, d.ret[R_FOOT_BAR]);
    }
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, d.ret[R_TITLE]);
    if (d.kind == KEYS) {
        c->r[4] = c->r[14] + 28;
        GCALL(c, k0::F_0600A076, d.ret[R_PLAYER]);
        c->r[4] = c->r[14] + 48;
        GCALL(c, k0::F_0600A422, d.ret[R_FOOT]);
    } else if (d.kind == TALLY) {
        rect(c, 80, 206, 240, 218);
        c->r[4] = c->r[15];
        c->r[5] = 0;
        GCALL(c, k0::F_06005E98, d.ret[R_FOOT_BAR]);
        c->r[4] = c->r[14] + 28;
        GCALL(c, k0::F_0600A422, d.ret[R_FOOT]);
    }
out:
    c->r[15] += 8;
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 06064A10: the stage choice panel: title centred on x 160.
SH2_ENTRY void vstart_06064A10(sh2_ctx *c) {
    panel(c, choice_panel);
}
// 06064EF0: the key assignment panel: title at x 80, the player's name at x 224, the bottom line
// centred under the bottom bar.
SH2_ENTRY void vstart_06064EF0(sh2_ctx *c) {
    panel(c, keys_panel);
}
// 0606579C: the tally menu panel: title and bottom line centred.
SH2_ENTRY void vstart_0606579C(sh2_ctx *c) {
    panel(c, tally_panel);
}
