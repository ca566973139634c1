// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST043.BIN while the table does not know it.
#include "guest/st043/module.h"

#include "funcs.inc"

const sh2_module st043_module = {"ST043.BIN", st043::IMAGE, st043::IMAGE_END - st043::IMAGE, 0, st043_funcs};
