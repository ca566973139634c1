// The stage overlay's descriptor: the file's 84,832 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST103.BIN while the table does
// not know it.
#include "guest/st103/module.h"

#include "funcs.inc"

const sh2_module st103_module = {"ST103.BIN", st103::IMAGE, st103::IMAGE_END - st103::IMAGE, 0, st103_funcs};
