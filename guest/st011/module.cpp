// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST011.BIN while the table does not know it.
#include "guest/st011/module.h"

#include "funcs.inc"

const sh2_module st011_module = {"ST011.BIN", st011::IMAGE, st011::IMAGE_END - st011::IMAGE, 0, st011_funcs};
