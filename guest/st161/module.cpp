// The stage overlay's descriptor: the file's 28,396 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST161.BIN while the table does
// not know it.
#include "guest/st161/module.h"

#include "funcs.inc"

const sh2_module st161_module = {"ST161.BIN", st161::IMAGE, st161::IMAGE_END - st161::IMAGE, 0, st161_funcs};
