// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST012.BIN while the table does not know it.
#include "guest/st012/module.h"

#include "funcs.inc"

const sh2_module st012_module = {"ST012.BIN", st012::IMAGE, st012::IMAGE_END - st012::IMAGE, 0, st012_funcs};
