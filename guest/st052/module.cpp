// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST052.BIN while the table does not know it.
#include "guest/st052/module.h"

#include "funcs.inc"

const sh2_module st052_module = {"ST052.BIN", st052::IMAGE, st052::IMAGE_END - st052::IMAGE, 0, st052_funcs};
