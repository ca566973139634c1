// Memory files (a chain of file images in memory) and BIOS files (read one sector at a time through
// the BIOS file-access services): the chain queries, and per kind the open, count, start, finish and
// release routines with the kind's transfer descriptor.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0601A8F8: R0 = the chain's head word.
SH2_ENTRY void m_0krnl_0601A8F8(sh2_ctx *c) {
    c->r[0] = rd32(k0::MEMFILE_HEAD);
    RTS(c);
}

// 0601A950: the number of non-zero links from the head (k records: k - 1); 0 without a chain.
SH2_ENTRY void m_0krnl_0601A950(sh2_ctx *c) {
    c->r[1] = rd32(k0::MEMFILE_HEAD);
    c->r[0] = 0;
    if (c->r[1] != 0)
        while ((c->r[2] = rd32(c->r[1])) != 0) {
            c->r[1] += c->r[2];
            c->r[0] += 1;
        }
    RTS(c);
}

// 0601A9CA: R0 = record R4 of the chain (R4 <= 0: the head), 0 when a zero link comes first.
SH2_ENTRY void m_0krnl_0601A9CA(sh2_ctx *c) {
    c->r[0] = rd32(k0::MEMFILE_HEAD);
    if (c->r[0] == 0) RTS(c);
    for (c->r[1] = 0; (int32_t)c->r[1] < (int32_t)c->r[4]; ++c->r[1]) {
        c->r[2] = rd32(c->r[0]);
        if (c->r[2] == 0) {
            c->r[0] = 0;
            RTS(c);
        }
        c->r[0] += c->r[2];
    }
    RTS(c);
}

// 0601A978: R0 = the address of record R4's name, or 0.
SH2_ENTRY void m_0krnl_0601A978(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A978);
    GCALL(c, k0::F_0601A9CA, 0x0601A980u);
    if (c->r[0] != 0) c->r[0] += 4;
    pop_saves(c, k0::SAVES_0601A978);
    RTS(c);
}

// 0601A994: record R4's listed mark = R5 (16 bits); R0 = it sign-extended, 0 without the record.
SH2_ENTRY void m_0krnl_0601A994(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A994);
    c->r[14] = c->r[5];
    GCALL(c, k0::F_0601A9CA, 0x0601A99Eu);
    if (c->r[0] != 0) {
        wr16(c->r[0] + 30, c->r[14]);
        c->r[0] = sx16(c->r[14]);
    }
    pop_saves(c, k0::SAVES_0601A994);
    RTS(c);
}

// 0601A9B0: R0 = record R4's listed mark sign-extended, -1 without the record.
SH2_ENTRY void m_0krnl_0601A9B0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A978);
    GCALL(c, k0::F_0601A9CA, 0x0601A9B8u);
    c->r[0] = c->r[0] != 0 ? rds16(c->r[0] + 30) : 0xFFFFFFFFu;
    pop_saves(c, k0::SAVES_0601A978);
    RTS(c);
}

// 0601A8FE: record R4's data address, size and value to the u32s at R5, R6, R7 (each when its
// address is not 0); zeros without the record.
SH2_ENTRY void m_0krnl_0601A8FE(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A978);
    GCALL(c, k0::F_0601A9CA, 0x0601A906u);
    c->r[1] = c->r[0] ? c->r[0] + 32 : 0;
    c->r[2] = c->r[0] ? rd32(c->r[0] + 20) : 0;
    c->r[3] = c->r[0] ? rd16(c->r[0] + 28) : 0;
    if (c->r[5]) wr32(c->r[5], c->r[1]);
    if (c->r[6]) wr32(c->r[6], c->r[2]);
    if (c->r[7]) wr32(c->r[7], c->r[3]);
    pop_saves(c, k0::SAVES_0601A978);
    RTS(c);
}

// 0601A798 / 0601AA08: the transfer descriptor of kind 1 / 2 cleared.
SH2_ENTRY void m_0krnl_0601A798(sh2_ctx *c) {
    for (uint32_t k = 0; k < 5; ++k) wr32(k0::MEMFILE_XFER + 4 * k, 0);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601AA08(sh2_ctx *c) {
    for (uint32_t k = 0; k < 5; ++k) wr32(k0::BIOSFILE_XFER + 4 * k, 0);
    RTS(c);
}

namespace {
void access_part(uint32_t fr, uint32_t kind, uint32_t v) {
    wr32(fr + 28, kind);
    wr32(fr + 32, v);
    wr32(fr + 44, 0);
    wr32(fr + 40, 0);
    wr32(fr + 36, 0);
}
}  // namespace

// 0601A7A8: the file record R4 opened as memory file R5 (data address 0 without such a record).
SH2_ENTRY void m_0krnl_0601A7A8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A7A8);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    wr32(c->r[15], 0);
    if ((int32_t)c->r[5] >= 0) {
        c->r[4] = c->r[5];
        c->r[5] = c->r[15];
        c->r[6] = 0;
        c->r[7] = 0;
        GCALL(c, k0::F_0601A8FE, 0x0601A7C6u);
    }
    access_part(c->r[14], 1, rd32(c->r[15]));
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_0601A7A8);
    RTS(c);
}

// 0601AA18: the file record R4 opened as BIOS file number R5.
SH2_ENTRY void m_0krnl_0601AA18(sh2_ctx *c) {
    access_part(c->r[4], 2, c->r[5]);
    RTS(c);
}

namespace {

// Count (R4 file record, R5 sectors wanted, R6 byte-count address or 0): the sectors granted from
// those made available; the bytes of a last, partial sector lowered to the file's used bytes.
// R14 = the file record, R13 = the sectors, R12 = the byte-count address.
void count(sh2_ctx *c, bool kind1, uint32_t ret) {
    push_saves(c, k0::SAVES_0601A7F0);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5] == 0xFFFF ? 0x7FFFFFFFu : c->r[5];
    c->r[12] = c->r[6];
    c->r[1] = rd32(c->r[14] + 44) - rd32(c->r[14] + 40);
    if ((int32_t)c->r[1] < (int32_t)c->r[13]) c->r[13] = c->r[1];
    if (c->r[12] != 0) {
        wr32(c->r[12], c->r[13] << 11);
        if ((int32_t)(rd32(c->r[14] + 36) + rd32(c->r[14] + 40)) > (int32_t)rd32(c->r[14] + 20) &&
            (!kind1 || (int32_t)rd32(c->r[14] + 40) > 0)) {
            c->r[1] = rd32(c->r[14] + 8);
            c->r[0] = 2048;
            GCALL(c, k0::F_0601B7A4, ret);
            if (rd32(c->r[12]) != 0 && c->r[0] != 0) wr32(c->r[12], rd32(c->r[12]) - (2048 - c->r[0]));
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_0601A7F0);
    RTS(c);
}

}  // namespace

SH2_ENTRY void m_0krnl_0601A7F0(sh2_ctx *c) {
    count(c, true, 0x0601A840u);
}
SH2_ENTRY void m_0krnl_0601AA30(sh2_ctx *c) {
    count(c, false, 0x0601AA76u);
}

// 0601A85A: a memory-file transfer of R5 sectors from the file's position: R0 = the kind-1
// descriptor, or 0 while it is busy.
SH2_ENTRY void m_0krnl_0601A85A(sh2_ctx *c) {
    c->r[1] = k0::MEMFILE_XFER;
    if (rd32(c->r[1] + 16) != 0) {
        c->r[0] = 0;
        RTS(c);
    }
    wr32(c->r[1], rd32(c->r[4] + 32) + ((rd32(c->r[4] + 36) + rd32(c->r[4] + 40)) << 11));
    wr32(c->r[1] + 4, 1);
    wr32(c->r[1] + 8, c->r[5] << 11);
    wr32(c->r[1] + 12, c->r[5]);
    wr32(c->r[1] + 16, 1);
    c->r[0] = c->r[1];
    RTS(c);
}

// 0601AB32: R0 = the sectors of a BIOS-file transfer: at most one (0 or less passes through);
// the u32 at R6 = its bytes.
SH2_ENTRY void m_0krnl_0601AB32(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 44) - rd32(c->r[4] + 40);
    if ((int32_t)c->r[5] < (int32_t)c->r[0]) c->r[0] = c->r[5];
    if ((int32_t)c->r[0] > 0) c->r[0] = 1;
    wr32(c->r[6], c->r[0] << 11);
    RTS(c);
}

// 0601AA8A: a one-sector BIOS-file transfer through the BIOS services: R0 = the kind-2 descriptor,
// or 0 while it is busy. R14 = the file record, R13 = the sectors, a stack word for the bytes.
SH2_ENTRY void m_0krnl_0601AA8A(sh2_ctx *c) {
    if (rd32(k0::BIOSFILE_XFER + 16) != 0) {
        c->r[0] = 0;
        RTS(c);
    }
    push_saves(c, k0::SAVES_0601AA8A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    GCALL(c, rd32(k0::BIOS_FILE_SOURCE), 0x0601AAA6u);
    wr32(k0::BIOSFILE_XFER, c->r[0]);
    wr32(k0::BIOSFILE_XFER + 4, 1);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = c->r[15];
    GCALL(c, k0::F_0601AB32, 0x0601AAB8u);
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + 32);
    c->r[5] = rd32(c->r[14] + 36) + rd32(c->r[14] + 40);
    c->r[6] = c->r[15];
    GCALL(c, rd32(k0::BIOS_FILE_READ), 0x0601AACCu);
    wr32(k0::BIOSFILE_XFER + 8, rd32(c->r[15]));
    wr32(k0::BIOSFILE_XFER + 12, c->r[13]);
    wr32(k0::BIOSFILE_XFER + 16, 1);
    c->r[0] = k0::BIOSFILE_XFER;
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_0601AA8A);
    RTS(c);
}

// 0601A8A6: finishes a memory-file transfer (R5 the descriptor, R6 sectors, -1: its bytes / 2048):
// the file seeks past them; the descriptor is free again. R0 = the seek's result.
SH2_ENTRY void m_0krnl_0601A8A6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A8A6);
    c->r[14] = c->r[4];
    c->r[13] = c->r[6];
    if (c->r[13] == 0xFFFFFFFFu) {
        c->r[1] = rd32(c->r[5] + 8);
        c->r[0] = 2048;
        GCALL(c, k0::F_0601B6A0, 0x0601A8BCu);
        c->r[13] = c->r[0];
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_0601994A, 0x0601A8C4u);
    c->r[4] = c->r[14];
    c->r[5] = c->r[0] + c->r[13];
    GCALL(c, k0::F_060198F6, 0x0601A8CEu);
    wr32(k0::MEMFILE_XFER + 16, 0);
    pop_saves(c, k0::SAVES_0601A8A6);
    RTS(c);
}

// 0601AAF8: finishes a BIOS-file transfer (R6 sectors, -1: the descriptor's); R0 = the seek's
// result, 0 when no transfer is under way.
SH2_ENTRY void m_0krnl_0601AAF8(sh2_ctx *c) {
    if (rd32(k0::BIOSFILE_XFER + 16) == 0) {
        c->r[0] = 0;
        RTS(c);
    }
    push_saves(c, k0::SAVES_0601A8A6);
    c->r[14] = c->r[4];
    c->r[13] = c->r[6] == 0xFFFFFFFFu ? rd32(k0::BIOSFILE_XFER + 12) : c->r[6];
    GCALL(c, k0::F_0601A3A4, 0x0601AB12u);
    c->r[4] = c->r[14];
    c->r[5] = c->r[0] + c->r[13];
    GCALL(c, k0::F_0601A350, 0x0601AB1Cu);
    wr32(k0::BIOSFILE_XFER + 16, 0);
    pop_saves(c, k0::SAVES_0601A8A6);
    RTS(c);
}

// 0601A3AE: releases a BIOS file (R4 its access part) through the BIOS release service (tail call).
SH2_ENTRY void m_0krnl_0601A3AE(sh2_ctx *c) {
    push(c, c->r[4]);
    c->r[4] = rd32(c->r[4] + 4);
    c->r[15] += 4;
    GJUMP(c, rd32(k0::BIOS_FILE_RELEASE));
}
