// The zfx2 register decode into the compose parameters.
#include "video/gfx.h"

namespace {

uint32_t reg(const gfx_snapshot *s, uint32_t off) {
    return gfx_be16(s->zfx2_regs, off);
}

// 9-bit signed colour offset.
uint32_t offset9(uint32_t v) {
    // Shifting bit 8 up to the sign bit and back copies it into the upper bits: 0x0FF stays 255,
    // 0x100 becomes -256 and 0x1FF becomes -1. The result is stored as unsigned words with the
    // same bits.
    return (uint32_t)((int32_t)(v << 23) >> 23);
}

// Each 5-bit channel moves to the top of its byte and the low three bits stay 0, so 0x7FFF becomes
// 0xF8F8F8, not full white.
uint32_t rgb555_to_rgb8(uint32_t c) {
    uint32_t r = c & 31, g = (c >> 5) & 31, b = (c >> 10) & 31;
    return r << 3 | g << 11 | b << 19;
}

}  // namespace

// Turns the raw registers into the words that the compose shader reads as a uniform buffer:
// general values in words 0..63, then 64 words per layer from GFX_LAYER_BASE. Word positions are a
// contract with the shaders and with gl_compose_pass, which reads word 9 itself.
void gfx_zfx2_decode(const gfx_snapshot *s, gfx_zfx2_params *p) {
    uint32_t *w = p->prm;
    // Header words 0..63 are all ours.
    for (int i = 0; i < 64; i++) w[i] = 0;
    uint32_t tv = reg(s, 0x00);
    static const uint32_t widths[4] = {320, 352, 640, 704};
    static const uint32_t heights[4] = {224, 240, 256, 256};
    w[0] = widths[tv & 3];
    w[1] = heights[(tv >> 4) & 3];
    w[2] = (tv >> 15) & 1;
    w[3] = (reg(s, 0x0E) >> 12) & 3;
    uint32_t spctl = reg(s, 0xE0);
    w[4] = spctl & 15;
    w[5] = (spctl >> 5) & 1;
    w[6] = ((spctl >> 12) & 3) | ((spctl >> 8) & 7) << 4;
    w[7] = reg(s, 0xEC);
    uint32_t clofen = reg(s, 0x110), clofsl = reg(s, 0x112);
    w[8] = clofen | clofsl << 16;
    w[9] = ((reg(s, 0xE6) >> 4) & 7) * 256;
    for (int i = 0; i < 3; i++) {
        w[10 + i] = offset9(reg(s, 0x114 + 2 * i));
        w[13 + i] = offset9(reg(s, 0x11A + 2 * i));
    }
    // Back colour: one RGB555 word, or one per line from that address on.
    uint32_t bk = (((reg(s, 0xAC) & 7) << 16 | reg(s, 0xAE)) * 2) & (GFX_ZFX2_VRAM_SIZE - 2);
    w[16] = rgb555_to_rgb8(gfx_be16(s->zfx2_vram, bk));
    w[17] = bk;
    w[18] = (reg(s, 0xAC) >> 15) & 1;
    for (int i = 0; i < 8; i++) {
        // Two entries share a register, the even one in the low byte; i & ~1 maps entries 2 and 3
        // to the same register at 0xF2.
        uint32_t pr = reg(s, 0xF0 + (i & ~1));
        w[20 + i] = (i & 1 ? pr >> 8 : pr) & 7;
        uint32_t cr = reg(s, 0x100 + (i & ~1));
        w[28 + i] = (i & 1 ? cr >> 8 : cr) & 31;
    }
    int wide = gfx_wide_columns(s);
    w[36] = (uint32_t)wide;
    w[37] = w[0] + 2 * (uint32_t)wide;
    w[38] = (uint32_t)s->scene_wide;

    // Windows: rectangles in console pixels (x in half pixels at the narrow widths), line tables.
    uint32_t xsh = w[0] < 640 ? 1 : 0;
    for (int k = 0; k < 2; k++) {
        uint32_t r = 0xC0 + 8 * k;
        uint32_t x0 = (reg(s, r) & 0x3FF) >> xsh, y0 = reg(s, r + 2) & 0x1FF;
        uint32_t x1 = (reg(s, r + 4) & 0x3FF) >> xsh, y1 = reg(s, r + 6) & 0x1FF;
        // Start and end share a word, start in the low half: 16 and 319 give 0x013F0010.
        w[39 + 2 * k] = x0 | x1 << 16;
        w[40 + 2 * k] = y0 | y1 << 16;
        uint32_t lw = reg(s, 0xD8 + 4 * k);
        uint32_t la = (((lw & 7) << 16 | (reg(s, 0xDA + 4 * k) & 0xFFFE)) * 2) & (GFX_ZFX2_VRAM_SIZE - 1);
        // The top bit marks a line table as on, so a table at address 0 still differs from no
        // table.
        w[43 + k] = (lw >> 15) & 1 ? 0x80000000u | la : 0;
    }
    w[45] = xsh;
    w[46] = (reg(s, 0xD4) >> 8) | (reg(s, 0xD6) & 0xFF00);
    w[47] = (spctl >> 4) & 1;
    uint32_t sdctl = reg(s, 0xE2);
    w[48] = sdctl & 0x2F;
    uint32_t vcs = (((reg(s, 0x9C) & 7) << 16 | (reg(s, 0x9E) & 0xFFFE)) * 2) & (GFX_ZFX2_VRAM_SIZE - 1);
    w[49] = vcs;
    uint32_t lct = reg(s, 0xA8);
    // The shift moves only the top register bit, the mode flag, above the table address.
    w[50] = (((lct & 7) << 16 | reg(s, 0xAA)) * 2 & (GFX_ZFX2_VRAM_SIZE - 2)) | (lct >> 15) << 31;
    uint32_t lnclen = reg(s, 0xE8);
    w[51] = lnclen & 0x2F;
    uint32_t ccrlb = reg(s, 0x10E);
    w[52] = ccrlb & 31;
    w[53] = (ccrlb >> 8) & 31;

    uint32_t bgon = reg(s, 0x20), chctla = reg(s, 0x28), chctlb = reg(s, 0x2A), plsz = reg(s, 0x3A);
    uint32_t mpofn = reg(s, 0x3C), craofa = reg(s, 0xE4), scrctl = reg(s, 0x9A), ccctl = reg(s, 0xEC);
    for (int l = 0; l < 4; l++) {
        uint32_t *b = w + GFX_LAYER_BASE + 64 * l;
        // Words 30..55 belong to the HD passes: the decode puts nothing of its own there and clears
        // them, so that what an HD pass wrote in an earlier frame does not outlive it.
        for (int i = 0; i < 64; i++) b[i] = 0;
        b[0] = (bgon >> l) & 1;
        uint32_t chsz, bmp = 0, bmsz = 0, colours;
        // The first two layers have a byte of control each and can be bitmaps; the other two have
        // four bits each and one colour bit.
        if (l < 2) {
            uint32_t c = l == 0 ? chctla & 0xFF : chctla >> 8;
            chsz = c & 1;
            bmp = (c >> 1) & 1;
            bmsz = (c >> 2) & 3;
            colours = l == 0 ? (c >> 4) & 7 : (c >> 4) & 3;
            // Values 5 to 7 are read as 4, so the shader gets no colour mode beyond that.
            if (colours > 4) colours = 4;
        } else {
            uint32_t c = l == 2 ? chctlb & 0xF : (chctlb >> 4) & 0xF;
            chsz = c & 1;
            colours = (c >> 1) & 1;
        }
        b[1] = bmp;
        b[2] = chsz ? 2 : 1;
        b[3] = colours;
        uint32_t pncn = reg(s, 0x30 + 2 * l);
        // Words per name: with the top bit set a name takes one word, otherwise two. The page size
        // below depends on it.
        b[4] = (pncn >> 15) & 1 ? 1 : 2;
        b[5] = pncn;
        uint32_t ps = (plsz >> (2 * l)) & 3;
        b[6] = ps == 0 ? 1 : 2;
        b[7] = ps == 3 ? 2 : 1;
        uint32_t mpof = (mpofn >> (4 * l)) & 7;
        // A page is 64 x 64 cells; its names take one or two words each.
        uint32_t page = (chsz ? 32 * 32 : 64 * 64) * 2 * b[4];
        // A plane of several pages starts at a multiple of its page count, so the low bits of the
        // page number are dropped: one bit for two pages, two bits for four.
        uint32_t mask = ps == 0 ? ~0u : ps == 3 ? ~3u : ~1u;
        for (int q = 0; q < 4; q++) {
            uint32_t m = reg(s, 0x40 + 4 * l + 2 * (q >> 1));
            uint32_t num = (q & 1 ? m >> 8 : m) & 0x3F;
            // The page number is nine bits, three from the layer's offset and six from the plane.
            // With small cells and two-word names a page is 16384 bytes, so page 5 starts at
            // 81920, or at page 4's 65536 when planes are two pages wide.
            b[8 + q] = (((mpof << 6 | num) & mask) * page) & (GFX_ZFX2_VRAM_SIZE - 1);
        }
        if (bmp) {
            b[12] = (mpof * 0x20000) & (GFX_ZFX2_VRAM_SIZE - 1);
            b[13] = bmsz & 2 ? 1024 : 512;
            b[14] = bmsz & 1 ? 512 : 256;
            uint32_t bmpn = reg(s, 0x2C) >> (l == 0 ? 0 : 8);
            b[28] = (bmpn & 7) * 256;
        }
        b[15] = (bgon >> (8 + l)) & 1;
        if (l < 2) {
            uint32_t r = l == 0 ? 0x70 : 0x80;
            // Scroll is 16.16 fixed point, with the fraction in steps of 1/256: a whole part of 5
            // and a fraction register of 0x8000 give 0x00058000, which is 5.5.
            b[16] = (reg(s, r + 0) & 0x7FF) << 16 | (reg(s, r + 2) & 0xFF00);
            b[17] = (reg(s, r + 4) & 0x7FF) << 16 | (reg(s, r + 6) & 0xFF00);
            b[20] = (reg(s, r + 8) & 7) << 16 | (reg(s, r + 10) & 0xFF00);
            b[21] = (reg(s, r + 12) & 7) << 16 | (reg(s, r + 14) & 0xFF00);
            if (b[20] == 0) b[20] = 0x10000;  // an increment of 0 is not a picture; read it as 1
            if (b[21] == 0) b[21] = 0x10000;
            b[22] = (scrctl >> (8 * l)) & 0x3F;
            uint32_t lt = l == 0 ? 0xA0 : 0xA4;
            b[23] = (((reg(s, lt) & 7) << 16 | (reg(s, lt + 2) & 0xFFFE)) * 2) & (GFX_ZFX2_VRAM_SIZE - 1);
        } else {
            uint32_t r = l == 2 ? 0x90 : 0x94;
            b[16] = (reg(s, r) & 0x7FF) << 16;
            b[17] = (reg(s, r + 2) & 0x7FF) << 16;
            // These layers have no increment registers here, so they always step by exactly 1.
            b[20] = b[21] = 0x10000;
        }
        b[18] = ((craofa >> (4 * l)) & 7) * 256;
        uint32_t prin = reg(s, l < 2 ? 0xF8 : 0xFA);
        b[19] = (l & 1 ? prin >> 8 : prin) & 7;
        b[24] = (ccctl >> l) & 1;
        uint32_t ccr = reg(s, l < 2 ? 0x108 : 0x10A);
        b[25] = (l & 1 ? ccr >> 8 : ccr) & 31;
        b[26] = (clofen >> l) & 1;
        b[27] = (clofsl >> l) & 1;
        // Words 56..63: windows, vertical cell scroll, special functions, shadows, line colour.
        uint32_t wctl = reg(s, l < 2 ? 0xD0 : 0xD2);
        b[56] = (l & 1 ? wctl >> 8 : wctl) & 0xBF;
        if (l < 2 && (scrctl >> (8 * l)) & 1) {
            // When both layers scroll by cell, layer 0 gets 0x80001 and layer 1 0x80401; a layer
            // alone gets 0x40001. The low bit says the feature is on.
            uint32_t both = (scrctl & 1) && (scrctl >> 8 & 1);
            b[57] = 1 | (l == 1 && both ? 4u : 0u) << 8 | (both ? 8u : 4u) << 16;
        }
        b[58] = (reg(s, 0xEA) >> (2 * l)) & 3;
        b[59] = (reg(s, 0xEE) >> (2 * l)) & 3;
        uint32_t codes = reg(s, 0x26);
        // One select bit per layer picks the upper or the lower code byte.
        b[60] = (reg(s, 0x24) >> l) & 1 ? codes >> 8 : codes & 0xFF;
        b[61] = (sdctl >> l) & 1;
        b[62] = (lnclen >> l) & 1;
        if (bmp) b[63] = (reg(s, 0x2C) >> (l == 0 ? 4 : 12)) & 3;
    }
}

void gfx_floor_fit(const gfx_snapshot *, gfx_zfx2_params *) {}
