// Two exits of fighter kind A's per-frame steps that other modules have at their own addresses: the
// motion step's PR and R14 popped and the return, and the reaction step's R14 popped with GAME.BIN's
// reaction dispatch entered by a jump.
#include "runtime/sh2_unit.h"

void vs_0606BCC8(sh2_ctx *c);
void st041_0609B704(sh2_ctx *c);

SH2_SAME(0x0609B8CA, vs_0606BCC8)
SH2_SAME(0x0609B92A, st041_0609B704)
