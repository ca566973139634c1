// The stage overlay's descriptor: the file's 28,724 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST261.BIN while the table does
// not know it.
#include "guest/st261/module.h"

#include "funcs.inc"

const sh2_module st261_module = {"ST261.BIN", st261::IMAGE, st261::IMAGE_END - st261::IMAGE, 0, st261_funcs};
