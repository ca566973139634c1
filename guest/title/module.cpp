// The title screen module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's TITLE.BIN while the table does not know it.
#include "guest/title/module.h"

#include "funcs.inc"

const sh2_module title_module = {"TITLE.BIN", title::IMAGE, title::IMAGE_END - title::IMAGE, 0, title_funcs};
