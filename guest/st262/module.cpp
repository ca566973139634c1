// The stage overlay's descriptor: the file's 20,708 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST262.BIN while the table does
// not know it.
#include "guest/st262/module.h"

#include "funcs.inc"

const sh2_module st262_module = {"ST262.BIN", st262::IMAGE, st262::IMAGE_END - st262::IMAGE, 0, st262_funcs};
