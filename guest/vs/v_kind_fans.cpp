// Kind 8820's mode 37, the fan of one to seven objects at frame 3: the shared fan routine
// (guest/common/eng_fans.cpp) with this module's row. Unlike the sixth kind's fan in GAME.BIN, the
// objects' accelerations grow with the attribute byte +268 (0x4000 + 512 per unit).
#include "guest/common/eng.h"
#include "guest/common/eng_fans.h"
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

namespace {

const eng_fan_kind FAN_0608CB0C{3,
                                2,
                                true,
                                0x2C00,
                                0x4200,
                                0,
                                {0x0608CB9Au, 0x0608CBA2u, 0x0608CBAAu, 0x0608CBB6u, 0x0608CBC6u, 0x0608CBCEu,
                                 0x0608CBD6u, 0x0608CBDEu, 0x0608CBE6u, 0x0608CC28u, 0x0608CC5Cu, 0x0608CD1Eu,
                                 0x0608CD24u, 0x0608CD78u}};

}  // namespace

SH2_ENTRY void vs_0608CB0C(sh2_ctx *c) {
    eng_fan(c, &vs_reloc, FAN_0608CB0C);
}
