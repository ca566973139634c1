// The stage overlay's descriptor: the file's 32,004 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST221.BIN while the table does
// not know it.
#include "guest/st221/module.h"

#include "funcs.inc"

const sh2_module st221_module = {"ST221.BIN", st221::IMAGE, st221::IMAGE_END - st221::IMAGE, 0, st221_funcs};
