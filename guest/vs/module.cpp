// The versus module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's VS.BIN while the table does not know it.
#include "guest/vs/module.h"

#include "funcs.inc"

const sh2_module vs_module = {"VS.BIN", vs::IMAGE, vs::IMAGE_END - vs::IMAGE, 0, vs_funcs};
