// The ending module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ENDING.BIN while the table does not know it.
#include "guest/ending/module.h"

#include "funcs.inc"

const sh2_module ending_module = {"ENDING.BIN", ending::IMAGE, ending::IMAGE_END - ending::IMAGE, 0,
                                  ending_funcs};
