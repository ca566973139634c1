// ST232.BIN's rows that are other modules' code: shared epilogues and tails, the stage character's
// set-up, movement check and motion modes 27 and 28, and two endings of its computer control.
#include "runtime/sh2_unit.h"

// 060993DA: the actor routine's epilogue: MACL, PR and R8 to R14 popped, return.
SH2_SAME(0x060993DA, vs_0606A50A)
// 06099A90: the character's set-up: its parameter block, scale 1.0.
SH2_SAME(0x06099A90, st171_0609F410)
// 0609A166: motion mode 27, the leaps 216 and 217 with their landing effects.
SH2_SAME(0x0609A166, st183_0609C78A)
// 0609A26C: motion mode 28, the steered dashes 218 and 219.
SH2_SAME(0x0609A26C, st171_0609FBEC)
// 0609B1C6: the movement check.
SH2_SAME(0x0609B1C6, st012_0609A81E)
// 0609B526: R14 popped, return (R0 kept).
SH2_SAME(0x0609B526, vs_06092A9C)
// 0609B6A8: R0 = 1, 12 bytes of locals dropped, PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609B6A8, vs_06093E4C)
// 0609B7B2: the command set's result 0: R0 = 0, 12 bytes of locals dropped, PR, R12, R13 and R14 popped.
SH2_SAME(0x0609B7B2, st111_0609B92A)
// 0609B866: the command subset's result 1: R0 = 1, its word dropped, PR, R12, R13 and R14 popped.
SH2_SAME(0x0609B866, st232_0609B866)
// 0609B8B6: the command subset's result 0: R0 = 0, its word dropped, PR, R12, R13 and R14 popped.
SH2_SAME(0x0609B8B6, st161_0609BBBA)
// 0609B9DC: the motion dispatch's last store: byte R14 + R0 = R3, PR and R14 popped, return.
SH2_SAME(0x0609B9DC, vs_0606C25C)
// 0609BADC: a control task's state = R4, PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609BADC, st032_060A53EE)
// 0609BB1C: a control task's working ending: R4 = the record, the frame popped, the guard reaction.
SH2_SAME(0x0609BB1C, st03vs_0609BB1C)
