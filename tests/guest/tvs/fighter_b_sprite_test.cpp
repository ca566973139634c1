// TVS.BIN's fighter B effect sprite spawn at its own address, on VS.BIN's spawner under the map: the
// request's fields copied into a 212-byte run, and nothing created without room.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t O = GT_SCRATCH;  // the object
constexpr uint32_t OWNER = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = 0x060E2324u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The spawner: a run of 2 records under the handler, four resets, then every request field in place;
// the record fields the spawner does not copy stay as they were.
TEST(TvsFighterBSpriteSpawn, SpawnerCopiesTheRequest) {
    guest_fixture f(&tvs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, O);
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
    f.fill(O, O + 256, 0x5A);
    for (uint32_t i = 0; i < 56; ++i) f.put8(REQ + i, 0x10 + i);
    f.c.r[4] = REQ;
    f.run(0x060A9D66u);
    EXPECT_EQ(f.c.r[0], O);
    const std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478, 0x0606E1CCu,
                                        0x0606E1D4u,    0x0606E20Au,    0x0606E22Cu};
    EXPECT_EQ(addrs(f), want);
    EXPECT_EQ(f.calls[0].r[4], 212u);
    EXPECT_EQ(f.calls[1].r[4], 176u);
    EXPECT_EQ(f.calls[1].r[5], 528u);
    EXPECT_EQ(f.calls[1].r[6], 2u);
    EXPECT_EQ(f.calls[1].r[7], 0x060A9B7Cu);
    const uint32_t parts[] = {0, 76, 100, 120};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.calls[2 + i].r[4], O + parts[i]);
    EXPECT_EQ(f.get32(O + 8), f.get32(REQ + 0));
    for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get32(O + 124 + 4 * k), f.get32(REQ + 4 + 4 * k)) << k;
    EXPECT_EQ(f.get16(O + 160), f.get16(REQ + 50));
    EXPECT_EQ(f.get16(O + 164), f.get16(REQ + 42));
    EXPECT_EQ(f.get16(O + 174), f.get16(REQ + 46));
    EXPECT_EQ(f.get16(O + 176), f.get16(REQ + 44));
    EXPECT_EQ(f.get8(O + 86), f.get8(REQ + 52));
    EXPECT_EQ(f.get8(O + 187), f.get8(REQ + 55));
    EXPECT_EQ(f.get8(O + 196), f.get8(REQ + 54));
    f.expect_ram_only({{O + 8, O + 12},
                       {O + 86, O + 87},
                       {O + 124, O + 160},
                       {O + 160, O + 162},
                       {O + 164, O + 166},
                       {O + 174, O + 178},
                       {O + 187, O + 188},
                       {O + 196, O + 197}});
}

TEST(TvsFighterBSpriteSpawn, SpawnerWithoutRoom) {
    guest_fixture f(&tvs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, 0);
    f.stub(0x0606E1CCu);
    f.c.r[4] = REQ;
    f.run(0x060A9D66u);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    f.expect_ram_only({});
}

// From the facing's store: the byte in R2 (not the request's +55) goes to +187, then the angle, +174 and
// the owner; nothing before them is copied, R0 = the object and the frame is popped.
TEST(TvsFighterBSpriteSpawn, FromTheFacingStore) {
    guest_fixture f(&tvs_module);
    f.fill(O, O + 256, 0x5A);
    for (uint32_t i = 0; i < 56; ++i) f.put8(REQ + i, 0x10 + i);
    f.push_arg(0x0E0E0E0Eu);
    f.push_arg(0x0D0D0D0Du);
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[2] = 0xFFFFFF83u;
    f.c.r[13] = REQ;
    f.c.r[14] = O;
    f.run_raw(0x060A9E30u);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.c.r[0], O);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
    EXPECT_EQ(f.c.r[13], 0x0D0D0D0Du);
    EXPECT_EQ(f.get8(O + 187), 0x83u);
    EXPECT_EQ(f.get16(O + 176), f.get16(REQ + 44));
    EXPECT_EQ(f.get16(O + 174), f.get16(REQ + 46));
    EXPECT_EQ(f.get32(O + 8), f.get32(REQ + 0));
    f.expect_ram_only({{O + 8, O + 12}, {O + 174, O + 178}, {O + 187, O + 188}});
}

// 060A9C58, the handler's move once the end test has passed (R14 the task, its five saves pushed): x by
// the x speed along the facing (against it for facing 1), y and z by theirs, then the frame's decode.
// Off screen, nothing is drawn and the saves come back.
TEST(TvsFighterBSpriteHandler, MoveAfterTheEndTest) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606EBAEu, 0x0606E78Cu, k0::F_0600F0A8}) f.stub(a);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        f.put32(O + 124, 0x00640000);
        f.put32(O + 136, 0x00018000);
        f.put32(O + 128, 0x00C80000);
        f.put32(O + 140, 0xFFFF0000u);
        f.put32(O + 132, 0x00140000);
        f.put32(O + 144, 0x00020000);
        f.put8(O + 187, facing);
        f.put16(O + 28, 1000);  // off screen
        f.c.r[14] = O;
        f.c.r[13] = 0;
        f.c.r[12] = 0x100;
        const uint32_t next = f.run_raw(0x060A9C58);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(facing ? 0x00628000u : 0x00658000u));
        EXPECT_EQ(gt_hex(f.get32(O + 128)), gt_hex(0x00C70000u));
        EXPECT_EQ(gt_hex(f.get32(O + 132)), gt_hex(0x00160000u));
        ASSERT_EQ(addrs(f), (std::vector<uint32_t>{0x0606EBAEu, 0x0606E78Cu}));
        EXPECT_EQ(f.calls[0].r[4], O + 76);
    }
}

}  // namespace
