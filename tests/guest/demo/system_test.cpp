// The intro's system set-up, its VBlank-IN handler, the error function and the picture sprite task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t SET_ORIX = 0x06000A00u, CHG_MASK = 0x06000A10u, TO_BIOS = 0x06000A20u;

struct machine {
    guest_fixture f{&demo_module};
    std::vector<std::string> log;
    void record(uint32_t addr, const char *name) {
        f.stub(addr, [this, name](sh2_ctx &) { log.push_back(name); });
    }
    // The guest calls these BIOS routines through pointers in memory, so the words must hold the
    // stubbed addresses before a test runs.
    machine() {
        f.put32(k0::BIOS_SET_ORIX, SET_ORIX);
        f.put32(k0::BIOS_CHG_MASK, CHG_MASK);
        f.put32(k0::BIOS_TO_BIOS, TO_BIOS);
    }
};

TEST(DemoSystem, SetUpOrderWithInterruptsMasked) {
    machine m;
    std::vector<uint32_t> masks;
    const std::pair<uint32_t, const char *> calls[] = {
        {k0::F_06004130, "orix mask"}, {demo::F_0606046E, "handlers"}, {k0::F_060072B6, "pads"},
        {k0::F_06005AF0, "slave"},     {k0::F_06009540, "buffers"},    {k0::F_06009724, "frame-end list"},
        {k0::F_06005EFC, "zfx1"},      {demo::F_06060A40, "library"},  {demo::F_06061036, "error function"},
    };
    for (const auto &[addr, name] : calls)
        m.f.stub(addr, [&m, &masks, name = name](sh2_ctx &c) {
            m.log.push_back(name);
            masks.push_back(c.i);
            if (std::string(name) == "error function") {
                EXPECT_EQ(c.r[4], demo::F_060603F4);
                EXPECT_EQ(c.r[5], 0u);
            }
        });
    m.f.c.i = 3;
    m.f.run(demo::F_0606041E);
    EXPECT_EQ(m.log, (std::vector<std::string>{"orix mask", "handlers", "pads", "slave", "buffers",
                                               "frame-end list", "zfx1", "library", "error function"}));
    EXPECT_EQ(masks, std::vector<uint32_t>(9, 15));
    // The mask ends at 0, not at the 3 it had on entry: set-up opens interrupts and does not
    // restore the caller's level.
    EXPECT_EQ(m.f.c.i, 0u);
}

TEST(DemoSystem, HandlersInstalledAndUnmasked) {
    machine m;
    std::vector<std::vector<uint32_t>> bios;
    m.f.stub(SET_ORIX, [&](sh2_ctx &c) { bios.push_back({SET_ORIX, c.r[4], c.r[5]}); });
    m.f.stub(CHG_MASK, [&](sh2_ctx &c) { bios.push_back({CHG_MASK, c.r[4], c.r[5]}); });
    m.f.put8(k0::FRAME_FLAGS, 0x83);
    m.f.run(demo::F_0606046E);
    // Both vectors are set before the mask changes, so neither interrupt can arrive before its
    // handler is in place. The AND mask 0xFFFFFFFC with an OR mask of 0 clears bits 0 and 1 and
    // leaves the other sources as they were.
    const std::vector<std::vector<uint32_t>> want = {
        {SET_ORIX, 0x40, demo::F_06060498}, {SET_ORIX, 0x41, k0::F_0600432E}, {CHG_MASK, 0xFFFFFFFCu, 0}};
    EXPECT_EQ(bios, want);
    EXPECT_EQ(m.f.get8(k0::FRAME_FLAGS), 0u);
}

TEST(DemoSystem, VBlankIn) {
    struct row {
        const char *name;
        uint8_t flags_before, flags_after;
        uint32_t cd_status;
        std::vector<std::string> log;
    };
    // In these rows bit 7 of the flags flips, bit 0 ends up set and bit 1 keeps its value: 0x82
    // becomes 0x03, while 0x00 and 0x01 both become 0x81. The status 0x07C1 has bit 0x20 clear, so
    // the handler returns normally.
    const row rows[] = {
        {"finished frame: flushed",
         0x82,
         0x03,
         0x07C1,
         {"zfx1 registers", "pads", "dma", "file step", "vblank step", "cd status"}},
        {"unfinished frame: only the step and the disc test",
         0x00,
         0x81,
         0x07C1,
         {"vblank step", "cd status"}},
        {"disc changed: back to the system", 0x01, 0x81, 0x0020, {"vblank step", "cd status", "to bios"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        machine m;
        m.record(k0::F_06005F30, "zfx1 registers");
        m.record(k0::F_0600731A, "pads");
        m.record(k0::F_060095D8, "dma");
        m.f.stub(k0::F_06012E7A, [&](sh2_ctx &c) {
            EXPECT_LT(c.r[4], GT_STACK_TOP);  // the stack pointer
            m.log.push_back("file step");
        });
        m.record(demo::F_06060BEA, "vblank step");
        m.f.stub(k0::F_06013F82, [&](sh2_ctx &c) {
            m.log.push_back("cd status");
            c.r[0] = r.cd_status;
        });
        m.record(TO_BIOS, "to bios");
        m.f.put8(k0::FRAME_FLAGS, r.flags_before);
        m.f.run(demo::F_06060498);
        EXPECT_EQ(m.log, r.log);
        EXPECT_EQ(m.f.get8(k0::FRAME_FLAGS), r.flags_after);
    }
}

TEST(DemoSystem, ErrorFunctionIgnoresTheCode) {
    // Two codes for each status show that the disc status alone decides; with bit 0x20 clear the
    // function returns without any logged call.
    for (uint32_t status : {0x07C1u, 0x0020u}) {
        for (uint32_t code : {0x101u, 0x504u}) {
            SCOPED_TRACE(gt_hex(status) + " " + gt_hex(code));
            machine m;
            m.f.stub_ret(k0::F_06013F82, status);
            m.record(TO_BIOS, "to bios");
            m.f.c.r[4] = 0;
            m.f.c.r[5] = code;
            m.f.run(demo::F_060603F4);
            EXPECT_EQ(m.log,
                      status & 0x20 ? std::vector<std::string>{"to bios"} : std::vector<std::string>{});
        }
    }
}

TEST(DemoSystem, LibraryStartWithoutTheSetUp) {
    machine m;
    m.record(demo::F_06060A40, "library");
    m.f.stub(demo::F_06061036, [&](sh2_ctx &c) {
        m.log.push_back("error function");
        EXPECT_EQ(c.r[4], demo::F_060603F4);
        EXPECT_EQ(c.r[5], 0u);
    });
    // This entry makes just the last two calls of the full set-up, with the same arguments for the
    // error function.
    m.f.run(0x0606040C);
    EXPECT_EQ(m.log, (std::vector<std::string>{"library", "error function"}));
}

// The word at rec + 2 is the task's state: the first run initialises the sprite and sets it to 1,
// state 1 draws, and state 2 does neither. The sprite's own data starts at rec + 8.
TEST(DemoSystem, PictureSprite) {
    guest_fixture f(&demo_module);
    const uint32_t rec = GT_SCRATCH;
    std::vector<std::string> log;
    f.stub(k0::F_06005CB2, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], rec + 8);
        log.push_back("init");
        f.put16(c.r[4], 3);
        f.put16(c.r[4] + 32, 0x8004);  // the initialiser's draw mode, colour-mode field 0
    });
    f.stub(k0::F_06005CCA, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], rec + 8);
        log.push_back("draw");
    });
    f.c.r[4] = rec;
    f.run(demo::F_06060354);
    EXPECT_EQ(log, std::vector<std::string>{"init"});  // nothing drawn in the first frame
    EXPECT_EQ(f.get16(rec + 2), 1u);
    EXPECT_EQ(f.get16(rec + 20), 160u);
    EXPECT_EQ(f.get16(rec + 22), 112u);
    EXPECT_EQ(f.get16(rec + 32), 10u);
    EXPECT_EQ(f.get16(rec + 34), 0x28E0u);
    EXPECT_EQ(f.get16(rec + 36), 0x0100u);
    // 0x8004 from the initialiser with 0x28 merged in gives 0x802C, so the task has to set the
    // colour mode after the initialiser and keep its other bits.
    EXPECT_EQ(f.get16(rec + 40), 0x802Cu);
    EXPECT_EQ(f.get32(rec + 44), 0x25C08000u);
    // The bound is hexadecimal, 68 bytes, while the offsets above are decimal, so the word at rec
    // + 44 lies inside it.
    f.expect_ram_only({{rec, rec + 0x44}});
    f.c.r[4] = rec;
    f.run(demo::F_06060354);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "draw"}));
    f.put16(rec + 2, 2);
    f.c.r[4] = rec;
    f.run(demo::F_06060354);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
