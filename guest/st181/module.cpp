// The stage overlay's descriptor: the file's 23,552 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST181.BIN while the table does
// not know it.
#include "guest/st181/module.h"

#include "funcs.inc"

const sh2_module st181_module = {"ST181.BIN", st181::IMAGE, st181::IMAGE_END - st181::IMAGE, 0, st181_funcs};
