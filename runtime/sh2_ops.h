// Multi-step arithmetic shared by the interpreter and translated code.
#pragma once
#include "runtime/sh2_types.h"

// One DIV1 Rm,Rn step.
void sh2_div1(sh2_ctx *c, int n, int m);
// One MAC.L @Rm+,@Rn+ step (reads at Rn first, then Rm).
void sh2_mac_l(sh2_ctx *c, int n, int m);
// One MAC.W @Rm+,@Rn+ step.
void sh2_mac_w(sh2_ctx *c, int n, int m);
