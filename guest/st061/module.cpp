// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST061.BIN while the table does not know it.
#include "guest/st061/module.h"

#include "funcs.inc"

const sh2_module st061_module = {"ST061.BIN", st061::IMAGE, st061::IMAGE_END - st061::IMAGE, 0, st061_funcs};
