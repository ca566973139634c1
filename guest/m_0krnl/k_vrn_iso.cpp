// ISO 9660 directory record reader: a sector-buffered stream over a directory file opened through
// the vrn library (whole 2048-byte sectors through its blocking read), field readers for bytes,
// big-endian and both-byte-order fields, and the parse of one directory record into a 26-byte
// record with an 8.3-style name and the CD-ROM XA attribute and file number.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Stream: +0 handle, +4 sector buffer, +8 position (-1: none loaded), +12 sector index, +16 sector
// count.

// 060190FC: opens the stream R4 over the directory file handle R5.
SH2_ENTRY void m_0krnl_060190FC(sh2_ctx *c) {
    wr32(c->r[4], c->r[5]);
    wr32(c->r[4] + 4, rd32(k0::VRN_LIB) + 0x460);
    wr32(c->r[4] + 8, 0xFFFFFFFFu);
    wr32(c->r[4] + 16, rd32(c->r[5] + 32));
    wr32(c->r[4] + 12, 0);
    RTS(c);
}

namespace {

// The failure result of a sector read r that was not 2048 bytes.
uint32_t short_read(uint32_t r) {
    return (int32_t)r < 0 ? r : 0xFFFFFFFFu;
}

void copy_out(sh2_ctx *c) {
    c->r[0] = 0;
    pop_saves(c, k0::SAVES_0601911A);
    RTS(c);
}

}  // namespace

// 0601911A: the next R6 bytes of the stream R4 to R5 (zeros without a directory). R0 = 0, or the
// failed sector read's result (-1 for a short read). R14 = the stream, R13 = the destination,
// R12 = the count, R11 = the bytes copied from the first sector.
SH2_ENTRY void m_0krnl_0601911A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601911A);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    if (rd32(c->r[14]) == 0) {
        c->r[4] = c->r[13];
        c->r[5] = 0;
        c->r[6] = c->r[12];
        GCALL(c, k0::F_0601BF94, 0x06019136u);
        copy_out(c);
        return;
    }
    if ((int32_t)rd32(c->r[14] + 8) == -1 || (int32_t)rd32(c->r[14] + 8) > 2047) {
        c->r[4] = rd32(c->r[14]);
        c->r[5] = 1;
        c->r[6] = rd32(c->r[14] + 4);
        c->r[7] = 2048;
        GCALL(c, k0::F_06012A64, 0x06019156u);
        if (c->r[0] != 2048) {
            c->r[0] = short_read(c->r[0]);
            pop_saves(c, k0::SAVES_0601911A);
            RTS(c);
        }
        wr32(c->r[14] + 8, 0);
    }
    c->r[11] = 2048 - rd32(c->r[14] + 8);
    if (c->r[12] < c->r[11]) c->r[11] = c->r[12];
    c->r[4] = c->r[13];
    c->r[5] = rd32(c->r[14] + 4) + rd32(c->r[14] + 8);
    c->r[6] = c->r[11];
    GCALL(c, k0::F_0601BF50, 0x0601917Eu);
    wr32(c->r[14] + 8, rd32(c->r[14] + 8) + c->r[11]);
    if (c->r[11] < c->r[12]) {
        c->r[4] = rd32(c->r[14]);
        c->r[5] = 1;
        c->r[6] = rd32(c->r[14] + 4);
        c->r[7] = 2048;
        GCALL(c, k0::F_06012A64, 0x0601919Eu);
        if (c->r[0] != 2048) {
            c->r[0] = short_read(c->r[0]);
            pop_saves(c, k0::SAVES_0601911A);
            RTS(c);
        }
        c->r[4] = c->r[13] + c->r[11];
        c->r[5] = rd32(c->r[14] + 4);
        c->r[6] = c->r[12] - c->r[11];
        GCALL(c, k0::F_0601BF50, 0x060191B6u);
        wr32(c->r[14] + 8, c->r[12] - c->r[11]);
    }
    copy_out(c);
}

namespace {

enum field { F_BYTE, F_BE16, F_BOTH16, F_BOTH32, F_BE32 };

// A field reader: R14 = the status destination; the bytes into an 8-byte local at R15.
void read_field(sh2_ctx *c, field kind, uint32_t ret) {
    static const uint32_t sizes[] = {1, 2, 4, 8, 4};
    push_saves(c, k0::SAVES_060191F8);
    c->r[15] -= 8;
    c->r[14] = c->r[5];
    c->r[5] = c->r[15];
    c->r[6] = sizes[kind];
    GCALL(c, k0::F_0601911A, ret);
    wr32(c->r[14], c->r[0]);
    switch (kind) {
    case F_BYTE: c->r[0] = rds8(c->r[15]); break;
    case F_BE16: c->r[0] = rds16(c->r[15]); break;
    case F_BOTH16: c->r[0] = c->r[0] ? 0 : rds16(c->r[15] + 2); break;
    case F_BOTH32: c->r[0] = c->r[0] ? 0 : rd32(c->r[15] + 4); break;
    case F_BE32: c->r[0] = rd32(c->r[15]); break;
    }
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060191F8);
    RTS(c);
}

}  // namespace

SH2_ENTRY void m_0krnl_060191F8(sh2_ctx *c) {
    read_field(c, F_BYTE, 0x06019204u);
}
SH2_ENTRY void m_0krnl_06019214(sh2_ctx *c) {
    read_field(c, F_BE16, 0x06019220u);
}
SH2_ENTRY void m_0krnl_06019230(sh2_ctx *c) {
    read_field(c, F_BOTH16, 0x0601923Cu);
}
SH2_ENTRY void m_0krnl_06019274(sh2_ctx *c) {
    read_field(c, F_BOTH32, 0x06019280u);
}
SH2_ENTRY void m_0krnl_060192B8(sh2_ctx *c) {
    read_field(c, F_BE32, 0x060192C4u);
}

// 060192D4: the next record's length (zero-extended); a zero byte moves the stream to the next
// sector (the sector index counts it) while sectors are left. 0 at the end or on a failed read.
// R14 = the stream, R13 = the status destination.
SH2_ENTRY void m_0krnl_060192D4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060192D4);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    GCALL(c, k0::F_060191F8, 0x060192E2u);
    c->r[0] &= 0xFF;
    if (rd32(c->r[13]) != 0)
        c->r[0] = 0;
    else if (c->r[0] == 0) {
        wr32(c->r[14] + 12, rd32(c->r[14] + 12) + 1);
        if ((int32_t)rd32(c->r[14] + 12) < (int32_t)rd32(c->r[14] + 16)) {
            c->r[4] = rd32(c->r[14]);
            c->r[5] = 1;
            c->r[6] = rd32(c->r[14] + 4);
            c->r[7] = 2048;
            GCALL(c, k0::F_06012A64, 0x0601930Cu);
            if (c->r[0] == 2048) {
                wr32(c->r[14] + 8, 0);
                c->r[4] = c->r[14];
                c->r[5] = c->r[13];
                GCALL(c, k0::F_060191F8, 0x0601931Cu);
                c->r[0] &= 0xFF;
                if (rd32(c->r[13]) != 0) c->r[0] = 0;
            } else {
                wr32(c->r[13], c->r[0] == 0 ? 0 : short_read(c->r[0]));
                c->r[0] = 0;
            }
        } else {
            c->r[0] = 0;
        }
    }
    pop_saves(c, k0::SAVES_060192D4);
    RTS(c);
}

namespace {

// The record parse's frame: saves R8-R14, PR, then three words: the status (R15), the file flags
// (R15 + 4), the name stage's last character (R15 + 8). R14 = the stream, R13 = the parsed record,
// R12 = the bytes consumed, R11 = the identifier length, R10 = identifier bytes read, R9 = 8 then the
// extension count, R8 = 12; the characters stored are counted in byte R15 + 9.
#define READ(c, fn, ret)                                                                                     \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[15];                                                                              \
        GCALL(c, fn, ret);                                                                                   \
        if (rd32((c)->r[15]) != 0) {                                                                         \
            (c)->r[0] = rd32((c)->r[15]);                                                                    \
            goto out;                                                                                        \
        }                                                                                                    \
    } while (0)

uint32_t stored(sh2_ctx *c) {
    return rd8(c->r[15] + 9);
}
void store_char(sh2_ctx *c, uint32_t ch) {
    wr8(c->r[13] + 12 + stored(c), ch);
    wr8(c->r[15] + 9, stored(c) + 1);
}

void parse_body(sh2_ctx *c) {
    wr32(c->r[15], 0);
    READ(c, k0::F_060192D4, 0x06019372u);
    wr8(c->r[13] + 8, c->r[0]);
    if (c->r[0] == 0) goto out;
    READ(c, k0::F_060191F8, 0x0601937Eu);
    READ(c, k0::F_06019274, 0x06019386u);
    wr32(c->r[13], c->r[0] + 150);
    READ(c, k0::F_06019274, 0x0601938Eu);
    wr32(c->r[13] + 4, c->r[0]);
    for (c->r[10] = 0; c->r[10] < 7; ++c->r[10]) READ(c, k0::F_060191F8, 0x0601939Au);
    READ(c, k0::F_060191F8, 0x060193A2u);
    wr32(c->r[15] + 4, c->r[0]);
    READ(c, k0::F_060191F8, 0x060193AAu);
    wr8(c->r[13] + 10, c->r[0]);
    READ(c, k0::F_060191F8, 0x060193B2u);
    wr8(c->r[13] + 11, c->r[0]);
    READ(c, k0::F_06019230, 0x060193BAu);
    READ(c, k0::F_060191F8, 0x060193C2u);
    c->r[11] = c->r[0] & 0xFF;
    c->r[12] = c->r[11] + 33;
    // The name: up to eight characters, ended by ';' or after a '.'.
    wr8(c->r[15] + 8, 0);
    wr8(c->r[15] + 9, 0);
    for (c->r[10] = 0; c->r[10] < (c->r[11] < c->r[9] ? c->r[11] : c->r[9]);) {
        READ(c, k0::F_060191F8, 0x060193E2u);
        c->r[10] += 1;
        c->r[0] &= 0xFF;
        if (c->r[0] == ';') {
            wr8(c->r[15] + 8, ';');
            break;
        }
        store_char(c, c->r[0]);
        if (c->r[0] == '.') {
            wr8(c->r[15] + 8, '.');
            break;
        }
    }
    if (rd8(c->r[15] + 8) == ';') {
        while (c->r[10] < c->r[11]) {
            READ(c, k0::F_060191F8, 0x06019412u);
            c->r[10] += 1;
        }
    } else {
        if (rd8(c->r[15] + 8) != '.') {
            while (c->r[10] < c->r[11]) {
                READ(c, k0::F_060191F8, 0x06019426u);
                c->r[10] += 1;
                if ((c->r[0] & 0xFF) == '.') {
                    store_char(c, '.');
                    break;
                }
            }
        }
        c->r[9] = 0;  // extension characters stored
        while (c->r[10] < c->r[11]) {
            READ(c, k0::F_060191F8, 0x06019446u);
            c->r[10] += 1;
            c->r[0] &= 0xFF;
            if (c->r[0] == ';') {
                while (c->r[10] < c->r[11]) {
                    READ(c, k0::F_060191F8, 0x06019456u);
                    c->r[10] += 1;
                }
                break;
            }
            if (c->r[9] <= 3 && stored(c) < c->r[8]) {
                store_char(c, c->r[0]);
                c->r[9] += 1;
            }
        }
    }
    if (stored(c) < c->r[8]) wr8(c->r[13] + 12 + stored(c), 0);
    if (!(c->r[11] & 1)) {
        READ(c, k0::F_060191F8, 0x06019486u);
        c->r[12] += 1;
    }
    if (rd8(c->r[13] + 12) <= 1) {
        c->r[0] = c->r[13] + 12;
        c->r[1] = rd8(c->r[13] + 12) == 0 ? k0::ISO_NAME_SELF : k0::ISO_NAME_PARENT;
        GCALL(c, k0::F_0601BD80, 0x060194A2u);
    }
    if (c->r[12] < rd8(c->r[13] + 8)) {
        READ(c, k0::F_060192B8, 0x060194B2u);
        READ(c, k0::F_060191F8, 0x060194BAu);
        wr8(c->r[13] + 9, c->r[0] & 0xF8);
        READ(c, k0::F_060191F8, 0x060194C6u);
        READ(c, k0::F_06019214, 0x060194CEu);
        READ(c, k0::F_060191F8, 0x060194D6u);
        wr8(c->r[13] + 25, c->r[0]);
        for (c->r[12] += 9; c->r[12] < rd8(c->r[13] + 8); ++c->r[12]) READ(c, k0::F_060191F8, 0x060194E8u);
    } else {
        wr8(c->r[13] + 9, (rd32(c->r[15] + 4) & 2) ? 0x80 : 0);
        wr8(c->r[13] + 25, 0);
    }
    c->r[0] = 0;
out:
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_06019354);
    RTS(c);
}
#undef READ

}  // namespace

// 06019354: parses the next directory record of the stream R4 into the record at R5: R0 = 0 (byte +8
// = 0 at the end), or the status of the first failed read.
SH2_ENTRY void m_0krnl_06019354(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019354);
    c->r[8] = 12;
    c->r[9] = 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[15] -= 12;
    if (rd32(c->r[14]) == 0) {
        wr8(c->r[13] + 8, 0);
        c->r[0] = 0;
        c->r[15] += 12;
        pop_saves(c, k0::SAVES_06019354);
        RTS(c);
    }
    parse_body(c);
}
