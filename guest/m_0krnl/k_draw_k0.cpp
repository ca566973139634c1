// Kind-0 objects: the draw routine that queues a packet and a slave job, and the scaled-sprite job
// that turns the frame's resident pieces into zfx1 four-vertex sprites linked by priority.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600FC9C: R4 = record. The frame's pattern entry (u32 at table +40 + 4 x frame) gives the piece
// count (bits 31..24; 0 shows nothing), the layout mode (23..20) and the data offset (19..0). A
// packet at the next 16-byte boundary of the packet buffer, unless fewer than 64 bytes are left; the
// job by the selector at +2; then the slave's trigger. R0..R3, R5 and T change.
SH2_ENTRY void m_0krnl_0600FC9C(sh2_ctx *c) {
    c->r[5] = (rd32(k0::PACKET_WP) + 15) & ~15u;  // P
    c->r[1] = rd32(k0::PACKET_LIMIT) - 64;
    c->t = c->r[1] < c->r[5];
    if (c->t) RTS(c);
    c->r[0] = rds16(c->r[4] + 8) << 2;
    c->r[2] = rd32(c->r[4] + 40);             // pattern table
    c->r[3] = rd32(c->r[2] + c->r[0]);        // pattern entry
    c->r[1] = c->r[3] >> 24;
    c->t = c->r[1] == 0;
    if (c->t) RTS(c);
    wr16(c->r[5], c->r[1]);
    wr16(c->r[5] + 4, (c->r[3] >> 18) & 0x3Cu);
    wr32(c->r[5] + 32, c->r[2] + (c->r[3] & 0x000FFFFFu));
    wr32(c->r[5] + 36, rd32(c->r[4] + 36));
    wr16(c->r[5] + 2, rd16(c->r[4] + 28));
    wr32(c->r[5] + 16, rd32(c->r[4] + 12));
    wr32(c->r[5] + 20, rd32(c->r[4] + 16));
    wr32(c->r[5] + 24, rd32(c->r[4] + 20));
    wr32(c->r[5] + 28, rd32(c->r[4] + 32));
    for (c->r[0] = 0; c->r[0] < 16; c->r[0] += 4) wr32(c->r[5] + 48 + c->r[0], rd32(c->r[4] + 44 + c->r[0]));
    c->r[0] = rd32(k0::K0_JOBS + (rds16(c->r[4] + 2) << 2));  // job
    c->r[1] = rd32(k0::SLAVE_WP);
    wr32(c->r[1], c->r[0]);
    wr32(c->r[1] + 4, c->r[5]);
    wr32(k0::SLAVE_WP, c->r[1] + 16);
    c->r[3] = 0xFFFFFFFFu;
    wr16(k0::SLAVE_TRIGGER, c->r[3]);  // the job has run when this returns
    c->r[5] += 64;
    wr32(k0::PACKET_WP, c->r[5]);
    RTS(c);
}

// The four vertex words of the scaled sprite: each is MACH after the translation is loaded into it
// and one coefficient times one point word (16.16) is accumulated with MAC.L, S clear. R8, R9 and
// R10 hold the coefficients, points and translations; R1, R2 and R3 run over them.
static void scaled_vertices(sh2_ctx *c, uint32_t cmd) {
    c->r[1] = c->r[8];
    c->r[2] = c->r[9];
    c->r[3] = c->r[10];
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) {
        sh2_clrmac(c);
        c->mach = rd32(c->r[3]);
        c->r[3] += 4;
        sh2_mac_l(c, 2, 1);
        v[i] = c->mach;  // left, top, right, bottom
    }
    const int at[8] = {0, 1, 2, 1, 2, 3, 0, 3};  // A = (left, top), B, C, D
    for (int k = 0; k < 8; ++k) wr16(cmd + 12 + 2 * k, v[at[k]]);
}

// The kind-0 job frame around the job's own vertex step. R4 = the packet. R8..R14 are saved, R8
// pushed first. The pieces come one command each at the shadow's write pointer; a pointer at the
// last slot stays there (the pieces overwrite it and are not linked). The new commands are linked
// at the packet's priority, in order, after the loop.
static void k0_job(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600FDB8);
    c->r[0] = (c->r[4] & 0x1FFFFFFFu) | k0::PURGE;
    for (uint32_t k = 0; k < 64; k += 16) wr32(c->r[0] + k, 0);
    c->r[8] = k0::K0_COEF;
    c->r[9] = k0::K0_POINTS;
    c->r[10] = k0::K0_TRANS;
    // Set-up of the scaled sprite: flip-signed scales and the translations of the four edges.
    {
        uint32_t sx = rds16(c->r[4] + 20), sy = rds16(c->r[4] + 22);
        uint32_t f8 = (rd8(c->r[4] + 25) >> 1) & 0x18u;  // 8 x the flip number
        for (uint32_t k = 2; k < 16; k += 4) wr16(c->r[9] + k, 0);
        uint32_t kx = rds16(k0::FLIP_FACTORS + f8 + 2), ky = rds16(k0::FLIP_FACTORS + f8 + 6);
        uint32_t mx = (uint32_t)((int32_t)kx * (int32_t)sx), my = (uint32_t)((int32_t)ky * (int32_t)sy);
        wr32(c->r[8] + 0, mx);
        wr32(c->r[8] + 4, my);
        wr32(c->r[8] + 8, mx);
        wr32(c->r[8] + 12, my);
        uint32_t x = rds16(c->r[4] + 16), y = rds16(c->r[4] + 18);
        wr32(c->r[10] + 0, x + rds16(k0::FLIP_OFFSETS + f8 + 0));
        wr32(c->r[10] + 4, y + rds16(k0::FLIP_OFFSETS + f8 + 2));
        wr32(c->r[10] + 8, x + rds16(k0::FLIP_OFFSETS + f8 + 4));
        wr32(c->r[10] + 12, y + rds16(k0::FLIP_OFFSETS + f8 + 6));
    }
    // Colour-mode multiplier, kept at packet +6.
    c->r[14] = rd16(k0::CMODE_MULT + ((rd8(c->r[4] + 29) >> 2) & 0x0Eu));
    wr16(c->r[4] + 6, c->r[14]);
    c->r[5] = rd32(c->r[4] + 32) + 2;  // pattern stream
    c->r[0] = rd8(c->r[5]) << 8 | rd8(c->r[5] + 1);
    c->r[5] += 2;
    c->r[6] = rd32(c->r[4] + 36) + (c->r[14] & 0xFFFFu) * (c->r[0] & 0xFFFFu);  // character pointer
    c->r[0] = rds16(c->r[4] + 4);
    c->r[11] = rd32(k0::XPOS_TABLES + c->r[0]);
    c->r[12] = rd32(k0::YPOS_TABLES + c->r[0]);
    c->r[7] = rd32(k0::CMD_WP);
    for (c->r[13] = rds16(c->r[4]); (int32_t)c->r[13] > 0; --c->r[13]) {
        uint32_t b0 = rds8(c->r[5]), b1 = rds8(c->r[5] + 1), s = rds8(c->r[5] + 2) << 1;
        c->r[5] += 3;
        uint32_t x0 = rds16(c->r[11] + 2 * b0), y0 = rds16(c->r[12] + 2 * b1);
        uint32_t x1 = x0 + rds16(k0::PIECE_W + s), y1 = y0 + rds16(k0::PIECE_H + s);
        wr16(c->r[9] + 0, x0);
        wr16(c->r[9] + 4, y0);
        wr16(c->r[9] + 8, x1);
        wr16(c->r[9] + 12, y1);
        wr16(c->r[7] + 10, rd16(k0::PIECE_SIZE + s));
        wr16(c->r[7] + 0, 0x0002);
        wr32(c->r[7] + 4, rd32(c->r[4] + 28));
        wr16(c->r[7] + 8, c->r[6] >> 3);
        c->r[6] += rd16(k0::PIECE_CHARS + s) * (c->r[14] & 0xFFFFu);
        scaled_vertices(c, c->r[7]);
        if (c->r[7] < rd32(k0::CMD_LIMIT)) c->r[7] += 32;
    }
    // Link the commands written from the old pointer on.
    c->r[1] = rd32(k0::CMD_WP);
    wr32(k0::CMD_WP, c->r[7]);
    if (c->r[7] != c->r[1]) {
        c->r[2] = rd32(k0::LINK_WP);
        c->r[3] = k0::PRIO_TABLE + 4 * rd16(c->r[4] + 2);
        for (; c->r[1] != c->r[7]; c->r[1] += 32) {
            wr32(c->r[2], ((c->r[1] - k0::CMD_SHADOW) >> 2) & 0xFFFFu);
            c->r[0] = (c->r[2] - k0::LINKS) & 0xFFFFu;
            if ((int32_t)rd32(c->r[3]) < 0) wr16(c->r[3], c->r[0]);
            else wr16(k0::LINKS + rd16(c->r[3] + 2), c->r[0]);
            wr16(c->r[3] + 2, c->r[0]);
            c->r[2] += 4;
        }
        wr32(k0::LINK_WP, c->r[2]);
    }
    pop_saves(c, k0::SAVES_0600FDB8);
    RTS(c);
}

// 0600FDB8: the scaled-sprite job (slave CPU), R4 = packet: axis-aligned pieces, flipped through the
// flip tables, scaled about the position.
SH2_ENTRY void m_0krnl_0600FDB8(sh2_ctx *c) { k0_job(c); }
