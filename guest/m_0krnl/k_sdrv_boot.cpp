// Sound-driver start-up (the sound CPU off through the tamo, sound RAM cleared, the driver and its
// area map data loaded, the sound work area filled from the driver header, the sound CPU on again),
// the area map lookup and the loaders of tone and sequence data into their areas.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Waits on the tamo status flag end after this many reads, as if it had cleared.
constexpr uint32_t TAMO_READS = 1u << 20;

// tamo command c: wait until not busy, raise the flag, write the command, wait until done.
// Uses R1 to R3 only (R0 keeps what the last load left).
void tamo_command(sh2_ctx *c, uint32_t code) {
    c->r[2] = k0::TAMO_SF;
    for (c->r[3] = 0; c->r[3] < TAMO_READS && (rd8(c->r[2]) & 1); ++c->r[3]) {}
    c->r[1] = 1;
    wr8(c->r[2], c->r[1]);
    c->r[1] = code;
    wr8(k0::TAMO_COMREG, c->r[1]);
    for (c->r[3] = 0; c->r[3] < TAMO_READS && (rd8(c->r[2]) & 1); ++c->r[3]) {}
}

// The sound work area from the driver header just loaded.
void fill_work_area(sh2_ctx *c) {
    c->r[1] = k0::SND_RAM;
    wr32(k0::SND_TABLES, rd32(k0::SND_HDR_TABLES) + c->r[1]);
    c->r[2] = rd32(k0::SND_HDR_CMD) + c->r[1];
    wr32(k0::SND_CMD_AREA, c->r[2]);
    wr32(k0::SND_SYSTEM, (rd16(k0::SND_HDR_SYS_HI) << 16 | rd16(k0::SND_HDR_SYS_LO)) + c->r[1]);
    wr32(k0::SND_SLOT_PTR, rd32(k0::SND_CMD_AREA));
    wr32(k0::SND_MAP, rd32(k0::SND_HDR_MAP) + c->r[1]);
    wr32(k0::SND_SEQ_STATUS, c->r[2] + 0x80);
    wr32(k0::SND_STATUS_PAIRS, c->r[2] + 0xA0);
    wr32(k0::SND_COUNTERS, c->r[2] + 0xB0);
    wr32(k0::SND_ANALYSIS_BLOCK, c->r[2] + 0x90);
    wr32(k0::SND_ANALYSIS, c->r[2] + 0x94);
}

// Where start-up puts the area map data: the driver table block's word at +8, in sound RAM.
uint32_t map_data_dest(void) {
    return k0::SND_RAM + rd32(rd32(k0::SND_TABLES) + 8);
}

// Start-up from memory, R14 = the driver boot record (the push chain 060141BC-060141C4).
void boot_from_memory(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_060141BC, pushed);
    c->r[14] = c->r[4];
    tamo_command(c, 7);
    wr16(k0::YLDE_SOUND_CTRL, 0x0200);
    c->r[4] = k0::SND_RAM;
    c->r[5] = 0xB000;
    GCALL(c, k0::F_060152DA, 0x060141E6u);
    c->r[4] = k0::SND_RAM;
    c->r[5] = rd32(c->r[14]);
    c->r[6] = rd16(c->r[14] + 4);
    GCALL(c, k0::F_0601539C, 0x060141F2u);
    fill_work_area(c);
    c->r[12] = rd16(c->r[14] + 12) * 2;  // L = 2n, rounded up past the next multiple of 4
    c->r[1] = c->r[12];
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0601424Au);
    c->r[12] = c->r[12] + 4 - c->r[0];
    c->r[4] = map_data_dest();
    c->r[5] = rd32(c->r[14] + 8);
    c->r[6] = c->r[12];
    GCALL(c, k0::F_0601539C, 0x0601425Eu);
    tamo_command(c, 6);
    pop_saves(c, k0::SAVES_060141BC);
    RTS(c);
}

// The area of (kind R13, bank R12) through the lookup into the two stack words at R15 (area address,
// entry pointer), which are cleared first: an area the map does not hold is neither loaded nor
// flagged (the words would hold leftovers). Returns false when the caller must stop (the lookup did
// not come back, or found nothing: then the routine has ended).
bool lookup_area(sh2_ctx *c, uint32_t ret) {
    wr32(c->r[15], 0);
    wr32(c->r[15] + 4, 0);
    c->r[4] = c->r[15];
    c->r[5] = c->r[15] + 4;
    c->r[6] = c->r[13];
    c->r[7] = c->r[12];
    GCALL_BOOL(c, k0::F_060152F4, ret);
    if (rd32(c->r[15] + 4) == 0) {
        c->r[15] += 8;
        pop_saves(c, k0::SAVES_060144CC);
        sh2_return(c);
        return false;
    }
    return true;
}

void set_loaded_flag(sh2_ctx *c) {
    c->r[1] = rd32(c->r[15] + 4);
    c->r[2] = rd32(c->r[1]) | 0x80000000u;
    wr32(c->r[1], c->r[2]);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060144CC);
    RTS(c);
}

}  // namespace

// 0601433C: start-up from files, R4 = the driver file, R5 = the area map file (both loaded whole).
// R14, R13 keep them. R0 ends as the last load left it.
SH2_ENTRY void m_0krnl_0601433C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601433C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    tamo_command(c, 7);
    wr16(k0::YLDE_SOUND_CTRL, 0x0200);
    c->r[4] = k0::SND_RAM;
    c->r[5] = 0xB000;
    GCALL(c, k0::F_060152DA, 0x06014364u);
    c->r[4] = c->r[14];
    c->r[5] = 0;
    c->r[6] = k0::SND_RAM;
    c->r[7] = 0xFFFFFFFFu;
    GCALL(c, k0::F_060129B8, 0x06014370u);
    fill_work_area(c);
    c->r[4] = c->r[13];
    c->r[5] = 0;
    c->r[6] = map_data_dest();
    c->r[7] = 0xFFFFFFFFu;
    GCALL(c, k0::F_060129B8, 0x060143D6u);
    tamo_command(c, 6);
    pop_saves(c, k0::SAVES_0601433C);
    RTS(c);
}

// 060141BC: start-up from the driver boot record at R4 (image and area map data copied from memory).
SH2_ENTRY void m_0krnl_060141BC(sh2_ctx *c) {
    boot_from_memory(c, 0);
}
SH2_ENTRY void m_0krnl_060141BE(sh2_ctx *c) {
    boot_from_memory(c, 1);
}
SH2_ENTRY void m_0krnl_060141C0(sh2_ctx *c) {
    boot_from_memory(c, 2);
}
SH2_ENTRY void m_0krnl_060141C2(sh2_ctx *c) {
    boot_from_memory(c, 3);
}
SH2_ENTRY void m_0krnl_060141C4(sh2_ctx *c) {
    boot_from_memory(c, 4);
}

// 060152F4: the area map entry of kind R6 and bank R7 (low 16 bits compared), up to the end marker:
// [R4] = the area's sound RAM address, [R5] = the address of the entry's second word; nothing written
// without a match. R1 = the entry index, R2 = the map, R3 = the entry's first word.
SH2_ENTRY void m_0krnl_060152F4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060152F4);
    c->r[1] = 0;
    c->r[2] = rd32(k0::SND_MAP);
    c->r[3] = rd32(c->r[2]);
    while (!(c->r[3] & 0x80000000u)) {
        c->r[0] = c->r[3] & 0x70000000u;
        GCALL(c, k0::F_0601BE7C, 0x06015312u);
        if ((c->r[0] & 0xFFFF) == (c->r[6] & 0xFFFF) && (c->r[3] >> 24 & 0xF) == (c->r[7] & 0xFFFF)) {
            wr32(c->r[4], (c->r[3] & 0x000FFFFFu) + k0::SND_RAM);
            wr32(c->r[5], c->r[2] + 8 * c->r[1] + 4);
            break;
        }
        c->r[1] += 1;
        c->r[2] = rd32(k0::SND_MAP);
        c->r[3] = rd32(c->r[2] + 8 * c->r[1]);
    }
    pop_saves(c, k0::SAVES_060152F4);
    RTS(c);
}

// 060144CC: loads file R4 whole into the area of kind R5, bank R6 (16-bit, sign-extended) and sets
// the entry's loaded flag, whatever the load returned.
SH2_ENTRY void m_0krnl_060144CC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060144CC);
    c->r[14] = c->r[4];
    c->r[13] = sx16(c->r[5]);
    c->r[12] = sx16(c->r[6]);
    c->r[15] -= 8;
    if (!lookup_area(c, 0x060144E6u)) return;
    c->r[4] = c->r[14];
    c->r[5] = 0;
    c->r[6] = rd32(c->r[15]);
    c->r[7] = 0xFFFFFFFFu;
    GCALL(c, k0::F_060129B8, 0x060144F4u);
    set_loaded_flag(c);
}

// 06014494: copies R5 bytes from R4 into the area of kind R6, bank R7 and sets its loaded flag.
SH2_ENTRY void m_0krnl_06014494(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060144CC);
    c->r[14] = c->r[4];
    c->r[11] = c->r[5];
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    c->r[15] -= 8;
    if (!lookup_area(c, 0x060144AAu)) return;
    c->r[4] = rd32(c->r[15]);
    c->r[5] = c->r[14];
    c->r[6] = c->r[11];
    GCALL(c, k0::F_0601539C, 0x060144B6u);
    set_loaded_flag(c);
}

// 060152DA: R5 zero bytes from R4 through the run-time fill; R0 = R4.
SH2_ENTRY void m_0krnl_060152DA(sh2_ctx *c) {
    c->r[6] = c->r[5];
    c->r[5] = 0;
    GJUMP(c, k0::F_0601BF94);
}

// 0601539C: the run-time's overlap-safe byte move, arguments unchanged.
SH2_ENTRY void m_0krnl_0601539C(sh2_ctx *c) {
    GJUMP(c, k0::F_0601BF50);
}
