// The stage overlay's descriptor: the file's 38,912 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST162.BIN while the table does
// not know it.
#include "guest/st162/module.h"

#include "funcs.inc"

const sh2_module st162_module = {"ST162.BIN", st162::IMAGE, st162::IMAGE_END - st162::IMAGE, 0, st162_funcs};
