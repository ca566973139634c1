// The stage overlay's descriptor: the file's 16,692 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST102.BIN while the table does
// not know it.
#include "guest/st102/module.h"

#include "funcs.inc"

const sh2_module st102_module = {"ST102.BIN", st102::IMAGE, st102::IMAGE_END - st102::IMAGE, 0, st102_funcs};
