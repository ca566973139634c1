// The transfer layer of the vrn library: per handle a transfer block (handle + 108) and a state
// machine that takes a source piece from the file's access kind, reserves the library's destination
// record, prepares, starts and waits for the move with the transfer routines of the chosen row, and
// hands the piece back. States: 0 ready, 1 source held, 2 destination held, 3 prepared, 4 moving,
// 5 moved, 6 request finished.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t TB = 108;  // the transfer block within a handle
uint32_t dest_record(void) {
    return rd32(k0::VRN_LIB) + 1100;
}
// The row of the transfer-routine table: low work RAM and 0x02000000-0x058FFFFF always use row 3.
uint32_t row_of(uint32_t tb) {
    uint32_t d = rd32(rd32(tb + 16)) & 0x0FFFFFFFu;
    if ((d >= 0x00200000u && d <= 0x002FFFFFu) || (d >= 0x02000000u && d <= 0x058FFFFFu)) return 3;
    return rd32(tb + 56) & 0xFF;
}
uint32_t row_word(uint32_t tb, uint32_t k) {
    return rd32(k0::XFER_ROUTINES + 12 * row_of(tb) + 4 * k);
}
}  // namespace

// ---- Accessors (R4 = the transfer block) ----------------------------------------------------

// 06019954: a fresh block: counters 0, one sector per piece, unit 1, state 0, setting 3. R0 = R4.
SH2_ENTRY void m_0krnl_06019954(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019954);
    c->r[14] = c->r[4];
    for (uint32_t o = 0; o <= 16; o += 4) wr32(c->r[14] + o, 0);
    wr32(c->r[14] + 20, 1);
    for (uint32_t o = 24; o <= 32; o += 4) wr32(c->r[14] + o, 0);
    c->r[5] = 1;
    GCALL(c, k0::F_06019996, 0x06019970u);
    wr32(c->r[14] + 52, 0);
    c->r[4] = c->r[14];
    c->r[5] = 3;
    GCALL(c, k0::F_0601998A, 0x0601997Cu);
    c->r[0] = c->r[14];
    pop_saves(c, k0::SAVES_06019954);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601998A(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 56);
    wr32(c->r[4] + 56, c->r[5]);
    c->r[5] = 0;
    wr32(c->r[4] + 36, c->r[5]);
    wr32(c->r[4] + 40, c->r[5]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06019996(sh2_ctx *c) {
    wr32(c->r[4] + 44, c->r[5]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601999A(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 52);
    wr32(c->r[4] + 24, c->r[5]);
    c->r[5] = 0;
    wr32(c->r[4] + 28, c->r[5]);
    if (c->r[0] == 6) wr32(c->r[4] + 52, 0);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060199AC(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 24);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060199B0(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 28);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060199B4(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 20);
    wr32(c->r[4] + 20, c->r[5]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060199BA(sh2_ctx *c) {
    c->r[3] = 1;
    wr32(c->r[4] + 48, c->r[3]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060199C0(sh2_ctx *c) {
    c->r[3] = 0;
    wr32(c->r[4] + 48, c->r[3]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601A1E6(sh2_ctx *c) {
    wr32(c->r[5], rd32(c->r[4]));
    wr32(c->r[6], rd32(c->r[4] + 4));
    wr32(c->r[7], rd32(c->r[4] + 44));
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601A1F4(sh2_ctx *c) {
    wr32(c->r[4], c->r[5]);
    wr32(c->r[4] + 4, c->r[6]);
    wr32(c->r[4] + 8, 0);
    wr32(c->r[4] + 44, c->r[7]);
    RTS(c);
}
// 0601A200: R4 = a handle: the caller's transfer function R5 with argument R6 (setting 4).
SH2_ENTRY void m_0krnl_0601A200(sh2_ctx *c) {
    c->r[4] += TB;
    wr32(c->r[4] + 40, c->r[5]);
    wr32(c->r[4] + 36, c->r[6]);
    wr32(c->r[4] + 56, 4);
    RTS(c);
}
// 0601A198: R0 = the free destination space in bytes; MACL kept.
SH2_ENTRY void m_0krnl_0601A198(sh2_ctx *c) {
    push(c, c->macl);
    sh2_mul_l(c, rd32(c->r[4] + 4), rd32(c->r[4] + 44));
    c->r[0] = c->macl - rd32(c->r[4] + 8);
    c->macl = pop(c);
    RTS(c);
}
// 0601A1AA: the destination record for R5 bytes at the block's next destination byte; R0 = it, or
// 0 while another piece owns it.
SH2_ENTRY void m_0krnl_0601A1AA(sh2_ctx *c) {
    c->r[1] = dest_record();
    if (rd32(c->r[1] + 16) != 0) {
        c->r[0] = 0;
        RTS(c);
    }
    wr32(c->r[1], rd32(c->r[4]) + rd32(c->r[4] + 8));
    wr32(c->r[1] + 4, 1);
    wr32(c->r[1] + 8, c->r[5]);
    wr32(c->r[1] + 16, 1);
    c->r[0] = c->r[1];
    RTS(c);
}
// 0601A1D8: the record R5's bytes added to the bytes moved; the record freed.
SH2_ENTRY void m_0krnl_0601A1D8(sh2_ctx *c) {
    wr32(c->r[4] + 8, rd32(c->r[4] + 8) + rd32(c->r[5] + 8));
    c->r[3] = 0;
    wr32(c->r[5] + 16, c->r[3]);
    RTS(c);
}

// ---- States ---------------------------------------------------------------------------------

// 06019C50 (R4 handle): the next source piece from method 1, at most the sectors left, the piece
// limit and (unit above 1) the whole units of free destination space.
SH2_ENTRY void m_0krnl_06019C50(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019C50);
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + TB;
    c->r[12] = rd32(c->r[13] + 24) - rd32(c->r[13] + 28);
    if ((int32_t)rd32(c->r[13] + 20) < (int32_t)c->r[12]) c->r[12] = rd32(c->r[13] + 20);
    if (rd32(c->r[13] + 44) > 1) {
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0601A198, 0x06019C6Eu);
        c->r[1] = c->r[0];
        c->r[0] = rd32(c->r[13] + 44);
        GCALL(c, k0::F_0601B6A0, 0x06019C78u);
        if ((int32_t)c->r[0] < (int32_t)c->r[12]) c->r[12] = c->r[0];
    }
    if (rd32(c->r[13] + 12) == 0) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[12];
        GCALL(c, k0::F_060165EC, 0x06019C8Eu);
        wr32(c->r[13] + 12, c->r[0]);
        if (c->r[0] != 0) wr32(c->r[13] + 32, 0);
    }
    pop_saves(c, k0::SAVES_06019C50);
    RTS(c);
}

// 06019CC8 (R4 block): the destination record for the piece's bytes (limited to the free space when
// the unit is above 1).
SH2_ENTRY void m_0krnl_06019CC8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019CC8);
    c->r[14] = c->r[4];
    c->r[13] = rd32(rd32(c->r[14] + 12) + 8);
    if (rd32(c->r[14] + 44) > 1) {
        c->r[13] -= rd32(c->r[14] + 32);
        c->r[4] = c->r[14];
        GCALL(c, k0::F_0601A198, 0x06019CE4u);
        if ((int32_t)c->r[0] < (int32_t)c->r[13]) c->r[13] = c->r[0];
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, k0::F_0601A1AA, 0x06019CF2u);
    wr32(c->r[14] + 16, c->r[0]);
    pop_saves(c, k0::SAVES_06019CC8);
    RTS(c);
}

// 06019FA4 (R4 block): prepare: R0 = 1 for the caller's function, else the row's prepare (tail).
SH2_ENTRY void m_0krnl_06019FA4(sh2_ctx *c) {
    if (rd32(c->r[4] + 56) == 4) {
        c->r[0] = 1;
        RTS(c);
    }
    GJUMP(c, row_word(c->r[4], 0));
}

// 06019FF6 (R4 handle): start the move: through the caller's function, or (after method 2 for a new
// descriptor) the row's start with the destination record and the source position.
SH2_ENTRY void m_0krnl_06019FF6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019FF6);
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + TB;
    c->r[12] = rd32(c->r[13] + 12);  // the descriptor
    if (rd32(c->r[13] + 56) == 4) {
        c->r[4] = rd32(c->r[13] + 36);
        c->r[5] = rd32(c->r[12] + 12);
        GCALL(c, rd32(c->r[13] + 40), 0x0601A012u);
        if ((int32_t)c->r[0] < 0) {
            wr32(c->r[12] + 8, c->r[0]);
            c->r[0] = 0;
        } else {
            c->r[1] = rd32(c->r[13] + 16);
            wr32(c->r[12] + 12, c->r[0]);
            wr32(c->r[1] + 12, c->r[0]);
            sh2_mul_l(c, c->r[0], rd32(c->r[13] + 44));
            wr32(c->r[12] + 8, c->macl);
            wr32(c->r[1] + 8, c->macl);
            wr32(c->r[13] + 32, c->macl);
            c->r[0] = 1;
        }
        pop_saves(c, k0::SAVES_06019FF6);
        RTS(c);
    }
    if (rd32(c->r[13] + 32) == 0) {
        c->r[4] = c->r[12];
        c->r[5] = c->r[14] + 12;
        GCALL(c, k0::F_0601660C, 0x0601A05Au);
        if (c->r[0] == 0) {
            pop_saves(c, k0::SAVES_06019FF6);
            RTS(c);
        }
    }
    c->r[1] = rd32(c->r[13] + 16);
    push(c, rd32(c->r[1] + 8));
    c->r[4] = rd32(c->r[1]);
    c->r[5] = rd32(c->r[1] + 4);
    c->r[6] = rd32(c->r[12]) + rd32(c->r[13] + 32) * rd32(c->r[12] + 4);
    c->r[7] = rd32(c->r[12] + 4);
    GCALL(c, row_word(c->r[13], 1), 0x0601A09Cu);
    c->r[15] += 4;
    wr32(c->r[13] + 32, rd32(c->r[13] + 32) + rd32(rd32(c->r[13] + 16) + 8));
    c->r[0] = 1;
    pop_saves(c, k0::SAVES_06019FF6);
    RTS(c);
}

// 0601A0D8 (R4 block): wait: R0 above 0 while the move goes on (the row's wait, a tail call).
SH2_ENTRY void m_0krnl_0601A0D8(sh2_ctx *c) {
    if (rd32(c->r[4] + 56) == 4) {
        c->r[0] = (int32_t)rd32(rd32(c->r[4] + 16) + 12) < 0 ? 1 : 0;
        RTS(c);
    }
    GJUMP(c, row_word(c->r[4], 2));
}

// ---- Steps (R4 = the handle) ----------------------------------------------------------------

namespace {

// A finished piece handed back to method 3 (R6 = n): the sectors counted, the descriptor dropped.
// Returns false when the call did not come back (the routine has ended).
bool finish_piece(sh2_ctx *c, uint32_t handle, uint32_t tb, uint32_t n, uint32_t ret) {
    c->r[4] = handle;
    c->r[5] = rd32(tb + 12);
    c->r[6] = n;
    GCALL_BOOL(c, k0::F_06016634, ret);
    wr32(tb + 28, rd32(tb + 28) + rd32(rd32(tb + 12) + 12));
    wr32(tb + 12, 0);
    return true;
}

}  // namespace

// 06019B52: one engine pass; [R5] = 1 when a piece was finished. R0 = the state. R14 = the handle,
// R13 = the block, R12 = the flag address, R11 = the finished flag.
SH2_ENTRY void m_0krnl_06019B52(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019B52);
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + TB;
    c->r[12] = c->r[5];
    c->r[11] = 0;
    if ((int32_t)rd32(c->r[13] + 24) <= 0) {
        wr32(c->r[12], 0);
        c->r[0] = 6;
        goto out;
    }
    if (rd32(c->r[13] + 48) == 0) {
        wr32(c->r[12], 0);
        c->r[0] = rd32(c->r[13] + 52);
        goto out;
    }
    switch (rd32(c->r[13] + 52)) {
    case 0:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06019C50, 0x06019B8Au);
        if (rd32(c->r[13] + 12) == 0) break;
        wr32(c->r[13] + 52, 1);
        [[fallthrough]];
    case 1:
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06019CC8, 0x06019B9Eu);
        if (rd32(c->r[13] + 16) == 0) break;
        wr32(c->r[13] + 52, 2);
        [[fallthrough]];
    case 2:
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06019FA4, 0x06019BB2u);
        if (c->r[0] == 0) break;
        wr32(c->r[13] + 52, 3);
        [[fallthrough]];
    case 3:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06019FF6, 0x06019BC6u);
        if (c->r[0] == 0) break;
        wr32(c->r[13] + 52, 4);
        [[fallthrough]];
    case 4:
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0601A0D8, 0x06019BDAu);
        if ((int32_t)c->r[0] > 0) break;
        wr32(c->r[13] + 52, 5);
        c->r[11] = 1;
        [[fallthrough]];
    case 5:
        if (rd32(rd32(c->r[13] + 12) + 8) == rd32(c->r[13] + 32)) {
            if (!finish_piece(c, c->r[14], c->r[13], 0xFFFFFFFFu, 0x06019C00u)) return;
        }
        c->r[4] = c->r[13];
        c->r[5] = rd32(c->r[13] + 16);
        GCALL(c, k0::F_0601A1D8, 0x06019C14u);
        wr32(c->r[13] + 16, 0);
        wr32(c->r[13] + 52, (int32_t)rd32(c->r[13] + 28) >= (int32_t)rd32(c->r[13] + 24) ? 6 : 0);
        break;
    default: break;
    }
    wr32(c->r[12], c->r[11]);
    c->r[0] = rd32(c->r[13] + 52);
out:
    pop_saves(c, k0::SAVES_06019B52);
    RTS(c);
}

// 06019A5C: up to two engine passes (settings 0-2 from a state other than 0), stopping at a state
// other than 0 and 6. R0 = the state.
SH2_ENTRY void m_0krnl_06019A5C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019A5C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = (rd32(c->r[14] + TB + 56) <= 2 && rd32(c->r[14] + TB + 52) != 0) ? 2 : 1;
    do {
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, k0::F_06019B52, 0x06019A84u);
        c->r[12] -= 1;
    } while (c->r[12] != 0 && (c->r[0] == 0 || c->r[0] == 6));
    pop_saves(c, k0::SAVES_06019A5C);
    RTS(c);
}

// 06019ADE: the no-destination path: source pieces taken and handed back without moving data.
SH2_ENTRY void m_0krnl_06019ADE(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019A5C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + TB;
    if ((int32_t)rd32(c->r[13] + 24) <= 0) {
        c->r[0] = 6;
    } else if (rd32(c->r[13] + 48) == 0) {
        c->r[0] = rd32(c->r[13] + 52);
    } else {
        if (rd32(c->r[13] + 52) == 0) {
            c->r[4] = c->r[14];
            GCALL(c, k0::F_06019C50, 0x06019B08u);
            if (rd32(c->r[13] + 12) != 0) wr32(c->r[13] + 52, 5);
        }
        if (rd32(c->r[13] + 52) == 5) {
            if (!finish_piece(c, c->r[14], c->r[13], 0xFFFFFFFFu, 0x06019B2Au)) return;
            wr32(c->r[13] + 52, (int32_t)rd32(c->r[13] + 28) >= (int32_t)rd32(c->r[13] + 24) ? 6 : 0);
        }
        c->r[0] = rd32(c->r[13] + 52);
    }
    pop_saves(c, k0::SAVES_06019A5C);
    RTS(c);
}

// 060199C6: stops the request (R5 = the sector argument for method 3): engine passes while the state
// is 1 to 5 (at most 0x600000), then the piece and record held are handed back; state 6.
SH2_ENTRY void m_0krnl_060199C6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060199C6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + TB;
    c->r[12] = c->r[5];
    wr32(rd32(k0::VRN_LIB) + 200, 0);
    while (rd32(c->r[13] + 52) >= 1 && rd32(c->r[13] + 52) <= 5) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[15];
        GCALL(c, k0::F_06019B52, 0x060199F6u);
        c->r[1] = rd32(k0::VRN_LIB) + 200;
        wr32(c->r[1], rd32(c->r[1]) + 1);
        if (rd32(c->r[1]) > 0x00600000u) break;
    }
    if (rd32(c->r[13] + 12) != 0)
        if (!finish_piece(c, c->r[14], c->r[13], c->r[12], 0x06019A26u)) return;
    if (rd32(c->r[13] + 16) != 0) {
        c->r[4] = c->r[13];
        c->r[5] = rd32(c->r[13] + 16);
        GCALL(c, k0::F_0601A1D8, 0x06019A3Cu);
        wr32(c->r[13] + 16, 0);
    }
    wr32(c->r[13] + 52, 6);
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_060199C6);
    RTS(c);
}
