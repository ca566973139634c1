// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST032.BIN while the table does not know it.
#include "guest/st032/module.h"

#include "funcs.inc"

const sh2_module st032_module = {"ST032.BIN", st032::IMAGE, st032::IMAGE_END - st032::IMAGE, 0, st032_funcs};
