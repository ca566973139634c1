// The stage overlay's descriptor: the file's 50,228 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST272.BIN while the table does
// not know it.
#include "guest/st272/module.h"

#include "funcs.inc"

const sh2_module st272_module = {"ST272.BIN", st272::IMAGE, st272::IMAGE_END - st272::IMAGE, 0, st272_funcs};
