// The stage overlay's descriptor: the file's 31,848 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST152.BIN while the table does
// not know it.
#include "guest/st152/module.h"

#include "funcs.inc"

const sh2_module st152_module = {"ST152.BIN", st152::IMAGE, st152::IMAGE_END - st152::IMAGE, 0, st152_funcs};
// ST182.BIN: the same entry addresses, 156 bytes longer, its own name and hash, the table this folder
// generates for it.
const sh2_module st182_module = {"ST182.BIN", st152::IMAGE, st152::IMAGE_END - st152::IMAGE + 0x9C, 0,
                                 st182_funcs};
// ST221.BIN: ST182.BIN's code at the same addresses, its size (32,004 bytes), its own name and hash, the
// table this folder generates for it.
const sh2_module st221_module = {"ST221.BIN", st152::IMAGE, st152::IMAGE_END - st152::IMAGE + 0x9C, 0,
                                 st221_funcs};
