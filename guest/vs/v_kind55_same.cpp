// Tails of types 55/57's routines that are address-free code other routines hold too. The epilogue of
// the action starters 221 to 223 (PR and R14 popped, return) is the take-off's end; the dash, attack and
// velocity-keeping commands leave through the result 1 with the frame popped (under the local or not),
// and the same after R4 = R14. The jump mode's two exits are the register-restoring leaves: R11 to R14
// popped and on through R3, and R9 to R14 popped and the return. The sequence commands' last pop (R14,
// return) is kind 8BA0's; the steered flight's landing and the computer controller's end run on into kind
// 9B480's tail (R13 and R14 popped, on through R3).
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A637E, vs_0606BCC8)
SH2_SAME(0x060A694A, vs_060A3678)
SH2_SAME(0x060A6958, vs_0609F8B0)
SH2_SAME(0x060A7AF0, vs_0609D480)
SH2_SAME(0x060A836A, vs_0609EAF2)
SH2_SAME(0x060A8468, vs_060A0A28)
SH2_SAME(0x060A8474, vs_06093D0C)
SH2_SAME(0x060A8714, vs_06092A9C)
SH2_SAME(0x060A9308, vs_0609D480)
