// CD-block library: the register layer (interrupt flags and their software copy, command registers,
// data register), the issue of one command with the interrupt-flag handshake, the flag and transfer
// waits, the stable read of the drive's report, the position encoding, and the command routines of
// codes 0x01-0x06 and 0x10-0x12 (through the command layer's issue core). Results: 0, or a negative
// code (-1 needed flags missing, -2 not ready, -3 timeout, -4 transfer error, -5/-6 status byte,
// -7 transfer count, -8 bad report).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAG_POLLS = 0x240000;
uint32_t neg(int v) {
    return (uint32_t)v;
}
uint32_t soft(void) {
    return rd16(k0::CDB_HIRQ_SOFT);
}
void set_soft(uint32_t v) {
    wr16(k0::CDB_HIRQ_SOFT, v);
}

// The frame of the command routines: PR, then R7-R4 (the arguments at R15 + 16 + 4 n), the command
// record at R15, the response record at R15 + 8.
uint32_t arg(sh2_ctx *c, int n) {
    return rd32(c->r[15] + 16 + 4 * n);
}
void frame(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06013BC0, pushed);
    for (int r = 7; r >= 4; --r) push(c, c->r[r]);
    c->r[15] -= 16;
}
void leave(sh2_ctx *c) {
    c->r[15] += 32;
    pop_saves(c, k0::SAVES_06013BC0);
    RTS(c);
}

enum lib_cmd { C01, C02, C03, C04, C05, C06, C10, C11, C12 };

void command(sh2_ctx *c, lib_cmd k, uint32_t entry, int pushed) {
    static const uint8_t codes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x11, 0x12};
    frame(c, pushed);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0601A3C0, entry + 0x10);
    wr8(c->r[15], codes[k]);
    if (k == C03 || k == C12) wr8(c->r[15] + 1, arg(c, 0));
    if (k == C04) {
        wr8(c->r[15] + 1, arg(c, 0));
        wr16(c->r[15] + 2, arg(c, 1));
        wr8(c->r[15] + 6, arg(c, 2));
        wr8(c->r[15] + 7, arg(c, 3));
    }
    if (k == C10) {
        c->r[4] = arg(c, 0);
        c->r[5] = c->r[15] + 1;
        GCALL(c, k0::F_06013E86, entry + 0x20);
        wr8(c->r[15] + 4, rd8(arg(c, 0) + 16));
        c->r[4] = arg(c, 0) + 8;
        c->r[5] = c->r[15] + 5;
        GCALL(c, k0::F_06013E86, entry + 0x2C);
    }
    if (k == C11) {
        c->r[4] = arg(c, 0);
        c->r[5] = c->r[15] + 1;
        GCALL(c, k0::F_06013E86, entry + 0x20);
    }
    if (k == C04 && (arg(c, 0) & 0x81) == 1) {
        // A delay: a stack word counted down from 10,500.
        wr32(c->r[15] + 12, 10500);
        while (rd32(c->r[15] + 12) != 0) wr32(c->r[15] + 12, rd32(c->r[15] + 12) - 1);
        c->r[4] = 0x41;
        GCALL(c, k0::F_06013FC2, entry + 0x40);
        c->r[4] = 0x40;
        c->r[5] = c->r[15];
        GCALL(c, k0::F_0601A3D6, entry + 0x48);
        if (c->r[0] == 0) GCALL(c, k0::F_06013FB0, entry + 0x50);
        leave(c);
        return;
    }
    if (k == C01 || k == C02 || k == C03 || k == C06) {
        c->r[4] = 0;
        c->r[5] = c->r[15];
        c->r[6] = c->r[15] + 8;
        GCALL(c, k0::F_0601A3D2, entry + 0x30);
    } else {
        c->r[4] = 0;
        c->r[5] = c->r[15];
        GCALL(c, k0::F_0601A3D6, entry + 0x30);
    }
    uint32_t resp = c->r[15] + 8;
    switch (k) {
    case C01: {
        static const uint8_t from[5] = {2, 3, 5, 6, 7};
        for (int b = 0; b < 5; ++b) wr8(arg(c, 0) + b, rd8(resp + from[b]));
        break;
    }
    case C02:
        if (c->r[0] != 0) break;
        c->r[4] = rd32(resp) & 0x00FFFFFFu;
        c->r[5] = arg(c, 0);
        GCALL(c, k0::F_06013FEC, entry + 0x40);
        break;
    case C03: wr32(arg(c, 1), rd32(resp + 4)); break;
    case C06:
        wr32(arg(c, 0), rd32(resp) & 0x00FFFFFFu);
        wr16(k0::CDB_HIRQ, 0xFFFD);
        break;
    default: break;
    }
    leave(c);
}

}  // namespace

// 06013BC0: command 0x01; response bytes 2, 3, 5, 6, 7 to the 5-byte record at R4 (also after a
// failure). PR pushed, then on at 06013BC4.
SH2_ENTRY void m_0krnl_06013BC0(sh2_ctx *c) {
    command(c, C01, 0x06013BC0u, 0);
}
SH2_ENTRY void m_0krnl_06013BC4(sh2_ctx *c) {
    command(c, C01, 0x06013BC0u, 1);
}
// 06013C10: command 0x02; on success the halfwords it offers (response bytes 1-3) read to R4.
SH2_ENTRY void m_0krnl_06013C10(sh2_ctx *c) {
    command(c, C02, 0x06013C10u, 0);
}
// 06013C68: command 0x03 with byte R4; response bytes 4-7 to the u32 at R5.
SH2_ENTRY void m_0krnl_06013C68(sh2_ctx *c) {
    command(c, C03, 0x06013C68u, 0);
}
// 06013CBC: command 0x04 (R4 flags, R5 16-bit value, R6, R7); with (R4 & 0x81) = 1 after a delay,
// needing flag 6, and the flags reset on success.
SH2_ENTRY void m_0krnl_06013CBC(sh2_ctx *c) {
    command(c, C04, 0x06013CBCu, 0);
}
SH2_ENTRY void m_0krnl_06013D68(sh2_ctx *c) {
    command(c, C05, 0x06013D68u, 0);
}
// 06013DE8: command 0x06 (end of a data transfer): the count (response bytes 1-3) to the u32 at R4,
// then the data-transfer flag cleared.
SH2_ENTRY void m_0krnl_06013DE8(sh2_ctx *c) {
    command(c, C06, 0x06013DE8u, 0);
}
// 06013E48: play (R4 play record); 06013F06: seek (R4 position record); 06013F40: command 0x12.
SH2_ENTRY void m_0krnl_06013E48(sh2_ctx *c) {
    command(c, C10, 0x06013E48u, 0);
}
SH2_ENTRY void m_0krnl_06013F06(sh2_ctx *c) {
    command(c, C11, 0x06013F06u, 0);
}
SH2_ENTRY void m_0krnl_06013F40(sh2_ctx *c) {
    command(c, C12, 0x06013F40u, 0);
}

// 06013ADA: the drive status record at R4 from a stable read of the periodic report; R0 = -8 when
// its status byte is 0xFF or lacks bit 5.
SH2_ENTRY void m_0krnl_06013ADA(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013ADA);
    c->r[14] = c->r[4];
    c->r[15] -= 8;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06013B32, 0x06013AE8u);
    if (c->r[0] == 0) {
        c->r[4] = c->r[15];
        c->r[5] = c->r[14];
        GCALL(c, k0::F_0601A49C, 0x06013AF2u);
        c->r[1] = rd8(c->r[14]);
        c->r[0] = (c->r[1] == 0xFF || !(c->r[1] & 0x20)) ? neg(-8) : 0;
    }
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06013ADA);
    RTS(c);
}

// 06013B32: CR1-CR4 read into the record at R4 and again into a local one, at interrupt level 15,
// until both agree (R0 = 0) or 100 attempts failed (R0 = -3).
SH2_ENTRY void m_0krnl_06013B32(sh2_ctx *c) {
    c->r[15] -= 8;
    for (c->r[3] = 0; c->r[3] < 100; ++c->r[3]) {
        c->r[1] = c->i;
        c->i = 15;
        for (uint32_t k = 0; k < 4; ++k) wr16(c->r[4] + 2 * k, rd16(k0::CDB_CR1 + 4 * k));
        for (uint32_t k = 0; k < 4; ++k) wr16(c->r[15] + 2 * k, rd16(k0::CDB_CR1 + 4 * k));
        c->i = c->r[1];
        if (rd32(c->r[4]) == rd32(c->r[15]) && rd32(c->r[4] + 4) == rd32(c->r[15] + 4)) {
            c->r[15] += 8;
            c->r[0] = 0;
            RTS(c);
        }
    }
    c->r[15] += 8;
    c->r[0] = neg(-3);
    RTS(c);
}

// 06013D88: waits for the data-transfer flag (kind 1: also the error flag bit 7, giving -4); a
// failure ends the transfer with command 0x06; the flag is cleared (0xFFFD) in every case.
SH2_ENTRY void m_0krnl_06013D88(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013D88);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    c->r[4] = c->r[14] == 1 ? 0x82 : 0x02;
    c->r[5] = c->r[15];
    GCALL(c, k0::F_06014138, 0x06013DA0u);
    c->r[13] = c->r[0];
    if (c->r[14] == 1 && c->r[13] == 0 && (rd16(c->r[15]) & 0x80)) c->r[13] = neg(-4);
    if (c->r[13] != 0) {
        c->r[4] = c->r[15];
        GCALL(c, k0::F_06013DE8, 0x06013DBEu);
    }
    wr16(k0::CDB_HIRQ, 0xFFFD);
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_06013D88);
    RTS(c);
}

// 06013E86: the position record at R4 as three command bytes at R5: kind 1 the frame address with
// its top bit set, kind 2 {0, track, index}, kind 3 the kernel's "unchanged" bytes, any other kind
// the default bytes (both kernel data, through the run-time byte copy).
SH2_ENTRY void m_0krnl_06013E86(sh2_ctx *c) {
    c->r[3] = rd32(c->r[4]);
    if (c->r[3] == 1) {
        wr8(c->r[5], rd8(c->r[4] + 5) | 0x80);
        wr8(c->r[5] + 1, rd8(c->r[4] + 6));
        wr8(c->r[5] + 2, rd8(c->r[4] + 7));
        RTS(c);
    }
    if (c->r[3] == 2) {
        wr8(c->r[5], 0);
        wr8(c->r[5] + 1, rd8(c->r[4] + 4));
        wr8(c->r[5] + 2, rd8(c->r[4] + 5));
        RTS(c);
    }
    c->r[0] = 3;
    c->r[1] = c->r[5];
    c->r[2] = c->r[3] == 3 ? k0::CDB_POS_UNCHANGED : k0::CDB_POS_DEFAULT;
    GJUMP(c, k0::F_0601BD48);
}

SH2_ENTRY void m_0krnl_06013F7C(sh2_ctx *c) {
    c->r[0] = 0x25818000u;
    RTS(c);
}
// 06013F82: R0 = the interrupt flags (the halfword read sign-extended).
SH2_ENTRY void m_0krnl_06013F82(sh2_ctx *c) {
    c->r[0] = sx16(rd16(k0::CDB_HIRQ));
    RTS(c);
}
// 06013F88: the software copy takes the flags; then the flags are written R4 | 1.
SH2_ENTRY void m_0krnl_06013F88(sh2_ctx *c) {
    set_soft(soft() | rd16(k0::CDB_HIRQ));
    c->r[4] |= 1;
    GJUMP(c, k0::F_06013F9C);
}
SH2_ENTRY void m_0krnl_06013F9C(sh2_ctx *c) {
    wr16(k0::CDB_HIRQ, c->r[4]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06013FB0(sh2_ctx *c) {
    wr16(k0::CDB_HIRQ, 0x0BE1);
    set_soft(0);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06013FC2(sh2_ctx *c) {
    set_soft(soft() | (c->r[4] & 0xFFFF));
    RTS(c);
}
SH2_ENTRY void m_0krnl_06013FCE(sh2_ctx *c) {
    c->r[0] = sx16(rd16(k0::CDB_HIRQ_MASK));
    RTS(c);
}
SH2_ENTRY void m_0krnl_06013FE6(sh2_ctx *c) {
    c->r[0] = 0x25818028u;
    RTS(c);
}

// 06013FEC: R4 halfwords of a data transfer to R5 after the transfer wait, then command 0x06; R0 =
// the wait's or the command's code, -7 when the count it reports is not R4, else 0.
SH2_ENTRY void m_0krnl_06013FEC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013FEC);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[15] -= 4;
    c->r[4] = 0;
    GCALL(c, k0::F_06013D88, 0x06014000u);
    if (c->r[0] == 0) {
        for (int32_t k = 0; k < (int32_t)c->r[14]; ++k) wr16(c->r[13] + 2 * k, rd16(k0::CDB_DATA));
        c->r[4] = c->r[15];
        GCALL(c, k0::F_06013DE8, 0x0601402Cu);
        if (c->r[0] == 0 && rd32(c->r[15]) != c->r[14]) c->r[0] = neg(-7);
    }
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_06013FEC);
    RTS(c);
}

// 06014052: the issue routine at interrupt level 15.
SH2_ENTRY void m_0krnl_06014052(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06014052);
    push(c, c->i);
    c->i = 15;
    GCALL(c, k0::F_06014090, 0x06014064u);
    c->i = pop(c) & 15;
    pop_saves(c, k0::SAVES_06014052);
    RTS(c);
}

// 06014090: R4 needed flags, R5 command record, R6 response record: flags checked in the software
// copy, the needed ones and bit 0 cleared, CR1-CR4 written, bit 0 awaited, the response read.
SH2_ENTRY void m_0krnl_06014090(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06014090);
    c->r[14] = c->r[4] & 0xFFFF;
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    set_soft(soft() | rd16(k0::CDB_HIRQ));
    if ((soft() & c->r[14]) != c->r[14]) {
        c->r[0] = neg(-1);
    } else if (!(soft() & 1)) {
        c->r[0] = neg(-2);
    } else {
        wr16(k0::CDB_HIRQ, ~c->r[14] & 0xFFFE);
        set_soft(soft() & 0xFFFE);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0601416A, 0x060140D2u);
        c->r[15] -= 4;
        c->r[4] = 1;
        c->r[5] = c->r[15];
        GCALL(c, k0::F_06014138, 0x060140DEu);
        c->r[15] += 4;
        if (c->r[0] == 0) {
            c->r[4] = c->r[12];
            GCALL(c, k0::F_06014198, 0x060140EAu);
            c->r[1] = rd8(c->r[12]);
            if (c->r[1] == 0xFF) {
                c->r[0] = neg(-5);
            } else if (c->r[1] & 0x80) {
                c->r[0] = neg(-6);
            } else {
                set_soft(soft() & ~c->r[14]);
                c->r[0] = 0;
            }
        }
    }
    pop_saves(c, k0::SAVES_06014090);
    RTS(c);
}

// 06014138: waits (at most 0x240000 reads) for any flag of the low half of R4: the flags read to the
// u16 at R5, R0 = 0; else R0 = -3.
SH2_ENTRY void m_0krnl_06014138(sh2_ctx *c) {
    for (c->r[3] = 0; c->r[3] < FLAG_POLLS; ++c->r[3]) {
        c->r[1] = rd16(k0::CDB_HIRQ);
        if (c->r[1] & c->r[4] & 0xFFFF) {
            wr16(c->r[5], c->r[1]);
            c->r[0] = 0;
            RTS(c);
        }
    }
    c->r[0] = neg(-3);
    RTS(c);
}

// 0601416A / 06014198: the 4-halfword record at R4 to / from CR1-CR4, in order.
SH2_ENTRY void m_0krnl_0601416A(sh2_ctx *c) {
    for (uint32_t k = 0; k < 4; ++k) wr16(k0::CDB_CR1 + 4 * k, rd16(c->r[4] + 2 * k));
    RTS(c);
}
SH2_ENTRY void m_0krnl_06014198(sh2_ctx *c) {
    for (uint32_t k = 0; k < 4; ++k) wr16(c->r[4] + 2 * k, rd16(k0::CDB_CR1 + 4 * k));
    RTS(c);
}
