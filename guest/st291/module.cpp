// The stage overlay's descriptor: the file's 39,888 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST291.BIN while the table does
// not know it.
#include "guest/st291/module.h"

#include "funcs.inc"

const sh2_module st291_module = {"ST291.BIN", st291::IMAGE, st291::IMAGE_END - st291::IMAGE, 0, st291_funcs};
