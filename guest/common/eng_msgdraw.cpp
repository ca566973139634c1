// The message window's drawing: each cell's glyph is copied once into its own 64-byte slot of zfx1
// VRAM when the text is laid out, and every frame one sprite per cell is drawn from those slots
// through the window's text-cell record; a message also draws the blinking end mark and the
// speaker's portrait, which grows in on a new speaker.
#include "guest/common/eng.h"
#include "guest/common/eng_messages.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PORTRAIT = 8, CELL = 68;
constexpr uint32_t SPEAKER = 132, GROW = 134, LAST_OPTION = 140, CURSOR = 141;
constexpr uint32_t CAPTION_X = 142, CAPTION_Y = 144, COUNT = 148, CELLS = 156;
constexpr uint32_t SLOTS = 0x18000u;  // VRAM offset of cell slot 0; 64 bytes a slot
constexpr uint32_t END_MARK = 14;     // glyphs 14 and 15

// Record +6 = 5 (upload), +40 = the glyph table, +8 = glyph, +36 = the slot's VRAM.
void upload_fields(const sh2_reloc *m, uint32_t rec, uint32_t slot, uint32_t glyph) {
    wr16(rec + 6, 5);
    wr32(rec + 40, rd32(bss(m, vs::GLYPH_TABLE)));
    wr16(rec + 8, glyph);
    wr32(rec + 36, SLOTS + 64 * slot);
}
void next_slot(uint32_t rec) {
    wr32(rec + 36, rd32(rec + 36) + 0x40);
}

}  // namespace

// 06065CB0 (canonical): uploads glyph R5 into cell slot R4 through the record R6 (kind-2 draw, as a
// tail call).
SH2_BODY(eng_06065CB0, vs::F_06065CB0)
void eng_06065CB0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    upload_fields(m, c->r[6], c->r[4], c->r[5]);
    c->r[4] = c->r[6];
    GJUMP(c, k0::F_06010690);
}

// 06065CD8 (canonical): the end mark: glyph 14 into slot R4 and glyph 15 into slot R4 + 1 through the
// record R5.
SH2_BODY(eng_06065CD8, vs::F_06065CD8)
void eng_06065CD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06065CD8);
    c->r[14] = c->r[5];
    c->r[13] = c->r[4];
    upload_fields(m, c->r[14], c->r[13], END_MARK);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06010690, img(m, 0x06065CF6u));
    upload_fields(m, c->r[14], c->r[13] + 1, END_MARK + 1);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06065CD8);
    GJUMP(c, k0::F_06010690);
}

// 06065D14 (canonical): the message cells of window R4 from (32, 112), the end mark at the page end,
// and the portrait. R14 = the window, R13 = its text-cell record, R12 = the cell index.
SH2_BODY(eng_06065D14, vs::F_06065D14)
void eng_06065D14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06065D14);
    c->r[14] = c->r[4];
    c->r[13] = c->r[14] + CELL;
    wr16(c->r[13] + 12, 32);
    wr16(c->r[13] + 14, 112);
    wr32(c->r[13] + 36, SLOTS);
    wr16(c->r[13] + 34, 0);
    wr16(c->r[13] + 16, 0x100);
    wr16(c->r[13] + 18, 0x100);
    wr16(c->r[13] + 2, 0);
    for (c->r[12] = 0; (int32_t)c->r[12] < (int32_t)rds16(c->r[14] + COUNT); ++c->r[12]) {
        if ((int32_t)rds16(c->r[14] + CELLS + 2 * c->r[12]) < 0) {
            wr16(c->r[13] + 12, 32);
            wr16(c->r[13] + 14, rd16(c->r[13] + 14) + 16);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06010E68, img(m, 0x06065D68u));
            wr16(c->r[13] + 12, rd16(c->r[13] + 12) + 8);
        }
        next_slot(c->r[13]);
    }
    if (rd16(c->r[14] + 2) == 2) {
        wr16(c->r[13] + 14, rd16(c->r[13] + 14) + 16);
        wr16(c->r[13] + 12, 156);
        if ((rd32(k0::FRAME_COUNT) & 0x20u) == 0) next_slot(c->r[13]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06010E68, img(m, 0x06065DACu));
    }
    if ((int32_t)rds16(c->r[14] + SPEAKER) >= 0) {
        c->r[13] = c->r[14] + PORTRAIT;
        wr16(c->r[13] + 20, (int32_t)rds16(c->r[13] + 12) > 160 ? 0x10 : 0);
        wr16(c->r[13] + 34, 0x30);
        if (rd16(c->r[14] + GROW) != 0) {
            wr16(c->r[13] + 34, 0x20);
            wr16(c->r[14] + GROW, rd16(c->r[14] + GROW) - 16);
            if (rd16(c->r[14] + GROW) == 0) {
                c->r[4] = k0::COLOURS_BASE + 2 * 0x420;
                c->r[5] = 0x430;
                c->r[6] = 15;
                GCALL(c, img(m, vs::F_06064424), img(m, 0x06065DFEu));
            }
        }
        c->r[0] = 0x100u - rd16(c->r[14] + GROW);
        wr16(c->r[13] + 16, c->r[0]);
        wr16(c->r[13] + 18, c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0600F0A8, img(m, 0x06065E1Au));
        wr16(c->r[13] + 6, 0);
    }
    pop_saves(c, vs::SAVES_06065D14);
    RTS(c);
}

// 06065E34 (canonical): the offered options of the choice list of window R4, the option under the
// cursor larger and in bank 0. R12 = the option, R11 = the first option's Y, R10 = the line spacing,
// R9 = the cell. A list of one option or more than five sets no layout: its Y and spacing are the
// registers' values. The modules' copies place an option after a line break differently
// (eng_message_variant).
void eng_choice_list(sh2_ctx *c, const sh2_reloc *m, const eng_message_variant &k) {
    push_saves(c, vs::SAVES_06065E34);
    c->r[14] = c->r[4];
    c->r[13] = c->r[14] + CELL;
    switch (rds8(c->r[14] + LAST_OPTION)) {
    case 1: c->r[11] = 96, c->r[10] = 80; break;
    case 2: c->r[11] = 96, c->r[10] = 48; break;
    case 3: c->r[11] = 64, c->r[10] = 40; break;
    case 4: c->r[11] = 64, c->r[10] = 32; break;
    default: break;
    }
    wr32(c->r[13] + 36, SLOTS);
    wr16(c->r[13] + 24, 10);
    wr16(c->r[13] + 2, 1);
    c->r[9] = 0;
    for (c->r[12] = 0; (int32_t)c->r[12] <= (int32_t)rds8(c->r[14] + LAST_OPTION); ++c->r[12]) {
        const bool chosen = c->r[12] == rds8(c->r[14] + CURSOR);
        wr16(c->r[13] + 16, chosen ? 0x120 : 0x100);
        wr16(c->r[13] + 18, chosen ? 0x120 : 0x100);
        wr16(c->r[13] + 34, chosen ? 0 : 0x10);
        wr16(c->r[13] + 12, 48);
        if (!k.options_follow_lines) {
            c->macl = c->r[12] * c->r[10];
            wr16(c->r[13] + 14, c->r[11] + c->macl);
        } else if (c->r[12] == 0) {
            wr16(c->r[13] + 14, c->r[11]);
        }
        while (rd16(c->r[14] + CELLS + 2 * c->r[9]) != 0) {
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06010E68, img(m, 0x06065EFAu));
            wr16(c->r[13] + 12, rd16(c->r[13] + 12) + 8);
            if ((int32_t)rds16(c->r[14] + CELLS + 2 * c->r[9] + 2) < 0) {
                wr16(c->r[13] + 12, 48);
                wr16(c->r[13] + 14, rd16(c->r[13] + 14) + 16);
            }
            next_slot(c->r[13]);
            c->r[9] += 1;
        }
        next_slot(c->r[13]);
        c->r[9] += 1;
        if (k.options_follow_lines) wr16(c->r[13] + 14, rd16(c->r[13] + 14) + c->r[10]);
    }
    wr16(c->r[13] + 24, 5);
    pop_saves(c, vs::SAVES_06065E34);
    RTS(c);
}

// 06065F46 (canonical): the revealed cells of the caption of window R4; a line's cells start 8 pixels
// right of the caption X, a 0 cell is a gap. R12 = the cell index.
SH2_BODY(eng_06065F46, vs::F_06065F46)
void eng_06065F46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06065D14);
    c->r[14] = c->r[4];
    c->r[13] = c->r[14] + CELL;
    wr16(c->r[13] + 12, rd16(c->r[14] + CAPTION_X));
    wr16(c->r[13] + 14, rd16(c->r[14] + CAPTION_Y));
    wr32(c->r[13] + 36, SLOTS);
    wr16(c->r[13] + 2, 1);
    wr16(c->r[13] + 16, 0x100);
    wr16(c->r[13] + 18, 0x100);
    wr16(c->r[13] + 34, rd8(c->r[14] + CURSOR) != 0 ? 0x1000 : 0);
    for (c->r[12] = 0; (int32_t)c->r[12] < (int32_t)rds16(c->r[14] + COUNT); ++c->r[12]) {
        c->r[0] = rd16(c->r[14] + CELLS + 2 * c->r[12]);
        if (c->r[0] == 0xFFFFu) {
            wr16(c->r[13] + 12, rd16(c->r[14] + CAPTION_X));
            wr16(c->r[13] + 14, rd16(c->r[13] + 14) + 16);
            continue;
        }
        wr16(c->r[13] + 12, rd16(c->r[13] + 12) + 8);
        if (c->r[0] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06010E68, img(m, 0x06065FD4u));
            next_slot(c->r[13]);
        }
    }
    pop_saves(c, vs::SAVES_06065D14);
    RTS(c);
}
