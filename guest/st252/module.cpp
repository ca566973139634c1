// The stage overlay's descriptor: the file's 36,308 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST252.BIN while the table does
// not know it.
#include "guest/st252/module.h"

#include "funcs.inc"

const sh2_module st252_module = {"ST252.BIN", st252::IMAGE, st252::IMAGE_END - st252::IMAGE, 0, st252_funcs};
