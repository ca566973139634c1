// The intro module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's DEMO.BIN while the table does not know it.
#include "guest/demo/module.h"

#include "funcs.inc"

const sh2_module demo_module = {"DEMO.BIN", demo::IMAGE, demo::IMAGE_END - demo::IMAGE, 0, demo_funcs};
