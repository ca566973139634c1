// The stage overlay's descriptor: the file's 18,948 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST201.BIN while the table does
// not know it.
#include "guest/st201/module.h"

#include "funcs.inc"

const sh2_module st201_module = {"ST201.BIN", st201::IMAGE, st201::IMAGE_END - st201::IMAGE, 0, st201_funcs};
