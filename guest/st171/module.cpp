// The stage overlay's descriptor: the file's 47,356 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST171.BIN while the table does
// not know it.
#include "guest/st171/module.h"

#include "funcs.inc"

const sh2_module st171_module = {"ST171.BIN", st171::IMAGE, st171::IMAGE_END - st171::IMAGE, 0, st171_funcs};
