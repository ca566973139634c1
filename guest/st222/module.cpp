// The stage overlay's descriptor: the file's 65,836 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST222.BIN while the table does
// not know it.
#include "guest/st222/module.h"

#include "funcs.inc"

const sh2_module st222_module = {"ST222.BIN", st222::IMAGE, st222::IMAGE_END - st222::IMAGE, 0, st222_funcs};
