// The stage overlay's descriptor: the file's 32,428 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST051.BIN while the table does
// not know it.
#include "guest/st051/module.h"

#include "funcs.inc"

const sh2_module st051_module = {"ST051.BIN", st051::IMAGE, st051::IMAGE_END - st051::IMAGE, 0, st051_funcs};
