// The start-up, resource and package loaders under VS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the loaders that bring files into memory and record where their parts lie. They share one
// kernel load call, which takes a name in R4 and a destination in R5 and returns a size in R0; its
// stub loads nothing by itself, so each test supplies the file contents its loader reads. Offsets
// found in a file are turned into addresses and stored in the object type records, or used as
// sources for colours and plane data. The size returned by one load can decide where the next one
// goes.
constexpr uint32_t P = 0x00258000, FILE_AT = 0x060C0000;

// A set is four longwords, hence the stride of 16 bytes.
uint32_t set(uint32_t n) {
    return vs::OBJ_TYPE_RECORDS + 16 * n;
}

// Slot 0 means absent for the second and third sets. A skipped set still uses up its four offsets:
// with slots 5, 0 and 12, set 12 starts at the ninth word, giving FILE_AT + 0x900.
TEST(VsLoaders, Register) {
    struct {
        const char *name;
        uint32_t s1, s2, s3;
        std::vector<uint32_t> written;  // sets written, in order
    } rows[] = {
        {"first slot only", 5, 0, 0, {5}},
        {"three slots", 5, 9, 12, {5, 9, 12}},
        {"third without second", 5, 0, 12, {5, 12}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t k = 0; k < 12; ++k) f.put32(FILE_AT + 4 * k, 0x100 * (k + 1));
        // Covers sets 0 to 15, so a write to a set outside the row, set 0 included, would alter
        // the pattern and fail the range check.
        f.fill(vs::OBJ_TYPE_RECORDS, vs::OBJ_TYPE_RECORDS + 16 * 16, 0xEE);
        f.c.r[4] = FILE_AT;
        f.c.r[5] = r.s1;
        f.c.r[6] = r.s2;
        f.c.r[7] = r.s3;
        f.run(vs::F_060605CA);
        std::vector<ram_range> ranges;
        const uint32_t slots[3] = {r.s1, r.s2, r.s3};
        for (uint32_t g = 0; g < 3; ++g) {
            if (g && slots[g] == 0) continue;
            for (uint32_t i = 0; i < 4; ++i)
                EXPECT_EQ(f.get32(set(slots[g]) + 4 * i), FILE_AT + 0x100 * (4 * g + i + 1));
            ranges.push_back({set(slots[g]), set(slots[g]) + 16});
        }
        f.expect_ram_only(ranges);
    }
}

TEST(VsLoaders, ResourceVariant) {
    for (uint32_t variant : {0u, 1u}) {
        SCOPED_TRACE(variant);
        guest_fixture f(&vs_module);
        // Names come in pairs per resource, so resource 3 with variant 1 reads entry 2 * 3 + 1 =
        // 7. The slot record, 14 bytes long, is chosen by the resource alone, and both variants
        // register into the same sets.
        f.put32(vs::RESOURCE_NAMES + 4 * (2 * 3 + variant), 0x060D9000 + variant);
        f.put16(vs::RESOURCE_SLOTS + 14 * 3 + 2, 20);
        f.put16(vs::RESOURCE_SLOTS + 14 * 3 + 6, 21);
        f.put16(vs::RESOURCE_SLOTS + 14 * 3 + 10, 0);
        uint32_t name = 0;
        f.stub(k0::F_06009124, [&](sh2_ctx &c) {
            name = c.r[4];
            c.r[0] = 0x400;
        });
        f.stub(vs::F_060605CA, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], FILE_AT);
            EXPECT_EQ(c.r[5], 20u);
            EXPECT_EQ(c.r[6], 21u);
            EXPECT_EQ(c.r[7], 0u);
        });
        f.c.r[4] = FILE_AT;
        f.c.r[5] = variant;
        f.c.r[6] = 3;
        f.run(vs::F_06060674);
        EXPECT_EQ(name, 0x060D9000 + variant);
        // The result is the first address past the loaded file, destination plus size, which lets
        // a caller place the next file there.
        EXPECT_EQ(f.c.r[0], FILE_AT + 0x400);
    }
}

TEST(VsLoaders, SpriteSetEndsAtTheStartUpSprites) {
    guest_fixture f(&vs_module);
    // With 0 returned here the file lands exactly at 0x25C48000, the address StartUpFiles expects
    // for its third file.
    f.stub_ret(k0::F_060090D2, 0);
    uint32_t dest = 0;
    f.stub(k0::F_06009124, [&](sh2_ctx &c) { dest = c.r[5]; });
    f.stub(vs::F_06064424);
    // The loader fills the other three longwords of set 88; this value shows that it leaves +8 as
    // it was.
    f.put32(set(88) + 8, 0x12345678);
    f.c.r[4] = 0x060D9000;
    f.c.r[5] = 0x060D1000;
    f.c.r[6] = 0x060D2000;
    f.run(vs::F_060602BA);
    EXPECT_EQ(dest, 0x25C48000u);
    EXPECT_EQ(f.get32(set(88) + 4), 0x25C48000u);
    EXPECT_EQ(f.get32(set(88) + 0), 0x060D1000u);
    EXPECT_EQ(f.get32(set(88) + 8), 0x12345678u) << "+8 unchanged";
    EXPECT_EQ(f.get32(set(88) + 12), 0x060D2000u);
    const call_rec &last = f.calls.back();
    EXPECT_EQ(last.addr, vs::F_06064424);
    EXPECT_EQ(last.r[4], 0x060D2000u);
    EXPECT_EQ(last.r[5], 0x700u);
    EXPECT_EQ(last.r[6], 0xFFu);
}

// The colour entry of the third plane's colours, by the three loaders.
TEST(VsLoaders, ThirdPlaneColours) {
    // The third block of colours starts at entry 768 when the third plane's address is 0x25E40000
    // or higher, and at 256 below that. The comparison is signed, so 0x80000000 counts as negative
    // and gives 256.
    struct {
        const char *name;
        uint32_t entry, third;
        uint32_t expected;
    } rows[] = {
        {"three planes, at 0x25E40000", vs::F_06060324, 0x25E40000, 768},
        {"three planes, below", vs::F_06060324, 0x25E3FF00, 256},
        {"three planes, signed compare", vs::F_06060324, 0x80000000, 256},
        {"colours only, at 0x25E40000", vs::F_060603E8, 0x25E40000, 768},
        {"paired blocks, below", vs::F_06060446, 0x25E20000, 256},
        {"paired blocks, above", vs::F_06060446, 0x25E60000, 768},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The package's offset table is written in advance because the stubbed load puts nothing
        // at P. Distinct values keep the fifteen parts apart.
        for (uint32_t e = 0; e < 15; ++e) f.put32(P + 4 * e, 0x100 * e);
        std::vector<uint32_t> colours, copies;
        f.stub(k0::F_06009124);
        f.stub(vs::F_06064424, [&](sh2_ctx &c) { colours.push_back(c.r[5]); });
        f.stub(vs::F_060602F8, [&](sh2_ctx &c) { copies.push_back(c.r[4]); });
        f.c.r[4] = 0x060D9000;
        f.c.r[5] = 0x060D9100;
        f.c.r[6] = r.third;
        // This loader receives two block offsets in registers, in units of 0x100 bytes: 0x1A0
        // leads to 0x25E00000 + 0x1A000, and 0xE0 to 0x25E40000 + 0xE000. The third plane's
        // address therefore moves to the stack.
        if (r.entry == vs::F_06060446) {
            f.c.r[6] = 0x1A0;
            f.c.r[7] = 0xE0;
            // Pushed last argument first, which leaves C1 at the lower address, where the first
            // stack argument is expected.
            f.push_arg(0x25E70000);  // C2
            f.push_arg(r.third);     // C1
        }
        f.run(r.entry);
        EXPECT_EQ(colours, (std::vector<uint32_t>{0, 512, r.expected}));
        if (r.entry == vs::F_06060446) {
            EXPECT_EQ(copies, (std::vector<uint32_t>{0x25E00000, 0x25E1A000, 0x25E40000, r.third, 0x25E4E000,
                                                     0x25E70000}));
        }
        // The second file, named in R5, must be the final load, after the package's colours and
        // planes have been handled.
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, k0::F_06009124);
        EXPECT_EQ(last.r[4], 0x060D9100u);
        EXPECT_EQ(last.r[5], 0x060F0000u);
    }
}

TEST(VsLoaders, StartUpFiles) {
    guest_fixture f(&vs_module);
    // The second file follows the first directly, so its address comes from the 0x1000 the stub
    // returns as the first file's size.
    const uint32_t second = 0x060F8000 + 0x1000;
    std::vector<uint32_t> dests;
    // Writes each file's header at the moment of its load, as a real load would. The longword at
    // +8 of the first file is used as it stands for the copy source, while the second file's words
    // are offsets from its own start.
    f.stub(k0::F_06009124, [&](sh2_ctx &c) {
        dests.push_back(c.r[5]);
        if (c.r[5] == 0x060F8000) f.put32(0x060F8008, 0x060F8100);
        if (c.r[5] == second)
            for (uint32_t k = 0; k < 7; ++k) f.put32(second + 4 * k, 0x20 * (k + 1));
        c.r[0] = c.r[5] == 0x060F8000 ? 0x1000 : 0x2000;
    });
    f.stub(k0::F_06009908, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x25C1A800u);
        EXPECT_EQ(c.r[5], 0x060F8100u);
        EXPECT_EQ(c.r[6], 768u);
    });
    f.run(vs::F_06060524);
    EXPECT_EQ(dests, (std::vector<uint32_t>{0x060F8000, second, 0x25C48000, 0x25C68000}));
    // The seven offsets are dealt out alternately: set 86 takes words 0, 2, 4 and 6, set 87 takes
    // 1, 3, 5 and 6. Both end on the last word, 0xE0.
    const uint32_t e86[4] = {0x20, 0x60, 0xA0, 0xE0}, e87[4] = {0x40, 0x80, 0xC0, 0xE0};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.get32(set(86) + 4 * i), second + e86[i]);
        EXPECT_EQ(f.get32(set(87) + 4 * i), second + e87[i]);
    }
}

TEST(VsLoaders, FileSystemThenLoad) {
    // The two values straddle the limit: a count of 2 stops after the file system call, and 3 is
    // the lowest that goes on to load.
    for (uint32_t files : {2u, 3u}) {
        SCOPED_TRACE(files);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_060090A8, files);
        f.stub(k0::F_06009124, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x060D9000u);
            EXPECT_EQ(c.r[5], FILE_AT);
        });
        f.c.r[4] = 0x060D9000;
        f.c.r[5] = FILE_AT;
        f.run(vs::F_06060288);
        EXPECT_EQ(f.calls.size(), files > 2 ? 2u : 1u) << "no load without files on the disc";
    }
}

TEST(VsLoaders, FileByNumber) {
    guest_fixture f(&vs_module);
    // The number indexes a table of 4-byte name pointers, and as with the resource loader the
    // result is the destination plus the size.
    f.put32(vs::FILE_NAMES + 4 * 9, 0x060D9009);
    f.stub(k0::F_06009124, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x060D9009u);
        EXPECT_EQ(c.r[5], FILE_AT);
        c.r[0] = 0x321;
    });
    f.c.r[4] = FILE_AT;
    f.c.r[5] = 9;
    f.run(vs::F_060605A8);
    EXPECT_EQ(f.c.r[0], FILE_AT + 0x321);
}

}  // namespace
