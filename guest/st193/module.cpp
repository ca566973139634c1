// The stage overlay's descriptor: the file's 39,056 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST193.BIN while the table does
// not know it.
#include "guest/st193/module.h"

#include "funcs.inc"

const sh2_module st193_module = {"ST193.BIN", st193::IMAGE, st193::IMAGE_END - st193::IMAGE, 0, st193_funcs};
