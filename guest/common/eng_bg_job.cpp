// The background projection job on the slave CPU: its queueing, the job (the zoomed screen's registers,
// the line table of the backdrop and the perspective floor, the table's transfer) and the streaming of
// newly visible map columns into the screens' cell maps.
#include "guest/common/eng_bg_job.h"

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DVSR = 0xFFFFFF00u, DVDNT = 0xFFFFFF04u, DVDNTH = 0xFFFFFF10u;
constexpr uint32_t SHADOW =
    0x06028878u;  // zfx2 shadow: screen 0's x, y scroll and zoom steps (+16: screen 1)
constexpr uint32_t LINE_VRAM = 0x25E7B000u;  // where the line table goes each frame
constexpr uint32_t LINE_BYTES = 2688u;       // 224 lines of 12 bytes

// The projection halfwords after F: +2 W, +4 V, +6 H, +8 G0, +10 G1, +12 G2.
uint32_t pv(const sh2_reloc *m, uint32_t o) {
    return (uint32_t)rds16(bss(m, vs::IMAGE_END) + o);
}
uint32_t screen_of(const sh2_reloc *m, uint32_t bit) {
    return (rd8(bss(m, vs::BG_SELECT)) & bit) ? bss(m, vs::PROJECTION_A) : bss(m, vs::PROJECTION_B);
}

// The source cell of column R4 in row R10 of band R14 (width R8).
uint32_t source_cell(sh2_ctx *c, const eng_bg_form &form) {
    uint32_t j;
    if (form.divider_mod) {
        wr32(DVSR, c->r[8]);
        wr32(DVDNT, c->r[4]);
        j = rd32(DVDNTH);
    } else {
        j = (uint32_t)((int32_t)c->r[4] % (int32_t)c->r[8]);
    }
    return rd32(rd32(c->r[14] + 16) + 4 * c->r[8] * c->r[10] + 4 * j);
}

}  // namespace

// 060D1B74 (canonical): queues the job at the slave queue's write pointer (only the slot's routine long
// is written), advances the pointer by one 16-byte slot and starts the slave; the job has run when the
// write returns.
void eng_bg_queue(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form) {
    c->r[2] = k0::SLAVE_WP;
    c->r[1] = rd32(c->r[2]);
    const uint32_t job = img(m, vs::F_060D1B94);
    if (form.listed_regs) {
        c->r[0] = job;
        wr32(c->r[1], c->r[0]);
        c->r[1] += 16;
        wr32(c->r[2], c->r[1]);
        c->r[1] = 0xFFFFFFFFu;
        c->r[2] = k0::SLAVE_TRIGGER;
        wr16(c->r[2], c->r[1]);
        RTS(c);
        return;
    }
    c->r[3] = job;
    wr32(c->r[1], c->r[3]);
    c->r[1] += 16;
    wr32(c->r[2], c->r[1]);
    c->r[3] = 0xFFFFFFFFu;
    wr16(k0::SLAVE_TRIGGER, c->r[3]);
    RTS(c);
}

SH2_BODY(eng_060D1B74, vs::F_060D1B74)
void eng_060D1B74(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_bg_queue(c, m, ENG_BG_GAME);
}

// 060D1F58 (canonical): R4 = column, R5 = row, R6 = cell: the long at the current screen's map + (row &
// 31) x 128 + (column & 31) x 4, OR (column & 32) x 128 (columns 32 to 63 in the second 4,096-byte page).
void eng_bg_cell(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form) {
    if (form.listed_regs) {
        c->r[7] = rd32(rd32(bss(m, vs::BG_CURRENT)));
        c->r[1] = 31;
        c->r[0] = (c->r[4] & 32u) << 7;
        c->r[5] = (c->r[5] & c->r[1]) << 7;
        c->r[4] = ((c->r[4] & c->r[1]) << 2) + c->r[5];
        c->r[0] |= c->r[4];
        wr32(c->r[7] + c->r[0], c->r[6]);
        RTS(c);
        return;
    }
    c->r[1] = rd32(rd32(bss(m, vs::BG_CURRENT)));
    c->r[2] = (c->r[5] & 31u) << 7;
    c->r[3] = (c->r[4] & 31u) << 2;
    c->r[0] = (c->r[4] & 32u) << 7;
    c->r[1] += c->r[2] + c->r[3] + c->r[0];
    wr32(c->r[1], c->r[6]);
    RTS(c);
}

SH2_BODY(eng_060D1F58, vs::F_060D1F58)
void eng_060D1F58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_bg_cell(c, m, ENG_BG_GAME);
}

// 060D1E24 (canonical): the streaming of a frame: band 0 of both screens from row 0, then the floor
// band of the line table's screen from the row after its band 0.
SH2_BODY(eng_060D1E24, vs::F_060D1E24)
void eng_060D1E24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060D1E24);
    wr32(bss(m, vs::BG_CURRENT), bss(m, vs::PROJECTION_A));
    c->r[4] = bss(m, vs::PROJECTION_A) + 8;
    c->r[5] = 0;
    GCALL(c, img(m, vs::F_060D1E74), img(m, 0x060D1E36u));
    wr32(bss(m, vs::BG_CURRENT), bss(m, vs::PROJECTION_B));
    c->r[4] = bss(m, vs::PROJECTION_B) + 8;
    c->r[5] = 0;
    GCALL(c, img(m, vs::F_060D1E74), img(m, 0x060D1E46u));
    c->r[1] = screen_of(m, 2);
    wr32(bss(m, vs::BG_CURRENT), c->r[1]);
    c->r[4] = c->r[1] + 28;
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[1] + 18);
    GCALL(c, img(m, vs::F_060D1E74), img(m, 0x060D1E64u));
    pop_saves(c, vs::SAVES_060D1E24);
    RTS(c);
}

// 060D1E74 (canonical): streams band R4 (+4 right edge, +6 left edge, +8 width N, +10 rows, +12
// position, +16 source) from map row R5. The window is the current column +- 20 (28 with the wide
// view); the columns it reached on the right are written from the old right edge on, those on the left
// (by the form) either the entering ones or as many from the old left edge on; each cell takes the
// source long of its row at the column's remainder by N. R8 to R14 are working registers, not restored.
void eng_bg_band(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form) {
    push_saves(c, vs::SAVES_060D1E24);
    if (form.locals) {
        c->r[15] -= 8;
        wr32(c->r[15], c->r[5]);
    }
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[8] = (uint32_t)(int32_t)rds16(c->r[14] + 8);  // N
    if ((int32_t)c->r[8] > 0) {
        // Rightward: count = column + margin - right edge.
        c->r[12] = (uint32_t)(int32_t)rds16(c->r[14] + 4);
        c->r[11] =
            (uint32_t)((((int32_t)rd32(c->r[14] + 12) >> 16) >> 4) + (sh2_wide_x != 0 ? 28 : 20)) - c->r[12];
        if ((int32_t)c->r[11] > 0) {
            c->r[10] = 0;
            do {
                for (c->r[9] = 0; (int32_t)c->r[9] < (int32_t)c->r[11]; ++c->r[9]) {
                    c->r[4] = c->r[12] + c->r[9];
                    c->r[5] = c->r[13] + c->r[10];
                    c->r[6] = source_cell(c, form);
                    GCALL(c, img(m, vs::F_060D1F58), img(m, 0x060D1EDEu));
                }
                ++c->r[10];
            } while ((int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 10));
            wr16(c->r[14] + 4, c->r[12] + c->r[11]);
            wr16(c->r[14] + 6, c->r[12] + c->r[11] - 64);
            if (c->r[12] == 64 && (rd16(rd32(bss(m, vs::BG_CURRENT)) + 4) & 0x40u)) wr32(c->r[14] + 8, 0);
        }
        // Leftward: from the left edge L, count = L - (column - margin).
        c->r[12] = (uint32_t)(int32_t)rds16(c->r[14] + 6);
        if ((int32_t)c->r[12] >= 0) {
            c->r[1] = (uint32_t)((((int32_t)rd32(c->r[14] + 12) >> 16) >> 4) - (sh2_wide_x != 0 ? 28 : 20));
            c->r[11] = c->r[12] - c->r[1];
            if ((int32_t)c->r[11] > 0) {
                if (form.entering_left) c->r[12] = c->r[1];  // the first column entering the window
                c->r[10] = 0;
                do {
                    for (c->r[9] = 0; (int32_t)c->r[9] < (int32_t)c->r[11]; ++c->r[9]) {
                        c->r[4] = c->r[12] + c->r[9];
                        c->r[5] = c->r[13] + c->r[10];
                        c->r[6] = source_cell(c, form);
                        GCALL(c, img(m, vs::F_060D1F58), img(m, 0x060D1F3Au));
                    }
                    ++c->r[10];
                } while ((int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 10));
                c->r[1] = form.entering_left ? c->r[12] : c->r[12] - c->r[11];  // the new left edge
                wr16(c->r[14] + 6, c->r[1]);
                wr16(c->r[14] + 4, c->r[1] + 64);
            }
        }
    }
    if (form.locals) c->r[15] += 8;
    pop_saves(c, vs::SAVES_060D1E24);
    RTS(c);
}

SH2_BODY(eng_060D1E74, vs::F_060D1E74)
void eng_060D1E74(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_bg_band(c, m, ENG_BG_GAME);
}

// 060D1B94 (canonical): the job. The register pass (the zoom step and scrolls of one screen's
// registers), the backdrop lines (one zoom step, source lines advanced by whole lines until the horizon
// row G0 is passed), the floor lines (a zoom step per line), the line table's transfer to VRAM, then the
// map streaming.
void eng_bg_job(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form) {
    const sh2_saves &S = vs::SAVES_060D1B94;
    const uint32_t table = bss(m, vs::BG_LINE_TABLE);
    push_saves(c, S);
    if (form.locals) c->r[15] -= 36;
    // Register pass.
    c->r[14] = screen_of(m, 1);
    c->r[13] = (uint32_t)(int32_t)rds16(c->r[14] + 8);
    c->r[4] = 0x10000;
    c->r[5] = form.scale_first ? c->r[13] : c->r[13] - pv(m, 6);
    GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1BB0u));
    c->r[12] = c->r[0];
    c->r[4] = 0x10000;
    c->r[5] = form.scale_first ? c->r[13] - pv(m, 6) : c->r[13];
    GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1BBAu));
    c->r[4] =
        form.scale_first ? c->r[0] : c->r[12];  // the scale at the depth less H over the one at the depth
    c->r[5] = form.scale_first ? c->r[12] : c->r[0];
    GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1BC2u));
    c->r[4] = 0x10000;
    c->r[5] = c->r[0];
    GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1BCAu));
    c->r[12] = c->r[0];  // z
    c->r[4] = pv(m, 2);
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1BD4u));
    c->r[0] = (c->r[0] << 16) + 0x00A00000u;
    wr32(c->r[14] + 20, c->r[0]);
    c->r[11] = c->r[0] - 160u * c->r[12];  // sx
    c->r[4] = pv(m, 4);
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1BE8u));
    c->r[0] = ((pv(m, 8) - c->r[0]) << 16) - 112u * c->r[12];  // sy
    c->r[1] = (rd8(bss(m, vs::BG_SELECT)) & 1u) ? SHADOW : SHADOW + 16;
    wr32(c->r[1] + 12, c->r[12]);
    wr32(c->r[1] + 8, c->r[12]);
    wr32(c->r[1] + 4, c->r[0]);
    wr32(c->r[1] + 0, c->r[11]);
    // Backdrop lines of the line table.
    c->r[14] = screen_of(m, 2);
    c->r[13] = (uint32_t)(int32_t)rds16(c->r[14] + 8);
    c->r[4] = 0x10000;
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1C1Au));
    c->r[12] = c->r[0];
    c->r[4] = 0x10000;
    c->r[5] = c->r[13] - pv(m, 6);
    GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1C26u));
    c->r[4] = c->r[0];
    c->r[5] = c->r[12];
    GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1C2Eu));
    c->r[12] = c->r[0];  // r1, the source rows per line
    c->r[4] = 0x10000;
    c->r[5] = c->r[12];
    GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1C38u));
    c->r[11] = c->r[0];  // z1
    c->r[4] = pv(m, 2);
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1C42u));
    c->r[0] = (c->r[0] << 16) + 0x00A00000u;
    wr32(c->r[14] + 20, c->r[0]);
    c->r[10] = c->r[0] - 160u * c->r[11];  // x1
    c->r[4] = pv(m, 4);
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1C56u));
    c->r[9] = ((pv(m, 8) - c->r[0]) << 16) - 112u * c->r[11];  // y
    c->r[8] = table;
    c->r[13] = 0x10000;  // a
    for (c->r[14] = 0; c->r[14] < 224;) {
        wr32(c->r[8], c->r[10]);
        wr32(c->r[8] + 4, c->r[9]);
        wr32(c->r[8] + 8, c->r[11]);
        c->r[8] += 12;
        ++c->r[14];
        c->r[13] -= 0x10000;
        if ((int32_t)c->r[13] <= 0) {
            if ((int32_t)c->r[12] <= 0) break;  // a step of 0 or less would never bring a above 0
            do {
                c->r[13] += c->r[12];
                c->r[9] += 0x10000;
            } while ((int32_t)c->r[13] <= 0);
            if ((int32_t)c->r[9] > (int32_t)(pv(m, 8) << 16)) break;
        }
    }
    // Floor lines of the same screen.
    c->r[14] = screen_of(m, 2);
    c->r[10] = (uint32_t)(int32_t)rds16(c->r[14] + 28);  // D2
    c->r[4] = (c->r[10] + pv(m, 10)) << 16;
    c->r[5] = 512u - pv(m, 8);
    GCALL(c, img(m, vs::F_060D2126), img(m, 0x060D1CBAu));
    c->r[11] = c->r[0];  // k, depth per map row
    if (form.scale_first) {
        c->r[4] = 0x10000;
        c->r[5] = c->r[10];
        GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1CC4u));
        c->r[12] = c->r[0];  // s4
        c->r[4] = pv(m, 2);
        c->r[5] = c->r[10];
        GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1CD4u));
        c->r[13] = (c->r[0] << 16) + 0x00A00000u;  // x2
        wr32(c->r[14] + 40, c->r[13]);
    } else {
        c->r[4] = pv(m, 2);
        c->r[5] = c->r[10];
        GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1CC4u));
        c->r[13] = (c->r[0] << 16) + 0x00A00000u;  // x2
        wr32(c->r[14] + 40, c->r[13]);
        c->r[4] = 0x10000;
        c->r[5] = c->r[10];
        GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1CD4u));
        c->r[12] = c->r[0];  // s4
    }
    c->r[4] = pv(m, 4);
    c->r[5] = c->r[10] - pv(m, 6);
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060D1CE2u));
    c->r[1] = (c->r[0] + 112u) * 12u;  // the offset of line v + 112
    c->r[2] = c->r[8] - table;         // the first line the backdrop did not write
    if (c->r[2] >= c->r[1]) {
        c->r[14] = c->r[0] + 112u;
    } else if (form.divide_start) {
        c->r[4] = c->r[2];
        c->r[5] = 12;
        GCALL(c, img(m, vs::F_060D2126), img(m, 0x060D1CF0u));
        c->r[14] = c->r[0];
    } else {
        c->r[14] = c->r[2] / 12u;
    }
    for (; (int32_t)c->r[14] < 224; ++c->r[14]) {
        c->r[4] = pv(m, 4);
        c->r[5] = c->r[14] - 112u;
        GCALL(c, img(m, vs::F_060D2040), img(m, 0x060D1D08u));
        c->r[9] = c->r[0];  // dl
        c->r[4] = 0x10000;
        c->r[5] = (uint32_t)((int32_t)c->r[9] >> 16);
        GCALL(c, img(m, vs::F_060D2092), img(m, 0x060D1D14u));
        c->r[4] = c->r[0];
        c->r[5] = c->r[12];
        GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1D1Cu));
        c->r[4] = 0x10000;
        c->r[5] = c->r[0];
        GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D1D26u));
        c->r[8] = c->r[0];  // zl
        c->r[4] = ((c->r[10] - pv(m, 6)) << 16) - c->r[9];
        c->r[5] = c->r[11];
        GCALL(c, img(m, vs::F_060D2126), img(m, 0x060D1D38u));
        c->r[1] = table + 12u * c->r[14];
        wr32(c->r[1], c->r[13] - 160u * c->r[8]);
        wr32(c->r[1] + 4, (pv(m, 8) << 16) + ((c->r[0] + pv(m, 12)) << 16));
        wr32(c->r[1] + 8, c->r[8]);
    }
    c->r[4] = LINE_VRAM;
    c->r[5] = table;
    c->r[6] = LINE_BYTES;
    GCALL(c, k0::F_06009586, img(m, 0x060D1D70u));
    GCALL(c, img(m, vs::F_060D1E24), img(m, 0x060D1D76u));
    if (form.locals) c->r[15] += 36;
    pop_saves(c, S);
    RTS(c);
}

SH2_BODY(eng_060D1B94, vs::F_060D1B94)
void eng_060D1B94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_bg_job(c, m, ENG_BG_GAME);
}
