// The stage overlay's descriptor: the file's 45,896 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST281.BIN while the table does
// not know it.
#include "guest/st281/module.h"

#include "funcs.inc"

const sh2_module st281_module = {"ST281.BIN", st281::IMAGE, st281::IMAGE_END - st281::IMAGE, 0, st281_funcs};
