// Kind A's action starters and motion modes 26 to 28: the cases the stages holding this fighter share.
#include <gtest/gtest.h>

#include "guest/st071/module.h"
#include "stage/leaper_cases.h"

namespace {

const stage_leaper K{&st071_module,
                     {0x0609A4AE, 0x0609A4E0, 0x0609A51A, 0x0609A562, 0x0609A596, 0x0609A628, 0x0609A672,
                      0x0609A6A6, 0x0609A6DA, 0x0609A708},
                     0x0609A76C,
                     0x0609A7A8,
                     0x0609A924};

TEST(St071KindA, Starters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
TEST(St071KindA, ChargedShotPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}

}  // namespace
