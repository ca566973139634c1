// The stage overlay's descriptor: the file's 41,208 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST12VS.BIN while the table does
// not know it.
#include "guest/st12vs/module.h"

#include "funcs.inc"

const sh2_module st12vs_module = {"ST12VS.BIN", st12vs::IMAGE, st12vs::IMAGE_END - st12vs::IMAGE, 0,
                                  st12vs_funcs};
