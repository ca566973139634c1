// CD access layer: the start-up of the layer and of the drive, the request server (one pass over the
// eight request kinds, the wait until idle, its countdown), the kind test and dispatcher, and the
// status read with its recovery of a drive in state 0x0A. The work area is the one the word at
// 060474F0 points to.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t cdwork(void) {
    return rd32(k0::CDACC_WORK);
}

// State words of the request kinds 0-7 in the work area.
constexpr uint32_t KIND_STATE[8] = {88, 772, 780, 808, 824, 840, 480, 864};

constexpr uint32_t E_INIT = 0xFFFFFFFEu;     // -2
constexpr uint32_t E_CMD = 0xFFFFFFF6u;      // -10
constexpr uint32_t E_FLAG20 = 0xFFFFFFF3u;   // -13
constexpr uint32_t E_STATE7 = 0xFFFFFFF2u;   // -14
constexpr uint32_t E_SESSION = 0xFFFFFFF1u;  // -15
constexpr uint32_t E_STATEA = 0xFFFFFFF0u;   // -16

// The start-up's frame: the directory flag, a drive status record, a scratch word.
constexpr uint32_t SU_FRAME = 20;
void startup_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += SU_FRAME;
    pop_saves(c, k0::SAVES_06016B98);
    RTS(c);
}
}  // namespace

// 06016B98: the layer set up in the work area R4 (the directory filter pair 23 reserved when R5 is
// not 0) and the drive brought up: R0 = 0, or -2, -10, -13, -14, -15, -16.
SH2_ENTRY void m_0krnl_06016B98(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016B98);
    c->r[15] -= SU_FRAME;
    wr32(c->r[15], c->r[5]);
    wr32(k0::CDACC_WORK, c->r[4]);
    GCALL(c, k0::F_060182DC, 0x06016BAAu);
    c->r[14] = cdwork();
    c->r[1] = rd32(c->r[15]) != 0 ? 1 : 0;
    wr8(c->r[14] + 23, c->r[1]);
    wr8(c->r[14] + 47, c->r[1]);
    c->r[4] = c->r[15] + 4;
    GCALL(c, k0::F_060172DC, 0x06016BC0u);
    switch (rd8(c->r[15] + 4) & 0x0F) {
    case 6: startup_leave(c, E_FLAG20); return;
    case 7: startup_leave(c, E_STATE7); return;
    case 9: startup_leave(c, E_CMD); return;
    case 0x0A: startup_leave(c, E_STATEA); return;
    default: break;
    }
    GCALL(c, k0::F_06013F82, 0x06016BE0u);
    if (c->r[0] & 0x0020) {
        startup_leave(c, E_FLAG20);
        return;
    }
    GCALL(c, k0::F_0601B264, 0x06016BEEu);
    c->r[4] = 0;
    c->r[5] = 0;
    c->r[6] = 4;
    c->r[7] = 15;
    GCALL(c, k0::F_06013CBC, 0x06016BFCu);
    if (c->r[0] != 0) {
        startup_leave(c, E_INIT);
        return;
    }
    for (c->r[13] = 0;; ++c->r[13]) {  // the sector length, again while the block is busy
        c->r[4] = 0;
        c->r[5] = 255;
        GCALL(c, k0::F_0601AE34, 0x06016C0Au);
        if (c->r[0] == 0) break;
        if (c->r[0] != 0xFFFFFFFFu || (int32_t)c->r[13] > 0x30000) {
            startup_leave(c, E_INIT);
            return;
        }
    }
    wr32(c->r[14] + 60, 0x30000);
    for (;;) {
        c->r[4] = 0x40;
        GCALL(c, k0::F_060182AC, 0x06016C2Eu);
        if (c->r[0] != 0) break;
        c->r[1] = rd32(c->r[14] + 60) - 1;
        wr32(c->r[14] + 60, c->r[1]);
        if (c->r[1] == 0) {
            startup_leave(c, E_INIT);
            return;
        }
    }
    wr32(c->r[14] + 60, 0);
    c->r[4] = 0xFFE7;
    GCALL(c, k0::F_06013F88, 0x06016C50u);
    for (c->r[13] = 0;;) {  // a ready drive: status reports counted, at most 600
        c->r[4] = 0x400;
        GCALL(c, k0::F_060182AC, 0x06016C5Au);
        if (c->r[0] == 0) continue;
        c->r[4] = 0xFBFF;
        GCALL(c, k0::F_06013F88, 0x06016C64u);
        if ((int32_t)c->r[13] >= 600) {
            startup_leave(c, E_INIT);
            return;
        }
        c->r[13] += 1;
        c->r[4] = c->r[15] + 4;
        GCALL(c, k0::F_060172DC, 0x06016C78u);
        c->r[1] = rd8(c->r[15] + 4) & 0x0F;
        if (c->r[1] == 1 || c->r[1] == 2) break;
        if (c->r[1] == 9) {
            startup_leave(c, E_CMD);
            return;
        }
        if (c->r[1] == 0x0A) {
            startup_leave(c, E_STATEA);
            return;
        }
    }
    c->r[4] = c->r[15] + 16;
    GCALL(c, k0::F_06013DE8, 0x06016CA0u);
    c->r[4] = rd32(k0::VRN_LIB) + 1120;
    GCALL(c, k0::F_06013C10, 0x06016CAAu);
    if (c->r[0] != 0) {
        startup_leave(c, E_INIT);
        return;
    }
    c->r[4] = 0;
    c->r[5] = c->r[15] + 16;
    GCALL(c, k0::F_06013C68, 0x06016CB8u);
    c->r[4] = rd8(c->r[15] + 16);
    c->r[5] = c->r[15] + 16;
    GCALL(c, k0::F_06013C68, 0x06016CC2u);
    c->r[1] = rd8(c->r[15] + 16);
    if (!(rd32(rd32(k0::VRN_LIB) + 1120 + 4 * (c->r[1] - 1)) & 0x40000000u)) {
        startup_leave(c, E_SESSION);
        return;
    }
    c->r[4] = 0xFC;
    c->r[5] = 255;
    GCALL(c, k0::F_0601B654, 0x06016CE4u);
    wr32(c->r[14] + 60, 0x30000);
    for (;;) {
        c->r[4] = 0x40;
        GCALL(c, k0::F_060182AC, 0x06016CF2u);
        if (c->r[0] != 0) break;
        c->r[1] = rd32(c->r[14] + 60) - 1;
        wr32(c->r[14] + 60, c->r[1]);
        if (c->r[1] == 0) {
            startup_leave(c, E_INIT);
            return;
        }
    }
    wr32(c->r[14] + 60, 0);
    c->r[4] = c->r[14] + 64;
    GCALL(c, k0::F_060172DC, 0x06016D1Au);
    startup_leave(c, 0);
}

// 060176F8: one server pass: the countdown, the status (the periodic report kept and handed to the
// status callback), then every pending request kind in order until the pass has issued more than
// 30 commands. R0 = 0 idle, 1 busy, 2 drive state 0x0A, 3 the countdown ran out (work area reset),
// or a request's negative code. The frame: the command counter, a drive status record.
SH2_ENTRY void m_0krnl_060176F8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060176F8);
    c->r[15] -= 16;
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 60) != 0) {
        c->r[1] = rd32(c->r[14] + 60) - 1;
        wr32(c->r[14] + 60, c->r[1]);
        if ((int32_t)c->r[1] < 1) {
            GCALL(c, k0::F_060182DC, 0x06017716u);
            c->r[0] = 3;
            goto out;
        }
    }
    c->r[4] = 0x400;
    GCALL(c, k0::F_060182AC, 0x06017722u);
    if (c->r[0] != 0) {
        c->r[4] = 0xFBFF;
        GCALL(c, k0::F_06013F88, 0x0601772Cu);
        c->r[4] = cdwork() + 64;
        GCALL(c, k0::F_060172DC, 0x06017736u);
        c->r[14] = cdwork();
        if (rd32(c->r[14] + 76) != 0) {
            c->r[4] = rd32(c->r[14] + 80);
            GCALL(c, rd32(c->r[14] + 76), 0x06017744u);
        }
    } else {
        c->r[4] = c->r[15] + 4;
        GCALL(c, k0::F_060172DC, 0x0601774Eu);
        if ((rd8(c->r[15] + 4) & 0x0F) == 0x0A) {
            c->r[0] = 2;
            goto out;
        }
        c->r[0] = 12;
        c->r[1] = cdwork() + 64;
        c->r[2] = c->r[15] + 4;
        GCALL(c, k0::F_0601BC88, 0x06017766u);
    }
    wr32(c->r[15], 0);
    c->r[13] = 0;  // the sum of the handlers' results
    for (c->r[12] = 0; c->r[12] < 8; ++c->r[12]) {
        c->r[4] = c->r[12];
        GCALL(c, k0::F_060177EA, 0x06017776u);
        if (c->r[0] != 0) continue;
        c->r[4] = c->r[12];
        c->r[5] = c->r[15];
        GCALL(c, k0::F_06017862, 0x06017782u);
        if ((int32_t)c->r[0] < 0) goto out;
        c->r[13] += c->r[0];
        if ((int32_t)rd32(c->r[15]) > 30) {
            c->r[0] = 1;
            goto out;
        }
    }
    c->r[0] = (int32_t)c->r[13] > 0 ? 1 : 0;
out:
    c->r[15] += 16;
    pop_saves(c, k0::SAVES_060176F8);
    RTS(c);
}

// 060177EA: R0 = 1 when request kind R4 is idle (its state word 0), else 0 (also for a kind
// outside 0-7).
SH2_ENTRY void m_0krnl_060177EA(sh2_ctx *c) {
    c->r[0] = c->r[4] < 8 && rd32(cdwork() + KIND_STATE[c->r[4]]) == 0 ? 1 : 0;
    RTS(c);
}

// 06017862: jumps to the handler of request kind R4 with R4 = R5 (the pass's command counter);
// R0 = R4 for a kind outside 0-7.
SH2_ENTRY void m_0krnl_06017862(sh2_ctx *c) {
    static const uint32_t handler[8] = {k0::F_060178F8, k0::F_06017A90, k0::F_06017AFC, k0::F_06017C4C,
                                        k0::F_06017CDC, k0::F_06017E04, k0::F_06018112, k0::F_06017F34};
    if (c->r[4] >= 8) {
        c->r[0] = c->r[4];
        RTS(c);
    }
    c->r[1] = handler[c->r[4]];
    c->r[4] = c->r[5];
    GJUMP(c, c->r[1]);
}

// 060178BE: the server's countdown = R4.
SH2_ENTRY void m_0krnl_060178BE(sh2_ctx *c) {
    wr32(cdwork() + 60, c->r[4]);
    RTS(c);
}

// 060178C6: server passes while they return 1, under a countdown of 0x30000 passes: R0 = the first
// other result.
SH2_ENTRY void m_0krnl_060178C6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060178C6);
    c->r[4] = 0x30000;
    GCALL(c, k0::F_060178BE, 0x060178D0u);
    do {
        GCALL(c, k0::F_060176F8, 0x060178D6u);
    } while (c->r[0] == 1);
    c->r[14] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_060178BE, 0x060178E4u);
    c->r[0] = c->r[14];
    pop_saves(c, k0::SAVES_060178C6);
    RTS(c);
}

// 060172DC: the drive status into the record R4 (when not 0; command 0x00 when the quick read
// fails); a drive in state 0x0A is sought to the default position and two status reports are
// awaited, unless flag 0x0020 is set. R0 = the interrupt flags. The frame: the position record.
SH2_ENTRY void m_0krnl_060172DC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060172DC);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (c->r[14] != 0) {
        GCALL(c, k0::F_06013ADA, 0x060172ECu);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, k0::F_06013A90, 0x060172F6u);
        }
    }
    GCALL(c, k0::F_06013F82, 0x060172FCu);
    c->r[13] = c->r[0];
    if ((rd8(c->r[14]) & 0x0F) == 0x0A && !(c->r[13] & 0x0020)) {
        wr32(c->r[15], 0);
        c->r[4] = c->r[15];
        GCALL(c, k0::F_06013F06, 0x06017314u);
        GCALL(c, k0::F_06018390, 0x06017318u);
        GCALL(c, k0::F_06018390, 0x0601731Cu);
    }
    c->r[0] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060172DC);
    RTS(c);
}
