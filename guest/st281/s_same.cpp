// The stage's entries that run the same code as a routine of another module: the kinds' set-ups (a
// parameter block and a scale), and the shared tails and epilogues the kinds' routines end in.
#include "runtime/sh2_unit.h"

// 06099BFC: the shapeshifter's set-up (parameter block 0609400C, scale 1.0).
SH2_SAME(0x06099BFC, st242_060A1248)
// 0609AFD8: R4 = R14, R0 = 1, a local word dropped, PR and R11 to R14 popped, return.
SH2_SAME(0x0609AFD8, vs_0609EB54)
// 0609B604: the control task's free: R12, R13 and R14 popped, then the kernel's record free (R4 the block).
SH2_SAME(0x0609B604, vs_0609AE5E)
// 0609B63A: a local word dropped, PR and R8 to R14 popped, return.
SH2_SAME(0x0609B63A, st071_060A1796)
// 0609B782: the decision's end pressing 0x0090 (the held word), its frame dropped.
SH2_SAME(0x0609B782, st092_0609BB1C)
// 0609B884: the decision's end storing the halfword R3 at R14 + R0, its frame dropped.
SH2_SAME(0x0609B884, st212_0609C24C)
// 0609BB5C: the summoner's set-up (parameter block 06093F4C, scale 1.0).
SH2_SAME(0x0609BB5C, st012_06099FD0)
// 0609BBBA: the back-step's tail: the mode R2 at R14 + R0, the stance R4, the X speed R3, +212 R4.
SH2_SAME(0x0609BBBA, tvs_060A185A)
// 0609BCF2, 0609BD24: the volleys' tail: R3 at R14 + R0 (the X speed), R4 at +212; PR and R14 popped.
SH2_SAME(0x0609BCF2, vs_0609B90E)
SH2_SAME(0x0609BD24, vs_0609B90E)
// 0609BD92: the summoner's leap (mode 26); 0609BDB4: its rising step (R5 = 0, R6 = the X speed).
SH2_SAME(0x0609BD92, st012_0609A206)
SH2_SAME(0x0609BDB4, st012_0609A228)
// 0609C058: a throw's tail: the request's +46 from R14 + R0, PR and R14 popped, the spawn by a tail jump.
SH2_SAME(0x0609C058, st041_0609AD0C)
// 0609C430: R14 popped, then GAME.BIN's action-44 starter by a tail jump.
SH2_SAME(0x0609C430, st041_0609B0E4)
// 0609C624: R0 = 1, a local word dropped, PR and R11 to R14 popped, return.
SH2_SAME(0x0609C624, vs_0609EAF2)
// 0609C934, 0609DE6E: R0 = 0, return (the kernel's code).
SH2_SAME(0x0609C934, m_0krnl_06016810)
// 0609C9FE: PR and R14 popped, return.
SH2_SAME(0x0609C9FE, vs_0606BCC8)
// 0609D1A0: the shooter's set-up (parameter block 06093E4C, scale 1.0).
SH2_SAME(0x0609D1A0, st071_0609CD68)
SH2_SAME(0x0609DE6E, m_0krnl_06016810)
// 0609E400: the flyer's set-up (parameter block 06093C0C, scale 1.0).
SH2_SAME(0x0609E400, st031_0609959C)
// 0609EBF0: the paired launch's last store: the second object's scale from the flyer, the frame popped.
SH2_SAME(0x0609EBF0, st122_0609FE90)
// 0609FDDE, 0609FDF0: R0 = 0, return (the kernel's code).
SH2_SAME(0x0609FDDE, m_0krnl_06016810)
// 0609FDE2: the changed word's bit 0x1000 tested without effect, R0 = 0.
SH2_SAME(0x0609FDE2, vs_060C7E82)
SH2_SAME(0x0609FDF0, m_0krnl_06016810)
// 060A0828: the fifth stage kind's set-up: parameter block 0609388C, scale 1.5.
SH2_SAME(0x060A0828, st151_0609BCDC)
// 060A10EE: R14 popped, then GAME.BIN's action-44 starter by a tail jump.
SH2_SAME(0x060A10EE, st041_0609B0E4)
// 060A1464: PR popped, R0 = 1, return.
SH2_SAME(0x060A1464, vs_0609A86A)
// 060A172C: R14 popped, then GAME.BIN's reactions by a tail jump.
SH2_SAME(0x060A172C, st041_0609B704)
// 060A1830: a word popped into R14, then R14, R13, R12 and PR popped, return.
SH2_SAME(0x060A1830, st043_060A1BC4)
// 060A1974: the held word of actor R14 = 0x0090 when R2 < R3 (signed), else 0x0050; two words, PR and
// R8 to R14 popped, return.
SH2_SAME(0x060A1974, st011_0609BC5C)
// 060A14F6: the special-move selector's end after slot 10's second button: the flag at R14 + R0 from
// R13, R0 = 1, PR, R12, R13 and R14 popped, return.
SH2_SAME(0x060A14F6, st103_060A3F08)
