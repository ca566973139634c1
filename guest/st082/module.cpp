// The stage overlay's descriptor. Its size and hash stay 0 here: the wiring takes the size from the
// checked disc's ST082.BIN, and the hash from the disc-facts table or from that file while the table does
// not know it. IMAGE_END only bounds the addresses the routines name.
#include "guest/st082/module.h"

#include "funcs.inc"

const sh2_module st082_module = {"ST082.BIN", st082::IMAGE, 0, 0, st082_funcs};
