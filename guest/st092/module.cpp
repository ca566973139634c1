// The stage overlay's descriptor: the file's 45,364 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST092.BIN while the table does
// not know it.
#include "guest/st092/module.h"

#include "funcs.inc"

const sh2_module st092_module = {"ST092.BIN", st092::IMAGE, st092::IMAGE_END - st092::IMAGE, 0, st092_funcs};
