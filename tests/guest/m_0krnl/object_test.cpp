// Object records: the default image, the kind setters, the kind dispatcher, the slot pool and the
// slot-chain release.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the kernel's object-record routines by address on a record placed at OBJ and passed in R4,
// then checks memory, registers and the calls made. Stubs replace the handlers that the routines
// call or jump to, so the registers at each call can be read back. kDefaults is the shared
// reference image: the kind setters must give the same 60 bytes with another kind. The ranges
// given to expect_ram_only bound what a routine may change.
constexpr uint32_t OBJ = 0x06070010u;

// The 60 bytes after the defaults, big-endian.
const std::vector<uint8_t> kDefaults = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,  // +0 kind 1, +4 1, +10 -1
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,                          // +12 x, y, +16 scales 256
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x10,                          // +20 .. +26 size 0x0210
    0x00, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0x00, 0x00,                          // +28 prio, +30 -1, +32 0x80
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                          // u32 +36, u32 +40
    0xFF, 0xC0, 0xFF, 0x80, 0x00, 0x40, 0xFF, 0x80,                          // A (-64,-128) B (64,-128)
    0x00, 0x40, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x00,                          // C (64,0) D (-64,0)
};

TEST(ObjectRecord, DefaultsByteForByteAndNothingAround) {
    ASSERT_EQ(kDefaults.size(), 60u);
    guest_fixture f(&m_0krnl_module);
    // Four guard bytes lie on each side of the 60. The 0x77 filling differs from every default
    // byte, so a field the routine fails to store, even one whose default is zero, shows up in the
    // comparison.
    f.put_bytes(OBJ - 4, std::vector<uint8_t>(68, 0x77));
    f.c.r[4] = OBJ;
    f.run(0x06005C04);
    EXPECT_EQ(f.get_bytes(OBJ, 60), kDefaults);
    EXPECT_EQ(f.c.r[4], OBJ) << "R4 unchanged";
    f.expect_ram_only({{OBJ, OBJ + 60}});
}

TEST(ObjectRecord, KindSettersRunTheDefaultsThenSetTheKind) {
    struct {
        uint32_t entry, kind;
    } cases[] = {{0x06005C82, 0}, {0x06005C9A, 2}, {0x06005CB2, 3}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&m_0krnl_module);
        f.c.r[4] = OBJ;
        f.run(t.entry);
        std::vector<uint8_t> want = kDefaults;
        // The kind is a big-endian 16-bit word at +0, so its low byte is index 1; the high byte
        // stays 0.
        want[1] = (uint8_t)t.kind;
        EXPECT_EQ(f.get_bytes(OBJ, 60), want) << gt_hex(t.entry);
        EXPECT_EQ(f.c.r[4], OBJ);
        f.expect_ram_only({{OBJ, OBJ + 60}});
    }
}

TEST(ObjectRecord, KindSetterCallsTheDefaultsThroughTheSlot) {
    guest_fixture f(&m_0krnl_module);
    f.stub(0x06005C04);  // an override there must win (rule: calls go through the slot table)
    f.c.r[4] = OBJ;
    f.run(0x06005C9A);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, 0x06005C04u);
    EXPECT_EQ(f.calls[0].r[4], OBJ);
    EXPECT_EQ(f.get16(OBJ), 2u);
    // The stub stores no defaults, so the setter's own work is just the two bytes of the kind.
    f.expect_ram_only({{OBJ, OBJ + 2}});
}

TEST(ObjectRecord, DispatcherTailJumpsByKind) {
    struct {
        uint32_t kind, target;  // 0 = returns at once
    } cases[] = {{0, k0::F_0600FC9C}, {1, k0::F_0600F0A8}, {2, k0::F_06010690}, {3, k0::F_06010E68}, {4, 0},
                 {0xFFFF, 0}};
    for (auto t : cases) {
        SCOPED_TRACE("kind " + std::to_string(t.kind));
        guest_fixture f(&m_0krnl_module);
        for (uint32_t a : {k0::F_0600FC9C, k0::F_0600F0A8, k0::F_06010690, k0::F_06010E68}) f.stub(a);
        f.put16(OBJ, t.kind);
        f.c.r[4] = OBJ;
        // A PR value of its own shows that the run ends at the dispatcher's caller, whether a
        // handler was jumped to or the kind has none.
        f.c.pr = 0x06071234;
        EXPECT_EQ(f.run(0x06005CCA), 0x06071234u) << "kind " << t.kind;
        if (!t.target) {
            EXPECT_TRUE(f.calls.empty()) << "kind " << t.kind;
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u) << "kind " << t.kind;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(t.target));
        EXPECT_EQ(f.calls[0].r[4], OBJ) << "R4 unchanged";
        EXPECT_EQ(f.calls[0].pr, 0x06071234u) << "PR unchanged: a jump";
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP) << "no frame left";
        f.expect_ram_only({});
    }
}

TEST(ObjectRecord, SlotChainRelease) {
    // Only 0xFFFF means no chain: 0x8005 is negative too, yet it is released and reaches the call
    // as 0xFFFF8005.
    struct {
        uint16_t head;
        bool calls;
        uint32_t r4_seen;
    } cases[] = {{0xFFFF, false, 0}, {0x8005, true, 0xFFFF8005u}, {3, true, 3}};
    for (auto t : cases) {
        SCOPED_TRACE("chain head " + gt_hex(t.head));
        guest_fixture f(&m_0krnl_module);
        // The release leaves other values in R0 and R4.
        f.stub(k0::F_0600F1D4, [](sh2_ctx &x) { x.r[0] = x.r[4] = 0x12345678; });
        f.put16(OBJ + 30, t.head);
        f.c.r[4] = OBJ;
        f.run(0x06005D28);
        EXPECT_EQ(f.calls.size(), t.calls ? 1u : 0u) << t.head;
        if (t.calls) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(t.r4_seen)) << "the head, sign-extended";
            EXPECT_EQ(f.get32(GT_STACK_TOP - 4), SH2_SENTINEL_PR) << "PR saved first";
            // The record's address has to survive on the stack, because the stub overwrites R4
            // while the routine must still return it there.
            EXPECT_EQ(f.get32(GT_STACK_TOP - 8), OBJ) << "then the record";
        }
        EXPECT_EQ(f.get16(OBJ + 30), 0xFFFFu);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFF)) << "R0 = -1 on return";
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(OBJ)) << "R4 = the record on return";
        f.expect_ram_only({{OBJ + 30, OBJ + 32}});
    }
}

TEST(ObjectRecord, SlotPoolDefinition) {
    // The expected counts fit one slot per whole 0x400 bytes, at most 256: 0x20000 / 0x400 is 128,
    // 0x7FC00 / 0x400 is 511 and is cut to 256, and 0x3FF gives 0.
    struct {
        uint32_t lo, hi, count;
    } cases[] = {{0x20000, 0x40000, 128}, {0x0, 0x7FC00, 256}, {0x1000, 0x13FF, 0}};
    for (auto t : cases) {
        SCOPED_TRACE("pool " + gt_hex(t.lo) + ".." + gt_hex(t.hi));
        guest_fixture f(&m_0krnl_module);
        // Nonzero values go in first, so that the zeros read later prove the stores.
        f.put16(k0::POOL_NEXT, 9);
        f.put16(k0::POOL_FREE, 9);
        f.c.r[4] = t.lo;
        f.c.r[5] = t.hi;
        f.run(0x06005BE0);
        EXPECT_EQ(f.get32(k0::POOL_BASE), t.lo);
        EXPECT_EQ(f.get16(k0::POOL_COUNT), t.count) << gt_hex(t.hi);
        EXPECT_EQ(f.get16(k0::POOL_NEXT), 0u);
        EXPECT_EQ(f.get16(k0::POOL_FREE), 0u);
        f.expect_ram_only({{k0::POOL_BASE, k0::POOL_BASE + 8}, {k0::POOL_FREE, k0::POOL_FREE + 2}});
    }
}

}  // namespace
