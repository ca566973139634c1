// The movie library: the error report, the library start and end, the vertical-blank step, player
// creation and destruction with their failures, the accessors and the forwarders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single routines of the movie library by address, with their callees stubbed, and checks the
// registers and guest memory they leave. A player's handle is the address of its word in
// SLOT_TABLE, that word holds the address of the player record, and the matching bit of SLOT_MASK
// marks the slot as in use. Creation needs LIB_MAGIC at its started value and the bit table
// filled, which the helpers write directly instead of running the library start. Errors pass
// through one report routine, which most tests replace with a recorder.
constexpr uint32_t ERROR_FN = 0x06066100u;  // an error function inside the image (a recorder here)
constexpr uint32_t PLAYERS = 0x060A0000u;   // player records, 0x800 apart
constexpr uint32_t CREATE_REC = 0x060C0800u;

// Entry i is the mask bit of slot i. The shift is unsigned so that bit 31 is well defined.
void slot_bits(guest_fixture &f) {
    for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
}
// Puts the library in the state creation and destruction check for, without the start's other
// effects such as clearing the slot mask.
void started(guest_fixture &f) {
    slot_bits(f);
    f.put32(demo::LIB_MAGIC, demo::LIB_STARTED);
}
// The error report as a recorder of its codes.
std::vector<uint32_t> *record_errors(guest_fixture &f) {
    // The stub keeps this pointer, so the vector must outlive every run of the fixture that may
    // report an error. The caller owns it and deletes it after the last such run.
    auto *codes = new std::vector<uint32_t>;
    f.stub(demo::F_06061600, [codes](sh2_ctx &c) {
        codes->push_back(c.r[4]);
        // The real report also returns 0 when no error function is set, so callers that pass r0 on
        // see the same value.
        c.r[0] = 0;
    });
    return codes;
}
// The kernel's block copy, natively.
void block_copy(guest_fixture &f) {
    f.stub(k0::F_0601BC88, [&f](sh2_ctx &c) {
        // The byte count is in r0, the destination in r1 and the source in r2. Copying goes by
        // longwords, so a count that is no multiple of 4 is rounded up.
        for (uint32_t k = 0; k < c.r[0]; k += 4) f.put32(c.r[1] + k, f.get32(c.r[2] + k));
    });
}
void creation_record(guest_fixture &f, uint32_t ring, uint32_t size) {
    // Each of the 13 words gets a value that carries its index, so a word copied to the wrong
    // place shows up. Words 0, 1 and 8 are then replaced by the ring address, the ring size and
    // the PCM address.
    for (uint32_t k = 0; k < 13; ++k) f.put32(CREATE_REC + 4 * k, 0xC0DE0000u + k);
    f.put32(CREATE_REC, ring);
    f.put32(CREATE_REC + 4, size);
    f.put32(CREATE_REC + 32, 0x25A60000u);
}
// Returns the new player's handle, or 0 when creation was refused.
uint32_t create(guest_fixture &f, uint32_t player) {
    f.c.r[4] = player;
    f.c.r[5] = 0x1B4;
    f.c.r[6] = CREATE_REC;
    f.run(0x06061878);
    return f.c.r[0];
}

TEST(DemoLibrary, ErrorReport) {
    {
        SCOPED_TRACE("no error function");
        guest_fixture f(&demo_module);
        f.c.r[4] = 0x303;
        f.run(0x06061600);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get32(demo::LAST_ERROR), 0x303u);
        // Without an error function the code is stored and nothing else in RAM may change.
        f.expect_ram_only({{demo::LAST_ERROR, demo::LAST_ERROR + 4}});
    }
    {
        SCOPED_TRACE("with an error function and the trace");
        guest_fixture f(&demo_module);
        f.put32(demo::ERROR_FUNCTION, ERROR_FN);
        f.put32(demo::ERROR_ARGUMENT, 0xABCD);
        f.put32(demo::TRACE_ON, 1);
        f.put32(demo::FRAME_COUNT, 0x12345);
        std::vector<uint32_t> words;
        f.stub(demo::F_06064568, [&](sh2_ctx &c) { words.push_back(c.r[4]); });
        uint32_t seen = 0;
        f.stub(ERROR_FN, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xABCDu);
            EXPECT_EQ(c.r[5], 0x201u);
            // Reading the global inside the callback proves that the code is stored before the
            // error function is called, so that function can rely on it.
            seen = f.get32(demo::LAST_ERROR);
            c.r[0] = 77;
        });
        f.c.r[4] = 0x201;
        f.run(0x06061600);
        EXPECT_EQ(seen, 0x201u);
        // The error function's result becomes the result of the report.
        EXPECT_EQ(f.c.r[0], 77u);
        // The trace gets four words, among them the low 16 bits of the frame count (0x12345 gives
        // 0x2345) and the error code.
        EXPECT_EQ(words, (std::vector<uint32_t>{0x45727220u, 0x2345u, 0, 0x201u}));
    }
}

TEST(DemoLibrary, StartAndEnd) {
    guest_fixture f(&demo_module);
    slot_bits(f);
    // A non-zero fill makes the zeros checked below proof of a write, and shows which words the
    // start leaves alone.
    f.fill(0x060F0348, 0x060F0434, 0x77);
    std::vector<uint32_t> order;
    for (uint32_t a : {demo::F_060644C8, demo::F_06063504, demo::F_060646B4})
        f.stub(a, [&order, a](sh2_ctx &) { order.push_back(a); });
    f.stub(k0::F_0601C054, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], demo::LIB_TEXT);
        EXPECT_EQ(c.r[5], demo::LIB_TEXT_SRC);
        EXPECT_EQ(c.r[6], 32u);
    });
    f.run(0x060616DA);
    // The three set-up calls must come in exactly this order.
    EXPECT_EQ(order, (std::vector<uint32_t>{demo::F_060644C8, demo::F_06063504, demo::F_060646B4}));
    for (uint32_t a : {demo::LAST_ERROR, demo::ERROR_FUNCTION, demo::ERROR_ARGUMENT, demo::SLOT_MASK,
                       demo::FRAME_COUNT, demo::NEXT_HANDLE, demo::PCM_BUSY, demo::COPY_BUSY})
        EXPECT_EQ(f.get32(a), 0u) << gt_hex(a);
    EXPECT_EQ(f.get32(demo::DECODE_MODE), 1u);
    EXPECT_EQ(f.get32(demo::TRACE_ON), 0x77777777u);  // not the start's
    // Each slot word starts with its own number in all four bytes: slot 2 holds 0x02020202, slot
    // 31 holds 0x1F1F1F1F.
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(f.get32(demo::SLOT_TABLE + 4 * i), i * 0x01010101u) << i;
    EXPECT_EQ(f.get32(demo::LIB_MAGIC), demo::LIB_STARTED);
    f.run(0x06061670);
    EXPECT_EQ(f.c.r[0], 0u);

    // The end destroys the players in use in slot order.
    f.put32(demo::SLOT_MASK, (1u << 3) | (1u << 0) | (1u << 31));
    std::vector<uint32_t> destroyed;
    f.stub(demo::F_06061A3A, [&](sh2_ctx &c) { destroyed.push_back(c.r[4]); });
    f.run(0x060617C0);
    EXPECT_EQ(destroyed,
              (std::vector<uint32_t>{demo::SLOT_TABLE, demo::SLOT_TABLE + 12, demo::SLOT_TABLE + 124}));
    // Destruction is stubbed and clears no bits here, so the zero mask is the work of the library
    // end itself.
    EXPECT_EQ(f.get32(demo::SLOT_MASK), 0u);
    // The end leaves a value other than the started one, which makes later player calls fail with
    // 0x103.
    EXPECT_EQ(f.get32(demo::LIB_MAGIC), 0xFFFFFFFFu);
}

TEST(DemoLibrary, VerticalBlankStep) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "started" : "not started");
        guest_fixture f(&demo_module);
        if (on) f.put32(demo::LIB_MAGIC, demo::LIB_STARTED);
        f.put32(demo::FRAME_COUNT, 41);
        std::vector<uint32_t> masks;
        // Both callees must run with the interrupt mask raised to 15, and the caller's level 3
        // must be back afterwards. Before the library is started the step calls neither and does
        // not count the frame.
        for (uint32_t a : {demo::F_06063520, demo::F_06063E70})
            f.stub(a, [&masks](sh2_ctx &c) { masks.push_back(c.i); });
        f.c.i = 3;
        f.run(0x06061802);
        EXPECT_EQ(f.get32(demo::FRAME_COUNT), on ? 42u : 41u);
        const std::vector<uint32_t> want = on ? std::vector<uint32_t>{15, 15} : std::vector<uint32_t>{};
        EXPECT_EQ(masks, want);
        EXPECT_EQ(f.c.i, 3u);
    }
}

TEST(DemoLibrary, SettingsEntries) {
    guest_fixture f(&demo_module);
    f.c.r[4] = ERROR_FN;
    f.c.r[5] = 9;
    f.run(0x06061676);
    EXPECT_EQ(f.get32(demo::ERROR_FUNCTION), ERROR_FN);
    EXPECT_EQ(f.get32(demo::ERROR_ARGUMENT), 9u);
    f.c.r[4] = 2;
    f.run(0x06061680);
    EXPECT_EQ(f.get32(demo::DECODE_MODE), 2u);
    // Mode 3 is handed to this routine along with the address of the mode word.
    f.stub(demo::F_0606597C, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 3u);
        EXPECT_EQ(c.r[5], demo::DECODE_MODE);
    });
    f.c.r[4] = 3;
    f.run(0x06061680);
    EXPECT_EQ(f.calls.back().addr, demo::F_0606597C);
}

TEST(DemoPlayers, CreationLayout) {
    struct row {
        const char *name;
        uint32_t size, spill, ring;
    };
    // The buffer is split into a ring at its start and a spill area of at least 0xB000 behind it,
    // and the two sizes add up to the whole. For 0x60000 that is 0x55000 + 0xB000. With 0xC123 the
    // ring stays at 0x1000 and the odd 0x123 goes to the spill area, which becomes 0xB123.
    const row rows[] = {
        {"the intro's buffer", 0x60000, 0xB000, 0x55000},
        {"0xC000", 0xC000, 0xB000, 0x1000},
        {"an odd size keeps its remainder in the spill area", 0xC123, 0xB123, 0x1000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        started(f);
        block_copy(f);
        auto *errors = record_errors(f);
        creation_record(f, 0x06068340, r.size);
        // The pattern covers the record and its control block, so every zero checked below was
        // written by creation.
        f.fill(PLAYERS, PLAYERS + 0x200, 0xEE);
        EXPECT_EQ(create(f, PLAYERS), demo::SLOT_TABLE);
        EXPECT_TRUE(errors->empty());
        delete errors;
        // The control block follows the copied creation record: 4 bytes of mark, then 13 words up
        // to offset 55.
        const uint32_t C = PLAYERS + 56;
        EXPECT_EQ(f.get32(PLAYERS), 0x574F524Bu);
        EXPECT_EQ(f.get32(PLAYERS + 4), 0x06068340u);
        EXPECT_EQ(f.get32(PLAYERS + 52), 0xC0DE000Cu);  // the thirteenth word
        EXPECT_EQ(f.get32(PLAYERS + 368), 0x06068340u);
        EXPECT_EQ(f.get32(C + 116), r.spill);
        EXPECT_EQ(f.get32(C + 112), r.ring);
        // This is the ring's end, where the spill area begins; C + 92 holds the ring's start.
        EXPECT_EQ(f.get32(C + 104), 0x06068340u + r.ring);
        EXPECT_EQ(f.get32(C + 92), 0x06068340u);
        EXPECT_EQ(f.get32(C + 136), 0x25A60000u);
        EXPECT_EQ(f.get32(C + 68), 21u);
        EXPECT_EQ(f.get32(C + 76), 8u);
        EXPECT_EQ(f.get32(C + 192), 1u);
        EXPECT_EQ(f.get32(C + 4), 0u);
        EXPECT_EQ(f.get32(C + 20), 0xEEEEEEEEu);  // left for the header parse
        EXPECT_EQ(f.get32(C + 284), 0u);
        EXPECT_EQ(f.get32(C + 308), 0u);
        EXPECT_EQ(f.get32(demo::SLOT_MASK), 1u);
        EXPECT_EQ(f.get32(demo::SLOT_TABLE), PLAYERS);
    }
}

TEST(DemoPlayers, CreationFailures) {
    struct row {
        const char *name;
        bool start;
        uint32_t mask, size, code, mask_after;
    };
    // The sizes 0xB800 and 0xB9FF would leave a ring of 0x800 once the spill area is taken, which
    // is refused, while 0xC000 with its ring of 0x1000 is accepted. The remainder of 0x1FF does
    // not count towards the ring.
    const row rows[] = {
        {"library not started", false, 0, 0x60000, 0x103, 0},
        {"the 33rd player", true, 0xFFFFFFFFu, 0x60000, 0x101, 0xFFFFFFFFu},
        {"ring 0xB800 + remainder", true, 0, 0xB9FF, 0x102, 0},
        {"ring 0xB800", true, 0, 0xB800, 0x102, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        if (r.start) {
            started(f);
        } else {
            // The bit table is filled here too, so the missing start mark is the only thing wrong
            // in this case.
            slot_bits(f);
        }
        f.put32(demo::SLOT_MASK, r.mask);
        block_copy(f);
        auto *errors = record_errors(f);
        creation_record(f, 0x06068340, r.size);
        EXPECT_EQ(create(f, PLAYERS), 0u);
        // Exactly one code must be reported, and a refused creation must not claim a slot.
        EXPECT_EQ(*errors, std::vector<uint32_t>{r.code});
        EXPECT_EQ(f.get32(demo::SLOT_MASK), r.mask_after);
        delete errors;
    }
    {
        SCOPED_TRACE("one slot past the last one in use");
        guest_fixture f(&demo_module);
        started(f);
        // Only bit 31 is free, so the search has to go through the whole mask and return the last
        // slot's handle, 4 * 31 = 124 bytes into the table.
        f.put32(demo::SLOT_MASK, 0x7FFFFFFFu);
        block_copy(f);
        creation_record(f, 0x06068340, 0x60000);
        EXPECT_EQ(create(f, PLAYERS), demo::SLOT_TABLE + 124);
    }
}

TEST(DemoPlayers, Destruction) {
    guest_fixture f(&demo_module);
    started(f);
    block_copy(f);
    auto *errors = record_errors(f);
    std::vector<uint32_t> stops;
    f.stub(demo::F_06061E2C, [&](sh2_ctx &c) { stops.push_back(c.r[4]); });
    creation_record(f, 0x06068340, 0x60000);
    uint32_t a = create(f, PLAYERS), b = create(f, PLAYERS + 0x800);
    EXPECT_EQ(b, demo::SLOT_TABLE + 4);
    f.put32(demo::FRAME_COUNT, 500);
    f.c.r[4] = a;
    f.run(0x06061A3A);
    // Destruction returns the mask of the players still in use: slots 0 and 1 make 3, and without
    // slot 0 that leaves 2.
    EXPECT_EQ(f.c.r[0], 2u);
    EXPECT_EQ(f.get32(demo::FRAME_COUNT), 500u);  // one player left
    f.c.r[4] = b;
    f.run(0x06061A3A);
    EXPECT_EQ(f.c.r[0], 0u);
    // The frame count is reset only when the last player goes, because the remaining ones still
    // measure time by it.
    EXPECT_EQ(f.get32(demo::FRAME_COUNT), 0u);
    EXPECT_EQ(f.get32(demo::SLOT_TABLE + 4), PLAYERS + 0x800);  // the slot word keeps the player
    EXPECT_TRUE(errors->empty());
    f.c.r[4] = b;
    f.run(0x06061A3A);
    // A second destruction of the same handle reports 0x201 and must not reach the stop routine,
    // although the slot word still points to the record.
    EXPECT_EQ(*errors, std::vector<uint32_t>{0x201});
    EXPECT_EQ(stops, (std::vector<uint32_t>{a, b}));  // not stopped again
    // With the library no longer started, the report is 0x103 even though the handle was once
    // valid.
    f.put32(demo::LIB_MAGIC, 0xFFFFFFFFu);
    f.c.r[4] = a;
    f.run(0x06061A3A);
    EXPECT_EQ(errors->back(), 0x103u);
    delete errors;
}

TEST(DemoPlayers, AccessorsAndForwarders) {
    guest_fixture f(&demo_module);
    const uint32_t h = demo::SLOT_TABLE + 8, S = PLAYERS;
    f.put32(h, S);
    // Creation stores the ring address at both offsets, so both are set here as well.
    f.put32(S + 4, 0x06068340);
    f.put32(S + 368, 0x06068340);
    f.c.r[4] = h;
    f.run(0x06061CB4);
    EXPECT_EQ(f.c.r[0], S + 4);
    f.c.r[4] = h;
    f.run(0x06061CBA);
    EXPECT_EQ(f.c.r[0], S + 56);
    f.c.r[4] = h;
    f.run(0x06061CC0);
    EXPECT_EQ(f.c.r[4], S);
    EXPECT_EQ(f.c.r[0], 0x06068340u);
    f.c.r[4] = h;
    f.c.r[0] = 0x1234;
    f.run(0x06061CC8);
    // Offset 60 is the word at offset 4 of the control block, set to 2 by this entry. The next
    // checks pin the registers it leaves, r0 untouched included.
    EXPECT_EQ(f.get32(S + 60), 2u);
    EXPECT_EQ(f.c.r[4], S + 56);
    EXPECT_EQ(f.c.r[3], 2u);
    EXPECT_EQ(f.c.r[0], 0x1234u);
    // Cleared again so that the 2 checked below can only come from the second entry.
    f.put32(S + 60, 0);
    f.put32(h + 0x10, 0x5555);
    f.c.r[4] = h;
    f.c.r[0] = 0x10;
    // This entry lies one 16-bit instruction before the previous one: it loads r0 from the handle
    // plus r0, here h + 0x10, and then falls through into the same store.
    f.run(0x06061CC6);
    EXPECT_EQ(f.c.r[0], 0x5555u);
    EXPECT_EQ(f.get32(S + 60), 2u);

    struct fw {
        uint32_t entry, target;
    };
    // The third forwarder takes its target from this word of the player record, while the other
    // two have fixed targets.
    f.put32(S + 432, 0x06066120);
    for (fw w :
         {fw{0x06061186, demo::F_060624D0}, fw{0x06061234, demo::F_06062532}, fw{0x06061204, 0x06066120}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        // The log collects across runs, so it is emptied before each one; otherwise the count of 1
        // would not hold.
        f.calls.clear();
        f.stub(w.target, [](sh2_ctx &c) { EXPECT_EQ(c.r[5], 15u); });
        f.stub(demo::F_06061600, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 0x504u); });
        f.c.r[4] = h;
        f.c.r[5] = 15;
        f.run(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, w.target);
        EXPECT_EQ(f.calls[0].r[4], h);
        f.calls.clear();
        // A zero handle must lead to error 0x504 alone. The single logged call shows that the
        // target is not entered.
        f.c.r[4] = 0;
        f.c.r[5] = 15;
        f.run(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, demo::F_06061600);
    }
}

TEST(DemoPlayers, TransferModeTwoIsReportedAndStored) {
    for (uint32_t mode : {1u, 2u}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&demo_module);
        auto *errors = record_errors(f);
        f.put32(demo::SLOT_TABLE, PLAYERS);
        f.c.r[4] = demo::SLOT_TABLE;
        f.c.r[5] = mode;
        f.run(0x060616AC);
        // Mode 2 is stored just like mode 1; error 0x801 is reported in addition and does not stop
        // the setting from taking effect.
        EXPECT_EQ(f.get32(PLAYERS + 56 + 192), mode);
        const std::vector<uint32_t> want = mode == 2 ? std::vector<uint32_t>{0x801} : std::vector<uint32_t>{};
        EXPECT_EQ(*errors, want);
        delete errors;
    }
}

}  // namespace
