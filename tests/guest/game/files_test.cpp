// Start-up files, the resource directory and the numbered loads, with a recorder at the kernel's file
// load that writes each named file's bytes to the destination.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Replaces the kernel's file load with an in-memory disc, so the loaders under test run on names
// and bytes chosen by each case. A case writes file names into guest memory, points the game's
// name tables at them and registers contents in files; the stub then reads the name at R4, logs it
// with the destination in R5, and copies the bytes there. R0 returns the size, or -9 for an
// unknown name. The loaders turn that result into an end address and fill the resource directory
// from the offsets at the start of each file.
struct disc {
    guest_fixture f{&game_module};
    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<std::pair<std::string, uint32_t>> loads;
    disc() {
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            std::string name;
            for (uint32_t a = c.r[4]; f.get8(a); ++a) name += (char)f.get8(a);
            // Logged before the lookup, so a failed load appears in the list too.
            loads.push_back({name, c.r[5]});
            auto it = files.find(name);
            // An unknown name leaves the destination untouched.
            if (it == files.end()) {
                c.r[0] = (uint32_t)-9;
                return;
            }
            f.put_bytes(c.r[5], it->second);
            c.r[0] = (uint32_t)it->second.size();
        });
    }
    void name_at(uint32_t a, const std::string &s) {
        // The loop runs one step past the text to write the terminating zero, at which the stub's
        // name reader stops.
        for (size_t i = 0; i <= s.size(); ++i) f.put8(a + (uint32_t)i, i < s.size() ? (uint8_t)s[i] : 0);
    }
    // A resource file: twelve part offsets, then filler.
    void resource(const std::string &name, uint32_t size, uint32_t first_offset) {
        // The size must be at least 48 bytes, since twelve four-byte offsets are written over the
        // filler.
        std::vector<uint8_t> b(size, 0x77);
        for (uint32_t i = 0; i < 12; ++i) {
            uint32_t o = first_offset + 0x10 * i;
            // Guest words are big-endian: offset 0x110 is stored as 00 00 01 10.
            for (int k = 0; k < 4; ++k) b[4 * i + k] = (uint8_t)(o >> (24 - 8 * k));
        }
        files[name] = b;
    }
};

// A directory entry is 16 bytes: four pointers, one for each part of a group.
uint32_t dir(uint32_t k) {
    return game::RES_DIR + 16 * k;
}

TEST(ResourceLoads, KindResourcesChainAndRegister) {
    disc d;
    d.name_at(0x06092F00, "KIND3.BIN");
    d.name_at(0x06092F10, "KIND4.BIN");
    // Name pointers are indexed by kind, four bytes each: 12 is kind 3 and 16 is kind 4.
    d.f.put32(game::KIND_NAMES + 12, 0x06092F00);
    d.f.put32(game::KIND_NAMES + 16, 0x06092F10);
    // Each kind has a 14-byte record, and the halfwords at +2, +6 and +10 name the directory slots
    // of its three groups.
    d.f.put16(game::KINDS + 14 * 3 + 2, 20);
    d.f.put16(game::KINDS + 14 * 3 + 6, 21);
    d.f.put16(game::KINDS + 14 * 3 + 10, 22);
    d.f.put16(game::KINDS + 14 * 4 + 2, 30);  // one group only
    d.resource("KIND3.BIN", 0x300, 0x100);
    d.resource("KIND4.BIN", 0x200, 0x40);
    // Marks slots 20 to 32, so that a slot the loader skips still reads 0xEEEEEEEE.
    d.f.fill(dir(20), dir(33), 0xEE);
    d.f.c.r[4] = 0x00200000;
    d.f.c.r[5] = 3;
    d.f.run(game::F_06060DFE);
    EXPECT_EQ(gt_hex(d.f.c.r[0]), gt_hex(0x00200300)) << "the end address, not the size";
    // The returned end address is the next destination, which is how a caller packs several
    // resources without knowing their sizes.
    d.f.c.r[4] = d.f.c.r[0];
    d.f.c.r[5] = 4;
    d.f.run(game::F_06060DFE);
    EXPECT_EQ(gt_hex(d.f.c.r[0]), gt_hex(0x00200500));
    ASSERT_EQ(d.loads.size(), 2u);
    EXPECT_EQ(d.loads[1].second, 0x00200300u) << "packed back to back";
    // Group g takes the four offsets from 4 * g on, each with the load address added: g = 1, i = 2
    // is offset 0x160, so the pointer is 0x00200160.
    for (uint32_t g = 0; g < 3; ++g)
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(gt_hex(d.f.get32(dir(20 + g) + 4 * i)),
                      gt_hex(0x00200000 + 0x100 + 0x10 * (4 * g + i)));
    // The offsets are relative to this file's own start: 0x00200300 + 0x40 gives 0x00200340.
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(gt_hex(d.f.get32(dir(30) + 4 * i)), gt_hex(0x00200340 + 0x10 * i));
    EXPECT_EQ(d.f.get32(dir(31)), 0xEEEEEEEEu) << "no second group";
    // Kind 4 leaves its second and third slot numbers at 0, which means no group. Without that
    // rule the loader would write into entry 0.
    EXPECT_EQ(d.f.get32(dir(0)), 0u) << "slot 0 is never a later group";
}

TEST(ResourceLoads, VariantsStagesAndMissingFiles) {
    disc d;
    d.name_at(0x06092F00, "V1.BIN");
    // Variant names are indexed by R5 + 2 * R6, here 1 + 2 * 5 = 11, two names to a kind. The
    // directory slot still comes from the record of kind 5.
    d.f.put32(game::VARIANT_NAMES + 4 * (1 + 2 * 5), 0x06092F00);
    d.f.put16(game::KINDS + 14 * 5 + 2, 40);
    d.resource("V1.BIN", 0x80, 0x20);
    d.f.c.r[4] = 0x060B0000;
    d.f.c.r[5] = 1;
    d.f.c.r[6] = 5;
    d.f.run(game::F_06060DA8);
    EXPECT_EQ(gt_hex(d.f.c.r[0]), gt_hex(0x060B0080));
    EXPECT_EQ(gt_hex(d.f.get32(dir(40))), gt_hex(0x060B0020));

    d.name_at(0x06092F20, "ST123.BIN");
    d.f.put32(game::STAGE_NAMES + 4 * 12, 0x06092F20);
    d.files["ST123.BIN"] = std::vector<uint8_t>(0x1234, 9);
    d.f.c.r[4] = game::STAGE;
    d.f.c.r[5] = 12;
    d.f.run(game::F_06060CDC);
    // The stage loader returns an end address in the same way as the resource loaders.
    EXPECT_EQ(gt_hex(d.f.c.r[0]), gt_hex(game::STAGE + 0x1234));
    EXPECT_EQ(d.loads.back().first, "ST123.BIN");

    d.f.c.r[4] = 0x00210000;  // a missing file: the end address is the destination plus -9
    d.f.c.r[5] = 13;
    d.f.put32(game::STAGE_NAMES + 4 * 13, 0x06092F40);
    d.name_at(0x06092F40, "NONE.BIN");
    d.f.run(game::F_06060CDC);
    // The error code is added like a size, giving 0x0020FFF7, so a caller cannot recognise a
    // failure by a negative result.
    EXPECT_EQ(gt_hex(d.f.c.r[0]), gt_hex(0x00210000 - 9));
}

TEST(ResourceLoads, StartUpFiles) {
    disc d;
    d.name_at(game::STARTUP_NAMES, "MSG.BIN");
    d.name_at(game::STARTUP_DIR_NAME, "DIR.BIN");
    d.name_at(game::STARTUP_SPRITES_NAME, "SPR.BIN");
    d.name_at(game::STARTUP_CONTINUE_NAME, "CONT.BIN");
    // The length decides where the next file goes: 0x060F8000 + 0x1004 = 0x060F9004.
    std::vector<uint8_t> msg(0x1004, 0);
    msg[8] = 0x06;
    msg[9] = 0x0F;
    msg[10] = 0x81;
    msg[11] = 0x00;  // +8: the glyph patterns at 0x060F8100
    d.files["MSG.BIN"] = msg;
    std::vector<uint8_t> dirf(0x40, 0);
    // Seven big-endian words, 0x20 to 0x2C in steps of 2; only the low byte is non-zero.
    for (uint32_t i = 0; i < 7; ++i) dirf[4 * i + 3] = (uint8_t)(0x20 + 2 * i);
    d.files["DIR.BIN"] = dirf;
    d.files["SPR.BIN"] = {1, 2};
    d.files["CONT.BIN"] = {3, 4, 5};
    std::vector<call_rec> copies;
    d.f.stub(k0::F_06009908);
    d.f.run(game::F_06060C58);
    ASSERT_EQ(d.loads.size(), 4u);
    const uint32_t base = 0x060F8000 + 0x1004;
    EXPECT_EQ(d.loads[0], (std::pair<std::string, uint32_t>{"MSG.BIN", 0x060F8000}));
    EXPECT_EQ(d.loads[1], (std::pair<std::string, uint32_t>{"DIR.BIN", base}));
    EXPECT_EQ(d.loads[2], (std::pair<std::string, uint32_t>{"SPR.BIN", 0x25C48000}));
    EXPECT_EQ(d.loads[3], (std::pair<std::string, uint32_t>{"CONT.BIN", 0x25C68000}));
    EXPECT_EQ(d.f.c.r[0], 3u) << "the last load's result";
    for (const call_rec &c : d.f.calls)
        if (c.addr == k0::F_06009908) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x25C1A800));
            // The source comes from the word at +8 of the loaded file, so this copy can run only
            // after the first load.
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(0x060F8100));
            EXPECT_EQ(c.r[6], 768u);
        }
    // The seven offsets are dealt out alternately: words 0, 2, 4 and 6 to entry 86, words 1, 3 and
    // 5 to entry 87. Both end with word 6, so the last pointer is 0x060F9030 in each.
    uint32_t want86[] = {0x20, 0x24, 0x28, 0x2C}, want87[] = {0x22, 0x26, 0x2A, 0x2C};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gt_hex(d.f.get32(game::DIR_86 + 4 * i)), gt_hex(base + want86[i])) << i;
        EXPECT_EQ(gt_hex(d.f.get32(game::DIR_87 + 4 * i)), gt_hex(base + want87[i])) << i;
    }
}

}  // namespace
