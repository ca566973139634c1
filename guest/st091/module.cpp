// The stage overlay's descriptor: the file's 45,252 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST091.BIN while the table does
// not know it.
#include "guest/st091/module.h"

#include "funcs.inc"

const sh2_module st091_module = {"ST091.BIN", st091::IMAGE, st091::IMAGE_END - st091::IMAGE, 0, st091_funcs};
