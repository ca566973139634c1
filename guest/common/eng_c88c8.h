// The routines of kinds 060C88C8 and 060C9CF0 that a holder runs in another form than VS.BIN's: the
// move-input check with R13 kept in its frame, the reaction checks with their results sign-extended,
// the move check with its registers of 1 and 0 swapped. R4 = the object; each ends the routine.
#pragma once
#include "runtime/sh2_unit.h"

void eng_c88_commands(sh2_ctx *c, const sh2_reloc *m, const sh2_saves *r13_frame);
void eng_c88_checks(sh2_ctx *c, const sh2_reloc *m, bool sx);
void eng_c88_moves(sh2_ctx *c, const sh2_reloc *m, bool one_in_r11);
