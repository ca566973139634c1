// Kind-1 objects: the draw routine that reloads a changed frame into a fresh slot chain and queues
// the packet, and the job frame with its scaled and rotated jobs: pieces placed slot by slot, each
// slot's share of the decompressed pattern queued for copying, the pattern decoded at the end.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The packet after the chain is settled (R10 = chain, R11 = the compressed stream, R14 = record;
// `load` = the pattern was taken anew by this call). A chain of -1 draws nothing.
static void k1_queue(sh2_ctx *c, uint32_t load) {
    if ((int32_t)c->r[10] >= 0) {
        c->r[5] = (rd32(k0::PACKET_WP) + 15) & ~15u;  // P (the calls leave the buffer as it was)
        wr16(c->r[5] + 10, c->r[10]);
        wr32(c->r[5] + 40, c->r[11]);
        wr16(c->r[5] + 8, load);
        wr16(c->r[5] + 2, rd16(c->r[14] + 28));
        wr32(c->r[5] + 16, rd32(c->r[14] + 12));
        wr32(c->r[5] + 20, rd32(c->r[14] + 16));
        wr32(c->r[5] + 24, rd32(c->r[14] + 20));
        wr32(c->r[5] + 28, rd32(c->r[14] + 32));
        for (c->r[0] = 0; c->r[0] < 16; c->r[0] += 4)
            wr32(c->r[5] + 48 + c->r[0], rd32(c->r[14] + 44 + c->r[0]));
        c->r[0] = rd32(k0::K1_JOBS + (rds16(c->r[14] + 2) << 2));
        c->r[1] = rd32(k0::SLAVE_WP);
        wr32(c->r[1], c->r[0]);
        wr32(c->r[1] + 4, c->r[5]);
        wr32(k0::SLAVE_WP, c->r[1] + 16);
        c->r[3] = 0xFFFFFFFFu;
        wr16(k0::SLAVE_TRIGGER, c->r[3]);
        wr32(k0::PACKET_WP, c->r[5] + 64);
    }
    c->r[4] = c->r[14];
    pop_saves(c, k0::SAVES_0600F0A8);
    RTS(c);
}

// The reload: the old chain back to the pool, a new one of R9 slots (none for a frame of 0 slots).
static void k1_reload(sh2_ctx *c) {
    if ((int32_t)c->r[10] >= 0) {
        c->r[4] = c->r[10];
        GCALL(c, k0::F_0600F1D4, 0x0600F12Cu);
    }
    if (c->r[9] == 0) {
        c->r[10] = 0xFFFFFFFFu;
        wr16(c->r[14] + 30, c->r[10]);
        k1_queue(c, 0);
        return;
    }
    GCALL(c, k0::F_0600F200, 0x0600F14Au);
    wr16(c->r[14] + 30, c->r[10]);
    k1_queue(c, 1);
}

// 0600F0A8: R4 = record. Loads the frame's pattern when flag bit 0 of +6 asks for it or the frame
// (+8) differs from the frame last loaded (+10); +10 is updated before the borrow, so a failed
// borrow still counts as loaded. R14 = record, R9 = the slots the frame needs, R10 = the chain,
// R11 = the compressed stream. A full packet buffer leaves the record as it is.
SH2_ENTRY void m_0krnl_0600F0A8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600F0A8);
    c->r[14] = c->r[4];
    c->r[5] = (rd32(k0::PACKET_WP) + 15) & ~15u;
    c->r[1] = rd32(k0::PACKET_LIMIT) - 64;
    c->t = c->r[1] < c->r[5];
    if (c->t) {
        pop_saves(c, k0::SAVES_0600F0A8);
        RTS(c);
    }
    uint32_t load = (rd16(c->r[14] + 6) & 1) != 0 || rds16(c->r[14] + 10) != rds16(c->r[14] + 8);
    if (load) wr16(c->r[14] + 10, rd16(c->r[14] + 8));
    c->r[2] = rd32(c->r[14] + 40);                         // pattern table
    c->r[3] = rd32(c->r[2] + (rds16(c->r[14] + 8) << 2));  // entry
    c->r[9] = c->r[3] >> 24;
    wr16(c->r[5] + 4, (c->r[3] >> 18) & 0x3Cu);
    c->r[2] += c->r[3] & 0xFFFFFu;                   // pattern data
    c->r[0] = rd8(c->r[2]) << 8 | rd8(c->r[2] + 1);  // piece-list length
    wr32(c->r[5] + 32, c->r[2] + 2);
    c->r[11] = c->r[2] + 2 + c->r[0];
    c->r[10] = rds16(c->r[14] + 30);
    if (load) {
        k1_reload(c);
        return;
    }
    k1_queue(c, 0);
}

// ---- the job frame

enum k1_kind { K1_SCALED, K1_ROTATED, K1_QUAD_ROTATED, K1_QUAD_SCREEN };

// Set-up of the scaled job: flip-signed scales M0..M3, the edge bases B0..B3.
static void scaled_setup(sh2_ctx *c) {
    uint32_t f8 = (rd8(c->r[4] + 25) >> 1) & 0x18u;
    for (uint32_t k = 2; k < 16; k += 4) wr16(k0::K1_POINTS + k, 0);
    uint32_t sx = rds16(c->r[4] + 20), sy = rds16(c->r[4] + 22);
    uint32_t mx = (uint32_t)((int32_t)rds16(k0::FLIP_FACTORS + f8 + 2) * (int32_t)sx);
    uint32_t my = (uint32_t)((int32_t)rds16(k0::FLIP_FACTORS + f8 + 6) * (int32_t)sy);
    wr32(k0::K1_COEF + 0, mx);
    wr32(k0::K1_COEF + 4, my);
    wr32(k0::K1_COEF + 8, mx);
    wr32(k0::K1_COEF + 12, my);
    uint32_t x = rds16(c->r[4] + 16), y = rds16(c->r[4] + 18);
    for (uint32_t k = 0; k < 4; ++k)
        wr32(k0::K1_BASES + 4 * k, (k & 1 ? y : x) + rds16(k0::FLIP_OFFSETS + f8 + 2 * k));
}

// Set-up of the rotated job: the matrix of the angle, scales and flip (upper halves of 64-bit
// products), and the bases, with the right-angle offsets when the angle's low byte is 0.
static void rotated_setup(sh2_ctx *c) {
    uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;  // 16 x the flip number
    for (uint32_t k = 0; k < 8; ++k) wr16(k0::K1_POINTS + 4 * k + 2, 0);
    uint32_t a = rd16(c->r[4] + 26);
    uint32_t i2 = (a & 0x3FFu) << 1;
    int32_t sn = (int16_t)rd16(k0::SINE + i2), cs = (int16_t)rd16(k0::SINE + i2 + 512);
    int32_t sx = (int16_t)rd16(c->r[4] + 20), sy = (int16_t)rd16(c->r[4] + 22);
    const int32_t inner[4] = {cs * sx, sn * sy, sn * sx, cs * sy};
    for (uint32_t k = 0; k < 4; ++k) {
        sh2_dmuls_l(c, (uint32_t)inner[k], rd32(k0::ROT_FACTORS + f16 + 4 * k));
        wr32(k0::K1_COEF + 4 * k, c->mach);
    }
    uint32_t x = rds16(c->r[4] + 16), y = rds16(c->r[4] + 18);
    for (uint32_t k = 0; k < 8; ++k) {
        uint32_t b = k & 1 ? y : x;
        if ((a & 0xFFu) == 0) b += rds16(k0::RIGHT_OFFSETS + f16 + 2 * k);
        wr32(k0::K1_BASES + 4 * k, b);
    }
}

// acc(base; coefficient words at R1 times point words at R2, `terms` of them): MACH after MAC.L
// from a base preloaded into MACH, S clear.
static uint32_t acc(sh2_ctx *c, uint32_t base, int terms) {
    sh2_clrmac(c);
    c->mach = base;
    for (int k = 0; k < terms; ++k) sh2_mac_l(c, 1, 2);
    return c->mach;
}

static void scaled_vertices(sh2_ctx *c, uint32_t cmd, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
    wr16(k0::K1_POINTS + 0, x0);
    wr16(k0::K1_POINTS + 4, y0);
    wr16(k0::K1_POINTS + 8, x0 + w);
    wr16(k0::K1_POINTS + 12, y0 + h);
    uint32_t r[4];
    c->r[1] = k0::K1_COEF;
    c->r[2] = k0::K1_POINTS;
    for (int k = 0; k < 4; ++k) r[k] = acc(c, rd32(k0::K1_BASES + 4 * k), 1);
    const int at[8] = {0, 1, 2, 1, 2, 3, 0, 3};
    for (int k = 0; k < 8; ++k) wr16(cmd + 12 + 2 * k, r[at[k]]);
}

static void rotated_vertices(sh2_ctx *c, uint32_t cmd, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
    const uint32_t u[4] = {x0, x0 + w, x0 + w, x0}, v[4] = {y0, y0, y0 + h, y0 + h};
    for (uint32_t k = 0; k < 4; ++k) {
        wr16(k0::K1_POINTS + 8 * k, u[k]);
        wr16(k0::K1_POINTS + 8 * k + 4, v[k]);
    }
    for (uint32_t k = 0; k < 4; ++k) {
        c->r[1] = k0::K1_COEF;
        c->r[2] = k0::K1_POINTS + 8 * k;
        wr16(cmd + 12 + 4 * k, acc(c, rd32(k0::K1_BASES + 8 * k), 2));
        c->r[2] = k0::K1_POINTS + 8 * k;
        wr16(cmd + 14 + 4 * k, acc(c, rd32(k0::K1_BASES + 8 * k + 4), 2));
    }
}

// Set-up of the distorted quads: the 256 x 256 box mapped bilinearly into the packet's corners
// (rotated about the position first, or taken as screen points in the flip's corner order):
// coefficients at K1_COEF, constant terms at K1_BASES, the anchors at packet +12 / +14 and the
// reciprocal of 256 x 256 at packet +16.
static void quad_setup(sh2_ctx *c, bool screen) {
    const uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
    if (!screen) {
        for (uint32_t i = 0; i < 8; ++i) wr32(k0::K1_POINTS + 4 * i, rd16(c->r[4] + 48 + 2 * i) << 16);
        uint32_t i2 = (2 * rd16(c->r[4] + 26)) & 0x7FEu;
        int32_t sn = (int16_t)rd16(k0::SINE + i2), cs = (int16_t)rd16(k0::SINE + i2 + 0x200);
        int32_t sx = (int16_t)rd16(c->r[4] + 20), sy = (int16_t)rd16(c->r[4] + 22);
        const int32_t inner[4] = {cs * sx, sn * sy, sn * sx, cs * sy};
        for (uint32_t k = 0; k < 4; ++k) {
            sh2_dmuls_l(c, rd32(k0::ROT_FACTORS + f16 + 4 * k), (uint32_t)inner[k]);
            wr32(k0::K1_COEF + 4 * k, c->mach);
        }
        for (uint32_t k = 0; k < 4; ++k) {
            c->r[1] = k0::K1_COEF;
            c->r[2] = k0::K1_POINTS + 8 * k;
            sh2_clrmac(c);
            sh2_mac_l(c, 1, 2);
            sh2_mac_l(c, 1, 2);
            wr16(c->r[4] + 48 + 4 * k, c->mach);
            c->r[2] -= 8;
            sh2_clrmac(c);
            sh2_mac_l(c, 1, 2);
            sh2_mac_l(c, 1, 2);
            wr16(c->r[4] + 50 + 4 * k, c->mach);
        }
    }
    wr16(c->r[4] + 12, 256);
    wr16(c->r[4] + 14, 256);
    sh2_mulu_w(c, 256, 256);
    const uint32_t wh = c->macl;
    uint32_t x[4], y[4];
    for (uint32_t k = 0; k < 4; ++k) {
        uint32_t o = screen ? rd32(k0::CORNER_ORDER + f16 + 4 * k) : 4 * k;
        x[k] = rds16(c->r[4] + 48 + o);
        y[k] = rds16(c->r[4] + 50 + o);
    }
    const uint32_t kx = (screen ? x[0] : rds16(c->r[4] + 16) + x[0]) * wh;
    const uint32_t ky = (screen ? y[0] : rds16(c->r[4] + 18) + y[0]) * wh;
    auto m16 = [c](uint32_t a, uint32_t b) {
        sh2_muls_w(c, a, b);
        return c->macl;
    };
    const uint32_t w = rds16(c->r[4] + 12), h = rds16(c->r[4] + 14);
    wr32(k0::K1_BASES, kx);
    wr32(k0::K1_COEF + 0, m16(h, x[1] - x[0]));
    wr32(k0::K1_COEF + 4, m16(w, x[3] - x[0]));
    wr32(k0::K1_COEF + 8, x[0] + x[2] - x[1] - x[3]);
    wr32(k0::K1_BASES + 4, ky);
    wr32(k0::K1_COEF + 12, m16(h, y[1] - y[0]));
    wr32(k0::K1_COEF + 16, m16(w, y[3] - y[0]));
    wr32(k0::K1_COEF + 20, y[0] + y[2] - y[1] - y[3]);
    const uint32_t m = rds16(c->r[4] + 4);
    wr16(c->r[4] + 12, shar(m16(w, rd16(k0::BOX_ANCHOR_X + m + 2)), 1));
    wr16(c->r[4] + 14, shar(m16(h, rd16(k0::BOX_ANCHOR_Y + m + 2)), 1));
    sh2_dmulu_l(c, rd32(k0::RECIPROCALS + 1020), rd32(k0::RECIPROCALS + 1020));
    wr32(c->r[4] + 16, c->mach);
}

// A piece's vertices: the box points of its corners (u, v, uv words at K1_POINTS), each mapped as
// hi((K + cu u + cv v + cw uv) R) with the accumulation's low 32 bits.
static void quad_vertices(sh2_ctx *c, uint32_t cmd, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
    const uint32_t ul = x0 + rds16(c->r[4] + 12), vt = y0 + rds16(c->r[4] + 14);
    const uint32_t u[4] = {ul, ul + w, ul + w, ul}, v[4] = {vt, vt, vt + h, vt + h};
    for (uint32_t k = 0; k < 4; ++k) {
        sh2_muls_w(c, v[k], u[k]);
        wr32(k0::K1_POINTS + 12 * k, u[k]);
        wr32(k0::K1_POINTS + 12 * k + 4, v[k]);
        wr32(k0::K1_POINTS + 12 * k + 8, c->macl);
    }
    const uint32_t r = rd32(c->r[4] + 16);
    for (uint32_t k = 0; k < 4; ++k) {
        for (uint32_t row = 0; row < 2; ++row) {
            c->mach = 0;
            c->macl = rd32(k0::K1_BASES + 4 * row);
            c->r[1] = k0::K1_COEF + 12 * row;
            c->r[2] = k0::K1_POINTS + 12 * k;
            for (int t = 0; t < 3; ++t) sh2_mac_l(c, 1, 2);
            sh2_dmuls_l(c, c->macl, r);
            wr16(cmd + 12 + 4 * k + 2 * row, c->mach);
        }
    }
}

// The frame, R4 = packet: R8 = piece-list stream, R9 = X table, R10 = Y table, R11 = slot, R12 = V,
// R13 = pieces left in the slot, R7 = command pointer.
static void k1_job(sh2_ctx *c, k1_kind kind) {
    push_saves(c, k0::SAVES_0600F2D8);
    c->r[0] = (c->r[4] & 0x1FFFFFFFu) | k0::PURGE;
    for (uint32_t k = 0; k < 64; k += 16) wr32(c->r[0] + k, 0);
    if (kind == K1_SCALED)
        scaled_setup(c);
    else if (kind == K1_ROTATED)
        rotated_setup(c);
    else
        quad_setup(c, kind == K1_QUAD_SCREEN);
    wr16(c->r[4] + 6, rd16(k0::CMODE_MULT + ((rd32(c->r[4] + 28) >> 18) & 0xEu)));
    c->r[0] = rds16(c->r[4] + 4);
    c->r[9] = rd32(k0::XPOS_TABLES + c->r[0]);
    c->r[10] = rd32(k0::YPOS_TABLES + c->r[0]);
    c->r[11] = rds16(c->r[4] + 10);
    c->r[7] = rd32(k0::CMD_WP);
    wr32(c->r[4] + 44, rd32(k0::DECODE_WP));
    c->r[8] = rd32(c->r[4] + 32);
    do {
        c->r[12] = rd32(k0::POOL_BASE | k0::CT_VIEW) + (c->r[11] << 10);
        wr32(c->r[4] + 36, c->r[12]);
        c->r[13] = rd8(c->r[8]);
        c->r[8] += 1;
        do {
            uint32_t bx = rds8(c->r[8]), by = rds8(c->r[8] + 1), bs = rds8(c->r[8] + 2) << 1;
            c->r[8] += 3;
            uint32_t x0 = rds16(c->r[9] + 2 * bx), y0 = rds16(c->r[10] + 2 * by);
            uint32_t w = rds16(k0::PIECE_W + bs), h = rds16(k0::PIECE_H + bs);
            wr16(c->r[7] + 10, rd16(k0::PIECE_SIZE + bs));
            wr16(c->r[7] + 0, 0x0002);
            wr32(c->r[7] + 4, rd32(c->r[4] + 28));
            wr16(c->r[7] + 8, c->r[12] >> 3);
            c->r[12] += rd16(k0::PIECE_CHARS + bs) * rd16(c->r[4] + 6);
            if (kind == K1_SCALED)
                scaled_vertices(c, c->r[7], x0, y0, w, h);
            else if (kind == K1_ROTATED)
                rotated_vertices(c, c->r[7], x0, y0, w, h);
            else
                quad_vertices(c, c->r[7], x0, y0, w, h);
            if (c->r[7] < rd32(k0::CMD_LIMIT)) c->r[7] += 32;
            c->r[13] = (c->r[13] - 1) & 0xFFu;
        } while (c->r[13] != 0);
        if (rd16(c->r[4] + 8) != 0) {  // reload: this slot's share of the decode buffer
            c->r[0] = c->r[12] - rd32(c->r[4] + 36);
            c->r[1] = rd32(k0::LIST_B_WP);
            wr32(k0::LIST_B_WP, c->r[1] + 12);
            wr32(c->r[1] + 8, rd32(c->r[4] + 44));
            wr32(c->r[1] + 4, k0::ZFX1_VRAM + rd32(c->r[4] + 36));
            wr32(c->r[1], c->r[0]);
            wr32(c->r[4] + 44, rd32(c->r[4] + 44) + c->r[0]);
        }
        c->r[11] = rds16((k0::POOL_LINKS | k0::CT_VIEW) + 2 * c->r[11]);
    } while ((int32_t)c->r[11] >= 0);
    // Link the new commands at the packet's priority.
    c->r[1] = rd32(k0::CMD_WP);
    wr32(k0::CMD_WP, c->r[7]);
    if (c->r[7] != c->r[1]) {
        c->r[2] = rd32(k0::LINK_WP);
        c->r[3] = k0::PRIO_TABLE + 4 * rd16(c->r[4] + 2);
        for (; c->r[1] < c->r[7]; c->r[1] += 32) {
            wr32(c->r[2], ((c->r[1] - k0::CMD_SHADOW) >> 2) & 0xFFFFu);
            c->r[0] = (c->r[2] - k0::LINKS) & 0xFFFFu;
            if ((int32_t)rd32(c->r[3]) < 0)
                wr16(c->r[3], c->r[0]);
            else
                wr16(k0::LINKS + rd16(c->r[3] + 2), c->r[0]);
            wr16(c->r[3] + 2, c->r[0]);
            c->r[2] += 4;
        }
        wr32(k0::LINK_WP, c->r[2]);
    }
    if (rd16(c->r[4] + 8) != 0) {  // decode the whole stream at the old decode pointer
        c->r[5] = rd32(c->r[4] + 40);
        c->r[0] = rd32(c->r[4] + 44);
        c->r[4] = rd32(k0::DECODE_WP);
        wr32(k0::DECODE_WP, c->r[0]);
        push(c, c->pr);
        GCALL(c, k0::F_0600ABCC, 0x0600F526u);
        c->pr = pop(c);
    }
    pop_saves(c, k0::SAVES_0600F2D8);
    RTS(c);
}

// 0600F2D8: the scaled job (slave CPU), R4 = packet: upright pieces, flipped and scaled.
SH2_ENTRY void m_0krnl_0600F2D8(sh2_ctx *c) {
    k1_job(c, K1_SCALED);
}
// 0600F544: the rotated job: pieces mapped by the angle's matrix about the position.
SH2_ENTRY void m_0krnl_0600F544(sh2_ctx *c) {
    k1_job(c, K1_ROTATED);
}
// 0600F7DC: the rotated quad: the packet's corners rotated and scaled about the position.
SH2_ENTRY void m_0krnl_0600F7DC(sh2_ctx *c) {
    k1_job(c, K1_QUAD_ROTATED);
}
// 0600F99C: the screen quad: the packet's corners as screen points, in the flip's corner order.
SH2_ENTRY void m_0krnl_0600F99C(sh2_ctx *c) {
    k1_job(c, K1_QUAD_SCREEN);
}
