// The vrn file-system library's error routine and error-state read, the access method dispatchers
// (tail calls through the kernel's access method table), and the methods of the memory-file and
// BIOS-file access kinds with the BIOS-file test and open.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0601339C: the last error = R4; a non-zero code also goes to the error routine (work +184, when set)
// with R4 = its argument (work +188), R5 = the code. R0 = the code.
SH2_ENTRY void m_0krnl_0601339C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601339C);
    c->r[14] = c->r[4];
    c->r[1] = rd32(k0::VRN_LIB);
    wr32(c->r[1] + 192, c->r[14]);
    if (c->r[14] != 0 && rd32(c->r[1] + 184) != 0) {
        c->r[5] = c->r[14];
        c->r[4] = rd32(c->r[1] + 188);
        GCALL(c, rd32(c->r[1] + 184), 0x060133BEu);
    }
    c->r[0] = c->r[14];
    pop_saves(c, k0::SAVES_0601339C);
    RTS(c);
}

// 060130C4: the error state (routine, argument, last error: work +184 ... +195) copied to R4.
SH2_ENTRY void m_0krnl_060130C4(sh2_ctx *c) {
    c->r[0] = 12;
    c->r[1] = c->r[4];
    c->r[2] = rd32(k0::VRN_LIB) + 184;
    GJUMP(c, k0::F_0601BC88);
}

namespace {

// Method `m` of the handle R4's access kind (handle +40), entered with R4 = the file record (handle
// + 12); R14 saved around, one stack word for the kind. `r_table` holds the row on the way.
void dispatch_handle(sh2_ctx *c, uint32_t m, int r_table) {
    push(c, c->r[14]);
    c->r[15] -= 4;
    c->r[14] = c->r[4] + 12;
    c->r[3] = rd32(c->r[4] + 40);
    wr32(c->r[15], c->r[3]);
    c->r[0] = c->r[3] << 4;
    c->r[r_table] = k0::ACCESS_METHODS + c->r[0];
    c->r[3] = rd32(c->r[r_table] + 4 * m);
    c->r[4] = c->r[14];
    c->r[15] += 4;
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

}  // namespace

// 060165B4 / 060165EC / 06016634: methods 0, 1, 3 of the handle's access kind (tail calls).
SH2_ENTRY void m_0krnl_060165B4(sh2_ctx *c) {
    dispatch_handle(c, 0, 0);
}
SH2_ENTRY void m_0krnl_060165EC(sh2_ctx *c) {
    dispatch_handle(c, 1, 0);
}
SH2_ENTRY void m_0krnl_06016634(sh2_ctx *c) {
    dispatch_handle(c, 3, 2);
}

// 060165D2: method 0 of the handle's kind with R5 = 0xFFFF, R6 = 0.
SH2_ENTRY void m_0krnl_060165D2(sh2_ctx *c) {
    c->r[15] -= 4;
    c->r[3] = rd32(c->r[4] + 40);
    wr32(c->r[15], c->r[3]);
    c->r[4] += 12;
    c->r[0] = k0::ACCESS_METHODS + (c->r[3] << 4);
    c->r[3] = rd32(c->r[0]);
    c->r[5] = 0x0000FFFFu;
    c->r[6] = 0;
    c->r[15] += 4;
    GJUMP(c, c->r[3]);
}

// 0601660C: method 2 of the file record R5's kind (+28) with R5 = its access part (+28).
SH2_ENTRY void m_0krnl_0601660C(sh2_ctx *c) {
    c->r[15] -= 8;
    wr32(c->r[15], c->r[5]);
    c->r[3] = rd32(c->r[5] + 28);
    wr32(c->r[15] + 4, c->r[3]);
    c->r[0] = k0::ACCESS_METHODS + (c->r[3] << 4);
    c->r[3] = rd32(c->r[0] + 8);
    c->r[5] = rd32(c->r[15]) + 28;
    c->r[15] += 8;
    GJUMP(c, c->r[3]);
}

// ---- Memory-file and BIOS-file methods -------------------------------------------------------
// Access part (file record +28): kind, number or address, base sector (+36), sectors taken (+40),
// sectors made available (+44).

// 060198E4 (also 0601A33E): release; with R5 != 0 the taken and available sectors are dropped.
SH2_ENTRY void m_0krnl_060198E4(sh2_ctx *c) {
    c->r[4] += 28;
    if (c->r[5] != 0) {
        wr32(c->r[4] + 16, 0);
        wr32(c->r[4] + 12, 0);
    }
    RTS(c);
}
SH2_SAME(0x0601A33E, m_0krnl_060198E4)

// 060198F6 (also 0601A350): seek to sector R5, clamped to 0 ... the sector count; R0 = the target.
SH2_ENTRY void m_0krnl_060198F6(sh2_ctx *c) {
    int32_t t = (int32_t)c->r[5], count = (int32_t)rd32(c->r[4] + 20);
    if (t > count) t = count;
    if (t < 0) t = 0;
    uint32_t a = c->r[4] + 28;
    int32_t base = (int32_t)rd32(a + 8), avail = (int32_t)rd32(a + 16);
    if (t < base || t > base + avail) {
        wr32(a + 8, (uint32_t)t);
        wr32(a + 12, 0);
        wr32(a + 16, 0);
    } else if (rd32(c->r[4] + 76) == 1) {
        wr32(a + 12, (uint32_t)(t - base));
    } else {
        wr32(a + 16, (uint32_t)(avail - (t - base)));
        wr32(a + 8, (uint32_t)t);
    }
    c->r[0] = (uint32_t)t;
    RTS(c);
}
SH2_SAME(0x0601A350, m_0krnl_060198F6)

// 0601994A (also 0601A3A4): R0 = base sector + sectors taken; R4 ends at the access part.
SH2_ENTRY void m_0krnl_0601994A(sh2_ctx *c) {
    c->r[4] += 28;
    c->r[0] = rd32(c->r[4] + 8) + rd32(c->r[4] + 12);
    RTS(c);
}
SH2_SAME(0x0601A3A4, m_0krnl_0601994A)

// 0601A2D8: BIOS-file read step: R0 = 4 when every sector of the request is requested, else on at
// 0601A2EE with R5 = the sectors left, R6 = the access part.
SH2_ENTRY void m_0krnl_0601A2D8(sh2_ctx *c) {
    c->r[5] = rd32(c->r[4] + 84) - rd32(c->r[4] + 88);
    if ((int32_t)c->r[5] < 1) {
        c->r[0] = 4;
        RTS(c);
    }
    c->r[6] = c->r[4] + 28;
    GJUMP(c, k0::F_0601A2EE);
}

// 0601A2EE: R5 sectors (at most the drive-read limit) requested at once: they are made available.
// R0 = 1 while sectors of the request are left, else 4.
SH2_ENTRY void m_0krnl_0601A2EE(sh2_ctx *c) {
    if ((int32_t)c->r[5] > (int32_t)rd32(c->r[4] + 92)) c->r[5] = rd32(c->r[4] + 92);
    wr32(c->r[4] + 88, rd32(c->r[4] + 88) + c->r[5]);
    c->r[1] = c->r[5] - (rd32(c->r[6] + 16) - rd32(c->r[6] + 12));
    if ((int32_t)c->r[1] > 0) wr32(c->r[6] + 16, rd32(c->r[6] + 16) + c->r[1]);
    c->r[0] = (int32_t)rd32(c->r[4] + 88) < (int32_t)rd32(c->r[4] + 84) ? 1 : 4;
    RTS(c);
}

// 0601A20C: BIOS files enabled (work +196 bit 1) when the BIOS reports its file services (bit 4 of
// the low byte of its word at 0x06000248); then the BIOS files' transfer descriptor is cleared.
SH2_ENTRY void m_0krnl_0601A20C(sh2_ctx *c) {
    c->r[1] = rd32(k0::VRN_LIB) + 196;
    c->r[2] = rd32(c->r[1]) & ~2u;
    if (rd8(k0::BIOS_FILE_SERVICES + 3) & 0x10) c->r[2] |= 2;
    wr32(c->r[1], c->r[2]);
    GJUMP(c, k0::F_0601AA08);
}

// 0601A236: opens BIOS file entry R5 (id R6) into the file record R4 when the BIOS check accepts it:
// R0 = 1, else 0 with nothing written.
SH2_ENTRY void m_0krnl_0601A236(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A236);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[4] = rd32(c->r[13]);
    GCALL(c, rd32(k0::BIOS_FILE_CHECK), 0x0601A24Eu);
    if (c->r[0] != 0) {
        c->r[0] = 0;
        pop_saves(c, k0::SAVES_0601A236);
        RTS(c);
    }
    c->r[11] = rd32(c->r[13] + 4);  // size
    wr32(c->r[14], c->r[12]);
    wr32(c->r[14] + 4, 0);
    wr32(c->r[14] + 8, c->r[11]);
    wr8(c->r[14] + 12, rd8(c->r[13] + 8));
    wr8(c->r[14] + 13, rd8(c->r[13] + 9));
    wr8(c->r[14] + 14, 0);
    wr8(c->r[14] + 15, rd8(c->r[13] + 11));
    wr32(c->r[14] + 16, 2048);
    wr32(c->r[14] + 20, (c->r[11] + 2047) >> 11);
    c->r[1] = c->r[11];
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B7A4, 0x0601A28Au);
    c->r[1] = 2048 - c->r[0];
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B7A4, 0x0601A294u);
    wr32(c->r[14] + 24, c->r[0]);
    c->r[4] = c->r[14];
    c->r[5] = rd32(c->r[13]);
    GCALL(c, k0::F_0601AA18, 0x0601A2A0u);
    wr32(c->r[14] + 76, 0);
    wr32(c->r[14] + 88, 0);
    wr32(c->r[14] + 84, 0);
    wr32(c->r[14] + 92, 0x7FFFFFFFu);
    c->r[0] = 1;
    pop_saves(c, k0::SAVES_0601A236);
    RTS(c);
}
