// The stage overlay's descriptor: the file's 35,124 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST121.BIN while the table does
// not know it.
#include "guest/st121/module.h"

#include "funcs.inc"

const sh2_module st121_module = {"ST121.BIN", st121::IMAGE, st121::IMAGE_END - st121::IMAGE, 0, st121_funcs};
