// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST041.BIN while the table does not know it.
#include "guest/st041/module.h"

#include "funcs.inc"

const sh2_module st041_module = {"ST041.BIN", st041::IMAGE, st041::IMAGE_END - st041::IMAGE, 0, st041_funcs};
