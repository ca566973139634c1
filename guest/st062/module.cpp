// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST062.BIN while the table does not know it.
#include "guest/st062/module.h"

#include "funcs.inc"

const sh2_module st062_module = {"ST062.BIN", st062::IMAGE, st062::IMAGE_END - st062::IMAGE, 0, st062_funcs};
