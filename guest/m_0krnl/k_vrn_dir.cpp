// Directory tables of the vrn library: an id table (12-byte entries) or a name table (24-byte
// entries with a 12-character name) loaded from a disc directory through the directory record
// reader, with the memory files (the chain) and the BIOS files merged in; and the name lookups. A
// memory file wins over a BIOS file of the same name, both over a disc file. Where the guest's
// builders would leave a slot unwritten for a repeated name (or a BIOS file already listed), no slot
// is taken: every entry of a table is a written one.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
void entry_fields(uint32_t e, uint32_t w0, uint32_t size, uint32_t file_no, uint32_t attr, uint32_t unit,
                  uint32_t gap) {
    wr32(e, w0);
    wr32(e + 4, size);
    wr8(e + 10, file_no);
    wr8(e + 11, attr);
    wr8(e + 8, unit);
    wr8(e + 9, gap);
}
bool bios_files_on(void) {
    return (rd32(rd32(k0::VRN_LIB) + 196) & 2) != 0;
}
}  // namespace

// 06019670: entry R4 from the parsed directory record R5.
SH2_ENTRY void m_0krnl_06019670(sh2_ctx *c) {
    entry_fields(c->r[4], rd32(c->r[5]), rd32(c->r[5] + 4), rd8(c->r[5] + 25), rd8(c->r[5] + 9),
                 rd8(c->r[5] + 10), rd8(c->r[5] + 11));
    RTS(c);
}

// 0601968C: entry R4 = memory file R5 of size R6; the chain record is marked listed (tail call).
SH2_ENTRY void m_0krnl_0601968C(sh2_ctx *c) {
    entry_fields(c->r[4], c->r[5], c->r[6], 0, 0x04, 0, 0);
    c->r[4] = c->r[5];
    c->r[5] = 1;
    GJUMP(c, k0::F_0601A994);
}

// 060196B2: entry R4 = BIOS file R5 of size R6.
SH2_ENTRY void m_0krnl_060196B2(sh2_ctx *c) {
    entry_fields(c->r[4], c->r[5], c->r[6], 0, 0x02, 0, 0);
    RTS(c);
}

// 06019750: R0 = 1 when an entry from R4 up to R5 is BIOS file R6.
SH2_ENTRY void m_0krnl_06019750(sh2_ctx *c) {
    for (c->r[1] = c->r[4]; c->r[1] < c->r[5]; c->r[1] += 12)
        if (rd8(c->r[1] + 11) == 0x02 && rd32(c->r[1]) == c->r[6]) {
            c->r[0] = 1;
            RTS(c);
        }
    c->r[0] = 0;
    RTS(c);
}

// 06019772: R0 = the entry of the name table R4 (R5 entries) named R6, or 0. R14 = the table,
// R13 = the count, R12 = the name, R11 = i.
SH2_ENTRY void m_0krnl_06019772(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019772);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    for (c->r[11] = 0; (int32_t)c->r[11] < (int32_t)c->r[13]; ++c->r[11]) {
        c->r[4] = c->r[14] + 24 * c->r[11] + 12;
        c->r[5] = c->r[12];
        c->r[6] = 12;
        GCALL(c, k0::F_0601C014, 0x0601978Eu);
        if (c->r[0] == 0) {
            c->r[0] = c->r[14] + 24 * c->r[11];
            pop_saves(c, k0::SAVES_06019772);
            RTS(c);
        }
    }
    c->r[0] = 0;
    pop_saves(c, k0::SAVES_06019772);
    RTS(c);
}

// 06018C22: R0 = the index of the entry of name table R4 named R5 among R6 entries, -1 when none
// (the search stops at the entry marked last).
SH2_ENTRY void m_0krnl_06018C22(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019772);
    c->r[14] = c->r[4];
    c->r[12] = c->r[5];
    c->r[13] = c->r[6];
    for (c->r[11] = 0; (int32_t)c->r[11] < (int32_t)c->r[13]; ++c->r[11]) {
        c->r[4] = c->r[14] + 24 * c->r[11] + 12;
        c->r[5] = c->r[12];
        c->r[6] = 12;
        GCALL(c, k0::F_0601C014, 0x06018C3Eu);
        if (c->r[0] == 0) {
            c->r[0] = c->r[11];
            pop_saves(c, k0::SAVES_06019772);
            RTS(c);
        }
        if (rd8(c->r[14] + 24 * c->r[11] + 11) & 1) break;
    }
    c->r[0] = 0xFFFFFFFFu;
    pop_saves(c, k0::SAVES_06019772);
    RTS(c);
}

// 060197BC: the listed marks of chain records 0 .. R4 - 1 cleared.
SH2_ENTRY void m_0krnl_060197BC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060197BC);
    c->r[14] = c->r[4];
    for (c->r[13] = 0; (int32_t)c->r[13] < (int32_t)c->r[14]; ++c->r[13]) {
        c->r[4] = c->r[13];
        c->r[5] = 0;
        GCALL(c, k0::F_0601A994, 0x060197D0u);
    }
    pop_saves(c, k0::SAVES_060197BC);
    RTS(c);
}

// 060196D0: R0 = 1 with [R5] = the index and [R6] = the size of the BIOS file named R4, else 0 (also
// while BIOS files are off). A 20-byte frame: the count, then the 16-byte BIOS file record.
SH2_ENTRY void m_0krnl_060196D0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060196D0);
    c->r[15] -= 20;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[0] = 0;
    if (bios_files_on()) {
        wr32(c->r[15], 0);
        c->r[4] = c->r[15];
        GCALL(c, rd32(k0::BIOS_FILE_COUNT), 0x060196F0u);
        for (c->r[11] = 0; (int32_t)c->r[11] < (int32_t)rd32(c->r[15]); ++c->r[11]) {
            c->r[4] = c->r[11];
            c->r[5] = c->r[15] + 4;
            GCALL(c, rd32(k0::BIOS_FILE_INFO), 0x06019704u);
            c->r[4] = c->r[15] + 8;
            c->r[5] = c->r[14];
            c->r[6] = 12;
            GCALL(c, k0::F_0601C014, 0x06019710u);
            if (c->r[0] == 0) {
                wr32(c->r[13], c->r[11]);
                wr32(c->r[12], rd32(c->r[15] + 4));
                c->r[0] = 1;
                break;
            }
            c->r[0] = 0;
        }
        if (c->r[0] != 1) c->r[0] = 0;
    }
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_060196D0);
    RTS(c);
}

// 06018C00: loads the table of the directory info record R5 from the directory file R4: a name
// table (kind not 0) or an id table.
SH2_ENTRY void m_0krnl_06018C00(sh2_ctx *c) {
    c->r[6] = rd32(c->r[5] + 4);
    c->r[1] = rd32(c->r[5]);
    c->r[5] = rd32(c->r[5] + 8);
    if (c->r[1] != 0) GJUMP(c, k0::F_06018F20);
    GJUMP(c, k0::F_06018D54);
}

namespace {

// The builders' frame (R15): +0 the stream (20 bytes), +20 the parsed record (26, to +48), +48 a
// BIOS file record (16), +64 a size word, +68 the BIOS count, +72 the chain count m, +76 a name
// address, +80 an entry address, +84 the directory handle.
// R14 = the table, R13 = the capacity left, R12 = the entry pointer, R11 = the count, R10 = loop
// index, R9 = the entries added in a merge step, R8 = entry size.
constexpr uint32_t STREAM = 0, REC = 20, BIOSREC = 48, VALUE = 64, BCOUNT = 68, MCOUNT = 72, NAME = 76,
                   ENTRY = 80, HANDLE = 84;

void set_last(sh2_ctx *c) {
    if (c->r[11] != 0) {
        uint32_t e = c->r[12] - c->r[8];
        wr8(e + 11, rd8(e + 11) | 1);
    }
}

}  // namespace

// 06018D54: builds the id table R5 (capacity R6) from the directory file R4. R0 = the entries, or the
// record reader's error.
SH2_ENTRY void m_0krnl_06018D54(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018D54);
    c->r[15] -= 92;
    c->r[14] = c->r[5];
    c->r[13] = c->r[6];
    c->r[12] = c->r[5];
    c->r[11] = 0;
    c->r[8] = 12;
    wr32(c->r[15] + HANDLE, c->r[4]);  // the handle, kept over the calls
    GCALL(c, k0::F_0601A950, 0x06018D6Cu);
    wr32(c->r[15] + MCOUNT, c->r[0]);
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + MCOUNT); ++c->r[10]) {
        c->r[4] = c->r[10];
        c->r[5] = 0;
        GCALL(c, k0::F_0601A994, 0x06018D7Eu);
    }
    c->r[4] = c->r[15] + STREAM;
    c->r[5] = rd32(c->r[15] + HANDLE);
    GCALL(c, k0::F_060190FC, 0x06018D8Au);
    while (c->r[13] != 0) {
        c->r[4] = c->r[15] + STREAM;
        c->r[5] = c->r[15] + REC;
        GCALL(c, k0::F_06019354, 0x06018D96u);
        if (c->r[0] != 0) goto out;
        if (rd8(c->r[15] + REC + 8) == 0) break;
        for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + MCOUNT); ++c->r[10]) {
            c->r[4] = c->r[10];
            GCALL(c, k0::F_0601A978, 0x06018DAAu);
            c->r[4] = c->r[0];
            c->r[5] = c->r[15] + REC + 12;
            c->r[6] = 12;
            GCALL(c, k0::F_0601C014, 0x06018DB6u);
            if (c->r[0] == 0) break;
        }
        if ((int32_t)c->r[10] < (int32_t)rd32(c->r[15] + MCOUNT)) {
            c->r[4] = c->r[10];
            c->r[5] = 0;
            c->r[6] = c->r[15] + VALUE;
            c->r[7] = 0;
            GCALL(c, k0::F_0601A8FE, 0x06018DCCu);
            c->r[4] = c->r[12];
            c->r[5] = c->r[10];
            c->r[6] = rd32(c->r[15] + VALUE);
            GCALL(c, k0::F_0601968C, 0x06018DD8u);
        } else {
            c->r[4] = c->r[15] + REC + 12;
            c->r[5] = c->r[15] + BIOSREC;
            c->r[6] = c->r[15] + BIOSREC + 4;
            GCALL(c, k0::F_060196D0, 0x06018DE6u);
            if (c->r[0] == 1) {
                c->r[4] = c->r[12];
                c->r[5] = rd32(c->r[15] + BIOSREC);
                c->r[6] = rd32(c->r[15] + BIOSREC + 4);
                GCALL(c, k0::F_060196B2, 0x06018DF4u);
            } else {
                c->r[4] = c->r[12];
                c->r[5] = c->r[15] + REC;
                GCALL(c, k0::F_06019670, 0x06018DFEu);
            }
        }
        c->r[12] += 12;
        c->r[11] += 1;
        c->r[13] -= 1;
    }
    // Chain records not listed yet, appended in chain order.
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + MCOUNT) && c->r[13] != 0; ++c->r[10]) {
        c->r[4] = c->r[10];
        GCALL(c, k0::F_0601A9B0, 0x06018E1Au);
        if (c->r[0] == 1) continue;
        c->r[4] = c->r[10];
        c->r[5] = 0;
        c->r[6] = c->r[15] + VALUE;
        c->r[7] = 0;
        GCALL(c, k0::F_0601A8FE, 0x06018E2Cu);
        c->r[4] = c->r[12];
        c->r[5] = c->r[10];
        c->r[6] = rd32(c->r[15] + VALUE);
        GCALL(c, k0::F_0601968C, 0x06018E38u);
        c->r[12] += 12;
        c->r[11] += 1;
        c->r[13] -= 1;
    }
    c->r[4] = rd32(c->r[15] + MCOUNT);
    GCALL(c, k0::F_060197BC, 0x06018E4Cu);
    if (bios_files_on()) {
        wr32(c->r[15] + BCOUNT, 0);
        c->r[4] = c->r[15] + BCOUNT;
        GCALL(c, rd32(k0::BIOS_FILE_COUNT), 0x06018E60u);
        for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + BCOUNT) && c->r[13] != 0;
             ++c->r[10]) {
            c->r[4] = c->r[14];
            c->r[5] = c->r[12];
            c->r[6] = c->r[10];
            GCALL(c, k0::F_06019750, 0x06018E74u);
            if (c->r[0] != 0) continue;
            c->r[4] = c->r[10];
            c->r[5] = c->r[15] + BIOSREC;
            GCALL(c, rd32(k0::BIOS_FILE_INFO), 0x06018E82u);
            c->r[4] = c->r[12];
            c->r[5] = c->r[10];
            c->r[6] = rd32(c->r[15] + BIOSREC);
            GCALL(c, k0::F_060196B2, 0x06018E8Eu);
            c->r[12] += 12;
            c->r[11] += 1;
            c->r[13] -= 1;
        }
    }
    set_last(c);
    c->r[0] = c->r[11];
out:
    c->r[15] += 92;
    pop_saves(c, k0::SAVES_06018D54);
    RTS(c);
}

// 06018F20: builds the name table R5 (capacity R6) from the directory file R4.
SH2_ENTRY void m_0krnl_06018F20(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018D54);
    c->r[15] -= 92;
    c->r[14] = c->r[5];
    c->r[13] = c->r[6];
    c->r[12] = c->r[5];
    c->r[11] = 0;
    c->r[8] = 24;
    wr32(c->r[15] + HANDLE, c->r[4]);
    c->r[4] = c->r[15] + STREAM;
    c->r[5] = rd32(c->r[15] + HANDLE);
    GCALL(c, k0::F_060190FC, 0x06018F36u);
    for (c->r[10] = 0; c->r[13] != 0; ++c->r[10]) {
        c->r[4] = c->r[15] + STREAM;
        c->r[5] = c->r[15] + REC;
        GCALL(c, k0::F_06019354, 0x06018F42u);
        if (c->r[0] != 0) goto out;
        if (rd8(c->r[15] + REC + 8) == 0) break;
        if (c->r[10] >= 3) {
            c->r[4] = c->r[12] - 24 + 12;
            c->r[5] = c->r[15] + REC + 12;
            c->r[6] = 12;
            GCALL(c, k0::F_0601C014, 0x06018F5Eu);
            if (c->r[0] == 0) continue;  // a repeated name takes no slot
        }
        c->r[4] = c->r[12];
        c->r[5] = c->r[15] + REC;
        GCALL(c, k0::F_06019670, 0x06018F6Au);
        c->r[4] = c->r[12] + 12;
        c->r[5] = c->r[15] + REC + 12;
        c->r[6] = 12;
        GCALL(c, k0::F_0601C054, 0x06018F76u);
        c->r[12] += 24;
        c->r[11] += 1;
        c->r[13] -= 1;
    }
    if (bios_files_on()) {
        wr32(c->r[15] + BCOUNT, 0);
        c->r[4] = c->r[15] + BCOUNT;
        GCALL(c, rd32(k0::BIOS_FILE_COUNT), 0x06018F92u);
        c->r[9] = 0;
        for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + BCOUNT) && c->r[9] < c->r[13];
             ++c->r[10]) {
            c->r[4] = c->r[10];
            c->r[5] = c->r[15] + BIOSREC;
            GCALL(c, rd32(k0::BIOS_FILE_INFO), 0x06018FA6u);
            c->r[4] = c->r[14];
            c->r[5] = c->r[11];
            c->r[6] = c->r[15] + BIOSREC + 4;
            GCALL(c, k0::F_06019772, 0x06018FB2u);
            if (c->r[0] != 0) {
                c->r[4] = c->r[0];
            } else {
                c->r[4] = c->r[12] + 24 * c->r[9];
                wr32(c->r[15] + ENTRY, c->r[4]);
                c->r[5] = c->r[4] + 12;
                c->r[4] = c->r[5];
                c->r[5] = c->r[15] + BIOSREC + 4;
                c->r[6] = 12;
                GCALL(c, k0::F_0601C054, 0x06018FD0u);
                c->r[9] += 1;
                c->r[4] = rd32(c->r[15] + ENTRY);
            }
            c->r[5] = c->r[10];
            c->r[6] = rd32(c->r[15] + BIOSREC);
            GCALL(c, k0::F_060196B2, 0x06018FDEu);
        }
        c->r[12] += 24 * c->r[9];
        c->r[11] += c->r[9];
        c->r[13] -= c->r[9];
    }
    GCALL(c, k0::F_0601A950, 0x06018FF2u);
    wr32(c->r[15] + MCOUNT, c->r[0]);
    c->r[9] = 0;
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd32(c->r[15] + MCOUNT) && c->r[9] < c->r[13];
         ++c->r[10]) {
        c->r[4] = c->r[10];
        GCALL(c, k0::F_0601A978, 0x06019006u);
        wr32(c->r[15] + NAME, c->r[0]);  // the chain record's name
        c->r[4] = c->r[10];
        c->r[5] = 0;
        c->r[6] = c->r[15] + VALUE;
        c->r[7] = 0;
        GCALL(c, k0::F_0601A8FE, 0x06019018u);
        c->r[4] = c->r[14];
        c->r[5] = c->r[11];
        c->r[6] = rd32(c->r[15] + NAME);
        GCALL(c, k0::F_06019772, 0x06019024u);
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
        } else {
            c->r[4] = c->r[12] + 24 * c->r[9] + 12;
            c->r[5] = rd32(c->r[15] + NAME);
            c->r[6] = 12;
            GCALL(c, k0::F_0601C054, 0x0601903Cu);
            c->r[4] = c->r[12] + 24 * c->r[9];
            c->r[9] += 1;
        }
        c->r[5] = c->r[10];
        c->r[6] = rd32(c->r[15] + VALUE);
        GCALL(c, k0::F_0601968C, 0x0601904Eu);
    }
    c->r[12] += 24 * c->r[9];
    c->r[11] += c->r[9];
    c->r[13] -= c->r[9];
    c->r[4] = rd32(c->r[15] + MCOUNT);
    GCALL(c, k0::F_060197BC, 0x06019066u);
    set_last(c);
    c->r[0] = c->r[11];
out:
    c->r[15] += 92;
    pop_saves(c, k0::SAVES_06018D54);
    RTS(c);
}
