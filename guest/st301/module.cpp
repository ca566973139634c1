// The stage overlay's descriptor: the file's 36,892 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST301.BIN while the table does
// not know it.
#include "guest/st301/module.h"

#include "funcs.inc"

const sh2_module st301_module = {"ST301.BIN", st301::IMAGE, st301::IMAGE_END - st301::IMAGE, 0, st301_funcs};
