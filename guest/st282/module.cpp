// The stage overlay's descriptor: the file's 21,668 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST282.BIN while the table does
// not know it.
#include "guest/st282/module.h"

#include "funcs.inc"

const sh2_module st282_module = {"ST282.BIN", st282::IMAGE, st282::IMAGE_END - st282::IMAGE, 0, st282_funcs};
