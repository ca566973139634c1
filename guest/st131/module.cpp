// The stage overlay's descriptor: the file's 35,160 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST131.BIN while the table does
// not know it.
#include "guest/st131/module.h"

#include "funcs.inc"

const sh2_module st131_module = {"ST131.BIN", st131::IMAGE, st131::IMAGE_END - st131::IMAGE, 0, st131_funcs};
