// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST03VS.BIN while the table does not know it.
// The image's size is not fixed here: the wiring takes it, with the hash, from the checked disc's
// ST03VS.BIN (size 0).
#include "guest/st03vs/module.h"

#include "funcs.inc"

const sh2_module st03vs_module = {"ST03VS.BIN", st03vs::IMAGE, 0, 0, st03vs_funcs};
