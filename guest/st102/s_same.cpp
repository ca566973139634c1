// Routines of the stage's scene script and its special fighter that are other modules' code at other
// addresses and reach no address of this image.
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099866, vs_060A13EE)       // the scene script's epilogue: R8 to R14 popped, return
SH2_SAME(0x06099BCA, st041_06099770)    // a setter's last stores (the floor into the height), PR, R14
SH2_SAME(0x06099EC8, st012_0609B998)    // the special fighter: motion mode 26's end test
SH2_SAME(0x06099F08, st013_0609AE6C)    // the special fighter: motion mode 27, the slide
SH2_SAME(0x0609A860, st042_0609D8A0)    // the special fighter: the basic moves' stop, R14 popped
SH2_SAME(0x0609ABDE, m_0krnl_06016810)  // R0 = 0
