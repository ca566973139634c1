// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST071.BIN while the table does not know it.
#include "guest/st071/module.h"

#include "funcs.inc"

const sh2_module st071_module = {"ST071.BIN", st071::IMAGE, st071::IMAGE_END - st071::IMAGE, 0, st071_funcs};
