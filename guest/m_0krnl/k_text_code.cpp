// Text from strings of 16-bit character codes: the plain routine (one glyph object per character, a
// loading pass with kind-2 objects or a drawing pass with kind-3 ones), the clipped routine with its
// bit table of loaded character slots, and the clearing of that table. Glyphs are 8 x 16 pixels.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

constexpr uint32_t OBJ_SIZE = 60;  // the glyph object in the routine's frame

// 0600A076: R4 = text record {s16 x, s16 y, u16 priority, u16 colour, u32 VRAM offset, u32 string,
// u16 reload}. R14 = record, R13 = the string, R12 = the start x, R11 = the draw routine; the glyph
// object at R15. Codes: 0xFFFF ends, other negative codes start a line, 0 is a blank. A loading pass
// (reload set) clears the reload word (R0 = 0); otherwise R0 = -1, the end code.
SH2_ENTRY void m_0krnl_0600A076(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600A076);
    c->r[15] -= OBJ_SIZE;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 12);
    c->r[12] = rds16(c->r[14] + 0);
    c->r[11] = rd16(c->r[14] + 16) != 0 ? k0::F_06010690 : k0::F_06010E68;
    c->r[4] = c->r[15];
    if (c->r[11] == k0::F_06010690)
        GCALL(c, k0::F_06005C9A, 0x0600A09Au);
    else
        GCALL(c, k0::F_06005CB2, 0x0600A0D6u);
    wr16(c->r[15] + 12, c->r[12]);
    wr16(c->r[15] + 14, rd16(c->r[14] + 2));
    wr16(c->r[15] + 26, 0x0110);
    wr16(c->r[15] + 28, rd16(c->r[14] + 4));
    wr16(c->r[15] + 34, rd16(c->r[14] + 6));
    wr32(c->r[15] + 36, rd32(c->r[14] + 8));
    if (c->r[11] == k0::F_06010690) {
        wr32(c->r[15] + 40, rd32(k0::GLYPH_TABLE));
        wr16(c->r[15] + 6, rd16(c->r[15] + 6) | 3);  // reload each glyph, advance past it
    } else {
        wr16(c->r[15] + 6, rd16(c->r[15] + 6) | 2);  // advance past each glyph
    }
    for (;;) {
        c->r[0] = rds16(c->r[13]);
        c->r[13] += 2;
        if (c->r[0] == 0xFFFFFFFFu) break;
        if ((int32_t)c->r[0] < 0) {
            wr16(c->r[15] + 12, c->r[12]);
            wr16(c->r[15] + 14, rd16(c->r[15] + 14) + 16);
            continue;
        }
        if (c->r[0] != 0) {
            wr16(c->r[15] + 8, c->r[0] & 0x7Fu);
            c->r[4] = c->r[15];
            GCALL(c, c->r[11], 0x0600A13Cu);
        }
        wr16(c->r[15] + 12, rd16(c->r[15] + 12) + 8);
    }
    if (c->r[11] == k0::F_06010690) {
        c->r[0] = 0;
        wr16(c->r[14] + 16, c->r[0]);
    }
    c->r[15] += OBJ_SIZE;
    pop_saves(c, k0::SAVES_0600A076);
    RTS(c);
}

// 0600A24C: R4 = a clipped text record: its 128-word bit table at +16 becomes 0, two words a pass.
SH2_ENTRY void m_0krnl_0600A24C(sh2_ctx *c) {
    c->r[6] = 0;
    c->r[5] = c->r[4] + 16;
    for (c->r[0] = 0; c->r[0] < 128; c->r[0] += 2) {
        wr32(c->r[5], c->r[6]);
        wr32(c->r[5] + 4, c->r[6]);
        c->r[5] += 8;
    }
    c->r[7] = 128;
    RTS(c);
}

// The clipped routine's frame: the start x at R15 + 0, the glyph object at R15 + 4.
constexpr uint32_t CLIP_X = 0, CLIP_OBJ = 4, CLIP_FRAME = 64;

static inline uint32_t obj(sh2_ctx *c, uint32_t off) {
    return c->r[15] + CLIP_OBJ + off;
}

static void clip_end(sh2_ctx *c) {
    c->r[15] += CLIP_FRAME;
    pop_saves(c, k0::SAVES_0600A274);
    RTS(c);
}

// The main loop. A glyph whose x lies in -15..319 goes to its slot R13: bit 31 - (n mod 32) of the
// table word n div 32 (R10 = the word index, R9 = the mask, from the run-time division, remainder
// and shift). A loaded slot is drawn with the kind-3 draw; a new one gets its frame (the code, read
// again behind R8), is loaded and drawn with the kind-2 draw, and its bit is set. Every glyph
// position, drawn or not, takes the next slot, 64 bytes on in VRAM, and moves x by 8.
static void clip_main(sh2_ctx *c) {
    for (;;) {
        c->r[0] = rds16(c->r[8]);
        c->r[8] += 2;
        if (c->r[0] == 0xFFFFFFFFu) break;
        if (c->r[0] == 0xFFFFFFFEu) {
            wr16(obj(c, 14), rd16(obj(c, 14)) + 16);
            if ((int32_t)rds16(obj(c, 14)) > 224) break;
            wr16(obj(c, 12), rd16(c->r[15] + CLIP_X));
            continue;
        }
        if (c->r[0] == 0) {
            wr16(obj(c, 12), rd16(obj(c, 12)) + 8);
            continue;
        }
        c->r[0] = rds16(obj(c, 12));
        if ((int32_t)c->r[0] > (int32_t)c->r[12] && (int32_t)c->r[0] < 320) {
            c->r[1] = c->r[13];
            c->r[0] = c->r[11];
            GCALL(c, k0::F_0601B6A0, 0x0600A33Cu);
            c->r[10] = c->r[0];
            c->r[1] = c->r[13];
            c->r[0] = c->r[11];
            GCALL(c, k0::F_0601B7A4, 0x0600A346u);
            c->r[1] = 31 - c->r[0];
            c->r[0] = 1;
            GCALL(c, k0::F_0601B944, 0x0600A350u);
            c->r[9] = c->r[0];
            c->r[4] = c->r[15] + CLIP_OBJ;
            if (rd32(c->r[14] + 16 + 4 * c->r[10]) & c->r[9]) {
                GCALL(c, k0::F_06010E68, 0x0600A366u);
            } else {
                wr16(obj(c, 8), rd16(c->r[8] - 2) & 0x7Fu);
                GCALL(c, k0::F_06010690, 0x0600A37Au);
                c->r[2] = c->r[14] + 16 + 4 * c->r[10];
                wr32(c->r[2], rd32(c->r[2]) | c->r[9]);
            }
        }
        c->r[13] += 1;
        wr32(obj(c, 36), rd32(obj(c, 36)) + 64);
        wr16(obj(c, 12), rd16(obj(c, 12)) + 8);
    }
    clip_end(c);
}

// 0600A274 .. 0600A284: the push chain (R14, with R4 copied to R14 after it, then R13 .. R8, PR) and
// the body: a 64-byte frame, the object of kind 2 with the record's fields (flag bit 0: reload),
// lines above y = -15 skipped (their characters still take slots), then the lines drawn until the
// end code or a new line below y = 224. R8 = the string, R11 = 32, R12 = -16, R13 = the slot.
static void clipped(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0600A274, pushed);
    if (pushed == 0) c->r[14] = c->r[4];
    c->r[15] -= CLIP_FRAME;
    c->r[8] = rd32(c->r[14] + 12);
    wr16(c->r[15] + CLIP_X, rd16(c->r[14] + 0));
    c->r[4] = c->r[15] + CLIP_OBJ;
    GCALL(c, k0::F_06005C9A, 0x0600A298u);
    wr16(obj(c, 12), rd16(c->r[14] + 0));
    wr16(obj(c, 14), rd16(c->r[14] + 2));
    wr16(obj(c, 26), 0x0110);
    wr16(obj(c, 28), rd16(c->r[14] + 4));
    wr16(obj(c, 34), rd16(c->r[14] + 6));
    wr32(obj(c, 36), rd32(c->r[14] + 8));
    wr32(obj(c, 40), rd32(k0::GLYPH_TABLE));
    wr16(obj(c, 6), rd16(obj(c, 6)) | 1);
    c->r[11] = 32;
    c->r[12] = 0xFFFFFFF0u;
    c->r[13] = 0;
    while ((int32_t)rds16(obj(c, 14)) <= (int32_t)c->r[12]) {  // the skip loop
        c->r[0] = rds16(c->r[8]);
        c->r[8] += 2;
        if (c->r[0] == 0xFFFFFFFFu) {
            clip_end(c);
            return;
        }
        if (c->r[0] == 0) continue;
        if (c->r[0] == 0xFFFFFFFEu) {
            wr16(obj(c, 14), rd16(obj(c, 14)) + 16);
            continue;
        }
        c->r[13] += 1;
        wr32(obj(c, 36), rd32(obj(c, 36)) + 64);
    }
    clip_main(c);
}
SH2_ENTRY void m_0krnl_0600A274(sh2_ctx *c) {
    clipped(c, 0);
}
SH2_ENTRY void m_0krnl_0600A278(sh2_ctx *c) {
    clipped(c, 1);
}
SH2_ENTRY void m_0krnl_0600A27A(sh2_ctx *c) {
    clipped(c, 2);
}
SH2_ENTRY void m_0krnl_0600A27C(sh2_ctx *c) {
    clipped(c, 3);
}
SH2_ENTRY void m_0krnl_0600A27E(sh2_ctx *c) {
    clipped(c, 4);
}
SH2_ENTRY void m_0krnl_0600A280(sh2_ctx *c) {
    clipped(c, 5);
}
SH2_ENTRY void m_0krnl_0600A282(sh2_ctx *c) {
    clipped(c, 6);
}
SH2_ENTRY void m_0krnl_0600A284(sh2_ctx *c) {
    clipped(c, 7);
}
