// The stage overlay's descriptor: the file's 20,164 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST232.BIN while the table does
// not know it.
#include "guest/st232/module.h"

#include "funcs.inc"

const sh2_module st232_module = {"ST232.BIN", st232::IMAGE, st232::IMAGE_END - st232::IMAGE, 0, st232_funcs};
