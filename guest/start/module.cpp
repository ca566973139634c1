// The character selection module's descriptor. Its hash stays 0 here: the wiring takes it from the
// disc-facts table, or from the checked disc's START.BIN while the table does not know it.
#include "guest/start/module.h"

#include "funcs.inc"

const sh2_module start_module = {"START.BIN", start::IMAGE, start::IMAGE_END - start::IMAGE, 0, start_funcs};
