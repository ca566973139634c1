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
    // The ids differ from the entry numbers, so code that indexes availability or names by entry
    // instead of by id fails. Entry 5 has id 105, its flag is at AVAILABLE + 105 and its name
    // pointer is 0x06090000 + 105.
    for (uint32_t i = 0; i < 45; ++i) f.put16(k0::SOUND_SET_INDEX + 2 * i, 100 + i);
    for (uint32_t i : available) f.put8(k0::AVAILABLE + 100 + i, 1);
    for (uint32_t id = 0; id < 160; ++id) f.put32(opt::CATALOGUE_NAMES + 4 * id, 0x06090000 + id);
}

// Runs one input step at 0x06064BC0 from state 4 with a scripted pad word. The grid is 8 cells
// wide and 6 high, so the cursor runs from 0 to 47, but only cells 0 to 44 hold an entry.
TEST(OptionCatalogue, GridInput) {
    struct row {
        const char *name;
        uint32_t from, pressed;
        uint32_t to, state, result, sounds;
    };
    // Moves wrap over the 48 cells: UP from 0 gives -8 + 48 = 40, and DOWN from 44 gives 52 - 48 =
    // 4. With opposite keys the later move replaces the earlier one, so LEFT and RIGHT from 10 end
    // on 11, not back on 10, yet both sounds play. A on a cell that cannot be chosen changes
    // nothing and stays silent.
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
        // The 9 must survive wherever no choice was made, which tells "no result" from START's
        // result 0.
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
    // The cursor is read as a signed word and moved by one grid size: 0xFFFF is -1 and becomes 47,
    // and 48 becomes 0. A value already in range stays.
    for (auto [from, to] : {std::pair<uint32_t, uint32_t>{0xFFFF, 47}, {48, 0}, {20, 20}}) {
        SCOPED_TRACE(from);
        guest_fixture f(&option_module);
        f.stub_ret(k0::F_060094F4, 1);
        f.stub_ret(k0::F_06009478, GT_SCRATCH);
        // The done byte of this fade record is not set, so the step stops in the waiting state 2
        // and never reaches the input.
        f.stub_ret(k0::F_06009AE2, GT_SCRATCH + 0x100);
        f.stub(k0::F_0600626A);
        f.put16(opt::CATALOGUE_CURSOR, from);
        f.run(0x06064BC0);
        EXPECT_EQ(f.get16(opt::CATALOGUE_CURSOR), to);
        EXPECT_EQ(f.get16(opt::CATALOGUE_STATE), 2u) << "states 0, 1 and 2 in the first call";
    }
}

TEST(OptionCatalogue, PicturesTakeTheirColoursByAvailability) {
    // The second pass sets FREE_SELECT, which makes entries count as available even though only
    // entry 2 has its flag.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all entries" : "only entry 2");
        guest_fixture f(&option_module);
        entries(f, {2});
        f.put8(k0::FREE_SELECT, all);
        // The colour table holds offsets from this base, not addresses. Entry 2's colours are
        // therefore read from 0x00200000 + 0x1000 + 64 = 0x00201040.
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
            // The list's size before the push is the number of the current picture. Its 16
            // two-byte colours fill 32 bytes, so picture 2 goes to COLOURS + 0xA00 + 64.
            EXPECT_EQ(c.r[4], k0::COLOURS + 0xA00 + 32 * (uint32_t)sources.size());
            sources.push_back(c.r[5]);
        });
        f.stub(k0::F_0600FC9C, [&](sh2_ctx &) { ++draws; });
        constexpr uint32_t T = 0x06080000u;
        f.c.r[4] = T;
        f.run(0x06065042);
        // An assertion that stops the test, because the samples below index up to 44.
        ASSERT_EQ(sources.size(), 45u);
        EXPECT_EQ(draws, 45);
        // The first picture, the one available and the last. Picture 44 is in column 4 of row 5,
        // so its x is 28 + 96 = 124 and its y is 72 + 120 = 192.
        for (uint32_t i : {0u, 2u, 44u}) {
            SCOPED_TRACE(i);
            const bool own = all || i == 2;
            EXPECT_EQ(sources[i], own ? 0x00200000 + 0x1000 + 32 * i : opt::LOCKED_COLOURS);
            // The pictures' records are 60 bytes each and follow an 8-byte head, so the 45 of them
            // reach to offset 2708.
            const uint32_t o = T + 8 + 60 * i;
            EXPECT_EQ(f.get16(o + 8), i + 1);
            EXPECT_EQ(f.get16(o + 12), 28 + 24 * (i % 8));
            EXPECT_EQ(f.get16(o + 14), 72 + 24 * (i / 8));
            EXPECT_EQ(f.get16(o + 34), 256 + 16 * i);
            EXPECT_EQ(f.get32(o + 40), 0x00201234u);
        }
    }
}

// The cursor's box is drawn on whatever cell it stands, but the name only for an available entry.
// Cell 46 lies past the last entry, so it must produce no name.
TEST(OptionCatalogue, CursorAndName) {
    struct row {
        const char *name;
        uint32_t cursor;
        bool named;
    };
    for (row r : {row{"an available entry", 5, true}, row{"one not available", 6, false},
                  row{"an empty cell", 46, false}}) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        entries(f, {5});
        std::vector<std::string> log;
        // This helper takes its operands outside the usual argument registers: the divisor in R0
        // and the dividend in R1, with the signed remainder returned in R0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub_ret(k0::F_0600A19A, 4);
        auto box = [&](const char *what) {
            return [&, what](sh2_ctx &c) {
                log.push_back(std::string(what) + " " + std::to_string(f.get16(c.r[4])) + "," +
                              std::to_string(f.get16(c.r[4] + 2)) + " p" + std::to_string(c.r[5]) + " c" +
                              std::to_string(c.r[6]));
            };
        };
        f.stub(k0::F_06005DC6, box("outline"));
        f.stub(k0::F_06005E26, box("fill"));
        f.stub(k0::F_0600A076, [&](sh2_ctx &) { log.push_back("name"); });
        f.put16(opt::CATALOGUE_CURSOR, r.cursor);
        constexpr uint32_t T = GT_SCRATCH;
        f.c.r[4] = T;
        f.run(0x06065208);
        // Cells are 24 apart, so cursor 46, column 6 of row 5, has its corner at 160,168.
        const uint32_t x0 = 16 + 24 * (r.cursor % 8), y0 = 48 + 24 * (r.cursor / 8);
        std::vector<std::string> want = {"outline " + std::to_string(x0) + "," + std::to_string(y0) +
                                             " p272 c18",
                                         "fill " + std::to_string(x0) + "," + std::to_string(y0) + " p64 c2"};
        if (r.named) want.push_back("name");
        EXPECT_EQ(log, want);
        if (r.named) {
            // The name is centred on x 258: the stubbed length 4 moves it left by 4 * 4 = 16.
            EXPECT_EQ(f.get16(T + 8), 258u - 16);
            // The name comes by id, not by entry number: entry 5 has id 105.
            EXPECT_EQ(f.get32(T + 20), 0x06090000u + 105);
            EXPECT_EQ(f.get16(T + 10), 112u);
        }
    }
}

}  // namespace

namespace {

// Runs the screen's outer function with its step stubbed, and checks the order of set-up, loading
// and frame loop in one call log. The step keeps returning 0, so only the button combination can
// end the loop.
TEST(OptionCatalogue, ScreenSetUpAndLoop) {
    guest_fixture f(&option_module);
    std::vector<std::string> calls;
    // R4 is shown for the calls that take it.
    auto rec = [&calls](const char *what, bool r4) {
        return [&calls, what, r4](sh2_ctx &c) {
            std::string line = what;
            if (r4) {
                line.push_back(' ');
                line.append(gt_hex(c.r[4]));
            }
            calls.push_back(line);
            // Clears R0, so a caller that tests the result sees 0 and not a leftover value.
            c.r[0] = 0;
        };
    };
    f.stub(k0::F_06004270, rec("system", false));
    f.stub(k0::F_060060E8, rec("zfx2", true));
    f.stub(k0::F_0600938C, rec("clear", false));
    f.stub(k0::F_06006314, rec("back", true));
    f.stub(k0::F_060043DC, rec("frame", false));
    f.stub(k0::F_0600D730, rec("tasks", false));
    f.stub(k0::F_060071D4, rec("colours", true));
    f.stub(k0::F_0600413A, rec("system A", false));
    f.stub(k0::F_06006276, rec("off", false));
    // The file: three section offsets at its start.
    f.stub(k0::F_06009124, [&](sh2_ctx &c) {
        calls.push_back("load " + gt_hex(c.r[5]));
        // The offsets count from the start of the loaded file. Loaded at 0x00200000, the offset
        // 0x10 must become the address 0x00200010, and 0x8000 must become 0x00208000.
        f.put32(c.r[5], 0x10);
        f.put32(c.r[5] + 4, 0x200);
        f.put32(c.r[5] + 8, 0x8000);
    });
    f.stub(k0::F_060098F4, [&](sh2_ctx &c) {
        calls.push_back("patterns " + gt_hex(c.r[4]) + " " + gt_hex(c.r[5]) + " " + std::to_string(c.r[6]));
    });
    int frames = 0;
    // The combination is reported on the second pass through the loop, so one ordinary pass comes
    // first.
    f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++frames == 2 ? 1 : 0; });
    f.stub(opt::F_06064BC0, [&](sh2_ctx &c) {
        calls.push_back("step");
        c.r[0] = 0;
    });
    // A stale state from an earlier visit, which the set-up has to bring back to 0.
    f.put16(opt::CATALOGUE_STATE, 5);
    f.put32(k0::BACK_TABLE_PTR, 0x05E0FFFE);
    f.run(0x06064A7C);
    // On the second pass "off" comes before the step, and the step, tasks, colours and frame still
    // run once more before the loop ends with "system A".
    EXPECT_EQ(calls, (std::vector<std::string>{"system", "zfx2 00000003", "clear", "back 05E0FFFE",
                                               "load 00200000", "patterns 25C60000 00200200 5792", "frame",
                                               "step", "tasks", "colours 06028C3C", "frame", "off", "step",
                                               "tasks", "colours 06028C3C", "frame", "system A"}));
    EXPECT_EQ(f.get32(opt::CATALOGUE_BASE), 0x00200000u);
    EXPECT_EQ(f.get32(opt::CATALOGUE_PATTERN_TABLE), 0x00200010u);
    EXPECT_EQ(f.get32(opt::CATALOGUE_PATTERNS), 0x00200200u);
    EXPECT_EQ(f.get32(opt::CATALOGUE_COLOURS), 0x00208000u);
    EXPECT_EQ(f.get32(opt::CATALOGUE_PATTERN_VRAM), opt::PATTERN_VRAM);
    EXPECT_EQ(f.get16(opt::CATALOGUE_STATE), 0u);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu) << "the combination";
    EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
}

TEST(OptionCatalogue, FrameTask) {
    guest_fixture f(&option_module);
    std::vector<std::string> log;
    auto box = [&](const char *what) {
        return [&, what](sh2_ctx &c) {
            std::string line = what;
            for (uint32_t k = 0; k < 4; ++k) {
                line.push_back(k ? ',' : ' ');
                line.append(std::to_string(f.get16(c.r[4] + 2 * k)));
            }
            line.append(" p" + std::to_string(c.r[5]));
            log.push_back(line);
        };
    };
    f.stub(k0::F_06005E26, box("fill"));
    f.stub(k0::F_06005DC6, box("outline"));
    f.stub(k0::F_06005D4C, box("boxed"));
    f.stub(k0::F_06005E98, box("bar"));
    f.stub(k0::F_0600A076, [&](sh2_ctx &) { log.push_back("title"); });
    f.stub(k0::F_0600A422, [&](sh2_ctx &) { log.push_back("footer"); });
    f.stub_ret(k0::F_0600A19A, 6);
    f.stub_ret(k0::F_0600A49C, 10);
    constexpr uint32_t T = GT_SCRATCH;
    // Filling the record with 0xEE exposes a field the task fails to write, such as the word at
    // offset 34 that has to be 0.
    f.fill(T, T + 44, 0xEE);
    // State 0 makes the task set up its text records; the checks below then read them.
    f.put16(T + 2, 0);
    f.c.r[4] = T;
    f.run(0x06064DF6);
    // The grid's outer box runs from 16,48 to 209,193. Boxes 25 wide and 48 apart outline every
    // other column, and their two sides also bound the columns between them; the three wide boxes
    // do the same for the six rows. The fills precede the texts, and the title precedes the
    // footer.
    EXPECT_EQ(log, (std::vector<std::string>{"fill 64,12,256,36 p0", "outline 64,12,256,36 p256",
                                             "boxed 12,44,308,196 p0", "outline 16,48,209,193 p256",
                                             "fill 16,48,209,193 p64", "outline 16,48,41,193 p256",
                                             "outline 64,48,89,193 p256", "outline 112,48,137,193 p256",
                                             "outline 160,48,185,193 p256", "outline 16,48,209,73 p256",
                                             "outline 16,96,209,121 p256", "outline 16,144,209,169 p256",
                                             "bar 80,206,240,218 p0", "title", "footer"}));
    // Both lines are centred on 160 with 4 per unit of length: 6 gives 136 for the title, and 10
    // gives 120 for the footer.
    EXPECT_EQ(f.get16(T + 8), 160u - 24);
    EXPECT_EQ(f.get16(T + 10), 16u);
    EXPECT_EQ(f.get32(T + 16), 0x10000u);
    EXPECT_EQ(f.get32(T + 20), opt::CATALOGUE_TITLE);
    EXPECT_EQ(f.get16(T + 28), 160u - 40);
    EXPECT_EQ(f.get16(T + 30), 208u);
    EXPECT_EQ(f.get16(T + 34), 0u);
    EXPECT_EQ(f.get32(T + 36), opt::CATALOGUE_FOOTER);
}

}  // namespace
