// VS.BIN's rows for the tails of held engine bodies that are plain leaves of guest/common/leaf.cpp: the
// body calls its tail, and the stages that have the tail at their own addresses alias the same leaf.
#include "runtime/sh2_unit.h"

SH2_SAME(0x06092A9C, vs_06092A9C)  // kind 8BA0: R14 popped, return
SH2_SAME(0x060A0D84, vs_060A0D84)  // kind 9FAB8 controller: PR, R11 to R14 popped, return
SH2_SAME(0x0606BCC8, vs_0606BCC8)  // jump take-off end: PR and R14 popped
SH2_SAME(0x0606C25C, vs_0606C25C)  // action setter's last store: byte R14 + R0 = R3, PR and R14 popped
SH2_SAME(0x0606C4EC, vs_0606C4EC)  // light reaction end: the push, its brake, PR and R14 popped
SH2_SAME(0x0606C8B4, vs_0606C8B4)  // knock-back's last store, PR and R14 popped
SH2_SAME(0x0606D044, vs_0606D044)  // fixed reaction end: two stores, PR and R14 popped
SH2_SAME(0x06099AD2, vs_06099AD2)  // kind 8C60's ray modes: R12-R14 popped, the routine at R3
SH2_SAME(0x0609AE5E, vs_0609AE5E)  // the controller task's free: R12-R14 popped
SH2_SAME(0x0609BFE2, vs_0609BFE2)  // kind 9B480's bolt exit: PR and R8-R14 popped
SH2_SAME(0x0609DF8E, vs_0609DF8E)  // kind 9B480's flight exit: R14, then PR and R14 popped
SH2_SAME(0x060A0CF8, vs_060A0CF8)  // kind 9FAB8's re-run byte cleared, PR and R14 popped
SH2_SAME(0x060A148C, vs_060A148C)  // kind 1424's starter end: the carried speed, PR and R14 popped
SH2_SAME(0x060A6002, vs_060A6002)  // kind 55 starter's tail: R4 = R14, R14 popped, the routine at R3
SH2_SAME(0x0609D480, vs_0609D480)  // kind 9B480's held modes: R13 and R14 popped, the routine at R3
SH2_SAME(0x0609CE54, vs_0609CE54)  // kind 9B480's paired bursts: MACL, PR, R12-R14 popped, return
SH2_SAME(0x06093E4C, vs_06093E4C)  // kind 8A20's command groups: R0 = 1, the frame popped
SH2_SAME(0x06089D50, vs_06089D50)  // a kind's command check: R0 = 1, the frame popped
SH2_SAME(0x060A0A28, vs_060A0A28)  // kind 9FAB8's sequence exit: R0 = 1, the frame popped
SH2_SAME(0x060A1F7E, vs_060A1F7E)  // kind 1424's ray mode exit
SH2_SAME(0x0609390C, vs_0609390C)  // kind 8BA0's slot steps exit
SH2_SAME(0x060A1724, vs_060A1724)  // kind 1424's paid starter end: the stance, PR and R14 popped
SH2_SAME(0x0609B87A, vs_0609B87A)  // kind 9B480's starter 216/39 end: +212 = 0, PR and R14 popped
SH2_SAME(0x0609B90E, vs_0609B90E)  // kind 9B480's starter 218/40 end: +136, +212, PR and R14 popped
