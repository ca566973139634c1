// The stage overlay's descriptor: the file's 23,552 bytes from 0x06098000. Its hash stays 0 here: the
// wiring takes it from the disc-facts table, or from the checked disc's ST151.BIN while the table does
// not know it.
#include "guest/st151/module.h"

#include "funcs.inc"

const sh2_module st151_module = {"ST151.BIN", st151::IMAGE, st151::IMAGE_END - st151::IMAGE, 0, st151_funcs};
// ST181.BIN: the same size and addresses, its own name and hash, the table this folder generates for it.
const sh2_module st181_module = {"ST181.BIN", st151::IMAGE, st151::IMAGE_END - st151::IMAGE, 0, st181_funcs};
