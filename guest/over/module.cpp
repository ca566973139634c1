// The continue-screen module's descriptor. Its hash stays 0 here: the wiring takes it from the
// disc-facts table, or from the checked disc's OVER.BIN while the table does not know it.
#include "guest/over/module.h"

#include "funcs.inc"

const sh2_module over_module = {"OVER.BIN", over::IMAGE, over::IMAGE_END - over::IMAGE, 0, over_funcs};
