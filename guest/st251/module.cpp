// The stage overlay's descriptor: the file's 38,668 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST251.BIN while the table does
// not know it.
#include "guest/st251/module.h"

#include "funcs.inc"

const sh2_module st251_module = {"ST251.BIN", st251::IMAGE, st251::IMAGE_END - st251::IMAGE, 0, st251_funcs};
