// Kind-0 objects: the draw routine that queues a packet and a slave job, and the jobs that turn the
// frame's resident pieces into zfx1 four-vertex sprites linked by priority: the scaled sprite, the
// rotated sprite, and the two distorted quads that map the pattern's box into the record's corners.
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
    c->r[2] = rd32(c->r[4] + 40);       // pattern table
    c->r[3] = rd32(c->r[2] + c->r[0]);  // pattern entry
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

// Frame step 9: the commands from the old write pointer up to `cmd` (not included) are linked at
// the packet's priority, in order; the write pointer becomes `cmd`.
static void k0_link(sh2_ctx *c, uint32_t cmd) {
    c->r[1] = rd32(k0::CMD_WP);
    wr32(k0::CMD_WP, cmd);
    if (cmd == c->r[1]) return;
    c->r[2] = rd32(k0::LINK_WP);
    c->r[3] = k0::PRIO_TABLE + 4 * rd16(c->r[4] + 2);
    for (; c->r[1] != cmd; c->r[1] += 32) {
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

// The packet purge: the slave reads the packet's four lines from memory.
static void k0_purge(sh2_ctx *c) {
    c->r[0] = (c->r[4] & 0x1FFFFFFFu) | k0::PURGE;
    for (uint32_t k = 0; k < 64; k += 16) wr32(c->r[0] + k, 0);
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
        sh2_mac_l(c, 1, 2);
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
    k0_purge(c);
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
    k0_link(c, c->r[7]);
    pop_saves(c, k0::SAVES_0600FDB8);
    RTS(c);
}

// 0600FDB8: the scaled-sprite job (slave CPU), R4 = packet: axis-aligned pieces, flipped through the
// flip tables, scaled about the position.
SH2_ENTRY void m_0krnl_0600FDB8(sh2_ctx *c) {
    k0_job(c);
}

// ---- the rotated sprite: 0600FFBC (entry), 0600FFF4 (set-up), 06010104 (piece loop head)
//
// Registers at 0600FFF4: R4 = packet, R5 = the pattern stream (at the character offset), R6 = the
// coefficients 0x0600FD50, R7 = the points 0x0600FD68, R8 = the horizontal scale in its low half,
// R9 = the vertical scale, R14 = the translations 0x0600FD98. At 06010104: R4, R5 (at the next
// piece), R6 and R7 as above, R8 = the character pointer, R9 = the multiplier, R10 / R11 = the x / y
// position tables, R12 = the command pointer, R13 = the pieces left. The frame (R8..R14) is pushed.

// The matrix of the angle, the scales and the flip: m0 = hi(F0 (cos Sx)), m1 = hi(F1 (sin Sy)),
// m2 = hi(F2 (sin Sx)), m3 = hi(F3 (cos Sy)) into `out` (the cosine 256 entries on, not wrapped).
static void k0_matrix(sh2_ctx *c, uint32_t sx, uint32_t sy, uint32_t out) {
    uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
    uint32_t i = (2 * rd16(c->r[4] + 26)) & 0x7FEu;
    int32_t sn = (int16_t)rd16(k0::SINE + i), cs = (int16_t)rd16(k0::SINE + i + 0x200);
    const int32_t inner[4] = {cs * (int16_t)sx, sn * (int16_t)sy, sn * (int16_t)sx, cs * (int16_t)sy};
    for (uint32_t k = 0; k < 4; ++k) {
        sh2_dmuls_l(c, rd32(k0::ROT_FACTORS + f16 + 4 * k), (uint32_t)inner[k]);
        wr32(out + 4 * k, c->mach);
    }
}

// Frame steps 4 to 7 into the loop registers (R8, R9, R10, R11, R12, R13; R5 past the offset).
static void k0_frame_start(sh2_ctx *c) {
    c->r[9] = rd16(k0::CMODE_MULT + ((rd8(c->r[4] + 29) >> 2) & 0x0Eu));
    wr16(c->r[4] + 6, c->r[9]);
    c->r[0] = rd8(c->r[5]) << 8 | rd8(c->r[5] + 1);
    c->r[5] += 2;
    c->r[8] = rd32(c->r[4] + 36) + (c->r[9] & 0xFFFFu) * (c->r[0] & 0xFFFFu);
    c->r[0] = rds16(c->r[4] + 4);
    c->r[10] = rd32(k0::XPOS_TABLES + c->r[0]);
    c->r[11] = rd32(k0::YPOS_TABLES + c->r[0]);
    c->r[12] = rd32(k0::CMD_WP);
    c->r[13] = rds16(c->r[4]);
}

// Frame step 8 up to the vertices: the piece's box (x0, y0, x1, y1) and the command's words.
struct k0_piece {
    uint32_t x0, y0, x1, y1, s;
};
static k0_piece k0_next_piece(sh2_ctx *c) {
    k0_piece p;
    uint32_t b0 = rds8(c->r[5]), b1 = rds8(c->r[5] + 1);
    p.s = rds8(c->r[5] + 2) << 1;
    c->r[5] += 3;
    p.x0 = rds16(c->r[10] + 2 * b0);
    p.y0 = rds16(c->r[11] + 2 * b1);
    p.x1 = p.x0 + rds16(k0::PIECE_W + p.s);
    p.y1 = p.y0 + rds16(k0::PIECE_H + p.s);
    return p;
}
static void k0_command_words(sh2_ctx *c, const k0_piece &p) {
    wr16(c->r[12] + 10, rd16(k0::PIECE_SIZE + p.s));
    wr16(c->r[12] + 0, 0x0002);
    wr32(c->r[12] + 4, rd32(c->r[4] + 28));
    wr16(c->r[12] + 8, c->r[8] >> 3);
    c->r[8] += rd16(k0::PIECE_CHARS + p.s) * (c->r[9] & 0xFFFFu);
}

static void rotated_loop(sh2_ctx *c) {
    for (;;) {
        c->r[14] = k0::K0_TRANS;
        k0_piece p = k0_next_piece(c);
        const uint32_t px[4] = {p.x0, p.x1, p.x1, p.x0}, py[4] = {p.y0, p.y0, p.y1, p.y1};
        for (uint32_t v = 0; v < 4; ++v) {
            wr16(c->r[7] + 8 * v, px[v]);
            wr16(c->r[7] + 8 * v + 4, py[v]);
        }
        k0_command_words(c, p);
        for (uint32_t v = 0; v < 4; ++v) {  // x from m0, m1 and y from m2, m3 over the vertex's point
            sh2_clrmac(c);
            c->mach = rd32(c->r[14]);
            c->r[14] += 4;
            sh2_mac_l(c, 6, 7);
            sh2_mac_l(c, 6, 7);
            wr16(c->r[12] + 12 + 4 * v, c->mach);
            c->r[7] -= 8;
            sh2_clrmac(c);
            c->mach = rd32(c->r[14]);
            c->r[14] += 4;
            sh2_mac_l(c, 6, 7);
            sh2_mac_l(c, 6, 7);
            wr16(c->r[12] + 14 + 4 * v, c->mach);
            c->r[6] -= 16;
        }
        if (c->r[12] < rd32(k0::CMD_LIMIT)) c->r[12] += 32;
        c->r[13] -= 1;
        if ((int32_t)c->r[13] <= 0) break;
        c->r[6] = k0::K0_COEF;
        c->r[7] = k0::K0_POINTS;
    }
    k0_link(c, c->r[12]);
    pop_saves(c, k0::SAVES_0600FDB8);
    RTS(c);
}

static void rotated_setup(sh2_ctx *c) {
    c->r[8] = sx16(c->r[8]);
    for (uint32_t k = 0; k < 8; ++k) wr16(c->r[7] + 4 * k + 2, 0);
    k0_matrix(c, c->r[8], c->r[9], c->r[6]);
    uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
    uint32_t x = rds16(c->r[4] + 16), y = rds16(c->r[4] + 18);
    bool right = rd8(c->r[4] + 27) == 0;
    for (uint32_t j = 0; j < 8; ++j)
        wr32(c->r[14] + 4 * j, (j & 1 ? y : x) + (right ? rds16(k0::RIGHT_OFFSETS + f16 + 2 * j) : 0));
    k0_frame_start(c);
    c->r[6] = k0::K0_COEF;
    c->r[7] = k0::K0_POINTS;
    rotated_loop(c);
}

// 0600FFBC: the rotated-sprite job (slave CPU), R4 = packet: each piece mapped by the matrix of the
// angle, scales and flip about the position (the right-angle offsets at angles whose low byte is 0).
SH2_ENTRY void m_0krnl_0600FFBC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600FDB8);
    k0_purge(c);
    c->r[6] = k0::K0_COEF;
    c->r[7] = k0::K0_POINTS;
    c->r[14] = k0::K0_TRANS;
    c->r[5] = rd32(c->r[4] + 32) + 2;
    c->r[9] = rds16(c->r[4] + 22);
    c->r[8] = rd32(c->r[4] + 20) >> 16;
    rotated_setup(c);
}
SH2_ENTRY void m_0krnl_0600FFF4(sh2_ctx *c) {
    rotated_setup(c);
}
SH2_ENTRY void m_0krnl_06010104(sh2_ctx *c) {
    rotated_loop(c);
}

// ---- the distorted quads: 06010210 (rotated corners), 060103D8 (screen corners), 06010628 (loop)
//
// The pattern's W x H box is mapped bilinearly into the quadrilateral of corners (x0, y0) .. (x3,
// y3): a box point (u, v) goes to (Kx + ax u + bx v + cx uv) R and likewise for y, R the reciprocal
// of W H from the table (high halves). At 06010628 MACL holds the accumulation of the current
// piece's vertex D y, R1 = R, and R4, R5, R8..R13 are the loop registers of the rotated sprite.

static uint32_t dq_corner(sh2_ctx *c, uint32_t k_word, uint32_t coef) {
    c->mach = 0;
    c->macl = rd32(k_word);
    c->r[6] = coef;
    for (int k = 0; k < 3; ++k) sh2_mac_l(c, 6, 7);
    return c->macl;
}

// Frame step 8 of one piece, up to the three MAC.L steps of vertex D's y (left in MACL).
static void dq_piece(sh2_ctx *c) {
    k0_piece p = k0_next_piece(c);
    uint32_t ua = p.x0 + rds16(c->r[4] + 12), va = p.y0 + rds16(c->r[4] + 14);
    uint32_t ub = ua + (p.x1 - p.x0), vb = va + (p.y1 - p.y0);
    const uint32_t u[4] = {ua, ub, ub, ua}, v[4] = {va, va, vb, vb};
    for (uint32_t k = 0; k < 4; ++k) {
        sh2_muls_w(c, v[k], u[k]);
        wr32(k0::K0_POINTS + 12 * k, u[k]);
        wr32(k0::K0_POINTS + 12 * k + 4, v[k]);
        wr32(k0::K0_POINTS + 12 * k + 8, c->macl);
    }
    k0_command_words(c, p);
    c->r[1] = rd32(c->r[4] + 16);  // R
    for (uint32_t k = 0; k < 4; ++k) {
        c->r[7] = k0::K0_POINTS + 12 * k;
        sh2_dmuls_l(c, dq_corner(c, k0::K0_TRANS, k0::K0_COEF), c->r[1]);
        wr16(c->r[12] + 12 + 4 * k, c->mach);
        c->r[7] = k0::K0_POINTS + 12 * k;
        dq_corner(c, k0::K0_TRANS + 4, k0::K0_COEF + 12);
        if (k == 3) return;  // vertex D's y is formed at 06010628
        sh2_dmuls_l(c, c->macl, c->r[1]);
        wr16(c->r[12] + 14 + 4 * k, c->mach);
    }
}

static void dq_loop(sh2_ctx *c) {
    for (;;) {
        sh2_dmuls_l(c, c->macl, c->r[1]);
        wr16(c->r[12] + 26, c->mach);
        if (c->r[12] < rd32(k0::CMD_LIMIT)) c->r[12] += 32;
        c->r[13] -= 1;
        if ((int32_t)c->r[13] <= 0) break;
        dq_piece(c);
    }
    k0_link(c, c->r[12]);
    pop_saves(c, k0::SAVES_0600FDB8);
    RTS(c);
}

static void dq_job(sh2_ctx *c, bool screen) {
    push_saves(c, k0::SAVES_0600FDB8);
    k0_purge(c);
    if (!screen) {  // the record's corners rotated and scaled (no translation), back into the packet
        for (uint32_t i = 0; i < 8; ++i) wr32(k0::K0_POINTS + 4 * i, rd16(c->r[4] + 48 + 2 * i) << 16);
        k0_matrix(c, rd16(c->r[4] + 20), rd16(c->r[4] + 22), k0::K0_COEF);
        for (uint32_t k = 0; k < 4; ++k) {
            c->r[6] = k0::K0_COEF;
            c->r[7] = k0::K0_POINTS + 8 * k;
            sh2_clrmac(c);
            sh2_mac_l(c, 6, 7);
            sh2_mac_l(c, 6, 7);
            wr16(c->r[4] + 48 + 4 * k, c->mach);
            c->r[7] -= 8;
            sh2_clrmac(c);
            sh2_mac_l(c, 6, 7);
            sh2_mac_l(c, 6, 7);
            wr16(c->r[4] + 50 + 4 * k, c->mach);
        }
    }
    c->r[5] = rd32(c->r[4] + 32);
    const uint32_t w = rd8(c->r[5]) + 1, h = rd8(c->r[5] + 1) + 1;
    wr16(c->r[4] + 12, w);
    wr16(c->r[4] + 14, h);
    sh2_mulu_w(c, w, h);
    const uint32_t wh = c->macl;
    uint32_t x[4], y[4];
    if (!screen) {
        for (uint32_t k = 0; k < 4; ++k) {
            x[k] = rds16(c->r[4] + 48 + 4 * k);
            y[k] = rds16(c->r[4] + 50 + 4 * k);
        }
        wr32(k0::K0_TRANS, (rds16(c->r[4] + 16) + x[0]) * wh);
        wr32(k0::K0_TRANS + 4, (rds16(c->r[4] + 18) + y[0]) * wh);
    } else {
        uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
        for (uint32_t k = 0; k < 4; ++k) {
            uint32_t o = rd32(k0::CORNER_ORDER + f16 + 4 * k);
            x[k] = rds16(c->r[4] + 48 + o);
            y[k] = rds16(c->r[4] + 50 + o);
        }
        wr32(k0::K0_TRANS, x[0] * wh);
        wr32(k0::K0_TRANS + 4, y[0] * wh);
    }
    auto m16 = [c](uint32_t a, uint32_t b) {
        sh2_muls_w(c, a, b);
        return c->macl;
    };
    wr32(k0::K0_COEF + 0, m16(x[1] - x[0], h));
    wr32(k0::K0_COEF + 4, m16(x[3] - x[0], w));
    wr32(k0::K0_COEF + 8, x[0] + x[2] - x[1] - x[3]);
    wr32(k0::K0_COEF + 12, m16(y[1] - y[0], h));
    wr32(k0::K0_COEF + 16, m16(y[3] - y[0], w));
    wr32(k0::K0_COEF + 20, y[0] + y[2] - y[1] - y[3]);
    const uint32_t m = rds16(c->r[4] + 4);
    wr16(c->r[4] + 12, shar(m16(rd16(k0::BOX_ANCHOR_X + m + 2), w), 1));
    wr16(c->r[4] + 14, shar(m16(rd16(k0::BOX_ANCHOR_Y + m + 2), h), 1));
    sh2_dmulu_l(c, rd32(k0::RECIPROCALS - 4 + 4 * w), rd32(k0::RECIPROCALS - 4 + 4 * h));
    wr32(c->r[4] + 16, c->mach);
    c->r[5] += 2;
    k0_frame_start(c);
    dq_piece(c);
    dq_loop(c);
}

SH2_ENTRY void m_0krnl_06010210(sh2_ctx *c) {
    dq_job(c, false);
}
SH2_ENTRY void m_0krnl_060103D8(sh2_ctx *c) {
    dq_job(c, true);
}
SH2_ENTRY void m_0krnl_06010628(sh2_ctx *c) {
    dq_loop(c);
}
