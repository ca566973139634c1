// The rows whose code other modules hold: the kind set-ups give their parameter blocks and scales, the
// empty routine changes nothing.
#include <gtest/gtest.h>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St272SharedRows, KindSetUps) {
    // One row for each set-up, with the parameter block and scale it must leave.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t kind;
        uint32_t params;  // 0: left as it was
        uint16_t scale;
    };
    // A scale of 0x100 is 1.0 and 0x180 is 1.5. The routine for case 598 looks at the kind: 55 and
    // 57 each have their own block, while 56 changes neither field.
    const row rows[] = {
        {"case 296", st272::F_0609F520, 0, 0x0609370C, 0x100},
        {"case 558, scale 1.5", st272::F_060A0C20, 0, 0x06093BCC, 0x180},
        {"case 738", st272::F_060A292C, 0, 0x0609420C, 0x100},
        {"case 748", st272::F_060A293A, 0, 0x060941CC, 0x100},
        {"case 872", st272::F_060A2C80, 0, 0x0609418C, 0x100},
        {"case 598, kind 55", st272::F_0609A08C, 55, 0x06093CCC, 0x100},
        {"case 598, kind 57", st272::F_0609A08C, 57, 0x06093D0C, 0x100},
        {"case 598, kind 56: unchanged", st272::F_0609A08C, 56, 0, 0x0077},
        {"the empty routine", st272::F_060A2C7C, 0, 0, 0x0077},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::KIND, w.kind);
        // Neither marker is a value that a set-up stores, so a field left alone can be told from
        // one that was written.
        f.put32(A + act::PARAMS, 0x11223344);
        f.put16(A + act::SCALE, 0x0077);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params ? w.params : 0x11223344u));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
        // Beyond the two expected fields nothing in memory may change, which also holds the empty
        // routine to its name.
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

}  // namespace
