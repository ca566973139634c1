// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST042.BIN while the table does not know it.
#include "guest/st042/module.h"

#include "funcs.inc"

const sh2_module st042_module = {"ST042.BIN", st042::IMAGE, st042::IMAGE_END - st042::IMAGE, 0, st042_funcs};
