// The catalogue screen: grid input, the pictures' colours by availability, the cursor's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// Entry i has id 100 + i; available ids as given.
void entries(guest_fixture &f, std::initializer_list<uint32_t> available) {
    for (uint32_t i = 0; i < 45; ++i) f.put16(opt::CATALOGUE_IDS + 2 * i, 100 + i);
    for (uint32_t i : available) f.put8(opt::AVAILABILITY + 100 + i, 1);
    for (uint32_t id = 0; id < 160; ++id) f.put32(opt::CATALOGUE_NAMES + 4 * id, 0x06090000 + id);
}

TEST(OptionCatalogue, GridInput) {
    struct row {
        const char *name;
        uint32_t from, pressed;
        uint32_t to, state, result, sounds;
    };
    const row rows[] = {
        {"LEFT from 0", 0, 0x40, 47, 4, 9, 1},
        {"UP from 0", 0, 0x10, 40, 4, 9, 1},
        {"DOWN from 44", 44, 0x20, 4, 4, 9, 1},
        {"RIGHT from 47", 47, 0x80, 0, 4, 9, 1},
        {"LEFT and RIGHT: right", 10, 0xC0, 11, 4, 9, 2},
        {"UP and DOWN: down", 10, 0x30, 18, 4, 9, 2},
        {"A on an entry not available", 3, 0x04, 3, 4, 9, 0},
        {"A on an empty cell", 46, 0x04, 46, 4, 9, 0},
        {"C on an available entry", 5, 0x02, 5, 5, 1, 1},
        {"START", 3, 0x08, 3, 5, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        entries(f, {5});
        int sounds = 0;
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, r.pressed); });
        f.stub(k0::F_060080D8);
        f.stub(k0::F_060084E4, [&](sh2_ctx &) { ++sounds; });
        f.put16(opt::CATALOGUE_STATE, 4);
        f.put16(opt::CATALOGUE_RESULT, 9);
        f.put16(opt::CATALOGUE_CURSOR, r.from);
        f.run(0x06064BC0);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get16(opt::CATALOGUE_CURSOR), r.to);
        EXPECT_EQ(f.get16(opt::CATALOGUE_STATE), r.state);
        EXPECT_EQ(f.get16(opt::CATALOGUE_RESULT), r.result);
        EXPECT_EQ(sounds, (int)r.sounds);
    }
}

TEST(OptionCatalogue, CursorBroughtIntoRangeAtTheStart) {
    for (auto [from, to] : {std::pair<uint32_t, uint32_t>{0xFFFF, 47}, {48, 0}, {20, 20}}) {
        SCOPED_TRACE(from);
        guest_fixture f(&option_module);
        f.stub_ret(k0::F_060094F4, 1);
        f.stub_ret(k0::F_06009478, GT_SCRATCH);
        f.stub_ret(k0::F_06009AE2, GT_SCRATCH + 0x100);
        f.stub(k0::F_0600626A);
        f.put16(opt::CATALOGUE_CURSOR, from);
        f.run(0x06064BC0);
        EXPECT_EQ(f.get16(opt::CATALOGUE_CURSOR), to);
        EXPECT_EQ(f.get16(opt::CATALOGUE_STATE), 2u) << "states 0, 1 and 2 in the first call";
    }
}

TEST(OptionCatalogue, PicturesTakeTheirColoursByAvailability) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all entries" : "only entry 2");
        guest_fixture f(&option_module);
        entries(f, {2});
        f.put8(k0::FREE_SELECT, all);
        f.put32(opt::CATALOGUE_BASE, 0x00200000);
        f.put32(opt::CATALOGUE_COLOURS, 0x06071000);
        for (uint32_t i = 0; i < 45; ++i) f.put32(0x06071000 + 4 * i, 0x1000 + 32 * i);
        f.put32(opt::CATALOGUE_PATTERN_TABLE, 0x00201234);
        f.put32(opt::CATALOGUE_PATTERN_VRAM, opt::PATTERN_VRAM);
        std::vector<uint32_t> sources;
        int draws = 0;
        f.stub(k0::F_06005C82);
        f.stub(k0::F_06009908, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 16u);
            EXPECT_EQ(c.r[4], k0::COLOURS + 0xA00 + 32 * (uint32_t)sources.size());
            sources.push_back(c.r[5]);
        });
        f.stub(k0::F_0600FC9C, [&](sh2_ctx &) { ++draws; });
        constexpr uint32_t T = 0x06080000u;
        f.c.r[4] = T;
        f.run(0x06065042);
        ASSERT_EQ(sources.size(), 45u);
        EXPECT_EQ(draws, 45);
        for (uint32_t i : {0u, 2u, 44u}) {
            SCOPED_TRACE(i);
            const bool own = all || i == 2;
            EXPECT_EQ(sources[i], own ? 0x00200000 + 0x1000 + 32 * i : opt::LOCKED_COLOURS);
            const uint32_t o = T + 8 + 60 * i;
            EXPECT_EQ(f.get16(o + 8), i + 1);
            EXPECT_EQ(f.get16(o + 12), 28 + 24 * (i % 8));
            EXPECT_EQ(f.get16(o + 14), 72 + 24 * (i / 8));
            EXPECT_EQ(f.get16(o + 34), 256 + 16 * i);
            EXPECT_EQ(f.get32(o + 40), 0x00201234u);
        }
    }
}

TEST(OptionCatalogue, CursorAndName) {
    struct row {
        const char *name;
        uint32_t cursor;
        bool named;
    };
    for (row r : {row{"an available entry", 5, true}, row{"one not available", 6, false}, row{"an empty cell", 46, false}}) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        entries(f, {5});
        std::vector<std::string> log;
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub_ret(k0::F_0600A19A, 4);
        auto box = [&](const char *what) {
            return [&, what](sh2_ctx &c) {
                log.push_back(std::string(what) + " " + std::to_string(f.get16(c.r[4])) + "," + std::to_string(f.get16(c.r[4] + 2)) +
                              " p" + std::to_string(c.r[5]) + " c" + std::to_string(c.r[6]));
            };
        };
        f.stub(k0::F_06005DC6, box("outline"));
        f.stub(k0::F_06005E26, box("fill"));
        f.stub(k0::F_0600A076, [&](sh2_ctx &) { log.push_back("name"); });
        f.put16(opt::CATALOGUE_CURSOR, r.cursor);
        constexpr uint32_t T = GT_SCRATCH;
        f.c.r[4] = T;
        f.run(0x06065208);
        const uint32_t x0 = 16 + 24 * (r.cursor % 8), y0 = 48 + 24 * (r.cursor / 8);
        std::vector<std::string> want = {"outline " + std::to_string(x0) + "," + std::to_string(y0) + " p272 c18",
                                         "fill " + std::to_string(x0) + "," + std::to_string(y0) + " p64 c2"};
        if (r.named) want.push_back("name");
        EXPECT_EQ(log, want);
        if (r.named) {
            EXPECT_EQ(f.get16(T + 8), 258u - 16);
            EXPECT_EQ(f.get32(T + 20), 0x06090000u + 105);
            EXPECT_EQ(f.get16(T + 10), 112u);
        }
    }
}

}  // namespace
