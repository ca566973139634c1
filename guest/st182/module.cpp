// The stage overlay's descriptor: the file's 32,004 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST182.BIN while the table does
// not know it.
#include "guest/st182/module.h"

#include "funcs.inc"

const sh2_module st182_module = {"ST182.BIN", st182::IMAGE, st182::IMAGE_END - st182::IMAGE, 0, st182_funcs};
