// The stage overlay's descriptor: the file's 65,788 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST271.BIN while the table does
// not know it.
#include "guest/st271/module.h"

#include "funcs.inc"

const sh2_module st271_module = {"ST271.BIN", st271::IMAGE, st271::IMAGE_END - st271::IMAGE, 0, st271_funcs};
