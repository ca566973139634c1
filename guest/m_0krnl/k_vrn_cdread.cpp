// The CD read method of disc files (access kind 0) and the memory-file step: the drive class from
// the drive status, the class as a transfer status, the read planning against the running drive
// read (the read window in the vrn work area), the read step, stop, resume and seek.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t work(void) {
    return rd32(k0::VRN_LIB);
}
}  // namespace

// 06018922: R0 = the drive class (0-6); the CD interrupt flags to the u16 at R5 and the current FAD
// to the u32 at R4 (each when not 0).
SH2_ENTRY void m_0krnl_06018922(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018922);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[15] -= 12;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_060172DC, 0x06018934u);
    if (c->r[13]) wr16(c->r[13], c->r[0]);
    if (c->r[14]) wr32(c->r[14], rd32(c->r[15] + 8));
    {
        uint32_t st = rd8(c->r[15]) & 15;
        static const uint8_t cls[16] = {2, 0, 0, 1, 2, 1, 3, 4, 1, 5, 6, 5, 5, 5, 5, 5};
        c->r[0] = (c->r[0] & 0x20) ? 3 : cls[st];
    }
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_06018922);
    RTS(c);
}

// 06018A32: the class R5 of the access part R4 as a transfer status at [R6]; R0 = 1 to go on.
SH2_ENTRY void m_0krnl_06018A32(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018922);
    c->r[14] = c->r[6];
    switch (c->r[5]) {
    case 0:
        GCALL(c, k0::F_060176C6, 0x06018A44u);
        if (c->r[0] != 0) {
            wr32(c->r[14], 1);
            c->r[0] = 1;
        } else {
            wr32(c->r[14], 3);
            c->r[0] = 0;
        }
        break;
    case 1:
    case 2:
        wr32(c->r[14], 1);
        c->r[0] = 1;
        break;
    default:
        wr32(c->r[14], c->r[5] == 3 ? 5 : c->r[5] == 4 ? 6 : c->r[5] == 6 ? 9 : 8);
        c->r[0] = 0;
        break;
    }
    pop_saves(c, k0::SAVES_06018922);
    RTS(c);
}

namespace {
// The read planning (R14 = R13 = R10 = the file record, R11 = the count destination, R9 = the status
// destination; R12 = the target FAD, R8 = the sectors waiting). R0 = 1 when a drive read is needed.
void plan_body(sh2_ctx *c) {
    c->r[14] = c->r[13] = c->r[10] = c->r[4];
    c->r[11] = c->r[5];
    c->r[9] = c->r[6];
    c->r[1] = rd32(c->r[13] + 84) - rd32(c->r[13] + 88);
    if ((int32_t)rd32(c->r[13] + 92) < (int32_t)c->r[1]) c->r[1] = rd32(c->r[13] + 92);
    wr32(c->r[11], c->r[1]);
    c->r[4] = c->r[13] + 28;
    GCALL(c, k0::F_06016870, 0x06018AE8u);
    c->r[5] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, k0::F_060188D8, 0x06018AF0u);
    c->r[12] = rd32(c->r[13] + 4) + c->r[0];
    c->r[8] = 0;
    if (rd32(c->r[13] + 76) == 1) {
        c->r[4] = c->r[13];
        c->r[5] = 0x7FFFFFFFu;
        c->r[6] = 0;
        GCALL(c, k0::F_06016760, 0x06018B08u);
        c->r[8] = (int32_t)c->r[0] < 0 ? 0 : c->r[0];
        if ((int32_t)c->r[8] > 0 && (int32_t)c->r[12] < (int32_t)rd32(work() + 172))
            c->r[8] -= rd32(work() + 172) - c->r[12];
    }
    if ((int32_t)c->r[8] < (int32_t)rd32(c->r[11])) {
        wr32(c->r[11], rd32(c->r[11]) - c->r[8]);
        wr32(c->r[13] + 28 + 40, c->r[12]);
        c->r[4] = c->r[13] + 28;
        GCALL(c, k0::F_06016870, 0x06018B34u);
        c->r[5] = c->r[0] + rd32(c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_060188D8, 0x06018B40u);
        wr32(c->r[13] + 28 + 44, rd32(c->r[13] + 4) + c->r[0]);
        int32_t ws = (int32_t)rd32(work() + 172), we = (int32_t)rd32(work() + 176);
        int32_t s = (int32_t)rd32(c->r[13] + 28 + 40), e = (int32_t)rd32(c->r[13] + 28 + 44);
        if (ws <= s && s < we && ws < e && e <= we) {
            wr32(work() + 172, (uint32_t)s);
            wr32(c->r[9], 1);
            c->r[0] = 0;
        } else {
            c->r[0] = 1;
        }
    } else {
        wr32(c->r[13] + 88, rd32(c->r[13] + 88) + rd32(c->r[11]));
        if (rd32(c->r[13] + 88) == rd32(c->r[13] + 84)) {
            wr32(c->r[9], 4);
            wr32(work() + 172, rd32(work() + 176));
        } else {
            wr32(c->r[9], 2);
            wr32(work() + 172, c->r[12]);
        }
        c->r[0] = 0;
    }
    pop_saves(c, k0::SAVES_06018AB8);
    RTS(c);
}
void plan_entry(sh2_ctx *c, int pushed) {
    if (pushed == 0) {
        push(c, c->r[14]);
        c->r[0] = 84;
        pushed = 1;
    }
    push_saves(c, k0::SAVES_06018AB8, pushed);
    plan_body(c);
}
}  // namespace

// 06018AB8: plans the next drive read of the file record R4: [R5] = the sectors, [R6] = the status
// when none is needed. A push chain through 06018AD2.
SH2_ENTRY void m_0krnl_06018AB8(sh2_ctx *c) {
    plan_entry(c, 0);
}
SH2_ENTRY void m_0krnl_06018ABC(sh2_ctx *c) {
    plan_entry(c, 1);
}
SH2_ENTRY void m_0krnl_06018AC0(sh2_ctx *c) {
    plan_entry(c, 2);
}
SH2_ENTRY void m_0krnl_06018AC4(sh2_ctx *c) {
    plan_entry(c, 3);
}
SH2_ENTRY void m_0krnl_06018AC8(sh2_ctx *c) {
    plan_entry(c, 4);
}
SH2_ENTRY void m_0krnl_06018ACC(sh2_ctx *c) {
    plan_entry(c, 5);
}
SH2_ENTRY void m_0krnl_06018AD0(sh2_ctx *c) {
    plan_entry(c, 6);
}
SH2_ENTRY void m_0krnl_06018AD2(sh2_ctx *c) {
    plan_entry(c, 7);
}

namespace {
// The read step (R14 = the access part, R13 = the file record; a 32-byte frame: +0 status, +4 the
// current FAD, +8 the sector count, +12 a play record).
void step_body(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0601860C, pushed);
    c->r[15] -= 32;
    c->r[13] = c->r[4];
    c->r[14] = c->r[4] + 28;
    c->r[4] = c->r[15] + 4;
    GCALL(c, k0::F_06018922, 0x06018626u);
    c->r[5] = c->r[0];
    c->r[4] = c->r[14];
    c->r[6] = c->r[15];
    GCALL(c, k0::F_06018A32, 0x06018630u);
    if (c->r[0] == 0) {
        c->r[0] = rd32(c->r[15]);
        goto out;
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016B76, 0x0601863Au);
    if (c->r[0] != 0) {
        c->r[0] = 2;
        if (rd32(c->r[15] + 4) >= rd32(c->r[14] + 44)) {
            c->r[4] = c->r[14];
            GCALL(c, k0::F_06016B82, 0x0601864Eu);
            c->r[0] = 2;
            if (rd32(c->r[13] + 88) == rd32(c->r[13] + 84) &&
                (int32_t)rd32(c->r[15] + 4) >= (int32_t)rd32(work() + 176)) {
                wr32(work() + 172, rd32(work() + 176));
                c->r[0] = 4;
            }
        }
        goto out;
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[15] + 8;
    c->r[6] = c->r[15];
    GCALL(c, k0::F_06018AB8, 0x06018678u);
    if (c->r[0] == 0) {
        c->r[0] = rd32(c->r[15]);
        goto out;
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016B3E, 0x06018684u);
    if (c->r[0] == 0) goto failed;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016B02, 0x0601868Eu);
    if (c->r[0] == 0) goto failed;
    wr32(c->r[15] + 12, 1);
    wr32(c->r[15] + 16, rd32(c->r[14] + 40));
    wr32(c->r[15] + 20, 1);
    wr32(c->r[15] + 24, rd32(c->r[14] + 44) - rd32(c->r[14] + 40));
    wr8(c->r[15] + 28, 0);
    c->r[4] = c->r[15] + 12;
    c->r[5] = rd32(c->r[14] + 28);
    GCALL(c, k0::F_060170F2, 0x060186B6u);
    if (c->r[0] != 0) goto failed;
    wr32(c->r[13] + 88, rd32(c->r[13] + 88) + rd32(c->r[15] + 8));
    wr32(work() + 172, rd32(c->r[14] + 40));
    wr32(work() + 176, rd32(c->r[14] + 44));
    c->r[0] = 1;
    goto out;
failed:
    c->r[0] = 8;
out:
    c->r[15] += 32;
    pop_saves(c, k0::SAVES_0601860C);
    RTS(c);
}
}  // namespace

// 0601860A: method 0 of disc files (the read step without a flag destination); 0601860C the step;
// 06018610, 06018614, 06018618 inside its push chain. R0 = the transfer status code.
SH2_ENTRY void m_0krnl_0601860A(sh2_ctx *c) {
    c->r[5] = 0;
    step_body(c, 0);
}
SH2_ENTRY void m_0krnl_0601860C(sh2_ctx *c) {
    step_body(c, 0);
}
SH2_ENTRY void m_0krnl_06018610(sh2_ctx *c) {
    step_body(c, 2);
}
SH2_ENTRY void m_0krnl_06018614(sh2_ctx *c) {
    step_body(c, 3);
}
SH2_ENTRY void m_0krnl_06018618(sh2_ctx *c) {
    step_body(c, 4);
}

// 0601873C: method 1 of disc files: with R5 != 0 the window cleared, the partition emptied and the
// drive paused; then the drive released where this file holds it.
SH2_ENTRY void m_0krnl_0601873C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601873C);
    c->r[15] -= 8;
    c->r[14] = c->r[4] + 28;
    if (c->r[5] != 0) {
        wr32(work() + 172, 0);
        wr32(work() + 176, 0);
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06016858, 0x06018756u);
        wr32(c->r[15], 3);
        c->r[4] = c->r[14];
        c->r[5] = c->r[15];
        GCALL(c, k0::F_06016AF0, 0x06018764u);
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016B76, 0x0601876Cu);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06016B82, 0x06018776u);
        c->r[4] = c->r[15] + 4;
        c->r[5] = 0;
        GCALL(c, k0::F_06018922, 0x06018780u);
        if ((int32_t)rd32(c->r[15] + 4) >= (int32_t)rd32(work() + 176))
            wr32(work() + 172, rd32(work() + 176));
    }
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_0601873C);
    RTS(c);
}

// 06018822: method 2 of disc files: R6 = 0, on at 0601688C.
SH2_ENTRY void m_0krnl_06018822(sh2_ctx *c) {
    c->r[6] = 0;
    GJUMP(c, k0::F_0601688C);
}

// 06018816: method 3 of disc files: the sectors handed over (0601686 with the access part).
SH2_ENTRY void m_0krnl_06018816(sh2_ctx *c) {
    c->r[4] += 28;
    GJUMP(c, k0::F_06016870);
}

// 060187C4: resumes the file's paused drive read: R0 = 2, or 8 when it does not hold the drive or
// the play fails.
SH2_ENTRY void m_0krnl_060187C4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601873C);
    c->r[15] -= 20;
    c->r[14] = c->r[4] + 28;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016B76, 0x060187D4u);
    if (c->r[0] == 0) {
        c->r[0] = 8;
    } else {
        wr32(c->r[15], 3);
        wr32(c->r[15] + 8, 3);
        wr8(c->r[15] + 16, 0xFF);
        c->r[4] = c->r[15];
        c->r[5] = rd32(c->r[14] + 28);
        GCALL(c, k0::F_060170F2, 0x060187F2u);
        c->r[0] = c->r[0] == 0 ? 2 : 8;
    }
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_0601873C);
    RTS(c);
}

// 0601883C: the drive to logical sector R5 of the file record R4: R0 = 0, -20 (drive not idle or
// not had), -23, -1.
SH2_ENTRY void m_0krnl_0601883C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601883C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[4] = 0;
    c->r[5] = 0;
    GCALL(c, k0::F_06018922, 0x06018852u);
    if (c->r[0] != 0) {
        c->r[0] = 0xFFFFFFECu;
        goto out;
    }
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_06016B3E, 0x0601885Eu);
    if (c->r[0] == 0) {
        c->r[0] = 0xFFFFFFECu;
        goto out;
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, k0::F_060188D8, 0x0601886Au);
    wr32(c->r[15], 1);
    wr32(c->r[15] + 4, rd32(c->r[14] + 4) + c->r[0]);
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[15];
    GCALL(c, k0::F_06016AF0, 0x0601887Cu);
    c->r[13] = c->r[0];
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_06016B82, 0x06018886u);
    c->r[0] = c->r[13] == 0             ? 0
              : c->r[13] == 0xFFFFFFF3u ? 0xFFFFFFE9u
              : c->r[13] == 0xFFFFFFF7u ? 0xFFFFFFECu
                                        : 0xFFFFFFFFu;
out:
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_0601883C);
    RTS(c);
}

// 06019890: method 0 of memory files: R0 = 4 when the request is fully requested, else on at
// 060198A6 with R5 = the sectors left, R6 = the access part.
SH2_ENTRY void m_0krnl_06019890(sh2_ctx *c) {
    c->r[5] = rd32(c->r[4] + 84) - rd32(c->r[4] + 88);
    if ((int32_t)c->r[5] <= 0) {
        c->r[0] = 4;
        RTS(c);
    }
    c->r[6] = c->r[4] + 28;
    GJUMP(c, k0::F_060198A6);
}

// 060198A6: R5 sectors (at most the drive-read limit) requested and made available; R0 = 1 while
// sectors of the request are left, else 4.
SH2_ENTRY void m_0krnl_060198A6(sh2_ctx *c) {
    if ((int32_t)c->r[5] > (int32_t)rd32(c->r[4] + 92)) c->r[5] = rd32(c->r[4] + 92);
    wr32(c->r[4] + 88, rd32(c->r[4] + 88) + c->r[5]);
    c->r[1] = rd32(c->r[6] + 16) - rd32(c->r[6] + 12);
    if ((int32_t)c->r[5] > (int32_t)c->r[1]) wr32(c->r[6] + 16, rd32(c->r[6] + 16) + (c->r[5] - c->r[1]));
    c->r[0] = (int32_t)rd32(c->r[4] + 88) < (int32_t)rd32(c->r[4] + 84) ? 1 : 4;
    RTS(c);
}
