// The background projection job's routines, written once for the modules that hold them. GAME.BIN's
// native functions and TVS.BIN's differ in what they leave besides the results: the scratch registers
// of the queueing and the cell writer, the stack locals of the job and of the band streaming, how the
// floor's first line and the source column remainder are divided, and which columns a leftward fill
// writes. A form names those choices; the held bodies run GAME.BIN's, TVS.BIN's rows pass its own.
#pragma once
#include "runtime/sh2_unit.h"

struct eng_bg_form {
    // queueing: R0 = the job, R1 = -1, R2 = the trigger; cell writer: R0, R1, R4, R5, R7 as it leaves them
    bool listed_regs;
    // the job reserves 36 bytes of locals, the band streaming 8 (the first row kept there)
    bool locals;
    // the floor's first line n / 12 by the division routine (else in place)
    bool divide_start;
    // the source column's remainder from the on-chip divider (else in place)
    bool divider_mod;
    // a leftward fill writes the columns entering the window (else as many from the old left edge on)
    bool entering_left;
    // the register pass scales the depth before the depth less H, the floor scales its depth before it
    // projects W there (else the other way round)
    bool scale_first;
};

inline constexpr eng_bg_form ENG_BG_GAME{false, false, false, false, false, false};
inline constexpr eng_bg_form ENG_BG_TVS{true, true, true, true, true, true};

void eng_bg_queue(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form);
void eng_bg_job(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form);
void eng_bg_band(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form);
void eng_bg_cell(sh2_ctx *c, const sh2_reloc *m, const eng_bg_form &form);
