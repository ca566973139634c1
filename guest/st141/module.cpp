// The stage overlay's descriptor: the file's 41,764 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST141.BIN while the table does
// not know it.
#include "guest/st141/module.h"

#include "funcs.inc"

const sh2_module st141_module = {"ST141.BIN", st141::IMAGE, st141::IMAGE_END - st141::IMAGE, 0, st141_funcs};
