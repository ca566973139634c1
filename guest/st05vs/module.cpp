// The stage overlay's descriptor: the file's 34,576 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST05VS.BIN while the table does
// not know it.
#include "guest/st05vs/module.h"

#include "funcs.inc"

const sh2_module st05vs_module = {"ST05VS.BIN", st05vs::IMAGE, st05vs::IMAGE_END - st05vs::IMAGE, 0,
                                  st05vs_funcs};
