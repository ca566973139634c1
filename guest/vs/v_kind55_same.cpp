// The epilogue of VS.BIN's action starters 221 to 223 of object types 55 and 57 (PR and R14 popped,
// return): the same code as the take-off's end.
#include "runtime/sh2_unit.h"

void vs_0606BCC8(sh2_ctx *c);

SH2_SAME(0x060A637E, vs_0606BCC8)
