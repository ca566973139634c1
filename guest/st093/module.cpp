// The stage overlay's descriptor. Its size and hash stay 0 here: the wiring takes the size from the
// checked disc's ST093.BIN, and the hash from the disc-facts table or from that file while the table does
// not know it. IMAGE_END only bounds the addresses the routines name.
#include "guest/st093/module.h"

#include "funcs.inc"

const sh2_module st093_module = {"ST093.BIN", st093::IMAGE, 0, 0, st093_funcs};
