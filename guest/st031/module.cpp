// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST031.BIN while the table does not know it.
// The image's size is not fixed here: the wiring takes it, with the hash, from the checked disc's
// ST031.BIN (size 0).
#include "guest/st031/module.h"

#include "funcs.inc"

const sh2_module st031_module = {"ST031.BIN", st031::IMAGE, 0, 0, st031_funcs};
