// The kernel's file wrappers over the vrn file library: set-up, size and whole-file load by name,
// open, a no-wait read, its poll, and close.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060090A8: the directory info record {1, 800, name table}, the file word cleared, and the library's
// start-up for 24 handles; R0 = its result (the root directory's entries + 2).
SH2_ENTRY void m_0krnl_060090A8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060090A8);
    wr32(k0::DIR_INFO, 1);
    wr32(k0::DIR_INFO + 4, 800);
    wr32(k0::DIR_INFO + 8, k0::VRN_NAMES);
    wr32(k0::FILE_WORD, 0);
    c->r[4] = k0::VRN_HANDLES_MAX;
    c->r[5] = k0::VRN_WORK;
    c->r[6] = k0::DIR_INFO;
    GCALL(c, k0::F_06012430, 0x060090C6u);
    pop_saves(c, k0::SAVES_060090A8);
    RTS(c);
}

// 060090D2: R4 = name; R0 = the file's size in bytes, or the lookup's negative result. The size is
// (sectors - 1) x sector size + the bytes of the last sector, from three stack words.
SH2_ENTRY void m_0krnl_060090D2(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060090D2);
    c->r[15] -= 12;
    GCALL(c, k0::F_06012610, 0x060090DCu);
    if ((int32_t)c->r[0] < 0) goto done;
    c->r[4] = c->r[0];
    GCALL(c, k0::F_060126C0, 0x060090E4u);
    c->r[14] = c->r[0];
    c->r[4] = c->r[14];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 4;
    c->r[7] = c->r[15] + 8;
    GCALL(c, k0::F_060128E4, 0x060090F4u);
    c->r[13] = (rd32(c->r[15] + 4) - 1) * rd32(c->r[15]) + rd32(c->r[15] + 8);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06012750, 0x06009108u);
    c->r[0] = c->r[13];
done:
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_060090D2);
    RTS(c);
}

// 06009124: R4 = name, R5 = destination; the whole file is read there; R0 = the bytes read, or the
// lookup's negative result.
SH2_ENTRY void m_0krnl_06009124(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06009124);
    c->r[14] = c->r[5];
    GCALL(c, k0::F_06012610, 0x0600912Eu);
    if ((int32_t)c->r[0] >= 0) {
        c->r[4] = c->r[0];
        c->r[5] = 0;
        c->r[6] = c->r[14];
        c->r[7] = 0xFFFFFFFFu;
        GCALL(c, k0::F_060129B8, 0x06009140u);
    }
    pop_saves(c, k0::SAVES_06009124);
    RTS(c);
}

// 0600920C: R4 = name; R0 = the handle of the opened file, 0 when the name is not on the disc or the
// file cannot be opened.
SH2_ENTRY void m_0krnl_0600920C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600920C);
    GCALL(c, k0::F_06012610, 0x06009214u);
    if ((int32_t)c->r[0] < 0) {
        c->r[0] = 0;
    } else {
        c->r[4] = c->r[0];
        GCALL(c, k0::F_060126C0, 0x06009220u);
    }
    pop_saves(c, k0::SAVES_0600920C);
    RTS(c);
}

// 06009262 and its chain entries 06009264, 0600926C, 0600926E (each pushes the rest of the frame):
// R4 = handle, R5 = destination, R6 = at most this many sectors (0 or less: the whole file). Starts a
// no-wait read; R0 = the file's bytes, (sectors - 1) x sector size + the bytes of the last sector.
static void nw_read(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06009262, pushed);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 4;
    c->r[7] = c->r[15] + 8;
    GCALL(c, k0::F_060128E4, 0x06009282u);
    c->r[11] = (rd32(c->r[15] + 4) - 1) * rd32(c->r[15]) + rd32(c->r[15] + 8);
    c->r[4] = c->r[14];
    c->r[5] = (int32_t)c->r[12] > 0 ? c->r[12] : rd32(c->r[15] + 4);
    c->r[6] = c->r[13];
    c->r[7] = c->r[11];
    GCALL(c, k0::F_06012B94, 0x060092A6u);
    c->r[0] = c->r[11];
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_06009262);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06009262(sh2_ctx *c) {
    nw_read(c, 0);
}
SH2_ENTRY void m_0krnl_06009264(sh2_ctx *c) {
    nw_read(c, 1);
}
SH2_ENTRY void m_0krnl_0600926C(sh2_ctx *c) {
    nw_read(c, 5);
}
SH2_ENTRY void m_0krnl_0600926E(sh2_ctx *c) {
    nw_read(c, 6);
}

// 060092C2: R4 = handle, R5 = the status wanted; R0 = 1 when the read's status is R5 (for R5 = 1 or
// 2 also when the bytes read reach the file's size), else 0.
SH2_ENTRY void m_0krnl_060092C2(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060092C2);
    c->r[15] -= 20;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[5] = c->r[15];      // state
    c->r[6] = c->r[15] + 4;  // bytes read
    GCALL(c, k0::F_06012D70, 0x060092D6u);
    c->r[12] = rd32(c->r[15]) == c->r[13] ? 1 : 0;
    if (c->r[12] == 0 && (c->r[13] == 1 || c->r[13] == 2)) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[15] + 8;
        c->r[6] = c->r[15] + 12;
        c->r[7] = c->r[15] + 16;
        GCALL(c, k0::F_060128E4, 0x060092FCu);
        c->r[11] = (rd32(c->r[15] + 12) - 1) * rd32(c->r[15] + 8) + rd32(c->r[15] + 16);
        if (rd32(c->r[15] + 4) >= c->r[11]) c->r[12] = 1;
    }
    c->r[0] = c->r[12];
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_060092C2);
    RTS(c);
}

// 06009362: R4 = handle; closes it (a tail jump to the library's close).
SH2_ENTRY void m_0krnl_06009362(sh2_ctx *c) {
    GJUMP(c, k0::F_06012750);
}
