// The stage overlay's descriptor: the file's 50,068 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST242.BIN while the table does
// not know it.
#include "guest/st242/module.h"

#include "funcs.inc"

const sh2_module st242_module = {"ST242.BIN", st242::IMAGE, st242::IMAGE_END - st242::IMAGE, 0, st242_funcs};
