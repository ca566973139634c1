// vrn library reads: the one-call load, the blocking read, the no-wait reads and the request server
// (one handle and all active handles, the CD side under the CD owner and the transfer side under the
// transfer owner), the active-handle list, and the drive status reads for the CD layers. error(c) is
// the error routine 0601339C, which records c and returns it.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t work(void) {
    return rd32(k0::VRN_LIB);
}
// Method m of the handle's access kind (handle +40) in the work area's method table.
uint32_t method(uint32_t handle, uint32_t m) {
    return rd32(work() + 4 + 16 * rd32(handle + 40) + 4 * m);
}

// Ends the routine with error(code): the frame popped, then a tail call of the error routine.
void leave_error(sh2_ctx *c, const sh2_saves &s, uint32_t code, uint32_t frame = 0) {
    c->r[4] = code;
    c->r[15] += frame;
    pop_saves(c, s);
    GJUMP(c, k0::F_0601339C);
}
void leave(sh2_ctx *c, const sh2_saves &s, uint32_t frame = 0) {
    c->r[15] += frame;
    pop_saves(c, s);
    RTS(c);
}

constexpr uint32_t ERR_HANDLE = 0xFFFFFFF5u;   // -11
constexpr uint32_t ERR_PENDING = 0xFFFFFFF0u;  // -16
constexpr uint32_t ERR_BEYOND = 0xFFFFFFEFu;   // -17
}  // namespace

// 060129B8: loads file id R4 from sector R5 into R6, at most R7 bytes (-1 = to the end): R0 = the
// bytes read, or the error (the open's last error, -15 for a failed seek, the read's error).
SH2_ENTRY void m_0krnl_060129B8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060129B8);
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    GCALL(c, k0::F_060126C0, 0x060129C8u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = rd32(work() + 192);
        leave(c, k0::SAVES_060129B8);
        return;
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = 0;
    GCALL(c, k0::F_0601276C, 0x060129DCu);
    if ((int32_t)c->r[0] < 0) {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06012750, 0x060129E6u);
        leave_error(c, k0::SAVES_060129B8, 0xFFFFFFF1u);
        return;
    }
    c->r[10] = rd32(c->r[14] + 12 + 16);  // bytes per sector
    c->r[9] = c->r[10];                   // divisor
    if (c->r[10] == 0) {
        c->r[10] = 2324;
        c->r[9] = 2048;
    }
    c->r[2] = rd32(c->r[14] + 12 + 20) - c->r[13];
    if (c->r[11] == 0xFFFFFFFFu) c->r[11] = c->r[2] * c->r[10];
    c->r[1] = c->r[11] + c->r[10] - 1;
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, 0x06012A10u);
    c->r[2] = rd32(c->r[14] + 12 + 20) - c->r[13];
    c->r[5] = (int32_t)c->r[0] > (int32_t)c->r[2] ? c->r[2] : c->r[0];
    c->r[4] = c->r[14];
    c->r[6] = c->r[12];
    c->r[7] = c->r[11];
    GCALL(c, k0::F_06012A64, 0x06012A26u);
    c->r[13] = c->r[0];
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06012750, 0x06012A30u);
    if ((int32_t)c->r[13] >= 0) {
        c->r[4] = 0;
        GCALL(c, k0::F_0601339C, 0x06012A3Cu);
    }
    c->r[0] = c->r[13];
    leave(c, k0::SAVES_060129B8);
}

// 06012A64: reads R5 sectors of handle R4 into R6 (at most R7 bytes) and waits for them: R0 = the
// bytes transferred, or the error. The frame: the attribute's argument slot and word, the status
// words, a drive status record.
SH2_ENTRY void m_0krnl_06012A64(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012A64);
    c->r[15] -= 28;
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06012A64, ERR_HANDLE, 28);
        return;
    }
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    c->r[5] = 0x7FFFFFFFu;
    GCALL(c, k0::F_06012FA2, 0x06012A82u);
    c->r[10] = c->r[0] == 0 ? 0 : 0x7FFFFFFFu;
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = c->r[12];
    c->r[7] = c->r[11];
    GCALL(c, k0::F_06012B94, 0x06012A94u);
    if (c->r[0] != 0) goto out;
    wr32(c->r[15], c->r[15] + 4);
    c->r[4] = c->r[14];
    c->r[5] = c->r[6] = c->r[7] = 0;
    GCALL(c, k0::F_06012948, 0x06012AA6u);
    c->r[13] = 0xFFFFFFFFu;  // the poll counter, not started
    for (;;) {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06012E02, 0x06012AB0u);
        if ((int32_t)c->r[0] < 0) goto out;
        if (c->r[0] == 0 || rd32(c->r[14] + 160) == 6) break;
        if (rd32(c->r[14] + 40) != 0) continue;
        if ((int32_t)c->r[13] < 0) {
            c->r[4] = c->r[15] + 16;
            GCALL(c, k0::F_060172DC, 0x06012AD0u);
            if ((rd8(c->r[15] + 16) & 0x0F) != 2 && !(rd32(c->r[15] + 4) & 0x40)) c->r[13] = 0;
        }
        GCALL(c, k0::F_06018390, 0x06012AE6u);
        if ((int32_t)c->r[13] > 3000) {
            c->r[4] = c->r[14];
            c->r[5] = c->r[15] + 8;
            c->r[6] = c->r[15] + 12;
            GCALL(c, k0::F_06012D70, 0x06012AF8u);
            if ((int32_t)rd32(c->r[15] + 12) <= 0) {
                wr32(c->r[14] + 12 + 92, c->r[10]);
                leave_error(c, k0::SAVES_06012A64, 0xFFFFFFEAu, 28);
                return;
            }
        }
        if ((int32_t)c->r[13] >= 0) c->r[13] += 1;
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[15] + 8;
    c->r[6] = c->r[15] + 12;
    GCALL(c, k0::F_06012D70, 0x06012B28u);
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x06012B30u);
    c->r[0] = rd32(c->r[15] + 12);
out:
    wr32(c->r[14] + 12 + 92, c->r[10]);
    leave(c, k0::SAVES_06012A64, 28);
}

// 06012B94: starts a read of R5 sectors of handle R4 into R6 (at most R7 bytes) without waiting:
// R0 = error(0), or error(-11 / -16 / -17). The frame: the attribute's argument slot and word.
SH2_ENTRY void m_0krnl_06012B94(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012A64);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06012A64, ERR_HANDLE, 8);
        return;
    }
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    c->r[4] = c->r[14] + 12;
    GCALL(c, method(c->r[14], 3), 0x06012BB2u);
    c->r[1] = rd32(c->r[14] + 12 + 20) - c->r[0];
    c->r[10] = (int32_t)c->r[1] >= (int32_t)c->r[13] ? c->r[13] : c->r[1];
    if ((int32_t)c->r[10] < 0) {
        leave_error(c, k0::SAVES_06012A64, ERR_BEYOND, 8);
        return;
    }
    c->r[13] = 0;  // a request was started
    if (rd32(c->r[14] + 4) == 0) {
        c->r[4] = c->r[14] + 12;
        c->r[5] = c->r[10];
        GCALL(c, k0::F_060138CC, 0x06012BD0u);
        c->r[13] = 1;
    }
    wr32(c->r[14] + 4, 1);
    wr32(c->r[15], c->r[15] + 4);
    c->r[4] = c->r[14];
    c->r[5] = c->r[6] = c->r[7] = 0;
    GCALL(c, k0::F_06012948, 0x06012BE6u);
    if (rd32(c->r[15] + 4) & 0x40) {
        c->r[4] = c->r[14] + 108;
        c->r[5] = 0;
        GCALL(c, k0::F_0601999A, 0x06012BF6u);
        c->r[4] = c->r[14] + 108;
        c->r[5] = 0;
        c->r[6] = 0;
        c->r[7] = 1;
        GCALL(c, k0::F_0601A1F4, 0x06012C04u);
    } else if (rd32(c->r[14] + 160) == 0 || rd32(c->r[14] + 160) == 6) {
        c->r[4] = c->r[14] + 108;
        c->r[5] = c->r[10];
        GCALL(c, k0::F_0601999A, 0x06012C1Eu);
        c->r[4] = c->r[14] + 108;
        c->r[5] = c->r[12];
        c->r[6] = c->r[11];
        c->r[7] = 1;
        GCALL(c, k0::F_0601A1F4, 0x06012C2Cu);
        c->r[4] = c->r[14] + 108;
        GCALL(c, k0::F_060199BA, 0x06012C34u);
        c->r[13] = 1;
    }
    if (c->r[13] == 0) {
        leave_error(c, k0::SAVES_06012A64, ERR_PENDING, 8);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06013404, 0x06012C46u);
    wr32(c->r[14] + 8, 1);
    leave_error(c, k0::SAVES_06012A64, 0, 8);
}

// 06012C86: starts reading R5 sectors of handle R4 into the CD buffer only: R0 = error(0), or
// error(-11 / -16).
SH2_ENTRY void m_0krnl_06012C86(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012C86);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06012C86, ERR_HANDLE);
        return;
    }
    if (rd32(c->r[14] + 4) != 0) {
        leave_error(c, k0::SAVES_06012C86, ERR_PENDING);
        return;
    }
    c->r[4] = c->r[14] + 12;
    GCALL(c, method(c->r[14], 3), 0x06012CA6u);
    c->r[1] = rd32(c->r[14] + 12 + 20) - c->r[0];
    c->r[5] = (int32_t)c->r[1] >= (int32_t)c->r[13] ? c->r[13] : c->r[1];
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_060138CC, 0x06012CBAu);
    wr32(c->r[14] + 4, 2);
    wr32(c->r[14] + 8, 1);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06013404, 0x06012CCAu);
    leave_error(c, k0::SAVES_06012C86, 0);
}

// 060138CC: the CD side of a request of R5 sectors for the file record R4: the disc file's request
// set up (0601855E), other kinds' request counters set directly; the transfer status code cleared.
SH2_ENTRY void m_0krnl_060138CC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060138CC);
    c->r[14] = c->r[4];
    if (rd32(c->r[4] + 28) == 0) {
        GCALL(c, k0::F_0601855E, 0x060138DCu);
    } else {
        wr32(c->r[4] + 84, c->r[5]);
        wr32(c->r[4] + 88, 0);
    }
    wr32(c->r[14] + 80, 0);
    pop_saves(c, k0::SAVES_060138CC);
    RTS(c);
}

// 06012D04: R0 = 1 when handle R4's request is complete (status 0), else 0; error(-11) for 0.
SH2_ENTRY void m_0krnl_06012D04(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060138CC);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_060138CC, ERR_HANDLE);
        return;
    }
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x06012D1Au);
    c->r[0] = rd32(c->r[14] + 8) == 0 ? 1 : 0;
    pop_saves(c, k0::SAVES_060138CC);
    RTS(c);
}

namespace {
// The stop (06012D32 chain: R14, R13 pushed, R4 copied to R14, then PR; the body on R14).
void stop(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06012D32, pushed);
    if (pushed < 2) c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06012D32, ERR_HANDLE);
        return;
    }
    wr32(c->r[14] + 4, 0);
    wr32(c->r[14] + 8, 0);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06013436, 0x06012D4Au);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06013312, 0x06012D52u);
    c->r[4] = c->r[14] + 12;
    GCALL(c, method(c->r[14], 3), 0x06012D5Eu);
    c->r[13] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x06012D68u);
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_06012D32);
    RTS(c);
}
}  // namespace

// 06012D32: stops handle R4's request (idle, off the active list, its resources released): R0 = the
// sector position, or error(-11).
SH2_ENTRY void m_0krnl_06012D32(sh2_ctx *c) {
    stop(c, 0);
}
SH2_ENTRY void m_0krnl_06012D34(sh2_ctx *c) {
    stop(c, 1);
}
SH2_ENTRY void m_0krnl_06012D38(sh2_ctx *c) {
    stop(c, 2);
}

// 06012D70: handle R4's request kind to [R5] and the bytes it moved to [R6] (0 for a CD-DA file,
// the CD side's sectors for a CD-only read); R0 = 0. Handle 0 records -11 and writes nothing.
SH2_ENTRY void m_0krnl_06012D70(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012D70);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    if (c->r[14] == 0) {
        c->r[4] = ERR_HANDLE;
        GCALL(c, k0::F_0601339C, 0x06012D84u);
        leave_error(c, k0::SAVES_06012D70, 0);
        return;
    }
    wr32(c->r[13], rd32(c->r[14] + 4));
    if (rd8(c->r[14] + 12 + 15) & 0x40) {
        c->r[0] = 0;
    } else if (rd32(c->r[14] + 4) == 2) {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_060165D2, 0x06012DA6u);
    } else {
        c->r[0] = rd32(c->r[14] + 116);
    }
    wr32(c->r[12], c->r[0]);
    leave_error(c, k0::SAVES_06012D70, 0);
}

// 06012E02: one step of handle R4's request: R0 = the request status (0 done, 1 running), or the
// error; a request at status -1 goes to the resume test.
SH2_ENTRY void m_0krnl_06012E02(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012E02);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06012E02, ERR_HANDLE);
        return;
    }
    if (rd32(c->r[14] + 8) == 0) {
        leave_error(c, k0::SAVES_06012E02, 0);
        return;
    }
    if (rd32(c->r[14] + 8) == 0xFFFFFFFFu) {
        pop_saves(c, k0::SAVES_06012E02);
        GJUMP(c, k0::F_06012DD8);
    }
    GCALL(c, k0::F_06013720, 0x06012E2Au);
    if ((int32_t)c->r[0] < 0) {
        leave(c, k0::SAVES_06012E02);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_060137C6, 0x06012E36u);
    if (c->r[0] == 6) {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06013720, 0x06012E40u);
        if ((int32_t)c->r[0] < 0) {
            leave(c, k0::SAVES_06012E02);
            return;
        }
        c->r[4] = c->r[14];
        GCALL(c, k0::F_060139B4, 0x06012E4Cu);
        if (c->r[0] == 1) {
            wr32(c->r[14] + 4, 0);
            wr32(c->r[14] + 8, 0);
            c->r[4] = c->r[14];
            GCALL(c, k0::F_06013436, 0x06012E5Cu);
        }
    }
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x06012E64u);
    c->r[0] = rd32(c->r[14] + 8);
    leave(c, k0::SAVES_06012E02);
}

// 06012DD8: a disc file's request at status -1 runs again (status 1) when the CD read method reports
// 2; R0 = the request status.
SH2_ENTRY void m_0krnl_06012DD8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060138CC);
    c->r[14] = c->r[4];
    if (rd32(c->r[14] + 40) == 0) {
        c->r[4] = c->r[14] + 12;
        c->r[5] = c->r[14] + 40;
        GCALL(c, k0::F_060187C4, 0x06012DEEu);
        if (c->r[0] == 2) wr32(c->r[14] + 8, 1);
    }
    c->r[0] = rd32(c->r[14] + 8);
    pop_saves(c, k0::SAVES_060138CC);
    RTS(c);
}

// 06013720: the CD side of handle R4's request: R0 = 4 when every sector is requested, 7 while
// another handle is CD owner, else the read step's code mapped (06013A02). Code 1 takes the CD,
// code 4 gives it back.
SH2_ENTRY void m_0krnl_06013720(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012E02);
    c->r[14] = c->r[4];
    if (rd32(c->r[14] + 12 + 80) == 4) {
        c->r[0] = 4;
        leave(c, k0::SAVES_06012E02);
        return;
    }
    c->r[1] = rd32(work() + 168);
    if (c->r[1] != 0 && c->r[1] != c->r[14]) {
        c->r[0] = 7;
        leave(c, k0::SAVES_06012E02);
        return;
    }
    c->r[4] = c->r[14] + 12;
    GCALL(c, method(c->r[14], 0), 0x06013752u);
    c->r[13] = work();
    if (c->r[0] == 1) {
        wr32(c->r[13] + 168, c->r[14]);
    } else if (c->r[0] == 4 && rd32(c->r[13] + 168) == c->r[14]) {
        wr32(c->r[13] + 168, 0);
        wr32(c->r[13] + 176, 0);
        wr32(c->r[13] + 172, 0);
    }
    wr32(c->r[14] + 12 + 80, c->r[0]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[0];
    pop_saves(c, k0::SAVES_06012E02);
    GJUMP(c, k0::F_06013A02);
}

// 06013A02: transfer status code R5 of handle R4 to its request status: R0 = 0, or error(code).
SH2_ENTRY void m_0krnl_06013A02(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012E02);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    uint32_t e;
    switch (c->r[13]) {
    case 3:
        GCALL(c, k0::F_060139A4, 0x06013A12u);
        if (c->r[0] != 1) {
            c->r[0] = 0;
            leave(c, k0::SAVES_06012E02);
            return;
        }
        e = 0xFFFFFFE8u;  // -24
        break;
    case 5: e = 0xFFFFFFE9u; break;  // -23
    case 6: e = 0xFFFFFFFEu; break;  // -2
    case 7: e = 0xFFFFFFECu; break;  // -20
    case 8: e = 0xFFFFFFFFu; break;  // -1
    case 9: e = 0xFFFFFFE7u; break;  // -25
    default:
        wr32(c->r[14] + 8, 1);
        c->r[0] = 0;
        leave(c, k0::SAVES_06012E02);
        return;
    }
    wr32(c->r[14] + 8, e);
    leave_error(c, k0::SAVES_06012E02, e);
}

// 060137C6: the transfer side of handle R4's request: R0 = the transfer block's state (6 finished),
// 1 while another handle holds the transfer layer, 6 at once for a CD-DA file. The frame: a scratch
// word for the engine.
SH2_ENTRY void m_0krnl_060137C6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012E02);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[1] = rd32(work() + 180);
    if (c->r[1] != 0 && c->r[1] != c->r[14]) {
        c->r[0] = 1;
        leave(c, k0::SAVES_06012E02, 4);
        return;
    }
    if (rd8(c->r[14] + 12 + 15) & 0x40) {
        c->r[0] = 6;
        leave(c, k0::SAVES_06012E02, 4);
        return;
    }
    c->r[4] = c->r[14] + 108;
    GCALL(c, k0::F_0601A198, 0x060137EAu);
    c->r[4] = c->r[14];
    if (c->r[0] != 0) {
        c->r[5] = c->r[15];
        GCALL(c, k0::F_06019A5C, 0x060137F6u);
    } else {
        GCALL(c, k0::F_06019ADE, 0x060137FEu);
    }
    c->r[13] = work();
    if (c->r[0] == 6) {
        if (rd32(c->r[13] + 180) == c->r[14]) wr32(c->r[13] + 180, 0);
    } else if (rd32(c->r[13] + 180) == 0) {
        wr32(c->r[13] + 180, c->r[14]);
    }
    leave(c, k0::SAVES_06012E02, 4);
}

// 060139B4: R0 = 1 when handle R4's request is complete: every sector requested and the CD side
// holds nothing more (or a CD-DA file), else 0.
SH2_ENTRY void m_0krnl_060139B4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060138CC);
    c->r[14] = c->r[4];
    if (rd32(c->r[14] + 12 + 80) != 4) {
        c->r[0] = 0;
        leave(c, k0::SAVES_060138CC);
        return;
    }
    GCALL(c, k0::F_060165D2, 0x060139C8u);
    c->r[0] = c->r[0] == 0 || (rd8(c->r[14] + 12 + 15) & 0x40) ? 1 : 0;
    leave(c, k0::SAVES_060138CC);
}

// 06012E7A: steps every active handle once (a handle that finished leaves the list, the next takes
// its index) until one fails; [R4] = the first still active handle or 0. R0 = the last step's
// status (1 for -20 after the first handle), 0 when the list is empty.
SH2_ENTRY void m_0krnl_06012E7A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012E7A);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[11] = 0;
    while ((int32_t)c->r[12] < (int32_t)rd32(work() + 148)) {
        c->r[4] = rd32(work() + 52 + 4 * c->r[12]);
        GCALL(c, k0::F_06012E02, 0x06012E9Au);
        c->r[11] = c->r[0];
        if ((int32_t)c->r[11] < 0) break;
        if (c->r[11] != 0) c->r[12] += 1;
    }
    c->r[13] = work();
    if (rd32(c->r[13] + 148) != 0) {
        wr32(c->r[14], rd32(c->r[13] + 52));
        c->r[0] = c->r[11] == 0xFFFFFFECu && (int32_t)c->r[12] > 0 ? 1 : c->r[11];
    } else {
        wr32(c->r[14], 0);
        c->r[0] = 0;
    }
    leave(c, k0::SAVES_06012E7A);
}

// 060133CA: R0 = the index of handle R4 in the active-handle list, or -1.
SH2_ENTRY void m_0krnl_060133CA(sh2_ctx *c) {
    c->r[1] = work();
    for (c->r[0] = 0; (int32_t)c->r[0] < (int32_t)rd32(c->r[1] + 148); ++c->r[0])
        if (rd32(c->r[1] + 52 + 4 * c->r[0]) == c->r[4]) RTS(c);
    c->r[0] = 0xFFFFFFFFu;
    RTS(c);
}

// 06013404: handle R4 onto the end of the active-handle list unless it is on it.
SH2_ENTRY void m_0krnl_06013404(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060138CC);
    c->r[14] = c->r[4];
    GCALL(c, k0::F_060133CA, 0x0601340Eu);
    if (c->r[0] == 0xFFFFFFFFu) {
        c->r[1] = work();
        c->r[2] = rd32(c->r[1] + 148);
        wr32(c->r[1] + 52 + 4 * c->r[2], c->r[14]);
        wr32(c->r[1] + 148, c->r[2] + 1);
    }
    leave(c, k0::SAVES_060138CC);
}

// 06013436: handle R4 (not 0) off the active-handle list; the entries after it move down and the
// freed last entry is cleared.
SH2_ENTRY void m_0krnl_06013436(sh2_ctx *c) {
    if (c->r[4] == 0) RTS(c);
    push_saves(c, k0::SAVES_060138CC);
    GCALL(c, k0::F_060133CA, 0x06013442u);
    if (c->r[0] != 0xFFFFFFFFu) {
        c->r[1] = work();
        c->r[2] = rd32(c->r[1] + 148) - 1;
        wr32(c->r[1] + 148, c->r[2]);
        for (c->r[3] = c->r[0]; (int32_t)c->r[3] < (int32_t)c->r[2]; ++c->r[3])
            wr32(c->r[1] + 52 + 4 * c->r[3], rd32(c->r[1] + 56 + 4 * c->r[3]));
        wr32(c->r[1] + 52 + 4 * c->r[2], 0);
    }
    leave(c, k0::SAVES_060138CC);
}

// 06013A90: command 0x00 (status) issued from the template; the response unpacked into the drive
// status record R4. R0 = the result. The frame: the command and response records.
SH2_ENTRY void m_0krnl_06013A90(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013A90);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0601A3C0, 0x06013A9Cu);
    wr8(c->r[15], 0x00);
    c->r[4] = 0;
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 8;
    c->r[7] = 1;
    GCALL(c, k0::F_0601A3E8, 0x06013AAEu);
    c->r[13] = c->r[0];
    c->r[4] = c->r[15] + 8;
    c->r[5] = c->r[14];
    GCALL(c, k0::F_0601A49C, 0x06013ABAu);
    c->r[0] = c->r[13];
    leave(c, k0::SAVES_06013A90, 16);
}

// 06013ACC: the drive status the command layer keeps, copied to R4 at interrupt level 15; R0 = 0.
SH2_ENTRY void m_0krnl_06013ACC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013ACC);
    GCALL(c, k0::F_0601A458, 0x06013AD2u);
    c->r[0] = 0;
    pop_saves(c, k0::SAVES_06013ACC);
    RTS(c);
}
