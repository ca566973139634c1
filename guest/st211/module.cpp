// The stage overlay's descriptor: the file's 32,564 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST211.BIN while the table does
// not know it.
#include "guest/st211/module.h"

#include "funcs.inc"

const sh2_module st211_module = {"ST211.BIN", st211::IMAGE, st211::IMAGE_END - st211::IMAGE, 0, st211_funcs};
