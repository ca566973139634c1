// The publisher logo module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's MOVA.BIN while the table does not know it.
#include "guest/mova/module.h"

#include "funcs.inc"

const sh2_module mova_module = {"MOVA.BIN", mova::IMAGE, mova::IMAGE_END - mova::IMAGE, 0, mova_funcs};
