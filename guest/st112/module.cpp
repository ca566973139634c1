// The stage overlay's descriptor: the file's 79,840 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST112.BIN while the table does
// not know it.
#include "guest/st112/module.h"

#include "funcs.inc"

const sh2_module st112_module = {"ST112.BIN", st112::IMAGE, st112::IMAGE_END - st112::IMAGE, 0, st112_funcs};
