// The options top menu: the screen with its frame loop, its per-frame step (set-up, fades, input on a
// kernel-kept cursor over up to six items) and its title and item tasks. R0 of the screen: 1..5 for
// items 0..4, 0 for item 5, -1 after the button combination.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

void fade_args(sh2_ctx *c) {
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
}

// A rectangle {x0, y0, x1, y1} at R15 and R4 pointing at it.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    // Needs 8 bytes already taken from the stack by the calling task, because it writes from R15
    // upwards.
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
}

// Screen: R14 = the leave flag.
void menu_screen(sh2_ctx *c) {
    push_saves(c, opt::SAVES_060600F0);
    GCALL(c, k0::F_06004270, 0x06060100u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060108u);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x06060112u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x0606011Eu);
    GCALL(c, k0::F_060043DC, 0x06060124u);
    // State and result survive from the last visit, so both are cleared before the loop. The
    // cursor is left alone, which brings the player back to the item last chosen.
    wr16(opt::MENU_STATE, 0);
    wr16(opt::MENU_RESULT, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, opt::F_06060188, opt::MENU_RESULT, 0x06060134u);
    GCALL(c, k0::F_0600413A, 0x0606016Cu);
    c->r[0] = rds16(opt::MENU_RESULT);
    pop_saves(c, opt::SAVES_060600F0);
    RTS(c);
}

// Decides whether item 4 exists. The set-up, the panel's height and the cursor movement all ask
// here and must agree.
bool extras() {
    return rds8(k0::FREE_SELECT) != 0;
}

// Step. Set-up: R12 = the item, R13 = the pattern area, R14 = y. Input: R13 = the pressed word,
// R14 = the player searched for.
void menu_step(sh2_ctx *c) {
    push_saves(c, opt::SAVES_06060188);
    switch (rd16(opt::MENU_STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    default: goto ret0;
    }
s0:
    c->r[4] = 44;
    GCALL(c, k0::F_060094F4, 0x06060198u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    // The block returned for the 44 bytes goes straight into the task creation, with the routine
    // in R7; for the items below, the new record then comes back in R0.
    c->r[7] = opt::F_060604B0;
    GCALL(c, k0::F_06009478, 0x060601A4u);
    c->r[14] = 64;
    c->r[13] = 0x00010800u;
    c->r[12] = 0;
item:
    // A skipped item takes neither a line nor a glyph area, so item 5 gets the next free area:
    // 0x13000 with item 4 present, 0x12800 without it.
    if (c->r[12] == 4 && !extras()) goto next_item;
    c->r[4] = 40;
    GCALL(c, k0::F_060094F4, 0x060601BEu);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = opt::F_060605BA;
    GCALL(c, k0::F_06009478, 0x060601CAu);
    wr16(c->r[0] + 8, c->r[12]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, c->r[14]);
    wr32(c->r[0] + 16, c->r[13]);
    c->r[13] += 0x800;
    c->r[14] += 18;
next_item:
    c->r[12] += 1;
    if ((int32_t)c->r[12] <= 4) goto item;
    c->r[4] = 40;
    GCALL(c, k0::F_060094F4, 0x060601FAu);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = opt::F_060605BA;
    GCALL(c, k0::F_06009478, 0x06060206u);
    wr16(c->r[0] + 8, 5);
    wr16(c->r[0] + 10, 160);
    // The last item stands a little apart from the others. Their last y is 136 with item 4 and 118
    // without, so the distance is 24 or 26 instead of 18.
    wr16(c->r[0] + 12, extras() ? 160 : 144);
    wr32(c->r[0] + 16, c->r[13]);
    wr16(opt::MENU_STATE, 1);
s1:
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x06060232u);
    wr32(opt::MENU_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x0606023Au);
    wr16(opt::MENU_STATE, 2);
s2:
    // The frame ends here until the fade's byte at +8 is nonzero; input is not read before that.
    if (rd8(rd32(opt::MENU_FADE_IN) + 8) == 0) goto ret0;
    wr16(opt::MENU_STATE, 3);
s3:
    c->r[4] = opt::MENU_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = 0x0030;
    GCALL(c, k0::F_060080C4, 0x0606025Eu);
    wr16(opt::MENU_STATE, 4);
s4:
    GPAD_READ(c, 12, opt::MENU_PAD, 0x0606026Cu);
    c->r[4] = opt::MENU_REPEAT;
    c->r[5] = opt::MENU_PAD;
    GCALL(c, k0::F_060080D8, 0x06060278u);
    c->r[13] = rd16(opt::MENU_PAD + 4);
    if (c->r[13] & 0x0008u) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060288u);
        // Cancelling is treated as choosing item 5, so it leaves through the same fade and gives
        // result 0.
        wr16(k0::MENU_CURSOR, 5);
        wr16(opt::MENU_STATE, 5);
        goto ret0;
    }
    c->r[4] = 12;
    GCALL(c, k0::F_06007F68, 0x06060298u);
    if (c->r[0] & 0x0006u) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060602A4u);
        // Only items 1 and 2 open a screen that belongs to one player, so only they need to know
        // whose pad confirmed.
        if (rds16(k0::MENU_CURSOR) != 1 && rds16(k0::MENU_CURSOR) != 2) goto confirmed;
        c->r[14] = 0;
    search:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06007F68, 0x060602C0u);
        // Pads 0 to 5 are tried in order and the lowest one holding a confirm bit wins. If none
        // does, the loop ends, the player byte keeps its former value and the item is confirmed
        // all the same.
        if (c->r[0] & 0x0006u) {
            // Item 1 sets the player for the mapping screen; item 2 sets the one that the main
            // loop passes to the screen of result 3.
            wr8(rds16(k0::MENU_CURSOR) == 1 ? k0::MAPPING_PLAYER : opt::EXTRA_PLAYER, c->r[14]);
            goto confirmed;
        }
        c->r[14] += 1;
        if ((int32_t)c->r[14] <= 5) goto search;
    confirmed:
        wr16(opt::MENU_STATE, 5);
        goto ret0;
    }
    if (c->r[13] & 0x0010u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606031Au);
        wr16(k0::MENU_CURSOR, rd16(k0::MENU_CURSOR) - 1);
        // Without item 4 the cursor must step over it: up from 5 gives 4, then 3. The down branch
        // does the reverse, 3 to 4 to 5.
        if (!extras() && rds16(k0::MENU_CURSOR) == 4) wr16(k0::MENU_CURSOR, 3);
        // Moving up from item 0 stores 0xFFFF, which reads as -1 and becomes item 5.
        if ((int32_t)rds16(k0::MENU_CURSOR) < 0) wr16(k0::MENU_CURSOR, 5);
    }
    if (c->r[13] & 0x0020u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606035Au);
        wr16(k0::MENU_CURSOR, rd16(k0::MENU_CURSOR) + 1);
        if (!extras() && rds16(k0::MENU_CURSOR) == 4) wr16(k0::MENU_CURSOR, 5);
        if ((int32_t)rds16(k0::MENU_CURSOR) >= 6) wr16(k0::MENU_CURSOR, 0);
    }
    goto ret0;
s5:
    fade_args(c);
    GCALL(c, k0::F_06009B70, 0x060603A6u);
    wr32(opt::MENU_FADE_OUT, c->r[0]);
    wr16(opt::MENU_STATE, 6);
s6:
    if (rd8(rd32(opt::MENU_FADE_OUT) + 8) == 0) goto ret0;
    GCALL(c, k0::F_06006276, 0x060603BEu);
    // The result is the cursor plus one, except that item 5 gives 0: cursor 2 returns 3. It is
    // written only once the fade-out has finished, on the frame that returns 1.
    wr16(opt::MENU_RESULT, rds16(k0::MENU_CURSOR) == 5 ? 0 : rd16(k0::MENU_CURSOR) + 1);
    wr16(opt::MENU_STATE, 7);
    c->r[0] = 1;
    pop_saves(c, opt::SAVES_06060188);
    RTS(c);
ret0:
    c->r[0] = 0;
    pop_saves(c, opt::SAVES_06060188);
    RTS(c);
}

// Title task: R14 = the record; text record at +8 (title), ASCII text record at +28 (footer).
void title_task(sh2_ctx *c) {
    push_saves(c, opt::SAVES_060604B0);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = opt::MENU_TITLE;
        GCALL(c, k0::F_0600A19A, 0x060604C4u);
        // Half of the title's width is subtracted from 160: a length of 12 gives x 112.
        wr16(c->r[14] + 8, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 10, 16);
        wr16(c->r[14] + 12, 0x0100);
        wr16(c->r[14] + 14, 0);
        wr32(c->r[14] + 16, 0x00010000u);
        wr32(c->r[14] + 20, opt::MENU_TITLE);
        wr16(c->r[14] + 24, 1);
        c->r[4] = opt::MENU_FOOTER;
        GCALL(c, k0::F_0600A49C, 0x060604F2u);
        wr16(c->r[14] + 28, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 30, 208);
        wr16(c->r[14] + 32, 0x0100);
        wr16(c->r[14] + 34, 0);
        wr32(c->r[14] + 36, opt::MENU_FOOTER);
        wr16(c->r[14] + 2, 1);
    }
    // Reading the state again lets the first run draw right after its set-up.
    if (rd16(c->r[14] + 2) == 1) {
        rect(c, 64, 12, 256, 36);
        c->r[5] = 0;
        c->r[6] = 20;
        GCALL(c, k0::F_06005E26, 0x0606052Cu);
        rect(c, 64, 12, 256, 36);
        c->r[5] = 256;
        c->r[6] = 2;
        GCALL(c, k0::F_06005DC6, 0x0606053Cu);
        // The panel's bottom follows the last item with a margin of 4: 160 + 16 + 4 = 180 with
        // item 4, 144 + 16 + 4 = 164 without.
        rect(c, 16, 60, 304, extras() ? 180 : 164);
        c->r[5] = 0;
        c->r[6] = 2;
        GCALL(c, k0::F_06005D4C, 0x06060560u);
        rect(c, 80, 206, 240, 218);
        c->r[5] = 0;
        GCALL(c, k0::F_06005E98, 0x06060578u);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_0600A076, 0x06060582u);
        c->r[4] = c->r[14] + 28;
        GCALL(c, k0::F_0600A422, 0x0606058Cu);
    }
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_060604B0);
    RTS(c);
}

// Item task: R14 = the record; +8 item, +10 x, +12 y, +16 glyph area, text record at +20.
void item_task(sh2_ctx *c) {
    push_saves(c, opt::SAVES_060605BA);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        // The label is chosen by item number, not by position on the screen, so item 5 keeps its
        // text when item 4 is absent.
        c->r[4] = rd32(opt::MENU_LABELS + 4 * rds16(c->r[14] + 8));
        GCALL(c, k0::F_0600A19A, 0x060605D4u);
        // The centre from +10 is used only here and for the highlight; the text record gets the
        // left edge. A centre of 160 and a length of 8 give 128.
        wr16(c->r[14] + 20, rd16(c->r[14] + 10) - 4 * c->r[0]);
        wr16(c->r[14] + 22, rd16(c->r[14] + 12));
        wr16(c->r[14] + 24, 0x0100);
        wr16(c->r[14] + 26, 0);
        wr32(c->r[14] + 28, rd32(c->r[14] + 16));
        wr32(c->r[14] + 32, rd32(opt::MENU_LABELS + 4 * rds16(c->r[14] + 8)));
        wr16(c->r[14] + 36, 1);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) == 1) {
        // The cursor also holds an item number, so this comparison stays right when item 4 is left
        // out.
        if (rds16(k0::MENU_CURSOR) == rds16(c->r[14] + 8)) {
            uint32_t x = rds16(c->r[14] + 10), y = rds16(c->r[14] + 12);
            rect(c, x - 144, y, x + 144, y + 16);
            c->r[5] = 64;
            c->r[6] = 19;
            GCALL(c, k0::F_06005E26, 0x06060654u);
        }
        c->r[4] = c->r[14] + 20;
        GCALL(c, k0::F_0600A076, 0x0606065Eu);
    }
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_060605BA);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_060600F0(sh2_ctx *c) {
    menu_screen(c);
}
SH2_ENTRY void option_06060188(sh2_ctx *c) {
    menu_step(c);
}
SH2_ENTRY void option_060604B0(sh2_ctx *c) {
    title_task(c);
}
// One routine serves all the items; they differ only in the number, position and glyph area that
// the set-up wrote into their records.
SH2_ENTRY void option_060605BA(sh2_ctx *c) {
    item_task(c);
}
