// The stage overlay's descriptor: the file's 40,376 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST183.BIN while the table does
// not know it.
#include "guest/st183/module.h"

#include "funcs.inc"

const sh2_module st183_module = {"ST183.BIN", st183::IMAGE, st183::IMAGE_END - st183::IMAGE, 0, st183_funcs};
