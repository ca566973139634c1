// The stage's effect-object spawner: the object from the records 176 to 528 with the stage's effect
// routine as its handler, the four clears on its blocks, then the request's fields in; a full record
// table gives 0 and writes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REQ = 0x060C3000u, OBJ = 0x060C4000u;

struct copied {
    uint32_t from, to;
    uint8_t width;
};
// The request's fields and where they land; halfwords and bytes as 16 and 8 bits.
const copied FIELDS[] = {
    {0, 8, 4},    {4, 124, 4},  {8, 128, 4},  {12, 132, 4}, {16, 136, 4}, {20, 140, 4},
    {24, 144, 4}, {28, 148, 4}, {32, 152, 4}, {36, 156, 4}, {42, 164, 2}, {44, 176, 2},
    {46, 174, 2}, {50, 160, 2}, {52, 86, 1},  {54, 196, 1}, {55, 187, 1},
};

uint32_t get(guest_fixture &f, uint32_t a, uint8_t width) {
    return width == 4 ? f.get32(a) : width == 2 ? f.get16(a) : f.get8(a);
}

TEST(St211EffectSpawn, ObjectFromTheRequestOrNone) {
    struct row {
        const char *name;
        uint32_t allocated;  // R0 of the allocation
    };
    const row rows[] = {{"a free run: the object", OBJ}, {"a full table: 0, nothing written", 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, w.allocated);
        // The first clear empties the object's first two longwords, as GAME.BIN's does.
        f.stub(game::F_0606CCFC, [&](sh2_ctx &c) {
            f.put32(c.r[4] + 8, 0);
            f.put32(c.r[4] + 12, 0);
        });
        for (uint32_t a : {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(OBJ, OBJ + 212, 0xA5);
        for (uint32_t k = 0; k < 56; ++k) f.put8(REQ + k, (uint8_t)(0x80 + k));
        f.c.r[4] = REQ;
        f.expect_ram_only({{OBJ + 8, OBJ + 212}});
        f.run(0x0609AAFE);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.allocated));
        const auto &alloc = f.calls.at(1);
        EXPECT_EQ(f.calls.at(0).r[4], 212u);
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 2u) << "the record count";
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(st211::F_0609A93C));
        if (w.allocated == 0) {
            EXPECT_EQ(f.calls.size(), 2u) << "no clears";
            EXPECT_EQ(f.get32(OBJ + 8), 0xA5A5A5A5u);
            continue;
        }
        std::vector<uint32_t> clears;
        for (size_t k = 2; k < f.calls.size(); ++k) clears.push_back(f.calls[k].r[4] - OBJ);
        EXPECT_EQ(clears, (std::vector<uint32_t>{0, 76, 100, 120}));
        for (const copied &c : FIELDS) {
            SCOPED_TRACE(c.to);
            EXPECT_EQ(gt_hex(get(f, OBJ + c.to, c.width)), gt_hex(get(f, REQ + c.from, c.width)));
        }
        EXPECT_EQ(f.get8(OBJ + 186), 0xA5u) << "the kind byte is left";
        EXPECT_EQ(f.get8(OBJ + 197), 0xA5u) << "the block at +196 past its first byte is left";
    }
}

}  // namespace
