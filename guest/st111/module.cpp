// The stage overlay's descriptor: the file's 28,528 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST111.BIN while the table does
// not know it.
#include "guest/st111/module.h"

#include "funcs.inc"

const sh2_module st111_module = {"ST111.BIN", st111::IMAGE, st111::IMAGE_END - st111::IMAGE, 0, st111_funcs};
