// The stage overlay's descriptor: the file's 36,032 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST212.BIN while the table does
// not know it.
#include "guest/st212/module.h"

#include "funcs.inc"

const sh2_module st212_module = {"ST212.BIN", st212::IMAGE, st212::IMAGE_END - st212::IMAGE, 0, st212_funcs};
