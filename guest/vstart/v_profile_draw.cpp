// The profile screen's drawing tasks: the frame with its title and the player's label, the six player
// rows with the names of their profiles, the sixteen profile cells with the cursor (and the name entry's
// characters), and the three panels below the grid: the profile menu, the erase confirmation and the
// player's statistics. They draw only; each fills its text records in its first call (state 0 -> 1)
// and draws in that call and every later one.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// A text record at r: x, y, +4 = 256, +6 = 0, the glyph value, the string, reload flag 1.
void text_at(uint32_t r, uint32_t x, uint32_t y, uint32_t glyph, uint32_t str) {
    wr16(r, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, glyph);
    wr32(r + 12, str);
    wr16(r + 16, 1);
}
void box(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr32(c->r[15], x0 << 16 | (y0 & 0xFFFFu));
    wr32(c->r[15] + 4, x1 << 16 | (y1 & 0xFFFFu));
}
uint32_t control() {
    return rd32(vst::PROFILE_CONTROL);
}
uint32_t mode() {
    return rds16(control() + vst::PC_MODE);
}
uint32_t slot_of(uint32_t player) {
    return k0::PROFILE_LINKS + 4 * player;
}
uint32_t profile(uint32_t n) {
    return k0::PROFILES + k0::PROFILE_SIZE * n;
}

}  // namespace

// 06067798: the frame drawer, R4 = its block: +8 the title's record, +28 the record of the screen's
// player's label; the title bar and the two boxed panels (player rows, profile grid). R14 = the block.
SH2_ENTRY void vstart_06067798(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06067798);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    text_at(c->r[14] + 8, 72, 16, 0x00010000u, vst::PROFILE_TITLE);
    text_at(c->r[14] + 28, 232, 16, 0x00010500u,
            rd32(vst::KEYS_PLAYER_NAMES + 4 * rds16(vst::PROFILE_PLAYER)));
    wr16(c->r[14] + 2, 1);
draw:
    box(c, 64, 12, 256, 36);
    GCALL_ARGS(c, k0::F_06005E26, 0x060677F4u, c->r[15], 0, 20);
    GCALL_ARGS(c, k0::F_06005DC6, 0x06067800u, c->r[15], 256, 2);
    box(c, 12, 52, 308, 108);
    GCALL_ARGS(c, k0::F_06005D4C, 0x06067820u, c->r[15], 0, 2);
    box(c, 12, 112, 308, 184);
    GCALL_ARGS(c, k0::F_06005D4C, 0x06067840u, c->r[15], 0, 2);
    GCALL_ARGS(c, k0::F_0600A076, 0x0606784Au, c->r[14] + 8);
    GCALL_ARGS(c, k0::F_0600A076, 0x06067852u, c->r[14] + 28);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06067798);
    RTS(c);
}

// 0606789C: a player-row drawer, R4 = its block: +8 the player i, +12 the glyph value, +16 x, +18 y,
// +20 the label's record, +40 the record of the name of the profile the player's slot names (or the
// no-profile string), centred on x + 64 and loaded again every frame; the screen's player's row is
// highlighted. R14 = the block, R13 = the name.
SH2_ENTRY void vstart_0606789C(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606789C);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    text_at(c->r[14] + 20, rd16(c->r[14] + 16), rd16(c->r[14] + 18), rd32(c->r[14] + 12),
            rd32(vst::KEYS_PLAYER_NAMES + 4 * rds16(c->r[14] + 8)));
    wr16(c->r[14] + 42, rd16(c->r[14] + 18));
    wr16(c->r[14] + 44, 256);
    wr32(c->r[14] + 48, rd32(c->r[14] + 12) + 0x200);
    wr16(c->r[14] + 2, 1);
draw:
    c->r[1] = slot_of(rds16(c->r[14] + 8));
    c->r[13] = vst::ROW_LABEL_OUT;
    if (rd16(c->r[1]) != 0 && rd16(profile(rds16(c->r[1] + 2))) != 0)
        c->r[13] = profile(rds16(c->r[1] + 2)) + 2;
    wr32(c->r[14] + 52, c->r[13]);
    GCALL_ARGS(c, k0::F_0600A19A, 0x06067930u, c->r[13]);
    wr16(c->r[14] + 40, rds16(c->r[14] + 16) - (c->r[0] << 2) + 64);
    wr16(c->r[14] + 56, 1);
    c->r[0] = rds16(c->r[14] + 8) == rds16(vst::PROFILE_PLAYER) ? 16 : 0;
    wr16(c->r[14] + 26, c->r[0]);
    wr16(c->r[14] + 46, c->r[0]);
    GCALL_ARGS(c, k0::F_0600A076, 0x06067972u, c->r[14] + 20);
    GCALL_ARGS(c, k0::F_0600A076, 0x0606797Au, c->r[14] + 40);
out:
    pop_saves(c, vst::SAVES_0606789C);
    RTS(c);
}

// 060679AC: a profile-cell drawer, R4 = its block: +8 the profile n, +10 x, +12 y, +16 the glyph
// value, +24 the name's record (centred on x), +44/+64/+84 the records of the name's three characters
// and +104/+108/+112 their one-code strings. The cursor's cell is barred (framed once the player holds
// the profile); in name entry it shows the characters one by one, the one at the name position boxed.
// R14 = the block, R13 = the control block, R12 = k, R11 = x, R10 = y, R9 = the name, R8 = record k.
SH2_ENTRY void vstart_060679AC(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060679AC);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    wr16(c->r[14] + 26, rd16(c->r[14] + 12));
    wr16(c->r[14] + 28, 256);
    wr32(c->r[14] + 32, rd32(c->r[14] + 16));
    for (c->r[12] = 0; c->r[12] < 3; ++c->r[12]) {
        c->r[8] = c->r[14] + 44 + 20 * c->r[12];
        wr16(c->r[8], rds16(c->r[14] + 10) - 12 + 8 * c->r[12]);
        wr16(c->r[8] + 2, rd16(c->r[14] + 12));
        wr16(c->r[8] + 4, 256);
        wr16(c->r[8] + 6, 0);
        wr32(c->r[8] + 8, rd32(c->r[14] + 16) + 1024 + 128 * c->r[12]);
    }
    wr16(c->r[14] + 2, 1);
draw:
    c->r[11] = rds16(c->r[14] + 10);
    c->r[10] = rds16(c->r[14] + 12);
    c->r[9] = vst::ROW_LABEL_OUT;
    if (rd16(profile(rds16(c->r[14] + 8))) != 0) c->r[9] = profile(rds16(c->r[14] + 8)) + 2;
    wr32(c->r[14] + 36, c->r[9]);
    GCALL_ARGS(c, k0::F_0600A19A, 0x06067A3Au, c->r[9]);
    wr16(c->r[14] + 24, c->r[11] - (c->r[0] << 2));
    c->r[13] = control();
    if (rds16(c->r[14] + 8) != rds16(c->r[13] + vst::PC_ROW) * 4 + rds16(c->r[13] + vst::PC_COLUMN)) {
        wr16(c->r[14] + 40, 1);
        GCALL_ARGS(c, k0::F_0600A076, 0x06067A6Cu, c->r[14] + 24);
        goto out;
    }
    if (mode() != 3) goto cursor;
    for (c->r[12] = 0; c->r[12] < 3; ++c->r[12]) {
        c->r[8] = c->r[14] + 44 + 20 * c->r[12];
        wr16(c->r[14] + 104 + 4 * c->r[12], rd16(c->r[9] + 2 * c->r[12]));
        wr16(c->r[14] + 106 + 4 * c->r[12], 0xFFFF);
        wr32(c->r[8] + 12, c->r[14] + 104 + 4 * c->r[12]);
        wr16(c->r[8] + 6, 0);
        wr16(c->r[8] + 16, 1);
        GCALL_ARGS(c, k0::F_0600A076, 0x06067AC6u, c->r[8]);
        if (c->r[12] != rds16(c->r[13] + vst::PC_POSITION)) continue;
        box(c, c->r[11] + 8 * c->r[12] - 14, c->r[10] - 2, c->r[11] + 8 * c->r[12] - 3, c->r[10] + 14);
        GCALL_ARGS(c, k0::F_06005DC6, 0x06067B06u, c->r[15], 320, 2);
        GCALL_ARGS(c, k0::F_06005E26, 0x06067B12u, c->r[15], 64, 19);
    }
    goto out;
cursor:
    wr16(c->r[14] + 30, 0);
    wr16(c->r[14] + 40, 1);
    GCALL_ARGS(c, k0::F_0600A076, 0x06067B36u, c->r[14] + 24);
    if (rd16(slot_of(rds16(vst::PROFILE_PLAYER))) != 0) {
        box(c, c->r[11] - 33, c->r[10] - 1, c->r[11] + 33, c->r[10] + 17);
        GCALL_ARGS(c, k0::F_06005DC6, 0x06067B6Eu, c->r[15], 320, 2);
        GCALL_ARGS(c, k0::F_06005E26, 0x06067B7Au, c->r[15], 64, 19);
    } else {
        box(c, c->r[11] - 32, c->r[10], c->r[11] + 32, c->r[10] + 16);
        GCALL_ARGS(c, k0::F_06005E26, 0x06067BA6u, c->r[15], 0, 19);
    }
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_060679AC);
    RTS(c);
}

namespace {

// The menu and the erase confirmation: a row of text records under a highlight bar on the control
// block's item (or choice), over a strip in the fixed colour; shown only in their control mode.
struct panel_item {
    uint32_t dx, dglyph, str;
};
struct panel_def {
    uint32_t mode, index_field, strip_x0, strip_x1, n;
    panel_item items[4];
    uint32_t bar[4][2];  // bar x0, x1 by index; the last for any other value
    const sh2_saves *saves;
    uint32_t ret;
};
const panel_def menu_panel = {2,
                              vst::PC_ITEM,
                              38,
                              282,
                              4,
                              {{16, 0, vst::PROFILE_MENU_ITEMS[0]},
                               {80, 0x200, vst::PROFILE_MENU_ITEMS[1]},
                               {136, 0x400, vst::PROFILE_MENU_ITEMS[2]},
                               {200, 0x600, vst::PROFILE_MENU_ITEMS[3]}},
                              {{6, 58}, {70, 122}, {134, 186}, {198, 250}},
                              &vst::SAVES_06067CB2,
                              0x06067D40u};
const panel_def erase_panel = {4,
                               vst::PC_ERASE,
                               46,
                               274,
                               3,
                               {{0, 0, vst::PROFILE_ERASE_PROMPT},
                                {128, 0x400, vst::PROFILE_ERASE_YES},
                                {192, 0x600, vst::PROFILE_ERASE_NO}},
                               {{118, 170}, {174, 226}, {174, 226}, {174, 226}},
                               &vst::SAVES_06067E70,
                               0x06067EF4u};

// R14 = the block (+8 x, +10 y, +12 the glyph value, records from +16), R13 = the record index,
// R12 = x, R11 = y, R10 = the bar's index.
void panel_drawer(sh2_ctx *c, const panel_def &d) {
    push_saves(c, *d.saves);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    for (c->r[13] = 0; c->r[13] < d.n; ++c->r[13]) {
        const panel_item &it = d.items[c->r[13]];
        text_at(c->r[14] + 16 + 20 * c->r[13], rds16(c->r[14] + 8) + it.dx, rd16(c->r[14] + 10),
                rd32(c->r[14] + 12) + it.dglyph, it.str);
    }
    wr16(c->r[14] + 2, 1);
draw:
    if (mode() != d.mode) goto out;
    c->r[12] = rds16(c->r[14] + 8);
    c->r[11] = rds16(c->r[14] + 10);
    c->r[10] = rds16(control() + d.index_field);
    if (c->r[10] > 3) c->r[10] = 3;  // any other value: the last
    box(c, c->r[12] + d.bar[c->r[10]][0], c->r[11], c->r[12] + d.bar[c->r[10]][1], c->r[11] + 16);
    GCALL_ARGS(c, k0::F_06005E26, d.ret, c->r[15], 128, 19);
    for (c->r[13] = 0; c->r[13] < d.n; ++c->r[13])
        GCALL_ARGS(c, k0::F_0600A076, d.ret + 0x10u, c->r[14] + 16 + 20 * c->r[13]);
    box(c, d.strip_x0, c->r[11] - 2, d.strip_x1, c->r[11] + 18);
    GCALL_ARGS(c, k0::F_06005E98, d.ret + 0x2Cu, c->r[15], 0);
out:
    c->r[15] += 8;
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 06067CB2: the profile menu's panel (control mode 2), the bar on the menu item.
SH2_ENTRY void vstart_06067CB2(sh2_ctx *c) {
    panel_drawer(c, menu_panel);
}
// 06067E70: the erase confirmation's panel (control mode 4), the bar on the erase choice.
SH2_ENTRY void vstart_06067E70(sh2_ctx *c) {
    panel_drawer(c, erase_panel);
}

// 06067FBE: the statistics panel, R4 = its block: +16 the name's record, +36 the matches and +76 the
// wins (four digit codes each in the block's buffers +116 and +128) with their labels at +56 and +96.
// Shown while the control mode is none of 2 to 5 and the screen's player holds a profile.
// R14 = the block, R13 = the profile's statistics, R12 = y.
SH2_ENTRY void vstart_06067FBE(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06067FBE);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    wr16(c->r[14] + 16, rd16(c->r[14] + 8));
    wr16(c->r[14] + 18, rd16(c->r[14] + 10));
    wr16(c->r[14] + 20, 256);
    wr16(c->r[14] + 22, 0);
    wr32(c->r[14] + 24, rd32(c->r[14] + 12));
    text_at(c->r[14] + 36, rds16(c->r[14] + 8) + 80, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0x200,
            c->r[14] + 116);
    text_at(c->r[14] + 56, rds16(c->r[14] + 8) + 120, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0x600,
            vst::PROFILE_MATCHES_LABEL);
    text_at(c->r[14] + 76, rds16(c->r[14] + 8) + 192, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0x800,
            c->r[14] + 128);
    text_at(c->r[14] + 96, rds16(c->r[14] + 8) + 232, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0xC00,
            vst::PROFILE_WINS_LABEL);
    wr16(c->r[14] + 2, 1);
draw:
    if ((int32_t)mode() >= 2 && (int32_t)mode() <= 5) goto out;
    if (rd16(slot_of(rds16(vst::PROFILE_PLAYER))) == 0) goto out;
    c->r[0] = rds16(slot_of(rds16(vst::PROFILE_PLAYER)) + 2);
    wr32(c->r[14] + 28, profile(c->r[0]) + 2);
    c->r[13] = k0::PROFILE_STATS + 8 * c->r[0];
    GCALL_ARGS(c, k0::F_0600A1EE, 0x06068040u, rds16(c->r[13] + 2), c->r[14] + 116, 4);
    wr16(c->r[14] + 124, 0xFFFF);
    GCALL_ARGS(c, k0::F_0600A1EE, 0x06068054u, rds16(c->r[13]), c->r[14] + 128, 4);
    wr16(c->r[14] + 136, 0xFFFF);
    wr16(c->r[14] + 32, 1);
    wr16(c->r[14] + 52, 1);
    wr16(c->r[14] + 92, 1);
    for (c->r[12] = 0; c->r[12] < 5; ++c->r[12])
        GCALL_ARGS(c, k0::F_0600A076, 0x06068082u, c->r[14] + 16 + 20 * c->r[12]);
    c->r[12] = rds16(c->r[14] + 10);
    box(c, 30, c->r[12] - 2, 290, c->r[12] + 18);
    GCALL_ARGS(c, k0::F_06005E98, 0x060680B0u, c->r[15], 0);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06067FBE);
    RTS(c);
}
