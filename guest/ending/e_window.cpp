// The message window's record set-up and the small routines through which the scenes name the window's
// tables and post their requests (captions, dialogue messages, menus).
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060603A2 / 060603A8 / 060603AE: the menu, caption and glyph tables.
SH2_ENTRY void ending_060603A2(sh2_ctx *c) {
    wr32(ending::MENU_TABLE, c->r[4]);
    RTS(c);
}
SH2_ENTRY void ending_060603A8(sh2_ctx *c) {
    wr32(ending::CAPTION_TABLE, c->r[4]);
    RTS(c);
}
SH2_ENTRY void ending_060603AE(sh2_ctx *c) {
    wr32(ending::GLYPH_TABLE, c->r[4]);
    RTS(c);
}

// 060603B4: sets up the window record R4 (kept in R14); the tables start as the message block's.
// R0 = the record.
SH2_ENTRY void ending_060603B4(sh2_ctx *c) {
    push_saves(c, ending::SAVES_060603B4);
    c->r[14] = c->r[4];
    wr32(ending::GLYPH_TABLE, rd32(ending::MESSAGE_DATA + 4));
    wr32(ending::MENU_TABLE, rd32(ending::MESSAGE_DATA + 12));
    wr32(ending::CAPTION_TABLE, rd32(ending::MESSAGE_DATA + 16));
    wr16(c->r[14] + 148, 0);
    wr16(c->r[14] + 156, 0);
    wr8(c->r[14] + 136, 0);
    for (uint32_t k = 0; k < 5; ++k) wr16(ending::DIALOGUE_QUEUE + 2 * k, 0);
    wr16(ending::MENU_REQUEST, 0);
    wr16(ending::CAPTION_REQUEST, 0);
    wr8(c->r[14] + 138, 0);
    wr8(c->r[14] + 139, 4);
    wr16(c->r[14] + 132, 0xFFFFu);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_06005C04, 0x060603F6u);
    wr16(c->r[14] + 8 + 2, 1);
    wr16(c->r[14] + 8 + 24, 10);
    wr16(c->r[14] + 8 + 28, 0x01FFu);
    c->r[4] = c->r[14] + 68;
    GCALL(c, k0::F_06005CB2, 0x0606040Eu);
    c->r[1] = c->r[14] + 68;
    wr16(c->r[1] + 24, 5);
    wr16(c->r[1] + 28, 0x01FFu);
    wr16(c->r[1] + 32, 128);
    wr16(c->r[1] + 18, 256);
    wr16(c->r[1] + 16, 256);
    wr16(c->r[1] + 20, 0);
    wr16(c->r[1] + 6, 0);
    wr16(c->r[1] + 26, 0x0110u);
    c->r[0] = c->r[14];
    pop_saves(c, ending::SAVES_060603B4);
    RTS(c);
}

// 06060454: queues dialogue message R4 in the first free entry; nothing when all five are in use.
SH2_ENTRY void ending_06060454(sh2_ctx *c) {
    for (c->r[1] = 0; c->r[1] < 5; ++c->r[1]) {
        c->r[2] = ending::DIALOGUE_QUEUE + 2 * c->r[1];
        if ((rd16(c->r[2]) & 0x7FFFu) == 0) {
            wr16(c->r[2], c->r[4] | 0x8000u);
            break;
        }
    }
    RTS(c);
}

// 0606047A: dialogue message R4 as the only queue entry.
SH2_ENTRY void ending_0606047A(sh2_ctx *c) {
    wr16(ending::DIALOGUE_QUEUE, c->r[4] | 0x8000u);
    for (uint32_t k = 1; k < 5; ++k) wr16(ending::DIALOGUE_QUEUE + 2 * k, 0);
    RTS(c);
}

// 060604A6: menu R4 with the hidden-line mask R5.
SH2_ENTRY void ending_060604A6(sh2_ctx *c) {
    wr16(ending::MENU_REQUEST, c->r[4] | 0x8000u);
    wr16(ending::MENU_MASK, c->r[5]);
    RTS(c);
}

// 060604B4: caption R4.
SH2_ENTRY void ending_060604B4(sh2_ctx *c) {
    wr16(ending::CAPTION_REQUEST, c->r[4] | 0x8000u);
    RTS(c);
}

// 0606050E / 06060514: the menu and caption requests, sign-extended.
SH2_ENTRY void ending_0606050E(sh2_ctx *c) {
    c->r[0] = rds16(ending::MENU_REQUEST);
    RTS(c);
}
SH2_ENTRY void ending_06060514(sh2_ctx *c) {
    c->r[0] = rds16(ending::CAPTION_REQUEST);
    RTS(c);
}
