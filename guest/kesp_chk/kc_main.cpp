// The start-up check of the save storage: one routine from 06060000. The kernel's mode manager calls
// 06060000 once, before any other mode. The routine initialises the save library (the reset button off
// around it), asks devices 0 and 1 for their status, lets the player choose when both are connected,
// looks for the game's save on the chosen device, makes sure a new save would fit, and has the kernel
// read and validate the save; whatever is wrong gets its message screen. The frame: R15 = S - 132
// (S = R15 at the call), 104 bytes of locals under the saves. R14 = 1 throughout, R13 = the device,
// R12 = the device table, R11 = the status records, R10 = the device count, R9 = the save device byte,
// R8 = the save-enabled byte.
#include "guest/kesp_chk/kesp_chk.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Locals of the frame (offsets from R15).
constexpr uint32_t DIR = 8;      // the directory entry the directory service copies out (36 bytes)
constexpr uint32_t STATUS = 44;  // two 24-byte status records, devices 0 and 1
constexpr uint32_t CONFIG = 92;  // three 4-byte device entries: u16 unit id, u16 partitions
constexpr uint32_t LOCALS = 104;
constexpr uint32_t STATUS_SIZE = 24;
constexpr uint32_t FREE_SIZE = 12;     // status record: free size in bytes
constexpr uint32_t ROOM = 1255u >> 6;  // units of 64 bytes a new save needs

// Waits on the tamo status flag end after this many reads, as if it had cleared.
constexpr uint32_t TAMO_READS = 1u << 20;

// The reset button command c through the tamo: wait until not busy, raise the flag, write the
// command, wait until done. Uses R1 to R3 only.
void reset_button(sh2_ctx *c, uint32_t code) {
    c->r[2] = k0::TAMO_SF;
    for (c->r[3] = 0; c->r[3] < TAMO_READS && (rd8(c->r[2]) & 1); ++c->r[3]) {}
    c->r[1] = 1;
    wr8(c->r[2], c->r[1]);
    c->r[1] = code;
    wr8(k0::TAMO_COMREG, c->r[1]);
    for (c->r[3] = 0; c->r[3] < TAMO_READS && (rd8(c->r[2]) & 1); ++c->r[3]) {}
}

uint32_t service(uint32_t off) {
    return rd32(rd32(k0::BIOS_KESP_TABLE) + off);
}

void check_main(sh2_ctx *c, bool stub) {
    if (stub) {
        push_saves(c, kesp_chk::SAVES_06060000);
        c->r[14] = 1;
    } else {
        push_saves(c, kesp_chk::SAVES_06060000, 1);
    }
    c->r[15] -= LOCALS;
    c->r[12] = c->r[15] + CONFIG;
    c->r[11] = c->r[15] + STATUS;
    c->r[9] = k0::SAVE_DEVICE;
    c->r[8] = k0::SAVE_ENABLED;

    reset_button(c, 0x1A);
    c->r[4] = k0::KESP_WORK;
    c->r[5] = k0::KESP_SERVICES;
    c->r[6] = c->r[12];
    GCALL(c, rd32(k0::BIOS_KESP_INIT), 0x06060030u);
    reset_button(c, 0x19);

    // Devices 0 and 1: an unformatted one gets its screen and the return to the system menu.
    for (c->r[13] = 0; (int32_t)c->r[13] < 2; c->r[13] += c->r[14]) {
        if (rd16(c->r[12] + 4 * c->r[13]) == 0) continue;
        c->r[4] = c->r[13];
        c->r[5] = 0;
        c->r[6] = c->r[11] + STATUS_SIZE * c->r[13];
        GCALL(c, service(k0::KESP_STAT), 0x06060068u);
        if (c->r[0] != 2) continue;
        c->r[4] = c->r[13];
        GCALL(c, kesp_chk::F_06060198, 0x06060074u);
        GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x0606007Au);
    }

    // The device of the run: the last connected one, or the player's choice when both are.
    c->r[10] = 0;
    for (c->r[13] = 0; (int32_t)c->r[13] < 2; c->r[13] += c->r[14]) {
        if (rd16(c->r[12] + 4 * c->r[13]) == 0) continue;
        c->r[10] += 1;
        wr8(c->r[9], c->r[13]);
    }
    if (c->r[10] == 2) {
        GCALL(c, kesp_chk::F_06060458, 0x060600A8u);
        wr8(c->r[9], c->r[0]);
    }

    // The save on that device; without one, a new one must fit.
    wr8(c->r[8], c->r[14]);
    c->r[4] = rds8(c->r[9]);
    c->r[5] = k0::SAVE_FILE_NAME;
    c->r[6] = c->r[14];
    c->r[7] = c->r[15] + DIR;
    GCALL(c, service(k0::KESP_DIR), 0x060600C6u);
    if (c->r[0] == 0) {
        c->r[1] = (uint32_t)((int32_t)rds8(c->r[9]) * (int32_t)STATUS_SIZE);
        c->r[2] = rd32(c->r[11] + c->r[1] + FREE_SIZE) >> 6;
        c->r[3] = ROOM;
        if (c->r[2] < c->r[3]) {
            c->r[4] = rds8(c->r[9]);
            GCALL(c, kesp_chk::F_060607F0, 0x060600EAu);
            if ((c->r[0] & 0xFFu) != 0) GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x060600F4u);
            wr8(c->r[8], 0);
        }
    }

    // The save into the kernel's block: checked when read, defaults when not.
    GCALL(c, k0::F_06009DCC, 0x06060100u);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06004B1C, 0x0606010Au);
    } else {
        GCALL(c, k0::F_06004E4C, 0x06060112u);
        if ((c->r[0] & 0xFFu) != 0) {
            GCALL(c, kesp_chk::F_06060B9C, 0x0606011Cu);
            GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x06060122u);
        }
    }

    c->r[15] += LOCALS;
    pop_saves(c, kesp_chk::SAVES_06060000);
    RTS(c);
}

}  // namespace

// 06060000: the module entry: pushes R14, R14 = 1, and runs the check.
SH2_ENTRY void kesp_chk_06060000(sh2_ctx *c) {
    check_main(c, true);
}
// 06060004: the check after the stub, entered with the caller's R14 pushed and R14 = 1.
SH2_ENTRY void kesp_chk_06060004(sh2_ctx *c) {
    check_main(c, false);
}
