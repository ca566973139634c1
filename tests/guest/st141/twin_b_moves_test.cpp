// Twin fighter B's starters, held from ST101.BIN's fighter kind A once more, each at its own distance;
// twin B has no idle starters of actions 11 and 64.
#include <gtest/gtest.h>

#include "guest/st141/module.h"
#include "stage/st101_kind_a_moves_cases.h"

TEST(St141TwinBMoves, Starters) {
    st101_kind_a_moves_cases::starters_at(&st141_module, [](uint32_t model) -> uint32_t {
        switch (model) {
        case 0x0609965A: return 0x0609B162;
        case 0x06099690: return 0x0609B198;
        case 0x060996CA: return 0x0609B1D2;
        case 0x06099754: return 0x0609B204;
        case 0x060997B4: return 0x0609B238;
        case 0x060997EC: return 0x0609B2A8;
        case 0x06099824: return 0x0609B2E0;
        case 0x06099862: return 0x0609B31E;
        default: return 0;
        }
    });
}
