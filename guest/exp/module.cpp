// The experience module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's EXP.BIN while the table does not know it.
#include "guest/exp/module.h"

#include "funcs.inc"

const sh2_module exp_module = {"EXP.BIN", xp::IMAGE, xp::IMAGE_END - xp::IMAGE, 0, exp_funcs};
