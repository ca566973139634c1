// The stage overlay's descriptor: the file's 75,532 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST122.BIN while the table does
// not know it.
#include "guest/st122/module.h"

#include "funcs.inc"

const sh2_module st122_module = {"ST122.BIN", st122::IMAGE, st122::IMAGE_END - st122::IMAGE, 0, st122_funcs};
