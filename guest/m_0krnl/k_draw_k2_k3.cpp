// Kind-2 and kind-3 objects. Kind 2: the draw routine that decides a pattern reload and queues the
// packet, and five jobs: one zfx1 command (plain corners, an anchored scaled rectangle, the same
// rotated, or the record's corners rotated), then, on a reload, the pattern decompressed and queued
// for zfx1 VRAM. Kind 3 draws a pattern already in VRAM: the same four drawing jobs without the
// upload, with their own scratch words.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06010690: R4 = record. The entry packs the size in 8-pixel units (width: bits 31..28 low, 23..22
// high; height: 27..24 low, 21..20 high). Byte size = pixels x the colour mode's factor / 256; a size
// of 0 queues nothing. Flag bits of +6: 0 = reload always, 1 = advance +36 by the size after the
// kick, 2 = the upload-only job. R11 = record, R14 = packet across the kick; MACL holds the product.
SH2_ENTRY void m_0krnl_06010690(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06010690);
    c->r[11] = c->r[4];
    c->r[14] = (rd32(k0::PACKET_WP) + 15) & ~15u;
    c->r[1] = rd32(k0::PACKET_LIMIT) - 64;
    c->t = c->r[1] < c->r[14];
    if (!c->t) {
        c->r[7] = 0;  // reload
        if ((rd16(c->r[11] + 6) & 1) != 0 || rds16(c->r[11] + 10) != rds16(c->r[11] + 8)) c->r[7] = 1;
        if (c->r[7]) wr16(c->r[11] + 10, rd16(c->r[11] + 8));
        c->r[2] = rd32(c->r[11] + 40);
        c->r[3] = rd32(c->r[2] + (rds16(c->r[11] + 8) << 2));                   // entry
        c->r[2] += c->r[3] & 0x000FFFFFu;                                       // compressed pattern
        c->r[5] = (((c->r[3] >> 22) & 3) << 4 | ((c->r[3] >> 28) & 0xF)) << 3;  // W8
        c->r[6] = (((c->r[3] >> 20) & 3) << 4 | ((c->r[3] >> 24) & 0xF)) << 3;  // H8
        wr16(c->r[14] + 12, c->r[5]);
        wr16(c->r[14] + 14, c->r[6]);
        c->r[0] = rd16(k0::CMODE_SIZE + ((rd16(c->r[11] + 32) >> 2) & 0xEu));
        sh2_mulu_w(c, c->r[5], c->r[6]);
        sh2_mulu_w(c, c->macl, c->r[0]);
        c->r[1] = (c->macl >> 8) & 0xFFFFu;  // size
        wr16(c->r[14] + 6, c->r[1]);
        wr16(c->r[14] + 0, (c->r[5] << 5) + c->r[6]);
        wr16(c->r[14] + 4, rds16(c->r[11] + 24) << 2);
        c->t = c->r[1] == 0;
        if (!c->t) {
            wr32(c->r[14] + 40, c->r[2]);
            wr16(c->r[14] + 8, c->r[7]);
            wr16(c->r[14] + 2, rd16(c->r[11] + 28));
            wr32(c->r[14] + 36, rd32(c->r[11] + 36));
            wr32(c->r[14] + 16, rd32(c->r[11] + 12));
            wr32(c->r[14] + 20, rd32(c->r[11] + 16));
            wr32(c->r[14] + 24, rd32(c->r[11] + 20));
            wr32(c->r[14] + 28, rd32(c->r[11] + 32));
            for (c->r[0] = 0; c->r[0] < 16; c->r[0] += 4)
                wr32(c->r[14] + 48 + c->r[0], rd32(c->r[11] + 44 + c->r[0]));
            c->r[0] =
                (rd16(c->r[11] + 6) & 4) ? k0::F_06010858 : rd32(k0::K2_JOBS + (rds16(c->r[11] + 2) << 2));
            c->r[3] = rd32(k0::SLAVE_WP);
            wr32(c->r[3], c->r[0]);
            wr32(c->r[3] + 4, c->r[14]);
            wr32(k0::SLAVE_WP, c->r[3] + 16);
            c->r[0] = 0xFFFFFFFFu;
            wr16(k0::SLAVE_TRIGGER, c->r[0]);  // the job has run when this returns
            if (rd16(c->r[11] + 6) & 2) wr32(c->r[11] + 36, rd32(c->r[11] + 36) + rds16(c->r[14] + 6));
            wr32(k0::PACKET_WP, c->r[14] + 64);
        }
    }
    c->r[4] = c->r[11];
    pop_saves(c, k0::SAVES_06010690);
    RTS(c);
}

enum k2_kind { K2_UPLOAD, K2_SCALED, K2_ROTATED, K2_CORNERS_ROTATED, K2_PLAIN };

// The scratch words of a job family: matrix M[0..3], corner words K[0..7], position words P[0..7].
struct k23_scratch {
    uint32_t matrix, corners, pos;
    bool upload;  // kind 2: the reload step after the command
};
static const k23_scratch K2_SCRATCH = {k0::K2_MATRIX, k0::K2_CORNERS, k0::K2_POS, true};
static const k23_scratch K3_SCRATCH = {k0::K3_MATRIX, k0::K3_CORNERS, k0::K3_POS, false};

// The rotation matrix m0..m3 into M[0..3]: high halves of (cos x sx) t0, (sin x sy) t1, (sin x sx)
// t2, (cos x sy) t3; the cosine is entry i + 256 of the sine table, not wrapped.
static void k2_matrix(sh2_ctx *c, const k23_scratch &z) {
    uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
    uint32_t i2 = (rd16(c->r[4] + 26) & 0x3FFu) << 1;
    int32_t sn = (int16_t)rd16(k0::SINE + i2), cs = (int16_t)rd16(k0::SINE + i2 + 0x200);
    int32_t sx = (int16_t)rd16(c->r[4] + 20), sy = (int16_t)rd16(c->r[4] + 22);
    const int32_t inner[4] = {cs * sx, sn * sy, sn * sx, cs * sy};
    for (uint32_t k = 0; k < 4; ++k) {
        sh2_dmuls_l(c, (uint32_t)inner[k], rd32(k0::ROT_FACTORS + f16 + 4 * k));
        wr32(z.matrix + 4 * k, c->mach);
    }
}

// One vertex coordinate: MACH preset to `base`, MACL 0, `terms` MAC.L steps over R1 (matrix) and R2
// (corner words); MACH.
static uint32_t k2_acc(sh2_ctx *c, uint32_t base, int terms) {
    sh2_clrmac(c);
    c->mach = base;
    for (int k = 0; k < terms; ++k) sh2_mac_l(c, 1, 2);
    return c->mach;
}

// Each corner v: x from m0, m1 and y from m2, m3 over the corner's two words, MACH preset to the
// bases base[2v], base[2v + 1]; the low halves written to out + 4v and out + 4v + 2.
static void k2_rotate(sh2_ctx *c, const k23_scratch &z, const uint32_t base[8], uint32_t out) {
    for (uint32_t v = 0; v < 4; ++v) {
        c->r[1] = z.matrix;
        c->r[2] = z.corners + 8 * v;
        uint32_t xv = k2_acc(c, base[2 * v], 2);
        c->r[2] -= 8;
        uint32_t yv = k2_acc(c, base[2 * v + 1], 2);
        wr16(out + 4 * v, xv);
        wr16(out + 4 * v + 2, yv);
    }
}

// The anchored rectangle: X0, Y0 = bits 8..23 of anchor factor x size; X1, Y1 = X0 + W8, Y0 + H8.
static void k2_anchor(sh2_ctx *c, uint32_t r[4]) {
    uint32_t j = rds16(c->r[4] + 4);
    uint32_t w8 = rd16(c->r[4] + 12), h8 = rd16(c->r[4] + 14);
    sh2_muls_w(c, rd16(k0::ANCHOR_X + j + 2), w8);
    r[0] = sx16(c->macl >> 8);
    sh2_muls_w(c, rd16(k0::ANCHOR_Y + j + 2), h8);
    r[1] = sx16(c->macl >> 8);
    r[2] = sx16(r[0] + w8);
    r[3] = sx16(r[1] + h8);
}

// The jobs, R4 = packet: R8..R12 saved; the command (when the shadow has room), then for kind 2 the
// upload.
static void k2_job(sh2_ctx *c, k2_kind kind, const k23_scratch &z) {
    push_saves(c, k0::SAVES_06010858);
    c->r[0] = (c->r[4] & 0x1FFFFFFFu) | k0::PURGE;
    for (uint32_t k = 0; k < 64; k += 16) wr32(c->r[0] + k, 0);
    const uint32_t x = rds16(c->r[4] + 16), y = rds16(c->r[4] + 18);
    // Set-up before the command step.
    if (kind == K2_SCALED) {
        uint32_t f8 = (rd8(c->r[4] + 25) >> 1) & 0x18u;
        sh2_muls_w(c, rd16(k0::FLIP_FACTORS + f8 + 2), rd16(c->r[4] + 20));
        uint32_t mx = c->macl;
        sh2_muls_w(c, rd16(k0::FLIP_FACTORS + f8 + 6), rd16(c->r[4] + 22));
        uint32_t my = c->macl;
        for (uint32_t k = 0; k < 4; ++k) wr32(z.matrix + 4 * k, k & 1 ? my : mx);
        for (uint32_t k = 0; k < 4; ++k) wr16(z.corners + 4 * k + 2, 0);
        for (uint32_t k = 0; k < 4; ++k)
            wr32(z.pos + 4 * k, (k & 1 ? y : x) + rds16(k0::FLIP_OFFSETS + f8 + 2 * k));
    } else if (kind == K2_ROTATED) {
        k2_matrix(c, z);
        for (uint32_t k = 0; k < 8; ++k) wr16(z.corners + 4 * k + 2, 0);
        uint32_t f16 = rd8(c->r[4] + 25) & 0x30u;
        bool right = (rd16(c->r[4] + 26) & 0xFFu) == 0;
        for (uint32_t k = 0; k < 8; ++k)
            wr32(z.pos + 4 * k, (k & 1 ? y : x) + (right ? rds16(k0::RIGHT_OFFSETS + f16 + 2 * k) : 0));
        c->r[13] = z.matrix;
    } else if (kind == K2_CORNERS_ROTATED) {
        for (uint32_t k = 0; k < 8; ++k) wr32(z.corners + 4 * k, rd16(c->r[4] + 48 + 2 * k) << 16);
        k2_matrix(c, z);
        const uint32_t base[8] = {x, y, x, y, x, y, x, y};
        k2_rotate(c, z, base, c->r[4] + 48);
        c->r[13] = z.matrix;
    }
    // Command step.
    c->r[8] = rd32(k0::CMD_WP);
    if (kind != K2_UPLOAD && c->r[8] < rd32(k0::CMD_LIMIT)) {
        wr16(c->r[8] + 10, rd16(c->r[4] + 0));
        wr16(c->r[8] + 0, kind == K2_PLAIN ? (rd16(c->r[4] + 24) | 2) : 0x0002);
        wr32(c->r[8] + 4, rd32(c->r[4] + 28));
        wr16(c->r[8] + 8, rd32(c->r[4] + 36) >> 3);
        if (kind == K2_SCALED) {
            uint32_t r[4];
            k2_anchor(c, r);
            for (uint32_t k = 0; k < 4; ++k) wr16(z.corners + 4 * k, r[k]);
            c->r[1] = z.matrix;
            c->r[2] = z.corners;
            uint32_t e[4];
            for (uint32_t k = 0; k < 4; ++k) e[k] = k2_acc(c, rd32(z.pos + 4 * k), 1);
            const int at[8] = {0, 1, 2, 1, 2, 3, 0, 3};
            for (int k = 0; k < 8; ++k) wr16(c->r[8] + 12 + 2 * k, e[at[k]]);
        } else if (kind == K2_ROTATED) {
            uint32_t r[4];
            k2_anchor(c, r);
            const int at[8] = {0, 1, 2, 1, 2, 3, 0, 3};  // c0 = (X0, Y0), c1 = (X1, Y0), c2, c3
            for (int k = 0; k < 8; ++k) wr16(z.corners + 4 * k, r[at[k]]);
            uint32_t base[8];
            for (uint32_t k = 0; k < 8; ++k) base[k] = rd32(z.pos + 4 * k);
            k2_rotate(c, z, base, c->r[8] + 12);
        } else {
            for (uint32_t k = 0; k < 16; k += 4) wr32(c->r[8] + 12 + k, rd32(c->r[4] + 48 + k));
        }
        // Link at the packet's priority.
        c->r[9] = rd32(k0::LINK_WP);
        wr32(k0::LINK_WP, c->r[9] + 4);
        wr32(c->r[9], ((c->r[8] - k0::CMD_SHADOW) >> 2) & 0xFFFFu);
        c->r[0] = (c->r[9] - k0::LINKS) & 0xFFFFu;
        c->r[10] = k0::PRIO_TABLE + 4 * rd16(c->r[4] + 2);
        if ((int32_t)rd32(c->r[10]) < 0)
            wr16(c->r[10], c->r[0]);
        else
            wr16(k0::LINKS + rd16(c->r[10] + 2), c->r[0]);
        wr16(c->r[10] + 2, c->r[0]);
        wr32(k0::CMD_WP, c->r[8] + 32);
    }
    // Upload step: one list B entry for the whole pattern, then the decoder into the decode buffer.
    if (z.upload && rd16(c->r[4] + 8) != 0) {
        c->r[11] = rd32(k0::DECODE_WP);
        c->r[12] = rds16(c->r[4] + 6);
        c->r[1] = rd32(k0::LIST_B_WP);
        wr32(k0::LIST_B_WP, c->r[1] + 12);
        wr32(c->r[1] + 8, c->r[11]);
        wr32(c->r[1] + 4, k0::ZFX1_VRAM + rd32(c->r[4] + 36));
        wr32(c->r[1], c->r[12]);
        wr32(k0::DECODE_WP, c->r[11] + c->r[12]);
        c->r[5] = rd32(c->r[4] + 40);
        c->r[4] = c->r[11];
        push(c, c->pr);
        GCALL(c, k0::F_0600ABCC, 0x060108ACu);
        c->pr = pop(c);
    }
    pop_saves(c, k0::SAVES_06010858);
    RTS(c);
}

// 06010858: upload only (no command).
SH2_ENTRY void m_0krnl_06010858(sh2_ctx *c) {
    k2_job(c, K2_UPLOAD, K2_SCRATCH);
}
// 060108D4: the upright rectangle, anchored, flipped and scaled.
SH2_ENTRY void m_0krnl_060108D4(sh2_ctx *c) {
    k2_job(c, K2_SCALED, K2_SCRATCH);
}
// 06010A78: the anchored rectangle scaled and rotated by the angle. R13 is left changed.
SH2_ENTRY void m_0krnl_06010A78(sh2_ctx *c) {
    k2_job(c, K2_ROTATED, K2_SCRATCH);
}
// 06010C6C: the record's corners scaled and rotated, written back into the packet. R13 is left changed.
SH2_ENTRY void m_0krnl_06010C6C(sh2_ctx *c) {
    k2_job(c, K2_CORNERS_ROTATED, K2_SCRATCH);
}
// 06010DF4: the record's corners as they are; the control word reaches zfx1 (OR 2).
SH2_ENTRY void m_0krnl_06010DF4(sh2_ctx *c) {
    k2_job(c, K2_PLAIN, K2_SCRATCH);
}

// 06010E68: R4 = record: a pattern already in zfx1 VRAM at +36, its size word at +26. Pushes nothing;
// R0..R3, R5, T (and MACL for the advance) change. Flag bit 1 of +6: after the kick, +36 advances by
// the pattern's byte size (pixels x the colour mode's factor / 256).
SH2_ENTRY void m_0krnl_06010E68(sh2_ctx *c) {
    c->r[5] = (rd32(k0::PACKET_WP) + 15) & ~15u;
    c->r[1] = rd32(k0::PACKET_LIMIT) - 64;
    c->t = c->r[1] < c->r[5];
    if (c->t) RTS(c);
    c->r[0] = rd16(c->r[4] + 26);
    wr16(c->r[5] + 0, c->r[0]);
    wr16(c->r[5] + 12, (c->r[0] & 0xFF00u) >> 5);
    wr16(c->r[5] + 14, c->r[0] & 0xFFu);
    wr16(c->r[5] + 4, rds16(c->r[4] + 24) << 2);
    wr16(c->r[5] + 2, rd16(c->r[4] + 28));
    wr32(c->r[5] + 36, rd32(c->r[4] + 36));
    wr32(c->r[5] + 16, rd32(c->r[4] + 12));
    wr32(c->r[5] + 20, rd32(c->r[4] + 16));
    wr32(c->r[5] + 24, rd32(c->r[4] + 20));
    wr32(c->r[5] + 28, rd32(c->r[4] + 32));
    for (c->r[0] = 0; c->r[0] < 16; c->r[0] += 4) wr32(c->r[5] + 48 + c->r[0], rd32(c->r[4] + 44 + c->r[0]));
    c->r[0] = rd32(k0::K3_JOBS + (rds16(c->r[4] + 2) << 2));
    c->r[1] = rd32(k0::SLAVE_WP);
    wr32(c->r[1], c->r[0]);
    wr32(c->r[1] + 4, c->r[5]);
    wr32(k0::SLAVE_WP, c->r[1] + 16);
    c->r[3] = 0xFFFFFFFFu;
    wr16(k0::SLAVE_TRIGGER, c->r[3]);  // the job has run when this returns
    c->r[0] = rd16(c->r[4] + 6);
    c->t = (c->r[0] & 2) == 0;
    if (!c->t) {
        sh2_mulu_w(c, rd16(c->r[5] + 12), rd16(c->r[5] + 14));
        c->r[2] = c->macl & 0xFFFFu;
        c->r[3] = rd16(k0::CMODE_SIZE + ((rd32(c->r[4] + 32) >> 18) & 0xEu));
        c->macl = c->r[2] * c->r[3];
        wr32(c->r[4] + 36, rd32(c->r[4] + 36) + (c->macl >> 8));
    }
    wr32(k0::PACKET_WP, c->r[5] + 64);
    RTS(c);
}

// 060114E0: the packet's corners as they are; the control word reaches zfx1 (OR 2).
SH2_ENTRY void m_0krnl_060114E0(sh2_ctx *c) {
    k2_job(c, K2_PLAIN, K3_SCRATCH);
}
// 06010FB4: the upright rectangle, anchored, flipped and scaled.
SH2_ENTRY void m_0krnl_06010FB4(sh2_ctx *c) {
    k2_job(c, K2_SCALED, K3_SCRATCH);
}
// 06011164: the anchored rectangle scaled and rotated. R13 is left changed.
SH2_ENTRY void m_0krnl_06011164(sh2_ctx *c) {
    k2_job(c, K2_ROTATED, K3_SCRATCH);
}
// 06011358: the packet's corners scaled and rotated, written back into the packet. R13 is left changed.
SH2_ENTRY void m_0krnl_06011358(sh2_ctx *c) {
    k2_job(c, K2_CORNERS_ROTATED, K3_SCRATCH);
}
