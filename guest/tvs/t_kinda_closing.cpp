// The closing pieces of the fighter kinds' routines that TVS.BIN holds at addresses of their own: the
// same code as pieces of VS.BIN's table, entered by falling through or by a jump with the caller's frame
// still on the guest stack; and the one piece that has no copy there.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06092C50: byte [R14 + R0 + 9] = R4, long [R14 + R0 - 51] = R4 (R0 left there), PR and R14 popped.
SH2_SAME(0x06092C50, vs_0606D044)
// 06092C8C, 06092F1A: R14 popped, back to PR (PR already restored).
SH2_SAME(0x06092C8C, vs_06092A9C)
// 06092CBC, 06092D22, 06092F4A, 06092F86: PR and R14 popped, back to PR.
SH2_SAME(0x06092CBC, vs_0606BCC8)
// 06092CEC: long [R14 + R0] = R4, then PR and R14 popped.
SH2_SAME(0x06092CEC, vs_0609B4B8)
SH2_SAME(0x06092D22, vs_0606BCC8)
// 06092D52: R4 = R14, R14 popped, on through R3 (PR already restored).
SH2_SAME(0x06092D52, vs_060A6002)
// 06092E00: long [R14 + R0] = R3, then PR and R14 popped.
SH2_SAME(0x06092E00, vs_0606C8B4)
SH2_SAME(0x06092F1A, vs_06092A9C)
SH2_SAME(0x06092F4A, vs_0606BCC8)
SH2_SAME(0x06092F86, vs_0606BCC8)
// 0609360C: R13 and R14 popped, on through R3 (PR already restored).
SH2_SAME(0x0609360C, vs_0609D480)
// 0609420C: R0 = 1, the three local words dropped, PR, R12, R13 and R14 popped.
SH2_SAME(0x0609420C, vs_06093E4C)

// 06093F0C: the end of a routine that saved R14, R13, R12, R11 and PR and keeps one local word: byte
// [R14 + R0] = R13, R0 = 1, the local word dropped, PR, R11, R12, R13 and R14 popped, back to PR.
SH2_ENTRY void tvs_06093F0C(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0609EAF2);
    RTS(c);
}
