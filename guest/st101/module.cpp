// The stage overlay's descriptor: the file's 39,528 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST101.BIN while the table does
// not know it.
#include "guest/st101/module.h"

#include "funcs.inc"

const sh2_module st101_module = {"ST101.BIN", st101::IMAGE, st101::IMAGE_END - st101::IMAGE, 0, st101_funcs};
