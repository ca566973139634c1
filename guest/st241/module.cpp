// The stage overlay's descriptor: the file's 29,796 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST241.BIN while the table does
// not know it.
#include "guest/st241/module.h"

#include "funcs.inc"

const sh2_module st241_module = {"ST241.BIN", st241::IMAGE, st241::IMAGE_END - st241::IMAGE, 0, st241_funcs};
