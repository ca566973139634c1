// CD access layer requests: for each request kind the start (arguments checked, the kind's record
// filled, the handler run once) and the handler the server calls while the kind is pending, a state
// machine of CD-block commands that the block may refuse while busy (a refused command leaves the
// state, so the next pass repeats it). Handlers count their commands in the pass's counter [R4] and
// refresh the kept status byte after accepted commands. The end of a sector-data transfer and the
// pending-deletion test belong here too.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t cdwork(void) {
    return rd32(k0::CDACC_WORK);
}
void count_one(uint32_t counter) {
    wr32(counter, rd32(counter) + 1);
}
void leave(sh2_ctx *c, const sh2_saves &s, uint32_t frame = 0) {
    c->r[15] += frame;
    pop_saves(c, s);
    RTS(c);
}
bool handed_out(uint32_t w, uint32_t table, uint32_t n) {
    return rd8(w + table + n) == 1;
}
// A filter argument of the connection queue: 255 (none), -2 (unchanged) or 0-23.
bool filter_arg(uint32_t v) {
    return v == 255 || v == 0xFFFFFFFEu || v <= 23;
}
bool filter_given(uint32_t v) {
    return v != 255 && v != 0xFFFFFFFEu;
}

constexpr uint32_t E_PENDING = 0xFFFFFFFFu;  // -1
constexpr uint32_t E_REFUSED = 0xFFFFFFFBu;  // -5
constexpr uint32_t E_RANGE = 0xFFFFFFFAu;    // -6
constexpr uint32_t E_NOTOUT = 0xFFFFFFF9u;   // -7
constexpr uint32_t E_FULL = 0xFFFFFFF8u;     // -8
constexpr uint32_t E_OWNER = 0xFFFFFFF7u;    // -9
constexpr uint32_t E_CMD = 0xFFFFFFF6u;      // -10
constexpr uint32_t E_FS = 0xFFFFFFF5u;       // -11
}  // namespace

// ---- Kind 0: the filter set-up queue --------------------------------------------------------

// 06016FB4: queues the set-up of filter R4: mode R5, the 6 conditions at R6, the range from FAD R7
// over [R15] frames (0 = no range). R0 = 0, -7 (filter not handed out), -8 (queue full).
SH2_ENTRY void m_0krnl_06016FB4(sh2_ctx *c) {
    c->r[3] = rd32(c->r[15]);
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (!handed_out(c->r[14], 24, c->r[4])) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    c->r[1] = rd32(c->r[14] + 84);
    if ((int32_t)c->r[1] > 23) {
        c->r[0] = E_FULL;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (rd32(c->r[14] + 88) == 0) wr32(c->r[14] + 88, 1);
    c->r[2] = c->r[14] + 92 + 16 * c->r[1];
    wr8(c->r[2], c->r[4]);
    wr8(c->r[2] + 1, c->r[5]);
    for (uint32_t k = 0; k < 6; ++k) wr8(c->r[2] + 2 + k, rd8(c->r[6] + k));
    wr32(c->r[2] + 8, c->r[7]);
    wr32(c->r[2] + 12, c->r[3]);
    wr32(c->r[14] + 84, c->r[1] + 1);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_060178F8, 0x06017010u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// 060178F8: issues the queued set-ups (mode 0x44, conditions 0x42, range 0x40 when it has frames),
// one shared state for all entries, until the block refuses one; the entries from the refused one
// on move to the front of the queue. The kind goes idle on flag 0x0040 with the queue empty. R0 =
// the entries left.
SH2_ENTRY void m_0krnl_060178F8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060178F8);
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    for (c->r[12] = 0; (int32_t)c->r[12] < (int32_t)rd32(c->r[14] + 84); ++c->r[12]) {
        c->r[11] = c->r[14] + 92 + 16 * c->r[12];
        if (rd32(c->r[14] + 88) == 1) {
            c->r[4] = rd8(c->r[11]);
            c->r[5] = rd8(c->r[11] + 1);
            GCALL(c, k0::F_0601B4FE, 0x06017928u);
            if (c->r[0] != 0) break;
            GCALL(c, k0::F_06018356, 0x06017930u);
            count_one(c->r[13]);
            wr32(c->r[14] + 88, 2);
        }
        if (rd32(c->r[14] + 88) == 2) {
            c->r[4] = rd8(c->r[11]);
            c->r[5] = c->r[11] + 2;
            GCALL(c, k0::F_0601B41C, 0x0601794Cu);
            if (c->r[0] != 0) break;
            GCALL(c, k0::F_06018356, 0x06017954u);
            count_one(c->r[13]);
            wr32(c->r[14] + 88, rd32(c->r[11] + 12) != 0 ? 3 : 1);
        }
        if (rd32(c->r[14] + 88) == 3) {
            c->r[4] = rd8(c->r[11]);
            c->r[5] = rd32(c->r[11] + 8);
            c->r[6] = rd32(c->r[11] + 12);
            GCALL(c, k0::F_0601B35C, 0x0601797Au);
            if (c->r[0] != 0) break;
            GCALL(c, k0::F_06018356, 0x06017982u);
            count_one(c->r[13]);
            wr32(c->r[14] + 88, 1);
        }
    }
    if ((int32_t)c->r[12] < (int32_t)rd32(c->r[14] + 84)) {
        for (c->r[10] = 0; (int32_t)c->r[12] < (int32_t)rd32(c->r[14] + 84); ++c->r[12], ++c->r[10]) {
            c->r[0] = 16;
            c->r[1] = c->r[14] + 92 + 16 * c->r[10];
            c->r[2] = c->r[14] + 92 + 16 * c->r[12];
            GCALL(c, k0::F_0601BC88, 0x060179B6u);
        }
        wr32(c->r[14] + 84, c->r[10]);
    } else {
        wr32(c->r[14] + 84, 0);
    }
    c->r[4] = 0x40;
    GCALL(c, k0::F_060182AC, 0x060179D2u);
    if (c->r[0] != 0 && rd32(c->r[14] + 84) == 0) wr32(c->r[14] + 88, 0);
    c->r[0] = rd32(c->r[14] + 84);
    leave(c, k0::SAVES_060178F8);
}

// ---- Kind 6: the filter-connection queue (its handler is 06018112) -----------------------------

// 06017500: queues the connection of filter R4 (0-23, 255 none, -2 unchanged) to partition R5 with
// R6 the filter for failing sectors (same forms). R0 = 0, -6, -7 or -8.
SH2_ENTRY void m_0krnl_06017500(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (!filter_arg(c->r[4]) || c->r[5] > 23 || !filter_arg(c->r[6])) {
        c->r[0] = E_RANGE;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if ((filter_given(c->r[4]) && !handed_out(c->r[14], 24, c->r[4])) ||
        (filter_given(c->r[6]) && !handed_out(c->r[14], 24, c->r[6])) || !handed_out(c->r[14], 0, c->r[5])) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    c->r[1] = rd32(c->r[14] + 476);
    if ((int32_t)c->r[1] > 23) {
        c->r[0] = E_FULL;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (rd32(c->r[14] + 480) == 0) wr32(c->r[14] + 480, 1);
    c->r[2] = c->r[14] + 484 + 12 * c->r[1];
    wr32(c->r[2], c->r[4]);
    wr32(c->r[2] + 4, c->r[5]);
    wr32(c->r[2] + 8, c->r[6]);
    wr32(c->r[14] + 476, c->r[1] + 1);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06018112, 0x0601759Au);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// ---- Kind 1: the drive's connection to a filter ------------------------------------------------

// 06017092: connects the drive to filter R4 (255 = none) for the owner number R5; a pending
// connection is replaced. R0 = 0, -7 (filter not handed out), -9 (not the owner).
SH2_ENTRY void m_0krnl_06017092(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (c->r[4] != 255 && !handed_out(c->r[14], 24, c->r[4])) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (c->r[5] != rd32(c->r[14] + 56)) {
        c->r[0] = E_OWNER;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    wr32(c->r[14] + 772, 1);
    wr32(c->r[14] + 776, c->r[4]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017A90, 0x060170CEu);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// 06017A90: command 0x30 (counted even when refused), then flag 0x0040. R0 = the state.
SH2_ENTRY void m_0krnl_06017A90(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017A90);
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 772) == 1) {
        c->r[4] = rd32(c->r[14] + 776);
        GCALL(c, k0::F_0601B29C, 0x06017AA4u);
        count_one(c->r[13]);
        if (c->r[0] == 0) wr32(c->r[14] + 772, 2);
        GCALL(c, k0::F_06018356, 0x06017AB8u);
    }
    if (rd32(c->r[14] + 772) == 2) {
        c->r[4] = 0x40;
        GCALL(c, k0::F_060182AC, 0x06017AC6u);
        if (c->r[0] != 0) wr32(c->r[14] + 772, 0);
    }
    c->r[0] = rd32(c->r[14] + 772);
    leave(c, k0::SAVES_06017A90);
}

// ---- Kind 2: the sector count and byte size of a partition -------------------------------------

// 06017154: counts the sectors of partition R4 from position R5 (at most R6) into [R7], and their
// byte size into [[R15]] when [R15] is not 0. R0 = 0, or -1 while kind 2 is pending.
SH2_ENTRY void m_0krnl_06017154(sh2_ctx *c) {
    c->r[3] = rd32(c->r[15]);
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 780) != 0) {
        c->r[0] = E_PENDING;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    wr32(c->r[14] + 780, 1);
    wr32(c->r[14] + 784, c->r[4]);
    wr32(c->r[14] + 788, c->r[5]);
    wr32(c->r[14] + 792, c->r[6]);
    wr32(c->r[14] + 796, 0);
    wr32(c->r[14] + 800, c->r[7]);
    wr32(c->r[14] + 804, c->r[3]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017AFC, 0x060171A6u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// 06017AFC: command 0x51 (the count), then, when the size is wanted and sectors are there, 0x52
// under the transfer lock and 0x53 (the size in 16-bit words). R0 = 0 done, 1 waiting for 0x53, 2
// waiting for the lock or 0x52. The frame: the command's result word.
SH2_ENTRY void m_0krnl_06017AFC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017A90);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 780) == 1) {
        c->r[4] = rd32(c->r[14] + 784);
        c->r[5] = c->r[15];
        GCALL(c, k0::F_0601ABD0, 0x06017B12u);
        GCALL(c, k0::F_06018356, 0x06017B16u);
        count_one(c->r[13]);
        c->r[1] = rd32(c->r[15]) - rd32(c->r[14] + 788);
        if ((int32_t)c->r[1] >= (int32_t)rd32(c->r[14] + 792)) c->r[1] = rd32(c->r[14] + 792);
        wr32(rd32(c->r[14] + 800), c->r[1]);
        if (rd32(c->r[14] + 804) == 0) {
            wr32(c->r[14] + 780, 0);
            c->r[0] = 0;
            leave(c, k0::SAVES_06017A90, 4);
            return;
        }
        if ((int32_t)c->r[1] < 1) {
            wr32(c->r[14] + 780, 0);
            wr32(rd32(c->r[14] + 804), 0);
            c->r[0] = 0;
            leave(c, k0::SAVES_06017A90, 4);
            return;
        }
        wr32(c->r[14] + 780, 2);
    }
    if (rd32(c->r[14] + 780) == 2) {
        if (rd32(c->r[14] + 52) != 0xFFFFFFFFu) {
            c->r[0] = 2;
            leave(c, k0::SAVES_06017A90, 4);
            return;
        }
        wr32(c->r[14] + 52, rd32(c->r[14] + 784));
        c->r[4] = rd32(c->r[14] + 784);
        c->r[5] = rd32(c->r[14] + 788);
        c->r[6] = rd32(rd32(c->r[14] + 800));
        GCALL(c, k0::F_0601AC20, 0x06017B86u);
        if (c->r[0] != 0) {
            c->r[0] = 2;
            leave(c, k0::SAVES_06017A90, 4);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06017B96u);
        count_one(c->r[13]);
        wr32(c->r[14] + 780, 3);
    }
    if (rd32(c->r[14] + 780) == 3) {
        c->r[4] = c->r[15];
        GCALL(c, k0::F_0601AC6C, 0x06017BAAu);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90, 4);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06017BB6u);
        count_one(c->r[13]);
        wr32(c->r[14] + 780, 0);
        wr32(rd32(c->r[14] + 804), rd32(c->r[15]) * 2);
        wr32(c->r[14] + 52, 0xFFFFFFFFu);
    }
    c->r[0] = 0;
    leave(c, k0::SAVES_06017A90, 4);
}

// ---- Kind 3: the sector data of a partition ----------------------------------------------------

// 060171C0: has the block deliver R6 sectors of partition R4 from position R5; the transfer lock
// goes to the partition. R0 = 0, -1 (kind 3 pending), -5 (lock taken).
SH2_ENTRY void m_0krnl_060171C0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 808) != 0) {
        c->r[0] = E_PENDING;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (rd32(c->r[14] + 52) != 0xFFFFFFFFu) {
        c->r[0] = E_REFUSED;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    wr32(c->r[14] + 52, c->r[4]);
    wr32(c->r[14] + 808, 1);
    wr32(c->r[14] + 812, c->r[4]);
    wr32(c->r[14] + 816, c->r[5]);
    wr32(c->r[14] + 820, c->r[6]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017C4C, 0x060171FEu);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// 06017C4C: command 0x61, then the block's data-transfer wait. R0 = 0 done, 1 waiting. The lock
// stays until 06017214.
SH2_ENTRY void m_0krnl_06017C4C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017A90);
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 808) == 1) {
        c->r[4] = rd32(c->r[14] + 812);
        c->r[5] = rd32(c->r[14] + 816);
        c->r[6] = rd32(c->r[14] + 820);
        GCALL(c, k0::F_0601AE74, 0x06017C66u);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06017C72u);
        count_one(c->r[13]);
        wr32(c->r[14] + 808, 2);
    }
    if (rd32(c->r[14] + 808) == 2) {
        c->r[4] = 0;
        GCALL(c, k0::F_06013D88, 0x06017C88u);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90);
            return;
        }
        wr32(c->r[14] + 808, 0);
    }
    c->r[0] = 0;
    leave(c, k0::SAVES_06017A90);
}

// 06017214: ends the sector-data transfer (command 0x06, the word count to R4) and frees the lock.
// R0 = 0, -7 (no transfer), -10 (refused).
SH2_ENTRY void m_0krnl_06017214(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017214);
    if (rd32(cdwork() + 52) == 0xFFFFFFFFu) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06017214);
        return;
    }
    GCALL(c, k0::F_06013DE8, 0x06017228u);
    wr32(cdwork() + 52, 0xFFFFFFFFu);
    if (c->r[0] != 0) {
        c->r[0] = E_CMD;
        leave(c, k0::SAVES_06017214);
        return;
    }
    GCALL(c, k0::F_06018356, 0x0601723Cu);
    c->r[0] = 0;
    leave(c, k0::SAVES_06017214);
}

// ---- Kind 4: the deletion of sectors -----------------------------------------------------------

// 0601725A: deletes R6 sectors (0xFFFF = all) of partition R4 from position R5. R0 = 0, -1 (kind 4
// pending), -5 (the partition holds the transfer lock).
SH2_ENTRY void m_0krnl_0601725A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 824) != 0) {
        c->r[0] = E_PENDING;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (rd32(c->r[14] + 52) == c->r[4]) {
        c->r[0] = E_REFUSED;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    wr32(c->r[14] + 824, 1);
    wr32(c->r[14] + 828, c->r[4]);
    wr32(c->r[14] + 832, c->r[5]);
    wr32(c->r[14] + 836, c->r[6]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017CDC, 0x06017296u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

// 06017CDC: a whole partition emptied by command 0x48 (then flag 0x0040), other deletions by 0x62
// (counted even when refused; then flag 0x0080), none for 0 sectors; the end clears flag 0x0008.
// R0 = 0 done, 1 waiting.
SH2_ENTRY void m_0krnl_06017CDC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060178F8);
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    c->r[12] = 1;  // the result
    if (rd32(c->r[14] + 824) == 1) {
        if (rd32(c->r[14] + 832) == 0 && rd32(c->r[14] + 836) == 0xFFFF) {
            c->r[4] = 0;
            c->r[5] = rd32(c->r[14] + 828);
            GCALL(c, k0::F_0601B654, 0x06017D02u);
            if (c->r[0] != 0) {
                c->r[0] = 1;
                leave(c, k0::SAVES_060178F8);
                return;
            }
            GCALL(c, k0::F_06018356, 0x06017D0Eu);
            count_one(c->r[13]);
            wr32(c->r[14] + 824, 4);
        } else if (rd32(c->r[14] + 836) != 0) {
            wr32(c->r[14] + 824, 2);
        } else {
            c->r[12] = 0;
        }
    }
    if (rd32(c->r[14] + 824) == 2) {
        c->r[4] = rd32(c->r[14] + 828);
        c->r[5] = rd32(c->r[14] + 832);
        c->r[6] = rd32(c->r[14] + 836);
        GCALL(c, k0::F_0601AECC, 0x06017D3Eu);
        count_one(c->r[13]);
        if (c->r[0] == 0) {
            wr32(c->r[14] + 824, 3);
            GCALL(c, k0::F_06018356, 0x06017D52u);
        }
    }
    if (rd32(c->r[14] + 824) == 3) {
        c->r[4] = 0x80;
        GCALL(c, k0::F_060182AC, 0x06017D60u);
        if (c->r[0] != 0) c->r[12] = 0;
    }
    if (rd32(c->r[14] + 824) == 4) {
        c->r[4] = 0x40;
        GCALL(c, k0::F_060182AC, 0x06017D74u);
        if (c->r[0] != 0) c->r[12] = 0;
    }
    if (c->r[12] == 0) {
        c->r[4] = 0xFFF7;
        GCALL(c, k0::F_06013F88, 0x06017D86u);
        wr32(c->r[14] + 824, 0);
        c->r[0] = 0;
    } else {
        c->r[0] = 1;
    }
    leave(c, k0::SAVES_060178F8);
}

// 060172B4: R0 = 0 while a deletion is pending for partition R4, else 1.
SH2_ENTRY void m_0krnl_060172B4(sh2_ctx *c) {
    c->r[1] = cdwork();
    c->r[0] = rd32(c->r[1] + 824) != 0 && rd32(c->r[1] + 828) == c->r[4] ? 0 : 1;
    RTS(c);
}

// ---- Kind 5: the move of sectors through a filter ----------------------------------------------

namespace {
// The start of kind 5 (060173A6 chain: R14, then PR; the table tests at 060173A8, the pending test
// at 060173D0, the record and the handler's first run at 060173E4). Each step reads the work area
// afresh, so a later entry needs only the frame.
enum move_step { MOVE_TABLES, MOVE_PENDING, MOVE_FILL };
void move_start(sh2_ctx *c, int pushed, move_step from) {
    push_saves(c, k0::SAVES_060173A6, pushed);
    c->r[14] = cdwork();
    if (from <= MOVE_TABLES && (rd8(c->r[14] + 24 + c->r[4]) == 0 || rd8(c->r[14] + c->r[5]) == 0)) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_060173A6);
        return;
    }
    if (from <= MOVE_PENDING && rd32(c->r[14] + 840) != 0) {
        c->r[0] = E_PENDING;
        leave(c, k0::SAVES_060173A6);
        return;
    }
    wr32(c->r[14] + 840, 1);
    wr32(c->r[14] + 844, c->r[4]);
    wr32(c->r[14] + 848, c->r[5]);
    wr32(c->r[14] + 852, c->r[6]);
    wr32(c->r[14] + 856, c->r[7]);
    c->r[15] -= 4;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017E04, 0x060173FEu);
    c->r[0] = 0;
    leave(c, k0::SAVES_060173A6, 4);
}
}  // namespace

// 060173A6: moves R7 sectors of partition R5 from position R6 through filter R4. R0 = 0, -7 (filter
// or partition not handed out), -1 (kind 5 pending).
SH2_ENTRY void m_0krnl_060173A6(sh2_ctx *c) {
    move_start(c, 0, MOVE_TABLES);
}
SH2_ENTRY void m_0krnl_060173A8(sh2_ctx *c) {
    move_start(c, 1, MOVE_TABLES);
}
SH2_ENTRY void m_0krnl_060173D0(sh2_ctx *c) {
    move_start(c, 2, MOVE_PENDING);
}
SH2_ENTRY void m_0krnl_060173E4(sh2_ctx *c) {
    move_start(c, 2, MOVE_FILL);
}

// 06017E04: the filter's mode saved (0x45) and cleared (0x44, mode 0), the move (0x66), flag
// 0x0100, the saved mode back (0x44, no refresh), flag 0x0040. R0 = the state.
SH2_ENTRY void m_0krnl_06017E04(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017A90);
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 840) == 1) {
        c->r[4] = rd32(c->r[14] + 844);
        c->r[5] = c->r[14] + 860;
        GCALL(c, k0::F_0601B54C, 0x06017E1Au);
        count_one(c->r[13]);
        GCALL(c, k0::F_06018356, 0x06017E24u);
        c->r[4] = rd32(c->r[14] + 844);
        c->r[5] = 0;
        GCALL(c, k0::F_0601B4FE, 0x06017E2Eu);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06017E3Au);
        count_one(c->r[13]);
        wr32(c->r[14] + 840, 2);
    }
    if (rd32(c->r[14] + 840) == 2) {
        c->r[4] = rd32(c->r[14] + 848);
        c->r[5] = rd32(c->r[14] + 852);
        c->r[6] = rd32(c->r[14] + 856);
        c->r[7] = rd32(c->r[14] + 844);
        GCALL(c, k0::F_0601B014, 0x06017E62u);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06017E6Eu);
        count_one(c->r[13]);
        wr32(c->r[14] + 840, 3);
    }
    if (rd32(c->r[14] + 840) == 3) {
        c->r[4] = 0x100;
        GCALL(c, k0::F_060182AC, 0x06017E84u);
        if (c->r[0] != 0) wr32(c->r[14] + 840, 4);
    }
    if (rd32(c->r[14] + 840) == 4) {
        c->r[4] = rd32(c->r[14] + 844);
        c->r[5] = rd32(c->r[14] + 860);
        GCALL(c, k0::F_0601B4FE, 0x06017EA2u);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90);
            return;
        }
        count_one(c->r[13]);
        wr32(c->r[14] + 840, 5);
    }
    if (rd32(c->r[14] + 840) == 5) {
        c->r[4] = 0x40;
        GCALL(c, k0::F_060182AC, 0x06017EC0u);
        if (c->r[0] != 0) wr32(c->r[14] + 840, 0);
    }
    c->r[0] = rd32(c->r[14] + 840);
    leave(c, k0::SAVES_06017A90);
}

// ---- Kind 7: the directory change of the CD block's file system --------------------------------

// 0601747C: changes to the directory with 24-bit file number R4 (0x00FFFFFF: straight to the change)
// on the directory pair R5; the files of the new scope go to [R6]. R0 = 0, -5 (filter or partition
// R5 not handed out), -1 (kind 7 pending).
SH2_ENTRY void m_0krnl_0601747C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016FB4);
    c->r[15] -= 4;
    c->r[14] = cdwork();
    if (!handed_out(c->r[14], 24, c->r[5]) || !handed_out(c->r[14], 0, c->r[5])) {
        c->r[0] = E_REFUSED;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    if (rd32(c->r[14] + 864) != 0) {
        c->r[0] = E_PENDING;
        leave(c, k0::SAVES_06016FB4, 4);
        return;
    }
    wr32(c->r[14] + 864, c->r[4] == 0x00FFFFFFu ? 3 : 1);
    wr16(c->r[14] + 868, c->r[4]);
    wr16(c->r[14] + 870, c->r[5]);
    wr32(c->r[14] + 872, c->r[6]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017F34, 0x060174E2u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06016FB4, 4);
}

namespace {
constexpr uint32_t DIR_FRAME = 24;  // the scope (first, count, end flag), a drive status record
// Kind 7 failed: state 0, -1 to the result word, R0 = -11.
void dir_fail(sh2_ctx *c) {
    wr32(c->r[14] + 864, 0);
    wr32(rd32(c->r[14] + 872), 0xFFFFFFFFu);
    c->r[0] = E_FS;
    leave(c, k0::SAVES_06017A90, DIR_FRAME);
}
bool outside_scope(sh2_ctx *c, uint32_t n) {
    int32_t first = (int32_t)rd32(c->r[15]), count = (int32_t)rd32(c->r[15] + 4);
    return (int32_t)n < first || (int32_t)n > first + count - 1;
}
void scope_args(sh2_ctx *c) {
    c->r[4] = c->r[15];
    c->r[5] = c->r[15] + 4;
    c->r[6] = c->r[15] + 8;
}
}  // namespace

// 06017F34: the scope (0x72) and, for a file number outside it (other than 0 and 1), a directory
// read on filter 23 (0x71, then flag 0x0200 and the scope again), the change (0x70, refused while
// flag 0x0020 or drive state 7), flag 0x0200 and the new scope's file count. R0 = the state, or
// -11 (failed: state 0, result -1), -13, -14 (state kept at 3).
SH2_ENTRY void m_0krnl_06017F34(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017A90);
    c->r[15] -= DIR_FRAME;
    c->r[13] = c->r[4];
    c->r[14] = cdwork();
    if (rd32(c->r[14] + 864) == 1) {
        scope_args(c);
        GCALL(c, k0::F_0601B13C, 0x06017F4Eu);
        if (c->r[0] != 0) {
            dir_fail(c);
            return;
        }
        count_one(c->r[13]);
        GCALL(c, k0::F_06018356, 0x06017F5Eu);
        c->r[1] = rds16(c->r[14] + 868);
        if (c->r[1] != 0 && c->r[1] != 1 && outside_scope(c, c->r[1])) {
            c->r[4] = 23;
            c->r[5] = rds16(c->r[14] + 868);
            GCALL(c, k0::F_0601B0F4, 0x06017F82u);
            if (c->r[0] != 0) {
                dir_fail(c);
                return;
            }
            count_one(c->r[13]);
            GCALL(c, k0::F_06018356, 0x06017F92u);
            wr32(c->r[14] + 864, 2);
        } else {
            wr32(c->r[14] + 864, 3);
        }
    }
    if (rd32(c->r[14] + 864) == 2) {
        c->r[4] = 0x200;
        GCALL(c, k0::F_060182AC, 0x06017FA6u);
        if (c->r[0] != 0) {
            scope_args(c);
            GCALL(c, k0::F_0601B13C, 0x06017FB2u);
            if (c->r[0] != 0) {
                dir_fail(c);
                return;
            }
            GCALL(c, k0::F_06018356, 0x06017FBEu);
            if (outside_scope(c, rds16(c->r[14] + 868))) {
                dir_fail(c);
                return;
            }
            wr32(c->r[14] + 864, 3);
        }
    }
    if (rd32(c->r[14] + 864) == 3) {
        c->r[4] = c->r[15] + 12;
        GCALL(c, k0::F_060172DC, 0x06017FE2u);
        if (c->r[0] & 0x0020) {
            c->r[0] = 0xFFFFFFF3u;
            leave(c, k0::SAVES_06017A90, DIR_FRAME);
            return;
        }
        if ((rd8(c->r[15] + 12) & 0x0F) == 7) {
            c->r[0] = 0xFFFFFFF2u;
            leave(c, k0::SAVES_06017A90, DIR_FRAME);
            return;
        }
        c->r[4] = rds16(c->r[14] + 870);
        c->r[5] = rds16(c->r[14] + 868);
        GCALL(c, k0::F_0601B0B8, 0x0601800Au);
        if (c->r[0] != 0) {
            c->r[0] = 1;
            leave(c, k0::SAVES_06017A90, DIR_FRAME);
            return;
        }
        GCALL(c, k0::F_06018356, 0x06018016u);
        count_one(c->r[13]);
        wr32(c->r[14] + 864, 4);
    }
    if (rd32(c->r[14] + 864) == 4) {
        c->r[4] = 0x200;
        GCALL(c, k0::F_060182AC, 0x0601802Eu);
        if (c->r[0] != 0) {
            wr32(c->r[14] + 864, 0);
            scope_args(c);
            GCALL(c, k0::F_0601B13C, 0x0601803Eu);
            if (c->r[0] != 0) {
                dir_fail(c);
                return;
            }
            GCALL(c, k0::F_06018356, 0x0601804Au);
            wr32(rd32(c->r[14] + 872), rd32(c->r[15] + 4));
        }
    }
    c->r[0] = rd32(c->r[14] + 864);
    leave(c, k0::SAVES_06017A90, DIR_FRAME);
}
