// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST021.BIN while the table does not know it.
#include "guest/st021/module.h"

#include "funcs.inc"

const sh2_module st021_module = {"ST021.BIN", st021::IMAGE, st021::IMAGE_END - st021::IMAGE, 0, st021_funcs};
