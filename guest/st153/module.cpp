// The stage overlay's descriptor: the file's 37,444 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST153.BIN while the table does
// not know it.
#include "guest/st153/module.h"

#include "funcs.inc"

const sh2_module st153_module = {"ST153.BIN", st153::IMAGE, st153::IMAGE_END - st153::IMAGE, 0, st153_funcs};
