// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST013.BIN while the table does not know it.
#include "guest/st013/module.h"

#include "funcs.inc"

const sh2_module st013_module = {"ST013.BIN", st013::IMAGE, st013::IMAGE_END - st013::IMAGE, 0, st013_funcs};
