// The stage overlay's descriptor: the file's 28,768 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST231.BIN while the table does
// not know it.
#include "guest/st231/module.h"

#include "funcs.inc"

const sh2_module st231_module = {"ST231.BIN", st231::IMAGE, st231::IMAGE_END - st231::IMAGE, 0, st231_funcs};
