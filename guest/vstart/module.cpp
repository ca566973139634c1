// The versus start module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's VSTART.BIN while the table does not know it.
#include "guest/vstart/module.h"

#include "funcs.inc"

const sh2_module vstart_module = {"VSTART.BIN", vst::IMAGE, vst::IMAGE_END - vst::IMAGE, 0, vstart_funcs};
