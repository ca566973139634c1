// The stage overlay's descriptor: the file's 21,920 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST292.BIN while the table does
// not know it.
#include "guest/st292/module.h"

#include "funcs.inc"

const sh2_module st292_module = {"ST292.BIN", st292::IMAGE, st292::IMAGE_END - st292::IMAGE, 0, st292_funcs};
