// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST081.BIN while the table does not know it.
#include "guest/st081/module.h"

#include "funcs.inc"

const sh2_module st081_module = {"ST081.BIN", st081::IMAGE, st081::IMAGE_END - st081::IMAGE, 0, st081_funcs};
