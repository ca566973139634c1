// A second build of the interpreter that counts the guest instructions it executes, so that the
// benchmark can turn run times into guest instructions per second.
#define SH2_INTERP_COUNTED
#include "runtime/sh2_interp.cpp"
